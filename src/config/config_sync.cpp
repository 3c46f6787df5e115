// Following other players: the file watch, the reload that keeps this
// player's unsaved keys, and the restart broadcast through restartRequest.
#include "config/config_host.h"
#include "config/diag.h"
#include "config/keys.h"
#include "config/list_merge.h"
#include "config/secrets.h"
#include "config/store_internal.h"
#include "core/clock.h"

#include <QFile>

namespace config {

void ConfigStore::_setup_config_watcher() {
    if (_config_watcher) return;  // one watch per store: a second would reload twice
    auto* watcher = new QFileSystemWatcher(this);
    _config_watcher = watcher;
    if (QFile::exists(config_path) && !watcher->addPath(config_path))
        log(QStringLiteral("[Config] Watcher setup failed: cannot watch ") + config_path);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &ConfigStore::_on_config_file_changed);
}

void ConfigStore::_on_config_file_changed(const QString&) {
    if (_config_saving) {
        _reload_after_save = true;
        return;
    }
    QTimer::singleShot(CONFIG_RELOAD_DELAY_MS, this, &ConfigStore::_reload_config_from_disk);
}

void ConfigStore::_reload_config_from_disk() {
    // A rename over the file ends the old watch; follow the new file.
    if (_config_watcher && QFile::exists(config_path) && !_config_watcher->files().contains(config_path))
        _config_watcher->addPath(config_path);
    if (_config_saving) {
        _reload_after_save = true;
        return;
    }

    const auto session = session_secrets();
    FileRead disk = read_config_file(&session);
    if (disk.status == FileStatus::Unreadable) {
        log(QStringLiteral("Failed to read config file, using defaults: ") + disk.error);
        return;
    }
    secret_store_trouble(disk.secrets);
    // An empty or foreign document is no reason to drop what this player holds.
    if (disk.status != FileStatus::Ok || disk.object.empty()) return;

    {
        const Json theirs = disk.object;
        for (const auto& key : _config_dirty_keys) {
            auto it = config.find(key);
            if (it == config.end()) continue;
            // Unsaved changes to a shared list go onto the other player's list;
            // any other unsaved value stays ours whole.
            const SharedList* list = shared_list(key);
            disk.object[key] = list ? merge_shared_list(*list, _list_base[key], *it, core::member(theirs, key)) : *it;
        }
        config = std::move(disk.object);
        remember_list_bases(theirs);
    }
    settings_changed();
    log(QStringLiteral("[Config] Reloaded after external change (another instance)"));
    Q_EMIT configReloaded();
    _check_restart_request();
}

void ConfigStore::_check_restart_request() {
    const std::optional<double> requested = _general.restart_request;
    if (!requested) {
        log(QStringLiteral("[Config] Restart request check failed: restartRequest is not a number"));
        return;
    }
    if (!(*requested > _seen_restart_request)) return;
    _seen_restart_request = *requested;
    log(QStringLiteral("[Config] Restart requested by another instance - restarting"));
    // The restart may replace the process at once: our pending keys go first.
    _flush_config_for_exit();
    if (_host) _host->_restart_application();
}

void ConfigStore::_request_restart_all_instances() {
    const double stamp = core::clock().now_secs();
    // Seen before it is written, so our own write does not restart us twice.
    _seen_restart_request = stamp;
    store_value(keys::RESTART_REQUEST, stamp);
    const SaveOutcome written = _flush_config_for_exit();
    if (written != SaveOutcome::Saved)
        log(QStringLiteral("[Config] Could not broadcast restart request: the settings file was not written"));
    if (_host) _host->_restart_application();
}

}  // namespace config
