#include "net/binary_downloader.h"

#include "core/diagnostics.h"
#include "core/http_client.h"
#include "platform/fsutil.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace net {

namespace {

QString seconds_text(double secs) {
    QString s = QString::number(secs, 'g', 12);
    if (!s.contains(u'.') && !s.contains(u'e')) s += QStringLiteral(".0");
    return s;
}

std::optional<QString> normalised_digest(const QString& digest) {
    if (digest.isEmpty()) return std::nullopt;
    return digest.toLower();
}

// A failure on its way to the message table.
struct Failure {
    enum Row { Timeout, Connection, Status, Other } row = Other;
    QString kind;  // shown for Other
    QString text;
    int status = 0;
};

}  // namespace

BinaryDownloader::BinaryDownloader(QString url_, QString dest_, double timeout_, const QString& expected)
    : url(std::move(url_)),
      dest(std::move(dest_)),
      timeout(timeout_),
      expected_sha256(normalised_digest(expected)),
      _part(dest + u'.' + QString::number(quintptr(this), 16) + QStringLiteral(".part")) {}

void BinaryDownloader::_discard_part() const { QFile::remove(_part); }

void BinaryDownloader::run() {
    const auto attempt = [this]() -> std::optional<Failure> {
        const QString folder = QFileInfo(dest).absolutePath();
        if (!QDir().mkpath(folder))
            return Failure{Failure::Other, QStringLiteral("OSError"), QStringLiteral("cannot create folder '%1'").arg(folder)};

        QFile part(_part);
        std::optional<Failure> write_failure;
        bool body_started = false;
        core::HttpRequest req;
        req.url = url;
        req.connect_timeout = timeout;
        req.read_timeout = timeout;
        req.chunk_size = 65536;
        const auto res = core::http_stream(
            req,
            [&](QByteArrayView chunk) {
                if (part.write(chunk.data(), chunk.size()) != chunk.size()) {
                    write_failure = Failure{Failure::Other, QStringLiteral("OSError"), part.errorString()};
                    return false;
                }
                return true;
            },
            [&](const core::HttpResponse&) {
                body_started = true;
                if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    write_failure = Failure{Failure::Other, QStringLiteral("OSError"),
                                            QStringLiteral("%1: '%2'").arg(part.errorString(), _part)};
                    return false;
                }
                return true;
            });
        part.close();
        if (write_failure) return write_failure;
        if (!res) {
            const core::HttpError& e = res.error();
            switch (e.kind) {
            case core::HttpErrorKind::ConnectTimeout:
                return Failure{Failure::Timeout, e.kind_name(), e.message};
            case core::HttpErrorKind::ReadTimeout:
                // Silence before the answer is a time-out; once the body streams it is a broken connection.
                return Failure{body_started ? Failure::Connection : Failure::Timeout, e.kind_name(), e.message};
            case core::HttpErrorKind::Resolve:
            case core::HttpErrorKind::Connect:
            case core::HttpErrorKind::Proxy:
            case core::HttpErrorKind::Tls:
                return Failure{Failure::Connection, e.kind_name(), e.message};
            case core::HttpErrorKind::Status:
                return Failure{Failure::Status, e.kind_name(), e.message, e.status};
            default:
                return Failure{Failure::Other, e.kind_name(), e.message};
            }
        }
        if (QFileInfo(_part).size() == 0)
            return Failure{Failure::Other, QStringLiteral("Exception"), QStringLiteral("Download completed but file is empty")};
        if (expected_sha256) {
            QFile f(_part);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (!f.open(QIODevice::ReadOnly))
                return Failure{Failure::Other, QStringLiteral("OSError"), f.errorString()};
            while (!f.atEnd()) {
                const QByteArray block = f.read(65536);
                if (block.isEmpty() && f.error() != QFileDevice::NoError)
                    return Failure{Failure::Other, QStringLiteral("OSError"), f.errorString()};
                hash.addData(block);
            }
            if (QString::fromLatin1(hash.result().toHex()) != *expected_sha256)
                return Failure{Failure::Other, QStringLiteral("Exception"),
                               QStringLiteral("Downloaded image failed its signed hash check")};
        }
        if (const auto moved = platform::atomic_replace(_part, dest); !moved)
            return Failure{Failure::Other, QStringLiteral("OSError"), moved.error().message};
        return std::nullopt;
    };

    std::optional<Failure> failure;
    try {
        failure = attempt();
    } catch (const std::exception& e) {
        failure = Failure{Failure::Other, QStringLiteral("Exception"), QString::fromUtf8(e.what())};
    }
    if (!failure) {
        _emit(&BinaryDownloader::resultReady, dest);
        return;
    }
    _discard_part();
    QString message;
    switch (failure->row) {
    case Failure::Timeout:
        message = QStringLiteral("Timeout downloading '%1' (timeout=%2s): %3").arg(url, seconds_text(timeout), failure->text);
        break;
    case Failure::Connection:
        message = QStringLiteral("Connection failed for '%1': %2").arg(url, failure->text);
        break;
    case Failure::Status:
        message = QStringLiteral("HTTP error %1 downloading '%2': %3")
                      .arg(failure->status ? QString::number(failure->status) : QStringLiteral("?"), url, failure->text);
        break;
    case Failure::Other:
        message = QStringLiteral("Failed to download '%1' to '%2': %3: %4").arg(url, dest, failure->kind, failure->text);
        break;
    }
    _emit(&BinaryDownloader::error, core::redact(message));
}

}  // namespace net
