// The menu bar of the main window (File, View, Play, Video, Audio,
// Recording, Help), the menu roles and standard keys, and the constructor's
// final steps. Each entry only calls its slot; what it does is its area's.
#include "window/main_window.h"

#include "player/mpv_widget.h"
#include "window/menu_role_guard.h"
#include "window/stand_ins.h"
#include "window/window_support.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

QAction* add_action(QMenu* menu, QAction* action) {
    menu->addAction(action);
    return action;
}

}  // namespace

void MainWindow::_build_menu_bar() {
    QMenuBar* menubar = menuBar();
    _mac_menu_guard = new MacMenuRoleGuard(menubar);

    const auto make = [this](const QString& text) { return new QAction(text, this); };

    // File.
    QMenu* file_menu = menubar->addMenu(tr("File"));
    QAction* playlists = make(tr("Playlists"));
    playlists->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(playlists, &QAction::triggered, this, [this] { show_playlist_manager(); });
    add_action(file_menu, playlists);

    QAction* open_stream_action = make(tr("Open Stream"));
    open_stream_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(open_stream_action, &QAction::triggered, this, [this] { open_stream(); });
    add_action(file_menu, open_stream_action);

    historyMenu = file_menu->addMenu(tr("History"));
    update_history_menu();
    file_menu->addSeparator();

    QMenu* config_menu = file_menu->addMenu(tr("Config"));
    QAction* import_action = make(tr("Import Config"));
    connect(import_action, &QAction::triggered, this, [this] { import_config(); });
    add_action(config_menu, import_action);
    QAction* export_action = make(tr("Export Config"));
    connect(export_action, &QAction::triggered, this, [this] { export_config(); });
    add_action(config_menu, export_action);
    file_menu->addSeparator();

    QAction* new_player = make(tr("New Player"));
    new_player->setToolTip(tr("Open another independent player window"));
    new_player->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(new_player, &QAction::triggered, this, [this] { open_new_player(); });
    add_action(file_menu, new_player);

    // View.
    QMenu* view_menu = menubar->addMenu(tr("View"));
    QAction* fullscreen = make(tr("Toggle Fullscreen (F11/F/ESC)"));
    connect(fullscreen, &QAction::triggered, this, [this] { toggle_fullscreen(); });
    add_action(view_menu, fullscreen);
    QAction* pip = make(tr("Picture-in-Picture (P)"));
    connect(pip, &QAction::triggered, this, [this] { toggle_pip(); });
    add_action(view_menu, pip);
    QAction* multiview = make(tr("Multi-View (M)"));
    connect(multiview, &QAction::triggered, this, [this] { toggle_multiview(); });
    add_action(view_menu, multiview);
    restoreMultiviewAction = make(tr("Restore Last Multi-View"));
    restoreMultiviewAction->setEnabled(_get_saved_multiview_state().has_value());
    connect(restoreMultiviewAction, &QAction::triggered, this, [this] { _restore_last_multiview(); });
    add_action(view_menu, restoreMultiviewAction);
    view_menu->addSeparator();

    QAction* view_playlists = make(tr("View Playlists"));
    connect(view_playlists, &QAction::triggered, this, [this] { show_playlist_manager(); });
    add_action(view_menu, view_playlists);
    QAction* view_favorites = make(tr("View Favorites"));
    connect(view_favorites, &QAction::triggered, this, [this] { show_favorites(); });
    add_action(view_menu, view_favorites);
    QAction* view_watch_later = make(tr("View Watch Later"));
    connect(view_watch_later, &QAction::triggered, this, [this] { show_watch_later(); });
    add_action(view_menu, view_watch_later);
    view_menu->addSeparator();

    recentMenu = view_menu->addMenu(tr("Recent Streams"));
    update_recent_menu();
    view_menu->addSeparator();

    streamInfoAction = make(tr("Stream Info"));
    connect(streamInfoAction, &QAction::triggered, this, [this] { _show_stream_info_dialog(); });
    add_action(view_menu, streamInfoAction);
    tvGuideAction = make(tr("TV Guide"));
    connect(tvGuideAction, &QAction::triggered, this, [this] { _open_epg_for_current(); });
    _ensure_current_live_epg();
    _update_epg_menu_state();
    add_action(view_menu, tvGuideAction);
    globalTvGuideAction = make(tr("Global TV Guide"));
    globalTvGuideAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(globalTvGuideAction, &QAction::triggered, this, [this] { _show_global_tv_guide(); });
    add_action(view_menu, globalTvGuideAction);
    view_menu->addSeparator();

    // The theme pair is exclusive through set_theme, not an action group.
    lightModeAction = make(tr("Light Mode"));
    lightModeAction->setCheckable(true);
    connect(lightModeAction, &QAction::triggered, this, [this](bool) { set_theme(QStringLiteral("light")); });
    add_action(view_menu, lightModeAction);
    darkModeAction = make(tr("Dark Mode"));
    darkModeAction->setCheckable(true);
    connect(darkModeAction, &QAction::triggered, this, [this](bool) { set_theme(QStringLiteral("dark")); });
    add_action(view_menu, darkModeAction);
    view_menu->addSeparator();

    // Carries the preferences' show-recording-indicator choice; in no menu.
    recordIndicatorAction = make(tr("Show Recording Indicator"));
    recordIndicatorAction->setCheckable(true);
    recordIndicatorAction->setChecked(show_record_indicator);
    recordIndicatorAction->setVisible(false);
    connect(recordIndicatorAction, &QAction::toggled, this, &MainWindow::on_record_indicator_toggled);
    view_menu->addSeparator();

    showFloatingToolbarAction = make(tr("Show Floating Player Toolbar"));
    showFloatingToolbarAction->setCheckable(true);
    showFloatingToolbarAction->setChecked(true);
    showFloatingToolbarAction->setEnabled(false);
    showFloatingToolbarAction->setVisible(false);
    add_action(view_menu, showFloatingToolbarAction);
    view_menu->addSeparator();

    QAction* preferences = make(tr("Preferences"));
    connect(preferences, &QAction::triggered, this, [this] { show_preferences(); });
    add_action(view_menu, preferences);

    // Play, Video, Audio: rebuilt on every opening, filled once now.
    playMenu = menubar->addMenu(tr("Play"));
    connect(playMenu, &QMenu::aboutToShow, this, &MainWindow::_build_play_menu);
    videoMenu = menubar->addMenu(tr("Video"));
    connect(videoMenu, &QMenu::aboutToShow, this, &MainWindow::_build_video_menu);
    audioMenu = menubar->addMenu(tr("Audio"));
    connect(audioMenu, &QMenu::aboutToShow, this, &MainWindow::_build_audio_menu);
    _build_play_menu();
    _build_video_menu();
    _build_audio_menu();

    // Recording.
    QMenu* recording_menu = menubar->addMenu(tr("Recording"));
    connect(recording_menu, &QMenu::aboutToShow, this, &MainWindow::_update_recording_menu_state);
    toggleRecordAction = make(tr("Start Recording") + QStringLiteral("\tR"));
    toggleRecordAction->setEnabled(false);
    connect(toggleRecordAction, &QAction::triggered, this, [this] { toggle_recording(); });
    add_action(recording_menu, toggleRecordAction);
    recording_menu->addSeparator();
    recordAction = make(tr("Record Streams Automatically"));
    recordAction->setCheckable(true);
    recordAction->setChecked(record_enabled);
    connect(recordAction, &QAction::toggled, this, &MainWindow::on_record_toggled);
    add_action(recording_menu, recordAction);
    recording_menu->addSeparator();
    QAction* open_recordings = make(tr("Open Recordings Folder"));
    connect(open_recordings, &QAction::triggered, this, [this] { open_recordings_folder(); });
    add_action(recording_menu, open_recordings);
    QAction* open_screenshots = make(tr("Open Screenshots Folder"));
    connect(open_screenshots, &QAction::triggered, this, [this] { open_screenshots_folder(); });
    add_action(recording_menu, open_screenshots);
    recording_menu->addSeparator();
    lowLatencyAction = make(tr("Low Latency Recording"));
    lowLatencyAction->setCheckable(true);
    lowLatencyAction->setChecked(low_latency_recording);
    connect(lowLatencyAction, &QAction::triggered, this, [this](bool) { set_recording_buffer_mode(true); });
    add_action(recording_menu, lowLatencyAction);
    bufferedRecordingAction = make(tr("Buffered Recording"));
    bufferedRecordingAction->setCheckable(true);
    bufferedRecordingAction->setChecked(!low_latency_recording);
    connect(bufferedRecordingAction, &QAction::triggered, this, [this](bool) { set_recording_buffer_mode(false); });
    add_action(recording_menu, bufferedRecordingAction);

    // Help.
    QMenu* help_menu = menubar->addMenu(tr("Help"));
    QAction* help = make(tr("View Help (F1)"));
    help->setShortcut(QKeySequence(QStringLiteral("F1")));
    connect(help, &QAction::triggered, this, [this] { show_help(); });
    add_action(help_menu, help);
    QAction* shortcuts = make(tr("Keyboard Shortcuts"));
    connect(shortcuts, &QAction::triggered, this, [this] { show_keyboard_shortcuts(); });
    add_action(help_menu, shortcuts);
    help_menu->addSeparator();
    QAction* feedback = make(tr("Send Feedback"));
    connect(feedback, &QAction::triggered, this, [this] { open_feedback_page(); });
    add_action(help_menu, feedback);
    QAction* privacy = make(tr("Privacy Policy"));
    connect(privacy, &QAction::triggered, this, [this] { open_privacy_policy(); });
    add_action(help_menu, privacy);
    help_menu->addSeparator();
    QAction* about = make(tr("About"));
    connect(about, &QAction::triggered, this, [this] { show_about(); });
    add_action(help_menu, about);

    _ctor_fullscreen_action = fullscreen;
    _ctor_preferences_action = preferences;
    _ctor_about_action = about;
}

void MainWindow::_apply_mac_menu_roles(QAction* fullscreen_action, QAction* preferences_action,
                                       QAction* about_action) {
    preferences_action->setMenuRole(QAction::PreferencesRole);
    preferences_action->setShortcut(QKeySequence(QKeySequence::Preferences));
    about_action->setMenuRole(QAction::AboutRole);
    fullscreen_action->setShortcut(QKeySequence(QKeySequence::FullScreen));
}

// "TV Guide" follows the live guide context whenever it changes.
void MainWindow::_update_epg_menu_state() {
    if (tvGuideAction != nullptr) {
        tvGuideAction->setEnabled(_current_live_epg.has_value() && !core::is_empty_value(*_current_live_epg));
    }
}

void MainWindow::_finish_construction() {
    _apply_mac_menu_roles(_ctor_fullscreen_action, _ctor_preferences_action, _ctor_about_action);
    record_dir = window::recordings_dir();
    screenshot_dir = window::screenshots_dir();
    if (record_enabled) {
        ensure_record_dir();
        videoWidget->set_recording_mode(true, low_latency_recording);
    } else {
        videoWidget->set_recording_mode(false, false);
    }
    is_fullscreen = false;
    sidebar_container = _ctor_sidebar_column;
    splitter = _ctor_splitter;
    _init_floating_toolbar();
    _hover_poll_timer->start();
    _buffer_info_timer->start();
    set_theme(current_theme);
    show_categories();
}
