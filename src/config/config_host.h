// What the settings store needs of the window that owns it: a parent for its
// boxes, the file dialogs, the application restart, the services the startup
// action opens things with, and the steps that re-apply imported settings to
// the window's own fields. MainWindow implements it; tests use a fake that
// records the calls. Every call comes on the GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"

#include <QString>

#include <optional>

class QWidget;

namespace config {

class ConfigHost {
public:
    virtual ~ConfigHost() = default;

    // Parent of the store's message boxes and file dialogs (may be null).
    virtual QWidget* config_dialog_parent() { return nullptr; }
    // Modal file choosers; an empty text when the user cancelled.
    virtual QString get_save_file_name(const QString& title, const QString& start_path, const QString& filter);
    virtual QString get_open_file_name(const QString& title, const QString& start_dir, const QString& filter);

    // Replaces the process with a fresh instance; may not return. When the new
    // instance cannot be started this process simply runs on.
    virtual void _restart_application() = 0;

    // ---- services the startup action uses ----
    virtual void load_xtream_account(const QString& name, const QString& username, const QString& password,
                                     const QString& server) = 0;
    virtual void load_playlist_from_file(const QString& path, const QString& name) = 0;
    virtual void load_playlist_from_url(const QString& url, const QString& name) = 0;
    virtual bool _is_local_file(const QString& source) = 0;
    // Plays the last channel under `label`, as `channel` says it was saved
    // (its address, and its category where the entry kept one).
    virtual void _play_single_source(const core::ChannelRef& channel, const QString& label) = 0;
    // Restores the saved multi-view grid, when the multi-view area has one it
    // can restore (_get_saved_multiview_state, then _restore_multiview_state).
    virtual void _restore_saved_multiview_state() = 0;
    virtual void _prune_caches_background() = 0;

    // ---- re-applying imported settings, called in this order ----
    // history = load_history(); update_history_menu()
    virtual void reapply_history() = 0;
    virtual void reapply_volume(std::optional<double> last_volume) = 0;
    // show_floating_toolbar = true, tick its action, update its visibility
    virtual void reapply_floating_toolbar() = 0;
    // tick low latency or buffered (signals blocked)
    virtual void reapply_recording_mode(bool low_latency_recording) = 0;
    // record_enabled and the record action's tick (signals blocked)
    virtual void reapply_record_enabled(bool record_enabled) = 0;
    // resume_positions read again from the settings; _resume_last_save cleared
    virtual void reapply_resume_positions() = 0;
    virtual void on_record_toggled(bool checked) = 0;
    // last_local_dir = _get_last_local_dir()
    virtual void reapply_last_local_dir() = 0;
    // favorites = load_favorites(); show_favorites() when they are shown
    virtual void reapply_favorites() = 0;
    virtual void set_theme(const QString& theme) = 0;
    // the player's mute and the toolbar's mute button
    virtual void reapply_muted(bool muted) = 0;
    // favorite_categories read again; show_categories() when they are shown
    virtual void reapply_favorite_categories() = 0;
    // recent_channels = load_recent_channels(); update_recent_menu()
    virtual void reapply_recent_channels() = 0;
    // watch_later = _get_watch_later()
    virtual void reapply_watch_later() = 0;
    virtual void _configure_epg_auto_reload(bool reset_startup) = 0;
};

}  // namespace config
