// Folder rules for Linux (XDG), snap, flatpak, macOS and Windows, computed from
// explicit environments; plus the live forms against a private home.
#include "platform/constants.h"
#include "platform/paths.h"
#include "support/temp_home.h"

#include <QtTest>

#include <stdexcept>

using namespace platform;

namespace {

const QString kHome = QStringLiteral("/home/u");
const QString kWinHome = QStringLiteral("C:/Users/u");

EnvMap env_from(const QStringList& pairs) {
    EnvMap env;
    for (const QString& pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        env.insert(pair.left(eq), pair.mid(eq + 1));
    }
    return env;
}

// How the Windows known-folder lookup behaves in a row.
KnownFolderLookup lookup(const QString& behaviour) {
    if (behaviour == QLatin1String("throw"))
        return [](const QString&) -> std::optional<QString> { throw std::runtime_error("no shell"); };
    if (behaviour == QLatin1String("empty")) return [](const QString&) { return std::optional<QString>(QString()); };
    if (behaviour == QLatin1String("none")) return [](const QString&) { return std::optional<QString>(); };
    if (behaviour == QLatin1String("answer"))
        return [](const QString& kind) -> std::optional<QString> {
            if (kind == QLatin1String("data")) return QStringLiteral("C:/Users/u/AppData/Local");
            if (kind == QLatin1String("videos")) return QStringLiteral("E:/Media/Videos");
            if (kind == QLatin1String("pictures")) return QStringLiteral("E:/Media/Pictures");
            if (kind == QLatin1String("documents")) return QStringLiteral("E:/Docs");
            return std::nullopt;
        };
    return {};
}

QString folder_of(const QString& which, const FolderContext& ctx) {
    if (which == QLatin1String("config")) return get_config_dir(ctx);
    if (which == QLatin1String("data")) return get_data_dir(ctx);
    if (which == QLatin1String("cache")) return get_cache_dir(ctx);
    if (which == QLatin1String("logs")) return get_log_dir(ctx);
    if (which == QLatin1String("recordings")) return get_recordings_dir(ctx);
    if (which == QLatin1String("screenshots")) return get_screenshots_dir(ctx);
    if (which == QLatin1String("documents")) return get_documents_dir(ctx);
    if (which == QLatin1String("home")) return get_user_home(ctx, [] { return QStringLiteral("/Users/account"); });
    qFatal("unknown folder %s", qPrintable(which));
}

}  // namespace

class PathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void identity_constants() {
        QCOMPARE(QString(DEFAULT_PLAYLIST_USER_AGENT), QString(XTREAM_USER_AGENT));
        QVERIFY(QString(MACOS_DATA_FOLDER).contains(QLatin1Char(' ')));
        QVERIFY(QString(WINDOWS_DATA_FOLDER).contains(QLatin1Char(' ')));
        QVERIFY(!QString(APP_NAME_SHORT).contains(QLatin1Char(' ')));
        QCOMPARE(get_app_name(), QStringLiteral("Tavrin"));
    }

    void folder_rules_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");

        const QString L = QStringLiteral("linux");
        const QString M = QStringLiteral("darwin");
        const QString W = QStringLiteral("win32");
        const QString none;
        auto row = [](const char* name, const QString& os, const QStringList& env, const QString& known,
                      const char* folder, const QString& expected) {
            QTest::newRow(name) << os << env << known << QString::fromLatin1(folder) << expected;
        };

        // Linux without packaging.
        row("linux config", L, {}, none, "config", "/home/u/.local/share/Tavrin");
        row("linux config xdg", L, {"XDG_DATA_HOME=/x"}, none, "config", "/x/Tavrin");
        row("linux config empty xdg", L, {"XDG_DATA_HOME="}, none, "config", "/home/u/.local/share/Tavrin");
        row("linux config relative xdg", L, {"XDG_DATA_HOME=rel"}, none, "config", "rel/Tavrin");
        row("linux config ignores xdg config", L, {"XDG_CONFIG_HOME=/cfg"}, none, "config", "/home/u/.local/share/Tavrin");
        row("linux data is config", L, {"XDG_DATA_HOME=/x"}, none, "data", "/x/Tavrin");
        row("linux cache", L, {}, none, "cache", "/home/u/.cache/Tavrin");
        row("linux cache xdg", L, {"XDG_CACHE_HOME=/c"}, none, "cache", "/c/Tavrin");
        row("linux logs", L, {}, none, "logs", "/home/u/.local/share/Tavrin/logs");
        row("linux logs follow xdg data", L, {"XDG_DATA_HOME=/x/"}, none, "logs", "/x/Tavrin/logs");
        row("linux recordings", L, {}, none, "recordings", "/home/u/Videos/Quarvo Player");
        row("linux recordings xdg", L, {"XDG_VIDEOS_DIR=/v"}, none, "recordings", "/v/Quarvo Player");
        row("linux screenshots", L, {}, none, "screenshots", "/home/u/Pictures/Quarvo Player");
        row("linux screenshots xdg", L, {"XDG_PICTURES_DIR=/p"}, none, "screenshots", "/p/Quarvo Player");
        row("linux documents", L, {}, none, "documents", "/home/u/Documents");
        row("linux documents xdg", L, {"XDG_DOCUMENTS_DIR=/d"}, none, "documents", "/d");
        row("linux home ignores provider", L, {}, none, "home", "/home/u");
        row("other os logs", "freebsd", {"XDG_DATA_HOME=/x"}, none, "logs", "/x/Tavrin/logs");
        row("other os recordings", "sunos5", {}, none, "recordings", "/home/u/Videos/Quarvo Player");

        // Snap.
        const QStringList snap_all{"SNAP=/snap/tavrin/1", "SNAP_USER_COMMON=/sc", "SNAP_USER_DATA=/sd"};
        row("snap config is common", L, snap_all, none, "config", "/sc");
        row("snap logs under common", L, snap_all, none, "logs", "/sc/logs");
        row("snap cache under user data", L, snap_all, none, "cache", "/sd/cache");
        row("snap config user data", L, {"SNAP=/s", "SNAP_USER_COMMON=", "SNAP_USER_DATA=/sd"}, none, "config", "/sd");
        row("snap cache without user data", L, {"SNAP=/s", "SNAP_USER_COMMON=/sc"}, none, "cache", "/home/u/.cache/Tavrin");
        row("snap without folders", L, {"SNAP=/s", "XDG_DATA_HOME=/x"}, none, "config", "/x/Tavrin");
        row("snap without folders flatpak config", L, {"SNAP=/s", "FLATPAK_ID=org.x", "XDG_CONFIG_HOME=/cfg"}, none,
            "config", "/cfg/Tavrin");
        row("snap without folders flatpak cache", L, {"SNAP=/s", "FLATPAK_ID=org.x", "XDG_CACHE_HOME=/cc"}, none,
            "cache", "/cc/Tavrin");
        row("snap beats flatpak", L, {"SNAP=/s", "FLATPAK_ID=org.x", "SNAP_USER_COMMON=/sc"}, none, "config", "/sc");
        row("snap empty flag", L, {"SNAP=", "SNAP_USER_COMMON=/sc"}, none, "config", "/home/u/.local/share/Tavrin");
        row("snap recordings", L, snap_all, none, "recordings", "/home/u/Videos/Quarvo Player");
        row("snap screenshots", L, snap_all, none, "screenshots", "/home/u/Pictures/Quarvo Player");
        row("snap documents", L, snap_all, none, "documents", "/home/u/Documents");
        row("snap home", L, snap_all, none, "home", "/home/u");
        row("snap on macos config", M, snap_all, none, "config", "/sc");
        row("snap on macos logs", M, snap_all, none, "logs", "/home/u/Library/Logs/Quarvo Player");
        row("snap on windows config", W, snap_all, "answer", "config", "/sc");

        // Flatpak.
        const QStringList flat{"FLATPAK_ID=org.tavrin.Tavrin", "XDG_CONFIG_HOME=/cfg", "XDG_DATA_HOME=/data",
                               "XDG_CACHE_HOME=/cc"};
        row("flatpak config", L, flat, none, "config", "/cfg/Tavrin");
        row("flatpak config default", L, {"FLATPAK_ID=org.x"}, none, "config", "/home/u/.config/Tavrin");
        row("flatpak cache", L, flat, none, "cache", "/cc/Tavrin");
        row("flatpak logs", L, flat, none, "logs", "/cfg/Tavrin/logs");
        row("flatpak recordings", L, flat, none, "recordings", "/home/u/Videos/Quarvo Player");
        row("flatpak on windows config", W, flat, "answer", "config", "/cfg/Tavrin");
        row("flatpak on windows cache", W, flat, "answer", "cache", "/cc/Tavrin");
        row("flatpak on windows logs", W, flat, "answer", "logs", "C:/Users/u/AppData/Local/Quarvo Player/logs");

        // macOS.
        row("macos config", M, {"XDG_DATA_HOME=/x"}, none, "config", "/home/u/Library/Application Support/Quarvo Player");
        row("macos cache", M, {"XDG_CACHE_HOME=/c"}, none, "cache", "/home/u/Library/Caches/Quarvo Player");
        row("macos logs", M, {}, none, "logs", "/home/u/Library/Logs/Quarvo Player");
        row("macos recordings", M, {"XDG_VIDEOS_DIR=/v"}, none, "recordings", "/home/u/Movies/Quarvo Player");
        row("macos screenshots", M, {}, none, "screenshots", "/home/u/Pictures/Quarvo Player");
        row("macos documents", M, {"XDG_DOCUMENTS_DIR=/d"}, none, "documents", "/home/u/Documents");
        row("macos home from account", M, {}, none, "home", "/Users/account");

        // Windows.
        row("windows config", W, {"LOCALAPPDATA=D:/Local"}, "answer", "config", "C:/Users/u/AppData/Local/Quarvo Player");
        row("windows cache", W, {}, "answer", "cache", "C:/Users/u/AppData/Local/Quarvo Player/cache");
        row("windows logs", W, {}, "answer", "logs", "C:/Users/u/AppData/Local/Quarvo Player/logs");
        row("windows recordings", W, {}, "answer", "recordings", "E:/Media/Videos/Quarvo Player");
        row("windows screenshots", W, {}, "answer", "screenshots", "E:/Media/Pictures/Quarvo Player");
        row("windows documents", W, {}, "answer", "documents", "E:/Docs");
        row("windows config lookup fails", W, {"LOCALAPPDATA=D:/Local"}, "throw", "config", "D:/Local/Quarvo Player");
        row("windows config lookup empty", W, {"LOCALAPPDATA=D:/Local"}, "empty", "config", "D:/Local/Quarvo Player");
        row("windows config no lookup", W, {"LOCALAPPDATA=D:/Local"}, "none", "logs", "D:/Local/Quarvo Player/logs");
        row("windows config fallback", W, {"LOCALAPPDATA="}, "throw", "config", "C:/Users/u/AppData/Local/Quarvo Player");
        row("windows recordings fallback", W, {"LOCALAPPDATA=D:/Local"}, "throw", "recordings",
            "C:/Users/u/Videos/Quarvo Player");
        row("windows screenshots fallback", W, {}, "empty", "screenshots", "C:/Users/u/Pictures/Quarvo Player");
        row("windows documents fallback", W, {"LOCALAPPDATA=D:/Local"}, "empty", "documents", "C:/Users/u/Documents");
        row("windows ignores xdg", W, {"XDG_DATA_HOME=/x", "XDG_VIDEOS_DIR=/v"}, "throw", "recordings",
            "C:/Users/u/Videos/Quarvo Player");
        row("windows home", W, {}, "answer", "home", "C:/Users/u");
    }

    void folder_rules() {
        QFETCH(QString, os);
        QFETCH(QStringList, env);
        QFETCH(QString, known);
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        FolderContext ctx;
        ctx.os_name = os;
        ctx.env = env_from(env);
        ctx.home = os == QLatin1String("win32") ? kWinHome : kHome;
        ctx.known_folder = lookup(known);
        QCOMPARE(folder_of(folder, ctx), expected);
    }

    void windows_dir_rule() {
        const EnvMap env{{QStringLiteral("LOCALAPPDATA"), QStringLiteral("D:/Local")}};
        const auto unknown = windows_dir(QStringLiteral("music"), lookup(QStringLiteral("answer")), env, kWinHome);
        QVERIFY(!unknown.has_value());
        QVERIFY(unknown.error().message.contains(QLatin1String("music")));

        // The path maker shapes an answer of the lookup or the environment, not the home fallback.
        const PathMaker mark = [](const QString& text) -> QString { return QStringLiteral("<") + text + QStringLiteral(">"); };
        QCOMPARE(*windows_dir(QStringLiteral("data"), lookup(QStringLiteral("throw")), env, kWinHome, mark),
                 QStringLiteral("<D:/Local>/Quarvo Player"));
        QCOMPARE(*windows_dir(QStringLiteral("videos"), lookup(QStringLiteral("answer")), env, kWinHome, mark),
                 QStringLiteral("<E:/Media/Videos>/Quarvo Player"));
        QCOMPARE(*windows_dir(QStringLiteral("documents"), lookup(QStringLiteral("empty")), env, kWinHome, mark),
                 QStringLiteral("C:/Users/u/Documents"));
    }

    void user_home_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("answer");  // "!throw" makes the provider fail
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("asked");
        QTest::newRow("macos absolute") << "darwin" << "/Users/real" << "/Users/real" << true;
        QTest::newRow("macos empty") << "darwin" << "" << kHome << true;
        QTest::newRow("macos relative") << "darwin" << "Users/real" << kHome << true;
        QTest::newRow("macos failing") << "darwin" << "!throw" << kHome << true;
        QTest::newRow("windows") << "win32" << "!throw" << kHome << false;
        QTest::newRow("linux") << "linux" << "!throw" << kHome << false;
    }

    void user_home() {
        QFETCH(QString, os);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(bool, asked);
        FolderContext ctx;
        ctx.os_name = os;
        ctx.home = kHome;
        bool called = false;
        const QString home = get_user_home(ctx, [&] {
            called = true;
            if (answer == QLatin1String("!throw")) throw std::runtime_error("no account database");
            return answer;
        });
        QCOMPARE(home, expected);
        QCOMPARE(called, asked);
    }

    // The live forms read the process environment on every call.
    void live_environment_is_read_each_call() {
        support::TempHome home;
        QCOMPARE(get_config_dir(), home.file(QStringLiteral("data/Tavrin")));
        QCOMPARE(get_log_dir(), home.file(QStringLiteral("data/Tavrin/logs")));
        QCOMPARE(get_cache_dir(), home.file(QStringLiteral("cache/Tavrin")));
        QCOMPARE(get_recordings_dir(), home.file(QStringLiteral("Videos/Quarvo Player")));
        home.set_env("SNAP", QStringLiteral("/snap/tavrin/7"));
        home.set_env("SNAP_USER_COMMON", home.file(QStringLiteral("common")));
        QVERIFY(is_snap());
        QCOMPARE(get_config_dir(), home.file(QStringLiteral("common")));
        home.set_env("FLATPAK_ID", QStringLiteral("org.x"));
        QVERIFY(is_flatpak());
        home.unset_env("SNAP");
        QVERIFY(!is_snap());
        QCOMPARE(get_config_dir(), home.file(QStringLiteral("config/Tavrin")));
        QCOMPARE(get_user_home(), home.path());
    }

    void ensure_directories_reports_and_goes_on() {
        support::TempHome home;
        // A regular file where the cache's parent should be: that folder cannot be made.
        support::write_file(home.file(QStringLiteral("blocker")), "x");
        home.set_env("XDG_CACHE_HOME", home.file(QStringLiteral("blocker")));
        QStringList warnings;
        const FolderList folders = ensure_directories([&](const QString& line) { warnings << line; });

        QCOMPARE(folders.size(), std::size_t(5));
        const QStringList keys{"config", "cache", "recordings", "screenshots", "logs"};
        for (std::size_t i = 0; i < folders.size(); ++i) QCOMPARE(folders[i].first, keys[qsizetype(i)]);
        QCOMPARE(folders[1].second, home.file(QStringLiteral("blocker/Tavrin")));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith(QStringLiteral("Warning: Could not create cache directory ") +
                                        home.file(QStringLiteral("blocker/Tavrin")) + QStringLiteral(": ")),
                 qPrintable(warnings[0]));
        for (const auto& [key, path] : folders)
            if (key != QLatin1String("cache")) QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
    }

    void resources() {
        QVERIFY(QFileInfo(running_executable()).isExecutable());
        QCOMPARE(get_icon_path(QStringLiteral("app.png")),
                 get_resource_path(QStringLiteral("icons")) + QStringLiteral("/app.png"));
#if defined(TAVRIN_STANDALONE) && TAVRIN_STANDALONE
        // The packaged build keeps its resources beside the executable.
        QVERIFY(is_frozen());
        QCOMPARE(get_icon_path(QStringLiteral("app.png")), package_root() + QStringLiteral("/icons/app.png"));
#else
        // A development build reads them from the resource folder beside the
        // program, which the build assembled with the checked-in files and the
        // generated icons; never from a path compiled into the program.
        QVERIFY(!is_frozen());
        const QString beside = package_root() + QStringLiteral("/resources");
        QCOMPARE(get_resource_path(QStringLiteral("offline.mp4")), beside + QStringLiteral("/offline.mp4"));
        QCOMPARE(get_icon_path(QStringLiteral("app.png")), beside + QStringLiteral("/icons/app.png"));
        QCOMPARE(QFileInfo(beside).canonicalFilePath(), QFileInfo(QStringLiteral(TAVRIN_RESOURCE_DIR)).canonicalFilePath());
        for (const QString& name : {QStringLiteral("offline.mp4"), QStringLiteral("licenses/MIT.txt")})
            QVERIFY2(QFileInfo(get_resource_path(name)).isFile(), qPrintable(name));
        for (const QString& name : {QStringLiteral("app.png"), QStringLiteral("fa_play.svg"), QStringLiteral("fa_reload.svg")})
            QVERIFY2(QFileInfo(get_icon_path(name)).isFile(), qPrintable(name));
#endif
    }
};

QTEST_GUILESS_MAIN(PathsTest)
#include "test_paths.moc"
