#include "manager/account_info.h"

#include "core/diagnostics.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <limits>

namespace manager {

QString account_info_url(const AccountInfoQuery& query) {
    QString base = query.server;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/player_api.php?username=") + QString::fromLatin1(QUrl::toPercentEncoding(query.username)) +
           QStringLiteral("&password=") + QString::fromLatin1(QUrl::toPercentEncoding(query.password));
}

std::expected<Json, AccountInfoFailure> fetch_account_info(const AccountInfoQuery& query) {
    const core::HttpRequest request =
        core::request_for(account_info_url(query), query.identity, ACCOUNT_INFO_TIMEOUT, ACCOUNT_INFO_MAX_BYTES);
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

namespace {

const QString INFO_RULE(32, QChar(0x2500));

}  // namespace

// ---- account information --------------------------------------------------------

QString fmt_epoch(const core::ServerValue& value, const QString& unknown) {
    const Json& sent = value.json();
    if (sent.is_null()) return unknown;
    std::optional<long long> seconds;
    switch (sent.type()) {
    case Json::value_t::boolean: seconds = sent.get<bool>() ? 1 : 0; break;
    case Json::value_t::number_integer: seconds = sent.get<long long>(); break;
    case Json::value_t::number_unsigned: {
        const auto u = sent.get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            seconds = static_cast<long long>(u);
        break;
    }
    case Json::value_t::number_float: {
        const double d = std::trunc(sent.get<double>());
        if (std::isfinite(d) && std::fabs(d) < 9.0e18) seconds = static_cast<long long>(d);
        break;
    }
    case Json::value_t::string: {
        static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        const QString text = value.text();
        if (whole.match(text).hasMatch()) {
            bool ok = false;
            const long long n = text.trimmed().toLongLong(&ok);
            if (ok) seconds = n;
        }
        break;
    }
    default: break;
    }
    if (!seconds) return value.spelled_text();
    if (*seconds <= 0) return unknown;
    constexpr long long LAST_SECOND = 253402300799;  // 9999-12-31 23:59:59 UTC
    if (*seconds > LAST_SECOND) return value.spelled_text();
    return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QStringLiteral(" UTC");
}

QStringList account_info_lines(const xtream::AccountInfo& info, const QString& username, const QString& server,
                               const InfoLabels& labels) {
    const xtream::AccountInfo::User& user = info.user;
    const xtream::AccountInfo::Server& srv = info.server;
    const auto present = [](const core::ServerValue& v) { return !v.is_missing(); };
    const auto shown = [](const core::ServerValue& v) { return v.spelled_text(); };
    const auto or_dash = [&](const core::ServerValue& v) { return present(v) ? shown(v) : QStringLiteral("-"); };
    const auto row = [](const QString& label, const QString& value) -> QString {
        return QStringLiteral("<b>") + label.toHtmlEscaped() + QStringLiteral("</b> ") + value.toHtmlEscaped();
    };

    QString formats = QStringLiteral("-");
    QStringList parts;
    for (const core::ServerValue& f : user.allowed_output_formats) parts << shown(f);
    if (!parts.isEmpty()) formats = parts.join(QStringLiteral(", "));

    const QString server_time =
        (present(srv.time_now) ? shown(srv.time_now) : fmt_epoch(srv.timestamp_now, labels.unknown)) +
        QStringLiteral(" (") + (present(srv.timezone) ? shown(srv.timezone) : QStringLiteral("UTC")) +
        QStringLiteral(")");

    return {
        row(labels.username, present(user.username) ? shown(user.username) : username),
        row(labels.password, QString(8, QChar(0x2022))),
        row(labels.status, or_dash(user.status)),
        row(labels.message, or_dash(user.message)),
        row(labels.auth, or_dash(user.auth)),
        row(labels.expires, fmt_epoch(user.exp_date, labels.unknown)),
        row(labels.created, fmt_epoch(user.created_at, labels.unknown)),
        row(labels.active, or_dash(user.active_cons)),
        row(labels.max, or_dash(user.max_connections)),
        row(labels.trial, or_dash(user.is_trial)),
        row(labels.formats, formats),
        // A rule drawn in the text's own colour: the box's label gives an
        // <hr> no width, which left two blank lines.
        INFO_RULE,
        row(labels.url, present(srv.url) ? shown(srv.url) : server),
        row(labels.port, or_dash(srv.port)),
        row(labels.https_port, or_dash(srv.https_port)),
        row(labels.rtmp_port, or_dash(srv.rtmp_port)),
        row(labels.protocol, or_dash(srv.server_protocol)),
        row(labels.server_time, server_time),
    };
}

}  // namespace manager
