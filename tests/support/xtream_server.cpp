#include "support/xtream_server.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QUrl>
#include <QUrlQuery>

namespace support {

namespace {

QByteArray json_body(const core::Json& value) { return QByteArray::fromStdString(value.dump()); }

}  // namespace

XtreamServer::XtreamServer(QString username, QString password)
    : username_(std::move(username)), password_(std::move(password)) {
    http_.route(QStringLiteral("/player_api.php"), Handler([this](const Request& r) { return answer(r); }));
}

XtreamServer::~XtreamServer() {
    {
        std::lock_guard lock(mutex_);
        releasing_all_ = true;
    }
    held_cv_.notify_all();
    http_.stop();
}

void XtreamServer::set_raw_info(const QString& action, const QString& id, QByteArray body) {
    std::lock_guard lock(mutex_);
    raw_keyed_[action + QLatin1Char('\n') + id] = std::move(body);
}

void XtreamServer::set_short_epg(const QString& stream_id, const QList<Listing>& listings) {
    core::Json list = core::Json::array();
    const auto base64 = [](const QString& text) { return text.toUtf8().toBase64().toStdString(); };
    const auto date = [](qint64 secs) {
        return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    };
    for (const Listing& l : listings)
        list.push_back(core::Json{{"id", "1"},
                                  {"title", base64(l.title)},
                                  {"description", base64(l.description)},
                                  {"start", date(l.start)},
                                  {"end", date(l.stop)},
                                  {"start_timestamp", std::to_string(l.start)},
                                  {"stop_timestamp", std::to_string(l.stop)}});
    set_info(QStringLiteral("get_short_epg"), stream_id, core::Json{{"epg_listings", list}});
}

void XtreamServer::hold(const QString& action, const QString& id) {
    std::lock_guard lock(mutex_);
    held_.insert(action + QLatin1Char('\n') + id);
}

void XtreamServer::release(const QString& action, const QString& id) {
    {
        std::lock_guard lock(mutex_);
        held_.erase(action + QLatin1Char('\n') + id);
    }
    held_cv_.notify_all();
}

int XtreamServer::held_waiting() const {
    std::lock_guard lock(mutex_);
    return held_waiting_;
}

void XtreamServer::set_answer(const QString& action, core::Json value) {
    std::lock_guard lock(mutex_);
    answers_[action] = std::move(value);
}

void XtreamServer::set_streams(const QString& action, const QString& category_id, core::Json value) {
    std::lock_guard lock(mutex_);
    keyed_[action + QLatin1Char('\n') + category_id] = std::move(value);
}

void XtreamServer::set_info(const QString& action, const QString& id, core::Json value) {
    std::lock_guard lock(mutex_);
    keyed_[action + QLatin1Char('\n') + id] = std::move(value);
}

void XtreamServer::set_fault(XtreamFault fault) {
    std::lock_guard lock(mutex_);
    fault_ = fault;
}

void XtreamServer::set_raw_answer(const QString& action, QByteArray body) {
    std::lock_guard lock(mutex_);
    raw_[action] = std::move(body);
}

void XtreamServer::set_account_status(const QString& status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

QString XtreamServer::serve_image(const QString& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    http_.route(path, Response::with_body(png, "image/png"));
    return http_.url(path);
}

QString XtreamServer::stream_path(const QString& kind_path, const QString& id_with_ext) const {
    return QLatin1Char('/') + kind_path + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(username_)) +
           QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(password_)) + QLatin1Char('/') + id_with_ext;
}

QString XtreamServer::serve_stream(const QString& kind_path, const QString& id_with_ext, const QString& file,
                                   const QByteArray& content_type) {
    const QString path = stream_path(kind_path, id_with_ext);
    http_.route_file(path, file, content_type);
    return http_.url(path);
}

QList<QList<QPair<QString, QString>>> XtreamServer::api_requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int XtreamServer::api_hits(const QString& action) const {
    int hits = 0;
    for (const auto& params : api_requests())
        for (const auto& [name, value] : params)
            if (name == QLatin1String("action") && value == action) ++hits;
    return hits;
}

Response XtreamServer::answer(const Request& request) {
    // The query as a form decoder reads it: "+" is a space, %XX a byte.
    QList<QPair<QString, QString>> params;
    for (const QByteArray& pair : request.query.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        auto decode = [](QByteArray part) { return QUrl::fromPercentEncoding(part.replace('+', ' ')); };
        params.append({decode(pair.left(eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1))});
    }
    const auto param = [&](const char* name) {
        for (const auto& [key, value] : params)
            if (key == QLatin1String(name)) return value;
        return QString();
    };
    std::unique_lock lock(mutex_);
    requests_.append(params);
    const QString held = param("action") + QLatin1Char('\n') +
                         param(param("action") == QLatin1String("get_short_epg") ? "stream_id"
                               : param("action") == QLatin1String("get_vod_info") ? "vod_id"
                               : param("action") == QLatin1String("get_series_info") ? "series_id"
                                                                                      : "category_id");
    if (held_.contains(held)) {
        ++held_waiting_;
        held_cv_.wait(lock, [&] { return releasing_all_ || !held_.contains(held); });
        --held_waiting_;
    }
    switch (fault_) {
    case XtreamFault::Stall: {
        Response r;
        r.stall = true;
        return r;
    }
    case XtreamFault::Unauthorized: {
        Response r = Response::with_body("{\"user_info\":{\"auth\":0}}", "application/json");
        r.status = 401;
        return r;
    }
    case XtreamFault::NotFound: {
        Response r = Response::with_body("not here");
        r.status = 404;
        return r;
    }
    case XtreamFault::HtmlPage:
        return Response::with_body("<html><body><h1>Maintenance</h1></body></html>", "text/html");
    case XtreamFault::ObjectForList:
        return Response::with_body("{\"error\":\"not a list\"}", "application/json");
    case XtreamFault::None: break;
    }
    if (param("username") != username_ || param("password") != password_)
        return Response::with_body("{\"user_info\":{\"auth\":0}}", "application/json");
    const QString action = param("action");
    if (const auto raw = raw_.find(action); raw != raw_.end()) return Response::with_body(raw->second, "application/json");
    if (!action.isEmpty() && status_ != QLatin1String("Active")) {
        const core::Json refused{{"user_info", {{"auth", 0}, {"status", status_.toStdString()}}}};
        return Response::with_body(json_body(refused), "application/json");
    }
    if (action.isEmpty()) {
        const core::Json info{{"user_info", {{"username", username_.toStdString()}, {"status", status_.toStdString()}, {"auth", 1}}},
                              {"server_info", {{"url", "127.0.0.1"}, {"port", std::to_string(http_.port())}}}};
        return Response::with_body(json_body(info), "application/json");
    }
    QString key;
    if (action == QLatin1String("get_live_streams") || action == QLatin1String("get_vod_streams") ||
        action == QLatin1String("get_series")) {
        key = param("category_id");
    } else if (action == QLatin1String("get_vod_info")) {
        key = param("vod_id");
    } else if (action == QLatin1String("get_series_info")) {
        key = param("series_id");
    } else if (action == QLatin1String("get_short_epg")) {
        key = param("stream_id");
    }
    if (!key.isNull()) {
        if (const auto raw = raw_keyed_.find(action + QLatin1Char('\n') + key); raw != raw_keyed_.end())
            return Response::with_body(raw->second, "application/json");
        const auto it = keyed_.find(action + QLatin1Char('\n') + key);
        if (it != keyed_.end()) return Response::with_body(json_body(it->second), "application/json");
        // Unknown ids: what such servers send, an empty list.
        return Response::with_body("[]", "application/json");
    }
    const auto it = answers_.find(action);
    return Response::with_body(it == answers_.end() ? QByteArray("[]") : json_body(it->second), "application/json");
}

void XtreamServer::load_sample() {
    using core::Json;
    set_answer(QStringLiteral("get_live_categories"),
               Json::array({{{"category_id", "3"}, {"category_name", "Sports"}},
                            {{"category_id", 1}, {"category_name", " News "}},
                            {{"category_id", "2"}, {"category_name", "Kids"}}}));
    set_answer(QStringLiteral("get_vod_categories"), Json::array({{{"category_id", "10"}, {"category_name", "Films"}}}));
    set_answer(QStringLiteral("get_series_categories"), Json::array({{{"category_id", "20"}, {"category_name", "Shows"}}}));
    set_streams(QStringLiteral("get_vod_streams"), QStringLiteral("10"),
                Json::array({{{"stream_id", 7}, {"name", "Great Film"}, {"container_extension", "mp4"}}}));
    set_streams(QStringLiteral("get_series"), QStringLiteral("20"),
                Json::array({{{"series_id", 55}, {"name", "Long Show"}}}));
}

}  // namespace support
