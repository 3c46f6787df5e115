// Small per-OS services: the environment that lets the bundled video library
// be found, the system's light or dark appearance, the window icon, two
// placeholders (single instance, URL scheme) and a summary of the platform.
// Loading this module runs none of them. Caller's thread; set_app_icon on the
// GUI thread.
#pragma once

#include "core/json.h"
#include "platform/paths.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace platform {

// Folder of the video library shipped with the program for `os_name`
// ("darwin": Frameworks, "win32": mpv): beside the packaged program, or under
// "platforms" in the source tree.
QString mpv_library_folder(const QString& os_name);

// Runs the environment step of the running system.
void setup_environment();
// On macOS runs the macOS step; elsewhere nothing.
void setup_mpv_library_path();

// The Windows step's system calls, replaceable; failures are ignored.
struct WindowsEnvironmentSteps {
    std::function<void()> set_dpi_awareness;                      // SetProcessDpiAwareness(2)
    std::function<void(const QString& folder)> add_dll_directory;  // AddDllDirectory
};
WindowsEnvironmentSteps system_windows_steps();

// Per-monitor DPI awareness, then (when `folder` exists) the folder among the
// DLL search folders and in front of PATH (again on every run).
void _setup_windows_environment();
void _setup_windows_environment(const QString& folder, const WindowsEnvironmentSteps& steps);
// When `folder` exists and its path is not already part of DYLD_LIBRARY_PATH,
// puts it in front ("<folder>:<previous>").
void _setup_macos_environment();
void _setup_macos_environment(const QString& folder);
// Linux needs nothing.
void _setup_linux_environment();

// Runs a command and answers (exit code, standard output), nullopt when it
// could not run; timeout_ms < 0 waits without limit.
using CommandRunner =
    std::function<std::optional<std::pair<int, QString>>(const QString& program, const QStringList& args, int timeout_ms)>;
std::optional<std::pair<int, QString>> run_command(const QString& program, const QStringList& args, int timeout_ms);

struct ThemeProbe {
    QString os_name;             // empty: the running system
    CommandRunner run;           // empty: run_command
    std::optional<EnvMap> env;   // empty: the process environment
};
// "dark" or "light". macOS asks `defaults`; Linux asks GTK_THEME and the
// desktop's colour-scheme setting; Windows the personalisation setting. Every
// failure answers "light".
QString get_system_theme(const ThemeProbe& probe = {});

// Sets the program icon on `window` from the resources' "icons" folder: the
// system's own format first ("app.icns", "app.ico", "app.svg"), else
// "app.png". A missing file or any failure leaves the icon as it was.
void set_app_icon(QWidget* window);
void set_app_icon(QWidget* window, const QString& icons_folder, const QString& os_name = {});

// Placeholders: single-instance support always answers true, URL schemes are
// never registered (false).
bool setup_single_instance(const QString& app_id);
bool register_url_scheme(const QString& scheme = QStringLiteral("iptv"));

// Ten entries in order: platform, runtime_version, frozen, snap, flatpak,
// sandbox, theme, config_dir, recordings_dir, screenshots_dir.
core::Json get_platform_info();

}  // namespace platform
