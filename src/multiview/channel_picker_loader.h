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
// A live stream of a category as the picker lists it: its name, id and logo
// as sent, nothing more. Its address is made from the id only once it is
// chosen: a category of half a million streams held an address and a full
// channel record for each, several times the answer's size.
struct PickerStream {
    enum class Name : std::uint8_t { Sent, Null, Absent };
    QString name;  // "" unless sent as a value
    QString logo;  // stream_icon; "" when absent or null
    QString id;    // the stream id's text, never empty
    Name name_sent = Name::Sent;
    bool logo_null = false;  // stream_icon sent as null

    // The channel it is once chosen, filed under `category`.
    m3u::Channel channel(const xtream::ServerLogin& account, const QString& category) const;
};

// The streams of a category, kept compact: their texts side by side in one
// block and a small entry for each (a text of its own for each name, logo
// and id, each with its own header and allocation, was a good part of a
// long list). A stream is given out whole, as a PickerStream.
class PickerStreams {
public:
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    PickerStream at(std::size_t k) const;
    PickerStream operator[](std::size_t k) const { return at(k); }
    // The name and how it was sent, without the rest.
    QString name(std::size_t k) const { return text(entries_[k].name_at, entries_[k].name_size); }
    PickerStream::Name name_sent(std::size_t k) const { return entries_[k].name_sent; }

    void append(const PickerStream& stream);
    // Gives back the room kept for more streams.
    void shrink_to_fit();

private:
    struct Entry {
        std::uint32_t name_at = 0, name_size = 0;
        std::uint32_t logo_at = 0, logo_size = 0;
        // The id: a whole number as most servers send it, else its text.
        std::int64_t id_number = 0;
        std::uint32_t id_at = 0, id_size = 0;
        bool id_is_text = false;
        PickerStream::Name name_sent = PickerStream::Name::Sent;
        bool logo_null = false;
    };
    QString text(std::uint32_t at, std::uint32_t size) const {
        return size == 0 ? QString() : QString(reinterpret_cast<const QChar*>(texts_.data() + at), qsizetype(size));
    }
    std::uint32_t keep(const QString& text);

    std::vector<Entry> entries_;
    std::vector<char16_t> texts_;
};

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
