#include "xtream/image_fetch.h"

#include "core/diagnostics.h"
#include "core/http_client.h"
#include "xtream/api.h"

#include <QBuffer>
#include <QImageReader>

namespace xtream {

void ImageFetchThread::run() {
    for (int i = 0; i < urls_.size(); ++i) {
        if (is_cancelled()) return;
        const QString& url = urls_.at(i);
        if (url.isEmpty()) continue;
        if (!is_fetchable_url(url)) {
            core::debug_print(QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": not an http or https address"));
            continue;
        }
        core::HttpRequest request;
        request.url = url;
        request.connect_timeout = ARTWORK_TIMEOUT_S;
        request.read_timeout = ARTWORK_TIMEOUT_S;
        request.max_body = ARTWORK_MAX_BYTES;
        request.cancel = &_cancelled;
        const auto response = core::http_get(request);
        if (!response) {
            core::debug_print(QStringLiteral("Failed to load artwork ") + url + QStringLiteral(": ") + response.error().message);
            continue;
        }
        QByteArray body = response->body;
        QBuffer buffer(&body);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);  // Qt's allocation limit bounds the decoded size
        const QImage image = reader.read();
        if (image.isNull()) continue;  // an error page sent with 200: silently nothing
        if (is_cancelled()) return;
        emit imageReady(i, image);
    }
}

}  // namespace xtream
