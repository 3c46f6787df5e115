// The text form of config.json and of settings exports. The writer produces
// exactly the layout every player reads (members in stored order, two-space
// indent, ": ", ASCII-only with \u escapes, floats that always show a point or
// an exponent, NaN/Infinity as bare words, no final line end); the reader takes
// that back together with ordinary JSON, and salvages the members of a
// truncated top-level object. Pure functions, callable from any thread.
#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace config {

// Line end of text files on this platform.
#ifdef Q_OS_WIN
inline constexpr std::string_view TEXT_NEWLINE = "\r\n";
#else
inline constexpr std::string_view TEXT_NEWLINE = "\n";
#endif

// The settings layout of `value`; `newline` separates the lines.
std::string write_json_text(const Json& value, std::string_view newline = TEXT_NEWLINE);

// The shortest text that reads back to `value`, always with a point or an
// exponent: 1.0, 0.1, 1e-05, 1e+16, NaN, -Infinity.
std::string format_float(double value);

struct ParsedJson {
    std::optional<Json> value;  // the document, when the whole text is valid
    QString error;              // why it is not, with line, column and offset
    // For a broken document that opens with an object: the members read
    // completely before the fault, in order; otherwise null.
    Json salvaged;
};

// Reads one JSON document. Accepts a leading UTF-8 byte-order mark, the bare
// words NaN, Infinity and -Infinity, and CR LF line ends; keeps member order
// (a repeated key replaces the earlier value in place) and exact integers.
// Text that is not UTF-8 is an error.
ParsedJson parse_json_text(std::string_view text);
inline ParsedJson parse_json_text(const QByteArray& bytes) {
    return parse_json_text(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace config
