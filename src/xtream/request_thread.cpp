#include "xtream/request_thread.h"

namespace xtream {

XtreamRequestThread::XtreamRequestThread(RequestFn fn) : request_fn(std::move(fn)) {}

void XtreamRequestThread::run() {
    core::Result<void> result = request_fn ? request_fn() : core::fail(QStringLiteral("no request"));
    // A cancelled request still runs to its end; its outcome is dropped.
    if (is_cancelled()) return;
    if (result) {
        emit answered();
    } else {
        emit error(result.error());
    }
}

}  // namespace xtream
