// The entry function `run`: prepares the process, creates the application
// object, puts the interface language into effect, refuses to go on without
// libmpv, shows the main window maximised and runs Qt's event loop.
// Main thread, which becomes the GUI thread.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace app {

// Removed from the environment at start, in this order: the program's own
// downloads and libmpv get their proxy explicitly, never by inheritance.
inline constexpr std::array<const char*, 8> PROXY_VARIABLES{
    "HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy", "ALL_PROXY", "all_proxy", "SOCKS_PROXY", "socks_proxy",
};
void remove_proxy_environment();

// Video embeds by native window id, which needs X11: under Wayland, unless
// the user chose a platform plugin, ask Qt for xcb. Before QApplication.
void prefer_xcb_on_wayland();

// The `language` key of config.json in `config_dir`, read without the
// settings store and without its lock: "en" when the file, the key or the
// text cannot be read; nullopt for a stored null (the system language).
std::optional<QString> read_language_setting(const QString& config_dir);

// Shows the "Installation Problem" box with the loader's failure text as its
// last paragraph and answers the exit status 1 for the caller to end with.
[[nodiscard]] int _report_mpv_load_error_and_exit(const QString& detail);

// The whole start-up after the main module's initialisation; answers the
// exit status: the event loop's code, or 1 when libmpv could not be loaded.
int run(int argc, char** argv);

}  // namespace app
