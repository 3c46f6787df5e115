#include "xtream/stream_urls.h"

#include "config/sources.h"
#include "core/server_address.h"


#include <QUrl>

namespace xtream {

ServerLogin login_of(const config::AccountRecord& account) {
    return ServerLogin{core::server_address(account.server), account.username, account.password};
}

StreamUrlBuilder::StreamUrlBuilder(const ServerLogin& account, QString live_extension)
    : live_extension_(std::move(live_extension)) {
    server_ = account.server;
    const QString& user = account.username;
    const QString& password = account.password;
    complete_ = !server_.isEmpty() && !user.isEmpty() && !password.isEmpty();
    while (server_.endsWith(QLatin1Char('/'))) server_.chop(1);
    // A password with '/', '?' or '#' must stay one path segment.
    const auto seg = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    credentials_ = seg(user) + QLatin1Char('/') + seg(password) + QLatin1Char('/');
}

core::Result<QString> StreamUrlBuilder::url(const QString& kind, const QString& stream_id,
                                            const std::optional<QString>& extension) const {
    if (!complete_) return core::fail(QStringLiteral("the Xtream account lacks server, username or password"));
    QLatin1String path;
    QString ext = extension.value_or(QString());
    if (kind == QLatin1String("live")) {
        path = QLatin1String("/live/");
        if (ext.isEmpty()) ext = live_extension_.isEmpty() ? QStringLiteral("ts") : live_extension_;
    } else if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
        path = kind == QLatin1String("vod") ? QLatin1String("/movie/") : QLatin1String("/series/");
        if (ext.isEmpty()) ext = QStringLiteral("mp4");
    } else {
        return QString();
    }
    return server_ + path + credentials_ + stream_id + QLatin1Char('.') + ext;
}

core::Result<QString> build_stream_url(const ServerLogin& account, const QString& kind, const QString& stream_id,
                                       const std::optional<QString>& extension, const QString& live_extension) {
    return StreamUrlBuilder(account, live_extension).url(kind, stream_id, extension);
}

}  // namespace xtream
