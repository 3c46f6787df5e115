#include "core/diagnostics.h"

#include <QRegularExpression>

#include <charconv>
#include <cstdio>

namespace core {

namespace {

bool read_debug_flag() {
    const char* value = std::getenv("QUARVO_DEBUG");
    return value && std::string_view(value) == "1";
}

QRegularExpression compiled(const char* pattern) {
    // Case-insensitive, with \b, \s and case folding in the Unicode sense.
    QRegularExpression re(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption |
                                                            QRegularExpression::UseUnicodePropertiesOption);
    // Compile now, once: matching then only reads the compiled pattern, which
    // lets every thread share these objects.
    re.optimize();
    return re;
}

}  // namespace

const bool DEBUG = read_debug_flag();

const std::array<RedactPattern, 3>& redact_patterns() {
    static const QRegularExpression query(
        compiled(R"(\b(password|passwd|pass|pwd|username|user|token|key)=([^&\s'"]+))"));
    static const QRegularExpression xtream_path(compiled(R"(/(live|movie|movies|series|timeshift)/([^/\s'"]+)/([^/\s'"]+)/)"));
    static const QRegularExpression user_info(compiled(R"(\b([a-z][a-z0-9+.-]*://)([^/@\s'"]+)@)"));
    static const std::array<RedactPattern, 3> patterns{{
        {query, QStringLiteral("\\1=***")},
        {xtream_path, QStringLiteral("/\\1/***/***/")},
        {user_info, QStringLiteral("\\1***@")},
    }};
    return patterns;
}

// Built before any thread can call redact: the statics above then never race
// on their first initialisation either way, but compiling here keeps the
// first diagnostic line as cheap as the others.
namespace {
[[maybe_unused]] const bool patterns_ready = (redact_patterns(), true);
}

QString redact(const QString& text) {
    QString out = text;
    for (const RedactPattern& p : redact_patterns()) out.replace(p.pattern, p.replacement);
    return out;
}

namespace detail {

QString text_of(const core::Json& v) {
    if (v.is_string()) return QString::fromStdString(v.get_ref<const std::string&>());
    return QString::fromStdString(v.dump(-1, ' ', false, core::Json::error_handler_t::replace));
}

QString text_of(double v) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

void write_line(const QStringList& redacted_values) {
    QByteArray line = QByteArrayLiteral("[DEBUG]");
    for (const QString& value : redacted_values) {
        line += ' ';
        line += value.toUtf8();
    }
    line += '\n';
    // One write per line: stdio locks the stream for the call, so lines from
    // different threads never interleave. Flushed at once, so that the lines
    // before a crash or a kill are not lost in a buffer when output goes to
    // a file.
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

}  // namespace detail

}  // namespace core
