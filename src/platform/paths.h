// Where the program's files live on each operating system: settings, cache,
// logs, recordings, screenshots, documents, home and resources, with the snap
// and flatpak rules on top. Every rule is a pure function of a FolderContext
// (platform identifier, environment map, home folder, Windows known-folder
// lookup); the get_* forms without a context read the running process. Nothing
// is cached and nothing but ensure_directories creates a folder.
// Safe to call from any thread.
#pragma once

#include "core/result.h"

#include <QLatin1StringView>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Subfolder that holds recordings and screenshots on every platform.
inline constexpr QLatin1StringView MEDIA_FOLDER_NAME{"Quarvo Player"};

// Environment variables by name. A variable counts as set only when present and not empty.
using EnvMap = QMap<QString, QString>;

// A snapshot of this process's environment.
EnvMap process_environment();
// The value of `name`, or an empty text when it is unset or empty.
QString env_value(const EnvMap& env, const QString& name);

// "darwin", "win32" or "linux": the platform this program was built for.
QString build_platform();
// `os_name` when given (not empty), else build_platform(). "darwin" selects the
// macOS rules, "win32" the Windows rules, every other value the Linux rules.
QString _platform(const QString& os_name = {});

bool is_snap();
bool is_snap(const EnvMap& env);
bool is_flatpak();
bool is_flatpak(const EnvMap& env);
// True in the packaged (standalone) build, whose resources lie beside the executable.
bool is_frozen();
QString get_app_name();

// The absolute path of this process's executable (works before QCoreApplication exists).
QString running_executable();
// The folder that holds the packaged program's files (the executable's folder).
QString package_root();
// The own data folder of an installed program (share/tavrin beside the bin
// folder of the running executable, as cmake --install lays it out), or an
// empty text when the executable has none there, as in a run from the build
// tree (whose resources are the folder "resources" beside the program).
QString installed_data_dir();

// Windows known-folder lookup for one of the kinds "data", "videos", "pictures",
// "documents". nullopt or an empty text (or a thrown exception) means: no answer.
using KnownFolderLookup = std::function<std::optional<QString>(const QString& kind)>;
// Turns a text into the platform's path form.
using PathMaker = std::function<QString(const QString&)>;

// Everything the folder rules read.
struct FolderContext {
    QString os_name;                 // empty: the build's platform
    EnvMap env;                      // the environment to read
    QString home;                    // "~": the home folder as the environment reports it
    KnownFolderLookup known_folder;  // asked by the Windows rules only; empty: no answer
    PathMaker make_path;             // empty: the text unchanged

    // The running process: its environment, its home, Qt's known folders.
    static FolderContext current(const QString& os_name = {});
};

// Joins two path parts with one "/" (no normalisation beyond that).
QString join_path(const QString& base, const QString& part);

QString get_config_dir(const FolderContext& ctx);
QString get_data_dir(const FolderContext& ctx);
QString get_cache_dir(const FolderContext& ctx);
QString get_log_dir(const FolderContext& ctx);
QString get_recordings_dir(const FolderContext& ctx);
QString get_screenshots_dir(const FolderContext& ctx);
QString get_documents_dir(const FolderContext& ctx);

QString get_config_dir(const QString& os_name = {});
QString get_data_dir(const QString& os_name = {});
QString get_cache_dir(const QString& os_name = {});
QString get_log_dir(const QString& os_name = {});
QString get_recordings_dir(const QString& os_name = {});
QString get_screenshots_dir(const QString& os_name = {});
QString get_documents_dir(const QString& os_name = {});

// Provider of the account-database home folder; may throw.
using PasswordHome = std::function<QString()>;
// The user's home folder. On macOS the account database's answer when it is a
// non-empty absolute path (any failure ignored), else ctx.home; elsewhere ctx.home
// and the provider is never called.
QString get_user_home(const FolderContext& ctx, const PasswordHome& password_home = {});
QString get_user_home(const QString& os_name = {}, const PasswordHome& password_home = {});

// Qt's writable location for a Windows folder kind; nullopt for an unknown kind.
std::optional<QString> _qt_known_folder(const QString& kind);
// The Windows folder rule: known folder, then (for "data") LOCALAPPDATA, then the
// home-relative fallback; plus the program's subfolder. An unknown kind is an error.
core::Result<QString> windows_dir(const QString& kind, const KnownFolderLookup& known_folder, const EnvMap& env,
                                  const QString& home, const PathMaker& path_cls = {});
// The same rule for the running process.
core::Result<QString> _windows_dir(const QString& kind);

// Path of a resource file: beside the packaged program, in the data folder of
// an installed one, or in the resource folder the build assembles (the
// checked-in resources plus the generated icons, in the package's layout).
// Existence is not tested.
QString get_resource_path(const QString& filename);
QString get_icon_path(const QString& filename);

// The five working folders, in order: "config", "cache", "recordings", "screenshots", "logs".
using FolderList = std::vector<std::pair<QString, QString>>;
FolderList working_folders(const FolderContext& ctx);
// Creates the five working folders. A folder that cannot be created gives one
// warning line ("Warning: Could not create <key> directory <path>: <error>") on
// standard output (or to `warn` when given) and the rest go on. Returns all five.
FolderList ensure_directories(const std::function<void(const QString&)>& warn = {});
FolderList ensure_directories(const FolderContext& ctx, const std::function<void(const QString&)>& warn = {});

}  // namespace platform
