#include "m3u/m3u_parser.h"

#include "m3u/huge_pages.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace m3u {

namespace {

// Line boundaries: LF, CR, CRLF, VT, FF, FS, GS, RS, NEL, LS, PS.
inline bool is_break(char16_t c) {
    if (c >= 0x20 && c < 0x85) return false;
    if (c < 0x20) return (c >= 0x0a && c <= 0x0d) || (c >= 0x1c && c <= 0x1e);
    return c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Four UTF-16 units at a time, packed in 64 bits: lanes_zero(v) is non-zero
// when a lane of `v` is zero, in the known way of finding a zero lane without
// branches. A zero lane is always seen; a lane above one may be taken for
// zero too, which only sends the caller to its exact check.
constexpr quint64 kLanes = 0x0001000100010001ULL;
constexpr quint64 kLaneHigh = kLanes * 0x8000;

inline quint64 four_units(const char16_t* p) {
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

inline quint64 lanes_zero(quint64 v) { return (v - kLanes) & ~v & kLaneHigh; }

// Whether none of the four units in `w` can end a line: none is below 0x20,
// NEL, LS or PS. All text but control characters goes four units at a time.
inline bool no_break_in_four(quint64 w) {
    const quint64 control = (w - kLanes * 0x20) & ~w & kLaneHigh;
    const quint64 nel = lanes_zero(w ^ (kLanes * 0x85));
    const quint64 separator = lanes_zero((w | kLanes) ^ (kLanes * 0x2029));  // U+2028 or U+2029
    return (control | nel | separator) == 0;
}

#if defined(__SSE2__)
// Eight units at a time: a mask with two bits per unit, set for the units
// that pass the test. Almost every line is longer than 16 units, so the wide
// form pays for itself.
constexpr qsizetype kWide = 8;

inline __m128i eight_units(const char16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline unsigned quote_mask(const char16_t* p) {
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(eight_units(p), _mm_set1_epi16(u'"'))));
}

// The units below 0x20, NEL, LS or PS: every line boundary, and the tab and
// other controls that only look like one.
inline unsigned break_candidates(const char16_t* p) {
    const __m128i v = eight_units(p);
    const __m128i control = _mm_cmpeq_epi16(_mm_subs_epu16(v, _mm_set1_epi16(0x1f)), _mm_setzero_si128());
    const __m128i nel = _mm_cmpeq_epi16(v, _mm_set1_epi16(0x85));
    const __m128i separator = _mm_cmpeq_epi16(_mm_or_si128(v, _mm_set1_epi16(1)), _mm_set1_epi16(0x2029));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(control, nel), separator)));
}

// The place of the first line boundary among the eight units at `p`, or -1.
inline int break_in_eight(const char16_t* p) {
    for (unsigned m = break_candidates(p); m != 0; m &= m - 1) {
        const int i = std::countr_zero(m) / 2;
        if (is_break(p[i])) return i;
        m &= m - 1;  // the other bit of the same unit
    }
    return -1;
}
#endif

// The position of the first double quote in `line` at or after `from`, or -1.
inline qsizetype next_quote(QStringView line, qsizetype from) {
    const char16_t* const begin = line.utf16();
    const char16_t* const end = begin + line.size();
    const char16_t* p = begin + from;
#if defined(__SSE2__)
    for (; end - p >= kWide; p += kWide)
        if (const unsigned m = quote_mask(p)) return p - begin + std::countr_zero(m) / 2;
#endif
    for (;;) {
        while (end - p >= 4 && lanes_zero(four_units(p) ^ (kLanes * u'"')) == 0) p += 4;
        if (p == end) return -1;
        if (*p == u'"') return p - begin;
        ++p;
    }
}

// The first line boundary in [p, end), or end.
inline const char16_t* line_end(const char16_t* p, const char16_t* const end) {
#if defined(__SSE2__)
    for (; end - p >= kWide; p += kWide)
        if (const int i = break_in_eight(p); i >= 0) return p + i;
#endif
    for (;;) {
        while (end - p >= 4 && no_break_in_four(four_units(p))) p += 4;
        if (p == end || is_break(*p)) return p;
        ++p;
    }
}

// Unicode White_Space plus the separators U+001C..U+001F.
inline bool is_space(char16_t c) {
    if (c > 0x20 && c < 0x85) return false;
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0d) || c >= 0x1c;
    switch (c) {
    case 0x85: case 0xa0: case 0x1680: case 0x2028: case 0x2029: case 0x202f: case 0x205f: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200a;
    }
}

inline QStringView trimmed(QStringView s) {
    const char16_t* b = s.utf16();
    const char16_t* e = b + s.size();
    while (b < e && is_space(*b)) ++b;
    while (e > b && is_space(e[-1])) --e;
    return QStringView(b, e - b);
}

// Texts of many records side by side in one block of memory: one allocation
// per block rather than one per text, and no header or rounding per text.
// Each text holds a reference on its block like any shared QString, so the
// block lives while one of its texts does, and a text left alone in its block
// may grow in place into room no other text uses any more.
//
// A large playlist's texts go into blocks of whole huge pages instead: most
// of its opening time would otherwise go to the first touch of each small
// page. A huge page partly used at the end is resident as a whole, which a
// small playlist could not afford within its memory budget, so the pool
// switches only when told the playlist is large or once its texts fill
// kSmallBlocks small blocks.
class TextPool {
public:
    void use_huge_pages() { small_blocks_ = kSmallBlocks; }

    QString make(QStringView v) {
        if (v.isEmpty()) return empty_;
        const qsizetype need = v.size() + 1;  // and the terminating null
        if (need > kSmallBlockChars / 8) return v.toString();
        if (room_ < need) start_block();
        char16_t* const at = block_.ptr + used_;
        std::memcpy(at, v.utf16(), size_t(v.size()) * sizeof(char16_t));
        at[v.size()] = 0;
        used_ += need;
        room_ -= need;
        --prepaid_;  // the text's reference, taken when the block began
        return QString(QString::DataPointer(block_.d, at, v.size()));
    }

    ~TextPool() { settle(); }

private:
    static constexpr qsizetype kSmallBlockChars = 16384;  // 32 KiB: below the size malloc maps on its own
    static constexpr int kSmallBlocks = 1024;             // 32 MiB of texts
    static constexpr qsizetype kHugeChars = qsizetype(kHugePage / sizeof(char16_t));
    // One huge page: a text kept after its playlist is gone keeps its whole
    // block alive, so blocks stay no larger than the page they are for.
    static constexpr qsizetype kLargeBlockChars = kHugeChars;

    void start_block() {
        if (small_blocks_ < kSmallBlocks) {
            ++small_blocks_;
            allocate(kSmallBlockChars);
            return;
        }
        // Wherever the block lands, its huge page starts at the first boundary
        // inside it; the room before that boundary is never touched.
        allocate(kLargeBlockChars + kHugeChars);
        prefer_huge_pages(block_.ptr, size_t(kLargeBlockChars + kHugeChars) * sizeof(char16_t));
        const auto start = reinterpret_cast<std::uintptr_t>(block_.ptr);
        const std::uintptr_t boundary = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
        used_ = qsizetype((boundary - start) / sizeof(char16_t));
        room_ = kLargeBlockChars;
    }

    // A block's references for all the texts it can hold are taken at once
    // when it begins, and those not used are given back when it ends: one
    // atomic operation per block rather than one per text. Every text takes
    // at least two characters (one and its null), so it can hold no more than
    // half its room. While the block is in use, its count never falls to
    // zero however many of its texts are dropped.
    void allocate(qsizetype chars) {
        settle();
        auto [header, data] = QTypedArrayData<char16_t>::allocate(chars);
        block_ = QString::DataPointer(header, data, 0);  // our own reference, given up with the block
        used_ = 0;
        room_ = chars;
        prepaid_ = int(chars / 2);
        block_.d->ref_.fetchAndAddRelaxed(prepaid_);
    }

    void settle() {
        if (block_.d && prepaid_ > 0) block_.d->ref_.fetchAndSubRelaxed(prepaid_);
        prepaid_ = 0;
    }

    QString::DataPointer block_;
    qsizetype used_ = 0;
    qsizetype room_ = 0;
    int prepaid_ = 0;  // references taken for texts not made yet
    int small_blocks_ = 0;
    const QString empty_ = QString(QStringView(u"").toString());
};

// True when `line` holds `name` (exact letter case) right before position `at`.
inline bool name_before(QStringView line, qsizetype at, QStringView name) {
    const qsizetype from = at - name.size();
    return from >= 0 &&
           std::memcmp(line.utf16() + from, name.utf16(), size_t(name.size()) * sizeof(char16_t)) == 0;
}

inline bool name_before_ci(QStringView line, qsizetype at, QStringView name) {
    const qsizetype from = at - name.size();
    if (from < 0) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = line[from + i].unicode();
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        if (c != name[i].unicode()) return false;
    }
    return true;
}

constexpr QStringView kTvgName = u"tvg-name";
constexpr QStringView kGroupTitle = u"group-title";
constexpr QStringView kTvgLogo = u"tvg-logo";
constexpr QStringView kTvgId = u"tvg-id";

// The value of the attribute whose marker (name + '="') ends at `start`: up to
// the next double quote (`quote`, the first at or after `start`, or -1) or the
// next occurrence of the same marker, whichever comes first, or to the end of
// the line.
QStringView attribute_value(QStringView line, qsizetype start, qsizetype quote, QStringView name) {
    if (quote < 0) return line.sliced(start);
    // A later marker ends with its own quote, and no quote lies between `start`
    // and the next one, so a marker before `quote` would have to end at it.
    const qsizetype marker = quote - 1 - name.size();
    if (marker >= start && line[quote - 1] == u'=' && name_before(line, quote - 1, name))
        return line.sliced(start, marker - start);
    return line.sliced(start, quote - start);
}

// The position of the first comma in [from, to) of `line`, or -1.
inline qsizetype comma_in(QStringView line, qsizetype from, qsizetype to) {
    const char16_t* const begin = line.utf16();
    const char16_t* p = begin + from;
    const char16_t* const end = begin + to;
#if defined(__SSE2__)
    for (; end - p >= kWide; p += kWide) {
        const unsigned m = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(eight_units(p), _mm_set1_epi16(u','))));
        if (m != 0) return p - begin + std::countr_zero(m) / 2;
    }
#endif
    for (; p < end; ++p)
        if (*p == u',') return p - begin;
    return -1;
}

// The title of an entry line whose double quotes are at `quotes`: the text
// after the first comma that follows the attribute list, so commas inside
// quoted values and inside the title itself stay where they belong. A line
// whose last quote is never closed takes the first comma after that quote,
// as its value cannot hold the title too. Without such a comma the entry has
// no title (empty).
QStringView title(QStringView line, const std::vector<qsizetype>& quotes) {
    constexpr qsizetype kAfterTag = 7;  // past "#EXTINF"
    qsizetype from = kAfterTag;
    // The text outside quotes runs up to each opening quote, from the end of
    // the value before.
    for (size_t k = 0;; k += 2) {
        const bool opened = k < quotes.size();
        const qsizetype to = opened ? quotes[k] : line.size();
        if (const qsizetype comma = comma_in(line, from, to); comma >= 0) return line.sliced(comma + 1);
        if (!opened) return {};
        if (k + 1 == quotes.size()) {  // never closed
            const qsizetype comma = comma_in(line, quotes[k] + 1, line.size());
            return comma >= 0 ? line.sliced(comma + 1) : QStringView();
        }
        from = quotes[k + 1] + 1;
    }
}

// Stream lines: a scheme libmpv plays over the network, in any letter case.
// Local paths and file: URLs are no channels: a playlist from the internet
// must not make the player open files on this computer.
bool is_stream_url(QStringView line) {
    static constexpr std::string_view schemes[] = {"http", "https", "rtmp", "rtmps", "rtsp",
                                                   "rtp",  "udp",   "mms",  "mmsh",  "srt"};
    constexpr qsizetype longest = 5;
    char scheme[longest];
    const qsizetype n = std::min<qsizetype>(line.size(), longest + 1);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = line[i].unicode();
        if (c == u':') {
            const std::string_view found(scheme, size_t(i));
            for (std::string_view s : schemes)
                if (s == found) return true;
            return false;
        }
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
        if (c < u'a' || c > u'z' || i == longest) return false;
        scheme[i] = char(c);
    }
    return false;
}

}  // namespace

class StreamParser::Impl {
public:
    // Room for records this large (about a 20 MB playlist, as the worker
    // reserves) makes a playlist large.
    static constexpr size_t kLargeList = size_t(64) << 20;

    // An entry line found by the caller without its double quotes.
    void entry_line(QStringView line) {
        quotes_.clear();
        for (qsizetype q = next_quote(line, 0); q >= 0; q = next_quote(line, q + 1)) quotes_.push_back(q);
        entry_line_quoted(line);
    }

    // An entry line whose double quotes are in `quotes_`, in line order.
    void entry_line_quoted(QStringView line) {
        // The first marker of each attribute: every marker ends in '="', so
        // visiting each double quote preceded by '=' finds them in line order.
        // With each value's start goes the quote after it, where it ends.
        struct Found {
            qsizetype at = -1, quote = -1;
        };
        Found name, group, logo, id;
        const qsizetype count = qsizetype(quotes_.size());
        for (qsizetype k = 0; k < count; ++k) {
            const qsizetype q = quotes_[size_t(k)];
            if (q == 0 || line[q - 1] != u'=') continue;
            const qsizetype eq = q - 1;
            const Found value{q + 1, k + 1 < count ? quotes_[size_t(k + 1)] : -1};
            if (name.at < 0 && name_before(line, eq, kTvgName)) name = value;
            else if (group.at < 0 && name_before(line, eq, kGroupTitle)) group = value;
            else if (logo.at < 0 && name_before(line, eq, kTvgLogo)) logo = value;
            else if (id.at < 0 && name_before_ci(line, eq, kTvgId)) id = value;
        }

        entry_taken_ = false;
        // Many lists write tvg-name="" and put the name after the comma: an
        // empty or blank tvg-name names nothing, as a missing one.
        QStringView shown = name.at >= 0 ? attribute_value(line, name.at, name.quote, kTvgName) : QStringView();
        if (trimmed(shown).isEmpty()) shown = title(line, quotes_);
        cur_.name = pool_.make(shown);

        cur_.category = group.at >= 0
                            ? shared_category(trimmed(attribute_value(line, group.at, group.quote, kGroupTitle)))
                            : empty_;
        cur_.logo = logo.at >= 0 ? OptionalText(pool_.make(attribute_value(line, logo.at, logo.quote, kTvgLogo)))
                                 : std::nullopt;
        cur_.tvg_id.reset();
        // First match of tvg-id="([^"]*)": the value runs to the next quote;
        // without one there is no match at all.
        if (id.at >= 0 && id.quote >= 0) cur_.tvg_id = pool_.make(line.sliced(id.at, id.quote - id.at));
    }

    // The texts of the entry line go into the first record after it; a
    // further address under the same entry line takes the record's before.
    void url_line(QStringView line) {
        if (!entry_taken_) {
            out_.emplaceBack(std::move(cur_.name), pool_.make(line), std::move(cur_.category), std::move(cur_.logo),
                             std::move(cur_.tvg_id));
            entry_taken_ = true;
            return;
        }
        const Channel& last = out_.constLast();
        Entry same{last.name, last.category, last.logo, last.tvg_id};
        out_.emplaceBack(std::move(same.name), pool_.make(line), std::move(same.category), std::move(same.logo),
                         std::move(same.tvg_id));
    }

    void feed(QStringView data) {
        const char16_t* p = data.utf16();
        const char16_t* const end = p + data.size();
        // A byte-order mark is no part of the first line: it must not keep a
        // first "#EXTINF" line from being seen.
        if (at_start_) {
            while (p < end && *p == 0xfeff) ++p;
            if (p < end) at_start_ = false;
        }
        while (p < end) {
            if (end - p >= 7 && p[0] == u'#' && p[1] == u'E' && p[2] == u'X' && p[3] == u'T' && p[4] == u'I' &&
                p[5] == u'N' && p[6] == u'F') {
                // An entry line at the start of its line, as nearly all are:
                // its end and its quotes are found in one pass.
                const char16_t* e = entry_line_end(p, end);
                entry_line_quoted(trimmed(QStringView(p, e - p)));
                p = next_line(e, end);
                continue;
            }
            const char16_t* e = line_end(p, end);
            const QStringView line = trimmed(QStringView(p, e - p));
            if (line.size() >= 4) {
                const char16_t first = line[0].unicode();
                const char16_t* c = line.utf16();
                if (first == u'#') {
                    if (line.size() >= 7 && c[1] == u'E' && c[2] == u'X' && c[3] == u'T' && c[4] == u'I' &&
                        c[5] == u'N' && c[6] == u'F')
                        entry_line(line);
                } else if (is_stream_url(line)) {
                    url_line(line);
                }
            }
            p = next_line(e, end);
        }
    }

    QList<Channel> take() { return std::move(out_); }
    qsizetype count() const { return out_.size(); }
    void reserve(qsizetype records) {
        out_.reserve(records);
        // Room for this many records means a large playlist: its records and
        // texts get huge pages. The room past the last record stays untouched.
        const size_t bytes = size_t(out_.capacity()) * sizeof(Channel);
        if (bytes >= kLargeList) {
            prefer_huge_pages(out_.data(), bytes);
            pool_.use_huge_pages();
        }
    }

private:
    // Past the line boundary at `e` (CRLF as one).
    static const char16_t* next_line(const char16_t* e, const char16_t* end) {
        if (e < end) e += (e[0] == u'\r' && e + 1 < end && e[1] == u'\n') ? 2 : 1;
        return e;
    }

    // The end of the line starting at `p`, as line_end finds it; the double
    // quotes before it go to `quotes_`, as positions from `p`. The trimmed
    // line starts at `p`, so they are its positions too.
    const char16_t* entry_line_end(const char16_t* const p, const char16_t* const end) {
        quotes_.clear();
        const char16_t* at = p;
#if defined(__SSE2__)
        for (; end - at >= kWide; at += kWide) {
            unsigned quotes = quote_mask(at);
            const int stop = break_in_eight(at);
            if (stop >= 0) quotes &= (1u << (2 * stop)) - 1;  // only those before the end
            for (; quotes != 0; quotes &= quotes - 1) {
                quotes_.push_back(at - p + std::countr_zero(quotes) / 2);
                quotes &= quotes - 1;
            }
            if (stop >= 0) return at + stop;
        }
#endif
        for (; at < end && !is_break(*at); ++at)
            if (*at == u'"') quotes_.push_back(at - p);
        return at;
    }

    struct Entry {
        OptionalText name;
        OptionalText category;
        OptionalText logo;
        OptionalText tvg_id;
    };

    // One text per category name. Providers list a category's channels one
    // after another, so the category of the entry before is tried first.
    QString shared_category(QStringView text) {
        if (text.isEmpty()) return empty_;
        if (text == QStringView(last_category_)) return last_category_;
        auto it = categories_.constFind(text);
        if (it != categories_.cend()) {
            last_category_ = it.value();
            return last_category_;
        }
        QString stored = text.toString();
        categories_.insert(QStringView(stored), stored);  // the key views the stored copy
        last_category_ = stored;
        return stored;
    }

    TextPool pool_;
    Entry cur_;
    std::vector<qsizetype> quotes_;  // of the entry line at hand; its room kept from line to line
    QList<Channel> out_;
    QHash<QStringView, QString> categories_;
    QString last_category_;
    bool entry_taken_ = false;  // cur_ went into a record already
    const QString empty_;
    bool at_start_ = true;
};

StreamParser::StreamParser() : impl_(std::make_unique<Impl>()) {}
StreamParser::~StreamParser() = default;
void StreamParser::feed(QStringView lines) { impl_->feed(lines); }
void StreamParser::reserve(qsizetype records) { impl_->reserve(records); }
qsizetype StreamParser::count() const { return impl_->count(); }
QList<Channel> StreamParser::take() { return impl_->take(); }

QList<Channel> parse_m3u(QStringView data) {
    StreamParser parser;
    parser.feed(data);
    return parser.take();
}

Json to_json(const Channel& c) {
    const auto opt = [](const OptionalText& v) { return v ? core::js(*v) : Json(nullptr); };
    Json out = Json::object();
    out["name"] = opt(c.name);
    out["url"] = core::js(c.url);
    out["category"] = opt(c.category);
    out["logo"] = opt(c.logo);
    out["tvg_id"] = opt(c.tvg_id);
    return out;
}

}  // namespace m3u
