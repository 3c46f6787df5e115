// The guide window's one request of an Xtream account: its live streams
// (get_live_streams), which give the grid's rows their stream addresses.
// Created on the GUI thread with a snapshot of the account and its network
// identity; runs on its own thread, reports once through queued signals and
// nothing once cancelled. Parentless; deletes itself after finishing.
#pragma once

#include "core/http_client.h"
#include "core/json.h"
#include "core/request_identity.h"
#include "core/result.h"
#include "core/worker.h"
#include "xtream/records.h"

#include <QString>

#include <optional>

namespace tvguide {

// An answer larger than this is refused; the biggest live lists stay far below.
inline constexpr qint64 LIVE_STREAMS_MAX_BYTES = 256LL * 1024 * 1024;

// server + "/player_api.php" with username, password and action, each value
// percent-encoded.
QString live_streams_url(const core::Json& account);

class LiveStreamsFetch : public core::WorkerThread {
    Q_OBJECT
public:
    LiveStreamsFetch(core::Json account, core::RequestIdentity identity);

    const core::Json account;
    const core::RequestIdentity identity;

Q_SIGNALS:
    // The answer read into streams in this thread.
    void resultReady(const xtream::LiveStreams& streams);
    void error(core::Error failure);

protected:
    void run() override;
};

}  // namespace tvguide
