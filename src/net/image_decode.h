// Decoding of downloaded pictures (channel logos, detail-page artwork) into
// the size they are shown at. Meant for worker threads: a picture of
// thousands of pixels a side costs hundreds of milliseconds to decode and
// scale, so the GUI thread only ever receives the finished small image.
// Every picture passes the same limits: a file or body over
// MAX_IMAGE_BYTES is refused unread, and Qt's image allocation limit
// refuses a header that claims more pixels than it may take. Thread-safe.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace net {

// Downloaded picture bodies larger than this are no picture.
inline constexpr qint64 MAX_IMAGE_BYTES = 20LL * 1024 * 1024;
// Megabytes one decoded picture may take.
inline constexpr int IMAGE_ALLOCATION_LIMIT_MB = 64;

// How a picture meets its box.
enum class Fit {
    Box,         // the largest size inside the box with the picture's proportions, enlarging small ones
    ShrinkOnly,  // the same, but a picture that already fits keeps its size
};

// The size `size` takes in `box` (an empty box: `size` itself); never
// narrower or lower than one pixel.
QSize fitted_size(QSize size, QSize box, Fit fit = Fit::Box);

// The picture in the file `path`, or in `bytes`, decoded straight to its
// size in `box` (Qt's reader scales while decoding where the format allows),
// turned upright as its metadata says. A null image when there is none, it
// is over the caps, or it does not decode. `full_size`, when given, receives
// the picture's own size (upright), so that a second, smaller size can be
// made from the result with the picture's exact proportions.
QImage decode_image(const QString& path, QSize box = {}, Fit fit = Fit::Box, QSize* full_size = nullptr);
QImage decode_image(const QByteArray& bytes, QSize box = {}, Fit fit = Fit::Box, QSize* full_size = nullptr);

// An image already decoded, brought to its size in `box` the same way
// (smooth scaling); unchanged when it has that size. With `full_size`, the
// size is worked out from that (the picture's own size) instead of the
// image's, which may itself be a rounded reduction.
QImage fit_image(const QImage& image, QSize box, Fit fit = Fit::Box, QSize full_size = {});

}  // namespace net
