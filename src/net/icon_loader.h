// Fetches one channel logo in the background and keeps it in the icon cache
// (one file per logo URL, named by the MD5 of the URL plus ".png", holding the
// bytes as received whatever their format; only bytes that decode as a
// picture are kept). One loader serves one URL; it
// emits iconReady(url, path, image) once, with an empty path when there is no
// usable logo, and nothing at all once cancelled. Given a box, it also decodes
// the logo to its size in that box on its own thread, so that its owner only
// turns a small image into a pixmap; the image is null without a box or when
// the file is no readable picture. Without a usable cache folder (empty or
// relative) it stores nothing and reports no logo. Lives on the GUI thread;
// run() executes on its own thread.
#pragma once

#include "core/http_client.h"
#include "core/request_identity.h"
#include "core/worker.h"
#include "net/image_decode.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace net {

class IconLoader : public core::WorkerThread {
    Q_OBJECT
public:
    // A logo body larger than this is no logo.
    static constexpr qint64 MAX_LOGO_BYTES = MAX_IMAGE_BYTES;
    static constexpr double TIMEOUT_SECS = 5.0;

    IconLoader(std::optional<QString> logo_url, QString cache_dir, core::RequestIdentity identity = {},
               QSize fit_box = {});

    // What a logo of a source goes out with: the source's own proxy (none:
    // the global one), and no agent of the source's.
    static core::RequestIdentity identity_for_logos(const core::RequestIdentity& source) {
        core::RequestIdentity logos;
        logos.proxies = source.proxies;
        return logos;
    }

    const std::optional<QString> logo_url;
    const QString cache_dir;
    const core::RequestIdentity identity;
    // The box the logo is decoded into (empty: not decoded).
    const QSize fit_box;

    // Whether bytes look like an image: a known signature (PNG, JPEG, GIF, BMP,
    // TIFF, WebP), an SVG document, or a body its server typed "image/...".
    static bool _is_image_payload(QByteArrayView content, QByteArrayView content_type = {});

Q_SIGNALS:
    void iconReady(QString logo_url, QString path, QImage image);

protected:
    void run() override;

private:
    // Emits the path with the logo decoded to the box: `decoded` when the
    // bytes were decoded already, else read from the file.
    void report(const QString& path, std::optional<QImage> decoded = std::nullopt);
    // The bytes decoded (into the box, else a small one), or nothing when
    // they are no picture Qt can read.
    std::optional<QImage> decoded_logo(const QByteArray& bytes) const;
};

// Name of a logo's cache file: 32 lower-case hex digits of the MD5 of the
// URL's UTF-8 bytes, plus ".png".
QString icon_cache_file_name(const QString& logo_url);

// Decodes a data: URL's payload (Base64 when the header says "base64", else
// percent-encoding); nothing when it has no payload or does not decode.
std::optional<QByteArray> decode_data_url(const QString& url);

}  // namespace net
