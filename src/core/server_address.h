// An Xtream server as the requests spell it, and so as an account stored
// without a name is known once open. Plain function; any thread.
#pragma once

#include <QString>

namespace core {

// "" for empty input; trimmed, trailing "/" removed, "http://" in front
// unless it starts with "http://" or "https://" (case-sensitive).
inline QString server_address(const QString& server) {
    QString text = server.trimmed();
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    if (text.isEmpty()) return {};
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) return text;
    return QStringLiteral("http://") + text;
}

}  // namespace core
