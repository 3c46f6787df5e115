#include "config/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace config {

namespace {

QString not_regular() {
    return QCoreApplication::translate("MainWindow", "It is not a regular file (a device, a pipe or a folder).");
}

QString too_large() {
    return QCoreApplication::translate("MainWindow", "It is larger than %1 MiB, far more than any settings file holds.")
        .arg(MAX_SETTINGS_FILE_BYTES / (1024 * 1024));
}

}  // namespace

std::optional<QString> dangling_link_reason(const QString& path) {
    const QFileInfo link(path);
    if (!link.isSymLink() || link.exists()) return std::nullopt;
    const QString target = link.symLinkTarget();
    if (QFileInfo(target).absoluteDir().exists()) return std::nullopt;
    return QCoreApplication::translate("MainWindow", "It is a link to %1, which does not exist.").arg(target);
}

std::expected<QByteArray, QString> read_settings_file(const QString& path) {
#ifdef Q_OS_UNIX
    // Opened without waiting (a FIFO would wait for a writer) and checked on
    // the open descriptor, so the file cannot be swapped between the check
    // and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return std::unexpected(not_regular());
    if (st.st_size > MAX_SETTINGS_FILE_BYTES) return std::unexpected(too_large());
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qint64 have = 0;
    for (;;) {
        // One byte of room beyond the limit tells a file that grew past it.
        if (have == bytes.size()) {
            if (have > MAX_SETTINGS_FILE_BYTES) return std::unexpected(too_large());
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(have * 2 + 4096, MAX_SETTINGS_FILE_BYTES + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (n == 0) break;
        have += n;
    }
    if (have > MAX_SETTINGS_FILE_BYTES) return std::unexpected(too_large());
    bytes.truncate(static_cast<qsizetype>(have));
    return bytes;
#else
    const QFileInfo info(path);
    if (!info.isFile()) return std::unexpected(not_regular());
    if (info.size() > MAX_SETTINGS_FILE_BYTES) return std::unexpected(too_large());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(file.errorString());
    QByteArray bytes = file.read(MAX_SETTINGS_FILE_BYTES + 1);
    if (file.error() != QFileDevice::NoError) return std::unexpected(file.errorString());
    if (bytes.size() > MAX_SETTINGS_FILE_BYTES) return std::unexpected(too_large());
    return bytes;
#endif
}

}  // namespace config
