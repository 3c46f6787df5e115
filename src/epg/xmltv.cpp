#include "epg/xmltv.h"

#include "core/clock.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QtNumeric>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstring>
#include <thread>
#include <unordered_map>

// The amplification limits are declared only for builds that say they parse
// DTDs; Debian's library has them.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

namespace epg {

namespace {

constexpr int READ_BLOCK = 1 << 20;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

bool all_digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int num(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
qint64 days_from_civil(qint64 y, unsigned m, unsigned d) {
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

struct Fields {
    int y, mo, d, h, mi, s;
};

bool valid(const Fields& f) {
    return QDate::isValid(f.y, f.mo, f.d) && f.h >= 0 && f.h <= 23 && f.mi >= 0 && f.mi <= 59 && f.s >= 0 && f.s <= 59;
}

std::optional<Fields> compact14(std::string_view s) {
    if (s.size() != 14 || !all_digits(s)) return std::nullopt;
    Fields f{num(s.substr(0, 4)), num(s.substr(4, 2)), num(s.substr(6, 2)),
             num(s.substr(8, 2)), num(s.substr(10, 2)), num(s.substr(12, 2))};
    if (!valid(f)) return std::nullopt;
    return f;
}

// "+hhmm", "+hh:mm" or "Z": the offset east of UTC in seconds.
std::optional<int> zone(std::string_view z) {
    if (z == "Z") return 0;
    if (z.size() < 5 || (z[0] != '+' && z[0] != '-')) return std::nullopt;
    std::string_view hh = z.substr(1, 2), mm;
    if (z.size() == 5) {
        mm = z.substr(3, 2);
    } else if (z.size() == 6 && z[3] == ':') {
        mm = z.substr(4, 2);
    } else {
        return std::nullopt;
    }
    if (!all_digits(hh) || !all_digits(mm)) return std::nullopt;
    const int minutes = num(hh) * 60 + num(mm);
    if (num(mm) > 59 || minutes >= 24 * 60) return std::nullopt;
    return (z[0] == '-' ? -1 : 1) * minutes * 60;
}

double utc_seconds(const Fields& f, int offset_secs) {
    const qint64 days = days_from_civil(f.y, unsigned(f.mo), unsigned(f.d));
    return double(days * 86400 + f.h * 3600 + f.mi * 60 + f.s - offset_secs);
}

double qt_local_seconds(const QDate& date, int h, int mi, int s) {
    return double(QDateTime(date, QTime(h, mi, s), Qt::LocalTime).toSecsSinceEpoch());
}

double local_seconds(const Fields& f, LocalTimes& local) { return local.seconds(f.y, f.mo, f.d, f.h, f.mi, f.s); }

// "YYYY-MM-DD<blanks>hh:mm[:ss]" as local time.
std::optional<double> dashed(std::string_view s, LocalTimes& local) {
    if (s.size() < 10 + 1 + 5) return std::nullopt;
    const std::string_view date = s.substr(0, 10);
    if (date[4] != '-' || date[7] != '-' || !all_digits(date.substr(0, 4)) || !all_digits(date.substr(5, 2)) ||
        !all_digits(date.substr(8, 2)))
        return std::nullopt;
    size_t i = 10;
    if (!is_space(s[i])) return std::nullopt;
    while (i < s.size() && is_space(s[i])) ++i;
    const std::string_view time = s.substr(i);
    Fields f{num(date.substr(0, 4)), num(date.substr(5, 2)), num(date.substr(8, 2)), 0, 0, 0};
    if (time.size() != 5 && time.size() != 8) return std::nullopt;
    if (time[2] != ':' || !all_digits(time.substr(0, 2)) || !all_digits(time.substr(3, 2))) return std::nullopt;
    f.h = num(time.substr(0, 2));
    f.mi = num(time.substr(3, 2));
    if (time.size() == 8) {
        if (time[5] != ':' || !all_digits(time.substr(6, 2))) return std::nullopt;
        f.s = num(time.substr(6, 2));
    }
    if (!valid(f)) return std::nullopt;
    return local_seconds(f, local);
}

}  // namespace

double LocalTimes::seconds(int y, int mo, int d, int h, int mi, int s) {
    const qint64 days = days_from_civil(y, unsigned(mo), unsigned(d));
    const qint64 hour = days * 24 + h;
    if (hour != last_hour_) {
        const auto [it, fresh] = offsets_.try_emplace(hour, 0.0);
        if (fresh) {
            // The zone's offset at instants 8 and 16 hours either side of the
            // hour's wall-clock time read as UTC (no zone is more than 14
            // hours from UTC, nor changes twice in 8 hours): where all five
            // agree, no change of offset comes near the hour and its times are
            // plain sums. Near a change (a gap, or a stretch the clock goes
            // through twice) the system converts each time itself.
            const qint64 wall = hour * 3600;
            const auto offset_at = [](qint64 instant) {
                return QDateTime::fromSecsSinceEpoch(instant, Qt::LocalTime).offsetFromUtc();
            };
            const int offset = offset_at(wall);
            bool steady = true;
            for (const qint64 step : {-16, -8, 8, 16})
                if (offset_at(wall + step * 3600) != offset) steady = false;
            it->second = steady ? double(offset) : qQNaN();
        }
        last_hour_ = hour;
        last_offset_ = it->second;
    }
    if (!qIsNaN(last_offset_)) return double(hour * 3600 + mi * 60 + s) - last_offset_;
    return qt_local_seconds(QDate(y, mo, d), h, mi, s);
}

std::optional<double> _parse_ts(std::string_view text) {
    LocalTimes local;
    return _parse_ts(text, local);
}

std::optional<double> _parse_ts(std::string_view text, LocalTimes& local) {
    const std::string_view s = trim(text);
    if (s.empty()) return std::nullopt;
    // XMLTV lets a time stop at the day, hour or minute: 8, 10, 12 or 14
    // digits, the missing fields zero, then blanks and a zone or nothing.
    size_t n = 0;
    while (n < s.size() && n < 15 && s[n] >= '0' && s[n] <= '9') ++n;
    if (n == 8 || n == 10 || n == 12 || n == 14) {
        Fields f{num(s.substr(0, 4)), num(s.substr(4, 2)), num(s.substr(6, 2)), 0, 0, 0};
        if (n >= 10) f.h = num(s.substr(8, 2));
        if (n >= 12) f.mi = num(s.substr(10, 2));
        if (n == 14) f.s = num(s.substr(12, 2));
        if (valid(f)) {
            const std::string_view z = trim(s.substr(n));  // blanks or nothing between the digits and the zone
            if (z.empty()) return local_seconds(f, local);
            if (const auto off = zone(z)) return utc_seconds(f, *off);
        }
    }
    if (const auto d = dashed(s, local)) return d;
    // Last resort: the first fourteen characters once spaces are gone, local time.
    std::string squeezed;
    squeezed.reserve(text.size());
    for (char c : text)
        if (c != ' ') squeezed.push_back(c);
    if (squeezed.size() < 14) return std::nullopt;
    if (const auto f = compact14(std::string_view(squeezed).substr(0, 14))) return local_seconds(*f, local);
    return std::nullopt;
}

double history_cut() {
    const QDate today = core::clock().now().toLocalTime().date();
    const QDateTime cut(today.addDays(-EPG_KEEP_HISTORY_DAYS), QTime(0, 0), Qt::LocalTime);
    return double(cut.toSecsSinceEpoch());
}

namespace {

bool ends_with_ci(const char* name, size_t len, const char* suffix, size_t n) {
    if (len < n) return false;
    const char* p = name + len - n;
    for (size_t i = 0; i < n; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
        if (c != suffix[i]) return false;
    }
    return true;
}

const char* attr(const XML_Char** atts, const char* name) {
    for (; *atts; atts += 2)
        if (std::strcmp(atts[0], name) == 0) return atts[1];
    return nullptr;
}

// One XMLTV document read by expat; `Handler` gets the callbacks.
class Reader {
public:
    Reader() : p_(XML_ParserCreate(nullptr)) {
        // No external or parameter entities, and expansion held in bounds.
        XML_SetParamEntityParsing(p_, XML_PARAM_ENTITY_PARSING_NEVER);
        XML_SetBillionLaughsAttackProtectionMaximumAmplification(p_, 100.0f);
        XML_SetBillionLaughsAttackProtectionActivationThreshold(p_, 8u * 1024u * 1024u);
    }
    ~Reader() { XML_ParserFree(p_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    XML_Parser parser() const { return p_; }

    // Reads the whole file; an error text for unreadable or malformed input,
    // "aborted" when a handler stopped the parser.
    core::Result<void> run(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return core::fail(QStringLiteral("Could not open '%1': %2").arg(path, file.errorString()));
        for (;;) {
            void* buf = XML_GetBuffer(p_, READ_BLOCK);
            if (buf == nullptr) return core::fail(QStringLiteral("Out of memory while reading the guide"));
            const qint64 n = file.read(static_cast<char*>(buf), READ_BLOCK);
            if (n < 0) return core::fail(QStringLiteral("Could not read '%1': %2").arg(path, file.errorString()));
            if (XML_ParseBuffer(p_, int(n), n == 0) == XML_STATUS_ERROR) {
                const XML_Error code = XML_GetErrorCode(p_);
                if (code == XML_ERROR_ABORTED) return core::fail(QStringLiteral("aborted"));
                return core::fail(QStringLiteral("%1: line %2, column %3")
                                      .arg(QString::fromUtf8(XML_ErrorString(code)))
                                      .arg(XML_GetCurrentLineNumber(p_))
                                      .arg(XML_GetCurrentColumnNumber(p_)));
            }
            if (n == 0) return {};
        }
    }

private:
    XML_Parser p_;
};

// Gives the processor up now and then during long builds. A sleep of 1 ms
// here would cost a quarter of the time of a large guide; a yield lets any
// waiting thread (the GUI thread among them) run, and the workers start at
// low priority where the system honours it.
void pause_briefly() { std::this_thread::yield(); }

// What one channel or programme element gathers from its descendants.
struct Frame {
    bool programme = false;
    int depth = 0;
    // channel
    std::string id;
    std::vector<std::string> names;
    std::string logo;
    bool has_logo = false;
    // programme
    std::string channel, start, stop;
    bool no_stop = false;  // no stop attribute (or a blank one)
    double length = 0;     // seconds, from a <length> child; 0 when none
    struct Pick {
        // One copy of the text at most: the later choices often fall on the
        // element the first one took, and then only point at it. Each holds
        // its element's text as it came, blanks around it included (it is
        // swapped in from the text being gathered, not copied): take()
        // trims.
        std::string direct, any, walk;
        bool direct_seen = false, any_seen = false, walk_seen = false;
        bool any_is_direct = false, walk_is_direct = false, walk_is_any = false;
        void reset() {
            direct_seen = any_seen = walk_seen = false;
            any_is_direct = walk_is_direct = walk_is_any = false;
        }
        // The first child "title", else the first "title" below, else the
        // first element whose name ends so with a non-blank text. The
        // strings keep their room for the next programme.
        std::string_view take() const {
            if (direct_seen) {
                const std::string_view d = trim(direct);
                if (!d.empty()) return d;
            }
            if (any_seen) {
                const std::string_view a = trim(any_is_direct ? direct : any);
                if (!a.empty()) return a;
            }
            if (!walk_seen) return {};
            if (walk_is_direct) return trim(direct);
            if (walk_is_any) return trim(any_is_direct ? direct : any);
            return trim(walk);
        }
    } title, desc;
};

// An element open inside a frame, and what its text is wanted for.
struct Open {
    int frame = -1;
    bool is_frame = false;  // the channel or programme element itself
    bool direct = false;
    bool exact_title = false, ends_title = false, exact_desc = false, ends_desc = false, display_name = false;
    int length_unit = 0;     // seconds per unit of a programme's <length>; 0 when not one
    bool text_open = false;  // its text runs until its first child or its end
    bool wants_text() const {
        return exact_title || ends_title || exact_desc || ends_desc || display_name || length_unit > 0;
    }
};

struct ChannelInfo {
    std::vector<std::string> names;
    std::string logo;
    bool has_logo = false;
};

struct Slot {
    std::string id;
    ProgrammeList programmes;
    bool open_ended = false;  // holds programmes without a stop, to be closed at the end
};

// A programme without a stop waits for the end of the file with a stop that
// cannot be a time: minus its length when the file gives one, else NaN.
bool is_open_ended(const EpgProgramme& p) { return !(p.stop > 0); }

class IndexBuilder {
public:
    // `file_bytes`: the guide's size, the most its texts and lists can take.
    IndexBuilder(double cut, const std::atomic<bool>& cancelled, qint64 file_bytes)
        : texts_(file_bytes > 0 ? size_t(file_bytes) : 0), cut_(cut), cancelled_(cancelled) {}

    void attach(XML_Parser p) {
        p_ = p;
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, &IndexBuilder::on_start, &IndexBuilder::on_end);
    }

    bool cancelled_seen = false;

    IndexData finish() {
        IndexData out;
        EpgIndex& index = *out.index;
        index.reserve(qsizetype(slots_.size()) * 2);
        end_run();
        qint64 n = 0;
        const auto by_start = [](const EpgProgramme& a, const EpgProgramme& b) { return a.start < b.start; };
        for (Slot& slot : slots_) {
            if (++n % EPG_INDEX_YIELD_EVERY == 0) pause_briefly();
            // Guides mostly list a channel's programmes in order already; a
            // sort would still move every one of them through a buffer.
            if (!std::is_sorted(slot.programmes.begin(), slot.programmes.end(), by_start))
                std::stable_sort(slot.programmes.begin(), slot.programmes.end(), by_start);
            if (slot.open_ended) {
                close_open_ended(slot);
                if (slot.programmes.empty()) continue;
            }
            out.programmes += qint64(slot.programmes.size());
            auto list = std::make_shared<const ProgrammeList>(std::move(slot.programmes));
            const QString k = QString::fromUtf8(slot.id).toLower();
            index.insert_or_assign(k, list);
            const auto it = channels_.find(slot.id);
            if (it == channels_.end()) continue;
            const ChannelInfo& info = it->second;
            if (!info.names.empty()) out.channel_names.insert_or_assign(k, QString::fromUtf8(info.names.front()));
            if (info.has_logo) out.channel_logos.insert_or_assign(k, QString::fromUtf8(info.logo));
            for (const std::string& name : info.names) index.insert_or_assign(QString::fromUtf8(name).toLower(), list);
        }
        slots_.clear();
        channels_.clear();
        return out;
    }

private:
    static void on_start(void* self, const XML_Char* name, const XML_Char** atts) {
        static_cast<IndexBuilder*>(self)->start(name, atts);
    }
    static void on_end(void* self, const XML_Char* name) { static_cast<IndexBuilder*>(self)->end(name); }
    static void on_text(void* self, const XML_Char* s, int len) {
        auto* b = static_cast<IndexBuilder*>(self);
        if (!b->open_.empty() && b->open_.back().text_open) b->text_.append(s, size_t(len));
    }

    void start(const char* name, const char** atts) {
        ++depth_;
        if (!open_.empty() && open_.back().text_open) close_text(open_.back());
        const size_t len = std::strlen(name);
        const bool is_channel = ends_with_ci(name, len, "channel", 7);
        const bool is_programme = !is_channel && ends_with_ci(name, len, "programme", 9);
        if (is_channel || is_programme) {
            if (frames_used_ == int(frames_.size())) frames_.emplace_back();
            Frame& f = frames_[size_t(frames_used_)];
            f.programme = is_programme;
            f.depth = depth_;
            if (is_channel) {
                const char* id = attr(atts, "id");
                f.id.assign(id ? trim(id) : std::string_view());
                f.names.clear();
                f.logo.clear();
                f.has_logo = false;
            } else {
                const char* ch = attr(atts, "channel");
                const char* st = attr(atts, "start");
                const char* sp = attr(atts, "stop");
                f.channel.assign(ch ? trim(ch) : std::string_view());
                f.start.assign(st ? st : "");
                f.stop.assign(sp ? sp : "");
                f.no_stop = sp == nullptr || trim(sp).empty();
                f.length = 0;
                f.title.reset();
                f.desc.reset();
            }
            Open o;
            o.is_frame = true;
            o.frame = frames_used_++;
            open_.push_back(o);
            return;
        }
        Open o;
        if (frames_used_ > 0) {
            o.frame = frames_used_ - 1;
            Frame& f = frames_[size_t(o.frame)];
            o.direct = depth_ == f.depth + 1;
            if (f.programme) {
                o.ends_title = ends_with_ci(name, len, "title", 5);
                o.exact_title = o.ends_title && std::strcmp(name, "title") == 0;
                o.ends_desc = !o.ends_title && ends_with_ci(name, len, "desc", 4);
                o.exact_desc = o.ends_desc && std::strcmp(name, "desc") == 0;
                // How long it runs matters only to a programme that gives no stop.
                if (f.no_stop && o.direct && std::strcmp(name, "length") == 0) o.length_unit = length_unit(atts);
            } else if (std::strcmp(name, "display-name") == 0) {
                o.display_name = true;
            } else if (!f.has_logo && std::strcmp(name, "icon") == 0) {
                const char* src = attr(atts, "src");
                const std::string_view s = src ? trim(src) : std::string_view();
                if (!s.empty()) {
                    f.logo.assign(s);
                    f.has_logo = true;
                }
            }
            if (o.wants_text()) {
                o.text_open = true;
                text_.clear();
                // Text is taken only while an element wants it: expat reports
                // nothing for the blanks between elements.
                XML_SetCharacterDataHandler(p_, &IndexBuilder::on_text);
            }
        }
        open_.push_back(o);
    }

    void close_text(Open& o) {
        o.text_open = false;
        XML_SetCharacterDataHandler(p_, nullptr);
        Frame& f = frames_[size_t(o.frame)];
        const std::string_view t = trim(text_);
        if (o.display_name) {
            if (!t.empty()) f.names.emplace_back(t);
        } else if (o.length_unit > 0) {
            if (!t.empty() && t.size() <= 9 && all_digits(t) && f.length == 0) f.length = double(num(t)) * o.length_unit;
        } else {
            Frame::Pick& pick = (o.exact_title || o.ends_title) ? f.title : f.desc;
            const bool exact = o.exact_title || o.exact_desc;
            bool in_direct = false, in_any = false;
            // The one choice that keeps this text takes it whole; the text
            // gathered next goes into the room it gave up.
            if (exact && o.direct && !pick.direct_seen) {
                pick.direct_seen = true;
                pick.direct.swap(text_);
                in_direct = true;
            }
            if (exact && !pick.any_seen) {
                pick.any_seen = true;
                pick.any_is_direct = in_direct;
                if (!in_direct) pick.any.swap(text_);
                in_any = true;
            }
            if (!t.empty() && !pick.walk_seen) {
                pick.walk_seen = true;
                pick.walk_is_direct = in_direct;
                pick.walk_is_any = !in_direct && in_any;
                if (!in_direct && !in_any) pick.walk.swap(text_);
            }
        }
        text_.clear();
    }

    void end(const char*) {
        Open o = open_.back();
        if (o.text_open) close_text(o);
        open_.pop_back();
        const bool frame_end = o.is_frame;
        --depth_;
        if (cancelled_.load(std::memory_order_relaxed)) {
            cancelled_seen = true;
            XML_StopParser(p_, XML_FALSE);
            return;
        }
        if (++seen_ % EPG_INDEX_YIELD_EVERY == 0) pause_briefly();
        if (!frame_end) return;
        Frame& f = frames_[size_t(--frames_used_)];
        if (f.programme) {
            take_programme(f);
        } else if (!f.id.empty()) {
            ChannelInfo& info = channels_[f.id];
            info.names = std::move(f.names);
            f.names = {};
            if (f.has_logo) {
                info.logo = f.logo;
                info.has_logo = true;
            }
        }
    }

    static int length_unit(const char** atts) {
        const char* units = attr(atts, "units");
        if (units == nullptr) return 0;
        if (std::strcmp(units, "seconds") == 0) return 1;
        if (std::strcmp(units, "minutes") == 0) return 60;
        if (std::strcmp(units, "hours") == 0) return 3600;
        return 0;
    }

    void take_programme(Frame& f) {
        if (f.channel.empty()) return;
        const auto start = _parse_ts(f.start, local_);
        if (!start) return;
        double stop_at = qQNaN();
        if (f.no_stop) {
            if (f.length > 0) stop_at = -f.length;
        } else {
            const auto stop = _parse_ts(f.stop, local_);
            if (!stop || *stop <= *start) return;
            if (*stop < cut_) {
                // Whatever started before this one and gives no stop ended by now.
                auto [it, fresh] = latest_past_start_.try_emplace(f.channel, *start);
                if (!fresh && *start > it->second) it->second = *start;
                return;
            }
            stop_at = *stop;
        }
        EpgProgramme p{*start, stop_at, texts_.add(f.title.take()), {}};
        const std::string_view desc = f.desc.take();
        p.desc = desc.empty() ? p.title : texts_.add(desc);
        if (run_slot_ == size_t(-1) || slots_[run_slot_].id != f.channel) {
            end_run();
            auto [it, fresh] = slot_of_.try_emplace(f.channel, slots_.size());
            if (fresh) slots_.push_back(Slot{f.channel, {}});
            run_slot_ = it->second;
        }
        if (f.no_stop) slots_[run_slot_].open_ended = true;
        run_.push_back(std::move(p));
    }

    // Hands the programmes gathered for one channel to its slot. Guides list
    // a channel's programmes together, so its list is mostly made once at its
    // exact size instead of growing step by step: every step copies the list
    // into fresh memory, which is slow to touch, and leaves unused room.
    void end_run() {
        if (run_.empty()) return;
        ProgrammeList& list = slots_[run_slot_].programmes;
        if (list.empty()) list.reserve(run_.size());
        list.insert(list.end(), std::make_move_iterator(run_.begin()), std::make_move_iterator(run_.end()));
        run_.clear();
    }

    // A programme without a stop ends where the next one of its channel
    // starts; the last one keeps the length the file gives it, or is dropped
    // when it gives none. Then the history cut applies as to any programme.
    void close_open_ended(Slot& slot) const {
        ProgrammeList& l = slot.programmes;
        const auto past = latest_past_start_.find(slot.id);
        const double past_start = past == latest_past_start_.end() ? -qInf() : past->second;
        double next_later = qInf();  // start of the nearest programme that starts later
        for (size_t i = l.size(); i-- > 0;) {
            if (i + 1 < l.size() && l[i + 1].start > l[i].start) next_later = l[i + 1].start;
            EpgProgramme& p = l[i];
            if (!is_open_ended(p)) continue;
            if (p.start < past_start) {
                p.stop = qQNaN();  // followed by one that ended before the cut
            } else if (next_later < qInf()) {
                p.stop = next_later;
            } else if (p.stop < 0) {
                p.stop = p.start - p.stop;
            }
            if (!(p.stop >= cut_)) p.stop = qQNaN();
        }
        l.erase(std::remove_if(l.begin(), l.end(), [](const EpgProgramme& p) { return is_open_ended(p); }), l.end());
    }

    XML_Parser p_ = nullptr;
    TextArena texts_;
    TextArena::Scope lists_in_texts_{texts_};
    const double cut_;
    const std::atomic<bool>& cancelled_;
    LocalTimes local_;
    int depth_ = 0;
    qint64 seen_ = 0;
    std::vector<Frame> frames_;
    int frames_used_ = 0;
    std::vector<Open> open_;
    std::string text_;
    std::unordered_map<std::string, ChannelInfo> channels_;
    std::unordered_map<std::string, size_t> slot_of_;
    std::unordered_map<std::string, double> latest_past_start_;  // per channel, of programmes that ended before the cut
    std::vector<Slot> slots_;
    ProgrammeList run_;  // programmes of the channel read last, not yet in its slot; its room is reused
    size_t run_slot_ = size_t(-1);
};

}  // namespace

core::Result<std::optional<IndexData>> build_index(const QString& path, double cut, const std::atomic<bool>& cancelled) {
    Reader reader;
    IndexBuilder builder(cut, cancelled, QFileInfo(path).size());
    builder.attach(reader.parser());
    const auto read = reader.run(path);
    if (builder.cancelled_seen || cancelled.load()) return std::optional<IndexData>();
    if (!read) return std::unexpected(read.error());
    return std::optional<IndexData>(builder.finish());
}

QuickCount quick_count(const QString& path, const std::atomic<bool>& cancelled) {
    struct Counter {
        XML_Parser p;
        const std::atomic<bool>* cancelled;
        QuickCount n;
        qint64 seen = 0;
    };
    Reader reader;
    Counter c{reader.parser(), &cancelled, {}};
    XML_SetUserData(reader.parser(), &c);
    XML_SetEndElementHandler(reader.parser(), [](void* self, const XML_Char* name) {
        auto* k = static_cast<Counter*>(self);
        if (++k->seen % EPG_INDEX_YIELD_EVERY == 0) pause_briefly();
        const size_t len = std::strlen(name);
        if (ends_with_ci(name, len, "channel", 7)) {
            ++k->n.channels;
        } else if (ends_with_ci(name, len, "programme", 9)) {
            ++k->n.programmes;
        }
        if (k->cancelled->load(std::memory_order_relaxed)) XML_StopParser(k->p, XML_FALSE);
    });
    if (const auto read = reader.run(path); !read) c.n.error = read.error().message;
    return c.n;
}

}  // namespace epg
