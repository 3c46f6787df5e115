// Artwork of the detail pages, fetched and decoded off the GUI thread: one
// worker per page fetches its images one after another (so thumbnails keep
// their order) and hands each decoded image back. Parentless; deletes itself
// when finished.
#pragma once

#include "core/worker.h"

#include <QImage>
#include <QStringList>

namespace xtream {

inline constexpr qint64 ARTWORK_MAX_BYTES = 20LL * 1024 * 1024;
inline constexpr int ARTWORK_TIMEOUT_S = 5;

class ImageFetchThread : public core::WorkerThread {
    Q_OBJECT
public:
    explicit ImageFetchThread(QStringList urls) : urls_(std::move(urls)) {}

signals:
    // `index` into the URL list; only images that decoded are reported.
    void imageReady(int index, const QImage& image);

protected:
    void run() override;

private:
    QStringList urls_;
};

}  // namespace xtream
