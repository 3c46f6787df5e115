#include "tvguide/guide_fetch.h"

#include "xtream/api.h"
#include "xtream/records.h"

#include <QUrl>

namespace tvguide {

QString live_streams_url(const core::Json& account) {
    const auto enc = [&](std::string_view key) {
        return QString::fromLatin1(QUrl::toPercentEncoding(core::to_qstring(core::member(account, key))));
    };
    return core::to_qstring(core::member(account, "server")) + QStringLiteral("/player_api.php?username=") +
           enc("username") + QStringLiteral("&password=") + enc("password") +
           QStringLiteral("&action=get_live_streams");
}

LiveStreamsFetch::LiveStreamsFetch(core::Json account_, core::RequestIdentity identity_)
    : account(std::move(account_)), identity(std::move(identity_)) {}

void LiveStreamsFetch::run() {
    core::HttpRequest request;
    request.url = live_streams_url(account);
    request.connect_timeout = 15.0;
    request.read_timeout = 15.0;
    core::apply(identity, request);
    request.max_body = LIVE_STREAMS_MAX_BYTES;
    request.cancel = &_cancelled;
    auto response = core::http_get(request);
    if (_cancelled.load()) return;
    if (!response) {
        Q_EMIT error(response.error().to_error());
        return;
    }
    std::optional<core::Json> answer = xtream::parse_answer(response->body);
    if (_cancelled.load()) return;
    if (!answer) {
        Q_EMIT error(core::Error{QStringLiteral("The server's live stream list is not JSON")});
        return;
    }
    xtream::LiveStreams streams = xtream::read_live_streams(*answer, &_cancelled);
    if (_cancelled.load()) return;
    Q_EMIT resultReady(streams);
}

}  // namespace tvguide
