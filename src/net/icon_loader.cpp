#include "net/icon_loader.h"

#include "core/diagnostics.h"
#include "platform/fsutil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace net {

namespace {

struct Failure {
    QString kind;
    QString message;
};

int base64_value(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a' + 26;
    if (c >= u'0' && c <= u'9') return c - u'0' + 52;
    if (c == u'+') return 62;
    if (c == u'/') return 63;
    return -1;
}

// Lenient Base64: characters outside the alphabet are skipped; the "=" signs
// that complete the last group end the data; data that ends inside a group
// without them, or any character beyond ASCII, is a failure.
std::optional<QByteArray> decode_base64_lenient(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 3 / 4);
    quint32 acc = 0;
    int quad = 0, pads = 0;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c > 0x7f) return std::nullopt;
        if (c == u'=') {
            if (quad >= 2 && quad + ++pads >= 4) {
                if (quad == 2) out.append(char(acc >> 4));
                else out.append(char(acc >> 10)).append(char((acc >> 2) & 0xff));
                return out;
            }
            continue;
        }
        const int v = base64_value(c);
        if (v < 0) continue;
        acc = (acc << 6) | quint32(v);
        if (++quad == 4) {
            out.append(char((acc >> 16) & 0xff)).append(char((acc >> 8) & 0xff)).append(char(acc & 0xff));
            acc = 0;
            quad = 0;
            pads = 0;
        }
    }
    if (quad != 0) return std::nullopt;
    return out;
}

int hex_value(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

QByteArray percent_decode_to_bytes(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'%' && i + 2 < text.size() && hex_value(text[i + 1].unicode()) >= 0 &&
            hex_value(text[i + 2].unicode()) >= 0) {
            out.append(char(hex_value(text[i + 1].unicode()) * 16 + hex_value(text[i + 2].unicode())));
            i += 3;
            continue;
        }
        // Everything else, surrogate pairs included, as its UTF-8 bytes.
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        out.append(text.sliced(i, len).toUtf8());
        i += len;
    }
    return out;
}

// Writes the logo under a temporary name and moves it into place, so that two
// loaders of one URL never leave a torn file behind.
std::optional<Failure> write_logo(const QString& path, const QByteArray& bytes, const void* identity) {
    const QString tmp = path + u'.' + QString::number(quintptr(identity)) + QStringLiteral(".tmp");
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        Failure f{QStringLiteral("OSError"), QStringLiteral("%1: '%2'").arg(file.errorString(), tmp)};
        file.close();
        QFile::remove(tmp);
        return f;
    }
    file.close();
    if (const auto moved = platform::atomic_replace(tmp, path); !moved) {
        QFile::remove(tmp);
        return Failure{QStringLiteral("OSError"), moved.error().message};
    }
    return std::nullopt;
}

}  // namespace

QString icon_cache_file_name(const QString& logo_url) {
    return QString::fromLatin1(QCryptographicHash::hash(logo_url.toUtf8(), QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

std::optional<QByteArray> decode_data_url(const QString& url) {
    const qsizetype comma = url.indexOf(u',');
    if (comma < 0 || comma + 1 >= url.size()) return std::nullopt;
    const QStringView header = QStringView(url).first(comma);
    const QStringView payload = QStringView(url).sliced(comma + 1);
    if (header.contains(u"base64")) return decode_base64_lenient(payload);
    return percent_decode_to_bytes(payload);
}

IconLoader::IconLoader(std::optional<QString> logo_url_, QString cache_dir_, core::RequestIdentity identity_,
                       QSize fit_box_)
    : logo_url(std::move(logo_url_)), cache_dir(std::move(cache_dir_)), identity(std::move(identity_)), fit_box(fit_box_) {}

bool IconLoader::_is_image_payload(QByteArrayView content, QByteArrayView content_type) {
    if (content.size() < 12) return false;
    static const QByteArrayView signatures[] = {
        QByteArrayView("\x89PNG\r\n\x1a\n", 8), QByteArrayView("\xff\xd8\xff", 3), QByteArrayView("GIF87a"),
        QByteArrayView("GIF89a"), QByteArrayView("BM"), QByteArrayView("II*\0", 4), QByteArrayView("MM\0*", 4)};
    for (const QByteArrayView& sig : signatures)
        if (content.startsWith(sig)) return true;
    if (content.first(4) == "RIFF" && content.sliced(8, 4) == "WEBP") return true;

    QByteArrayView head = content.first(std::min<qsizetype>(content.size(), 512));
    while (!head.isEmpty() && (head.front() == ' ' || (head.front() >= '\t' && head.front() <= '\r'))) head = head.sliced(1);
    if (head.startsWith("<?xml") || head.startsWith("<svg"))
        return content.first(std::min<qsizetype>(content.size(), 2048)).contains("<svg");

    const qsizetype semi = content_type.indexOf(';');
    const QByteArray type = (semi < 0 ? content_type : content_type.first(semi)).toByteArray().trimmed().toLower();
    return type.startsWith("image/") && type != "image/svg+xml";
}

void IconLoader::report(const QString& path, std::optional<QImage> decoded) {
    if (_cancelled.load()) return;
    QImage image;
    if (!path.isEmpty() && !fit_box.isEmpty()) image = decoded ? std::move(*decoded) : decode_image(path, fit_box);
    if (_cancelled.load()) return;
    Q_EMIT iconReady(logo_url.value_or(QString()), path, image);
}

std::optional<QImage> IconLoader::decoded_logo(const QByteArray& bytes) const {
    // A body can pass for an image by its start or its type and still be
    // none (a page served as "image/png"): kept, it would stand for the logo
    // for good. Decoded into the box the owner shows it in, the work is not
    // done twice.
    QImage image = decode_image(bytes, fit_box.isEmpty() ? QSize(32, 32) : fit_box);
    if (image.isNull()) return std::nullopt;
    return image;
}

void IconLoader::run() {
    if (_cancelled.load()) return;
    if (!logo_url || logo_url->isEmpty()) {
        report(QString());
        return;
    }
    // The owner passes no folder when it could not make one. The signal hands
    // a logo on only as a file, so there is then no logo to report; a
    // relative path would put the files wherever the process happens to run.
    if (cache_dir.isEmpty() || QDir::isRelativePath(cache_dir)) {
        report(QString());
        return;
    }
    const QString& url = *logo_url;
    std::optional<Failure> failure;
    try {
        const QString path = QDir(cache_dir).filePath(icon_cache_file_name(url));
        if (url.startsWith(QStringLiteral("data:"))) {
            if (!QFileInfo::exists(path)) {
                const auto bytes = decode_data_url(url);
                std::optional<QImage> decoded;
                if (bytes && _is_image_payload(*bytes)) decoded = decoded_logo(*bytes);
                QDir().mkpath(cache_dir);
                if (!decoded || write_logo(path, *bytes, this)) {
                    report(QString());
                    return;
                }
                report(path, std::move(decoded));
                return;
            }
            report(path);
            return;
        }
        if (QFileInfo::exists(path)) {
            report(path);
            return;
        }
        if (_cancelled.load()) return;
        core::HttpRequest req;
        req.url = url;
        req.connect_timeout = TIMEOUT_SECS;
        req.read_timeout = TIMEOUT_SECS;
        core::apply(identity, req);
        req.max_body = MAX_LOGO_BYTES;
        req.cancel = &_cancelled;
        const auto res = core::http_get(req);
        if (_cancelled.load()) return;
        if (!res) {
            failure = Failure{res.error().kind_name(), res.error().message};
        } else if (!_is_image_payload(res->body, res->header("Content-Type"))) {
            report(QString());
            return;
        } else if (std::optional<QImage> decoded = decoded_logo(res->body); !decoded) {
            report(QString());
            return;
        } else {
            QDir().mkpath(cache_dir);
            failure = write_logo(path, res->body, this);
            if (!failure) {
                report(path, std::move(decoded));
                return;
            }
        }
    } catch (const std::exception& e) {
        failure = Failure{QStringLiteral("Exception"), QString::fromUtf8(e.what())};
    }
    core::debug_print(QStringLiteral("[Icon] ") + failure->kind + QStringLiteral(" for ") + url.left(80) +
                     QStringLiteral(": ") + failure->message);
    report(QString());
}

}  // namespace net
