#include "installed_tree.h"
#include "support/x_display.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <fcntl.h>

using namespace install_test;
using support::XDisplay;

// The installed program as a desktop gets it: `cmake --install` into a
// temporary DESTDIR, its desktop entry and AppStream metadata checked by the
// desktop's own validators, and the program started by the entry's command
// with a private home. It must open its window with its toolbar icons and its
// catalogue taken from the installed folder, and never touch a file of the
// build or source tree (the tree it was built from is still there and would
// serve every file, so the test watches what it opens: every file system
// call under strace, and its mappings and open files in /proc).
class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everything_in_place();
    void copyright_names_the_licences_where_installed_data();
    void copyright_names_the_licences_where_installed();
    void icon_corners_transparent_data();
    void icon_corners_transparent();
    void desktop_entry_valid();
    void metainfo_valid();
    void installed_program_runs_data();
    void installed_program_runs();

private:
    QString desktop_file() const { return tree_->file(QStringLiteral("share/applications/" APP_ID ".desktop")); }
    QString data_dir() const { return tree_->file(QStringLiteral("share/" SHORT_NAME)); }
    QMap<QString, QString> desktop_entry() const;

    std::unique_ptr<InstalledTree> tree_;
    // One connection for the whole test: when its last client leaves, the X
    // server resets and may refuse the next one for a moment.
    XDisplay display_;
};

namespace {

bool under(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool in_tree_built_from(const QString& path) {
    return under(path, QStringLiteral(SOURCE_DIR)) || under(path, QStringLiteral(BUILD_DIR));
}

// The files process `pid` has mapped or open at this moment.
QSet<QString> files_in_use(qint64 pid) {
    QSet<QString> files;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    QFile maps(proc + QStringLiteral("/maps"));
    if (maps.open(QIODevice::ReadOnly)) {
        // address perms offset dev inode path
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype slash = line.indexOf(" /");
            if (slash >= 0) files.insert(QString::fromLocal8Bit(line.mid(slash + 1)).remove(QStringLiteral(" (deleted)")));
        }
    }
    const QDir fds(proc + QStringLiteral("/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (target.startsWith(QLatin1Char('/'))) files.insert(target);
    }
    return files;
}

// Marks every descriptor above the standard three close-on-exec, so that the
// program starts with none of the test's (ctest hands its log file down):
// what it has open is then what it opened.
void keep_descriptors_from_children() {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& name : fds.entryList(QDir::Files | QDir::System)) {
        const int fd = name.toInt();
        if (fd <= 2) continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Whether process `pid` descends from `ancestor` (the program strace started
// does). Asked of the window's own process rather than guessed from the
// tracer's children, which a busy machine showed to differ now and then.
bool descends_from(qint64 pid, qint64 ancestor) {
    for (int depth = 0; pid > 1 && depth < 16; ++depth) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) return false;
        // pid (comm) state ppid ...: the name may hold spaces and brackets.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        pid = fields.value(1).toLongLong();
        if (pid == ancestor) return true;
    }
    return false;
}

// The trace strace writes with -ff: one file per thread, so that no call is
// split across lines by another thread's.
QList<QByteArray> trace_files(const QString& folder) {
    QList<QByteArray> contents;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) contents.append(file.readAll());
    }
    return contents;
}

// Every path a traced file system call named, made absolute against the
// folder the program started in; calls relative to an open folder are left
// out (that folder was opened by a path of its own).
struct Access {
    QString path;
    bool opened;    // an open that succeeded
    bool relative;  // named relative to the working folder
    bool failed;
    QString line;
};
QList<Access> accesses(const QString& trace, const QString& start_folder) {
    // "openat(AT_FDCWD, "/path", ...) = 5": the call, its folder argument, the path.
    static const QRegularExpression call(QStringLiteral("^(\\w+)\\((?:(AT_FDCWD|\\d+), )?\"([^\"]*)\""));
    QList<Access> found;
    for (const QByteArray& contents : trace_files(trace)) {
        for (const QByteArray& bytes : contents.split('\n')) {
            const QString line = QString::fromLocal8Bit(bytes);
            const QRegularExpressionMatch m = call.match(line);
            if (!m.hasMatch() || m.captured(3).isEmpty()) continue;
            const QString name = m.captured(1);
            if (name == QLatin1String("getcwd")) continue;  // names the working folder, opens nothing
            const bool relative_to_folder = !m.captured(2).isEmpty() && m.captured(2) != QLatin1String("AT_FDCWD");
            QString path = m.captured(3);
            const bool relative = !path.startsWith(QLatin1Char('/'));
            if (relative) {
                if (relative_to_folder) continue;
                path = QDir::cleanPath(start_folder + QLatin1Char('/') + path);
            }
            const bool failed = line.contains(QLatin1String(" = -1 "));
            const bool opened = name.startsWith(QLatin1String("open")) && !failed;
            found.append({path, opened, relative, failed, line});
        }
    }
    return found;
}

bool was_opened(const QList<Access>& list, const QString& path) {
    return std::any_of(list.begin(), list.end(), [&](const Access& a) { return a.opened && a.path == path; });
}

}  // namespace

QMap<QString, QString> TestInstall::desktop_entry() const {
    QMap<QString, QString> keys;
    QFile file(desktop_file());
    if (!file.open(QIODevice::ReadOnly)) return keys;
    bool main_group = false;
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(QLatin1Char('['))) main_group = line == QLatin1String("[Desktop Entry]");
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (main_group && eq > 0) keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

void TestInstall::initTestCase() {
    tree_ = std::make_unique<InstalledTree>();
    QVERIFY2(tree_->error().isEmpty(), qPrintable(tree_->error()));
}

void TestInstall::everything_in_place() {
    QVERIFY(QFileInfo(tree_->file(QStringLiteral("bin/" PROGRAM))).isExecutable());
    // The resource folder a run from the build tree reads, toolbar icons and
    // licence texts included, and every catalogue the build made.
    const QStringList resources = files_below(QStringLiteral(BUILD_DIR "/resources"));
    QVERIFY(resources.contains(QStringLiteral("icons/fa_play.svg")));
    QVERIFY(resources.contains(QStringLiteral("licenses/MIT.txt")));
    for (const QString& file : resources) {
        QFile built(QStringLiteral(BUILD_DIR "/resources/") + file);
        QFile installed(data_dir() + QLatin1Char('/') + file);
        QVERIFY2(installed.open(QIODevice::ReadOnly), qPrintable(file + QStringLiteral(" is not installed")));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QVERIFY2(installed.readAll() == built.readAll(), qPrintable(file));
    }
    const QStringList catalogues =
        QDir(QStringLiteral(BUILD_DIR "/app/translations")).entryList({QStringLiteral("quarvo_*.qm")}, QDir::Files);
    QVERIFY(catalogues.contains(QStringLiteral("quarvo_de.qm")));
    for (const QString& qm : catalogues)
        QVERIFY2(QFileInfo::exists(data_dir() + QStringLiteral("/translations/") + qm), qPrintable(qm));

    // Nothing lands outside the program's own places.
    const QStringList places{QStringLiteral("bin/" PROGRAM), QStringLiteral("share/" SHORT_NAME "/"),
                             QStringLiteral("share/applications/" APP_ID ".desktop"),
                             QStringLiteral("share/metainfo/" APP_ID ".metainfo.xml"),
                             QStringLiteral("share/icons/hicolor/"), QStringLiteral("share/doc/" SHORT_NAME "/")};
    for (const QString& file : files_below(tree_->root())) {
        const bool known = std::any_of(places.begin(), places.end(),
                                       [&](const QString& place) { return file.startsWith(QStringLiteral("usr/") + place); });
        QVERIFY2(known, qPrintable(file));
    }
}

void TestInstall::copyright_names_the_licences_where_installed_data() {
    QTest::addColumn<QString>("prefix");
    QTest::newRow("/usr, as the package") << QStringLiteral("/usr");
    QTest::newRow("another prefix") << QStringLiteral("/opt/quarvo");
}

// The copyright file sends its reader to the licence texts: to the folder
// this installation put them in, wherever its prefix is.
void TestInstall::copyright_names_the_licences_where_installed() {
    QFETCH(QString, prefix);
    std::unique_ptr<InstalledTree> other;
    const InstalledTree* tree = tree_.get();
    if (prefix != u"/usr") {
        other = std::make_unique<InstalledTree>(prefix);
        QVERIFY2(other->error().isEmpty(), qPrintable(other->error()));
        tree = other.get();
    }
    QFile copyright(tree->file(QStringLiteral("share/doc/" SHORT_NAME "/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(copyright.readAll());
    const QString licenses = prefix + QStringLiteral("/share/" SHORT_NAME "/licenses/");
    QVERIFY2(text.contains(licenses), qPrintable(text));
    static const QRegularExpression named(QStringLiteral("(?:^|\\s)(/\\S*/licenses/)(\\S*\\.txt)?"));
    for (QRegularExpressionMatchIterator it = named.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QCOMPARE(m.captured(1), licenses);
        if (m.hasCaptured(2))
            QVERIFY2(QFileInfo::exists(tree->root() + licenses + m.captured(2)), qPrintable(m.captured(0)));
    }
}

void TestInstall::icon_corners_transparent_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    for (int size : {32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("%1x%1").arg(size);
        QTest::newRow(qPrintable(name)) << QStringLiteral("share/icons/hicolor/%1/apps/" APP_ID ".png").arg(name) << size;
    }
    // The window icon and the About dialog's picture.
    QTest::newRow("the program's own") << QStringLiteral("share/" SHORT_NAME "/icons/app.png") << 256;
}

void TestInstall::icon_corners_transparent() {
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage icon(tree_->file(file));
    QCOMPARE(icon.size(), QSize(size, size));
    const int last = size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 10)), 255);  // the tile, above the play mark
}

void TestInstall::desktop_entry_valid() {
    const Run validate = run(QStringLiteral("desktop-file-validate"), {desktop_file()});
    qInfo().noquote() << "desktop-file-validate:" << (validate.output.isEmpty() ? QStringLiteral("(no output)") : validate.output);
    QVERIFY2(validate.exit_code == 0, qPrintable(validate.output));
    // Hints are suggestions; warnings and errors are faults.
    QVERIFY2(!validate.output.contains(QLatin1String("error:")) && !validate.output.contains(QLatin1String("warning:")),
             qPrintable(validate.output));

    const QMap<QString, QString> entry = desktop_entry();
    const QStringList command = entry.value(QStringLiteral("Exec")).split(QLatin1Char(' '));
    QVERIFY2(QFileInfo(tree_->file(QStringLiteral("bin/") + command.value(0))).isExecutable(), qPrintable(command.join(' ')));
    // The program takes no arguments and opens no files it is handed: the entry
    // claims no file types and passes none (a playlist opened with it would
    // give an empty window).
    QCOMPARE(command, QStringList{QStringLiteral(PROGRAM)});
    QVERIFY2(!entry.contains(QStringLiteral("MimeType")), qPrintable(entry.value(QStringLiteral("MimeType"))));
    const QString icon = entry.value(QStringLiteral("Icon"));
    QVERIFY(QFileInfo::exists(tree_->file(QStringLiteral("share/icons/hicolor/256x256/apps/") + icon + QStringLiteral(".png"))));
}

void TestInstall::metainfo_valid() {
    const QString metainfo = tree_->file(QStringLiteral("share/metainfo/" APP_ID ".metainfo.xml"));
    const Run validate = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
    qInfo().noquote() << "appstreamcli validate:" << validate.output;
    QVERIFY2(validate.exit_code == 0, qPrintable(validate.output));
    // The whole tree: the launchable names an installed desktop entry.
    const Run tree = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), tree_->root()});
    qInfo().noquote() << "appstreamcli validate-tree:" << tree.output;
    QVERIFY2(tree.exit_code == 0, qPrintable(tree.output));
    // Nor does the software centre hear of file types it would open.
    QFile file(metainfo);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("<mediatype>"));
}

void TestInstall::installed_program_runs_data() {
    QTest::addColumn<QByteArray>("settings");   // "-": a first start, no settings file
    QTest::addColumn<QStringList>("language");  // environment
    QTest::addColumn<QString>("catalogue");     // empty: the built-in English texts
    QTest::newRow("first start, English") << QByteArray("-") << QStringList() << QString();
    QTest::newRow("German chosen in the settings") << QByteArray(R"({"language": "de"})") << QStringList()
                                                   << QStringLiteral("quarvo_de.qm");
    QTest::newRow("German as the desktop's language")
        << QByteArray(R"({"language": null})") << QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=de_DE.UTF-8")}
        << QStringLiteral("quarvo_de.qm");
}

void TestInstall::installed_program_runs() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, language);
    QFETCH(QString, catalogue);

    QVERIFY2(display_.connected(), "no X display");
    const Run strace_works = run(QStringLiteral("strace"), {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")});
    QVERIFY2(strace_works.exit_code == 0, qPrintable(QStringLiteral("strace is needed (scripts/packages.txt): ") + strace_works.output));

    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (settings != "-") {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".local/share/Tavrin"))));
        QFile file(home.filePath(QStringLiteral(".local/share/Tavrin/config.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    // The test's own environment without anything that names the build or
    // source tree (the test clips, for one), as a desktop would start it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (env.value(name).contains(QStringLiteral(BUILD_DIR)) || env.value(name).contains(QStringLiteral(SOURCE_DIR)))
            env.remove(name);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const QString& pair : language) env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("PATH"), tree_->file(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));

    // The menu entry's command, without its field codes.
    QStringList command = desktop_entry().value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    command.removeIf([](const QString& word) { return word.startsWith(QLatin1Char('%')); });
    QVERIFY(!command.isEmpty());

    // Started in the build folder: a lookup relative to the working folder
    // would find the build's files and show up below.
    const QString trace = home.filePath(QStringLiteral("trace"));
    QVERIFY(QDir().mkpath(trace));
    keep_descriptors_from_children();
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(QStringLiteral(BUILD_DIR));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral("strace"), QStringList{QStringLiteral("-ff"), QStringLiteral("-qq"), QStringLiteral("-o"), trace + QStringLiteral("/t"),
                                                        QStringLiteral("-e"), QStringLiteral("trace=%file"), QStringLiteral("--")}
                                                + command);
    QVERIFY(program.waitForStarted(30000));
    auto stop = qScopeGuard([&] {
        if (program.state() == QProcess::NotRunning) return;
        program.kill();
        program.waitForFinished();
    });
    const qint64 tracer = program.processId();
    qint64 pid = 0;

    QSet<QString> in_use;
    // The trace names a toolbar icon once the toolbar has been made, from
    // wherever the program took it (which is checked below).
    const QByteArray quoted_icon("/icons/fa_play.svg\"");
    const auto icons_shown = [&] {
        in_use.unite(files_in_use(pid));
        const QList<QByteArray> files = trace_files(trace);
        return std::any_of(files.begin(), files.end(), [&](const QByteArray& f) { return f.contains(quoted_icon); });
    };
    QElapsedTimer clock;
    clock.start();
    std::optional<XDisplay::Found> found;
    const auto traced = [&](qint64 window_pid) { return descends_from(window_pid, tracer); };
    QTRY_VERIFY_WITH_TIMEOUT((found = display_.window_of(traced, QStringLiteral(PLAYER_NAME))).has_value(), 120000);
    pid = found->pid;
    const xcb_window_t window = found->window;
    QTRY_VERIFY_WITH_TIMEOUT(icons_shown(), 60000);
    qInfo("window and toolbar after %lld ms", static_cast<long long>(clock.elapsed()));
    // A few more looks while the window settles (the idle clip starts).
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(200);
        in_use.unite(files_in_use(pid));
    }

    const QString startup_class = desktop_entry().value(QStringLiteral("StartupWMClass"));
    QCOMPARE(display_.window_class(window), startup_class);

    display_.request_close(window);
    clock.restart();
    QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 60000);
    qInfo("ended %lld ms after the close request", static_cast<long long>(clock.elapsed()));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    const QList<Access> calls = accesses(trace, QStringLiteral(BUILD_DIR));
    QVERIFY2(calls.size() > 100, "the trace is nearly empty");
    QStringList from_tree;
    // A relative name that is not there (libmpv asks for its built-in
    // scripts so) finds nothing; any other look into the tree is a fault.
    for (const Access& a : calls)
        if (in_tree_built_from(a.path) && !(a.relative && a.failed)) from_tree.append(a.line);
    for (const QString& file : in_use)
        if (in_tree_built_from(file)) from_tree.append(QStringLiteral("in use: ") + file);
    QVERIFY2(from_tree.isEmpty(), qPrintable(from_tree.mid(0, 20).join(QLatin1Char('\n'))));

    for (const char* icon : {"fa_play.svg", "fa_stop.svg", "fa_volume.svg", "fa_multiview.svg"}) {
        const QString path = data_dir() + QStringLiteral("/icons/") + QLatin1String(icon);
        QVERIFY2(was_opened(calls, path), qPrintable(path));
    }
    QVERIFY(was_opened(calls, data_dir() + QStringLiteral("/icons/app.png")));
    QVERIFY(was_opened(calls, data_dir() + QStringLiteral("/base.mp4")));  // the idle clip
    const QString catalogues = data_dir() + QStringLiteral("/translations/");
    if (catalogue.isEmpty()) {
        for (const Access& a : calls) QVERIFY2(!a.opened || !a.path.startsWith(catalogues), qPrintable(a.line));
    } else {
        QVERIFY2(was_opened(calls, catalogues + catalogue), qPrintable(catalogues + catalogue));
        QVERIFY2(in_use.contains(catalogues + catalogue), "the catalogue is not mapped");
    }
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
