#include "tvguide/guide_fetch.h"

#include "xtream/api.h"
#include "xtream/records.h"

#include <QUrl>

namespace tvguide {

QString live_streams_url(const xtream::ServerLogin& account, const QString& action) {
    const auto enc = [](const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    return account.server + QStringLiteral("/player_api.php?username=") + enc(account.username) +
           QStringLiteral("&password=") + enc(account.password) + QStringLiteral("&action=") + action;
}

LiveStreamsFetch::LiveStreamsFetch(xtream::ServerLogin account_, core::RequestIdentity identity_, bool with_categories_)
    : account(std::move(account_)), identity(std::move(identity_)), with_categories(with_categories_) {}

void LiveStreamsFetch::run() {
    core::HttpRequest request = core::request_for(live_streams_url(account), identity, 15.0, LIVE_STREAMS_MAX_BYTES);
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
    GuideStreams streams{xtream::read_live_streams(*answer, &_cancelled), std::nullopt};
    if (_cancelled.load()) return;
    if (with_categories) {
        request.url = live_streams_url(account, QStringLiteral("get_live_categories"));
        auto listed = core::http_get(request);
        if (_cancelled.load()) return;
        if (listed) {
            if (std::optional<core::Json> names = xtream::parse_answer(listed->body); names && names->is_array())
                streams.categories = category_names(xtream::read_categories(*names));
        }
    }
    Q_EMIT resultReady(streams);
}

}  // namespace tvguide
