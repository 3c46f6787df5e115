#include "preferences/proxy_test.h"

#include "core/http_client.h"
#include "core/json.h"

namespace preferences {

ProxyTestOutcome run_proxy_test(const QString& echo_url, const QString& proxy_url, double timeout_secs) {
    core::HttpRequest request;
    request.url = echo_url;
    request.connect_timeout = timeout_secs;
    request.read_timeout = timeout_secs;
    request.proxies = core::ProxyMap{{QStringLiteral("http"), proxy_url}, {QStringLiteral("https"), proxy_url}};
    request.max_body = 1 << 20;  // an echo answer is a few bytes
    ProxyTestOutcome out;
    const auto answer = core::http_get(request);
    if (!answer) {
        if (answer.error().kind == core::HttpErrorKind::Status) {
            out.kind = ProxyTestOutcome::Kind::HttpStatus;
            out.status = answer.error().status;
        } else {
            out.failure = answer.error().message;
            out.failure_kind = answer.error().kind;
        }
        return out;
    }
    if (answer->status != 200) {
        out.kind = ProxyTestOutcome::Kind::HttpStatus;
        out.status = answer->status;
        return out;
    }
    const std::optional<Json> body = core::parse_json(answer->body);
    if (!body || !body->is_object()) {
        out.failure = QStringLiteral("The answer of %1 is not a JSON object").arg(echo_url);
        out.failure_kind = core::HttpErrorKind::Decoding;
        return out;
    }
    out.kind = ProxyTestOutcome::Kind::Ok;
    const Json& origin = core::member(*body, "origin");
    out.origin = origin.is_null() ? QStringLiteral("OK") : core::to_qstring(origin, QString::fromStdString(origin.dump()));
    return out;
}

ProxyTestWorker::ProxyTestWorker(QString echo_url, QString proxy_url)
    : echo_url_(std::move(echo_url)), proxy_url_(std::move(proxy_url)) {}

void ProxyTestWorker::run() {
    const ProxyTestOutcome outcome = run_proxy_test(echo_url_, proxy_url_);
    if (outcome.kind == ProxyTestOutcome::Kind::Ok) {
        _emit(&ProxyTestWorker::resultReady, outcome.origin);
    } else {
        _emit(&ProxyTestWorker::error, outcome.failure, outcome.status, outcome.failure_kind);
    }
}

}  // namespace preferences
