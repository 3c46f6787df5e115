// MainWindow construction: the fixed order of the constructor's steps and
// the state steps (settings, preferences, bookkeeping, timers). The widget
// steps live beside this file, one file per part of the window.
#include "window/main_window.h"

#include "config/config_host.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "window/window_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

std::shared_ptr<config::SecretStore>& chosen_secret_store() {
    static std::shared_ptr<config::SecretStore> store;
    return store;
}

config::StoreOptions store_options(config::ConfigHost* host) {
    config::StoreOptions options;
    options.host = host;
    options.secrets = chosen_secret_store();
    return options;
}

}  // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr),
      // The store loads config.json as it is made; `config` is its object.
      _config_host(_make_config_host(this)),
      _config_store(new config::ConfigStore(window::config_dir(), store_options(_config_host.get()), this)),
      config(_config_store->config) {
    // 1. Base and window properties.
    connect(this, &MainWindow::configSaveRequested, this, &MainWindow::_start_config_save_timer);
    setWindowTitle(window::PLAYER_NAME);
    setAcceptDrops(true);

    _init_settings_store();  // 2
    _init_state();           // 3 to 6
    _init_state_timers();    // 7
    _init_media_and_lists(); // 8 and 9
    _init_search_state();    // 10
    _init_navigation_state(); // 11

    _build_search_row_and_list();  // 12
    _build_sidebar_column();
    _build_video_area();              // 13 to 15
    _build_buffer_bar_and_status();   // 16
    _build_detail_page();             // 17
    _build_right_stack_and_splitter(); // 18
    _build_menu_bar();                // 19
    _finish_construction();           // 20
}

// The players embed into native windows that go away with the widget tree;
// they are let go first, whether or not the window was closed before.
MainWindow::~MainWindow() {
    if (videoPlaceholderVideo != nullptr) {
        videoPlaceholderVideo->cleanup();
    }
    if (videoWidget != nullptr) {
        videoWidget->cleanup();
    }
}

void MainWindow::use_secret_store(std::shared_ptr<config::SecretStore> store) {
    chosen_secret_store() = std::move(store);
}

// Step 2: the settings store. The store read the file, took the restart
// stamp already there as seen and started watching the file when it was made.
void MainWindow::_init_settings_store() {
    config_dir = _config_store->config_dir;
    config_path = _config_store->config_path;
    playlists_dir = QDir(config_dir).filePath(QStringLiteral("playlists"));
    // The window's own signal follows every save request of the store.
    connect(_config_store, &config::ConfigStore::configSaveRequested, this, &MainWindow::configSaveRequested);
}

// Steps 3 to 6: current source, display sleep, preferences, playback state.
void MainWindow::_init_state() {
    current_playlist_name.clear();
    current_playlist_source.clear();
    _store_build = window::is_mac_appstore();
    current_playlist_key.reset();

    _display_sleep_assertion.reset();
    _display_sleep_timer = new QTimer(this);
    _display_sleep_timer->setInterval(15000);
    connect(_display_sleep_timer, &QTimer::timeout, this, &MainWindow::_refresh_display_sleep);
    _display_sleep_timer->start();

    last_volume = _get_config_number("volume", std::nullopt);
    show_record_indicator = _get_config_bool("showRecordIndicator", true);
    {
        const Json& theme = core::member(config, "theme");
        current_theme = theme.is_null() ? QStringLiteral("light") : core::to_qstring(theme);
    }
    {
        const Json& ext = core::member(config, "xtreamLiveExtension");
        const QString text = core::to_qstring(ext);
        xtream_live_extension = (core::is_empty_value(ext) || text.isEmpty()) ? QStringLiteral("ts") : text;
    }

    resume_positions = _get_config_dict("resumePositions");
    current_resume_key.reset();
    pending_seek_position.reset();
    _resume_last_save.clear();
    last_paused_position.reset();
    last_local_dir = _get_last_local_dir();
    _offline_playback_active = false;
    direct_local_playback = false;
    current_channel_index = -1;
    current_channel_name.reset();
    pending_autoplay_channel_url.reset();
    // Worker sets, the guide store, the floating toolbar, picture-in-picture,
    // multi-view, the video-area slots and the hover bookkeeping start from
    // their declared empty values.
    _current_live_epg.reset();
    _epg_startup_reload_pending = false;
}

// Step 7: timers of the state.
void MainWindow::_init_state_timers() {
    _epg_auto_timer = new QTimer(this);
    connect(_epg_auto_timer, &QTimer::timeout, this, &MainWindow::_on_epg_auto_timer);

    _buffer_info_timer = new QTimer(this);
    _buffer_info_timer->setInterval(500);
    connect(_buffer_info_timer, &QTimer::timeout, this, &MainWindow::_poll_buffer_info);

    _hover_poll_timer = new QTimer(this);
    _hover_poll_timer->setInterval(120);
    connect(_hover_poll_timer, &QTimer::timeout, this, &MainWindow::_poll_hover_state);

    _toolbar_autohide_timer = new QTimer(this);
    _toolbar_autohide_timer->setSingleShot(true);
    connect(_toolbar_autohide_timer, &QTimer::timeout, this, &MainWindow::_maybe_hide_toolbar_fullscreen);

    _configure_epg_auto_reload({.reset_startup = true});

    _visible_epg_refresh_timer = new QTimer(this);
    _visible_epg_refresh_timer->setInterval(60000);
    connect(_visible_epg_refresh_timer, &QTimer::timeout, this, &MainWindow::_on_visible_epg_refresh_timer);
    _visible_epg_refresh_timer->start();

    if (window::STALL_WATCHDOG) {
        _start_stall_watchdog();
    }
}

// Steps 8 and 9: idle placeholder, history, recording flags, logo cache,
// default logo, offline clip, logo queue.
void MainWindow::_init_media_and_lists() {
    base_placeholder_video_path = window::resource_path(QStringLiteral("base.mp4"));
    base_placeholder_path = window::resource_path(QStringLiteral("base.png"));
    _use_video_placeholder = QFileInfo::exists(base_placeholder_video_path);
    base_placeholder_pixmap.reset();
    if (QFileInfo::exists(base_placeholder_path)) {
        base_placeholder_pixmap = QPixmap(base_placeholder_path);
    }
    if (_use_video_placeholder) {
        window::debug_line(QStringLiteral("[Placeholder] Using video placeholder from: ") + base_placeholder_video_path);
    } else {
        window::debug_line(QStringLiteral("[Placeholder] Using image placeholder from: ") + base_placeholder_path);
    }

    history = load_history();
    record_enabled = _get_config_bool("recordEnabled", false);
    low_latency_recording = _get_config_bool("lowLatencyRecording", true);

    // Without a logo cache the window still works: logos are simply not kept.
    const QString cache = QDir(config_dir).filePath(QStringLiteral("icon_cache"));
    if (QDir().mkpath(cache)) {
        icon_cache_dir = cache;
    } else {
        icon_cache_dir.clear();
        window::debug_line(QStringLiteral("[CACHE] Could not create the channel-logo cache folder, running without it: ") +
                           cache);
    }
    default_icon_path = window::resource_path(QStringLiteral("default.png"));
    default_icon.reset();
    if (QFileInfo::exists(default_icon_path)) {
        default_icon = _make_channel_icon(default_icon_path);
    }
    offline_video_path = window::resource_path(QStringLiteral("offline.mp4"));
    channel_icons.clear();
    icon_queue.clear();
    active_loaders.clear();
    pending_items.clear();
    max_concurrent_loaders = 5;
    _abandoned_loaders.clear();

    icon_queue_timer = std::make_unique<QTimer>();
    connect(icon_queue_timer.get(), &QTimer::timeout, this, &MainWindow::process_icon_queue);
    icon_queue_timer->setInterval(50);
}

// Step 10: search state and its two timers.
void MainWindow::_init_search_state() {
    _pending_search_text.clear();
    _current_search_id = 0;
    _search_chunk_size = 100;
    _pending_search_items.clear();
    _pending_search_index = 0;
    _pending_search_id = 0;
    _pending_title_refresh.clear();

    _search_debounce_timer = std::make_unique<QTimer>();
    _search_debounce_timer->setSingleShot(true);
    _search_debounce_timer->setInterval(300);
    connect(_search_debounce_timer.get(), &QTimer::timeout, this, &MainWindow::_execute_debounced_search);

    _search_chunk_timer = std::make_unique<QTimer>();
    _search_chunk_timer->setSingleShot(true);
    connect(_search_chunk_timer.get(), &QTimer::timeout, this, &MainWindow::_render_next_search_chunk);
}

// Step 11: navigation, Xtream and detail state, saved lists, sort orders.
void MainWindow::_init_navigation_state() {
    _playlist_category_scroll.reset();
    _xtream_category_scroll.reset();
    _suppress_category_scroll_updates = false;
    showing_categories = true;
    current_category.reset();
    showing_favorites = showing_recent = showing_watch_later = false;
    previous_view_state.reset();
    _search_before_category.reset();
    only_default_category = false;

    xtream_mode = false;
    xtream_account.reset();
    xtream_level = QStringLiteral("root");
    xtream_current_kind.reset();
    showing_detail = false;
    detail_context = Json::object();
    detail_request_token = 0;
    detail_return_armed = detail_return_active = false;

    watch_later = _get_watch_later();
    favorites = load_favorites();
    favorite_categories = _get_config_list("favoriteCategories");
    const auto stored_text = [this](const char* key, const char* fallback) {
        const Json& v = core::member(config, key);
        return v.is_null() ? QString::fromLatin1(fallback) : core::to_qstring(v);
    };
    category_sort_order = stored_text("categorySortOrder", "playlist");
    channel_sort_order = stored_text("channelSortOrder", "playlist");
    recent_channels = load_recent_channels();
    current_channel_name.reset();
    startup_action = stored_text("startupAction", "lastPlaylist");
    pending_autoplay_channel_url.reset();
}
