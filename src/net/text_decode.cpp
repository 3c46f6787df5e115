#include "net/text_decode.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace net {

namespace {

// Length of the valid UTF-8 sequence at `p`, or 0 when the bytes there do not
// start one; `*need` receives how many bytes would complete a valid but
// truncated prefix (0 when it is no valid prefix either).
int sequence_at(const unsigned char* p, const unsigned char* end, int* need) {
    *need = 0;
    const unsigned char b = p[0];
    int len;
    unsigned char lo = 0x80, hi = 0xbf;
    if (b < 0x80) return 1;
    if (b >= 0xc2 && b <= 0xdf) len = 2;
    else if (b == 0xe0) { len = 3; lo = 0xa0; }
    else if (b >= 0xe1 && b <= 0xec) len = 3;
    else if (b == 0xed) { len = 3; hi = 0x9f; }
    else if (b >= 0xee && b <= 0xef) len = 3;
    else if (b == 0xf0) { len = 4; lo = 0x90; }
    else if (b >= 0xf1 && b <= 0xf3) len = 4;
    else if (b == 0xf4) { len = 4; hi = 0x8f; }
    else return 0;
    for (int i = 1; i < len; ++i) {
        if (p + i >= end) {
            *need = len - i;
            return 0;
        }
        const unsigned char c = p[i];
        const unsigned char min = i == 1 ? lo : 0x80, max = i == 1 ? hi : 0xbf;
        if (c < min || c > max) return -i;  // maximal invalid subpart has i bytes
    }
    return len;
}

// The code point of the valid sequence of `len` bytes at `p`, as UTF-16
// written at `out`; returns the position after it.
inline char16_t* put_sequence(const unsigned char* p, int len, char16_t* out) {
    switch (len) {
    case 2: *out = char16_t(((p[0] & 0x1f) << 6) | (p[1] & 0x3f)); return out + 1;
    case 3: *out = char16_t(((p[0] & 0x0f) << 12) | ((p[1] & 0x3f) << 6) | (p[2] & 0x3f)); return out + 1;
    default: {
        const char32_t cp = (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3f) << 12) |
                            (char32_t(p[2] & 0x3f) << 6) | char32_t(p[3] & 0x3f);
        out[0] = char16_t(0xd800 + ((cp - 0x10000) >> 10));
        out[1] = char16_t(0xdc00 + ((cp - 0x10000) & 0x3ff));
        return out + 2;
    }
    }
}

// Whether none of the 8 bytes at `p` has its high bit set.
inline bool ascii8(const unsigned char* p) {
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

// Widens the ASCII bytes from `*p` on into `*out` until the first byte that
// is not ASCII or the last few bytes of the block, advancing both. ASCII is
// most of a playlist (addresses, attributes), and the widening happens for 16
// bytes at once; the room at `*out` is at least the bytes left, as in the
// caller.
inline void widen_ascii(const unsigned char*& p, const unsigned char* end, char16_t*& out) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(v, zero));
        if (const int high = _mm_movemask_epi8(v)) {
            const int ascii = std::countr_zero(unsigned(high));
            p += ascii;
            out += ascii;
            return;
        }
        p += 16;
        out += 16;
    }
#endif
    while (end - p >= 8 && ascii8(p)) {
        for (int i = 0; i < 8; ++i) out[i] = p[i];
        p += 8;
        out += 8;
    }
}

}  // namespace

std::optional<QString> decode_strict(QByteArrayView raw, const QString& charset) {
    QStringDecoder decoder(charset.toLatin1().constData(),
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    if (!decoder.isValid()) return std::nullopt;
    QString out = decoder.decode(raw);
    if (decoder.hasError()) return std::nullopt;
    return out;
}

QString decode_utf8_replacing(QByteArrayView raw) {
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(raw);
}

void Utf8DroppingDecoder::append_to(QString& out, QByteArrayView block) {
    QByteArrayView data = block;
    if (!carry_.isEmpty()) {
        // The sequence cut by the last block is finished with the few bytes
        // of this one it takes, rather than by copying the whole block behind
        // it. The carried bytes are a valid start, so whatever ends the
        // sequence (its last byte, or the byte that breaks it) lies in this
        // block.
        const qsizetype had = carry_.size();
        carry_.append(block.first(std::min<qsizetype>(4 - had, block.size())));
        const auto* c = reinterpret_cast<const unsigned char*>(carry_.constData());
        int need = 0;
        const int n = sequence_at(c, c + carry_.size(), &need);
        if (n == 0 && need > 0) return;  // still cut: the block was shorter than the rest of it
        if (n > 0) {
            const qsizetype at = out.size();
            out.resize(at + 2);
            out.truncate(put_sequence(c, n, reinterpret_cast<char16_t*>(out.data()) + at) -
                         reinterpret_cast<char16_t*>(out.data()));
        } else {
            dropped_ = true;  // the maximal invalid start is dropped; the byte that broke it is read again
        }
        data = block.sliced((n > 0 ? n : -n) - had);
        carry_.clear();
    }
    // One pass checks and decodes, straight into room made at the end of
    // `out`: UTF-16 never takes more code units than UTF-8 has bytes, and the
    // caller keeps the capacity for the next block.
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    const auto* const end = p + data.size();
    const qsizetype at = out.size();
    out.resize(at + data.size());
    char16_t* const first = reinterpret_cast<char16_t*>(out.data());
    char16_t* o = first + at;
    while (p < end) {
        widen_ascii(p, end, o);
        if (p == end) break;
        if (*p < 0x80) {
            *o++ = *p++;
            continue;
        }
        // Two- and three-byte sequences (the letters of most scripts) are
        // checked here at once; the rest goes through the full check.
        if (end - p >= 3) {
            const unsigned b0 = p[0], b1 = p[1], b2 = p[2];
            int fast = 0;
            if (b0 >= 0xc2 && b0 <= 0xdf && (b1 & 0xc0) == 0x80) {
                fast = 2;
            } else if ((b0 & 0xf0) == 0xe0 && (b1 & 0xc0) == 0x80 && (b2 & 0xc0) == 0x80) {
                const unsigned cp = ((b0 & 0x0f) << 12) | ((b1 & 0x3f) << 6) | (b2 & 0x3f);
                if (cp >= 0x800 && (cp < 0xd800 || cp > 0xdfff)) fast = 3;  // neither overlong nor a surrogate
            }
            if (fast > 0) {
                o = put_sequence(p, fast, o);
                p += fast;
                continue;
            }
        }
        int need = 0;
        const int n = sequence_at(p, end, &need);
        if (n > 0) {
            o = put_sequence(p, n, o);
            p += n;
            continue;
        }
        if (need > 0) {  // cut by the end of this block: wait for the next one
            carry_ = QByteArray(reinterpret_cast<const char*>(p), end - p);
            break;
        }
        p += n == 0 ? 1 : -n;  // drop the invalid bytes
        dropped_ = true;
    }
    out.truncate(o - first);
}

QString Utf8DroppingDecoder::decode(QByteArrayView block) {
    QString out;
    append_to(out, block);
    return out;
}

QString decode_utf8_dropping(QByteArrayView raw) {
    Utf8DroppingDecoder decoder;
    QString out = decoder.decode(raw);
    decoder.finish();
    return out;
}

BlockDecoder BlockDecoder::utf8_dropping() {
    BlockDecoder d;
    d.mode_ = Mode::Utf8Dropping;
    return d;
}

BlockDecoder BlockDecoder::strict(const QString& charset) {
    BlockDecoder d;
    QString norm = charset.toLower();
    norm.remove(u'-');
    norm.remove(u'_');
    if (norm == u"utf8") {
        d.mode_ = Mode::Utf8Strict;
        return d;
    }
    QStringDecoder named(charset.toLatin1().constData(), QStringConverter::Flag::ConvertInitialBom);
    if (named.isValid()) {
        d.named_.emplace(std::move(named));
        d.mode_ = Mode::Named;
    }
    return d;
}

BlockDecoder BlockDecoder::utf8_replacing() {
    BlockDecoder d;
    d.named_.emplace(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    d.mode_ = Mode::Lenient;
    return d;
}

BlockDecoder BlockDecoder::windows1252() {
    BlockDecoder d;
    d.mode_ = Mode::Windows1252;
    return d;
}

BlockDecoder BlockDecoder::utf16(bool little_endian) {
    BlockDecoder d;
    d.named_.emplace(little_endian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    d.mode_ = Mode::Lenient;
    return d;
}

void append_windows1252(QString& out, QByteArrayView bytes) {
    // 0x80..0x9F; 0 marks the bytes Windows-1252 leaves undefined.
    static constexpr char16_t high[32] = {
        0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    const qsizetype from = out.size();
    out.append(QLatin1StringView(bytes.data(), bytes.size()));
    char16_t* p = reinterpret_cast<char16_t*>(out.data()) + from;
    char16_t* const end = reinterpret_cast<char16_t*>(out.data()) + out.size();
    for (; p < end; ++p) {
        if (*p >= 0x80 && *p < 0xa0 && high[*p - 0x80]) *p = high[*p - 0x80];
    }
}

ByteOrderMark byte_order_mark(QByteArrayView head) {
    if (head.startsWith("\xef\xbb\xbf")) return ByteOrderMark::Utf8;
    if (head.startsWith("\xff\xfe")) return ByteOrderMark::Utf16LE;
    if (head.startsWith("\xfe\xff")) return ByteOrderMark::Utf16BE;
    return ByteOrderMark::None;
}

void BlockDecoder::append_to(QString& out, QByteArrayView block) {
    switch (mode_) {
    case Mode::Utf8Dropping:
    case Mode::Utf8Strict:
        utf8_.append_to(out, block);
        break;
    case Mode::Named:
    case Mode::Lenient:
        out += named_->decode(block);
        break;
    case Mode::Windows1252:
        append_windows1252(out, block);
        break;
    case Mode::Invalid:
        break;
    }
}

void BlockDecoder::finish() { utf8_.finish(); }

bool BlockDecoder::failed() const {
    switch (mode_) {
    case Mode::Utf8Strict: return utf8_.dropped();
    case Mode::Named: return named_->hasError();
    case Mode::Utf8Dropping:
    case Mode::Lenient:
    case Mode::Windows1252: return false;
    case Mode::Invalid: return true;
    }
    return true;
}

DeclaredCharset declared_charset(const QByteArray& content_type) {
    DeclaredCharset out;
    const QList<QByteArray> parts = content_type.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts[i].trimmed();
        const qsizetype eq = param.indexOf('=');
        if (eq < 0 || param.left(eq).trimmed().toLower() != "charset") continue;
        QByteArray value = param.mid(eq + 1).trimmed();
        while (!value.isEmpty() && (value.front() == '"' || value.front() == '\'')) value.remove(0, 1);
        while (!value.isEmpty() && (value.back() == '"' || value.back() == '\'')) value.chop(1);
        out.name = QString::fromLatin1(value);
        out.explicit_parameter = true;
        return out;
    }
    const QByteArray lower = content_type.toLower();
    if (lower.contains("text")) out.name = QStringLiteral("ISO-8859-1");
    else if (lower.contains("application/json")) out.name = QStringLiteral("utf-8");
    return out;
}

}  // namespace net
