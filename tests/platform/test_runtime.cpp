// Process preparation, the crash log (with a real crash in a child process),
// program location, and the relaunch and restart rules for macOS, Windows and
// Linux (with a real process-image replacement in a child process).
#include "platform/constants.h"
#include "platform/runtime.h"

#include <QtTest>

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

using namespace platform;

namespace {

const QString kRunning = QStringLiteral("/usr/bin/host-exe");

std::optional<BuildDescriptor> descriptor(bool standalone, const QString& dir = {}, const QString& exe = {}) {
    return BuildDescriptor{standalone, dir, exe};
}

bool fd_is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

QByteArray slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Child-process probes, run by main() before the test object when their variable is set.
int crash_probe() {
    CrashLogOptions options;
    options.os_name = QStringLiteral("win32");  // the crash log is a Windows and macOS feature
    if (!enable_crash_log(qEnvironmentVariable("TAVRIN_CRASH_PROBE"), options)) return 3;
    std::raise(SIGSEGV);
    return 4;
}

int restart_probe() {
    const QByteArray stage = qgetenv("TAVRIN_RESTART_PROBE");
    if (stage == "after") {
        std::printf("after %lld %s\n", (long long)::getpid(),
                    qPrintable(ProcessFacts::current().argv.join(QLatin1Char('|'))));
        return 0;
    }
    std::printf("before %lld\n", (long long)::getpid());
    qputenv("TAVRIN_RESTART_PROBE", "after");
    const auto result = restart_in_place();
    std::printf("failed %s\n", result ? "no error" : qPrintable(result.error().message));
    return 5;
}

}  // namespace

class RuntimeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { _reset_crash_log_for_tests(); }
    void cleanupTestCase() { _reset_crash_log_for_tests(); }

    void prepare_process_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("identity");  // "packaged", "plain", "throws"
        QTest::addColumn<int>("gl_calls");
        QTest::addColumn<QStringList>("id_set");
        QTest::addColumn<bool>("streams_made_safe");
        const QStringList aumid{QStringLiteral("Quarvo.QuarvoPlayer")};
        QTest::newRow("linux") << "linux" << "plain" << 0 << QStringList{} << false;
        QTest::newRow("macos") << "darwin" << "plain" << 1 << QStringList{} << false;
        QTest::newRow("windows plain") << "win32" << "plain" << 0 << aumid << true;
        QTest::newRow("windows packaged") << "win32" << "packaged" << 0 << QStringList{} << true;
        QTest::newRow("windows identity fails") << "win32" << "throws" << 0 << QStringList{} << true;
    }
    void prepare_process() {
        QFETCH(QString, os);
        QFETCH(QString, identity);
        QFETCH(int, gl_calls);
        QFETCH(QStringList, id_set);
        QFETCH(bool, streams_made_safe);

        int gl = 0;
        QStringList ids;
        QStringList safe;
        PrepareOptions options;
        options.os_name = os;
        options.mac_gl = [&]() -> bool {
            ++gl;
            throw std::runtime_error("no OpenGL");  // swallowed
        };
        options.win32 = Win32Services{[&]() -> bool {
                                          if (identity == QLatin1String("throws")) throw std::runtime_error("no kernel32");
                                          return identity == QLatin1String("packaged");
                                      },
                                      [&](const QString& id) {
                                          ids << id;
                                          return true;
                                      }};
        options.streams = std::vector<StdStream>{{[] { return true; }, [&] { safe << QStringLiteral("out"); }},
                                                 {[] { return true; }, [&] { safe << QStringLiteral("err"); }}};
        platform::prepare_process(options);
        QCOMPARE(gl, gl_calls);
        QCOMPARE(ids, id_set);
        QCOMPARE(safe, streams_made_safe ? (QStringList{"out", "err"}) : QStringList{});
    }

    void streams_are_handled_one_by_one() {
        QStringList safe;
        _stdio_never_raises({{[] { return false; }, [&] { safe << QStringLiteral("out"); }},
                             {[] { return true; }, [&] { safe << QStringLiteral("err"); }}});
        QCOMPARE(safe, QStringList{"err"});
        safe.clear();
        _stdio_never_raises({{[] { return true; }, [&]() { throw std::runtime_error("cannot reconfigure"); }},
                             {[]() -> bool { throw std::runtime_error("gone"); }, [&] { safe << QStringLiteral("x"); }},
                             {[] { return true; }, [&] { safe << QStringLiteral("last"); }}});
        QCOMPARE(safe, QStringList{"last"});
    }

    void mac_gl_defaults_need_no_application() {
        const QSurfaceFormat before = QSurfaceFormat::defaultFormat();
        QVERIFY(!_mac_gl_defaults());  // the application object exists already
        QCOMPARE(QSurfaceFormat::defaultFormat(), before);
        PrepareOptions options;
        options.os_name = QStringLiteral("darwin");
        platform::prepare_process(options);  // returns normally
    }

    void crash_log_by_platform_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<bool>("active");
        QTest::newRow("linux") << "linux" << true << false;
        QTest::newRow("macos hosted") << "darwin" << false << false;
        QTest::newRow("macos standalone") << "darwin" << true << true;
        QTest::newRow("windows hosted") << "win32" << false << true;
        QTest::newRow("windows standalone") << "win32" << true << true;
    }
    void crash_log_by_platform() {
        QFETCH(QString, os);
        QFETCH(bool, standalone);
        QFETCH(bool, active);
        QTemporaryDir dir;
        const QString logs = dir.filePath(QStringLiteral("a/logs"));
        QList<bool> installs;
        CrashLogOptions options;
        options.os_name = os;
        options.standalone = standalone;
        options.enable = [&](int fd, bool all_threads) {
            installs << all_threads;
            return fd >= 0;
        };
        QCOMPARE(enable_crash_log(logs, options), active);
        QCOMPARE(QFileInfo::exists(logs + QStringLiteral("/crash.log")), active);
        QCOMPARE(QFileInfo::exists(logs), active);
        QCOMPARE(installs, active ? QList<bool>{true} : QList<bool>{});
        QCOMPARE(crash_log_fd() >= 0, active);
    }

    void crash_log_size_rule_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("after");
        QTest::newRow("at the limit: appended") << qint64(1048576) << qint64(1048577);
        QTest::newRow("above the limit: emptied") << qint64(1048577) << qint64(1);
        QTest::newRow("new file") << qint64(-1) << qint64(1);
    }
    void crash_log_size_rule() {
        QFETCH(qint64, size);
        QFETCH(qint64, after);
        QTemporaryDir dir;
        const QString log = dir.filePath(QStringLiteral("crash.log"));
        if (size >= 0) {
            QFile f(log);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(size));
        }
        int handler_fd = -1;
        CrashLogOptions options;
        options.os_name = QStringLiteral("win32");
        options.enable = [&](int fd, bool) {
            handler_fd = fd;
            return true;
        };
        QVERIFY(enable_crash_log(dir.path(), options));
        QCOMPARE(::write(handler_fd, "X", 1), ssize_t(1));
        QCOMPARE(QFileInfo(log).size(), after);
    }

    void crash_log_is_enabled_once() {
        QTemporaryDir dir;
        int calls = 0;
        CrashLogOptions options;
        options.os_name = QStringLiteral("win32");
        options.enable = [&](int, bool) { return ++calls > 0; };
        QVERIFY(enable_crash_log(dir.path(), options));
        const int fd = crash_log_fd();
        QVERIFY(enable_crash_log(dir.filePath(QStringLiteral("elsewhere")), options));
        QCOMPARE(calls, 1);
        QCOMPARE(crash_log_fd(), fd);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere"))));
    }

    void crash_log_failures_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("handler refuses") << "false";
        QTest::newRow("handler throws") << "throw";
        QTest::newRow("folder cannot be made") << "folder";
    }
    void crash_log_failures() {
        QFETCH(QString, how);
        QTemporaryDir dir;
        QString logs = dir.path();
        if (how == QLatin1String("folder")) {
            QFile blocker(dir.filePath(QStringLiteral("file")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            logs = blocker.fileName() + QStringLiteral("/logs");
        }
        int opened = -1;
        CrashLogOptions options;
        options.os_name = QStringLiteral("win32");
        options.enable = [&](int fd, bool) -> bool {
            opened = fd;
            if (how == QLatin1String("throw")) throw std::runtime_error("no handler");
            return how != QLatin1String("false");
        };
        QVERIFY(!enable_crash_log(logs, options));
        QCOMPARE(crash_log_fd(), -1);
        if (opened >= 0) QVERIFY2(!fd_is_open(opened), "the file opened for the failed handler stays open");

        // A later call tries again.
        options.enable = [](int, bool) { return true; };
        QCOMPARE(enable_crash_log(logs, options), how != QLatin1String("folder"));
    }

    // A real fault in a child process leaves its report in crash.log.
    void crash_report_is_written() {
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_CRASH_PROBE"), dir.filePath(QStringLiteral("logs")));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray report = slurp(dir.filePath(QStringLiteral("logs/crash.log")));
        QVERIFY2(report.startsWith("Fatal error: Segmentation fault (signal 11)"), report.constData());
        QVERIFY2(report.contains("Current thread (most recent call first):\n"), report.constData());
        QVERIFY2(report.contains("test_platform_runtime"), report.constData());  // frames of the program itself
    }

    void location_from_descriptor() {
        QVERIFY(!is_standalone(std::nullopt));
        QVERIFY(!is_standalone(BuildDescriptor{}));  // a missing flag counts as false
        QVERIFY(!program_dir(descriptor(false, QStringLiteral("/opt/t"), QStringLiteral("/opt/t/tavrin"))));
        QVERIFY(!program_exe(descriptor(false, QStringLiteral("/opt/t"), QStringLiteral("/opt/t/tavrin"))));
        QCOMPARE(program_dir(descriptor(true, QStringLiteral("/opt/t"))), std::optional<QString>(QStringLiteral("/opt/t")));
        QVERIFY(!program_dir(descriptor(true, QString())));
        QVERIFY(!program_exe(descriptor(true, QStringLiteral("/opt/t"), QString())));
        // The build always describes itself; whether it is the packaged one is a build setting.
        QVERIFY(is_compiled());
#if defined(TAVRIN_STANDALONE) && TAVRIN_STANDALONE
        QVERIFY(is_standalone());
        QCOMPARE(program_exe(), std::optional<QString>(running_executable()));
        QCOMPARE(program_dir(), std::optional<QString>(QFileInfo(running_executable()).absolutePath()));
#else
        QVERIFY(!is_standalone());
        QVERIFY(!program_exe());
        QVERIFY(!program_dir());
#endif
        if (qEnvironmentVariableIsEmpty("APPIMAGE")) QCOMPARE(relaunch_command(), QStringList{running_executable()});
    }

    void bundle_path_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("bundle");  // empty: none
        QTest::newRow("bundle") << "/Applications/Tavrin.app/Contents/MacOS" << true << "/Applications/Tavrin.app";
        QTest::newRow("trailing slash") << "/Applications/Tavrin.app/Contents/MacOS/" << true << "/Applications/Tavrin.app";
        QTest::newRow("hosted") << "/Applications/Tavrin.app/Contents/MacOS" << false << "";
        QTest::newRow("lower-case MacOS") << "/A/Tavrin.app/Contents/macos" << true << "";
        QTest::newRow("lower-case Contents") << "/A/Tavrin.app/contents/MacOS" << true << "";
        QTest::newRow("no .app") << "/A/Tavrin/Contents/MacOS" << true << "";
        QTest::newRow("other extension") << "/A/Tavrin.app.bak/Contents/MacOS" << true << "";
        QTest::newRow("linux folder") << "/opt/tavrin" << true << "";
    }
    void bundle_path() {
        QFETCH(QString, folder);
        QFETCH(bool, standalone);
        QFETCH(QString, bundle);
        const auto found = mac_bundle_path(descriptor(standalone, folder, folder + QStringLiteral("/Tavrin")));
        QCOMPARE(found.value_or(QString()), bundle);
    }

    void relaunch_rules_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("appimage");
        QTest::addColumn<QStringList>("expected");
        const QString exe = QStringLiteral("/opt/t/tavrin");
        QTest::newRow("windows standalone") << "win32" << true << "C:/x.AppImage" << QStringList{exe};
        QTest::newRow("windows") << "win32" << false << "" << QStringList{exe};
        QTest::newRow("linux appimage") << "linux" << true << "/home/u/T.AppImage" << QStringList{"/home/u/T.AppImage"};
        QTest::newRow("linux appimage not standalone") << "linux" << false << "/home/u/T.AppImage" << QStringList{exe};
        QTest::newRow("linux empty appimage") << "linux" << true << "" << QStringList{exe};
        QTest::newRow("linux") << "linux" << false << "" << QStringList{exe};
        QTest::newRow("macos hosted") << "darwin" << false << "" << QStringList{exe};
    }
    void relaunch_rules() {
        QFETCH(QString, os);
        QFETCH(bool, standalone);
        QFETCH(QString, appimage);
        QFETCH(QStringList, expected);
        // The AppImage rule does not look at the file: it may be gone.
        const EnvMap env{{QStringLiteral("APPIMAGE"), appimage},
                         {QStringLiteral("SNAP"), QStringLiteral("/snap/tavrin/3")},
                         {QStringLiteral("SNAP_INSTANCE_NAME"), QStringLiteral("quarvo-player")}};
        QCOMPARE(relaunch_argv(os, env, standalone, QStringLiteral("/opt/t/tavrin")), expected);
    }

    void darwin_rules_data() {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("exe");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("bundle") << "/A/T.app" << "/A/T.app/Contents/MacOS/T" << true << QStringList{}
                                << QStringList{"/usr/bin/open", "-n", "/A/T.app"};
        QTest::newRow("bundle with args") << "/A/T.app" << "" << true << QStringList{"--a", "b c"}
                                          << QStringList{"/usr/bin/open", "-n", "/A/T.app", "--args", "--a", "b c"};
        QTest::newRow("process exe") << "" << "/opt/T" << true << QStringList{"x"} << QStringList{"/opt/T", "x"};
        QTest::newRow("no exe") << "" << "" << true << QStringList{"x"} << QStringList{kRunning, "x"};
        QTest::newRow("hosted") << "" << "/opt/T" << false << QStringList{} << QStringList{kRunning};
    }
    void darwin_rules() {
        QFETCH(QString, bundle);
        QFETCH(QString, exe);
        QFETCH(bool, standalone);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, expected);
        const auto optional = [](const QString& s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
        QCOMPARE(darwin_relaunch_argv(optional(bundle), optional(exe), standalone, kRunning, extra), expected);
    }

    void windows_rules() {
        QCOMPARE(windows_restart_command(QStringLiteral("C:/T/t.exe"), {QStringLiteral("t"), QStringLiteral("-a"), QStringLiteral("b c")}),
                 std::make_pair(QStringLiteral("C:/T/t.exe"), QStringList{"-a", "b c"}));
        QCOMPARE(_windows_executable(QStringLiteral("win32"), QStringLiteral("C:/T/t.exe"), kRunning), QStringLiteral("C:/T/t.exe"));
        QCOMPARE(_windows_executable(QStringLiteral("win32"), QString(), kRunning), kRunning);
        QCOMPARE(_windows_executable(QStringLiteral("win32"), std::nullopt, kRunning), kRunning);
        QCOMPARE(_windows_executable(QStringLiteral("linux"), QStringLiteral("/opt/t"), kRunning), kRunning);
    }

    void restart_paths_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("folder");    // runtime folder
        QTest::addColumn<QString>("exe");       // process executable
        QTest::addColumn<QString>("appimage");  // "<file>" makes an existing file
        QTest::addColumn<QStringList>("args");  // after element 0
        QTest::addColumn<QString>("via");       // "start" or "exec"
        QTest::addColumn<QStringList>("command");

        const QString bundle_dir = QStringLiteral("/A/T.app/Contents/MacOS");
        const QString mac_exe = bundle_dir + QStringLiteral("/T");
        QTest::newRow("macos bundle") << "darwin" << true << bundle_dir << mac_exe << "" << QStringList{} << "start"
                                      << QStringList{"/usr/bin/open", "-n", "/A/T.app"};
        QTest::newRow("macos bundle args") << "darwin" << true << bundle_dir << mac_exe << "" << QStringList{"-p", "x y"}
                                           << "start"
                                           << QStringList{"/usr/bin/open", "-n", "/A/T.app", "--args", "-p", "x y"};
        QTest::newRow("macos no bundle") << "darwin" << true << "/opt/T" << "/opt/T/T" << "" << QStringList{"-p"}
                                         << "start" << QStringList{"/opt/T/T", "-p"};
        QTest::newRow("macos no exe") << "darwin" << true << "/opt/T" << "" << "" << QStringList{"-p"} << "start"
                                      << QStringList{kRunning, "-p"};
        QTest::newRow("macos hosted") << "darwin" << false << bundle_dir << mac_exe << "" << QStringList{"-p"} << "exec"
                                      << QStringList{kRunning, kRunning, "-p"};
        QTest::newRow("linux") << "linux" << false << "" << "" << "" << QStringList{"-a", "b"} << "exec"
                               << QStringList{kRunning, kRunning, "-a", "b"};
        QTest::newRow("linux appimage") << "linux" << true << "/tmp/.mount" << "/tmp/.mount/t" << "<file>"
                                        << QStringList{"-a"} << "exec" << QStringList{"<file>", "<file>", "-a"};
        QTest::newRow("linux appimage gone") << "linux" << true << "/tmp/.mount" << "/tmp/.mount/t" << "/nonexistent/T.AppImage"
                                             << QStringList{"-a"} << "exec" << QStringList{kRunning, kRunning, "-a"};
        QTest::newRow("linux appimage hosted") << "linux" << false << "" << "" << "<file>" << QStringList{} << "exec"
                                               << QStringList{kRunning, kRunning};
        QTest::newRow("windows standalone") << "win32" << true << "C:/T" << "C:/T/t.exe" << "" << QStringList{"-a", "b c"}
                                            << "start" << QStringList{"C:/T/t.exe", "-a", "b c"};
        QTest::newRow("windows hosted") << "win32" << false << "C:/T" << "C:/T/t.exe" << "" << QStringList{"-a"}
                                        << "start" << QStringList{kRunning, "-a"};
    }
    void restart_paths() {
        QFETCH(QString, os);
        QFETCH(bool, standalone);
        QFETCH(QString, folder);
        QFETCH(QString, exe);
        QFETCH(QString, appimage);
        QFETCH(QStringList, args);
        QFETCH(QString, via);
        QFETCH(QStringList, command);

        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("Tavrin.AppImage"));
        QFile(image).open(QIODevice::WriteOnly);
        if (appimage == QLatin1String("<file>")) appimage = image;
        command.replaceInStrings(QStringLiteral("<file>"), image);

        ProcessFacts facts{kRunning, QStringList{QStringLiteral("/proc/self/exe-as-started")} + args,
                           EnvMap{{QStringLiteral("APPIMAGE"), appimage}}, descriptor(standalone, folder, exe)};
        QStringList started;
        QStringList executed;
        RestartOptions options;
        options.os_name = os;
        options.facts = facts;
        options.start_detached = [&](const QString& program, const QStringList& arguments) {
            started = QStringList{program} + arguments;
            return true;
        };
        options.exec = [&](const QString& program, const QStringList& argv) {
            executed = QStringList{program} + argv;
            return OsError{QStringLiteral("Exec format error: ") + program, ENOEXEC, 0};
        };
        const auto result = restart_in_place(options);
        if (via == QLatin1String("start")) {
            QCOMPARE(started, command);
            QVERIFY(executed.isEmpty());
            QVERIFY(result.has_value() && *result);
        } else {
            QCOMPARE(executed, command);
            QVERIFY(started.isEmpty());
            // A failed replacement comes back unchanged and the process runs on.
            QVERIFY(!result.has_value());
            QCOMPARE(result.error().code, ENOEXEC);
        }
    }

    void failed_launch_is_false_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("throws");
        QTest::newRow("macos refuses") << "darwin" << false;
        QTest::newRow("macos throws") << "darwin" << true;
        QTest::newRow("windows refuses") << "win32" << false;
        QTest::newRow("windows throws") << "win32" << true;
    }
    void failed_launch_is_false() {
        QFETCH(QString, os);
        QFETCH(bool, throws);
        RestartOptions options;
        options.os_name = os;
        options.facts = ProcessFacts{kRunning, {QStringLiteral("t")}, {}, descriptor(true, QStringLiteral("/A/T.app/Contents/MacOS"), QStringLiteral("/A/T.app/Contents/MacOS/T"))};
        options.start_detached = [&](const QString&, const QStringList&) -> bool {
            if (throws) throw std::runtime_error("cannot start");
            return false;
        };
        const auto result = restart_in_place(options);
        QVERIFY(result.has_value());
        QVERIFY(!*result);
    }

    void mac_launch_waits_for_open_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("expected");
        QTest::newRow("exit 0") << "exit 0" << true;
        QTest::newRow("exit 1") << "exit 1" << false;
        QTest::newRow("hangs") << "exec sleep 30" << false;
    }
    void mac_launch_waits_for_open() {
        QFETCH(QString, script);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString tool = dir.filePath(QStringLiteral("open"));
        const QString seen = dir.filePath(QStringLiteral("args"));
        QFile f(tool);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s|' \"$@\" > '" + seen.toUtf8() + "'\n" + script.toUtf8() + "\n");
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(_mac_launch(tool, {QStringLiteral("-n"), QStringLiteral("/A/T.app")}, {tool, 1500}), expected);
        QVERIFY(timer.elapsed() < 10000);
        QTRY_COMPARE(slurp(seen), QByteArray("-n|/A/T.app|"));
    }

    void mac_launch_starts_other_programs_detached() {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("started"));
        QVERIFY(_mac_launch(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo yes > '%1'").arg(marker)}));
        QTRY_COMPARE(slurp(marker), QByteArray("yes\n"));
    }

    // The real replacement: same process id, the same arguments after element 0.
    void restart_replaces_the_process() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_RESTART_PROBE"), QStringLiteral("before"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), QStringLiteral("two words")});
        QVERIFY(child.waitForFinished(20000));
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QByteArray pid = lines[0].mid(7);
        QVERIFY(lines[0].startsWith("before "));
        QCOMPARE(lines[1], "after " + pid + " " + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                               "|--one|two words");
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("TAVRIN_CRASH_PROBE")) return crash_probe();
    if (qEnvironmentVariableIsSet("TAVRIN_RESTART_PROBE")) return restart_probe();
    QCoreApplication app(argc, argv);
    RuntimeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_runtime.moc"
