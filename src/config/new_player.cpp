#include "config/new_player.h"

#include "config/config_host.h"
#include "config/diag.h"
#include "config/store_internal.h"
#include "core/prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <vector>

namespace config {

QString argv_text(const QStringList& argv) {
    QStringList quoted;
    for (const QString& arg : argv) quoted << u'\'' + arg + u'\'';
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

#ifdef Q_OS_UNIX

namespace {

// One report on the pipe from the helper processes to the parent.
struct Report {
    char kind;  // 'P': the child's pid; 'E': exec failed; 'F': fork failed
    int value;
};

void report(int fd, char kind, int value) {
    const Report r{kind, value};
    const char* p = reinterpret_cast<const char*>(&r);
    size_t left = sizeof r;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= size_t(n);
    }
}

void close_other_descriptors(int keep, long max_fd) {
    // Only async-signal-safe calls between fork and exec.
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    if (::close_range(3, unsigned(keep) - 1, 0) == 0 && ::close_range(unsigned(keep) + 1, ~0U, 0) == 0) return;
#endif
    for (long fd = 3; fd < max_fd; ++fd)
        if (fd != keep) ::close(int(fd));
}

QString errno_text(int code, const QString& path) {
    return QStringLiteral("[Errno %1] %2: '%3'").arg(code).arg(QString::fromLocal8Bit(std::strerror(code)), path);
}

}  // namespace

core::Result<qint64> spawn_detached(const QStringList& argv) {
    if (argv.isEmpty() || argv.front().isEmpty()) return core::fail(QStringLiteral("No program to start"));
    QString program = argv.front();
    if (!program.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty()) return core::fail(errno_text(ENOENT, program), ENOENT);
        program = found;
    }
    // Everything the children need is prepared before fork: after it, only
    // async-signal-safe calls are allowed in a threaded process.
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> args;
    for (const QString& arg : argv) args.push_back(QFile::encodeName(arg));
    std::vector<char*> cargv;
    for (auto& arg : args) cargv.push_back(arg.data());
    cargv.push_back(nullptr);
    const long max_fd = ::sysconf(_SC_OPEN_MAX) > 0 ? ::sysconf(_SC_OPEN_MAX) : 4096;

    int pipefd[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) return core::fail(errno_text(errno, program), errno);
    const int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devnull < 0) {
        const int code = errno;
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        return core::fail(errno_text(code, QStringLiteral("/dev/null")), code);
    }

    const pid_t middle = ::fork();
    if (middle < 0) {
        const int code = errno;
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        ::close(devnull);
        return core::fail(errno_text(code, program), code);
    }
    if (middle == 0) {
        // The middle process gives the child a new session and then leaves,
        // so the child is nobody's child here and never our zombie.
        ::setsid();
        const pid_t child = ::fork();
        if (child < 0) {
            report(pipefd[1], 'F', errno);
            ::_exit(1);
        }
        if (child > 0) {
            report(pipefd[1], 'P', int(child));
            ::_exit(0);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::dup2(devnull, 0);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        close_other_descriptors(pipefd[1], max_fd);
        ::execv(path.constData(), cargv.data());
        report(pipefd[1], 'E', errno);
        ::_exit(127);
    }

    ::close(pipefd[1]);
    ::close(devnull);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe ends when the child's exec closes its end (or the child exits).
    qint64 child_pid = -1;
    std::optional<Report> problem;
    Report r{};
    size_t have = 0;
    for (;;) {
        const ssize_t n = ::read(pipefd[0], reinterpret_cast<char*>(&r) + have, sizeof r - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += size_t(n);
        if (have < sizeof r) continue;
        have = 0;
        if (r.kind == 'P') child_pid = r.value;
        else problem = r;
    }
    ::close(pipefd[0]);
    if (problem) return core::fail(errno_text(problem->value, program), problem->value);
    if (child_pid < 0) return core::fail(QStringLiteral("The new process could not be started"));
    return child_pid;
}

#else

core::Result<qint64> spawn_detached(const QStringList& argv) {
    if (argv.isEmpty() || argv.front().isEmpty()) return core::fail(QStringLiteral("No program to start"));
    QProcess process;
    process.setProgram(argv.front());
    process.setArguments(argv.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) return core::fail(process.errorString());
    return pid;
}

#endif

void ConfigStore::open_new_player() {
    const QStringList argv = _relaunch_command ? _relaunch_command() : QStringList{};
    auto started = argv.isEmpty() ? core::Result<qint64>(core::fail(QStringLiteral("No command to start a new player")))
                                  : spawn_detached(argv);
    if (started) {
        log(QStringLiteral("[NewPlayer] Launched new instance: ") + argv_text(argv));
        return;
    }
    log(QStringLiteral("[NewPlayer] Failed to launch: ") + started.error().message);
    core::prompts().warning(dialog_parent(), QCoreApplication::translate("MainWindow", "New Player"),
                            QCoreApplication::translate("MainWindow", "Could not open a new player window:") + u'\n' + started.error().message);
}

}  // namespace config
