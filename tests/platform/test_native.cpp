// Native environment steps, appearance, window icon and platform summary;
// sandbox detection, writability probes, the folder chooser and bookmarks.
#include "platform/native.h"
#include "platform/permissions.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"

#include <QtTest>
#include <QtWidgets>

#include <stdexcept>

using namespace platform;

namespace {

using Answer = std::optional<std::pair<int, QString>>;

struct Scripted {
    QMap<QString, Answer> answers;  // by "program arg arg ..."
    QStringList asked;
    CommandRunner runner() {
        return [this](const QString& program, const QStringList& args, int) -> Answer {
            const QString line = QStringList(QStringList{program} + args).join(QLatin1Char(' '));
            asked << line;
            const auto found = answers.constFind(line);
            if (found == answers.cend()) return std::nullopt;
            return *found;
        };
    }
};

QString theme(const QString& os, Scripted& script, const EnvMap& env = {}) {
    ThemeProbe probe;
    probe.os_name = os;
    probe.run = script.runner();
    probe.env = env;
    return get_system_theme(probe);
}

FolderContext context(const QString& os, const EnvMap& env, const QString& home) {
    FolderContext ctx;
    ctx.os_name = os;
    ctx.env = env;
    ctx.home = home;
    return ctx;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class NativeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void macos_environment_data() {
        QTest::addColumn<QString>("before");  // "<unset>" for no variable; "@" stands for the folder
        QTest::addColumn<bool>("folder_exists");
        QTest::addColumn<QString>("after");
        QTest::newRow("unset") << "<unset>" << true << "@:";
        QTest::newRow("prepended") << "/usr/lib:/opt/lib" << true << "@:/usr/lib:/opt/lib";
        QTest::newRow("already part of a longer path") << "/x:@/sub" << true << "/x:@/sub";
        QTest::newRow("folder missing") << "<unset>" << false << "<unset>";
        QTest::newRow("folder missing, set") << "/usr/lib" << false << "/usr/lib";
    }
    void macos_environment() {
        QFETCH(QString, before);
        QFETCH(bool, folder_exists);
        QFETCH(QString, after);
        support::TempHome home;
        const QString folder = home.file(QStringLiteral("Frameworks"));
        if (folder_exists) QVERIFY(QDir().mkpath(folder));
        if (before == QLatin1String("<unset>")) home.unset_env("DYLD_LIBRARY_PATH");
        else home.set_env("DYLD_LIBRARY_PATH", QString(before).replace(QLatin1Char('@'), folder));
        const auto current = [] {
            return qEnvironmentVariableIsSet("DYLD_LIBRARY_PATH") ? qEnvironmentVariable("DYLD_LIBRARY_PATH")
                                                                  : QStringLiteral("<unset>");
        };
        _setup_macos_environment(folder);
        QCOMPARE(current(), QString(after).replace(QLatin1Char('@'), folder));
        _setup_macos_environment(folder);  // a second run changes nothing
        QCOMPARE(current(), QString(after).replace(QLatin1Char('@'), folder));
    }

    void windows_environment() {
        support::TempHome home;
        const QString folder = home.file(QStringLiteral("mpv"));
        home.set_env("PATH", QStringLiteral("/usr/bin"));
        int dpi = 0;
        QStringList added;
        WindowsEnvironmentSteps steps{[&] {
                                          ++dpi;
                                          throw std::runtime_error("shcore missing");  // ignored
                                      },
                                      [&](const QString& f) { added << f; }};

        _setup_windows_environment(folder, steps);  // folder missing: only the DPI call
        QCOMPARE(dpi, 1);
        QVERIFY(added.isEmpty());
        QCOMPARE(qEnvironmentVariable("PATH"), QStringLiteral("/usr/bin"));

        QVERIFY(QDir().mkpath(folder));
        _setup_windows_environment(folder, steps);
        _setup_windows_environment(folder, steps);
        QCOMPARE(dpi, 3);
        QCOMPARE(added, (QStringList{folder, folder}));
        QCOMPARE(qEnvironmentVariable("PATH"), folder + QLatin1Char(';') + folder + QStringLiteral(";/usr/bin"));
    }

    void library_folders() {
#if defined(TAVRIN_STANDALONE) && TAVRIN_STANDALONE
        // Packaged: "Frameworks" beside the program's folder (macOS), "mpv" inside it (Windows).
        QCOMPARE(mpv_library_folder(QStringLiteral("darwin")), QFileInfo(package_root()).path() + QStringLiteral("/Frameworks"));
        QCOMPARE(mpv_library_folder(QStringLiteral("win32")), package_root() + QStringLiteral("/mpv"));
#else
        // A development run: beside the program, not where it was built.
        QCOMPARE(mpv_library_folder(QStringLiteral("darwin")), package_root() + QStringLiteral("/platforms/macos/frameworks"));
        QCOMPARE(mpv_library_folder(QStringLiteral("win32")), package_root() + QStringLiteral("/platforms/windows/mpv"));
#endif
    }

    void macos_theme_data() {
        QTest::addColumn<int>("status");  // -1: the command cannot run
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dark") << 0 << "Dark\n" << "dark";
        QTest::newRow("key missing") << 1 << "" << "light";
        QTest::newRow("dark text but failed") << 1 << "Dark\n" << "light";
        QTest::newRow("other value") << 0 << "Light\n" << "light";
        QTest::newRow("lower case") << 0 << "dark\n" << "light";
        QTest::newRow("cannot run") << -1 << "" << "light";
    }
    void macos_theme() {
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, expected);
        Scripted script;
        if (status >= 0) script.answers.insert(QStringLiteral("defaults read -g AppleInterfaceStyle"), std::make_pair(status, output));
        QCOMPARE(theme(QStringLiteral("darwin"), script), expected);
        QCOMPARE(script.asked, QStringList{"defaults read -g AppleInterfaceStyle"});
    }

    void linux_theme_data() {
        QTest::addColumn<QString>("gtk_theme_env");
        QTest::addColumn<QString>("scheme");  // empty: gsettings cannot run
        QTest::addColumn<QString>("gtk_theme");
        QTest::addColumn<QString>("expected");
        QTest::newRow("prefer dark") << "" << "'prefer-dark'\n" << "'Adwaita'\n" << "dark";
        QTest::newRow("dark gtk theme") << "" << "'default'\n" << "'Adwaita-dark'\n" << "dark";
        QTest::newRow("light") << "" << "'default'\n" << "'Adwaita'\n" << "light";
        QTest::newRow("no gsettings") << "" << "" << "" << "light";
        QTest::newRow("forced dark") << "Adwaita:dark" << "" << "" << "dark";
    }
    void linux_theme() {
        QFETCH(QString, gtk_theme_env);
        QFETCH(QString, scheme);
        QFETCH(QString, gtk_theme);
        QFETCH(QString, expected);
        Scripted script;
        const QString base = QStringLiteral("gsettings get org.gnome.desktop.interface ");
        if (!scheme.isEmpty()) script.answers.insert(base + QStringLiteral("color-scheme"), std::make_pair(0, scheme));
        if (!gtk_theme.isEmpty()) script.answers.insert(base + QStringLiteral("gtk-theme"), std::make_pair(0, gtk_theme));
        EnvMap env;
        if (!gtk_theme_env.isEmpty()) env.insert(QStringLiteral("GTK_THEME"), gtk_theme_env);
        QCOMPARE(theme(QStringLiteral("linux"), script, env), expected);
    }

    void app_icon() {
        QTemporaryDir dir;
        QWidget window;
        const qint64 before = window.windowIcon().cacheKey();
        set_app_icon(&window, dir.path(), QStringLiteral("darwin"));  // neither file: unchanged
        QCOMPARE(window.windowIcon().cacheKey(), before);
        set_app_icon(nullptr, dir.path(), QStringLiteral("darwin"));  // no window: nothing happens

        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QStringLiteral("app.png"))));
        set_app_icon(&window, dir.path(), QStringLiteral("darwin"));  // no app.icns: the PNG
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(window.windowIcon().cacheKey() != before);
        QCOMPARE(window.windowIcon().pixmap(32, 32).toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    void placeholders() {
        QVERIFY(setup_single_instance(QStringLiteral("any.id")));
        QVERIFY(!register_url_scheme());
        QVERIFY(!register_url_scheme(QStringLiteral("tavrin")));
    }

    void platform_info() {
        support::TempHome home;
        const core::Json info = get_platform_info();
        QStringList keys;
        for (const auto& [key, value] : info.items()) keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{"platform", "runtime_version", "frozen", "snap", "flatpak", "sandbox", "theme",
                                    "config_dir", "recordings_dir", "screenshots_dir"}));
        QCOMPARE(info["platform"].get<std::string>(), std::string("linux"));
        QVERIFY(info["frozen"].is_boolean() && info["snap"].is_boolean() && info["flatpak"].is_boolean());
        QCOMPARE(info["sandbox"].get<std::string>(), std::string("none"));
        const std::string shade = info["theme"].get<std::string>();
        QVERIFY(shade == "dark" || shade == "light");
        QVERIFY(info["config_dir"].is_string());
        QCOMPARE(QString::fromStdString(info["config_dir"].get<std::string>()), get_config_dir());
        QVERIFY(info["runtime_version"].get<std::string>().find("Qt ") == 0);
    }

    void sandbox_type_data() {
        QTest::addColumn<QString>("os");
        QTest::addColumn<QStringList>("vars");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        const QString container = QStringLiteral("/Users/u/Library/Containers/org.tavrin.Tavrin/Data");
        QTest::newRow("snap and flatpak") << "linux" << QStringList{"SNAP", "FLATPAK_ID"} << "/home/u" << "snap";
        QTest::newRow("flatpak") << "linux" << QStringList{"FLATPAK_ID"} << "/home/u" << "flatpak";
        QTest::newRow("app container") << "darwin" << QStringList{} << container << "appsandbox";
        QTest::newRow("container path off macos") << "linux" << QStringList{} << container << "none";
        QTest::newRow("macos plain") << "darwin" << QStringList{} << "/Users/u" << "none";
        QTest::newRow("linux plain") << "linux" << QStringList{} << "/home/u" << "none";
    }
    void sandbox_type() {
        QFETCH(QString, os);
        QFETCH(QStringList, vars);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        EnvMap env;
        for (const QString& var : vars) env.insert(var, QStringLiteral("x"));
        const FolderContext ctx = context(os, env, home);
        QCOMPARE(get_sandbox_type(ctx), expected);
        QCOMPARE(is_sandboxed(ctx), expected != QLatin1String("none"));
    }

    void writable_probe() {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("a/b/c"));
        QVERIFY(check_directory_writable(fresh));
        QVERIFY(QFileInfo(fresh).isDir());
        QVERIFY(entries(fresh).isEmpty());  // no probe left behind

        // A file or link already named like a probe is never written through.
        const QString outside = dir.filePath(QStringLiteral("precious.txt"));
        support::write_file(outside, "keep");
        support::write_file(fresh + QStringLiteral("/.write_test"), "mine");
        QVERIFY(QFile::link(outside, fresh + QStringLiteral("/.write_test.link")));
        QVERIFY(check_directory_writable(fresh));
        QCOMPARE(support::read_file(outside), QByteArray("keep"));
        QCOMPARE(support::read_file(fresh + QStringLiteral("/.write_test")), QByteArray("mine"));
        QCOMPARE(entries(fresh), (QStringList{".write_test", ".write_test.link"}));
    }

    void unwritable_folders() {
        QTemporaryDir dir;
        support::write_file(dir.filePath(QStringLiteral("file")), "x");
        QVERIFY(!check_directory_writable(dir.filePath(QStringLiteral("file/sub"))));
        QVERIFY(!ensure_directory(dir.filePath(QStringLiteral("file/sub/deeper"))));
        QVERIFY(!check_directory_writable(dir.filePath(QStringLiteral("file"))));  // a file, not a folder
        if (QFileInfo(QStringLiteral("/proc/self")).isDir())
            QVERIFY(!check_directory_writable(QStringLiteral("/proc/self")));  // refuses new files, even for root
        QVERIFY(ensure_directory(dir.filePath(QStringLiteral("x/y"))));
    }

    void folder_chooser() {
        support::PromptRecorder prompts;
        QTemporaryDir dir;
        QString caption;
        QString start;
        bool dirs_only = false;
        prompts.on_dialog = [&](QDialog& dialog) {
            auto& chooser = static_cast<QFileDialog&>(dialog);
            caption = chooser.windowTitle();
            start = chooser.directory().absolutePath();
            dirs_only = chooser.testOption(QFileDialog::ShowDirsOnly) && chooser.fileMode() == QFileDialog::Directory;
            chooser.setDirectory(dir.path());
        };
        prompts.dialog_answers.enqueue(QDialog::Rejected);
        QCOMPARE(request_file_access(), std::nullopt);
        QCOMPARE(caption, QStringLiteral("Select a folder"));
        QCOMPARE(start, QDir::homePath());
        QVERIFY(dirs_only);

        prompts.dialog_answers.enqueue(QDialog::Accepted);
        QCOMPARE(request_file_access(nullptr, QStringLiteral("Recordings")), std::optional<QString>(dir.path()));
        QCOMPARE(caption, QStringLiteral("Recordings"));
    }

    void permission_status() {
        QTemporaryDir dir;
        support::write_file(dir.filePath(QStringLiteral("blocker")), "x");
        const EnvMap env{{QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data"))},
                         {QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("blocker"))}};
        const core::Json status = get_permission_status(context(QStringLiteral("linux"), env, dir.path()));
        QStringList keys;
        for (const auto& [key, value] : status.items()) keys << QString::fromStdString(key);
        QCOMPARE(keys, (QStringList{"sandbox_type", "config_dir", "cache_dir", "recordings_dir", "screenshots_dir", "log_dir"}));
        QCOMPARE(status["sandbox_type"].get<std::string>(), std::string("none"));
        QCOMPARE(status["config_dir"].get<bool>(), true);
        QCOMPARE(status["cache_dir"].get<bool>(), false);
        QCOMPARE(status["recordings_dir"].get<bool>(), true);
        QCOMPARE(status["log_dir"].get<bool>(), true);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Videos/Quarvo Player"))).isDir());
    }

    void bookmarks_need_macos() {
        QTemporaryDir dir;
        QCOMPARE(save_security_bookmark(dir.path()), std::nullopt);
        QCOMPARE(restore_security_bookmark(QByteArray("not a bookmark")), std::nullopt);
    }
};

QTEST_MAIN(NativeTest)
#include "test_native.moc"
