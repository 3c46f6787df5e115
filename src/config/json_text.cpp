#include "config/json_text.h"

#include "core/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <expected>
#include <limits>

namespace config {

namespace {

// ---- writer ------------------------------------------------------------

constexpr char HEX[] = "0123456789abcdef";

void append_u_escape(std::string& out, uint32_t unit) {
    out += "\\u";
    out += HEX[(unit >> 12) & 0xF];
    out += HEX[(unit >> 8) & 0xF];
    out += HEX[(unit >> 4) & 0xF];
    out += HEX[unit & 0xF];
}

// Decodes one UTF-8 sequence at `i`; a malformed one yields U+FFFD and
// advances by one byte, so stray bytes never break the output.
uint32_t next_code_point(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        const int c1 = cont(1);
        if (c1 >= 0) {
            i += 2;
            return ((b0 & 0x1Fu) << 6) | uint32_t(c1);
        }
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        const int c1 = cont(1), c2 = cont(2);
        if (c1 >= 0 && c2 >= 0) {
            const uint32_t cp = ((b0 & 0x0Fu) << 12) | (uint32_t(c1) << 6) | uint32_t(c2);
            if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
                i += 3;
                return cp;
            }
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        const int c1 = cont(1), c2 = cont(2), c3 = cont(3);
        if (c1 >= 0 && c2 >= 0 && c3 >= 0) {
            const uint32_t cp = ((b0 & 0x07u) << 18) | (uint32_t(c1) << 12) | (uint32_t(c2) << 6) | uint32_t(c3);
            if (cp >= 0x10000 && cp <= 0x10FFFF) {
                i += 4;
                return cp;
            }
        }
    }
    ++i;
    return 0xFFFD;
}

void write_string(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '"' || c == '\\') out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        switch (c) {
        case '\b': out += "\\b"; ++i; continue;
        case '\f': out += "\\f"; ++i; continue;
        case '\n': out += "\\n"; ++i; continue;
        case '\r': out += "\\r"; ++i; continue;
        case '\t': out += "\\t"; ++i; continue;
        default: break;
        }
        const uint32_t cp = next_code_point(s, i);
        if (cp >= 0x10000) {
            const uint32_t v = cp - 0x10000;
            append_u_escape(out, 0xD800 + (v >> 10));
            append_u_escape(out, 0xDC00 + (v & 0x3FF));
        } else {
            append_u_escape(out, cp);
        }
    }
    out += '"';
}

void write_value(std::string& out, const Json& v, int depth, std::string_view nl) {
    auto indent = [&](int level) { out.append(static_cast<size_t>(level) * 2, ' '); };
    switch (v.type()) {
    case Json::value_t::object: {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += ',';
            first = false;
            out += nl;
            indent(depth + 1);
            write_string(out, it.key());
            out += ": ";
            write_value(out, it.value(), depth + 1, nl);
        }
        out += nl;
        indent(depth);
        out += '}';
        return;
    }
    case Json::value_t::array: {
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const auto& item : v) {
            if (!first) out += ',';
            first = false;
            out += nl;
            indent(depth + 1);
            write_value(out, item, depth + 1, nl);
        }
        out += nl;
        indent(depth);
        out += ']';
        return;
    }
    case Json::value_t::string: write_string(out, v.get_ref<const std::string&>()); return;
    case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: out += std::to_string(v.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned: out += std::to_string(v.get<std::uint64_t>()); return;
    case Json::value_t::number_float: out += format_float(v.get<double>()); return;
    case Json::value_t::null:
    case Json::value_t::discarded:
    case Json::value_t::binary: out += "null"; return;
    }
}

// ---- reader ------------------------------------------------------------

constexpr int MAX_DEPTH = core::MAX_JSON_DEPTH;

struct SyntaxError {
    std::string message;
    size_t pos;
};

template <class T>
using Read = std::expected<T, SyntaxError>;

std::unexpected<SyntaxError> fault(std::string message, size_t pos) {
    return std::unexpected(SyntaxError{std::move(message), pos});
}

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    ParsedJson run() {
        ParsedJson out;
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        Read<Json> value = parse_value(0);
        if (value) {
            skip_ws();
            if (pos_ != s_.size()) {
                // A whole top-level object followed by stray text is kept
                // whole as the salvage.
                if (value->is_object()) salvaged_ = std::move(*value);
                value = fault("Extra data", pos_);
            }
        }
        if (!value) {
            out.error = describe(value.error());
            out.salvaged = std::move(salvaged_);
            return out;
        }
        out.salvaged = nullptr;
        out.value = std::move(*value);
        return out;
    }

private:
    std::string_view s_;
    size_t pos_ = 0;
    // The members of the top-level object read completely before a fault:
    // the object holds exactly those when the parse stops. Null otherwise.
    Json salvaged_;

    QString describe(const SyntaxError& e) const {
        size_t line = 1, col = 1;
        for (size_t i = 0; i < e.pos && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        return QStringLiteral("%1: line %2 column %3 (char %4)")
            .arg(QString::fromStdString(e.message))
            .arg(line)
            .arg(col)
            .arg(e.pos);
    }

    void skip_ws() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++pos_;
        }
    }

    bool consume_word(std::string_view word) {
        if (s_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    Read<Json> parse_value(int depth) {
        if (depth > MAX_DEPTH) return fault("Nesting too deep", pos_);
        skip_ws();
        if (pos_ >= s_.size()) return fault("Expecting value", pos_);
        const char c = s_[pos_];
        switch (c) {
        case '{': return parse_object(depth);
        case '[': return parse_array(depth);
        case '"': {
            Read<std::string> text = parse_string();
            if (!text) return std::unexpected(std::move(text.error()));
            return Json(std::move(*text));
        }
        default: break;
        }
        if (consume_word("true")) return Json(true);
        if (consume_word("false")) return Json(false);
        if (consume_word("null")) return Json(nullptr);
        if (consume_word("NaN")) return Json(std::numeric_limits<double>::quiet_NaN());
        if (consume_word("Infinity")) return Json(std::numeric_limits<double>::infinity());
        if (consume_word("-Infinity")) return Json(-std::numeric_limits<double>::infinity());
        if (c == '-' || (c >= '0' && c <= '9')) return parse_number();
        return fault("Expecting value", pos_);
    }

    Read<Json> parse_object(int depth) {
        Json object = Json::object();
        core::JsonObjectFiller members(object);
        // A fault inside the top-level object leaves the members read so far
        // as the salvage.
        const auto stop = [&](SyntaxError e) {
            if (depth == 0) salvaged_ = std::move(object);
            return std::unexpected(std::move(e));
        };
        ++pos_;  // '{'
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return object;
        }
        for (;;) {
            skip_ws();
            if (pos_ >= s_.size() || s_[pos_] != '"')
                return stop({"Expecting property name enclosed in double quotes", pos_});
            Read<std::string> key = parse_string();
            if (!key) return stop(std::move(key.error()));
            skip_ws();
            if (pos_ >= s_.size() || s_[pos_] != ':') return stop({"Expecting ':' delimiter", pos_});
            ++pos_;
            Read<Json> value = parse_value(depth + 1);
            if (!value) return stop(std::move(value.error()));
            // A member joins only once its value is whole, so a broken file
            // salvages complete members only.
            members.slot(std::move(*key)) = std::move(*value);
            skip_ws();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return object;
            }
            return stop({"Expecting ',' delimiter", pos_});
        }
    }

    Read<Json> parse_array(int depth) {
        Json array = Json::array();
        ++pos_;  // '['
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return array;
        }
        for (;;) {
            Read<Json> value = parse_value(depth + 1);
            if (!value) return value;
            array.push_back(std::move(*value));
            skip_ws();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return array;
            }
            return fault("Expecting ',' delimiter", pos_);
        }
    }

    static void append_utf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<uint32_t> read_hex4() {
        if (pos_ + 4 > s_.size()) return std::nullopt;
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const char h = s_[pos_ + static_cast<size_t>(k)];
            v <<= 4;
            if (h >= '0' && h <= '9') v |= uint32_t(h - '0');
            else if (h >= 'a' && h <= 'f') v |= uint32_t(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') v |= uint32_t(h - 'A' + 10);
            else return std::nullopt;
        }
        pos_ += 4;
        return v;
    }

    Read<std::string> parse_string() {
        std::string out;
        const size_t start = pos_;
        ++pos_;  // opening quote
        for (;;) {
            if (pos_ >= s_.size()) return fault("Unterminated string starting at", start);
            const auto c = static_cast<unsigned char>(s_[pos_]);
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (c < 0x20) return fault("Invalid control character at", pos_);
            if (c == '\\') {
                if (pos_ + 1 >= s_.size()) return fault("Unterminated string starting at", start);
                const char e = s_[pos_ + 1];
                pos_ += 2;
                switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    const size_t esc = pos_ - 2;
                    auto unit = read_hex4();
                    if (!unit) return fault("Invalid \\uXXXX escape", esc);
                    uint32_t cp = *unit;
                    if (cp >= 0xD800 && cp <= 0xDBFF && s_.substr(pos_, 2) == "\\u") {
                        const size_t save = pos_;
                        pos_ += 2;
                        auto low = read_hex4();
                        if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                        } else {
                            pos_ = save;
                        }
                    }
                    // A lone surrogate has no UTF-8 form.
                    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
                    append_utf8(out, cp);
                    break;
                }
                default: return fault("Invalid \\escape", pos_ - 2);
                }
                continue;
            }
            if (c < 0x80) {
                out += static_cast<char>(c);
                ++pos_;
                continue;
            }
            // Multi-byte UTF-8: copied as it is once it proves well formed.
            size_t i = pos_;
            const uint32_t cp = next_code_point(s_, i);
            if (cp == 0xFFFD && !(i - pos_ == 3 && s_.substr(pos_, 3) == "\xEF\xBF\xBD"))
                return fault("Invalid UTF-8 byte", pos_);
            out.append(s_.substr(pos_, i - pos_));
            pos_ = i;
        }
    }

    Read<Json> parse_number() {
        const size_t start = pos_;
        size_t i = pos_;
        if (s_[i] == '-') ++i;
        if (i >= s_.size() || !(s_[i] >= '0' && s_[i] <= '9')) return fault("Expecting value", start);
        if (s_[i] == '0') {
            ++i;
        } else {
            while (i < s_.size() && s_[i] >= '0' && s_[i] <= '9') ++i;
        }
        bool is_float = false;
        if (i < s_.size() && s_[i] == '.') {
            size_t j = i + 1;
            if (j >= s_.size() || !(s_[j] >= '0' && s_[j] <= '9')) {
                // "1." reads as 1 followed by stray data, as strict JSON says.
            } else {
                is_float = true;
                i = j;
                while (i < s_.size() && s_[i] >= '0' && s_[i] <= '9') ++i;
            }
        }
        if (i < s_.size() && (s_[i] == 'e' || s_[i] == 'E')) {
            size_t j = i + 1;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            if (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') {
                is_float = true;
                i = j;
                while (i < s_.size() && s_[i] >= '0' && s_[i] <= '9') ++i;
            }
        }
        const char* first = s_.data() + start;
        const char* last = s_.data() + i;
        pos_ = i;
        if (!is_float) {
            std::int64_t v = 0;
            auto [p, ec] = std::from_chars(first, last, v);
            if (ec == std::errc() && p == last) return Json(v);
            if (*first != '-') {
                std::uint64_t u = 0;
                auto [pu, ecu] = std::from_chars(first, last, u);
                if (ecu == std::errc() && pu == last) return Json(u);
            }
        }
        double d = 0;
        auto [p, ec] = std::from_chars(first, last, d);
        if (ec == std::errc::result_out_of_range) {
            // Too large: an infinity of the right sign; too small: zero.
            const bool negative = *first == '-';
            bool tiny = false;
            for (const char* q = first; q != last; ++q)
                if (*q == 'e' || *q == 'E') tiny = q + 1 != last && q[1] == '-';
            d = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
        } else if (ec != std::errc() || p != last) {
            return fault("Expecting value", start);
        }
        return Json(d);
    }
};

}  // namespace

std::string format_float(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc()) return "0.0";
    std::string_view sci(buf, static_cast<size_t>(end - buf));
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const size_t e_at = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e_at))
        if (c != '.') digits += c;
    int exp10 = 0;
    {
        std::string_view ex = sci.substr(e_at + 1);
        if (!ex.empty() && ex.front() == '+') ex.remove_prefix(1);
        std::from_chars(ex.data(), ex.data() + ex.size(), exp10);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (exp10 < -4 || exp10 >= 16) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        out += exp10 < 0 ? '-' : '+';
        const int mag = exp10 < 0 ? -exp10 : exp10;
        if (mag < 10) out += '0';
        out += std::to_string(mag);
        return out;
    }
    if (exp10 < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exp10 - 1), '0');
        out += digits;
        return out;
    }
    const size_t int_len = static_cast<size_t>(exp10) + 1;
    if (digits.size() <= int_len) {
        out += digits;
        out.append(int_len - digits.size(), '0');
        out += ".0";
    } else {
        out.append(digits, 0, int_len);
        out += '.';
        out.append(digits, int_len);
    }
    return out;
}

std::string write_json_text(const Json& value, std::string_view newline) {
    std::string out;
    write_value(out, value, 0, newline);
    return out;
}

ParsedJson parse_json_text(std::string_view text) {
    return Parser(text).run();
}

}  // namespace config
