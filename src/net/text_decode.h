// Text decoding for downloaded and cached playlists: strict decoding by a
// character-set name, UTF-8 that replaces or drops invalid bytes (also
// incrementally, block by block), and the character set a response declares.
// Pure; any thread. A leading byte-order mark is always kept as U+FEFF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace net {

// The whole input decoded with `charset`, or nothing when the name is unknown
// or any byte sequence is invalid in it.
std::optional<QString> decode_strict(QByteArrayView raw, const QString& charset);

// UTF-8 with every invalid sequence replaced by U+FFFD.
QString decode_utf8_replacing(QByteArrayView raw);

// UTF-8 that drops invalid sequences, fed block by block. A sequence cut by
// a block boundary is completed with the next block; one cut off by the end
// of the input is dropped by finish.
class Utf8DroppingDecoder {
public:
    QString decode(QByteArrayView block);
    void append_to(QString& out, QByteArrayView block);
    void finish() { carry_.clear(); }

private:
    QByteArray carry_;
};

// Whole-input form of the decoder above.
QString decode_utf8_dropping(QByteArrayView raw);

// The character set a Content-Type declares: its charset parameter without
// quotes; without one "ISO-8859-1" for text types, "utf-8" for JSON, else none.
struct DeclaredCharset {
    std::optional<QString> name;
    bool explicit_parameter = false;  // the server named it; otherwise inferred from the type
};
DeclaredCharset declared_charset(const QByteArray& content_type);

}  // namespace net
