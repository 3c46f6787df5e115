#include "common/realistic_playlist.h"

#include "support/fixed_random.h"

#include <algorithm>
#include <array>

namespace bench {

namespace {

using support::Lcg;

constexpr std::array kTags = {"|RU|", "|UK|", "|US|", "|DE|", "|FR|", "|AR|", "|TR|", "|PL|", "|IT|", "|ES|",
                              "|GR|", "|IN|", "|PT|", "|NL|", "|RO|", "|EX-YU|", "|AF|", "|CN|", "|JP|", "|TH|"};
constexpr std::array kQualities = {"SD", "HD", "FHD", "4K", "HEVC", "", "", "HD", "FHD", "UHD"};

// Words of names as providers write them, Latin and other scripts mixed.
constexpr std::array kWords = {
    "Sport",  "Klub",    "Sports",   "Cinema",  "News",    "Kids",    "Music",     "Discovery", "History", "Nature",
    "Live",   "Premier", "League",   "Arena",   "Max",     "Plus",    "Family",    "Comedy",    "Action",  "Drama",
    "Первый", "Канал",   "Россия",   "Матч",    "Кино",    "ТНТ",     "Новости",   "Спорт",     "قناة",    "الجزيرة",
    "رياضة",  "أفلام",   "Ελληνικά", "Σπορ",    "Ταινίες", "ニュース", "スポーツ",  "映画",      "体育",    "新闻",
    "ช่อง",    "กีฬา",     "Télé",     "Ciné",    "Fußball", "Çocuk",   "Belgesel",  "Polsat",    "Info",    "Doku",
    "TV",     "Channel", "Network",  "Prime",   "Gold",    "Select",  "Extra",     "World",     "One",     "Two"};

constexpr std::array kGroupWords = {"Sports",   "News",      "Movies",   "Entertainment", "Kids",    "Music",
                                    "Documentary", "Religious", "Regional", "PPV Events",   "Adult",   "Radio",
                                    "Спорт",    "Новости",   "Кино",     "Детские",       "رياضة",   "أخبار",
                                    "أفلام",    "Αθλητικά",  "Ειδήσεις", "スポーツ",      "映画",    "体育频道",
                                    "ภาพยนตร์",  "Fußball",   "Séries",   "Çocuk",         "Deportes", "Notícias"};

QByteArray name_for(Lcg& rng, const char* tag) {
    QByteArray name;
    if (rng.below(10) < 8) name += QByteArray(tag) + ' ';
    // Short names ("|UK| BBC One HD") beside long ones with a programme or event title.
    const int words = rng.below(10) < 8 ? 1 + rng.below(3) : 5 + rng.below(8);
    for (int w = 0; w < words; ++w) {
        if (w > 0) name += ' ';
        name += kWords[size_t(rng.below(int(kWords.size())))];
    }
    if (rng.below(3) == 0) name += ' ' + QByteArray::number(1 + rng.below(12));
    const char* quality = kQualities[size_t(rng.below(int(kQualities.size())))];
    if (*quality != '\0') name += QByteArray(" ") + quality;
    return name;
}

}  // namespace

std::vector<QByteArray> realistic_names(int count) {
    Lcg rng(0x5eed7e57);
    std::vector<QByteArray> names;
    names.reserve(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) names.push_back(name_for(rng, kTags[size_t(rng.below(int(kTags.size())))]));
    return names;
}

QByteArray realistic_playlist(int entries, const QByteArray& eol) {
    Lcg rng(0x7a11c0de);
    // 600 groups: three huge ones hold almost a third of the list, the rest
    // spread over a long tail of small ones.
    constexpr int kGroups = 600;
    QByteArray groups[kGroups];
    for (int g = 0; g < kGroups; ++g) {
        const char* tag = kTags[size_t(g % int(kTags.size()))];
        groups[g] = QByteArray(tag).mid(1, qsizetype(qstrlen(tag)) - 2) + " | " +
                    kGroupWords[size_t((g * 7 + g / 20) % int(kGroupWords.size()))];
        if (g >= int(kTags.size())) groups[g] += ' ' + QByteArray::number(g / int(kTags.size()));
    }
    QByteArray out;
    out.reserve(qsizetype(entries) * 270);
    out += "#EXTM3U url-tvg=\"http://epg.provider-example.net/xmltv.php?username=user&password=pass\"" + eol;
    for (int i = 0; i < entries; ++i) {
        const int pick = rng.below(100);
        const int g = pick < 12 ? 0 : pick < 22 ? 1 : pick < 30 ? 2 : 3 + rng.below(kGroups - 3);
        const char* tag = kTags[size_t(g % int(kTags.size()))];
        const QByteArray name = name_for(rng, tag);
        const int id = 100000 + i;
        const int kind = rng.below(100);  // live, film or episode
        out += "#EXTINF:-1 tvg-id=\"";
        if (rng.below(4) != 0) out += QByteArray::number(id) + "." + QByteArray(tag).mid(1, 2).toLower();
        out += "\" tvg-name=\"" + name + "\" tvg-logo=\"";
        if (rng.below(5) != 0)
            out += "http://logos.provider-example.net/images/" + QByteArray::number(rng.below(40000)) + ".png";
        out += "\" group-title=\"" + groups[g] + "\"," + name + eol;
        out += "http://line.provider-example.net:8080/";
        if (kind < 80)
            out += "user8842/pw55aa7c/" + QByteArray::number(id);
        else if (kind < 93)
            out += "movie/user8842/pw55aa7c/" + QByteArray::number(id) + ".mkv";
        else
            out += "series/user8842/pw55aa7c/" + QByteArray::number(id) + ".mp4";
        out += eol;
    }
    return out;
}

}  // namespace bench
