#include "app/main_module.h"

#include "core/diagnostics.h"
#include "app_base/folders.h"
#include "app/run.h"
#include "platform/runtime.h"
#include "player/libmpv.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

QString stderr_log_path(qint64 pid) {
    QString temp = qEnvironmentVariable("TMPDIR");
    if (temp.isEmpty()) temp = QStringLiteral("/tmp");
    return temp + QStringLiteral("/QuarvoPlayer-stderr-") + QString::number(pid) + QStringLiteral(".log");
}

core::Result<int> open_stderr_log(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // The temporary folder is shared: a link planted at our name must not
    // send our log (or a truncation) anywhere else.
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return core::fail(QString::fromLocal8Bit(std::strerror(errno)), errno);

    // A file left by an earlier process with the same id: reuse it only when
    // it is plainly ours.
    fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return core::fail(QString::fromLocal8Bit(std::strerror(errno)), errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        ::close(fd);
        return core::fail(QStringLiteral("refusing to reuse %1").arg(path), EEXIST);
    }
    if (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0) {
        const int error = errno;
        ::close(fd);
        return core::fail(QString::fromLocal8Bit(std::strerror(error)), error);
    }
    return fd;
}

std::optional<QString> redirect_stderr_to_log() {
    const QString path = stderr_log_path(::getpid());
    const core::Result<int> fd = open_stderr_log(path);
    if (!fd) return std::nullopt;
    std::fflush(stderr);
    const bool switched = ::dup2(*fd, STDERR_FILENO) >= 0;
    ::close(*fd);
    if (!switched) return std::nullopt;
    return path;
}

std::optional<QString> start_stderr_log(bool standalone) {
    if (!standalone) return std::nullopt;
    return redirect_stderr_to_log();
}

const std::optional<QString>& MPV_LOAD_ERROR() {
    static const std::optional<QString> error = []() -> std::optional<QString> {
        if (player::mpv()) return std::nullopt;
        return player::mpv_load_error();
    }();
    return error;
}

int main_module(int argc, char** argv) {
    // First, while this is the process's only thread.
    platform::limit_allocator_arenas();
    start_stderr_log(platform::is_standalone());
    try {
        // The platform paths component is part of every build.
        set_platform_module_available(true);
        // Loading libmpv never fails start-up here: a failure is kept as text
        // and reported by run with its box.
        (void)MPV_LOAD_ERROR();
        core::debug_print(QStringLiteral("[Startup] libmpv"),
                    MPV_LOAD_ERROR() ? *MPV_LOAD_ERROR() : QStringLiteral("loaded"));
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Start-up failed: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "Start-up failed: unknown error\n");
    }
    return 1;
}

}  // namespace app
