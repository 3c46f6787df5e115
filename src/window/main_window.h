// MainWindow: the player's one top-level window. It owns the settings store,
// the video widget, the sidebar column, the overlays over the video and the
// menu bar, and holds the state of the running player. Its member functions
// are defined in the folder of the area that owns them (src/window/ builds the
// window; src/sidebar/, src/playback/, ... add behaviour). GUI thread only.
#pragma once

#include "config/config_store.h"
#include "core/json.h"
#include "core/result.h"
#include "playlists/entries.h"
#include "playlists/guide_cache.h"
#include "playlists/refresh_rules.h"
#include "sidebar/logo_queue.h"
#include "sidebar/pending_row.h"
#include "sidebar/search_index.h"
#include "m3u/m3u_parser.h"

#include <QColor>
#include <QFontMetrics>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace config {
class ConfigHost;
class SecretStore;
}  // namespace config

class QAction;
class QDialog;
class QComboBox;
class QFileSystemWatcher;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMovie;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QVBoxLayout;

class RecordingIndicator;

namespace net {
class PlaylistFetchThread;
struct PlaylistFetchResult;
}  // namespace net

namespace player {
class MPVWidget;
class MpvPlayer;
class PlaceholderVideoWidget;
}  // namespace player
class MacMenuRoleGuard;

// Named parameters of MainWindow::load_xtream_account.
struct XtreamLoadOptions {
    bool show_root = true;
};

// Named parameters of MainWindow::_configure_epg_auto_reload.
struct EpgAutoReloadOptions {
    bool reset_startup = false;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Quiet time after the last settings change before the file is written.
    static constexpr int CONFIG_WRITE_DEBOUNCE_MS = 2000;
    // Rows of a channel list added at once, then per later event-loop turn.
    static constexpr int SIDEBAR_FILL_FIRST = 500;
    static constexpr int SIDEBAR_FILL_CHUNK = 400;

    MainWindow();
    ~MainWindow() override;

    // The secret store that windows made from now on hand to their settings
    // store; null (the default) means the platform's credential store.
    static void use_secret_store(std::shared_ptr<config::SecretStore> store);

    // ---- operations that need no window -------------------------------
    // libmpv `set` of http-proxy then user-agent, each guarded by itself.
    static void _apply_network_to_player(player::MpvPlayer* player, const QString& proxy_url, const QString& ua);
    // A row payload as a map: a map itself, null as {}, a channel record as
    // {name, category[, logo][, tvg_id]}.
    static Json _row_meta(const Json& meta);
    static Json _row_meta(const m3u::Channel& channel);
    static QString _detail_field(const QString& label, const Json& value);
    static QString _copyable_stream_title(const Json& raw);

Q_SIGNALS:
    void configSaveRequested();

public:
    // ---- Qt handlers ---------------------------------------------------
    bool eventFilter(QObject* obj, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // ---- construction steps (src/window/) ------------------------------
    void _init_settings_store();
    static std::unique_ptr<config::ConfigHost> _make_config_host(MainWindow* window);
    void _init_state();
    void _init_state_timers();
    void _init_media_and_lists();
    void _init_search_state();
    void _init_navigation_state();
    void _build_search_row_and_list();
    void _build_sidebar_column();
    void _build_video_area();
    // A new main video widget with the window's arguments and look, and its
    // eleven connections in their fixed order; also used when the network
    // settings replace the widget. Its player is not made yet: the player
    // embeds into the widget's native window, which Qt recreates whenever an
    // ancestor is reparented, so create_player() is called once the widget
    // sits in its final place.
    player::MPVWidget* _make_video_widget();
    void _wire_video_widget(player::MPVWidget* widget);
    void _build_video_overlays();
    void _build_epg_panel();
    void _build_video_loading_overlay();
    void _build_buffer_bar_and_status();
    void _build_detail_page();
    void _build_right_stack_and_splitter();
    void _build_menu_bar();
    void _finish_construction();
    QLabel* _make_buffer_label();
    static void _make_opaque(QWidget* widget);
    void _apply_mac_menu_roles(QAction* fullscreen_action, QAction* preferences_action, QAction* about_action);
    // Follows the live guide context: "TV Guide" is enabled exactly while one is set.
    void _update_epg_menu_state();

    // ---- settings store: delegated to _config_store (src/config/) --------
    void _start_config_save_timer();
    void _schedule_config_save();
    void _flush_config_now();
    config::SaveOutcome save_config(bool full_replace = false);
    Json _load_config();
    void _setup_config_watcher();
    void _on_config_file_changed(const QString& _path = {});
    bool _get_config_bool(std::string_view key, bool default_value = false) const;
    std::optional<double> _get_config_number(std::string_view key,
                                             std::optional<double> default_value = std::nullopt) const;
    Json _get_config_dict(std::string_view key) const;
    Json _get_config_list(std::string_view key) const;
    void _update_config_value(std::string_view key, Json value, bool immediate = false);
    void import_config();
    void export_config();
    void open_new_player();
    // Arms the configured start-up action and the background cache pruning.
    void schedule_startup_action();

    // ---- playlists (src/playlists/) -------------------------------------
    void show_playlist_manager();
    void _on_reload_button_clicked();
    void _refresh_playlist_header();
    void _tick_playlist_age();
    // ==== playlist area: opening, hand-over, caches, header, speed cap, ====
    // ==== import dialog (src/playlists/) and the logo queue and row     ====
    // ==== context menu (src/sidebar/main_window_*.cpp). Owner: playlists ====
    // Named options of _start_playlist_worker.
    struct PlaylistWorkerOptions {
        QString local_path{};
        QString cache_path{};
        bool background = false;
        QString overlay{};
        bool throttled = true;
    };
    static QString _playlist_entry_source(const Json& entry);
    static playlists::EpgSettings _playlist_entry_epg_settings(const Json& entry);
    void load_playlist_from_url(const QString& url, const QString& name = {});
    void load_playlist_from_file(const QString& path, const QString& name = {});
    void reload_current_playlist();
    net::PlaylistFetchThread* _start_playlist_refresh(const QString& url, const QString& name = {}, bool silent = false,
                                                      bool user_initiated = false);
    net::PlaylistFetchThread* _start_playlist_worker(const QString& url, const QString& name,
                                                     const PlaylistWorkerOptions& options);
    // `generation`: the opening the result belongs to (0 for a refresh).
    void _on_playlist_ready(const net::PlaylistFetchResult& result, quint64 generation = 0);
    void _on_playlist_error(const core::Error& error, const QPointer<net::PlaylistFetchThread>& worker);
    void _apply_refresh_keeping_place(const QString& data, const QString& url, const QString& name,
                                      const QList<m3u::Channel>& channels);
    void _record_playlist_cache_meta(const QString& name, const QString& url, const QList<m3u::Channel>* channels);
    void _note_playlist_cache_error(const QString& name, const QString& error_text);
    void _load_playlist_data(const QString& data, const QString& source, const QString& name = {},
                             const QList<m3u::Channel>* channels = nullptr);
    std::optional<Json> _prompt_playlist_import(QWidget* parent = nullptr, bool include_xtream = false);
    QString _playlist_cache_dir();
    QString _playlist_cache_path(const QString& url);  // empty: none
    std::optional<double> _playlist_cache_age(const QString& url);
    bool _playlist_cache_is_fresh(const QString& url);
    qint64 _playlist_cache_size();
    void clear_playlist_cache();
    bool _delete_cache_file(const QString& path, const QString& kind);
    void _prune_playlist_cache();
    static QString _human_age(double seconds);
    static QString _playlist_error_summary(const QString& error);
    void _show_playlist_header_message(const QString& text, int msecs = 8000, const QString& detail = {});
    void _set_playlist_header_busy(bool busy);
    bool _playlist_refresh_running();
    void cancel_playlist_refresh();
    void _set_reload_icon(const QString& which);
    void _apply_reload_button_theme(const QString& color);
    qint64 _background_rate_limit();
    qint64 _playlist_refresh_rate_limit();
    void _ensure_refresh_rate_timer();
    void _update_playlist_refresh_rate_limits();
    QString _epg_cache_dir();
    std::optional<QString> _epg_cached_path_for_url(const QString& epg_url);
    qint64 _epg_cache_size();
    playlists::LiveKeys _epg_cache_live_keys();
    void _prune_epg_cache();
    void _prune_caches_background();
    void _wait_for_cache_prune(int msecs);
    void queue_icon(const QString& logo_url, QListWidgetItem* list_item);
    void on_icon_ready(const QString& logo_url, const QString& file_path);
    void on_loader_finished(const QString& logo_url);
    void _cleanup_abandoned_loaders();
    std::optional<QIcon> _make_channel_icon(const QPixmap& source);
    void _apply_item_widget_icon(QListWidgetItem* list_item, const std::optional<QIcon>& icon);
    // Internal helpers of the playlist area.
    QList<playlists::WorkerView> _playlist_worker_views(QList<QPointer<net::PlaylistFetchThread>>* workers = nullptr);
    QSet<QString> _playlist_live_keys();
    void _refresh_manager_status();
    sidebar::LogoQueue& _logos();
    QListWidgetItem* _logo_row_item(const sidebar::LogoRow& row);

    // Members of other areas the playlist area calls; stand-ins in
    // stand_ins.cpp until their owners build them (move them to your block).
    bool _is_local_file(const QString& source);                        // preferences
    bool _local_file_needs_reopening(const QString& source);           // preferences
    void _tell_to_open_file_again();                                   // preferences
    Json _build_playlist_headers(const Json& entry);                   // preferences: {"User-Agent": ...}
    Json _entry_proxies(const Json& entry);                            // preferences: null or {"http","https"}
    void _apply_entry_network_to_player(const Json& entry);            // preferences
    Json _active_entry();                                              // preferences
    QString _get_playlist_reload_policy();                             // preferences
    static std::optional<int> _reload_policy_interval_seconds(const QString& policy);  // preferences
    // (container, getter of {userAgent, proxy})
    std::pair<QWidget*, std::function<Json()>> _build_ua_proxy_widgets(const Json& entry = nullptr);  // preferences
    int _get_default_epg_offset();                                     // settings store
    QString _friendly_source_label(const QString& source, const QString& name);  // lists
    void add_to_history(const QString& url, const QString& name);     // lists
    void _set_search_state(bool enabled, const QString& placeholder, const QString& tooltip, bool clear_text);  // lists
    Json _get_xtream_accounts();                                       // lists
    bool is_favorite(const QString& url);                              // lists
    void add_to_favorites(const QString& url, const QString& name, const QString& category, const QString& logo);  // lists
    void remove_from_favorites(const QString& url);                    // lists
    void remove_from_watch_later(const QString& key = {});             // lists
    void star_category(const QString& category);                       // lists
    void unstar_category(const QString& category);                     // lists
    bool _is_xtream_category_favorite(const QString& category_name);   // lists
    void star_xtream_category(const QString& category_name, const QString& category_id = {},
                              const QString& kind = {});               // lists
    void unstar_xtream_category(const QString& category_name);         // lists
    bool _is_category_protected(const QString& category_name);         // lists
    bool _add_category_protection(const QString& category_name);       // lists
    bool _remove_category_protection(const QString& category_name);    // lists
    bool _is_playback_active();                                        // playback
    QString _current_epg_key();                                        // guide
    void _ensure_epg_index_loaded(const QString& key);                 // guide
    void _maybe_run_startup_epg_reload();                              // guide
    QString _compute_autodetect_epg_url(const QString& source_url, const QString& username = {},
                                        const QString& password = {});  // guide
    void _set_sidebar_epg_icon(QWidget* widget, const std::optional<QIcon>& icon,
                               const std::optional<QPixmap>& pixmap);   // guide display
    QIcon _tint_icon(const QIcon& icon, const QString& color, const QSize& size);  // theme

    // Playlist-area state.
    playlists::OpenGenerations _open_generations;  // newest foreground opening wins
    std::optional<QString> _reload_icon_state;     // "reload" or "stop"
    std::optional<QString> _reload_icon_colour;
    QTimer* _refresh_rate_timer = nullptr;         // made on first capped download
    // Guide downloads that take the speed cap, each with its rate setter
    // (the guide side adds and removes them).
    std::map<QObject*, std::function<void(qint64)>> _epg_rate_workers;
    QPointer<QDialog> _playlist_manager;           // while the manager runs
    std::optional<Json> current_watch_later_entry;  // last row of a watch-later menu
    QPointer<playlists::CachePruneThread> _cache_prune_thread;
    bool _cache_prune_started = false;
    sidebar::LogoQueue* _logo_queue = nullptr;     // a child of the window, made on first use
    // ==== end of the playlist area's block ====

    // ---- sidebar (src/sidebar/) -----------------------------------------
    std::optional<QIcon> _make_channel_icon(const QString& source);
    void process_icon_queue();
    void start_icon_queue();
    void _execute_debounced_search();
    void _render_next_search_chunk();
    void show_categories();
    void on_search_text_changed(const QString& text);
    void on_sidebar_clicked(QListWidgetItem* item);
    void show_context_menu(const QPoint& position);
    void _on_sidebar_scroll_changed(int value);
    void _start_sidebar_fill(const QList<m3u::Channel>& channels);
    void _fill_sidebar_chunk(int limit = 0);
    void _cancel_sidebar_fill();
    void clear_icon_queue();
    // ==== sidebar area: rows and clicks, channel fill, category list, ====
    // ==== search, copy actions (src/sidebar/main_window_*.cpp).       ====
    void show_channels_for(const QString& category);
    void show_all_channels_flat();
    std::optional<QSize> _measure_plain_row_hint();
    void _clear_sidebar();
    void _queue_scroll_restore(int value);
    void _apply_pending_scroll();
    void _scroll_sidebar_to_top();
    void _store_category_scroll(const QString& mode);
    void _restore_category_scroll(const QString& mode);
    void _clear_category_scroll_suppress();
    void show_search_results(const QString& text);
    // The search index of `channels`, built off the GUI thread once per list.
    sidebar::SearchIndexHolder& _search_index();
    bool _add_copy_url_action(QMenu* menu, const Json& url, const Json& extra = nullptr);
    bool _add_copy_title_action(QMenu* menu, const QString& title);
    QString _copyable_stream_url(const Json& url, const Json& extra);
    void copy_stream_url(const QString& url);
    void copy_stream_title(const QString& title);

    // Members of other areas the sidebar calls; stand-ins in stand_ins.cpp
    // until their owners build them (move them to your block).
    bool _verify_parental_pin(const QString& title = {});              // lists
    QStringList _get_protected_categories();                           // lists
    void show_recent_channels();                                       // lists
    void _ensure_xtream_account_for_entry(const Json& entry);          // lists
    void load_xtream_categories(const QString& kind);                  // xtream
    void load_xtream_items_for_category(const QString& kind, const Json& category_id,
                                        const QString& category_name);  // xtream
    void show_movie_detail_page(const QString& stream_id, const QString& display_name, const Json& meta);  // xtream
    void show_series_detail_page(const QString& series_id, const QString& display_name, const Json& meta);  // xtream
    void show_xtream_search_results(const QString& text);              // xtream
    core::Result<QString> _xtream_build_url(const QString& kind, const QString& stream_id,
                                            const std::optional<QString>& extension = std::nullopt);  // xtream

    // Sidebar state.
    std::optional<QSize> _sidebar_row_hint;
    std::optional<QFontMetrics> _sidebar_row_fm;
    int _sidebar_text_room = 0;
    std::optional<int> _pending_scroll_restore;
    sidebar::SearchIndexHolder* _search_index_holder = nullptr;  // a child of the window, made on first use
    std::optional<int> _search_waiting_id;  // a search that waits for the index
    // ==== end of the sidebar area's block ====

    // ---- playback and recording (src/playback/) -------------------------
    // ==== playback area: play paths, playback events and the status line, ====
    // ==== stop/pause/position, resume, stepping and the offline clip,     ====
    // ==== recording and its badge, volume and mute, Open Stream, drops,   ====
    // ==== restart. Owner: playback                                         ====
    std::optional<double> get_saved_volume();
    bool get_saved_mute();
    // Called by the video widget; a call from another thread is carried out
    // on the GUI thread, in the order of the reports.
    void save_volume(double volume);
    void save_mute(bool muted);
    void _on_playback_failed();
    void _on_playback_ended(const QString& reason);
    void _on_playback_started();
    void _on_recording_started(const QString& path);
    void _on_recording_stopped();
    void _on_playback_position(double pos, double duration);
    void _on_pause_toggled(bool paused, double position);
    void _on_buffer_state_changed(double percent, bool paused_for_cache);
    void _blink_record_indicator();
    void _update_recording_indicator_visibility();
    void clear_status();
    void show_status(const QString& text, bool error = false);
    void open_stream();
    void toggle_recording();
    bool start_recording();
    void stop_recording();
    void on_record_toggled(bool checked);
    void open_recordings_folder();
    void open_screenshots_folder();
    void set_recording_buffer_mode(bool low_latency);
    void on_record_indicator_toggled(bool enabled);
    void ensure_record_dir();
    // ensure_record_dir that says whether the folder is there afterwards.
    bool _ensure_record_dir_ok();
    void _update_recording_menu_state();
    std::optional<QString> _record_path_for(const QString& channel_name);
    static QString _sanitize_filename(const QString& name);
    void _restart_current_stream_for_recording();
    // A request the video widget refused (a recording file it could not
    // open, a player it could not make): the user is told.
    void _on_video_error(const QString& message);
    // The provider handed to the video widget: each call asks _record_path_for
    // of `recording_name` anew.
    std::function<std::optional<QString>()> _make_record_path_provider(const QString& recording_name);
    bool _handle_dropped_urls(const QList<QUrl>& urls);
    bool _handle_local_drop(const QString& path);
    bool _handle_url_drop(const QString& text);
    void _play_channel(const QString& url, const QString& channel_name = {}, const Json& xt_meta = nullptr);
    void _play_single_source(const QString& source, const QString& label = {}, const QString& record_name = {},
                             const QString& resume_key = {}, const QString& entry_type = {},
                             const Json& epg_ctx = nullptr);
    void _stop_playback();
    void _reset_offline_playback_if_active();
    void play_next_channel();
    void play_previous_channel();
    void _play_channel_at_index(int index);
    void play_offline_video();
    std::optional<QString> _resume_account_key();
    std::optional<QString> _resume_key_for_movie(const Json& stream_id);
    std::optional<QString> _resume_key_for_episode(const Json& series_id, const Json& episode_id);
    void _trim_resume_positions(int limit = 500);
    double _maybe_prompt_resume(const QString& resume_key);
    static QString _format_timecode(double seconds);
    static std::optional<int> _estimate_bpp_from_pixfmt(const QString& pixfmt);
    void _restart_application();
    // Replaced by tests: the in-place restart (returns whether a new instance
    // started; an error when the replacement failed).
    std::function<std::expected<bool, QString>()> _restart_in_place_fn;
    // Replaced by tests: asks the desktop to open a folder.
    std::function<void(const QUrl&)> _open_folder_fn;
    // The recordings folder failure has been shown once to the user.
    bool _record_dir_warned = false;

    // Members of other areas the playback area calls; stand-ins in
    // stand_ins.cpp until their owners build them.
    void _record_last_channel(const QString& name, const QString& url);          // lists
    void add_recent_channel(const QString& name, const QString& url, const Json& resume_key = nullptr,
                            const Json& entry_type = nullptr, const Json& epg_ctx = nullptr);  // lists
    bool _cache_fill_enabled();                                                  // lists
    void _update_play_button_icon(std::optional<bool> paused, std::optional<bool> playing);  // theme
    void _show_toolbar_for_interaction(bool autohide);                           // theme
    void _update_toolbar_volume(double value);                                   // theme
    void _apply_deinterlace(bool enabled);                                       // controls
    void _update_record_button_icon();                                           // controls
    void _apply_audio_to_active_cell();                                          // multi-view
    void _show_detail_page();                                                    // xtream

    // ---- toolbar, tracks and OSD (src/controls/) ------------------------
    void _poll_buffer_info();
    void _on_video_right_click(const QPoint& global_pos);

    // ---- player menus (src/menus/) --------------------------------------
    void _build_play_menu();
    void _build_video_menu();
    void _build_audio_menu();
    void _show_global_tv_guide();

    // ---- overlays, floating toolbar, theme (src/theme/) -----------------
    void _poll_hover_state();
    void _maybe_hide_toolbar_fullscreen();
    void _init_floating_toolbar();
    void apply_theme_palette();
    void _apply_epg_theme();
    void _layout_epg_panel();
    void _layout_overlays();
    void _update_buffer_bar_visibility();
    void _update_buffer_info_labels();
    void _apply_buffer_bar_theme();
    void _apply_buffer_label_theme();
    void set_theme(const QString& theme);
    void _update_floating_toolbar_visibility();

    // ---- guide download and display (src/epg/) --------------------------
    void _on_epg_auto_timer();
    void _on_visible_epg_refresh_timer();
    void _start_stall_watchdog();
    void _on_sidebar_scroll_epg(int _value = 0);
    void _refresh_visible_epg();
    void _hide_epg_panel();
    void _relayout_epg_items();
    void _ensure_current_live_epg();
    void _open_epg_for_current();
    void _set_current_live_epg(const Json& ctx);

    // ---- Xtream and the detail page (src/xtream/) -----------------------
    void _on_detail_watch_later_clicked();
    void _on_detail_season_changed(int index);
    void _on_detail_episode_clicked(QListWidgetItem* item);
    void _show_episode_context_menu(const QPoint& position);
    void _on_detail_back_to_series();
    void _on_detail_watch_clicked();
    void _set_detail_watch_callback(std::function<void()> fn);
    void _set_detail_watch_later_callback(std::function<void()> fn);
    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server, XtreamLoadOptions options = {});

    // ---- preferences and network (src/preferences/) ---------------------
    void _configure_epg_auto_reload(EpgAutoReloadOptions options = {});
    void _set_proxy_env_vars();
    void show_preferences();

    // ---- lists, history, parental control (src/lists/) ------------------
    QString _get_last_local_dir();
    Json load_history();
    Json _get_watch_later();
    Json load_favorites();
    void _refresh_window_title(const QString& extra = {});
    Json load_recent_channels();
    void _build_search_scope_menu();
    void _set_search_scope(const QString& scope, const QString& label);
    void on_back_clicked();
    void _build_sort_menu();
    void update_history_menu();
    void update_recent_menu();
    void show_favorites();
    void show_watch_later();

    // ---- multi-view (src/multiview/) ------------------------------------
    void toggle_multiview();
    std::optional<Json> _get_saved_multiview_state();
    void _restore_last_multiview();
    void _exit_multiview(bool resume_playback = true, bool save_state = true);
    void _close_multiview_on_exit();
    void _restore_multiview_state(const Json& state);

    // ---- picture-in-picture, fullscreen, video modes (src/pip/) ---------
    void _refresh_display_sleep();
    void toggle_fullscreen();
    void toggle_pip();
    void _close_pip_on_exit();
    void _update_placeholder_geometry();
    void _show_video_placeholder(bool visible);
    void _show_video_loading_overlay(bool visible);
    void _update_video_loading_geometry();
    void _update_loading_overlay_geometry();
    void show_loading_overlay(const QString& message = {});
    void hide_loading_overlay();

    // ---- stream information, help, updates ------------------------------
    void _show_stream_info_dialog();
    bool _handle_key_event(QKeyEvent* event);
    void show_help();
    void show_keyboard_shortcuts();
    void open_feedback_page();
    void open_privacy_policy();
    void show_about();
    void _check_for_update();

    // =====================================================================
    // State. Fields are public: every area of the player reads and writes
    // the window's state, as the tests of each area do.
    // =====================================================================

    // Settings store. The store owns the settings object and its bookkeeping
    // (dirty keys, save lock and timer, watcher, restart stamp); `config` is
    // that very object. `_config_host` is the window's side of the store's
    // contract (startup-action services, re-applying imported settings).
    std::unique_ptr<config::ConfigHost> _config_host;
    config::ConfigStore* _config_store;
    Json& config;
    QString config_dir;
    QString config_path;
    QString playlists_dir;

    // Current source and distribution.
    QString current_playlist_name;
    QString current_playlist_source;
    bool _store_build = false;
    std::optional<QString> current_playlist_key;

    // Display sleep.
    std::optional<QString> _display_sleep_assertion;
    QTimer* _display_sleep_timer = nullptr;

    // Preferences read at start.
    std::optional<double> last_volume;
    bool show_record_indicator = true;
    QString current_theme = QStringLiteral("light");
    QString xtream_live_extension = QStringLiteral("ts");
    bool record_enabled = false;
    bool low_latency_recording = true;
    QString category_sort_order = QStringLiteral("playlist");
    QString channel_sort_order = QStringLiteral("playlist");
    QString startup_action = QStringLiteral("lastPlaylist");

    // Playback and resume.
    Json resume_positions = Json::object();
    std::optional<QString> current_resume_key;
    std::optional<double> pending_seek_position;
    std::map<std::string, double> _resume_last_save;
    std::optional<double> last_paused_position;
    QString last_local_dir;
    bool _offline_playback_active = false;
    QString offline_video_path;
    bool direct_local_playback = false;
    int current_channel_index = -1;
    std::optional<QString> current_channel_name;
    std::optional<QString> pending_autoplay_channel_url;

    // Workers and the guide index store. A worker is a QObject (a QThread
    // or an object living in one) with a `cancel` slot, kept here until it
    // finishes; the guide index types belong to src/epg/.
    QSet<QObject*> _epg_workers;
    QSet<QObject*> _playlist_workers;
    std::set<std::pair<QString, QString>> _epg_inflight;
    std::vector<std::pair<QString, Json>> _epg_download_queue;
    std::vector<std::pair<QString, QString>> _epg_index_queue;
    std::map<QString, std::shared_ptr<const void>> _epg_indices;
    std::map<QString, Json> _epg_channel_names;
    std::map<QString, Json> _epg_channel_logos;
    QStringList _epg_index_order;
    std::map<QString, double> _epg_index_sources;
    std::optional<Json> _current_live_epg;
    QPointer<QObject> _epg_fetcher;
    bool _epg_startup_reload_pending = false;

    // Floating toolbar (built by _init_floating_toolbar).
    bool show_floating_toolbar = true;
    QPointer<QWidget> floatingToolbar;
    QPointer<QPushButton> toolbar_record_btn, toolbar_play_btn, toolbar_mute_btn;
    std::map<QString, QIcon> toolbar_mute_icons;
    QPointer<QWidget> toolbar_volume_slider, toolbar_volume_label;
    std::optional<QIcon> toolbar_play_icon, toolbar_pause_icon;
    QPointer<QPushButton> toolbar_stop_btn, toolbar_fullscreen_btn, toolbar_folder_btn, toolbar_screenshot_btn,
        toolbar_shots_folder_btn, toolbar_audio_btn, toolbar_subtitle_btn, toolbar_prev_btn, toolbar_next_btn;
    std::optional<QIcon> toolbar_record_icon, toolbar_stop_icon;
    QSize toolbar_icon_size{18, 18};
    std::map<QString, QIcon> _toolbar_base_icons;
    bool _toolbar_hover_active = false;
    bool _toolbar_buffering = false;

    // Picture-in-picture and multi-view.
    QPointer<QWidget> pip_window;
    bool pip_active = false;
    QPointer<QVBoxLayout> _pip_video_layout;
    QPointer<QWidget> multiview_widget;
    bool multiview_active = false;
    bool _multiview_cell_fullscreen = false;
    QString _multiview_original_url;
    QString _multiview_original_name;

    // Video area, buffer bar and overlays.
    std::map<QString, QColor> _palette;
    QWidget* video_container = nullptr;
    QWidget* buffer_bar = nullptr;
    QWidget* buffer_fill = nullptr;
    QWidget* buffer_progress_fill = nullptr;
    double _buffer_fill_percent = 0.0;
    double _buffer_progress_percent = 0.0;
    bool _buffer_hover_active = false;
    int _buffer_hover_threshold = 220;
    int _buffer_hover_margin_above_toolbar = 220;
    int _buffer_hover_windowed_extra = 60;
    std::vector<std::pair<double, double>> _buffer_seekable_ranges;
    bool _buffer_scrub_active = false;
    std::optional<double> _buffer_cache_seconds;
    double _buffer_play_pos = 0.0;
    double _buffer_duration = 0.0;
    QLabel* video_loading_overlay = nullptr;
    QMovie* video_loading_movie = nullptr;

    // Idle placeholder resources.
    QString base_placeholder_video_path;
    QString base_placeholder_path;
    bool _use_video_placeholder = false;
    std::optional<QPixmap> base_placeholder_pixmap;

    // Timers of the state steps.
    QTimer* _epg_auto_timer = nullptr;
    QTimer* _buffer_info_timer = nullptr;
    QTimer* _hover_poll_timer = nullptr;
    QTimer* _toolbar_autohide_timer = nullptr;
    QTimer* _visible_epg_refresh_timer = nullptr;

    // Saved lists.
    Json history = Json::array();

    // Channel logos. `pending_items` holds rows that wait for a logo; rows
    // are owned by the list widget.
    QString icon_cache_dir;  // empty when the cache folder could not be made
    QString default_icon_path;
    std::optional<QIcon> default_icon;
    std::map<QString, QIcon> channel_icons;
    QStringList icon_queue;
    std::map<QString, QPointer<QObject>> active_loaders;
    std::map<QString, std::vector<QListWidgetItem*>> pending_items;
    int max_concurrent_loaders = 5;
    QSet<QObject*> _abandoned_loaders;
    std::unique_ptr<QTimer> icon_queue_timer;

    // Search.
    QString _pending_search_text;
    int _current_search_id = 0;
    int _search_chunk_size = 100;
    std::vector<sidebar::PendingSidebarRow> _pending_search_items;  // rows the chunked renderer puts in
    int _pending_search_index = 0;
    int _pending_search_id = 0;
    QString _pending_title_refresh;
    std::unique_ptr<QTimer> _search_debounce_timer;
    std::unique_ptr<QTimer> _search_chunk_timer;

    // Channels, categories and navigation.
    std::optional<int> _playlist_category_scroll;
    std::optional<int> _xtream_category_scroll;
    bool _suppress_category_scroll_updates = false;
    QList<m3u::Channel> channels;
    std::map<QString, QList<m3u::Channel>> channels_by_category;
    QStringList categories;
    bool showing_categories = true;
    std::optional<QString> current_category;
    bool showing_favorites = false;
    bool showing_recent = false;
    bool showing_watch_later = false;
    std::optional<Json> previous_view_state;
    std::optional<QString> _search_before_category;
    bool only_default_category = false;

    // Chunked sidebar fill.
    QList<m3u::Channel> _sidebar_fill_items;
    int _sidebar_fill_pos = 0;
    QTimer* _sidebar_fill_timer = nullptr;  // made on first use

    // Xtream and the detail page.
    bool xtream_mode = false;
    std::optional<Json> xtream_account;
    QString xtream_level = QStringLiteral("root");
    std::optional<QString> xtream_current_kind;
    Json xtream_categories_cache = Json::object();
    Json xtream_current_items = Json::array();
    bool showing_detail = false;
    Json detail_context = Json::object();
    QSet<QObject*> detail_workers;
    QPointer<QObject> detail_request_worker;
    int detail_request_token = 0;
    bool detail_return_armed = false;
    bool detail_return_active = false;

    // Saved lists (continued).
    Json watch_later = Json::array();
    Json favorites = Json::array();
    Json favorite_categories = Json::array();
    Json recent_channels = Json::array();

    // Sidebar column.
    QLineEdit* searchEdit = nullptr;
    QPushButton* searchScopeButton = nullptr;
    QMenu* searchScopeMenu = nullptr;
    QString search_scope = QStringLiteral("all");
    QListWidget* sidebar = nullptr;
    QTimer* _epg_scroll_timer = nullptr;
    QWidget* _sidebar_viewport = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* sortButton = nullptr;
    QMenu* sortMenu = nullptr;
    QWidget* playlistHeader = nullptr;
    QPushButton* playlistNameLabel = nullptr;  // an eliding button (src/sidebar/)
    QString _playlist_full_name;
    QLabel* playlistAgeLabel = nullptr;
    QPushButton* reloadPlaylistButton = nullptr;
    QTimer* _playlist_header_msg_timer = nullptr;
    QTimer* _playlist_age_timer = nullptr;
    QWidget* sidebar_container = nullptr;

    // Video widget and overlays.
    player::MPVWidget* videoWidget = nullptr;
    QVBoxLayout* video_layout = nullptr;
    RecordingIndicator* recordIndicator = nullptr;
    bool _record_indicator_on = true;
    std::unique_ptr<QTimer> recordIndicatorTimer;
    bool is_recording_active = false;
    player::PlaceholderVideoWidget* videoPlaceholderVideo = nullptr;
    QLabel* videoPlaceholder = nullptr;

    // Guide side panel.
    QWidget* epgPanel = nullptr;
    QLabel* epgLogo = nullptr;
    QLabel* epgTitle = nullptr;
    QPushButton* epgCloseButton = nullptr;
    QLabel* epgStatus = nullptr;
    QListWidget* epgList = nullptr;

    // Buffer labels and status line.
    QLabel* buffer_time_left = nullptr;
    QLabel* buffer_cache_label = nullptr;
    QLabel* buffer_time_right = nullptr;
    QLabel* statusLabel = nullptr;
    std::unique_ptr<QTimer> statusHideTimer;

    // Detail page.
    QWidget* detailContainer = nullptr;
    QLabel* detailTitle = nullptr;
    QPushButton* detailHeaderWatchLater = nullptr;
    QWidget* detailImagesWidget = nullptr;
    QHBoxLayout* detailImagesLayout = nullptr;
    QTextBrowser* detailSummary = nullptr;
    QFrame* detailMetaFrame = nullptr;
    QComboBox* detailSeasonsCombo = nullptr;
    QListWidget* detailEpisodesList = nullptr;
    QTextBrowser* detailEpisodeInfo = nullptr;
    QPushButton* detailBackToSeriesButton = nullptr;
    QPushButton* detailWatchLaterButton = nullptr;
    QPushButton* detailWatchButton = nullptr;
    std::function<void()> detailWatchCallback;
    std::function<void()> detailWatchLaterCallback;

    // Right-hand stack, splitter and the window loading overlay.
    QStackedWidget* rightStack = nullptr;
    QVBoxLayout* right_layout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* loadingOverlay = nullptr;
    QLabel* loadingSpinner = nullptr;
    QMovie* loadingMovie = nullptr;
    QLabel* loadingLabel = nullptr;

    // Menu bar.
    MacMenuRoleGuard* _mac_menu_guard = nullptr;
    QMenu* historyMenu = nullptr;
    QMenu* recentMenu = nullptr;
    QAction* restoreMultiviewAction = nullptr;
    QAction* streamInfoAction = nullptr;
    QAction* tvGuideAction = nullptr;
    QAction* globalTvGuideAction = nullptr;
    QAction* lightModeAction = nullptr;
    QAction* darkModeAction = nullptr;
    QAction* recordIndicatorAction = nullptr;
    QAction* showFloatingToolbarAction = nullptr;
    QMenu* playMenu = nullptr;
    QMenu* videoMenu = nullptr;
    QMenu* audioMenu = nullptr;
    QAction* toggleRecordAction = nullptr;
    QAction* recordAction = nullptr;
    QAction* lowLatencyAction = nullptr;
    QAction* bufferedRecordingAction = nullptr;

    // Final steps.
    QString record_dir;
    QString screenshot_dir;
    bool is_fullscreen = false;

    // Locals of the constructor that later steps hand on.
    QWidget* _ctor_search_row = nullptr;
    QWidget* _ctor_video_page = nullptr;
    QWidget* _ctor_right_container = nullptr;
    QAction* _ctor_fullscreen_action = nullptr;
    QAction* _ctor_preferences_action = nullptr;
    QAction* _ctor_about_action = nullptr;
    QWidget* _ctor_sidebar_column = nullptr;
    QSplitter* _ctor_splitter = nullptr;
};
