// One Xtream API request off the GUI thread. Created on the GUI thread with
// its whole job (the request bound to a snapshot of the account and its
// network identity, and the reading of its answer into the record the GUI
// thread shows); reports through queued signals and stays silent once
// cancelled. It runs on a thread of the Xtream pool, not one of its own
// (see core::PooledWorker: a thread per page opened grew the process with
// every page); it deletes itself after finishing.
#pragma once

#include "core/result.h"
#include "core/worker.h"

#include <functional>

namespace xtream {

// The threads the window's Xtream requests and artwork fetches run on: a
// list, a detail page, its artwork and a login check at once; more wait for
// a thread. A cancelled request gives its thread back within a quarter of a
// second, so cancelled ones never hold up the next.
QThreadPool& request_pool();

class XtreamRequestThread : public core::PooledWorker {
    Q_OBJECT
public:
    // The request; `cancel` is the worker's flag, for the transfer to stop
    // on once the request is no longer wanted.
    using RequestFn = std::function<core::Result<void>(const std::atomic<bool>* cancel)>;

    explicit XtreamRequestThread(RequestFn request_fn);

    // Starts the job on request_pool().
    void start() { core::PooledWorker::start(request_pool()); }

signals:
    // The answer came and was read.
    void answered();
    void error(const core::Error& error);

protected:
    void run() override;

public:
    RequestFn request_fn;
};

}  // namespace xtream
