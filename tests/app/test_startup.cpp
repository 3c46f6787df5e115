#include "app_base/folders.h"
#include "app/main_module.h"
#include "app/run.h"
#include "platform/runtime.h"
#include "support/temp_home.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

// Start-up pieces in process, and the whole start-up in a helper process that
// runs the real entry function (see run_probe.cpp).
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void language_setting_data();
    void language_setting();
    void proxy_variables_removed();
    void xcb_under_wayland();
    void stderr_log_file();
    void stderr_log_only_when_standalone();
    void window_opens_maximised();
    void broken_libmpv_data();
    void broken_libmpv();

private:
    struct Probe {
        int exit_code = -1;
        QStringList lines;
        QByteArray standard_error;
        qint64 pid = 0;
        QString line(const QString& kind) const {
            for (const QString& l : lines)
                if (l.startsWith(kind + QLatin1Char('\t'))) return l.mid(kind.size() + 1);
            return {};
        }
    };
    Probe run_probe(const support::TempHome& home, const QMap<QString, QString>& extra_env = {});
};

TestStartup::Probe TestStartup::run_probe(const support::TempHome& home, const QMap<QString, QString>& extra_env) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), home.path());
    for (auto it = extra_env.begin(); it != extra_env.end(); ++it) env.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(RUN_PROBE), {});
    Probe probe;
    if (!process.waitForStarted(10000)) return probe;
    probe.pid = process.processId();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return probe;
    }
    probe.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    probe.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    probe.standard_error = process.readAllStandardError();
    return probe;
}

void TestStartup::language_setting_data() {
    QTest::addColumn<QByteArray>("config");  // "-": no file
    QTest::addColumn<QString>("expected");   // "<none>": a stored null
    QTest::newRow("no file") << QByteArray("-") << "en";
    QTest::newRow("german") << QByteArray(R"({"volume": 50, "language": "de"})") << "de";
    QTest::newRow("not json") << QByteArray("{\"language\": \"de\"") << "en";
    QTest::newRow("top-level list") << QByteArray(R"([{"language": "de"}])") << "en";
    QTest::newRow("no key") << QByteArray(R"({"theme": "dark"})") << "en";
    QTest::newRow("null") << QByteArray(R"({"language": null})") << "<none>";
    QTest::newRow("number") << QByteArray(R"({"language": 7})") << "en";
    QTest::newRow("unsupported kept") << QByteArray(R"({"language": "xx"})") << "xx";
    QTest::newRow("empty file") << QByteArray("") << "en";
    QTest::newRow("as the store writes it") << QByteArray("\xef\xbb\xbf{\n  \"gain\": NaN,\n  \"language\": \"fr\"\n}") << "fr";
    QTest::newRow("truncated") << QByteArray(R"({"language": "de", "volume": 5)") << "en";
    QTest::newRow("not utf-8") << QByteArray("{\"language\": \"d\xff\"}") << "en";
    // Special files: the start neither blocks nor reads without end.
    QTest::newRow("fifo") << QByteArray("<fifo>") << "en";
    QTest::newRow("link to /dev/zero") << QByteArray("<zero>") << "en";
}

void TestStartup::language_setting() {
    QFETCH(QByteArray, config);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("config.json")));
    const bool special = config.startsWith('<');
    if (config == "<fifo>") QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    if (config == "<zero>") QVERIFY(::symlink("/dev/zero", path.constData()) == 0);
    if (config != "-" && !special) support::write_file(dir.filePath(QStringLiteral("config.json")), config);
    const std::optional<QString> language = app::read_language_setting(dir.path());
    QCOMPARE(language.value_or(QStringLiteral("<none>")), expected);
    // Read only: the file is left as it was.
    if (config != "-" && !special) QCOMPARE(support::read_file(dir.filePath(QStringLiteral("config.json"))), config);
}

void TestStartup::proxy_variables_removed() {
    support::TempHome home;
    home.set_env("https_proxy", QStringLiteral("http://u:p@proxy:3128"));
    home.set_env("ALL_PROXY", QStringLiteral("socks5://proxy:1080"));
    home.set_env("NO_PROXY", QStringLiteral("localhost"));
    app::remove_proxy_environment();
    for (const char* name : app::PROXY_VARIABLES) QVERIFY2(!qEnvironmentVariableIsSet(name), name);
    QVERIFY(qEnvironmentVariableIsSet("NO_PROXY"));
    app::remove_proxy_environment();  // nothing left to remove: no error
}

void TestStartup::xcb_under_wayland() {
    support::TempHome home;
    home.unset_env("QT_QPA_PLATFORM");
    home.unset_env("WAYLAND_DISPLAY");
    app::prefer_xcb_on_wayland();
    QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    home.set_env("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    app::prefer_xcb_on_wayland();
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The user's own choice stays.
    home.set_env("QT_QPA_PLATFORM", QStringLiteral("wayland"));
    app::prefer_xcb_on_wayland();
    QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
}

void TestStartup::stderr_log_file() {
    support::TempHome home;
    home.set_env("TMPDIR", home.path());
    QCOMPARE(app::stderr_log_path(4242), home.path() + QStringLiteral("/QuarvoPlayer-stderr-4242.log"));
    home.unset_env("TMPDIR");
    QCOMPARE(app::stderr_log_path(7), QStringLiteral("/tmp/QuarvoPlayer-stderr-7.log"));

    const auto mode_of = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const QString fresh = home.file(QStringLiteral("fresh.log"));
    const mode_t old_mask = ::umask(0);
    core::Result<int> fd = app::open_stderr_log(fresh);
    ::umask(old_mask);
    QVERIFY(fd.has_value());
    QCOMPARE(::write(*fd, "x", 1), ssize_t(1));
    ::close(*fd);
    QCOMPARE(mode_of(fresh), 0600);

    // A link planted at the name is not followed, and its target is untouched.
    const QString victim = home.file(QStringLiteral("victim.txt"));
    support::write_file(victim, "precious");
    const QString planted = home.file(QStringLiteral("planted.log"));
    QVERIFY(QFile::link(victim, planted));
    QVERIFY(!app::open_stderr_log(planted).has_value());
    QCOMPARE(support::read_file(victim), QByteArray("precious"));
    const QString dangling = home.file(QStringLiteral("dangling.log"));
    QVERIFY(QFile::link(home.file(QStringLiteral("would-be-created")), dangling));
    QVERIFY(!app::open_stderr_log(dangling).has_value());
    QVERIFY(!QFileInfo::exists(home.file(QStringLiteral("would-be-created"))));

    // A stale log of ours from an earlier process with the same id is reused, emptied.
    const QString stale = home.file(QStringLiteral("stale.log"));
    support::write_file(stale, "old contents");
    ::chmod(QFile::encodeName(stale).constData(), 0644);
    fd = app::open_stderr_log(stale);
    QVERIFY(fd.has_value());
    ::close(*fd);
    QCOMPARE(support::read_file(stale), QByteArray());
    QCOMPARE(mode_of(stale), 0600);

    // A second name for someone else's file is refused.
    const QString linked = home.file(QStringLiteral("linked.log"));
    QVERIFY(::link(QFile::encodeName(victim).constData(), QFile::encodeName(linked).constData()) == 0);
    QVERIFY(!app::open_stderr_log(linked).has_value());
    QCOMPARE(support::read_file(victim), QByteArray("precious"));
}

void TestStartup::stderr_log_only_when_standalone() {
    support::TempHome home;
    home.set_env("TMPDIR", home.path());
    const QString log = app::stderr_log_path(::getpid());
    QCOMPARE(app::start_stderr_log(false), std::nullopt);
    QVERIFY(!QFileInfo::exists(log));

    // Standard error comes back to this test before anything is checked.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    QVERIFY(saved >= 0);
    const std::optional<QString> switched = app::start_stderr_log(true);
    std::fputs("to the log\n", stderr);
    std::fflush(stderr);
    const bool restored = ::dup2(saved, STDERR_FILENO) >= 0;
    ::close(saved);
    QVERIFY(restored);
    QCOMPARE(switched, std::optional<QString>(log));
    QCOMPARE(support::read_file(log), QByteArray("to the log\n"));
}

void TestStartup::window_opens_maximised() {
    support::TempHome home;
    const Probe probe = run_probe(home, {{QStringLiteral("https_proxy"), QStringLiteral("http://proxy:3128")},
                                         {QStringLiteral("ALL_PROXY"), QStringLiteral("socks5://proxy:1080")},
                                         {QStringLiteral("SOCKS_PROXY"), QStringLiteral("socks5://proxy:1080")}});
    QVERIFY2(probe.exit_code == 0, probe.standard_error.constData());
    QCOMPARE(probe.line(QStringLiteral("window")), QStringLiteral("Quarvo Player\tmaximized=1\tlanguage=en"));
    QCOMPARE(probe.line(QStringLiteral("proxies")), QString());
    QCOMPARE(probe.line(QStringLiteral("style")), QStringLiteral("fusion"));
    QCOMPARE(probe.line(QStringLiteral("desktop")), QStringLiteral("quarvo-player"));
    QCOMPARE(probe.line(QStringLiteral("critical")), QString());
    // The window shows the program's own icon.
    const QSize icon = QImage(app::get_icon_path(QStringLiteral("app.png"))).size();
    QVERIFY(!icon.isEmpty());
    QCOMPARE(probe.line(QStringLiteral("icon")), QStringLiteral("%1x%2").arg(icon.width()).arg(icon.height()));

    // Standard error goes to a private per-process log only in the standalone
    // build, the one whose pruning removes old logs; else it stays where it was
    // and no file is left in the temporary folder.
    const QString log = home.path() + QStringLiteral("/QuarvoPlayer-stderr-%1.log").arg(probe.pid);
    if (platform::is_standalone()) {
        QVERIFY2(QFileInfo(log).isFile(), qPrintable(log));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(log).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
        QVERIFY(support::read_file(log).contains("probe standard error"));
    } else {
        QVERIFY2(!QFileInfo::exists(log), qPrintable(log));
        QVERIFY(probe.standard_error.contains("probe standard error"));
    }

    // The language read at start is recorded on the window, a stored null as none.
    support::write_file(app::get_config_dir() + QStringLiteral("/config.json"), R"({"language": "de"})");
    QCOMPARE(run_probe(home).line(QStringLiteral("window")), QStringLiteral("Quarvo Player\tmaximized=1\tlanguage=de"));
    support::write_file(app::get_config_dir() + QStringLiteral("/config.json"), R"({"language": null})");
    QCOMPARE(run_probe(home).line(QStringLiteral("window")),
             QStringLiteral("Quarvo Player\tmaximized=1\tlanguage=<none>"));
}

void TestStartup::broken_libmpv_data() {
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString en_first =
        QStringLiteral("Quarvo Player cannot start because its video component (libmpv) could not be loaded.");
    QTest::newRow("english") << QByteArray("{}") << "Installation Problem" << en_first
                             << "Please reinstall Quarvo Player.";
    QTest::newRow("german") << QByteArray(R"({"language": "de"})") << "Installationsproblem"
                            << "Quarvo Player kann nicht starten, weil seine Videokomponente (libmpv) nicht geladen "
                               "werden konnte."
                            << "Bitte installieren Sie Quarvo Player neu.";
    QTest::newRow("system language C") << QByteArray(R"({"language": null})") << "Installation Problem" << en_first
                                       << "Please reinstall Quarvo Player.";
}

void TestStartup::broken_libmpv() {
    QFETCH(QByteArray, config);
    QFETCH(QString, title);
    QFETCH(QString, first);
    QFETCH(QString, second);
    support::TempHome home;
    const QString libs = home.file(QStringLiteral("libs"));
    support::write_file(libs + QStringLiteral("/libmpv.so.2"), "this is not a shared library");
    // The private home's settings folder, as the helper process will see it.
    support::write_file(app::get_config_dir() + QStringLiteral("/config.json"), config);
    const QString library_path = libs + QLatin1Char(':') + qEnvironmentVariable("LD_LIBRARY_PATH");
    const Probe probe = run_probe(home, {{QStringLiteral("LD_LIBRARY_PATH"), library_path},
                                         {QStringLiteral("LC_ALL"), QStringLiteral("C")},
                                         {QStringLiteral("LANG"), QStringLiteral("C")}});
    QCOMPARE(probe.exit_code, 1);
    QCOMPARE(probe.line(QStringLiteral("window")), QString());
    const QStringList box = probe.line(QStringLiteral("critical")).split(QLatin1Char('\t'));
    QCOMPARE(box.size(), 2);
    QCOMPARE(box[0], title);
    const QStringList paragraphs = box[1].split(QStringLiteral("||"));
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs[0], first);
    QCOMPARE(paragraphs[1], second);
    // The loader's own text, untranslated, naming the broken library.
    QVERIFY2(paragraphs[2].contains(libs + QStringLiteral("/libmpv.so.2")), qPrintable(paragraphs[2]));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
