// The window's settings members, which hand the work to its settings store,
// and the window's side of the store's contract: re-applying an imported
// settings object to the fields the window read at start.
#include "window/main_window.h"

#include "config/config_host.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "window/window_support.h"

#include <QAction>
#include <QSignalBlocker>
#include <QTimer>

void MainWindow::_start_config_save_timer() { _config_store->_start_config_save_timer(); }
void MainWindow::_schedule_config_save() { _config_store->_schedule_config_save(); }
void MainWindow::_flush_config_now() { _config_store->_flush_config_now(); }
void MainWindow::schedule_startup_action() { _config_store->schedule_startup_action(); }
config::SaveOutcome MainWindow::save_config(bool full_replace) { return _config_store->save_config(full_replace); }
Json MainWindow::_load_config() { return _config_store->_load_config(); }
void MainWindow::_setup_config_watcher() { _config_store->_setup_config_watcher(); }
void MainWindow::_on_config_file_changed(const QString& path) { _config_store->_on_config_file_changed(path); }

bool MainWindow::_get_config_bool(std::string_view key, bool default_value) const {
    return _config_store->_get_config_bool(key, default_value);
}

std::optional<double> MainWindow::_get_config_number(std::string_view key, std::optional<double> default_value) const {
    return _config_store->_get_config_number(key, default_value);
}

Json MainWindow::_get_config_dict(std::string_view key) const { return _config_store->_get_config_dict(key); }
Json MainWindow::_get_config_list(std::string_view key) const { return _config_store->_get_config_list(key); }

void MainWindow::_update_config_value(std::string_view key, Json value, bool immediate) {
    _config_store->_update_config_value(key, std::move(value), immediate);
}

void MainWindow::import_config() { _config_store->import_config(); }
void MainWindow::export_config() { _config_store->export_config(); }
void MainWindow::open_new_player() { _config_store->open_new_player(); }

namespace {

// The window's side of the settings store's contract. Startup-action
// services go to the members of the areas that own them; imported settings
// are re-applied to the fields the window read at start.
class WindowConfigHost final : public config::ConfigHost {
public:
    explicit WindowConfigHost(MainWindow* window) : w_(window) {}

    QWidget* config_dialog_parent() override { return w_; }
    void _restart_application() override { w_->_restart_application(); }
    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server) override {
        w_->load_xtream_account(name, username, password, server);
    }
    void load_playlist_from_file(const QString& path, const QString& name) override {
        w_->load_playlist_from_file(path, name);
    }
    void load_playlist_from_url(const QString& url, const QString& name) override {
        w_->load_playlist_from_url(url, name);
    }
    QString _playlist_entry_source(const Json& entry) override { return MainWindow::_playlist_entry_source(entry); }
    bool _is_local_file(const QString& source) override { return w_->_is_local_file(source); }
    void _play_single_source(const QString& source, const QString& label) override {
        w_->_play_single_source(source, label);
    }
    std::optional<Json> _get_saved_multiview_state() override { return w_->_get_saved_multiview_state(); }
    void _restore_multiview_state(const Json& state) override { w_->_restore_multiview_state(state); }
    void _prune_caches_background() override { w_->_prune_caches_background(); }

    void reapply_history() override {
        w_->history = w_->load_history();
        w_->update_history_menu();
    }
    void reapply_volume(std::optional<double> volume) override { w_->last_volume = volume; }
    void reapply_floating_toolbar() override {
        w_->show_floating_toolbar = true;
        if (w_->showFloatingToolbarAction != nullptr) {
            const QSignalBlocker block(w_->showFloatingToolbarAction);
            w_->showFloatingToolbarAction->setChecked(true);
        }
        w_->_update_floating_toolbar_visibility();
    }
    void reapply_recording_mode(bool low_latency) override {
        w_->low_latency_recording = low_latency;
        if (w_->lowLatencyAction != nullptr && w_->bufferedRecordingAction != nullptr) {
            const QSignalBlocker block_low(w_->lowLatencyAction);
            const QSignalBlocker block_buffered(w_->bufferedRecordingAction);
            w_->lowLatencyAction->setChecked(low_latency);
            w_->bufferedRecordingAction->setChecked(!low_latency);
        }
    }
    void reapply_record_enabled(bool enabled) override {
        w_->record_enabled = enabled;
        if (w_->recordAction != nullptr) {
            const QSignalBlocker block(w_->recordAction);
            w_->recordAction->setChecked(enabled);
        }
    }
    void reapply_resume_positions(const Json& positions) override {
        w_->resume_positions = positions.is_object() ? positions : Json::object();
        w_->_resume_last_save.clear();
    }
    void on_record_toggled(bool checked) override { w_->on_record_toggled(checked); }
    void reapply_last_local_dir() override { w_->last_local_dir = w_->_get_last_local_dir(); }
    void reapply_favorites() override {
        w_->favorites = w_->load_favorites();
        if (w_->showing_favorites) {
            w_->show_favorites();
        }
    }
    void set_theme(const QString& theme) override { w_->set_theme(theme); }
    // The player's mute observer hands the change to save_mute, which also
    // updates the toolbar's mute button.
    void reapply_muted(bool muted) override {
        if (w_->videoWidget != nullptr && w_->videoWidget->player != nullptr) {
            (void)w_->videoWidget->player->set_flag(QStringLiteral("mute"), muted);
        }
    }
    void reapply_favorite_categories(const Json& categories) override {
        w_->favorite_categories = categories.is_array() ? categories : Json::array();
        if (w_->showing_categories && !w_->xtream_mode) {
            w_->show_categories();
        }
    }
    void reapply_recent_channels() override {
        w_->recent_channels = w_->load_recent_channels();
        w_->update_recent_menu();
    }
    void reapply_watch_later() override { w_->watch_later = w_->_get_watch_later(); }
    void _configure_epg_auto_reload(bool reset_startup) override {
        w_->_configure_epg_auto_reload(EpgAutoReloadOptions{.reset_startup = reset_startup});
    }

private:
    MainWindow* w_;  // the window owns this host and outlives it
};

}  // namespace

std::unique_ptr<config::ConfigHost> MainWindow::_make_config_host(MainWindow* window) {
    return std::make_unique<WindowConfigHost>(window);
}
