#include "net/head_fetcher.h"

#include <algorithm>

namespace net {

HeadFetcher::HeadFetcher(QString url_, core::RequestIdentity identity_, qsizetype max_bytes_, double timeout_)
    : url(std::move(url_)),
      identity(std::move(identity_)),
      max_bytes(std::max<qsizetype>(max_bytes_, 1)),
      timeout(timeout_) {}

void HeadFetcher::run() {
    core::HttpRequest req;
    req.url = url;
    req.connect_timeout = timeout;
    req.read_timeout = timeout;
    req.first_byte_timeout = timeout;
    core::apply(identity, req);
    req.cancel = &_cancelled;
    QByteArray head;
    const auto res = core::http_stream(req, [this, &head](QByteArrayView chunk) {
        head.append(chunk.first(std::min(chunk.size(), max_bytes - head.size())));
        return head.size() < max_bytes;  // enough: the rest is not fetched
    });
    // Stopping the transfer ourselves is how a long body ends here.
    if (!res && res.error().kind != core::HttpErrorKind::Aborted) {
        _emit(&HeadFetcher::error, res.error().to_error());
        return;
    }
    _emit(&HeadFetcher::resultReady, head);
}

}  // namespace net
