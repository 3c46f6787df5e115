#include "net/json_fetchers.h"

#include "core/http_client.h"
#include "net/text_decode.h"

#include <QRegularExpression>

namespace net {

namespace {

core::HttpRequest plain_request(const QString& url, double timeout) {
    core::HttpRequest req;
    req.url = url;
    req.connect_timeout = timeout;
    req.read_timeout = timeout;
    return req;
}

}  // namespace

JsonObjectFetcher::JsonObjectFetcher(QString url_, double timeout_) : url(std::move(url_)), timeout(timeout_) {}

void JsonObjectFetcher::run() {
    core::HttpRequest req = plain_request(url, timeout);
    req.max_body = MAX_BYTES;
    const auto res = core::http_get(req);
    if (!res) {
        if (res.error().kind == core::HttpErrorKind::BodyTooLarge)
            _emit(&JsonObjectFetcher::error, core::Error{QStringLiteral("manifest too large")});
        else
            _emit(&JsonObjectFetcher::error, res.error().to_error());
        return;
    }
    if (!decode_strict(res->body, QStringLiteral("utf-8"))) {
        _emit(&JsonObjectFetcher::error, core::Error{QStringLiteral("'utf-8' codec can't decode the document")});
        return;
    }
    // A byte-order mark is no part of JSON text.
    const auto doc = res->body.startsWith("\xEF\xBB\xBF") ? std::nullopt : core::parse_json(res->body);
    if (!doc) {
        _emit(&JsonObjectFetcher::error, core::Error{QStringLiteral("Expecting value: the document is not valid JSON")});
        return;
    }
    _emit(&JsonObjectFetcher::resultReady, doc->is_object() ? *doc : Json::object());
}

JsonKeyFetcher::JsonKeyFetcher(QString url_, QString key_, double timeout_)
    : QThread(nullptr), url(std::move(url_)), key(std::move(key_)), timeout(timeout_) {}

QString JsonKeyFetcher::extract(const QString& text, const QString& key) {
    const auto doc = core::parse_json(text.toUtf8());
    if (doc && doc->is_object()) {
        const Json& v = core::member(*doc, key.toStdString());
        if (v.is_string()) return core::qs(v.get<std::string>());
        const bool falsy = v.is_null() || (v.is_boolean() && !v.get<bool>()) ||
                           (v.is_number() && v.get<double>() == 0.0) || ((v.is_array() || v.is_object()) && v.empty());
        if (falsy) return {};
        return core::qs(v.dump());
    }
    static const QString tail = QStringLiteral("\"\\s*:\\s*\"([^\"]+)\"");
    const QRegularExpression re(u'"' + QRegularExpression::escape(key) + tail);
    const auto match = re.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

void JsonKeyFetcher::run() {
    core::HttpRequest req = plain_request(url, timeout);
    req.max_body = MAX_BYTES;
    const auto res = core::http_get(req);
    if (!res) {
        Q_EMIT error(res.error().to_error());
        return;
    }
    const DeclaredCharset charset = declared_charset(res->header("Content-Type"));
    std::optional<QString> text;
    if (charset.name) text = decode_strict(res->body, *charset.name);
    if (!text) text = decode_utf8_replacing(res->body);
    Q_EMIT resultReady(extract(*text, key));
}

}  // namespace net
