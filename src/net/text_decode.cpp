#include "net/text_decode.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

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

// Appends valid UTF-8 to `out` with no temporary string: UTF-16 never takes
// more code units than UTF-8 has bytes, so the text is decoded straight into
// room made at the end of `out`, whose capacity the caller keeps for the next
// block.
void append_valid_utf8(QString& out, QByteArrayView valid) {
    if (valid.isEmpty()) return;
    const qsizetype at = out.size();
    out.resize(at + valid.size());
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QChar* end = utf8.appendToBuffer(out.data() + at, valid);
    out.truncate(end - out.constData());
}

// Whether none of the 8 bytes at `p` has its high bit set.
inline bool ascii8(const unsigned char* p) {
    quint64 word;
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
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
            append_valid_utf8(out, QByteArrayView(carry_).first(n));
        } else {
            dropped_ = true;  // the maximal invalid start is dropped; the byte that broke it is read again
        }
        data = block.sliced((n > 0 ? n : -n) - had);
        carry_.clear();
    }
    const auto* begin = reinterpret_cast<const unsigned char*>(data.data());
    const auto* end = begin + data.size();
    // Fast path: valid text goes through Qt's decoder in one call.
    const auto* p = begin;
    const auto* run = begin;  // start of the valid run not yet emitted
    auto flush = [&](const unsigned char* upto) {
        if (upto > run) append_valid_utf8(out, QByteArrayView(reinterpret_cast<const char*>(run), upto - run));
    };
    while (p < end) {
        if (end - p >= 8 && ascii8(p)) {
            p += 8;
            continue;
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int need = 0;
        const int n = sequence_at(p, end, &need);
        if (n > 0) {
            p += n;
            continue;
        }
        flush(p);
        if (need > 0) {  // cut by the end of this block: wait for the next one
            carry_ = QByteArray(reinterpret_cast<const char*>(p), end - p);
            run = p = end;
            break;
        }
        p += n == 0 ? 1 : -n;  // drop the invalid bytes
        run = p;
        dropped_ = true;
    }
    flush(p);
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
