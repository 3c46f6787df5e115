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
#include "xtream/api.h"
#include "xtream/records.h"
#include "xtream/stream_urls.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace multiview {

inline constexpr qint64 PICKER_PLAYLIST_MAX_BYTES = 512LL << 20;

// The player_api.php address of an Xtream request, every value encoded.
QString xtream_api_url(const xtream::ServerLogin& account, const QString& action,
                       const core::ServerValue& category_id = {});
// The short live stream address: server, user, password and id joined by
// "/", the user name and password encoded as path segments.
QString xtream_live_url(const xtream::ServerLogin& account, const QString& stream_id);
// A live stream of a category as the picker keeps it: its name, id and logo
// as sent, nothing more. Its address is made from the id only once it is
// chosen: a category of half a million streams held an address and a full
// channel record for each, several times the answer's size.
struct PickerStream {
    enum class Name : std::uint8_t { Sent, Null, Absent };
    QString name;  // "" unless sent as a value
    QString id;    // the stream id's text, never empty
    QString logo;  // stream_icon; "" when absent or null
    Name name_sent = Name::Sent;
    bool logo_null = false;  // stream_icon sent as null

    // The channel it is once chosen, filed under `category`.
    m3u::Channel channel(const xtream::ServerLogin& account, const QString& category) const;
};
using PickerStreams = std::vector<PickerStream>;

// Reads a category's stream list one element at a time, as the answer is
// parsed; streams without a stream id are skipped.
class PickerStreamReader {
public:
    void read(const Json& element);
    // What was read, given what the parse handed back besides the elements
    // (an empty list for a list answer, the whole answer otherwise): an
    // error text for an answer that is not a list of objects, none for a
    // false, null or empty one.
    std::expected<std::shared_ptr<const PickerStreams>, QString> finish(const Json& rest);

private:
    PickerStreams streams_;
    bool not_record_ = false;
};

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
    // An Xtream category's live streams (the "xtream_streams" load).
    void streams_loaded(const std::shared_ptr<const multiview::PickerStreams>& streams);
    void categories_loaded(const xtream::Categories& categories);
    void error_occurred(const QString& error);

protected:
    void run() override;

private:
    std::expected<QByteArray, QString> get(const QString& url, double connect_timeout, double read_timeout,
                                           qint64 max_body, const QString& default_agent,
                                           QByteArray* content_type = nullptr);
    std::expected<Json, QString> get_json(const QString& action, const xtream::ListElementFn& element = {});
    void fail(const QString& text);
};

}  // namespace multiview
