#include "xtream/request_thread.h"

namespace xtream {

XtreamRequestThread::XtreamRequestThread(RequestFn fn, QString action_name, core::Json extra)
    : request_fn(std::move(fn)), action(std::move(action_name)), params(extra.is_object() ? std::move(extra) : core::Json::object()) {}

void XtreamRequestThread::run() {
    core::Result<core::Json> result = request_fn ? request_fn(action, params) : core::fail(QStringLiteral("no request"));
    // A cancelled request still runs to its end; its outcome is dropped.
    if (is_cancelled()) return;
    if (result) {
        emit resultReady(*result);
    } else {
        emit error(result.error());
    }
}

}  // namespace xtream
