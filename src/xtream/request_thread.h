// One Xtream API request off the GUI thread. Created on the GUI thread with
// its whole job (the request bound to a snapshot of the account and its
// network identity, and the reading of its answer into the record the GUI
// thread shows); reports through queued signals and stays silent once
// cancelled. Parentless; deletes itself after finishing
// (core::delete_when_finished).
#pragma once

#include "core/result.h"
#include "core/worker.h"

#include <functional>

namespace xtream {

class XtreamRequestThread : public core::WorkerThread {
    Q_OBJECT
public:
    using RequestFn = std::function<core::Result<void>()>;

    explicit XtreamRequestThread(RequestFn request_fn);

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
