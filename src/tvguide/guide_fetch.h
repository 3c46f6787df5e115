// The guide window's requests of an Xtream account: its live streams
// (get_live_streams), which give the grid's rows their stream addresses,
// and, while a category is protected, its live categories
// (get_live_categories), which name the category each stream is filed under.
// Created on the GUI thread with a snapshot of the account and its network
// identity; runs on its own thread, reports once through queued signals and
// nothing once cancelled. Parentless; deletes itself after finishing.
#pragma once

#include "core/http_client.h"
#include "core/json.h"
#include "core/request_identity.h"
#include "core/result.h"
#include "core/worker.h"
#include "tvguide/guide_grid.h"
#include "xtream/records.h"
#include "xtream/stream_urls.h"

#include <QString>

#include <optional>

namespace tvguide {

// An answer larger than this is refused; the biggest live lists stay far below.
inline constexpr qint64 LIVE_STREAMS_MAX_BYTES = 256LL * 1024 * 1024;

// server + "/player_api.php" with username, password and action, each value
// percent-encoded.
QString live_streams_url(const xtream::ServerLogin& account,
                         const QString& action = QStringLiteral("get_live_streams"));

class LiveStreamsFetch : public core::WorkerThread {
    Q_OBJECT
public:
    LiveStreamsFetch(xtream::ServerLogin account, core::RequestIdentity identity, bool with_categories = false);

    const xtream::ServerLogin account;
    const core::RequestIdentity identity;
    const bool with_categories;

Q_SIGNALS:
    // The answers read in this thread; the categories only when asked for
    // and sent as a list (the streams' categories are unknown otherwise).
    void resultReady(const tvguide::GuideStreams& streams);
    void error(core::Error failure);

protected:
    void run() override;
};

}  // namespace tvguide
