#include "app_base/folders.h"

#include "app_base/constants.h"
#include "core/diagnostics.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace app {

namespace {

std::atomic<bool> g_platform_available{true};

QString env_override(const char* name) {
    // Used exactly as set: no "~" or variable expansion, relative stays relative.
    return qEnvironmentVariable(name);
}

QString home_folder() { return QDir::homePath(); }

QString join(const QString& base, const QString& part) { return base + QLatin1Char('/') + part; }

fs::path to_path(const QString& text) { return fs::path(text.toStdString()); }
QString from_path(const fs::path& path) { return QString::fromStdString(path.string()); }

[[noreturn]] void fail_with(const QString& what, const fs::path& path, int error) {
    const QString message =
        what + QLatin1String(" '") + from_path(path) + QLatin1String("': ") + QString::fromLocal8Bit(std::strerror(error));
    throw std::runtime_error(message.toStdString());
}

bool system_rename(const QString& from, const QString& to, QString& error) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

RenameFunction& rename_function() {
    static RenameFunction rename = system_rename;
    return rename;
}

void copy_times_and_mode(const fs::path& target, const struct stat& st, bool is_link) {
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::utimensat(AT_FDCWD, target.c_str(), times, is_link ? AT_SYMLINK_NOFOLLOW : 0) != 0 && !is_link)
        fail_with(QStringLiteral("cannot set times of"), target, errno);
    if (!is_link && ::chmod(target.c_str(), st.st_mode & 07777) != 0)
        fail_with(QStringLiteral("cannot set permissions of"), target, errno);
}

// Copies one entry (file, folder tree or link) to a target where nothing is.
// Links are recreated as links; files keep their times and permission bits.
void copy_entry(const fs::path& source, const fs::path& target) {
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0) fail_with(QStringLiteral("cannot read"), source, errno);
    std::error_code ec;
    if (S_ISLNK(st.st_mode)) {
        const fs::path link = fs::read_symlink(source, ec);
        if (ec) fail_with(QStringLiteral("cannot read link"), source, ec.value());
        fs::create_symlink(link, target, ec);
        if (ec) fail_with(QStringLiteral("cannot create link"), target, ec.value());
        copy_times_and_mode(target, st, true);
    } else if (S_ISDIR(st.st_mode)) {
        if (::mkdir(target.c_str(), 0700) != 0) fail_with(QStringLiteral("cannot create folder"), target, errno);
        for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
            copy_entry(entry.path(), target / entry.path().filename());
        }
        if (ec) fail_with(QStringLiteral("cannot list"), source, ec.value());
        copy_times_and_mode(target, st, false);
    } else {
        fs::copy_file(source, target, fs::copy_options::none, ec);
        if (ec) fail_with(QStringLiteral("cannot copy"), source, ec.value());
        copy_times_and_mode(target, st, false);
    }
}

// Moves by copying and deleting. A half-made copy is removed again, so a
// later attempt finds the target free and the source intact.
void copy_and_delete(const fs::path& source, const fs::path& target) {
    try {
        copy_entry(source, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(target, ignored);
        throw;
    }
    std::error_code ec;
    fs::remove_all(source, ec);
    if (ec) fail_with(QStringLiteral("cannot remove"), source, ec.value());
}

void migrate(const QString& new_dir, const QString& legacy_dir) {
    const fs::path legacy = to_path(legacy_dir);
    const fs::path target_dir = to_path(new_dir);
    std::error_code ec;
    if (!fs::is_directory(legacy, ec)) return;
    const fs::path legacy_real = fs::weakly_canonical(fs::absolute(legacy), ec);
    if (ec) fail_with(QStringLiteral("cannot resolve"), legacy, ec.value());
    const fs::path new_real = fs::weakly_canonical(fs::absolute(target_dir), ec);
    if (ec) fail_with(QStringLiteral("cannot resolve"), target_dir, ec.value());
    if (legacy_real == new_real) return;

    fs::create_directories(target_dir, ec);
    if (ec) fail_with(QStringLiteral("cannot create folder"), target_dir, ec.value());

    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(legacy, ec)) entries.push_back(entry.path());
    if (ec) fail_with(QStringLiteral("cannot list"), legacy, ec.value());

    for (const fs::path& entry : entries) {
        const fs::path target = target_dir / entry.filename();
        // Anything at the target, even a dangling link, is kept: never
        // overwritten or merged.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        QString rename_error;
        if (rename_function()(from_path(entry), from_path(target), rename_error)) continue;
        copy_and_delete(entry, target);
    }
    // Entries left behind by a name clash keep the folder; that is fine.
    fs::remove(legacy, ec);
}

}  // namespace

bool platform_module_available() { return g_platform_available.load(std::memory_order_relaxed); }
void set_platform_module_available(bool available) { g_platform_available.store(available); }

QString program_folder() { return QFileInfo(platform::running_executable()).absolutePath(); }

bool is_packaged_run() { return platform::is_frozen(); }

void set_migration_rename(RenameFunction rename) {
    rename_function() = rename ? std::move(rename) : RenameFunction(system_rename);
}

void _migrate_legacy_media_dir(const QString& new_dir, const QString& legacy_dir) {
    try {
        migrate(new_dir, legacy_dir);
    } catch (const std::exception& error) {
        core::debug_print(QStringLiteral("[paths] legacy media migration skipped: ") + QString::fromStdString(error.what()));
    } catch (...) {
        core::debug_print(QStringLiteral("[paths] legacy media migration skipped: unknown error"));
    }
}

QString get_config_dir() {
    if (const QString snap = env_override("SNAP_USER_COMMON"); !snap.isEmpty()) return snap;
    if (platform_module_available()) return platform::get_config_dir();
    return join(home_folder(), QStringLiteral(".local/share/Tavrin"));
}

namespace {

QString media_folder(const char* override_name, QString (*platform_rule)(const QString&), const char* home_part) {
    if (const QString dir = env_override(override_name); !dir.isEmpty()) {
        _migrate_legacy_media_dir(dir, join(dir, LEGACY_MEDIA_FOLDER_NAME));
        return dir;
    }
    if (platform_module_available()) return platform_rule(QString());
    const QString parent = join(home_folder(), QLatin1String(home_part));
    const QString dir = join(parent, MEDIA_FOLDER_NAME);
    _migrate_legacy_media_dir(dir, join(parent, LEGACY_MEDIA_FOLDER_NAME));
    return dir;
}

QString first_existing(const QString& platform_candidate, const QString& beside, const QString& in_tree) {
    if (!platform_candidate.isEmpty() && QFileInfo::exists(platform_candidate)) return platform_candidate;
    if (QFileInfo::exists(beside)) return beside;
    if (QFileInfo::exists(in_tree)) return in_tree;
    return beside;
}

}  // namespace

QString get_recordings_dir() {
    return media_folder("TAVRIN_RECORDINGS_DIR", &platform::get_recordings_dir, "Movies");
}

QString get_screenshots_dir() {
    return media_folder("TAVRIN_SCREENSHOTS_DIR", &platform::get_screenshots_dir, "Pictures");
}

QString get_resource_path(const QString& filename) {
    const QString folder = program_folder();
    return first_existing(platform_module_available() ? platform::get_resource_path(filename) : QString(),
                          join(folder, filename), join(folder, QStringLiteral("src/resources/") + filename));
}

QString get_icon_path(const QString& filename) {
    const QString folder = program_folder();
    return first_existing(platform_module_available() ? platform::get_icon_path(filename) : QString(),
                          join(folder, filename), join(folder, QStringLiteral("src/resources/icons/") + filename));
}

}  // namespace app
