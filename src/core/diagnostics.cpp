#include "core/diagnostics.h"

#include "core/channel_ref.h"
#include "core/known_logins.h"

#include <QRegularExpression>

#include <charconv>
#include <memory>
#include <mutex>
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

// The patterns and their replacements are made once and never destroyed: a
// thread or a destructor may still write a diagnostic line while the program's
// statics are being torn down at exit, and a destroyed pattern would let that
// line through unmasked.
const std::array<RedactPattern, 3>& redact_patterns() {
    static const auto* query =
        new QRegularExpression(compiled(R"(\b(password|passwd|pass|pwd|username|user|token|key)=([^&\s'"]+))"));
    // Only inside an address (a scheme and "://" before it, in the same run of
    // text): a local folder of that shape, such as a checkout under a folder
    // named "live", is no stream and stays readable.
    static const auto* xtream_path = new QRegularExpression(compiled(
        R"(\b([a-z][a-z0-9+.-]*://[^\s'"]*?)/(live|movie|movies|series|timeshift)/([^/\s'"]+)/([^/\s'"]+)/)"));
    static const auto* user_info = new QRegularExpression(compiled(R"(\b([a-z][a-z0-9+.-]*://)([^/@\s'"]+)@)"));
    static const auto* patterns = new std::array<RedactPattern, 3>{{
        {*query, QStringLiteral("\\1=***")},
        {*xtream_path, QStringLiteral("\\1/\\2/***/***/")},
        {*user_info, QStringLiteral("\\1***@")},
    }};
    return *patterns;
}

namespace {

// The short stream address (server, user, password, stream id with or
// without an extension, nothing more), as the multi-view picker plays it and
// many playlists carry it. Applied after the three patterns.
const RedactPattern& short_stream_pattern() {
    static const auto* short_stream = new QRegularExpression(
        compiled(R"(\b([a-z][a-z0-9+.-]*://[^/\s'"]+)/([^/\s'"?#]+)/([^/\s'"?#]+)/(\d+(?:\.[a-z0-9]+)?)(?=$|[\s'"?#]))"));
    static const auto* pattern = new RedactPattern{*short_stream, QStringLiteral("\\1/***/***/\\4")};
    return *pattern;
}

}  // namespace

// Built before any thread can call redact: the statics above then never race
// on their first initialisation either way, but compiling here keeps the
// first diagnostic line as cheap as the others.
namespace {
[[maybe_unused]] const bool patterns_ready = (redact_patterns(), short_stream_pattern(), true);

using Logins = QList<std::pair<QString, QString>>;

std::mutex& logins_mutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<const Logins>& logins_slot() {
    static std::shared_ptr<const Logins> held = std::make_shared<const Logins>();
    return held;
}

std::shared_ptr<const Logins> current_logins() {
    std::lock_guard lock(logins_mutex());
    return logins_slot();
}

bool ends_segment(const QString& text, qsizetype at) {
    if (at >= text.size()) return true;
    const QChar c = text.at(at);
    return c == u'/' || c == u'?' || c == u'#' || c == u'\'' || c == u'"' || c.isSpace();
}

// Every "/user/password" path pair of a known login, as typed or
// percent-encoded, becomes "/***/***".
void mask_logins(QString& out, const Logins& logins) {
    static const QString masked = QStringLiteral("/***/***");
    for (const auto& [user, password] : logins) {
        const QString forms[] = {
            u'/' + user + u'/' + password,
            u'/' + QString::fromLatin1(QUrl::toPercentEncoding(user)) + u'/' +
                QString::fromLatin1(QUrl::toPercentEncoding(password)),
        };
        for (const QString& form : forms) {
            for (qsizetype at = out.indexOf(form); at >= 0; at = out.indexOf(form, at)) {
                if (ends_segment(out, at + form.size())) {
                    out.replace(at, form.size(), masked);
                    at += masked.size();
                } else {
                    at += 1;
                }
            }
        }
    }
}

}  // namespace

void set_known_logins(QList<std::pair<QString, QString>> logins) {
    logins.removeIf([](const auto& login) { return login.first.isEmpty() || login.second.isEmpty(); });
    auto next = std::make_shared<const Logins>(std::move(logins));
    std::lock_guard lock(logins_mutex());
    logins_slot() = std::move(next);
}

QString redact(const QString& text) {
    QString out = text;
    if (const auto logins = current_logins(); !logins->isEmpty()) mask_logins(out, *logins);
    for (const RedactPattern& p : redact_patterns()) out.replace(p.pattern, p.replacement);
    out.replace(short_stream_pattern().pattern, short_stream_pattern().replacement);
    return out;
}

QString redact(const ChannelRef& channel) { return redact(detail::text_of(channel)); }

namespace detail {

QString text_of(const ChannelRef& v) {
    if (v.url.isEmpty()) {
        QString out = v.name;
        if (!v.kind.isEmpty() || !v.id.is_null()) {
            QStringList parts;
            if (!v.kind.isEmpty()) parts << v.kind;
            if (!v.id.is_null()) parts << v.id.text();
            out += (out.isEmpty() ? QStringLiteral("[") : QStringLiteral(" [")) + parts.join(u' ') + u']';
        }
        return out;
    }
    if (v.name.isEmpty()) return v.url;
    return v.name + QStringLiteral(" -> ") + v.url;
}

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
