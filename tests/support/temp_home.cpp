#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace support {

void hold_stdin() {
    if (::fcntl(0, F_GETFD) != -1) return;
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd > 0) {
        ::dup2(fd, 0);
        ::close(fd);
    }
}

TempHome::TempHome() {
    hold_stdin();
    if (!dir_.isValid()) qFatal("TempHome: cannot create a temporary folder");
    for (const char* sub : {"config", "cache", "data", "state", "runtime", "Videos", "Pictures"})
        QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(file(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    set_env("HOME", dir_.path());
    set_env("XDG_CONFIG_HOME", file(QStringLiteral("config")));
    set_env("XDG_CACHE_HOME", file(QStringLiteral("cache")));
    set_env("XDG_DATA_HOME", file(QStringLiteral("data")));
    set_env("XDG_STATE_HOME", file(QStringLiteral("state")));
    for (const char* name : {"SNAP", "SNAP_USER_DATA", "SNAP_USER_COMMON", "FLATPAK_ID", "APPIMAGE",
                             "TAVRIN_RECORDINGS_DIR", "TAVRIN_SCREENSHOTS_DIR", "XDG_VIDEOS_DIR", "XDG_PICTURES_DIR"})
        unset_env(name);
}

TempHome::~TempHome() {
    for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
        if (it.value()) qputenv(it.key().constData(), *it.value());
        else qunsetenv(it.key().constData());
    }
}

QString TempHome::config_dir() const { return file(QStringLiteral("config")); }
QString TempHome::cache_dir() const { return file(QStringLiteral("cache")); }

void TempHome::set_env(const char* name, const QString& value) {
    if (!saved_.contains(name))
        saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    qputenv(name, value.toUtf8());
}

void TempHome::unset_env(const char* name) {
    if (!saved_.contains(name))
        saved_.insert(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    qunsetenv(name);
}

void write_file(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        qFatal("write_file: cannot write %s", qPrintable(path));
}

QByteArray read_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

}  // namespace support
