#include "xtream/image_fetch.h"

#include "core/diagnostics.h"
#include "core/http_client.h"
#include "xtream/api.h"
#include "xtream/request_thread.h"

namespace xtream {

void ImageFetchThread::start() { core::PooledWorker::start(request_pool()); }

void ImageFetchThread::run() {
    for (int i = 0; i < urls_.size(); ++i) {
        if (is_cancelled()) return;
        const QString& url = urls_.at(i);
        if (url.isEmpty()) continue;
        if (!is_fetchable_url(url)) {
            core::debug_print(QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": not an http or https address"));
            continue;
        }
        core::HttpRequest request = core::request_for(url, identity_, ARTWORK_TIMEOUT_S, ARTWORK_MAX_BYTES);
        request.cancel = &_cancelled;
        const auto response = core::http_get(request);
        if (!response) {
            core::debug_print(QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": ") + response.error().message);
            continue;
        }
        QSize full_size;
        const QImage view = net::decode_image(response->body, ARTWORK_VIEW_BOX, net::Fit::ShrinkOnly, &full_size);
        if (view.isNull()) continue;  // an error page sent with 200: silently nothing
        // Sized by the full picture's proportions, not the view's rounded ones.
        const QImage thumbnail = net::fit_image(view, thumbnail_box_, net::Fit::Box, full_size);
        if (is_cancelled()) return;
        emit imageReady(i, thumbnail, view);
    }
}

}  // namespace xtream
