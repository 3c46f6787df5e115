// The window's side of the settings store's contract: the startup action's
// services and the re-application of imported settings go to the areas that
// own them.
#include "window/main_window.h"

#include "config/config_host.h"
#include "config/keys.h"
#include "lists/lists.h"
#include "multiview/multiview.h"
#include "playback/playback.h"
#include "platform/fsutil.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "theme/theme.h"
#include "xtream/xtream.h"

namespace {

// The window's side of the settings store's contract. Startup-action
// services go to the members of the areas that own them; imported settings
// are re-applied to the fields the window read at start.
class WindowConfigHost final : public config::ConfigHost {
public:
    explicit WindowConfigHost(MainWindow& window) : w_(&window) {}

    QWidget* config_dialog_parent() override { return w_; }
    void _restart_application() override { w_->playback()._restart_application(); }
    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server) override {
        w_->xtream().load_xtream_account(name, username, password, server);
    }
    void load_playlist_from_file(const QString& path, const QString& name) override {
        w_->playlists().load_playlist_from_file(path, name);
    }
    void load_playlist_from_url(const QString& url, const QString& name) override {
        w_->playlists().load_playlist_from_url(url, name);
    }
    bool _is_local_file(const QString& source) override { return platform::is_local_file(source); }
    void _play_single_source(const core::ChannelRef& saved, const QString& label) override {
        // The last channel replayed at start passes the parental check like
        // any other door, under the category it was saved with; one saved
        // without it (an older settings file, the playlist not loaded yet)
        // is looked up, and asks for the PIN when nothing knows it.
        core::ChannelRef channel = saved;
        channel.name = label;
        if (!w_->lists().may_play(channel)) return;
        w_->playback()._play_single_source(channel.url, label, {}, {}, {}, {}, &channel);
    }
    void _restore_saved_multiview_state() override {
        multiview::MultiView& multiview = w_->multiview();
        if (const std::optional<multiview::SavedGrid> grid = multiview._get_saved_multiview_state())
            multiview._restore_multiview_state(*grid);
    }
    void _prune_caches_background() override { w_->playlists()._prune_caches_background(); }

    void reapply_history() override { w_->lists().reapply_history(); }
    void reapply_volume(std::optional<double> volume) override { w_->playback().reapply_volume(volume); }
    void reapply_floating_toolbar() override { w_->theme().reapply_floating_toolbar(); }
    void reapply_recording_mode(bool low_latency) override { w_->playback().reapply_recording_mode(low_latency); }
    void reapply_record_enabled(bool enabled) override { w_->playback().reapply_record_enabled(enabled); }
    void reapply_resume_positions() override {
        w_->playback().reapply_resume_positions(
            playback::ResumeStore::read(w_->settings()._get_config_dict(config::keys::RESUME_POSITIONS)));
    }
    void on_record_toggled(bool checked) override { w_->playback().on_record_toggled(checked); }
    void reapply_last_local_dir() override { w_->playback().set_last_local_dir(w_->lists()._get_last_local_dir()); }
    void reapply_favorites() override { w_->lists().reapply_favorites(); }
    void set_theme(const QString& theme) override { w_->theme().set_theme(theme); }
    // The player's mute observer hands the change to save_mute, which also
    // updates the toolbar's mute button.
    void reapply_muted(bool muted) override {
        player::MPVWidget* video = w_->ui().videoWidget;
        if (video != nullptr && video->player != nullptr) (void)video->player->set_flag(QStringLiteral("mute"), muted);
    }
    void reapply_favorite_categories() override { w_->lists().reapply_favorite_categories(); }
    void reapply_recent_channels() override { w_->lists().reapply_recent_channels(); }
    void reapply_watch_later() override { w_->lists().reapply_watch_later(); }
    void _configure_epg_auto_reload(bool reset_startup) override {
        w_->preferences()._configure_epg_auto_reload(reset_startup);
    }

private:
    MainWindow* w_;  // the window owns this host and outlives it
};

}  // namespace

namespace window {

std::unique_ptr<config::ConfigHost> make_config_host(MainWindow& window) {
    return std::make_unique<WindowConfigHost>(window);
}

}  // namespace window
