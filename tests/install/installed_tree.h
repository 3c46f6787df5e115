// Shared by the install and package tests: the program's installation into a
// temporary DESTDIR (as `cmake --install` makes it) and small process helpers.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace install_test {

struct Run {
    int exit_code = -1;  // -1: did not start or crashed, -2: timed out
    QString output;      // standard output and error together
};

// Runs a command to its end with the given extra environment.
inline Run run(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(), int timeout_ms = 240000) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(30000)) {
        result.output = process.errorString();
        return result;
    }
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished();
        result.exit_code = -2;
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exit_code = process.exitCode();
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// Every file and link below `root`, as paths relative to it, sorted.
inline QStringList files_below(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// `cmake --install --strip` of the build folder with the prefix /usr (or
// `prefix`) into a fresh DESTDIR, the layout the Debian package has (whose
// program is stripped too).
class InstalledTree {
public:
    explicit InstalledTree(const QString& prefix = QStringLiteral("/usr")) : prefix_(prefix) {
        if (!destdir_.isValid()) {
            error_ = QStringLiteral("no temporary folder");
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), destdir_.path());
        const Run install = run(QStringLiteral(CMAKE_COMMAND),
                                {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--strip"),
                                 QStringLiteral("--prefix"), prefix_},
                                env);
        if (install.exit_code != 0) error_ = QStringLiteral("cmake --install failed:\n") + install.output;
    }

    // Empty when the installation worked.
    QString error() const { return error_; }
    QString root() const { return destdir_.path(); }
    QString prefix() const { return destdir_.path() + prefix_; }
    QString file(const QString& below_prefix) const { return prefix() + QLatin1Char('/') + below_prefix; }

private:
    QString prefix_;
    QTemporaryDir destdir_;
    QString error_;
};

}  // namespace install_test
