// Where the settings, recordings and screenshots folders lie and where a file
// installed beside the program (icons, pictures, licence texts) is found: a
// thin layer over the platform folder rules that adds the environment
// overrides, a fixed fallback for a build without the platform paths
// component, and the one-time move of media files out of the folder name that
// earlier versions used. GUI thread (the migration may take a while).
#pragma once

#include <QString>

#include <functional>

namespace app {

// Whether the platform paths component is present. Every build links it; the
// fallback rules exist for builds that leave it out and are exercised by tests
// through set_platform_module_available.
bool platform_module_available();
void set_platform_module_available(bool available);

// The folder that holds the running executable, and whether this is the
// packaged (self-contained) program.
QString program_folder();
bool is_packaged_run();

// SNAP_USER_COMMON when set; else the platform settings folder; else
// ~/.local/share/Tavrin. Never created here.
QString get_config_dir();
// TAVRIN_RECORDINGS_DIR (after merging its "TAVRIN" subfolder into it); else
// the platform recordings folder; else ~/Movies/Quarvo Player (after merging
// ~/Movies/TAVRIN into it). The folder itself is only created by a migration.
QString get_recordings_dir();
// The same for screenshots: TAVRIN_SCREENSHOTS_DIR, platform, ~/Pictures.
QString get_screenshots_dir();

// First existing of: the platform resource path, program folder / filename,
// program folder / "src/resources" / filename; else program folder / filename.
QString get_resource_path(const QString& filename);
// The same with the platform icon path and "src/resources/icons".
QString get_icon_path(const QString& filename);

// Moves every entry of `legacy_dir` into `new_dir` unless something already
// has its name there, then removes `legacy_dir` when it is empty. Never fails
// its caller: an error ends the move and leaves one diagnostic line.
void _migrate_legacy_media_dir(const QString& new_dir, const QString& legacy_dir);

// Renames `from` to `to`; answers false with `error` set when it could not.
// The default is the file system's rename; tests replace it to force the
// copy-and-delete path taken across volumes.
using RenameFunction = std::function<bool(const QString& from, const QString& to, QString& error)>;
void set_migration_rename(RenameFunction rename);

}  // namespace app
