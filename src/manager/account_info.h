// The account information query of the playlist manager: one GET of the
// server's player_api.php with only the credentials, answered with the
// decoded reply. It runs on its own thread with the account's own user agent
// and proxy, taken when the query starts; and the lines of the box that shows
// its answer.
#pragma once

#include "core/http_client.h"
#include "core/json.h"
#include "core/request_identity.h"
#include "core/worker.h"
#include "xtream/records.h"

#include <QString>

#include <expected>

namespace manager {

// An account information answer is a few kilobytes.
inline constexpr qint64 ACCOUNT_INFO_MAX_BYTES = 4 * 1024 * 1024;
inline constexpr double ACCOUNT_INFO_TIMEOUT = 10.0;

struct AccountInfoQuery {
    QString server;    // normalised, without trailing slashes
    QString username;  // trimmed
    QString password;  // trimmed
    core::RequestIdentity identity;
};

// server + "/player_api.php?username=…&password=…", the values percent-encoded.
QString account_info_url(const AccountInfoQuery& query);

// Why the query failed: the text (credentials masked) and the HTTP status
// when one came back.
struct AccountInfoFailure {
    QString message;
    int status = 0;
};

// Blocking; any thread. The decoded reply (a leading byte-order mark
// skipped), or the failure.
std::expected<Json, AccountInfoFailure> fetch_account_info(const AccountInfoQuery& query);

class AccountInfoWorker : public core::DaemonWorker {
    Q_OBJECT
public:
    explicit AccountInfoWorker(AccountInfoQuery query);

Q_SIGNALS:
    // The answer, read in this thread.
    void resultReady(xtream::AccountInfo info);
    void error(QString message, int status);

protected:
    void run() override;

private:
    AccountInfoQuery query_;
};

// ---- account information ----

// A time stamp in seconds as "%Y-%m-%d %H:%M:%S UTC"; `unknown` for 0 or less
// and for none; the value spelled out (ServerValue::spelled_text) when it is
// no whole number or too late.
QString fmt_epoch(const core::ServerValue& value, const QString& unknown);

struct InfoLabels {
    QString username = QStringLiteral("Username:");
    QString password = QStringLiteral("Password:");
    QString status = QStringLiteral("Status:");
    QString message = QStringLiteral("Message:");
    QString auth = QStringLiteral("Auth:");
    QString expires = QStringLiteral("Expires:");
    QString created = QStringLiteral("Created:");
    QString active = QStringLiteral("Active Connections:");
    QString max = QStringLiteral("Max Connections:");
    QString trial = QStringLiteral("Trial:");
    QString formats = QStringLiteral("Allowed Formats:");
    QString url = QStringLiteral("URL:");
    QString port = QStringLiteral("Port:");
    QString https_port = QStringLiteral("HTTPS Port:");
    QString rtmp_port = QStringLiteral("RTMP Port:");
    QString protocol = QStringLiteral("Protocol:");
    QString server_time = QStringLiteral("Server Time:");
    QString unknown = QStringLiteral("Unknown");
};

// The eighteen lines of the box (rich text, every server value escaped):
// `info` the answer as read, `username` and `server` the account's own.
QStringList account_info_lines(const xtream::AccountInfo& info, const QString& username, const QString& server,
                               const InfoLabels& labels);

}  // namespace manager
