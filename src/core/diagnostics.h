// The program's one channel for diagnostic text. debug_print writes one line
// to standard output, and only when QUARVO_DEBUG was exactly "1" when the
// process started; every value passes through redact first, so a log can be
// handed on without giving away accounts. Callable from any thread.
#pragma once

#include "core/json.h"
#include "core/result.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

class QRegularExpression;

namespace core {

struct ChannelRef;

// True exactly when QUARVO_DEBUG equalled "1" when the process started; a
// later change to the environment has no effect.
extern const bool DEBUG;

inline bool debug_enabled() { return DEBUG; }

// The three credential masks, applied in this order by redact.
struct RedactPattern {
    const QRegularExpression& pattern;
    QString replacement;
};
const std::array<RedactPattern, 3>& redact_patterns();

// The text with query credentials, Xtream stream-path credentials and URL
// user information replaced by "***", and likewise the short stream address
// server/user/password/id and any address path carrying a saved account's
// login (core/known_logins.h). Every window, copy and log line that shows an
// address passes through it.
QString redact(const QString& text);

// What may be logged of a channel: its name and its address, the address
// masked as any other ("News -> http://h/live/***/***/1.ts"); a channel
// without a name is its address, one without an address its name with its
// kind and id. Log lines about a channel pass it whole, so no line
// shows an address that has not been masked.
QString redact(const ChannelRef& channel);

namespace detail {

// The usual text form of a value: texts as they are, numbers in decimal, an
// error by its message, anything QDebug can print as QDebug prints it.
inline QString text_of(const QString& v) { return v; }
inline QString text_of(QStringView v) { return v.toString(); }
inline QString text_of(QLatin1StringView v) { return QString(v); }
inline QString text_of(const char* v) { return v ? QString::fromUtf8(v) : QStringLiteral("None"); }
inline QString text_of(std::string_view v) { return QString::fromUtf8(v.data(), qsizetype(v.size())); }
inline QString text_of(const std::string& v) { return QString::fromStdString(v); }
inline QString text_of(const QByteArray& v) { return QString::fromUtf8(v); }
inline QString text_of(const QUrl& v) { return v.toString(); }
inline QString text_of(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString text_of(const core::Error& v) { return v.message; }
inline QString text_of(const std::exception& v) { return QString::fromUtf8(v.what()); }
inline QString text_of(std::nullptr_t) { return QStringLiteral("None"); }
QString text_of(const core::Json& v);
QString text_of(const ChannelRef& v);
QString text_of(double v);
inline QString text_of(float v) { return text_of(double(v)); }
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
QString text_of(T v) {
    return QString::number(v);
}
inline QString text_of(char v) { return QString(QChar::fromLatin1(v)); }
template <class T>
    requires(std::is_enum_v<T>)
QString text_of(T v) {
    return QString::number(static_cast<std::underlying_type_t<T>>(v));
}
template <class T>
    requires(std::derived_from<T, std::exception> && !std::same_as<T, std::exception>)
QString text_of(const T& v) {
    return text_of(static_cast<const std::exception&>(v));
}
template <class T>
QString text_of(const T& v)
    requires requires(QDebug d) { d << v; } && (!std::is_arithmetic_v<T>) && (!std::is_enum_v<T>) &&
             (!std::derived_from<T, std::exception>)
{
    QString out;
    QDebug(&out).noquote().nospace() << v;
    return out;
}

void write_line(const QStringList& redacted_values);

}  // namespace detail

// Writes "[DEBUG]" and each value, redacted and preceded by one space, as one
// line to standard output. With diagnostics off this is one flag test: no
// value is converted or scanned. Pass the parts of a message as separate
// values (debug_print("[EPG] loaded", count, "for", url)) rather than one
// concatenated text, so that nothing is built while diagnostics are off.
template <class... Args>
void debug_print(const Args&... values) {
    if (!DEBUG) [[likely]]
        return;
    detail::write_line(QStringList{redact(detail::text_of(values))...});
}

// redact for any value with a text form.
template <class T>
    requires(!std::same_as<std::decay_t<T>, QString>)
QString redact(const T& value) {
    return redact(detail::text_of(value));
}

}  // namespace core
