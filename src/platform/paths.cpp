#include "platform/paths.h"

#include "platform/constants.h"
#include "platform/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif
#if defined(Q_OS_MACOS)
#include <mach-o/dyld.h>
#endif

namespace platform {

namespace {

const QString kDarwin = QStringLiteral("darwin");
const QString kWin32 = QStringLiteral("win32");

QString home_join(const QString& home, std::initializer_list<QLatin1StringView> parts) {
    QString path = home;
    for (QLatin1StringView part : parts) path = join_path(path, QString(part));
    return path;
}

// The settings folder of the snap rule, or an empty text when the rule does not apply.
QString snap_config_dir(const EnvMap& env) {
    if (!is_snap(env)) return {};
    const QString common = env_value(env, QStringLiteral("SNAP_USER_COMMON"));
    if (!common.isEmpty()) return common;
    return env_value(env, QStringLiteral("SNAP_USER_DATA"));
}

QString linux_cache_dir(const FolderContext& ctx) {
    const QString xdg = env_value(ctx.env, QStringLiteral("XDG_CACHE_HOME"));
    if (!xdg.isEmpty()) return join_path(xdg, QString(APP_NAME_SHORT));
    return home_join(ctx.home, {QLatin1StringView(".cache"), APP_NAME_SHORT});
}

QString windows_root(const FolderContext& ctx, const QString& kind) {
    return *windows_dir(kind, ctx.known_folder, ctx.env, ctx.home, ctx.make_path);
}

}  // namespace

EnvMap process_environment() {
    EnvMap env;
    const QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    for (const QString& key : pe.keys()) env.insert(key, pe.value(key));
    return env;
}

QString env_value(const EnvMap& env, const QString& name) { return env.value(name); }

QString build_platform() {
#if defined(Q_OS_MACOS)
    return kDarwin;
#elif defined(Q_OS_WIN)
    return kWin32;
#else
    return QStringLiteral("linux");
#endif
}

QString _platform(const QString& os_name) { return os_name.isEmpty() ? build_platform() : os_name; }

bool is_snap(const EnvMap& env) { return !env_value(env, QStringLiteral("SNAP")).isEmpty(); }
bool is_snap() { return !qEnvironmentVariableIsEmpty("SNAP"); }
bool is_flatpak(const EnvMap& env) { return !env_value(env, QStringLiteral("FLATPAK_ID")).isEmpty(); }
bool is_flatpak() { return !qEnvironmentVariableIsEmpty("FLATPAK_ID"); }

bool is_frozen() {
#if defined(TAVRIN_STANDALONE) && TAVRIN_STANDALONE
    return true;
#else
    return false;
#endif
}

QString get_app_name() { return QString(APP_NAME_SHORT); }

QString running_executable() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    // Before the application object exists Qt cannot answer; ask the system.
#if defined(Q_OS_LINUX)
    std::error_code ec;
    const auto target = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return QString::fromStdString(target.string());
#elif defined(Q_OS_WIN)
    wchar_t buffer[32768];
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer, DWORD(std::size(buffer)));
    if (length > 0 && length < std::size(buffer))
        return QDir::fromNativeSeparators(QString::fromWCharArray(buffer, int(length)));
#elif defined(Q_OS_MACOS)
    char buffer[4096];
    uint32_t size = sizeof buffer;
    if (::_NSGetExecutablePath(buffer, &size) == 0) return QFileInfo(QString::fromUtf8(buffer)).canonicalFilePath();
#endif
    return {};
}

QString package_root() { return QFileInfo(running_executable()).absolutePath(); }

QString installed_data_dir() {
    const QString executable = running_executable();
    if (executable.isEmpty()) return {};
    const QString folder =
        QDir::cleanPath(QFileInfo(executable).absolutePath() + QStringLiteral("/" TAVRIN_DATA_FROM_PROGRAM));
    return QFileInfo(folder).isDir() ? folder : QString();
}

FolderContext FolderContext::current(const QString& os_name) {
    FolderContext ctx;
    ctx.os_name = os_name;
    ctx.env = process_environment();
    ctx.home = QDir::homePath();
    ctx.known_folder = [](const QString& kind) { return _qt_known_folder(kind); };
#if defined(Q_OS_WIN)
    ctx.make_path = [](const QString& text) { return QDir::fromNativeSeparators(text); };
#endif
    return ctx;
}

QString join_path(const QString& base, const QString& part) {
    if (base.isEmpty()) return part;
    if (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\'))) return base + part;
    return base + QLatin1Char('/') + part;
}

QString get_config_dir(const FolderContext& ctx) {
    const QString snap = snap_config_dir(ctx.env);
    if (!snap.isEmpty()) return snap;
    if (is_flatpak(ctx.env)) {
        const QString xdg = env_value(ctx.env, QStringLiteral("XDG_CONFIG_HOME"));
        if (!xdg.isEmpty()) return join_path(xdg, QString(APP_NAME_SHORT));
        return home_join(ctx.home, {QLatin1StringView(".config"), APP_NAME_SHORT});
    }
    const QString os = _platform(ctx.os_name);
    if (os == kDarwin)
        return home_join(ctx.home, {QLatin1StringView("Library"), QLatin1StringView("Application Support"),
                                    MACOS_DATA_FOLDER});
    if (os == kWin32) return windows_root(ctx, QStringLiteral("data"));
    const QString xdg = env_value(ctx.env, QStringLiteral("XDG_DATA_HOME"));
    if (!xdg.isEmpty()) return join_path(xdg, QString(APP_NAME_SHORT));
    return home_join(ctx.home, {QLatin1StringView(".local"), QLatin1StringView("share"), APP_NAME_SHORT});
}

QString get_data_dir(const FolderContext& ctx) { return get_config_dir(ctx); }

QString get_cache_dir(const FolderContext& ctx) {
    if (is_snap(ctx.env)) {
        const QString data = env_value(ctx.env, QStringLiteral("SNAP_USER_DATA"));
        if (!data.isEmpty()) return join_path(data, QStringLiteral("cache"));
    }
    if (is_flatpak(ctx.env)) return linux_cache_dir(ctx);
    const QString os = _platform(ctx.os_name);
    if (os == kDarwin)
        return home_join(ctx.home, {QLatin1StringView("Library"), QLatin1StringView("Caches"), MACOS_DATA_FOLDER});
    if (os == kWin32) return join_path(windows_root(ctx, QStringLiteral("data")), QStringLiteral("cache"));
    return linux_cache_dir(ctx);
}

QString get_log_dir(const FolderContext& ctx) {
    const QString os = _platform(ctx.os_name);
    if (os == kDarwin)
        return home_join(ctx.home, {QLatin1StringView("Library"), QLatin1StringView("Logs"), MACOS_DATA_FOLDER});
    if (os == kWin32) return join_path(windows_root(ctx, QStringLiteral("data")), QStringLiteral("logs"));
    return join_path(get_config_dir(ctx), QStringLiteral("logs"));
}

QString get_recordings_dir(const FolderContext& ctx) {
    const QString os = _platform(ctx.os_name);
    if (os == kDarwin) return home_join(ctx.home, {QLatin1StringView("Movies"), MEDIA_FOLDER_NAME});
    if (os == kWin32) return windows_root(ctx, QStringLiteral("videos"));
    const QString xdg = env_value(ctx.env, QStringLiteral("XDG_VIDEOS_DIR"));
    if (!xdg.isEmpty()) return join_path(xdg, QString(MEDIA_FOLDER_NAME));
    return home_join(ctx.home, {QLatin1StringView("Videos"), MEDIA_FOLDER_NAME});
}

QString get_screenshots_dir(const FolderContext& ctx) {
    const QString os = _platform(ctx.os_name);
    if (os == kDarwin) return home_join(ctx.home, {QLatin1StringView("Pictures"), MEDIA_FOLDER_NAME});
    if (os == kWin32) return windows_root(ctx, QStringLiteral("pictures"));
    const QString xdg = env_value(ctx.env, QStringLiteral("XDG_PICTURES_DIR"));
    if (!xdg.isEmpty()) return join_path(xdg, QString(MEDIA_FOLDER_NAME));
    return home_join(ctx.home, {QLatin1StringView("Pictures"), MEDIA_FOLDER_NAME});
}

QString get_documents_dir(const FolderContext& ctx) {
    const QString os = _platform(ctx.os_name);
    if (os == kDarwin) return home_join(ctx.home, {QLatin1StringView("Documents")});
    if (os == kWin32) return windows_root(ctx, QStringLiteral("documents"));
    const QString xdg = env_value(ctx.env, QStringLiteral("XDG_DOCUMENTS_DIR"));
    if (!xdg.isEmpty()) return xdg;
    return home_join(ctx.home, {QLatin1StringView("Documents")});
}

QString get_config_dir(const QString& os_name) { return get_config_dir(FolderContext::current(os_name)); }
QString get_data_dir(const QString& os_name) { return get_data_dir(FolderContext::current(os_name)); }
QString get_cache_dir(const QString& os_name) { return get_cache_dir(FolderContext::current(os_name)); }
QString get_log_dir(const QString& os_name) { return get_log_dir(FolderContext::current(os_name)); }
QString get_recordings_dir(const QString& os_name) { return get_recordings_dir(FolderContext::current(os_name)); }
QString get_screenshots_dir(const QString& os_name) { return get_screenshots_dir(FolderContext::current(os_name)); }
QString get_documents_dir(const QString& os_name) { return get_documents_dir(FolderContext::current(os_name)); }

QString get_user_home(const FolderContext& ctx, const PasswordHome& password_home) {
    if (_platform(ctx.os_name) != kDarwin) return ctx.home;
    try {
        QString answer;
        if (password_home) {
            answer = password_home();
        } else {
#if !defined(_WIN32)
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) answer = QString::fromLocal8Bit(pw->pw_dir);
#endif
        }
        if (!answer.isEmpty() && QDir::isAbsolutePath(answer)) return answer;
    } catch (...) {
        // The account database is only a better guess; the environment's home stands.
    }
    return ctx.home;
}

QString get_user_home(const QString& os_name, const PasswordHome& password_home) {
    return get_user_home(FolderContext::current(os_name), password_home);
}

std::optional<QString> _qt_known_folder(const QString& kind) {
    QStandardPaths::StandardLocation location;
    if (kind == QLatin1String("data")) location = QStandardPaths::GenericDataLocation;
    else if (kind == QLatin1String("videos")) location = QStandardPaths::MoviesLocation;
    else if (kind == QLatin1String("pictures")) location = QStandardPaths::PicturesLocation;
    else if (kind == QLatin1String("documents")) location = QStandardPaths::DocumentsLocation;
    else return std::nullopt;
    return QStandardPaths::writableLocation(location);
}

core::Result<QString> windows_dir(const QString& kind, const KnownFolderLookup& known_folder, const EnvMap& env,
                                  const QString& home, const PathMaker& path_cls) {
    struct Fallback {
        QLatin1StringView kind;
        QLatin1StringView parts;  // home-relative fallback, "/"-separated
        QLatin1StringView subfolder;
    };
    static const Fallback table[] = {
        {QLatin1StringView("data"), QLatin1StringView("AppData/Local"), WINDOWS_DATA_FOLDER},
        {QLatin1StringView("videos"), QLatin1StringView("Videos"), MEDIA_FOLDER_NAME},
        {QLatin1StringView("pictures"), QLatin1StringView("Pictures"), MEDIA_FOLDER_NAME},
        {QLatin1StringView("documents"), QLatin1StringView("Documents"), QLatin1StringView()},
    };
    const Fallback* entry = nullptr;
    for (const Fallback& row : table)
        if (kind == row.kind) entry = &row;
    if (!entry) return core::fail(QStringLiteral("Unknown Windows folder kind: %1").arg(kind));

    QString base;
    if (known_folder) {
        try {
            base = known_folder(kind).value_or(QString());
        } catch (...) {
            base.clear();  // any failure of the lookup means "no answer"
        }
    }
    if (base.isEmpty() && kind == QLatin1String("data")) base = env_value(env, QStringLiteral("LOCALAPPDATA"));
    const QString root = base.isEmpty() ? join_path(home, QString(entry->parts)) : (path_cls ? path_cls(base) : base);
    return entry->subfolder.isEmpty() ? root : join_path(root, QString(entry->subfolder));
}

core::Result<QString> _windows_dir(const QString& kind) {
    const FolderContext ctx = FolderContext::current(kWin32);
    return windows_dir(kind, ctx.known_folder, ctx.env, ctx.home, ctx.make_path);
}

QString get_resource_path(const QString& filename) {
    QString base;
    if (is_frozen()) base = package_root();
    else if (const QString installed = installed_data_dir(); !installed.isEmpty()) base = installed;
    // A run from the build tree: the build puts the resource folder beside the
    // program (and links it beside each test). Never a path of the machine that
    // built it: a copy without its own files must not read that machine's.
    else base = join_path(package_root(), QStringLiteral("resources"));
    return join_path(base, filename);
}

QString get_icon_path(const QString& filename) { return join_path(get_resource_path(QStringLiteral("icons")), filename); }

FolderList working_folders(const FolderContext& ctx) {
    return {{QStringLiteral("config"), get_config_dir(ctx)},
            {QStringLiteral("cache"), get_cache_dir(ctx)},
            {QStringLiteral("recordings"), get_recordings_dir(ctx)},
            {QStringLiteral("screenshots"), get_screenshots_dir(ctx)},
            {QStringLiteral("logs"), get_log_dir(ctx)}};
}

FolderList ensure_directories(const FolderContext& ctx, const std::function<void(const QString&)>& warn) {
    FolderList folders = working_folders(ctx);
    for (const auto& [key, path] : folders) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path.toStdString()), ec);
        if (!ec) continue;
        const QString line = QStringLiteral("Warning: Could not create %1 directory %2: %3")
                                 .arg(key, path, QString::fromLocal8Bit(ec.message().c_str()));
        if (warn) {
            warn(line);
        } else {
            std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
        }
    }
    return folders;
}

FolderList ensure_directories(const std::function<void(const QString&)>& warn) {
    return ensure_directories(FolderContext::current(), warn);
}

}  // namespace platform
