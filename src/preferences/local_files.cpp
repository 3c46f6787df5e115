#include "preferences/local_files.h"

#include "platform/fsutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace preferences {

namespace {

// The dot that starts the extension; a name whose only dot leads has none.
qsizetype extension_dot(const QString& file_name) {
    const qsizetype dot = file_name.lastIndexOf(u'.');
    return dot > 0 ? dot : -1;
}

}  // namespace

QString stored_extension(const QString& source_file_name) {
    const qsizetype dot = extension_dot(source_file_name);
    return dot < 0 ? QStringLiteral(".m3u") : source_file_name.mid(dot);
}

QString stored_base_name(const QString& playlist_name, const QString& source_file_name, const QString& os_name) {
    QString base = playlist_name.trimmed();
    if (base.isEmpty()) {
        const qsizetype dot = extension_dot(source_file_name);
        base = dot < 0 ? source_file_name : source_file_name.left(dot);
    }
    if (base.isEmpty()) base = QStringLiteral("playlist");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    base.replace(unsafe, QStringLiteral("_"));
    while (base.startsWith(u'_')) base.remove(0, 1);
    while (base.endsWith(u'_')) base.chop(1);
    if (base.isEmpty()) base = QStringLiteral("playlist");
    return platform::safe_filename(base, os_name);
}

std::expected<QString, StoreFailure> store_playlist_file(const QString& src_path, const QString& playlist_name,
                                                         const QString& folder, const QString& os_name) {
    const QFileInfo source(src_path);
    if (!source.exists()) return std::unexpected(StoreFailure{true, {}});
    if (!QDir().mkpath(folder))
        return std::unexpected(StoreFailure{false, QStringLiteral("Cannot create the folder %1").arg(folder)});
    if (!source.isFile())
        return std::unexpected(StoreFailure{false, QStringLiteral("%1 is not a file").arg(src_path)});
    const QString ext = stored_extension(source.fileName());
    const QString base = stored_base_name(playlist_name, source.fileName(), os_name);
    const QDir dir(folder);
    QString target = dir.filePath(base + ext);
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = dir.filePath(base + u'_' + QString::number(n) + ext);
    // QFile::copy never replaces an existing file, so a name taken meanwhile
    // fails instead of being overwritten. It keeps the permission bits.
    QFile in(src_path);
    if (!in.copy(target)) return std::unexpected(StoreFailure{false, in.errorString()});
    return QFileInfo(target).absoluteFilePath();
}

int open_probe(const QByteArray& path) {
    int flags = O_RDONLY | O_CLOEXEC;
#ifdef O_NONBLOCK
    flags |= O_NONBLOCK;
#endif
    const int fd = ::open(path.constData(), flags);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

bool local_file_needs_reopening(const QString& source, bool store_build, const OpenProbe& probe) {
    if (!store_build || source.isNull()) return false;
    QString path = source;
    if (path.startsWith(QStringLiteral("file://"))) path = QUrl(path).toLocalFile();
    if (!path.startsWith(u'/')) return false;
    return probe(QFile::encodeName(path)) == EPERM;
}

}  // namespace preferences
