#include "multiview/channel_picker_loader.h"

#include "core/diagnostics.h"
#include "net/text_decode.h"
#include "platform/constants.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include <QFile>

#include <cstdint>
#include <QUrl>

#include <utility>

namespace multiview {

namespace {

QString trimmed_server(const xtream::ServerLogin& account) {
    QString server = account.server;
    while (server.endsWith(u'/')) server.chop(1);
    return server;
}

QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

}  // namespace

QString xtream_api_url(const xtream::ServerLogin& account, const QString& action, const core::ServerValue& category_id) {
    xtream::RequestParams extra;
    if (!category_id.is_null()) extra.push_back({QStringLiteral("category_id"), category_id});
    return xtream::player_api_url(xtream::ServerLogin{trimmed_server(account), account.username, account.password},
                                  action, extra);
}

QString xtream_live_url(const xtream::ServerLogin& account, const QString& stream_id) {
    return trimmed_server(account) + u'/' + encoded(account.username) + u'/' + encoded(account.password) + u'/' +
           encoded(stream_id);
}

m3u::Channel PickerStream::channel(const xtream::ServerLogin& account, const QString& category) const {
    m3u::Channel ch;
    if (name_sent == Name::Sent) ch.name = name;
    else if (name_sent == Name::Absent) ch.name = QStringLiteral("Unknown");
    ch.url = xtream_live_url(account, id);
    if (!logo_null) ch.logo = logo;
    ch.category = category;
    return ch;
}

PickerStream PickerStreams::at(std::size_t k) const {
    const Entry& e = entries_[k];
    PickerStream out;
    out.name = text(e.name_at, e.name_size);
    out.logo = text(e.logo_at, e.logo_size);
    out.id = e.id_is_text ? text(e.id_at, e.id_size) : QString::number(e.id_number);
    out.name_sent = e.name_sent;
    out.logo_null = e.logo_null;
    return out;
}

std::uint32_t PickerStreams::keep(const QString& text) {
    const auto at = std::uint32_t(texts_.size());
    texts_.insert(texts_.end(), reinterpret_cast<const char16_t*>(text.utf16()),
                  reinterpret_cast<const char16_t*>(text.utf16()) + text.size());
    return at;
}

void PickerStreams::append(const PickerStream& stream) {
    Entry e;
    e.name_sent = stream.name_sent;
    e.logo_null = stream.logo_null;
    e.name_size = std::uint32_t(stream.name.size());
    e.name_at = keep(stream.name);
    e.logo_size = std::uint32_t(stream.logo.size());
    e.logo_at = keep(stream.logo);
    // A number sent as a text is kept as the number when it spells it.
    bool whole = false;
    const qint64 number = stream.id.toLongLong(&whole);
    if (whole && QString::number(number) == stream.id) {
        e.id_number = number;
    } else {
        e.id_is_text = true;
        e.id_size = std::uint32_t(stream.id.size());
        e.id_at = keep(stream.id);
    }
    entries_.push_back(e);
}

void PickerStreams::shrink_to_fit() {
    entries_.shrink_to_fit();
    texts_.shrink_to_fit();
}

void PickerStreamReader::read(const Json& element) {
    if (not_record_) return;
    if (!element.is_object()) {
        not_record_ = true;
        return;
    }
    PickerStream stream;
    stream.id = core::ServerValue::read(core::member(element, "stream_id")).text();
    // Without an id there is nothing to play.
    if (stream.id.isEmpty()) return;
    if (const auto name = element.find("name"); name == element.end()) {
        stream.name_sent = PickerStream::Name::Absent;
    } else if (name->is_null()) {
        stream.name_sent = PickerStream::Name::Null;
    } else {
        stream.name = core::ServerValue::read(*name).stored_text();
    }
    if (const auto logo = element.find("stream_icon"); logo != element.end()) {
        if (logo->is_null()) stream.logo_null = true;
        else stream.logo = core::ServerValue::read(*logo).stored_text();
    }
    streams_.append(stream);
}

std::expected<std::shared_ptr<const PickerStreams>, QString> PickerStreamReader::finish(const Json& rest) {
    if (!core::is_falsy(rest) && !rest.is_array())
        return std::unexpected(QStringLiteral("Unexpected stream list reply (not a list)"));
    if (not_record_) return std::unexpected(QStringLiteral("Unexpected stream list element (not an object)"));
    // A list read element by element grew in steps: the room it kept
    // beyond its streams goes.
    streams_.shrink_to_fit();
    return std::make_shared<const PickerStreams>(std::exchange(streams_, {}));
}

ChannelPickerLoadThread::ChannelPickerLoadThread(QString load_type_, QString source_, xtream::ServerLogin account_,
                                                 core::ServerValue category_id_, core::RequestIdentity network_)
    : load_type(std::move(load_type_)), source(std::move(source_)), account(std::move(account_)),
      category_id(std::move(category_id_)),
      network(std::move(network_)) {}

void ChannelPickerLoadThread::fail(const QString& text) {
    if (is_cancelled()) return;
    Q_EMIT error_occurred(core::redact(text));
}

std::expected<QByteArray, QString> ChannelPickerLoadThread::get(const QString& url, double connect_timeout,
                                                                double read_timeout, qint64 max_body,
                                                                const QString& default_agent,
                                                                QByteArray* content_type) {
    core::HttpRequest request;
    request.url = url;
    request.connect_timeout = connect_timeout;
    request.read_timeout = read_timeout;
    core::apply(network, request, default_agent.toUtf8());
    request.max_body = max_body;
    request.cancel = &_cancelled;
    core::HttpResult<core::HttpResponse> response = core::http_get(request);
    if (!response) return std::unexpected(response.error().message);
    if (content_type != nullptr) *content_type = response->header("Content-Type");
    return std::move(response->body);
}

// Read as the sidebar reads an account's answers: the same cap, the same
// bound on the memory a long answer holds while it comes, and the same
// messages.
std::expected<Json, QString> ChannelPickerLoadThread::get_json(const QString& action,
                                                               const xtream::ListElementFn& element) {
    const core::ServerValue asked = action == QLatin1String("get_live_streams") ? category_id : core::ServerValue();
    core::HttpRequest request = core::request_for(xtream_api_url(account, action, asked), {}, 15.0,
                                                  xtream::XTREAM_MAX_ANSWER_BYTES);
    core::apply(network, request, QByteArray(platform::XTREAM_USER_AGENT.data(), platform::XTREAM_USER_AGENT.size()));
    request.cancel = &_cancelled;
    core::Result<Json> answer = xtream::player_api_get(std::move(request), element);
    if (is_cancelled()) return Json();
    if (!answer) return std::unexpected(answer.error().message);
    if (core::is_falsy(*answer)) return Json::array();
    return std::move(*answer);
}

void ChannelPickerLoadThread::run() {
    if (is_cancelled()) return;
    if (load_type == QLatin1String("m3u_file")) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("Cannot open ") + source + QStringLiteral(": ") + file.errorString());
            return;
        }
        if (file.size() > PICKER_PLAYLIST_MAX_BYTES) {
            fail(QStringLiteral("Playlist file too large: ") + source);
            return;
        }
        const QString text = net::decode_utf8_dropping(file.readAll());
        if (is_cancelled()) return;
        QList<m3u::Channel> channels = m3u::parse_m3u(text);
        if (is_cancelled()) return;
        Q_EMIT finished_loading(channels);
    } else if (load_type == QLatin1String("m3u_url")) {
        QByteArray content_type;
        const auto body = get(source, 15.0, 180.0, PICKER_PLAYLIST_MAX_BYTES, QStringLiteral("Mozilla/5.0"),
                              &content_type);
        if (is_cancelled()) return;
        if (!body) {
            fail(body.error());
            return;
        }
        QString text;
        const net::DeclaredCharset charset = net::declared_charset(content_type);
        std::optional<QString> strict;
        if (charset.explicit_parameter && charset.name) strict = net::decode_strict(*body, *charset.name);
        text = strict ? *strict : net::decode_utf8_dropping(*body);
        QList<m3u::Channel> channels = m3u::parse_m3u(text);
        if (is_cancelled()) return;
        Q_EMIT finished_loading(channels);
    } else if (load_type == QLatin1String("xtream_categories")) {
        const auto reply = get_json(QStringLiteral("get_live_categories"));
        if (is_cancelled()) return;
        if (!reply) {
            fail(reply.error());
            return;
        }
        // Refused credentials come back as an object, not a list.
        if (!reply->is_array()) {
            fail(QStringLiteral("Unexpected category reply (not a list)"));
            return;
        }
        Q_EMIT categories_loaded(xtream::read_categories(*reply));
    } else if (load_type == QLatin1String("xtream_streams")) {
        // Each stream is kept as the parse reaches it: the answer never
        // stands as a document beside the streams.
        PickerStreamReader reader;
        const auto reply = get_json(QStringLiteral("get_live_streams"), [this, &reader](Json&& element) {
            if (!is_cancelled()) reader.read(element);
        });
        if (is_cancelled()) return;
        if (!reply) {
            fail(reply.error());
            return;
        }
        auto streams = reader.finish(*reply);
        if (is_cancelled()) return;
        if (!streams) {
            fail(streams.error());
            return;
        }
        Q_EMIT streams_loaded(*streams);
    }
}

}  // namespace multiview
