// MainWindow: the player's one top-level window. It owns the settings store,
// the video widget, the sidebar column, the overlays over the video and the
// menu bar, and holds the state of the running player. Its member functions
// are defined in the folder of the area that owns them (src/window/ builds the
// window; src/sidebar/, src/playback/, ... add behaviour). GUI thread only.
#pragma once

#include "core/json.h"
#include "core/result.h"
#include "m3u/m3u_parser.h"
#include "sidebar/pending_row.h"
#include "sidebar/search_index.h"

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

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QAction;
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

namespace player {
class MPVWidget;
class MpvPlayer;
class PlaceholderVideoWidget;
}  // namespace player
class MacMenuRoleGuard;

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
    // settings replace the widget.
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

    // ---- settings store (src/config/) ----------------------------------
    void _start_config_save_timer();
    void _schedule_config_save();
    void _flush_config_now();
    void save_config();
    Json _load_config();
    void _setup_config_watcher();
    void _on_config_file_changed(const QString& _path = {});
    bool _get_config_bool(const char* key, bool default_value);
    std::optional<double> _get_config_number(const char* key, std::optional<double> default_value);
    Json _get_config_dict(const char* key);
    Json _get_config_list(const char* key);
    void _update_config_value(const char* key, const Json& value, bool immediate = false);
    void import_config();
    void export_config();
    void open_new_player();

    // ---- playlists (src/playlists/) -------------------------------------
    void show_playlist_manager();
    void _on_reload_button_clicked();
    void _refresh_playlist_header();
    void _tick_playlist_age();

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
    // Not yet in the header from their owners (stand-ins in stand_ins.cpp):
    void queue_icon(const QString& logo_url, QListWidgetItem* list_item);  // logo queue
    bool _is_category_protected(const QString& category_name);         // lists
    void remove_from_watch_later(const QString& key = {});             // lists
    void _play_channel(const QString& url, const QString& channel_name = {}, const Json& xt_meta = nullptr);  // playback
    void _play_single_source(const QString& source, const QString& label = {}, const QString& record_name = {},
                             const QString& resume_key = {}, const QString& entry_type = {},
                             const Json& epg_ctx = nullptr);  // playback
    void _reset_offline_playback_if_active();                          // playback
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
    std::optional<double> get_saved_volume();
    bool get_saved_mute();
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
    void on_record_toggled(bool checked);
    void open_recordings_folder();
    void open_screenshots_folder();
    void set_recording_buffer_mode(bool low_latency);
    void on_record_indicator_toggled(bool enabled);
    void ensure_record_dir();
    void _update_recording_menu_state();
    bool _handle_dropped_urls(const QList<QUrl>& urls);
    bool _handle_url_drop(const QString& text);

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

    // Settings store.
    QString config_dir;
    QString config_path;
    QString playlists_dir;
    bool config_save_error_shown = false;
    std::mutex _config_save_lock;
    std::set<std::string> _config_dirty_keys;
    QString _config_lock_path;
    bool _config_saving = false;
    QPointer<QFileSystemWatcher> _config_watcher;
    Json config = Json::object();
    double _seen_restart_request = 0;
    QTimer* _config_save_timer = nullptr;  // made on first use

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
