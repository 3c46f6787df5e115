// Generated XMLTV guides of any size for tests and benchmarks, shaped like a
// provider's: channels with display names and logos; programmes of 30, 60 or
// 90 minutes whose times are written in the channel's own zone; titles,
// sub-titles and descriptions of varied length in several scripts (Latin with
// accents, Cyrillic, Arabic, Greek, CJK) with entities in them; categories,
// episode numbers in both systems, credits, icons, ratings and dates, which
// an index reads past. The same guide on every run.
#pragma once

#include <QByteArray>
#include "support/fixed_random.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace support {

struct GuideShape {
    int channels = 1000;
    int days = 14;
    qint64 first_start = 0;  // seconds since the epoch (UTC) of the first programme
    // The longest description in characters; each one is drawn between a
    // thirtieth of this and this, short ones more often than long ones.
    // 0: programmes without a description.
    int desc_chars = 600;
    // A panel's export: no indentation, every programme on one line with only
    // its title and description, the descriptions' lengths spread evenly over
    // the range (longer on average), so most of the file is text.
    bool compact = false;
    // Times as a grabber without zones writes them: the channel's wall-clock
    // time and no offset, read as local time.
    bool zoneless = false;
    // Every programme with a sub-title, not only those of a series.
    bool all_sub_titles = false;
};

struct GuideFigures {
    qint64 programmes = 0;
    qint64 bytes = 0;
};

// "YYYYMMDDhhmmss +0000": `secs` in UTC.
inline QByteArray xmltv_stamp(qint64 secs) {
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + " +0000";
}

namespace guide_gen {

using support::Lcg;

// The words of one language of the guide, and the name XMLTV gives it.
struct Language {
    const char* code;
    std::array<const char*, 16> words;
};

inline const std::array<Language, 7>& languages() {
    static const std::array<Language, 7> all = {{
        {"en", {"news", "weather", "match", "report", "live", "studio", "late", "morning", "documentary", "nature",
                "drama", "series", "final", "history", "music", "season"}},
        {"fr", {"été", "journal", "météo", "à", "la", "découverte", "crème", "brûlée", "série", "épisode", "cœur",
                "forêt", "théâtre", "fenêtre", "où", "naïve"}},
        {"de", {"Straße", "Fußball", "Nachrichten", "Wetter", "Größe", "schön", "Übertragung", "Märchen", "Kühe",
                "Bühne", "über", "und", "Gespräch", "Wälder", "Abend", "Flüsse"}},
        {"ru", {"новости", "погода", "матч", "репортаж", "прямой", "эфир", "утро", "вечер", "документальный",
                "природа", "сериал", "финал", "история", "музыка", "сезон", "и"}},
        {"ar", {"أخبار", "الطقس", "مباراة", "تقرير", "مباشر", "استوديو", "صباح", "مساء", "وثائقي", "طبيعة", "مسلسل",
                "نهائي", "تاريخ", "موسيقى", "موسم", "في"}},
        {"el", {"ειδήσεις", "καιρός", "αγώνας", "ρεπορτάζ", "ζωντανά", "πρωί", "βράδυ", "ντοκιμαντέρ", "φύση",
                "σειρά", "τελικός", "ιστορία", "μουσική", "σεζόν", "και", "στο"}},
        {"zh", {"新闻", "天气", "比赛", "报道", "直播", "演播室", "早晨", "晚上", "纪录片", "自然", "电视剧", "决赛",
                "历史", "音乐", "第一季", "精彩"}},
    }};
    return all;
}

// Characters (not bytes) of UTF-8 text.
inline int utf8_chars(const QByteArray& s) {
    int n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    return n;
}

// Words of `lang` up to about `chars` characters, now and then with an
// entity or a quoted phrase in it.
inline QByteArray text(Lcg& rng, const Language& lang, int chars) {
    QByteArray out;
    int n = 0;
    for (int w = 0; n < chars; ++w) {
        if (w > 0) {
            const int r = rng.below(40);
            const char* sep = r == 0 ? " &amp; " : r == 1 ? ", " : r == 2 ? ". " : " ";
            out += sep;
            n += r == 0 ? 3 : r <= 2 ? 2 : 1;
        }
        const QByteArray word(lang.words[size_t(rng.below(16))]);
        if (rng.below(50) == 0) {
            out += "&quot;" + word + "&quot;";
            n += 2;
        } else {
            out += word;
        }
        n += utf8_chars(word);
    }
    return out;
}

// "YYYYMMDDhhmmss +hhmm": `secs` as the clock reads in a zone `offset_min`
// minutes east of UTC.
inline QByteArray zoned_stamp(qint64 secs, int offset_min) {
    const QByteArray digits = QDateTime::fromSecsSinceEpoch(secs + qint64(offset_min) * 60, Qt::UTC)
                                  .toString(QStringLiteral("yyyyMMddHHmmss"))
                                  .toLatin1();
    const int a = offset_min < 0 ? -offset_min : offset_min;
    return digits + ' ' + (offset_min < 0 ? '-' : '+') + QByteArray::number(a / 60).rightJustified(2, '0') +
           QByteArray::number(a % 60).rightJustified(2, '0');
}

}  // namespace guide_gen

// Writes the guide to `out` in pieces; returns what it wrote. Channel c has
// the id "ch<c>.example", the display name "Channel <c>" and the logo
// "http://logos.example/<c>.png"; its programmes run back to back from
// `first_start`, 30, 60 or 90 minutes each.
inline GuideFigures write_generated_guide(QIODevice& out, const GuideShape& shape) {
    using namespace guide_gen;
    static const char* const CATEGORIES[] = {"News", "Sports", "Movie", "Series", "Documentary", "Kids",
                                             "Music", "Entertainment", "Drama", "Comedy", "Talk", "Nature"};
    static const char* const PEOPLE[] = {"Anna Müller", "José García", "Ольга Смирнова", "李明", "Νίκος Παπαδόπουλος",
                                         "محمد علي", "Chloé Lefèvre", "John O&apos;Brien", "Søren Kierkegaard",
                                         "Zoë Saldaña", "田中 花子", "Ivan Petrov"};
    static const char* const RATINGS[] = {"G", "PG", "PG-13", "R"};
    static const int ZONES[] = {0, 60, 120, 180, -300, 330, 540, -180};  // minutes east of UTC
    GuideFigures f;
    QByteArray buf;
    buf.reserve(1 << 20);
    auto flush = [&](bool force) {
        if (buf.size() < (1 << 20) && !force) return;
        f.bytes += out.write(buf);
        buf.clear();
    };
    buf += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"tavrin-tests\" source-info-name=\"Example &amp; Co\">\n";
    for (int c = 0; c < shape.channels; ++c) {
        const QByteArray id = "ch" + QByteArray::number(c) + ".example";
        buf += "  <channel id=\"" + id + "\">\n    <display-name lang=\"en\">Channel " + QByteArray::number(c) +
               "</display-name>\n    <icon src=\"http://logos.example/" + QByteArray::number(c) +
               ".png\"/>\n    <url>http://www.example.com/channels/" + QByteArray::number(c) + "</url>\n  </channel>\n";
    }
    Lcg rng(0x6e1de5);
    const qint64 end = shape.first_start + qint64(shape.days) * 86400;
    const int desc_min = std::max(1, shape.desc_chars / 30);
    for (int c = 0; c < shape.channels; ++c) {
        const QByteArray id = "ch" + QByteArray::number(c) + ".example";
        // Four channels in ten in English, one in each other language.
        const Language& lang = languages()[size_t(std::max(0, c % 10 - 3))];
        const QByteArray lang_attr = QByteArray(" lang=\"") + lang.code + "\"";
        const int zone = ZONES[c % int(std::size(ZONES))];
        qint64 t = shape.first_start;
        int n = 0;
        const auto stamp = [&](qint64 secs) {
            return shape.zoneless ? zoned_stamp(secs, zone).left(14) : zoned_stamp(secs, zone);
        };
        while (t < end) {
            const qint64 len = 1800 * (1 + ((c + n) % 3));  // 30, 60 or 90 minutes
            const qint64 stop = t + len;
            const bool series = rng.below(10) < 4;
            const bool sub_title = series || shape.all_sub_titles;
            const auto next = [&] {
                ++f.programmes;
                ++n;
                t = stop;
                flush(false);
            };
            if (shape.compact) {
                buf += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(stop) +
                       "\" channel=\"" + id + "\"><title>" + text(rng, lang, 4 + rng.below(30)) + ' ' +
                       QByteArray::number(n) + "</title>";
                if (shape.desc_chars > 0) {
                    const qint64 r = rng.below(1000);
                    const int chars = desc_min + int(qint64(shape.desc_chars - desc_min) * r / 1000);
                    buf += "<desc>" + text(rng, lang, chars) + "</desc>";
                }
                buf += "</programme>\n";
                next();
                continue;
            }
            buf += "  <programme start=\"" + stamp(t) + "\" stop=\"" + stamp(stop) +
                   "\" channel=\"" + id + "\">\n";
            buf += "    <title" + lang_attr + ">" + text(rng, lang, 4 + rng.below(30)) + ' ' + QByteArray::number(n) +
                   "</title>\n";
            if (sub_title) buf += "    <sub-title" + lang_attr + ">" + text(rng, lang, 8 + rng.below(40)) + "</sub-title>\n";
            if (shape.desc_chars > 0) {
                const qint64 r = rng.below(1000);
                const int chars = desc_min + int(qint64(shape.desc_chars - desc_min) * r * r * r / 1000000000);
                buf += "    <desc" + lang_attr + ">" + text(rng, lang, chars) + "</desc>\n";
            }
            if (rng.below(10) < 2) {
                buf += "    <credits>\n      <director>" + QByteArray(PEOPLE[rng.below(12)]) + "</director>\n";
                for (int a = 2 + rng.below(4); a > 0; --a)
                    buf += "      <actor role=\"" + text(rng, lang, 6) + "\">" + PEOPLE[rng.below(12)] + "</actor>\n";
                buf += "    </credits>\n";
            }
            if (rng.below(10) < 3) buf += "    <date>" + QByteArray::number(1960 + rng.below(66)) + "</date>\n";
            for (int k = 1 + rng.below(2); k > 0; --k)
                buf += QByteArray("    <category lang=\"en\">") + CATEGORIES[rng.below(12)] + "</category>\n";
            if (series) {
                const int season = rng.below(12), episode = rng.below(24);
                buf += "    <episode-num system=\"xmltv_ns\">" + QByteArray::number(season) + '.' +
                       QByteArray::number(episode) + ".0/1</episode-num>\n    <episode-num system=\"onscreen\">S" +
                       QByteArray::number(season + 1).rightJustified(2, '0') + 'E' +
                       QByteArray::number(episode + 1).rightJustified(2, '0') + "</episode-num>\n";
            }
            if (rng.below(10) < 3)
                buf += "    <icon src=\"http://images.example.com/programmes/" + QByteArray::number(rng.next() % 1000000) +
                       ".jpg\" width=\"360\" height=\"203\"/>\n";
            if (rng.below(10) < 4)
                buf += QByteArray("    <rating system=\"MPAA\">\n      <value>") + RATINGS[rng.below(4)] +
                       "</value>\n    </rating>\n";
            buf += "  </programme>\n";
            next();
        }
    }
    buf += "</tv>\n";
    flush(true);
    return f;
}

}  // namespace support
