// Whole-file replacement (with the Windows retry rules driven through injected
// operations), interrupted writes, tree removal and Windows-safe names.
#include "platform/fsutil.h"

#include <QtTest>

#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void put(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

QByteArray slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

unsigned mode_of(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xffffu;
}

RemoveTreeOptions on(const char* os) {
    RemoveTreeOptions options;
    options.os_name = QString::fromLatin1(os);
    return options;
}

OsError win_error(int number, int attempt) {
    return OsError{QStringLiteral("attempt %1").arg(attempt), 0, number};
}

}  // namespace

class FsutilTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sharing_violation_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("winerror");
        QTest::addColumn<bool>("expected");
        QTest::newRow("access denied") << 13 << 5 << true;
        QTest::newRow("sharing violation") << 13 << 32 << true;
        QTest::newRow("lock violation") << 13 << 33 << true;
        QTest::newRow("file not found") << 2 << 2 << false;
        QTest::newRow("errno only") << 13 << 0 << false;
        QTest::newRow("errno 32 is not winerror 32") << 32 << 0 << false;
    }
    void sharing_violation() {
        QFETCH(int, code);
        QFETCH(int, winerror);
        QFETCH(bool, expected);
        QCOMPARE(is_sharing_violation(OsError{QStringLiteral("x"), code, winerror}), expected);
    }

    void replace_retries_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QList<int>>("failures");  // Windows error per attempt until success
        QTest::addColumn<bool>("custom_delays");   // true: an empty delay list
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QList<double>>("pauses");
        QTest::addColumn<int>("error");  // winerror returned, 0 for success

        const QList<double> all{0.025, 0.05, 0.1, 0.2, 0.4, 0.4, 0.4, 0.4, 0.4};
        QTest::newRow("linux tries once") << "linux" << QList<int>{32} << false << 1 << QList<double>{} << 32;
        QTest::newRow("macos tries once") << "darwin" << QList<int>{5} << false << 1 << QList<double>{} << 5;
        QTest::newRow("linux success") << "linux" << QList<int>{} << false << 1 << QList<double>{} << 0;
        QTest::newRow("windows stays locked") << "win32" << QList<int>(12, 32) << false << 10 << all << 32;
        QTest::newRow("windows second attempt") << "win32" << QList<int>{5} << false << 2 << QList<double>{0.025} << 0;
        QTest::newRow("windows mixed") << "win32" << QList<int>{33, 32, 5} << false << 4
                                       << QList<double>{0.025, 0.05, 0.1} << 0;
        QTest::newRow("windows not found") << "win32" << QList<int>{2} << false << 1 << QList<double>{} << 2;
        QTest::newRow("windows locked then missing") << "win32" << QList<int>{32, 2} << false << 2
                                                     << QList<double>{0.025} << 2;
        QTest::newRow("windows no delays") << "win32" << QList<int>{32} << true << 1 << QList<double>{} << 32;
    }
    void replace_retries() {
        QFETCH(QString, os);
        QFETCH(QList<int>, failures);
        QFETCH(bool, custom_delays);
        QFETCH(int, attempts);
        QFETCH(QList<double>, pauses);
        QFETCH(int, error);

        int calls = 0;
        QList<double> slept;
        ReplaceOptions options;
        options.os_name = os;
        options.replace = [&](const QString& src, const QString& dst) -> OsResult {
            [&] {
                QCOMPARE(src, QStringLiteral("a.tmp"));
                QCOMPARE(dst, QStringLiteral("a"));
            }();
            const int attempt = ++calls;
            if (attempt <= failures.size()) return std::unexpected(win_error(failures[attempt - 1], attempt));
            return {};
        };
        options.sleep = [&](double seconds) { slept << seconds; };
        if (custom_delays) options.delays = std::vector<double>{};

        const OsResult result = atomic_replace(QStringLiteral("a.tmp"), QStringLiteral("a"), options);
        QCOMPARE(calls, attempts);
        QCOMPARE(slept, pauses);
        if (error == 0) {
            QVERIFY(result.has_value());
        } else {
            QVERIFY(!result.has_value());
            QCOMPARE(result.error().winerror, error);
            // The error of the last attempt, unchanged.
            QCOMPARE(result.error().message, QStringLiteral("attempt %1").arg(attempts));
        }
    }

    void replace_real_files() {
        QTemporaryDir dir;
        const QString dst = dir.filePath(QStringLiteral("config.json"));
        const QString src = dst + QStringLiteral(".tmp");
        put(dst, "old");
        put(src, "new");
        QVERIFY(atomic_replace(src, dst).has_value());
        QCOMPARE(slurp(dst), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(src));

        // A missing source is reported with the system's error and the target stays.
        const OsResult missing = atomic_replace(src, dst);
        QVERIFY(!missing.has_value());
        QCOMPARE(missing.error().code, ENOENT);
        QVERIFY(missing.error().message.contains(src));
        QCOMPARE(slurp(dst), QByteArray("new"));
    }

    void write_whole_file() {
        QTemporaryDir dir;
        const QString dst = dir.filePath(QStringLiteral("cache.m3u"));
        QVERIFY(write_file_atomic(dst, QByteArray("#EXTM3U\n")).has_value());
        QCOMPARE(slurp(dst), QByteArray("#EXTM3U\n"));
        QCOMPARE(entries(dir.path()), QStringList{"cache.m3u"});

        // A private file stays private; an ordinary rewrite keeps the file's mode.
        const QString secret = dir.filePath(QStringLiteral("config.json"));
        AtomicWriteOptions private_file;
        private_file.private_file = true;
        QVERIFY(write_file_atomic(secret, QByteArray("{}"), private_file).has_value());
        QCOMPARE(mode_of(secret), 0600u);
        QVERIFY(::chmod(QFile::encodeName(dst).constData(), 0640) == 0);
        QVERIFY(write_file_atomic(dst, QByteArray("#EXTM3U\n#2\n")).has_value());
        QCOMPARE(mode_of(dst), 0640u);
        QCOMPARE(entries(dir.path()), (QStringList{"cache.m3u", "config.json"}));

        // Temporary files carry the caller's prefix.
        QString seen;
        AtomicWriteOptions named;
        named.temp_prefix = dir.filePath(QStringLiteral("config.tmp."));
        named.replace.replace = [&](const QString& src, const QString& to) {
            seen = src;
            return replace_file(src, to);
        };
        QVERIFY(write_file_atomic(secret, QByteArray("{\"a\": 1}"), named).has_value());
        QVERIFY2(QFileInfo(seen).fileName().startsWith(QLatin1String("config.tmp.")), qPrintable(seen));
        QCOMPARE(slurp(secret), QByteArray("{\"a\": 1}"));
    }

    // However a write is interrupted, the old content stays and no temporary file remains.
    void interrupted_write_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("writer fails halfway") << "writer";
        QTest::newRow("writer throws") << "throw";
        QTest::newRow("rename fails") << "rename";
        QTest::newRow("windows rename stays locked") << "locked";
        QTest::newRow("disk full halfway") << "full";
    }
    void interrupted_write() {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString dst = dir.filePath(QStringLiteral("epg.xml"));
        put(dst, "<tv>old</tv>");

        AtomicWriteOptions options;
        if (how == QLatin1String("rename")) {
            options.replace.replace = [](const QString&, const QString&) -> OsResult {
                return std::unexpected(OsError{QStringLiteral("No space left on device"), ENOSPC, 0});
            };
        } else if (how == QLatin1String("locked")) {
            options.replace.os_name = QStringLiteral("win32");
            options.replace.sleep = [](double) {};
            options.replace.replace = [](const QString&, const QString&) -> OsResult {
                return std::unexpected(OsError{QStringLiteral("sharing violation"), EACCES, 32});
            };
        }
        if (how == QLatin1String("full")) {
            options.write_data = [](QFileDevice& out, QByteArrayView data) -> OsResult {
                out.write(data.first(data.size() / 2).constData(), data.size() / 2);
                return std::unexpected(OsError{QStringLiteral("No space left on device"), ENOSPC, 0});
            };
            QVERIFY(!write_file_atomic(dst, QByteArray("<tv>new</tv>"), options).has_value());
            QCOMPARE(slurp(dst), QByteArray("<tv>old</tv>"));
            QCOMPARE(entries(dir.path()), QStringList{"epg.xml"});
            return;
        }
        const FileWriter writer = [&](QFileDevice& out) -> OsResult {
            out.write("<tv>new, half");
            if (how == QLatin1String("writer"))
                return std::unexpected(OsError{QStringLiteral("connection reset"), ECONNRESET, 0});
            if (how == QLatin1String("throw")) throw std::runtime_error("parser gave up");
            out.write(" and the rest</tv>");
            return {};
        };

        bool threw = false;
        try {
            const OsResult result = write_file_atomic(dst, writer, options);
            QVERIFY(!result.has_value());
        } catch (const std::runtime_error&) {
            threw = true;
        }
        QCOMPARE(threw, how == QLatin1String("throw"));
        QCOMPARE(slurp(dst), QByteArray("<tv>old</tv>"));
        QCOMPARE(entries(dir.path()), QStringList{"epg.xml"});
    }

    void write_into_missing_folder() {
        QTemporaryDir dir;
        const QString dst = dir.filePath(QStringLiteral("gone/config.json"));
        const OsResult result = write_file_atomic(dst, QByteArray("{}"));
        QVERIFY(!result.has_value());
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
    }

    void copy_keeps_the_time_it_is_given() {
        QTemporaryDir dir;
        const QString dst = dir.filePath(QStringLiteral("config.bak"));
        const QDateTime then = QDateTime::currentDateTimeUtc().addDays(-3);
        AtomicWriteOptions options;
        options.modified = then;
        QVERIFY(write_file_atomic(dst, QByteArray("{}"), options).has_value());
        QCOMPARE(QFileInfo(dst).lastModified().toUTC().toSecsSinceEpoch(), then.toSecsSinceEpoch());
    }

    void write_through_a_link_data() {
        QTest::addColumn<QString>("link");    // how config.json leads to the real file
        QTest::newRow("relative") << "../dotfiles/config.json";
        QTest::newRow("absolute") << "<abs>";
        QTest::newRow("chain") << "<chain>";
    }
    void write_through_a_link() {
        QFETCH(QString, link);
        QTemporaryDir dir;
        const QString real = dir.filePath(QStringLiteral("dotfiles/config.json"));
        const QString dst = dir.filePath(QStringLiteral("Tavrin/config.json"));
        put(real, "old");
        QDir().mkpath(dir.filePath(QStringLiteral("Tavrin")));
        if (link == u"<abs>") {
            link = real;
        } else if (link == u"<chain>") {
            QVERIFY(QFile::link(real, dir.filePath(QStringLiteral("Tavrin/hop.json"))));
            link = QStringLiteral("hop.json");
        }
        QVERIFY(::symlink(QFile::encodeName(link).constData(), QFile::encodeName(dst).constData()) == 0);
        QCOMPARE(*link_target(dst), real);

        AtomicWriteOptions options;
        options.follow_link = true;
        options.private_file = true;
        options.temp_prefix = dir.filePath(QStringLiteral("Tavrin/config.tmp."));
        QVERIFY(write_file_atomic(dst, QByteArray("new"), options).has_value());
        QVERIFY(QFileInfo(dst).isSymLink());
        QCOMPARE(slurp(real), QByteArray("new"));
        QCOMPARE(mode_of(real), 0600u);
        QCOMPARE(entries(dir.filePath(QStringLiteral("dotfiles"))), QStringList{"config.json"});
        QVERIFY(entries(dir.filePath(QStringLiteral("Tavrin"))).filter(QStringLiteral("tmp")).isEmpty());
    }

    void link_loop_is_refused() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.json"));
        const QString b = dir.filePath(QStringLiteral("b.json"));
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        QCOMPARE(link_target(a).error().code, ELOOP);
        AtomicWriteOptions options;
        options.follow_link = true;
        QVERIFY(!write_file_atomic(a, QByteArray("x"), options).has_value());
        QCOMPARE(entries(dir.path()), (QStringList{"a.json", "b.json"}));
        QVERIFY(QFileInfo(a).isSymLink());
    }

    // Only what no living writer holds is swept: a write in progress, in this
    // process or another, keeps its temporary file.
    void abandoned_temporary_files() {
        QTemporaryDir dir;
        const QString dst = dir.filePath(QStringLiteral("config.json"));
        put(dir.filePath(QStringLiteral("config.tmp.dead0001")), "left by a crash");
        put(dir.filePath(QStringLiteral("config.json")), "{}");
        put(dir.filePath(QStringLiteral("other.tmp.dead0002")), "not ours to sweep");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), dir.filePath(QStringLiteral("config.tmp.link"))));

        AtomicWriteOptions options;
        options.temp_prefix = dir.filePath(QStringLiteral("config.tmp."));
        QStringList swept;
        QStringList during;
        const OsResult written = write_file_atomic(
            dst,
            [&](QFileDevice& out) -> OsResult {
                out.write("{\"a\": 1}");
                out.flush();
                swept = remove_abandoned_temp_files(dir.path(), QStringLiteral("config.tmp."));
                during = entries(dir.path());
                return {};
            },
            options);
        QVERIFY(written.has_value());
        QCOMPARE(swept, QStringList{"config.tmp.dead0001"});
        QCOMPARE(during.filter(QStringLiteral("config.tmp.")).size(), qsizetype(2));  // ours and the link
        QCOMPARE(slurp(dst), QByteArray("{\"a\": 1}"));
        QCOMPARE(entries(dir.path()), (QStringList{"config.json", "config.tmp.link", "other.tmp.dead0002"}));
    }

    void private_folders() {
        QTemporaryDir dir;
        const QString nested = dir.filePath(QStringLiteral("config/Tavrin/playlist_cache"));
        QVERIFY(make_private_dir(nested).has_value());
        QCOMPARE(mode_of(nested), 0700u);
        QCOMPARE(mode_of(dir.filePath(QStringLiteral("config/Tavrin"))), 0700u);
        // A folder an older run made for everyone is narrowed; calling again is no error.
        const QString wide = dir.filePath(QStringLiteral("wide"));
        QVERIFY(QDir().mkpath(wide));
        QVERIFY(::chmod(QFile::encodeName(wide).constData(), 0755) == 0);
        QVERIFY(make_private_dir(wide).has_value());
        QCOMPARE(mode_of(wide), 0700u);
        QVERIFY(make_private_dir(wide).has_value());
        // A file in the way is an error.
        put(dir.filePath(QStringLiteral("file")), "x");
        QCOMPARE(make_private_dir(dir.filePath(QStringLiteral("file"))).error().code, ENOTDIR);
        QVERIFY(!make_private_dir(dir.filePath(QStringLiteral("file/below"))).has_value());
    }

    void remove_tree_posix() {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("cache"));
        put(root + QStringLiteral("/a.m3u"), "a");
        put(root + QStringLiteral("/.hidden"), "h");
        put(root + QStringLiteral("/sub/deeper/b.xml"), "b");
        // Links inside the tree are removed as links; what they point at stays.
        put(dir.filePath(QStringLiteral("outside/keep.txt")), "keep");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), root + QStringLiteral("/sub/link")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside/keep.txt")), root + QStringLiteral("/file-link")));

        const auto result = remove_tree(root, on("linux"));
        QVERIFY(result.has_value());
        QVERIFY(result->isEmpty());
        QVERIFY(!QFileInfo::exists(root));
        QCOMPARE(slurp(dir.filePath(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));

        // A link given as the tree itself is refused, and its target is untouched.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), dir.filePath(QStringLiteral("alias"))));
        QVERIFY(!remove_tree(dir.filePath(QStringLiteral("alias")), on("linux")).has_value());
        QCOMPARE(slurp(dir.filePath(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));
    }

    // One file that cannot be deleted: outside Windows the removal stops with the
    // error; on Windows everything else goes and the file and its folders come back.
    void remove_tree_with_locked_file_data() {
        QTest::addColumn<QString>("os");
        QTest::newRow("linux") << "linux";
        QTest::newRow("windows") << "win32";
    }
    void remove_tree_with_locked_file() {
        QFETCH(QString, os);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("epg_cache"));
        const QString locked = root + QStringLiteral("/sub/inner/locked.xml");
        put(root + QStringLiteral("/top.xml"), "t");
        put(root + QStringLiteral("/other/x.json"), "x");
        put(locked, "l");
        put(root + QStringLiteral("/sub/inner/free.xml"), "f");

        RmtreeOps ops;
        ops.remove_file = [&](const QString& path) -> OsResult {
            if (path == locked) return std::unexpected(OsError{QStringLiteral("in use: ") + path, EBUSY, 32});
            return QFile::remove(path) ? OsResult{} : std::unexpected(OsError{path, EIO, 0});
        };
        RemoveTreeOptions options;
        options.os_name = os;
        options.rmtree = [&](const QString& path, const TreeErrorHandler& on_error) {
            return rmtree(path, on_error, ops);
        };
        const auto result = remove_tree(root, options);

        QVERIFY(QFileInfo::exists(locked));
        if (os == QLatin1String("linux")) {
            QVERIFY(!result.has_value());
            QCOMPARE(result.error().code, EBUSY);
            QVERIFY(result.error().message.contains(locked));
            return;
        }
        QVERIFY(result.has_value());
        QCOMPARE(*result, (QStringList{locked, root + QStringLiteral("/sub/inner"), root + QStringLiteral("/sub"), root}));
        QCOMPARE(entries(root), QStringList{"sub"});
        QCOMPARE(entries(root + QStringLiteral("/sub/inner")), QStringList{"locked.xml"});
    }

    void safe_names_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const QString W = QStringLiteral("win32");
        QTest::newRow("con") << W << "CON" << "_CON";
        QTest::newRow("aux.txt") << W << "aux.txt" << "_aux.txt";
        QTest::newRow("Com1.m3u") << W << "Com1.m3u" << "_Com1.m3u";
        QTest::newRow("lpt superscript") << W << QStringLiteral("LPT\u00B2") << QStringLiteral("_LPT\u00B2");
        QTest::newRow("com superscript ext") << W << QStringLiteral("com\u00B9.log") << QStringLiteral("_com\u00B9.log");
        QTest::newRow("conin$") << W << "conin$.txt" << "_conin$.txt";
        QTest::newRow("nul blank stem") << W << "nul .log" << "_nul .log";
        QTest::newRow("multi dot stem") << W << "prn.tar.gz" << "_prn.tar.gz";
        QTest::newRow("com0") << W << "com0.m3u" << "com0.m3u";
        QTest::newRow("console") << W << "CONSOLE.txt" << "CONSOLE.txt";
        QTest::newRow("trailing dots blanks") << W << "report. . " << "report";
        QTest::newRow("leading dots stay") << W << "..hidden." << "..hidden";
        QTest::newRow("only dots") << W << "..." << "_";
        QTest::newRow("only blanks") << W << "   " << "_";
        QTest::newRow("empty") << W << "" << "_";
        QTest::newRow("blank before con") << W << " CON" << " CON";
        QTest::newRow("ordinary") << W << "My List.m3u" << "My List.m3u";
        QTest::newRow("device then dot only") << W << "aux." << "_aux";
        QTest::newRow("linux con") << "linux" << "CON" << "CON";
        QTest::newRow("linux trailing") << "linux" << "name. " << "name. ";
        QTest::newRow("linux empty") << "linux" << "" << "";
        QTest::newRow("macos con") << "darwin" << "con.txt" << "con.txt";
    }
    void safe_names() {
        QFETCH(QString, os);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(safe_filename(name, os), expected);
    }

    void device_names() {
        QCOMPARE(DOS_DEVICE_NAMES.size(), 30);
        QVERIFY(!DOS_DEVICE_NAMES.contains(QStringLiteral("COM0")));
        QVERIFY(DOS_DEVICE_NAMES.contains(QStringLiteral("LPT9")));
    }
};

QTEST_GUILESS_MAIN(FsutilTest)
#include "test_fsutil.moc"
