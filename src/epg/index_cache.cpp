#include "epg/index_cache.h"

#include "core/diagnostics.h"
#include "platform/fsutil.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <charconv>
#include <cstdint>
#include <cstring>

namespace epg {

QString index_cache_path(const QString& xml_path) {
    const QFileInfo info(xml_path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString dir = info.path();
    return (dir.isEmpty() ? QString() : dir + u'/') + stem + QStringLiteral(".index.json");
}

QString index_cache_temp_path(const QString& xml_path) { return index_cache_path(xml_path) + QStringLiteral(".tmp"); }

namespace {

const char HEX[] = "0123456789abcdef";

void put_u(QByteArray& out, unsigned v) {
    char b[6] = {'\\', 'u', HEX[(v >> 12) & 15], HEX[(v >> 8) & 15], HEX[(v >> 4) & 15], HEX[v & 15]};
    out.append(b, 6);
}

// Escapes one ASCII byte the way the writer does.
inline void put_ascii(QByteArray& out, unsigned c) {
    switch (c) {
    case '"': out.append("\\\"", 2); return;
    case '\\': out.append("\\\\", 2); return;
    case '\n': out.append("\\n", 2); return;
    case '\r': out.append("\\r", 2); return;
    case '\t': out.append("\\t", 2); return;
    case '\b': out.append("\\b", 2); return;
    case '\f': out.append("\\f", 2); return;
    default:
        if (c < 0x20) {
            put_u(out, c);
        } else {
            out.append(char(c));
        }
    }
}

// Raw UTF-8 (as expat hands it over, so well-formed): only the quotation
// mark, the backslash and control characters are escaped.
void put_string(QByteArray& out, std::string_view s) {
    out.append('"');
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        const char* run = p;
        while (p < end && static_cast<unsigned char>(*p) >= 0x20 && *p != '"' && *p != '\\') ++p;
        if (p > run) out.append(run, p - run);
        if (p < end) put_ascii(out, static_cast<unsigned char>(*p++));
    }
    out.append('"');
}

void put_string(QByteArray& out, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    put_string(out, std::string_view(utf8.constData(), size_t(utf8.size())));
}

void put_number(QByteArray& out, double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string_view s(buf, size_t(r.ptr - buf));
    out.append(s.data(), qsizetype(s.size()));
    if (s.find_first_of(".eEn") == std::string_view::npos) out.append(".0", 2);
}

void put_list(QByteArray& out, const ProgrammeList& list) {
    out.append('[');
    bool first = true;
    for (const EpgProgramme& p : list) {
        if (!first) out.append(',');
        first = false;
        out.append('[');
        put_number(out, p.start);
        out.append(',');
        put_number(out, p.stop);
        out.append(',');
        put_string(out, p.title);
        out.append(',');
        put_string(out, p.desc);
        out.append(']');
    }
    out.append(']');
}

void put_text_map(QByteArray& out, const ChannelTextMap& map) {
    out.append('{');
    bool first = true;
    for (const auto& [k, v] : map) {
        if (!first) out.append(',');
        first = false;
        put_string(out, k);
        out.append(':');
        put_string(out, v);
    }
    out.append('}');
}

// The writer's pieces: a megabyte keeps writes large, and what sits in the
// buffer counts in the peak of an index build (whose budget is the guide's
// size plus a few megabytes; the cache of a small guide was once held whole).
constexpr qsizetype CACHE_FLUSH_BYTES = 1 << 20;

// Writes the document in pieces so that the whole text never sits in memory.
class ChunkedWriter {
public:
    explicit ChunkedWriter(QFileDevice& f) : f_(f) { buf_.reserve(FLUSH_AT + 65536); }
    QByteArray& buf() { return buf_; }
    bool maybe_flush() { return buf_.size() < FLUSH_AT || flush(); }
    bool flush() {
        if (!buf_.isEmpty() && f_.write(buf_) != buf_.size()) return false;
        buf_.clear();
        return true;
    }

private:
    static constexpr qsizetype FLUSH_AT = CACHE_FLUSH_BYTES;
    QFileDevice& f_;
    QByteArray buf_;
};

// Which keys are one channel: each key whose list is the list of a key
// before it names that first key. Simulcasts (SD, HD, FHD) have equal lists
// under different channels, so equal text says nothing about sameness.
void put_shared_lists(QByteArray& out, const EpgIndex& index) {
    QHash<const void*, const QString*> first_key;
    first_key.reserve(index.size());
    out.append("\"shared_lists\":{", 16);
    bool first = true;
    for (const auto& [key, list] : index) {
        if (!list) continue;
        const auto it = first_key.constFind(list.get());
        if (it == first_key.constEnd()) {
            first_key.insert(list.get(), &key);
            continue;
        }
        if (!first) out.append(',');
        first = false;
        put_string(out, key);
        out.append(':');
        put_string(out, **it);
    }
    out.append('}');
}

template <class Out>
bool write_document(Out& w, const EpgIndex& index, const ChannelTextMap& names, const ChannelTextMap& logos) {
    QByteArray& out = w.buf();
    // First, so that a reader knows which lists it finds once only.
    out.append("{\"version\":", 11);
    out.append(QByteArray::number(INDEX_CACHE_VERSION));
    out.append(',');
    put_shared_lists(out, index);
    out.append(",\"index\":{", 10);
    QSet<const void*> written;
    written.reserve(index.size());
    bool first = true;
    for (const auto& [key, list] : index) {
        if (!first) out.append(',');
        first = false;
        put_string(out, key);
        out.append(':');
        // A list shared with an earlier key is named in "shared_lists" and
        // written once.
        if (list && !written.contains(list.get())) {
            written.insert(list.get());
            put_list(out, *list);
        } else {
            out.append("[]", 2);
        }
        if (out.size() >= CACHE_FLUSH_BYTES && !w.flush()) return false;
    }
    out.append("},\"channel_names\":", 18);
    put_text_map(out, names);
    out.append(",\"channel_logos\":", 17);
    put_text_map(out, logos);
    out.append('}');
    return w.flush();
}

struct MemoryOut {
    QByteArray data;
    QByteArray& buf() { return data; }
    bool flush() { return true; }
};

}  // namespace

QByteArray index_cache_text(const EpgIndex& index, const ChannelTextMap& names, const ChannelTextMap& logos) {
    MemoryOut out;
    write_document(out, index, names, logos);
    return out.data;
}

core::Result<void> write_index_cache(const QString& xml_path, const EpgIndex& index, const ChannelTextMap& names,
                                     const ChannelTextMap& logos) {
    const QString tmp = index_cache_temp_path(xml_path);
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return core::fail(QStringLiteral("Could not create '%1': %2").arg(tmp, file.errorString()));
    ChunkedWriter w(file);
    if (!write_document(w, index, names, logos) || !file.flush())
        return core::fail(QStringLiteral("Could not write '%1': %2").arg(tmp, file.errorString()));
    file.close();
    if (const auto moved = platform::atomic_replace(tmp, index_cache_path(xml_path)); !moved)
        return core::fail(moved.error().message, moved.error().code);
    return {};
}

namespace {

// A reader for the cache document: any valid JSON, the writer's shape expected.
class CacheParser {
public:
    CacheParser(const char* p, const char* end) : p_(p), end_(end), start_(p) {}

    core::Result<IndexData> document() {
        IndexData out;
        ws();
        if (!eat('{')) return bad("the document is not an object");
        ws();
        if (eat('}')) return finish(out);
        for (;;) {
            ws();
            std::string name;
            if (!string(name)) return bad(err_);
            ws();
            if (!eat(':')) return bad("':' expected");
            ws();
            bool ok = true;
            if (name == "version") {
                double v = 0;
                ok = number(v);
                version_ = v >= 0 && v < 1e6 ? int(v) : -1;
            } else if (name == "shared_lists") {
                ok = shared_lists();
            } else if (name == "index") {
                ok = index(*out.index, out.programmes);
            } else if (name == "channel_names") {
                ok = text_map(out.channel_names);
            } else if (name == "channel_logos") {
                ok = text_map(out.channel_logos);
            } else {
                ok = skip_value(0);
            }
            if (!ok) return bad(err_);
            ws();
            if (eat(',')) continue;
            if (eat('}')) break;
            return bad("',' or '}' expected");
        }
        return finish(out);
    }

private:
    core::Result<IndexData> finish(IndexData& out) {
        ws();
        if (p_ != end_) return bad("extra data after the document");
        if (shared_seen_ && index_seen_before_shared_) {
            // Named after the lists: join them now.
            EpgIndex& index = *out.index;
            for (auto it = shared_.cbegin(); it != shared_.cend(); ++it) {
                const ProgrammeListPtr* target = index.find(it.value());
                if (target != nullptr && index.contains(it.key())) index.insert_or_assign(it.key(), *target);
            }
        }
        return std::move(out);
    }

public:
    bool sharing_recorded() const { return shared_seen_; }
    int version() const { return version_; }

private:
    std::unexpected<core::Error> bad(const QString& why) const {
        return core::fail(QStringLiteral("%1 at offset %2").arg(why).arg(qint64(p_ - start_)));
    }
    bool fail(const char* why) {
        err_ = QString::fromLatin1(why);
        return false;
    }
    void ws() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool eat(char c) {
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }
    bool peek(char c) const { return p_ < end_ && *p_ == c; }

    static void put_utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }

    bool hex4(unsigned& v) {
        if (end_ - p_ < 4) return fail("short \\u escape");
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = p_[i];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= unsigned(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= unsigned(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= unsigned(c - 'A' + 10);
            } else {
                return fail("bad \\u escape");
            }
        }
        p_ += 4;
        return true;
    }

    // Whether eight bytes hold no quotation mark, backslash, control
    // character or byte of 0x80 and above.
    static bool plain_ascii8(const char* at) {
        uint64_t v;
        std::memcpy(&v, at, 8);
        constexpr uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
        const auto zero_byte = [](uint64_t x) { return (x - ones) & ~x & high; };
        const uint64_t special = (v | ((v - ones * 0x20) & ~v)) & high;  // >= 0x80, or < 0x20
        return (special | zero_byte(v ^ (ones * '"')) | zero_byte(v ^ (ones * '\\'))) == 0;
    }

    // Raw bytes of 0x80 and above must form UTF-8: passes one character.
    bool utf8_char() {
        const auto* s = reinterpret_cast<const unsigned char*>(p_);
        const unsigned c = s[0];
        int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || c == 0xC0 || c == 0xC1 || end_ - p_ <= n) return fail("invalid UTF-8");
        for (int i = 1; i <= n; ++i)
            if ((s[i] & 0xC0) != 0x80) return fail("invalid UTF-8");
        p_ += n + 1;
        return true;
    }

    // Passes the bytes a string holds as they are, up to its end, an escape,
    // a control character or the end of the data.
    bool plain_run() {
        while (p_ < end_) {
            // Eight plain ASCII bytes at a time: most of a guide's text.
            while (end_ - p_ >= 8 && plain_ascii8(p_)) p_ += 8;
            if (p_ >= end_) break;
            const auto c = static_cast<unsigned char>(*p_);
            if (c >= 0x80) {
                if (!utf8_char()) return false;
                continue;
            }
            if (c == '"' || c == '\\' || c < 0x20) return true;
            ++p_;
        }
        return true;
    }

    bool string(std::string& out) {
        if (!eat('"')) return fail("string expected");
        return string_rest(out);
    }

    // A programme's text: straight from the data into the arena when it
    // holds no escape, the common case.
    bool text(Text& out) {
        if (!eat('"')) return fail("string expected");
        const char* run = p_;
        if (!plain_run()) return false;
        if (p_ < end_ && *p_ == '"') {
            out = texts_.add(std::string_view(run, size_t(p_ - run)));
            ++p_;
            return true;
        }
        scratch_.assign(run, size_t(p_ - run));
        if (!string_rest(scratch_)) return false;
        out = texts_.add(scratch_);
        return true;
    }

    // The rest of a string whose opening quotation mark has been read.
    bool string_rest(std::string& out) {
        for (;;) {
            const char* run = p_;
            if (!plain_run()) return false;
            out.append(run, size_t(p_ - run));
            if (p_ >= end_) return fail("unterminated string");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return fail("control character in string");
            ++p_;  // backslash
            if (p_ >= end_) return fail("unterminated string");
            const char e = *p_++;
            switch (e) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                unsigned v = 0;
                if (!hex4(v)) return false;
                if (v >= 0xD800 && v < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                    p_ += 2;
                    unsigned lo = 0;
                    if (!hex4(lo)) return false;
                    if (lo >= 0xDC00 && lo < 0xE000) {
                        v = 0x10000 + ((v - 0xD800) << 10) + (lo - 0xDC00);
                    } else {
                        put_utf8(out, 0xFFFD);
                        v = lo;
                    }
                } else if (v >= 0xD800 && v < 0xE000) {
                    v = 0xFFFD;  // a lone surrogate has no UTF-8 form
                }
                put_utf8(out, v);
                break;
            }
            default: return fail("bad escape");
            }
        }
    }

    bool qstring(QString& out) {
        scratch_.clear();
        if (!string(scratch_)) return false;
        out = QString::fromUtf8(scratch_);
        return true;
    }

    bool number(double& v) {
        const char* s = p_;
        if (p_ < end_ && *p_ == '-') ++p_;
        if (p_ >= end_ || *p_ < '0' || *p_ > '9') return fail("number expected");
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return fail("bad number");
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || *p_ < '0' || *p_ > '9') return fail("bad number");
            while (p_ < end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        const auto r = std::from_chars(s, p_, v);
        if (r.ec != std::errc() && r.ec != std::errc::result_out_of_range) return fail("bad number");
        return true;
    }

    bool literal(const char* word) {
        const size_t n = std::strlen(word);
        if (size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return fail("invalid value");
        p_ += n;
        return true;
    }

    bool skip_value(int depth) {
        if (depth > 512) return fail("nesting too deep");
        ws();
        if (p_ >= end_) return fail("value expected");
        switch (*p_) {
        case '"': {
            scratch_.clear();
            return string(scratch_);
        }
        case '{': {
            ++p_;
            ws();
            if (eat('}')) return true;
            for (;;) {
                ws();
                scratch_.clear();
                if (!string(scratch_)) return false;
                ws();
                if (!eat(':')) return fail("':' expected");
                if (!skip_value(depth + 1)) return false;
                ws();
                if (eat(',')) continue;
                if (eat('}')) return true;
                return fail("',' or '}' expected");
            }
        }
        case '[': {
            ++p_;
            ws();
            if (eat(']')) return true;
            for (;;) {
                if (!skip_value(depth + 1)) return false;
                ws();
                if (eat(',')) continue;
                if (eat(']')) return true;
                return fail("',' or ']' expected");
            }
        }
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: {
            double d;
            return number(d);
        }
        }
    }

    bool programme(EpgProgramme& p) {
        if (!eat('[')) return fail("a programme must be a list");
        ws();
        if (!number(p.start)) return fail("a programme's start must be a number");
        ws();
        if (!eat(',')) return fail("a programme has four values");
        ws();
        if (!number(p.stop)) return fail("a programme's stop must be a number");
        ws();
        if (!eat(',')) return fail("a programme has four values");
        ws();
        if (!peek('"') || !text(p.title)) return fail("a programme's title must be a text");
        ws();
        if (!eat(',')) return fail("a programme has four values");
        ws();
        if (!peek('"') || !text(p.desc)) return fail("a programme's description must be a text");
        ws();
        if (!eat(']')) return fail("a programme has four values");
        return true;
    }

    // Read into a list whose room is reused, then moved into one of the
    // exact size: no list grows step by step through fresh memory.
    bool list(ProgrammeList& out) {
        if (!eat('[')) return fail("a channel's programmes must be a list");
        ws();
        if (eat(']')) return true;
        run_.clear();
        for (;;) {
            ws();
            run_.emplace_back();
            if (!programme(run_.back())) return false;
            ws();
            if (eat(',')) continue;
            if (eat(']')) break;
            return fail("',' or ']' expected");
        }
        out.reserve(run_.size());
        out.insert(out.end(), std::make_move_iterator(run_.begin()), std::make_move_iterator(run_.end()));
        run_.clear();
        return true;
    }

    // "shared_lists": key to the earlier key whose list it shares.
    bool shared_lists() {
        shared_seen_ = true;
        return text_pairs("shared_lists must be an object", "shared_lists must name keys",
                          [this](const QString& k, const QString& v) { shared_.insert(k, v); });
    }

    bool index(EpgIndex& index, qint64& programmes) {
        if (!eat('{')) return fail("index must be an object");
        if (!shared_seen_) index_seen_before_shared_ = true;
        ws();
        if (eat('}')) return true;
        QString prev_key;
        const char* prev_from = nullptr;
        size_t prev_len = 0;
        for (;;) {
            ws();
            QString key;
            if (!qstring(key)) return false;
            ws();
            if (!eat(':')) return fail("':' expected");
            ws();
            const auto shared = shared_.constFind(key);
            const ProgrammeListPtr* target = shared == shared_.constEnd() ? nullptr : index.find(*shared);
            if (target != nullptr) {
                // The same channel's list again: skip its text.
                if (*shared == prev_key && size_t(end_ - p_) >= prev_len && std::memcmp(p_, prev_from, prev_len) == 0) {
                    p_ += prev_len;
                } else if (!skip_value(0)) {
                    return false;
                }
                index.insert_or_assign(key, *target);
            } else {
                const char* from = p_;
                auto l = std::make_shared<ProgrammeList>();
                if (!list(*l)) return false;
                programmes += qint64(l->size());
                prev_key = key;
                prev_from = from;
                prev_len = size_t(p_ - from);
                index.insert_or_assign(key, std::move(l));
            }
            ws();
            if (eat(',')) continue;
            if (eat('}')) return true;
            return fail("',' or '}' expected");
        }
    }

    bool text_map(ChannelTextMap& out) {
        return text_pairs("a name or logo map must be an object", "names and logos must be texts",
                          [&out](const QString& k, const QString& v) { out.insert_or_assign(k, v); });
    }

    // An object of text members, each handed to `take`.
    template <class Take>
    bool text_pairs(const char* not_object, const char* not_text, Take take) {
        if (!eat('{')) return fail(not_object);
        ws();
        if (eat('}')) return true;
        for (;;) {
            ws();
            QString k, v;
            if (!qstring(k)) return false;
            ws();
            if (!eat(':')) return fail("':' expected");
            ws();
            if (!peek('"')) return fail(not_text);
            if (!qstring(v)) return false;
            take(k, v);
            ws();
            if (eat(',')) continue;
            if (eat('}')) return true;
            return fail("',' or '}' expected");
        }
    }

    const char* p_;
    const char* end_;
    const char* start_;
    QString err_;
    std::string scratch_;
    TextArena texts_;
    TextArena::Scope lists_in_texts_{texts_};
    ProgrammeList run_;
    int version_ = 0;
    QHash<QString, QString> shared_;
    bool shared_seen_ = false;
    bool index_seen_before_shared_ = false;
};

}  // namespace

core::Result<IndexData> parse_index_cache(const char* data, qsizetype size, bool* sharing_recorded, int* version) {
    CacheParser parser(data, data + size);
    auto out = parser.document();
    if (sharing_recorded != nullptr) *sharing_recorded = parser.sharing_recorded();
    if (version != nullptr) *version = parser.version();
    return out;
}

std::optional<IndexData> load_index_cache(const QString& xml_path) {
    const QString cache = index_cache_path(xml_path);
    const QFileInfo cache_info(cache);
    if (!cache_info.exists()) return std::nullopt;
    const QString name = cache_info.fileName();
    const QFileInfo xml_info(xml_path);
    if (!xml_info.exists()) {
        core::debug_print(QStringLiteral("[EPG] Failed to load cached index: ") + QStringLiteral("No such file: ") + xml_path);
        return std::nullopt;
    }
    if (cache_info.lastModified().toMSecsSinceEpoch() < xml_info.lastModified().toMSecsSinceEpoch()) {
        core::debug_print(QStringLiteral("[EPG] Cached index outdated, will reparse"));
        return std::nullopt;
    }
    QFile file(cache);
    if (!file.open(QIODevice::ReadOnly)) {
        core::debug_print(QStringLiteral("[EPG] Failed to load cached index: ") + file.errorString());
        return std::nullopt;
    }
    const qint64 size = file.size();
    core::Result<IndexData> data = core::fail(QStringLiteral("empty file"));
    bool sharing_recorded = false;
    int version = 0;
    if (size > 0) {
        // Mapped rather than read: no second copy of a file of this size.
        if (uchar* mapped = file.map(0, size)) {
            data = parse_index_cache(reinterpret_cast<const char*>(mapped), size, &sharing_recorded, &version);
            file.unmap(mapped);
        } else {
            const QByteArray bytes = file.readAll();
            data = parse_index_cache(bytes.constData(), bytes.size(), &sharing_recorded, &version);
        }
    }
    if (!data) {
        core::debug_print(QStringLiteral("[EPG] Failed to load cached index: ") + data.error().message);
        return std::nullopt;
    }
    if (version != INDEX_CACHE_VERSION) {
        // Another layout (an older program wrote each list under every key
        // and escaped all text): the guide file gives the index again.
        core::debug_print(QStringLiteral("[EPG] Cached index is in another format (version %1), will reparse").arg(version));
        return std::nullopt;
    }
    if (!sharing_recorded) {
        // Written before the file said which keys are one channel: a build
        // from the guide tells them apart again.
        core::debug_print(QStringLiteral("[EPG] Cached index does not say which keys share a channel, will reparse"));
        return std::nullopt;
    }
    core::debug_print(QStringLiteral("[EPG] Loaded cached index from ") + name);
    return std::move(*data);
}

}  // namespace epg
