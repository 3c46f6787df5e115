#include "app/run.h"

#include "app_base/constants.h"
#include "core/diagnostics.h"
#include "app_base/folders.h"
#include "app/main_module.h"
#include "app_base/translations.h"
#include "config/json_text.h"
#include "config/settings_file.h"
#include "core/json.h"
#include "core/prompt.h"
#include "platform/end_signals.h"
#include "platform/paths.h"
#include "platform/runtime.h"
#include "player/background_players.h"
#include "player/mpv_widget.h"
#include "window/main_window.h"
#include "config/config_store.h"
#include "area/ui.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace app {

void remove_proxy_environment() {
    for (const char* name : PROXY_VARIABLES) qunsetenv(name);
}

void prefer_xcb_on_wayland() {
#ifdef Q_OS_LINUX
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

std::optional<QString> read_language_setting(const QString& config_dir) {
    const QString path = config_dir + QStringLiteral("/config.json");
    std::optional<QString> language = QStringLiteral("en");
    if (!QFileInfo::exists(path)) return language;
    // Bounded like the settings store's read: a link to a device or a pipe
    // must not hang the start here either.
    const auto bytes = config::read_settings_file(path);
    if (!bytes) return language;
    // The settings store's own reader, so that every file it writes (a
    // leading byte-order mark, NaN members) reads back here too.
    const std::optional<Json> config = config::parse_json_text(*bytes).value;
    if (!config || !config->is_object()) return language;
    const auto found = config->find("language");
    if (found == config->end()) return language;
    if (found->is_null()) return std::nullopt;
    // Only a text names a language; any other stored value is unreadable.
    if (found->is_string()) language = QString::fromStdString(found->get<std::string>());
    return language;
}

int _report_mpv_load_error_and_exit(const QString& detail) {
    const QString title = QCoreApplication::translate("MainWindow", "Installation Problem");
    const QString body =
        QCoreApplication::translate("MainWindow",
                                    "Quarvo Player cannot start because its video component (libmpv) could not be "
                                    "loaded.") +
        QStringLiteral("\n\n") + QCoreApplication::translate("MainWindow", "Please reinstall Quarvo Player.") +
        QStringLiteral("\n\n") + detail;
    core::prompts().critical(nullptr, title, body);
    return 1;
}

namespace {

void set_icon_and_desktop_name(QApplication& application) {
    // Inside a macOS application bundle the bundle's own icon applies.
    if (!platform::mac_bundle_path()) application.setWindowIcon(QIcon(get_icon_path(QStringLiteral("app.png"))));
    QGuiApplication::setDesktopFileName(QStringLiteral("quarvo-player"));
}

// The player's main window, with the language that start-up installed.
std::unique_ptr<MainWindow> create_main_window(const std::optional<QString>& language) {
    set_active_language(language);
    return std::make_unique<MainWindow>();
}

}  // namespace

int run(int argc, char** argv) {
    platform::prepare_process();
    prefer_xcb_on_wayland();
    remove_proxy_environment();

    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    set_icon_and_desktop_name(application);

    const std::optional<QString> language = read_language_setting(get_config_dir());
    load_translation(&application, language);

    if (const std::optional<QString>& mpv_error = MPV_LOAD_ERROR())
        return _report_mpv_load_error_and_exit(*mpv_error);

    if (platform_module_available()) platform::enable_crash_log(platform::get_log_dir());

    const std::unique_ptr<MainWindow> window = create_main_window(language);
    application.installEventFilter(window.get());
    // Whatever ends the event loop, the player of the moment is released
    // before the widgets go (cleanup is idempotent after a normal close).
    QObject::connect(&application, &QCoreApplication::aboutToQuit, window.get(), [w = window.get()] {
        if (w->ui().videoWidget) w->ui().videoWidget->cleanup();
    });
    QObject::connect(window.get(), &MainWindow::closeUnfinished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A logout, a shutdown, `kill`, Ctrl+C or a closed terminal closes the
    // window as the user would (settings written, the film's place and the
    // grid kept, every player ended) and ends the program with status 0,
    // whatever other window or box is still open.
    const platform::EndSignals end_signals;
    QObject::connect(&end_signals, &platform::EndSignals::endRequested, window.get(), [w = window.get()](int number) {
        core::debug_print(QStringLiteral("[Exit] Signal %1: closing the window").arg(number));
        w->close();
        QCoreApplication::exit(0);
    });
    if (QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->availableGeometry());
    window->show();
    window->setWindowState(Qt::WindowMaximized);
    core::debug_print(QStringLiteral("[Startup] main window shown"));
    window->settings().schedule_startup_action();

    const int status = QApplication::exec();
    application.removeEventFilter(window.get());
    // A player stuck inside a library it loaded (an audio output that hangs
    // while it opens, for one) never ends: taking the window apart under it
    // would fail in the X server's hands, and waiting for it would not end.
    // With the settings written, the program ends here without it.
    if (!player::wait_for_background_players(std::chrono::milliseconds(1000))) {
        window->settings()._flush_config_for_exit();
        core::debug_print(QStringLiteral("[Exit] Ending with a video player that did not stop"));
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace app
