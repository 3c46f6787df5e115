// Artwork of the detail pages, fetched, decoded and scaled off the GUI
// thread: one worker per page fetches its images one after another (so
// thumbnails keep their order) and hands back, for each, the thumbnail in its
// box and the picture as large as the enlarged view can ever show it, so the
// GUI thread never scales a full-size picture. It runs on a thread of the
// Xtream request pool, as the page's request does; parentless, it deletes
// itself when finished.
#pragma once

#include "core/request_identity.h"
#include "core/worker.h"
#include "net/image_decode.h"

#include <QImage>
#include <QStringList>

namespace xtream {

inline constexpr qint64 ARTWORK_MAX_BYTES = net::MAX_IMAGE_BYTES;
inline constexpr int ARTWORK_TIMEOUT_S = 5;
// The largest picture the enlarged view of a thumbnail shows.
inline constexpr QSize ARTWORK_VIEW_BOX{900, 700};

class ImageFetchThread : public core::PooledWorker {
    Q_OBJECT
public:
    // `identity`: the open account's agent and own proxy, as its API calls have them.
    ImageFetchThread(QStringList urls, QSize thumbnail_box, core::RequestIdentity identity = {})
        : urls_(std::move(urls)), thumbnail_box_(thumbnail_box), identity_(std::move(identity)) {}

    // Starts the job on request_pool().
    void start();

signals:
    // `index` into the URL list; only images that decoded are reported.
    // `thumbnail` fits the thumbnail box (small pictures enlarged), `view`
    // is the picture shrunk to fit ARTWORK_VIEW_BOX when it is larger.
    void imageReady(int index, const QImage& thumbnail, const QImage& view);

protected:
    void run() override;

private:
    QStringList urls_;
    QSize thumbnail_box_;
    core::RequestIdentity identity_;
};

}  // namespace xtream
