// Text decoding for downloaded and cached playlists: strict decoding by a
// character-set name, UTF-8 that replaces or drops invalid bytes (also
// incrementally, block by block), and the character set a response declares.
// Pure; any thread. A leading byte-order mark is always kept as U+FEFF.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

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
    void finish() {
        if (!carry_.isEmpty()) dropped_ = true;
        carry_.clear();
    }
    // Whether any byte was dropped so far (by finish too).
    bool dropped() const { return dropped_; }

private:
    QByteArray carry_;
    bool dropped_ = false;
};

// Windows-1252 as browsers read it, the usual encoding of playlists that are
// not UTF-8: Latin-1 plus the printable characters it puts at 0x80..0x9F (the
// five bytes it leaves undefined stay the C1 controls of Latin-1). Every byte
// decodes, so this never fails.
void append_windows1252(QString& out, QByteArrayView bytes);

// The byte-order mark at the start of a file, which names its encoding.
enum class ByteOrderMark { None, Utf8, Utf16LE, Utf16BE };
ByteOrderMark byte_order_mark(QByteArrayView head);

// Decodes a byte stream block by block in one of these ways: UTF-8 dropping
// invalid bytes; strictly in a named character set (failed() tells when a byte
// sequence was invalid); UTF-8 replacing invalid sequences with U+FFFD;
// Windows-1252; UTF-16 in either byte order (an initial mark is skipped).
class BlockDecoder {
public:
    static BlockDecoder utf8_dropping();
    static BlockDecoder strict(const QString& charset);
    static BlockDecoder utf8_replacing();
    static BlockDecoder windows1252();
    static BlockDecoder utf16(bool little_endian);

    // False for a character-set name the text conversion does not know.
    bool valid() const { return mode_ != Mode::Invalid; }
    void append_to(QString& out, QByteArrayView block);
    void finish();
    bool failed() const;
    bool is_strict_utf8() const { return mode_ == Mode::Utf8Strict; }

private:
    // Lenient: a Qt decoder whose errors were replaced, not failures.
    enum class Mode { Invalid, Utf8Dropping, Utf8Strict, Named, Lenient, Windows1252 };
    Mode mode_ = Mode::Invalid;
    Utf8DroppingDecoder utf8_;
    std::optional<QStringDecoder> named_;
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
