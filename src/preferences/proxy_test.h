// The proxy connection test: one GET of an IP-echo service through the proxy
// typed into the preferences, answering the address the service saw. The
// request runs on a worker thread, so the window stays responsive while a
// slow proxy is tried.
#pragma once

#include "core/http_client.h"
#include "core/worker.h"

#include <QString>

namespace preferences {

struct ProxyTestOutcome {
    enum class Kind { Ok, HttpStatus, Failure };
    Kind kind = Kind::Failure;
    QString origin;   // Ok: the address the service saw ("OK" when it named none)
    int status = 0;   // HttpStatus: the status other than 200
    QString failure;  // Failure: the whole failure text (credentials masked)
    // Failure: what kind of failure; an answer that is no JSON object counts as Decoding.
    core::HttpErrorKind failure_kind = core::HttpErrorKind::Other;
};

// Blocking; any thread. `timeout_secs` bounds the connection and each wait for data.
ProxyTestOutcome run_proxy_test(const QString& echo_url, const QString& proxy_url, double timeout_secs = 10.0);

// Runs run_proxy_test on its own thread and reports once, unless cancelled.
class ProxyTestWorker : public core::DaemonWorker {
    Q_OBJECT
public:
    ProxyTestWorker(QString echo_url, QString proxy_url);

Q_SIGNALS:
    void resultReady(const QString& origin);
    // status > 0: the service answered with that status; else `failure` says
    // why and `kind` is what kind of failure it was.
    void error(const QString& failure, int status, core::HttpErrorKind kind);

protected:
    void run() override;

private:
    QString echo_url_;
    QString proxy_url_;
};

}  // namespace preferences
