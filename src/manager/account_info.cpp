#include "manager/account_info.h"

#include "core/diagnostics.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include <QUrl>

namespace manager {

QString account_info_url(const AccountInfoQuery& query) {
    QString base = query.server;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/player_api.php?username=") + QString::fromLatin1(QUrl::toPercentEncoding(query.username)) +
           QStringLiteral("&password=") + QString::fromLatin1(QUrl::toPercentEncoding(query.password));
}

std::expected<Json, AccountInfoFailure> fetch_account_info(const AccountInfoQuery& query) {
    core::HttpRequest request;
    request.url = account_info_url(query);
    request.connect_timeout = ACCOUNT_INFO_TIMEOUT;
    request.read_timeout = ACCOUNT_INFO_TIMEOUT;
    core::apply(query.identity, request);
    request.max_body = ACCOUNT_INFO_MAX_BYTES;
    const auto answer = core::http_get(request);
    if (!answer) return std::unexpected(AccountInfoFailure{core::redact(answer.error().message), answer.error().status});
    auto reply = xtream::parse_answer(answer->body);
    if (!reply) {
        return std::unexpected(
            AccountInfoFailure{core::redact(QStringLiteral("The answer of %1 is not valid JSON").arg(request.url))});
    }
    return std::move(*reply);
}

AccountInfoWorker::AccountInfoWorker(AccountInfoQuery query) : query_(std::move(query)) {}

void AccountInfoWorker::run() {
    auto reply = fetch_account_info(query_);
    if (reply)
        _emit(&AccountInfoWorker::resultReady, xtream::read_account_info(*reply));
    else
        _emit(&AccountInfoWorker::error, reply.error().message, reply.error().status);
}

}  // namespace manager
