#include "net/image_decode.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QSemaphore>

#include <mutex>

namespace net {

namespace {

// PNG, JPEG and SVG pictures scale while they decode and never hold their
// full size in memory; a format that cannot (GIF, BMP, TIFF, ...) decodes
// the whole picture first (4000 x 4000 takes 61 MiB). Such a large decode
// waits for one of a few places, so that a page of them cannot add up to
// hundreds of megabytes at once.
constexpr qint64 LARGE_DECODE_BYTES = 16LL * 1024 * 1024;
constexpr int LARGE_DECODES_AT_ONCE = 2;

QSemaphore& large_decodes() {
    static QSemaphore places(LARGE_DECODES_AT_ONCE);
    return places;
}

void apply_allocation_limit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QImageReader::allocationLimit() == 0 || QImageReader::allocationLimit() > IMAGE_ALLOCATION_LIMIT_MB)
            QImageReader::setAllocationLimit(IMAGE_ALLOCATION_LIMIT_MB);
    });
}

// A picture of one to eight bits a pixel (a colour table, or grey): scaled
// as it stands, its pixels are picked, not blended, and a two-colour logo
// turns into a pattern of dots.
bool few_colours(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8 ||
           format == QImage::Format_Grayscale8;
}

QImage in_full_colour(const QImage& image) {
    if (!few_colours(image.format())) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage decode_from(QImageReader& reader, QSize box, Fit fit, QSize* full_size) {
    apply_allocation_limit();
    reader.setDecideFormatFromContent(true);  // cached logos are all named ".png", whatever they hold
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    QSize shown;
    bool large = false;
    if (stored.isValid() && !stored.isEmpty()) {
        // The reader scales before it turns the picture upright, so a
        // picture stored on its side gets the box's sides swapped.
        const bool turned = (reader.transformation() & QImageIOHandler::TransformationRotate90) != 0;
        shown = turned ? stored.transposed() : stored;
        const QSize wanted = fitted_size(shown, box, fit);
        const qint64 full_colour_bytes = qint64(stored.width()) * stored.height() * 4;
        // Few colours are decoded whole and scaled in full colour below,
        // unless that copy would pass what one picture may take.
        const bool scaled_by_reader =
            !few_colours(reader.imageFormat()) || full_colour_bytes > qint64(IMAGE_ALLOCATION_LIMIT_MB) * 1024 * 1024;
        if (wanted != shown && scaled_by_reader) reader.setScaledSize(turned ? wanted.transposed() : wanted);
        large = (!scaled_by_reader || !reader.supportsOption(QImageIOHandler::ScaledSize)) &&
                full_colour_bytes > LARGE_DECODE_BYTES;
    }
    if (large) large_decodes().acquire();
    const QImage image = reader.read();
    if (large) large_decodes().release();
    if (image.isNull()) return {};
    if (!shown.isValid()) shown = image.size();
    if (full_size) *full_size = shown;
    // A format that could not tell its size beforehand is scaled now.
    return fit_image(image, box, fit, shown);
}

}  // namespace

QSize fitted_size(QSize size, QSize box, Fit fit) {
    if (size.isEmpty() || box.isEmpty()) return size;
    if (fit == Fit::ShrinkOnly && size.width() <= box.width() && size.height() <= box.height()) return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage fit_image(const QImage& image, QSize box, Fit fit, QSize full_size) {
    if (image.isNull()) return {};
    const QSize wanted = fitted_size(full_size.isEmpty() ? image.size() : full_size, box, fit);
    if (wanted == image.size()) return image;
    return in_full_colour(image).scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage decode_image(const QString& path, QSize box, Fit fit, QSize* full_size) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MAX_IMAGE_BYTES) return {};
    QImageReader reader(path);
    return decode_from(reader, box, fit, full_size);
}

QImage decode_image(const QByteArray& bytes, QSize box, Fit fit, QSize* full_size) {
    if (bytes.isEmpty() || bytes.size() > MAX_IMAGE_BYTES) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    return decode_from(reader, box, fit, full_size);
}

}  // namespace net
