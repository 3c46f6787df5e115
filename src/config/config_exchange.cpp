// Moving the whole settings object between installations: export to a file
// the user picks, import from one (a full replace of config.json), and the
// re-apply of what the window took from the settings.
#include "config/config_host.h"
#include "config/diag.h"
#include "config/json_text.h"
#include "config/settings_file.h"
#include "config/sources.h"
#include "config/stream_addresses.h"
#include "config/keys.h"
#include "config/secrets.h"
#include "config/store_internal.h"
#include "core/prompt.h"
#include "platform/fsutil.h"
#include "platform/paths.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

namespace config {

QString ConfigHost::get_save_file_name(const QString& title, const QString& start_path, const QString& filter) {
    return QFileDialog::getSaveFileName(config_dialog_parent(), title, start_path, filter);
}

QString ConfigHost::get_open_file_name(const QString& title, const QString& start_dir, const QString& filter) {
    return QFileDialog::getOpenFileName(config_dialog_parent(), title, start_dir, filter);
}

namespace {

QString exchange_filter() { return QCoreApplication::translate("MainWindow", "JSON Files (*.json);;All Files (*)"); }

}  // namespace

QString ConfigStore::default_exchange_dir() const {
    return QDir(platform::get_user_home()).filePath(QStringLiteral("Documents"));
}

void ConfigStore::export_config() {
    const QString title = QCoreApplication::translate("MainWindow", "Export Config");
    const QString start = QDir(default_exchange_dir()).filePath(QStringLiteral("config.json"));
    const QString path = _host ? _host->get_save_file_name(title, start, exchange_filter())
                               : QFileDialog::getSaveFileName(nullptr, title, start, exchange_filter());
    if (path.isEmpty()) return;

    // The export carries the passwords (so an import elsewhere brings them
    // back): it is private to the user and never left half-written.
    const std::string text = write_json_text(snapshot());
    platform::AtomicWriteOptions options;
    options.private_file = true;
    if (auto written = platform::write_file_atomic(path, QByteArray::fromStdString(text), options); !written) {
        log(QStringLiteral("[Config] Export failed: ") + written.error().message);
        core::prompts().warning(dialog_parent(), QCoreApplication::translate("MainWindow", "Export Failed"),
                                QCoreApplication::translate("MainWindow", "Could not export configuration:") + u'\n' + written.error().message);
        return;
    }
    core::prompts().information(dialog_parent(), title, QCoreApplication::translate("MainWindow", "Configuration exported to:") + u'\n' + path);
}

void ConfigStore::import_config() {
    const QString title = QCoreApplication::translate("MainWindow", "Import Config");
    const QString start = default_exchange_dir();
    const QString path = _host ? _host->get_open_file_name(title, start, exchange_filter())
                               : QFileDialog::getOpenFileName(nullptr, title, start, exchange_filter());
    if (path.isEmpty()) return;

    auto failed = [&](const QString& reason) {
        log(QStringLiteral("[Config] Import failed: ") + reason);
        core::prompts().warning(dialog_parent(), QCoreApplication::translate("MainWindow", "Import Failed"),
                                QCoreApplication::translate("MainWindow", "Could not import configuration:") + u'\n' + reason);
    };
    const auto bytes = read_settings_file(path);
    if (!bytes) return failed(bytes.error());
    ParsedJson parsed = parse_json_text(*bytes);
    if (!parsed.value) return failed(parsed.error);
    if (!parsed.value->is_object()) return failed(QCoreApplication::translate("MainWindow", "Config file must contain a JSON object."));

    // A record the file brings without its secret (the program's own
    // config.bak, an export edited by hand) keeps the secret already kept for
    // it; only an empty field clears one.
    Json imported = std::move(*parsed.value);
    const auto session = session_secrets();
    secret_store_trouble(fill_secrets(imported, *_secrets, &session, true));
    restore_stream_addresses(imported, read_account_list(imported));
    {
        config = std::move(imported);
        settings_changed();
        // Unsaved changes of this player give way to the imported object.
        _config_dirty_keys.clear();
        _dirty_write_seq.clear();
    }
    save_config(true);
    _apply_loaded_config();
    core::prompts().information(dialog_parent(), title, QCoreApplication::translate("MainWindow", "Configuration imported successfully."));
}

void ConfigStore::_apply_loaded_config() {
    if (_host) {
        _host->reapply_history();
        _host->reapply_volume(_get_config_number(keys::VOLUME));
        _host->reapply_floating_toolbar();
        _host->reapply_recording_mode(_get_config_bool(keys::LOW_LATENCY_RECORDING, true));
        const bool record_enabled = _get_config_bool(keys::RECORD_ENABLED, false);
        _host->reapply_record_enabled(record_enabled);
        _host->reapply_resume_positions();
        _host->on_record_toggled(record_enabled);
        _host->reapply_last_local_dir();
        _host->reapply_favorites();
        _host->set_theme(read_text(config, keys::THEME, QStringLiteral("light")));
        _host->reapply_muted(_get_config_bool(keys::MUTED, false));
        _host->reapply_favorite_categories();
        _host->reapply_recent_channels();
        _host->reapply_watch_later();
    }
    startup_action = _general.startup_action;
    if (startup_action == startup::LAST_STREAM) startup_action = QString(startup::LAST_CHANNEL);
    if (_host) _host->_configure_epg_auto_reload(true);
}

}  // namespace config
