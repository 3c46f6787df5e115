#include "xtream/stream_urls.h"

#include <QUrl>

namespace xtream {

core::Result<QString> build_stream_url(const Json& account, const QString& kind, const QString& stream_id,
                                       const std::optional<QString>& extension, const QString& live_extension) {
    QString server = core::to_qstring(core::member(account, "server"));
    const QString user = core::to_qstring(core::member(account, "username"));
    const QString password = core::to_qstring(core::member(account, "password"));
    if (server.isEmpty() || user.isEmpty() || password.isEmpty()) {
        return core::fail(QStringLiteral("the Xtream account lacks server, username or password"));
    }
    while (server.endsWith(QLatin1Char('/'))) server.chop(1);
    QString path;
    QString ext = extension.value_or(QString());
    if (kind == QLatin1String("live")) {
        path = QStringLiteral("/live/");
        if (ext.isEmpty()) ext = live_extension.isEmpty() ? QStringLiteral("ts") : live_extension;
    } else if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
        path = kind == QLatin1String("vod") ? QStringLiteral("/movie/") : QStringLiteral("/series/");
        if (ext.isEmpty()) ext = QStringLiteral("mp4");
    } else {
        return QString();
    }
    // A password with '/', '?' or '#' must stay one path segment.
    const auto seg = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    return server + path + seg(user) + QLatin1Char('/') + seg(password) + QLatin1Char('/') + stream_id +
           QLatin1Char('.') + ext;
}

}  // namespace xtream
