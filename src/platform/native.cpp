#include "platform/native.h"

#include "platform/_win32.h"
#include "platform/permissions.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibrary>
#include <QProcess>
#include <QSettings>
#include <QWidget>

#if defined(Q_OS_WIN)
#include <stdlib.h>
#endif

namespace platform {

namespace {

const QString kDarwin = QStringLiteral("darwin");
const QString kWin32 = QStringLiteral("win32");

// The development tree's libraries are looked for beside the program, never
// at a path of the machine that built it.
QString source_root() { return package_root(); }

std::string json_text(const QString& text) { return text.toStdString(); }

void set_environment_text(const char* name, const QString& value) {
#if defined(Q_OS_WIN)
    ::_wputenv_s(QString::fromLatin1(name).toStdWString().c_str(), value.toStdWString().c_str());
#else
    qputenv(name, QFile::encodeName(value));
#endif
}

QString linux_theme(const ThemeProbe& probe, const CommandRunner& run) {
    const EnvMap env = probe.env ? *probe.env : process_environment();
    // GTK_THEME "Name:dark" forces the dark variant for the whole session.
    if (env_value(env, QStringLiteral("GTK_THEME")).endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
        return QStringLiteral("dark");
    const QString schema = QStringLiteral("org.gnome.desktop.interface");
    if (const auto scheme = run(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, QStringLiteral("color-scheme")}, 3000);
        scheme && scheme->first == 0 && scheme->second.contains(QLatin1String("prefer-dark")))
        return QStringLiteral("dark");
    if (const auto theme = run(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, QStringLiteral("gtk-theme")}, 3000);
        theme && theme->first == 0 && theme->second.contains(QLatin1String("-dark"), Qt::CaseInsensitive))
        return QStringLiteral("dark");
    return QStringLiteral("light");
}

}  // namespace

QString mpv_library_folder(const QString& os_name) {
    const QString os = _platform(os_name);
    if (os == kDarwin) {
        if (is_frozen()) return join_path(QFileInfo(package_root()).path(), QStringLiteral("Frameworks"));
        return join_path(source_root(), QStringLiteral("platforms/macos/frameworks"));
    }
    if (is_frozen()) return join_path(package_root(), QStringLiteral("mpv"));
    return join_path(source_root(), QStringLiteral("platforms/windows/mpv"));
}

void setup_environment() {
    const QString os = _platform();
    if (os == kWin32) _setup_windows_environment();
    else if (os == kDarwin) _setup_macos_environment();
    else _setup_linux_environment();
}

void setup_mpv_library_path() {
    if (_platform() == kDarwin) _setup_macos_environment();
}

WindowsEnvironmentSteps system_windows_steps() {
    return {[] {
                using SetProcessDpiAwarenessFn = long(TAVRIN_WINAPI*)(int);
                QLibrary shcore(QStringLiteral("shcore"));
                if (auto set = reinterpret_cast<SetProcessDpiAwarenessFn>(shcore.resolve("SetProcessDpiAwareness")))
                    set(2);  // per-monitor awareness; a refusal changes nothing
            },
            [](const QString& folder) {
                using AddDllDirectoryFn = void*(TAVRIN_WINAPI*)(const wchar_t*);
                QLibrary kernel32(QStringLiteral("kernel32"));
                if (auto add = reinterpret_cast<AddDllDirectoryFn>(kernel32.resolve("AddDllDirectory"))) {
                    const std::wstring native = QDir::toNativeSeparators(folder).toStdWString();
                    add(native.c_str());  // stays added for the life of the process
                }
            }};
}

void _setup_windows_environment(const QString& folder, const WindowsEnvironmentSteps& steps) {
    try {
        if (steps.set_dpi_awareness) steps.set_dpi_awareness();
    } catch (...) {
        // The process keeps the system's default scaling.
    }
    if (!QFileInfo(folder).isDir()) return;
    if (steps.add_dll_directory) steps.add_dll_directory(folder);
    const QString previous = qEnvironmentVariable("PATH");
    set_environment_text("PATH", QDir::toNativeSeparators(folder) + QLatin1Char(';') + previous);
}

void _setup_windows_environment() { _setup_windows_environment(mpv_library_folder(kWin32), system_windows_steps()); }

void _setup_macos_environment(const QString& folder) {
    if (!QFileInfo(folder).isDir()) return;
    const QString previous = qEnvironmentVariable("DYLD_LIBRARY_PATH");
    if (previous.contains(folder)) return;
    set_environment_text("DYLD_LIBRARY_PATH", folder + QLatin1Char(':') + previous);
}

void _setup_macos_environment() { _setup_macos_environment(mpv_library_folder(kDarwin)); }

void _setup_linux_environment() {}

std::optional<std::pair<int, QString>> run_command(const QString& program, const QStringList& args, int timeout_ms) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted()) return std::nullopt;
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished(2000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return std::make_pair(process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()));
}

QString get_system_theme(const ThemeProbe& probe) {
    const CommandRunner run = probe.run ? probe.run : CommandRunner(run_command);
    try {
        const QString os = _platform(probe.os_name);
        if (os == kDarwin) {
            const auto answer = run(QStringLiteral("defaults"),
                                    {QStringLiteral("read"), QStringLiteral("-g"), QStringLiteral("AppleInterfaceStyle")}, -1);
            return answer && answer->first == 0 && answer->second.contains(QLatin1String("Dark")) ? QStringLiteral("dark")
                                                                                                 : QStringLiteral("light");
        }
        if (os == kWin32) {
#if defined(Q_OS_WIN)
            const QSettings personalize(
                QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
                QSettings::NativeFormat);
            const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
            return light.isValid() && light.toInt() == 0 ? QStringLiteral("dark") : QStringLiteral("light");
#else
            return QStringLiteral("light");
#endif
        }
        return linux_theme(probe, run);
    } catch (...) {
        return QStringLiteral("light");
    }
}

void set_app_icon(QWidget* window, const QString& icons_folder, const QString& os_name) {
    if (!window) return;
    try {
        const QString os = _platform(os_name);
        const QString first = os == kDarwin ? QStringLiteral("app.icns")
                              : os == kWin32 ? QStringLiteral("app.ico")
                                             : QStringLiteral("app.svg");
        QString path = join_path(icons_folder, first);
        if (!QFileInfo::exists(path)) path = join_path(icons_folder, QStringLiteral("app.png"));
        if (!QFileInfo::exists(path)) return;
        const QIcon icon(path);
        if (!icon.isNull()) window->setWindowIcon(icon);
    } catch (...) {
        // The window keeps its icon.
    }
}

void set_app_icon(QWidget* window) { set_app_icon(window, get_resource_path(QStringLiteral("icons"))); }

bool setup_single_instance(const QString&) { return true; }

bool register_url_scheme(const QString&) { return false; }

core::Json get_platform_info() {
    core::Json info = core::Json::object();
    info["platform"] = json_text(build_platform());
    info["runtime_version"] =
        json_text(QStringLiteral("Qt %1 (built with %2), %3, C++ %4")
                      .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR),
#if defined(__clang__)
                           QStringLiteral("Clang " __clang_version__),
#elif defined(__GNUC__)
                           QStringLiteral("GCC " __VERSION__),
#elif defined(_MSC_VER)
                           QStringLiteral("MSVC %1").arg(_MSC_FULL_VER),
#else
                           QStringLiteral("unknown compiler"),
#endif
                           QString::number(__cplusplus)));
    info["frozen"] = is_frozen();
    info["snap"] = is_snap();
    info["flatpak"] = is_flatpak();
    info["sandbox"] = json_text(get_sandbox_type());
    info["theme"] = json_text(get_system_theme());
    info["config_dir"] = json_text(get_config_dir());
    info["recordings_dir"] = json_text(get_recordings_dir());
    info["screenshots_dir"] = json_text(get_screenshots_dir());
    return info;
}

}  // namespace platform
