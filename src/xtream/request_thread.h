// One Xtream API request off the GUI thread. Created on the GUI thread with
// its whole job (a request function bound to a snapshot of the account and
// its network identity); reports through queued signals and stays silent once
// cancelled. Parentless; deletes itself after finishing (core::delete_when_finished).
#pragma once

#include "core/json.h"
#include "core/result.h"
#include "core/worker.h"

#include <QString>

#include <functional>

namespace xtream {

class XtreamRequestThread : public core::WorkerThread {
    Q_OBJECT
public:
    using RequestFn = std::function<core::Result<core::Json>(const QString& action, const core::Json& params)>;

    XtreamRequestThread(RequestFn request_fn, QString action, core::Json params = nullptr);

signals:
    void resultReady(const core::Json& result);
    void error(const core::Error& error);

protected:
    void run() override;

public:
    RequestFn request_fn;
    QString action;
    core::Json params;
};

}  // namespace xtream
