// Fetches the first bytes of an address, to tell what it holds before it is
// opened one way or another (a dropped link named like a playlist may be a
// stream). The transfer ends as soon as enough has come. A DaemonWorker:
// created on the GUI thread, its signals arrive there queued; terminate
// silences it.
#pragma once

#include "core/http_client.h"
#include "core/request_identity.h"
#include "core/result.h"
#include "core/worker.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace net {

class HeadFetcher : public core::DaemonWorker {
    Q_OBJECT
public:
    // The request goes out with `identity` (its agent and own proxy, else
    // the global proxy). `timeout` bounds the connection, the wait for the
    // answer and every silence after it, in seconds.
    HeadFetcher(QString url, core::RequestIdentity identity, qsizetype max_bytes, double timeout = 10.0);

    const QString url;
    const core::RequestIdentity identity;
    const qsizetype max_bytes;
    const double timeout;

Q_SIGNALS:
    // At most max_bytes of the body, fewer when the body is shorter.
    void resultReady(QByteArray head);
    void error(core::Error failure);

protected:
    void run() override;
};

}  // namespace net
