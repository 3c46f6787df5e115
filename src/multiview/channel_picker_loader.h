// ChannelPickerLoadThread: the background job of the channel picker. It
// loads one thing: the channels of a local M3U file or of a playlist URL, the
// live categories of an Xtream account, or the live streams of one category.
// Made on the GUI thread without a parent, deleted once finished; it reports
// through one of its three signals, queued, and falls silent once cancelled
// (a transfer under way stops within a quarter of a second).
#pragma once

#include "core/http_client.h"
#include "core/request_identity.h"
#include "core/json.h"
#include "core/server_value.h"
#include "core/worker.h"
#include "m3u/m3u_parser.h"
#include "xtream/records.h"
#include "xtream/stream_urls.h"

#include <QList>
#include <QString>

#include <optional>

namespace multiview {

inline constexpr qint64 PICKER_PLAYLIST_MAX_BYTES = 512LL << 20;

// The player_api.php address of an Xtream request, every value encoded.
QString xtream_api_url(const xtream::ServerLogin& account, const QString& action,
                       const core::ServerValue& category_id = {});
// The short live stream address: server, user, password and id joined by
// "/", the user name and password encoded as path segments.
QString xtream_live_url(const xtream::ServerLogin& account, const QString& stream_id);
// Channel records of a stream list reply as read; streams without a stream
// id are skipped. An error text for a reply that is not a list of objects.
std::expected<QList<m3u::Channel>, QString> xtream_stream_channels(const xtream::LiveStreams& reply,
                                                                   const xtream::ServerLogin& account,
                                                                   const std::atomic<bool>* cancel = nullptr);

class ChannelPickerLoadThread : public core::WorkerThread {
    Q_OBJECT
public:
    ChannelPickerLoadThread(QString load_type, QString source = {}, xtream::ServerLogin account = {},
                            core::ServerValue category_id = {}, core::RequestIdentity network = {});

    const QString load_type;
    const QString source;
    const xtream::ServerLogin account;
    const core::ServerValue category_id;  // as the server sent it
    // The source's agent and own proxy. No agent: the loader's own default for
    // the load type; no own proxy: the global one.
    const core::RequestIdentity network;

Q_SIGNALS:
    void finished_loading(const QList<m3u::Channel>& channels);
    void categories_loaded(const xtream::Categories& categories);
    void error_occurred(const QString& error);

protected:
    void run() override;

private:
    std::expected<QByteArray, QString> get(const QString& url, double connect_timeout, double read_timeout,
                                           qint64 max_body, const QString& default_agent,
                                           QByteArray* content_type = nullptr);
    std::expected<Json, QString> get_json(const QString& action);
    void fail(const QString& text);
};

}  // namespace multiview
