#include "playback/local_paths.h"

#include <QDir>
#include <QFileInfo>

namespace playback {

namespace {

QString expand_home(const QString& path) {
    if (path == u"~") return QDir::homePath();
    if (path.startsWith(QStringLiteral("~/"))) return QDir::homePath() + path.mid(1);
    return path;
}

QString resolved(const QString& path) {
    const QFileInfo info(expand_home(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

bool is_same_local_file(const QString& source, const QString& file) {
    if (source.isEmpty() || file.isEmpty() || source.contains(QStringLiteral("://"))) return false;
    return resolved(source) == resolved(file);
}

std::optional<QString> local_parent_dir(const QString& source) {
    if (source.isEmpty()) return std::nullopt;
    const QFileInfo info(resolved(source));
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) return std::nullopt;
    return folder;
}

}  // namespace playback
