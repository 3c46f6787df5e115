// The menu bar of the main window (File, View, Play, Video, Audio,
// Recording, Help), the menu roles and standard keys, and the constructor's
// final steps. Each entry only calls its slot; what it does is its area's.
#include "window/main_window.h"
#include "controls/controls.h"
#include "epg/guide.h"
#include "help/help.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "preferences/preferences.h"
#include "sidebar/sidebar.h"
#include "streaminfo/streaminfo.h"
#include "theme/theme.h"

#include "player/mpv_widget.h"
#include "window/menu_bar_menu.h"
#include "window/menu_role_guard.h"
#include "area/window_support.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

QAction* add_action(QMenu* menu, QAction* action) {
    menu->addAction(action);
    return action;
}

QMenu* add_menu(QMenuBar* bar, const QString& title) {
    auto* menu = new MenuBarMenu(title, bar);
    bar->addMenu(menu);
    return menu;
}

}  // namespace

MainWindow::MenuRoles MainWindow::_build_menu_bar() {
    QMenuBar* menubar = menuBar();
    ui_._mac_menu_guard = new MacMenuRoleGuard(menubar);

    const auto make = [this](const QString& text) { return new QAction(text, this); };

    // File.
    QMenu* file_menu = add_menu(menubar, tr("File"));
    QAction* playlists = make(tr("Playlists"));
    playlists->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    connect(playlists, &QAction::triggered, this, [this] { _manager->show_playlist_manager(); });
    add_action(file_menu, playlists);

    QAction* open_stream_action = make(tr("Open Stream"));
    open_stream_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(open_stream_action, &QAction::triggered, this, [this] { _playback->open_stream(); });
    add_action(file_menu, open_stream_action);

    ui_.historyMenu = file_menu->addMenu(tr("History"));
    _lists->update_history_menu();
    file_menu->addSeparator();

    QMenu* config_menu = file_menu->addMenu(tr("Config"));
    QAction* import_action = make(tr("Import Config"));
    connect(import_action, &QAction::triggered, this, [this] { _config_store->import_config(); });
    add_action(config_menu, import_action);
    QAction* export_action = make(tr("Export Config"));
    connect(export_action, &QAction::triggered, this, [this] { _config_store->export_config(); });
    add_action(config_menu, export_action);
    file_menu->addSeparator();

    QAction* new_player = make(tr("New Player"));
    new_player->setToolTip(tr("Open another independent player window"));
    new_player->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(new_player, &QAction::triggered, this, [this] { _config_store->open_new_player(); });
    add_action(file_menu, new_player);

    // View.
    QMenu* view_menu = add_menu(menubar, tr("View"));
    QAction* fullscreen = make(tr("Toggle Fullscreen (F11/F)"));
    connect(fullscreen, &QAction::triggered, this, [this] { _pip->toggle_fullscreen(); });
    add_action(view_menu, fullscreen);
    QAction* pip = make(tr("Picture-in-Picture (P)"));
    connect(pip, &QAction::triggered, this, [this] { _pip->toggle_pip(); });
    add_action(view_menu, pip);
    QAction* multiview = make(tr("Multi-View (M)"));
    connect(multiview, &QAction::triggered, this, [this] { _multiview->toggle_multiview(); });
    add_action(view_menu, multiview);
    ui_.restoreMultiviewAction = make(tr("Restore Last Multi-View"));
    ui_.restoreMultiviewAction->setEnabled(_multiview->_get_saved_multiview_state().has_value());
    connect(ui_.restoreMultiviewAction, &QAction::triggered, this, [this] { _multiview->_restore_last_multiview(); });
    add_action(view_menu, ui_.restoreMultiviewAction);
    view_menu->addSeparator();

    QAction* view_playlists = make(tr("View Playlists"));
    connect(view_playlists, &QAction::triggered, this, [this] { _manager->show_playlist_manager(); });
    add_action(view_menu, view_playlists);
    QAction* view_favorites = make(tr("View Favorites"));
    connect(view_favorites, &QAction::triggered, this, [this] { _lists->show_favorites(); });
    add_action(view_menu, view_favorites);
    QAction* view_watch_later = make(tr("View Watch Later"));
    connect(view_watch_later, &QAction::triggered, this, [this] { _lists->show_watch_later(); });
    add_action(view_menu, view_watch_later);
    view_menu->addSeparator();

    ui_.recentMenu = view_menu->addMenu(tr("Recent Streams"));
    _lists->update_recent_menu();
    // Which entries are open to the parental PIN changes with the sidebar.
    connect(ui_.recentMenu, &QMenu::aboutToShow, _lists, &lists::Lists::update_recent_menu);
    view_menu->addSeparator();

    ui_.streamInfoAction = make(tr("Stream Info"));
    connect(ui_.streamInfoAction, &QAction::triggered, this, [this] { _streaminfo->_show_stream_info_dialog(); });
    add_action(view_menu, ui_.streamInfoAction);
    ui_.tvGuideAction = make(tr("TV Guide"));
    connect(ui_.tvGuideAction, &QAction::triggered, this, [this] { _guide->_open_epg_for_current(); });
    _guide->_ensure_current_live_epg();
    _update_epg_menu_state();
    add_action(view_menu, ui_.tvGuideAction);
    ui_.globalTvGuideAction = make(tr("Global TV Guide"));
    ui_.globalTvGuideAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(ui_.globalTvGuideAction, &QAction::triggered, this, [this] { _menus->_show_global_tv_guide(); });
    add_action(view_menu, ui_.globalTvGuideAction);
    view_menu->addSeparator();

    // The theme pair is exclusive through set_theme, not an action group.
    ui_.lightModeAction = make(tr("Light Mode"));
    ui_.lightModeAction->setCheckable(true);
    connect(ui_.lightModeAction, &QAction::triggered, this, [this](bool) { _theme->set_theme(QStringLiteral("light")); });
    add_action(view_menu, ui_.lightModeAction);
    ui_.darkModeAction = make(tr("Dark Mode"));
    ui_.darkModeAction->setCheckable(true);
    connect(ui_.darkModeAction, &QAction::triggered, this, [this](bool) { _theme->set_theme(QStringLiteral("dark")); });
    add_action(view_menu, ui_.darkModeAction);
    view_menu->addSeparator();

    // Carries the preferences' show-recording-indicator choice; in no menu.
    ui_.recordIndicatorAction = make(tr("Show Recording Indicator"));
    ui_.recordIndicatorAction->setCheckable(true);
    ui_.recordIndicatorAction->setChecked(_playback->show_record_indicator());
    ui_.recordIndicatorAction->setVisible(false);
    connect(ui_.recordIndicatorAction, &QAction::toggled, _playback, &playback::Playback::on_record_indicator_toggled);
    view_menu->addSeparator();

    ui_.showFloatingToolbarAction = make(tr("Show Floating Player Toolbar"));
    ui_.showFloatingToolbarAction->setCheckable(true);
    ui_.showFloatingToolbarAction->setChecked(true);
    ui_.showFloatingToolbarAction->setEnabled(false);
    ui_.showFloatingToolbarAction->setVisible(false);
    add_action(view_menu, ui_.showFloatingToolbarAction);
    view_menu->addSeparator();

    QAction* preferences = make(tr("Preferences"));
    connect(preferences, &QAction::triggered, this, [this] { _preferences->show_preferences(); });
    add_action(view_menu, preferences);

    // Play, Video, Audio: rebuilt on every opening, filled once now.
    ui_.playMenu = add_menu(menubar, tr("Play"));
    connect(ui_.playMenu, &QMenu::aboutToShow, _menus, &menus::Menus::_build_play_menu);
    ui_.videoMenu = add_menu(menubar, tr("Video"));
    connect(ui_.videoMenu, &QMenu::aboutToShow, _menus, &menus::Menus::_build_video_menu);
    ui_.audioMenu = add_menu(menubar, tr("Audio"));
    connect(ui_.audioMenu, &QMenu::aboutToShow, _menus, &menus::Menus::_build_audio_menu);
    _menus->_build_play_menu();
    _menus->_build_video_menu();
    _menus->_build_audio_menu();

    // Recording.
    QMenu* recording_menu = add_menu(menubar, tr("Recording"));
    connect(recording_menu, &QMenu::aboutToShow, _playback, &playback::Playback::_update_recording_menu_state);
    ui_.toggleRecordAction = make(tr("Start Recording") + QStringLiteral("\tR"));
    ui_.toggleRecordAction->setEnabled(false);
    connect(ui_.toggleRecordAction, &QAction::triggered, this, [this] { _playback->toggle_recording(); });
    add_action(recording_menu, ui_.toggleRecordAction);
    recording_menu->addSeparator();
    ui_.recordAction = make(tr("Record Streams Automatically"));
    ui_.recordAction->setCheckable(true);
    ui_.recordAction->setChecked(_playback->record_enabled());
    connect(ui_.recordAction, &QAction::toggled, _playback, &playback::Playback::on_record_toggled);
    add_action(recording_menu, ui_.recordAction);
    recording_menu->addSeparator();
    QAction* open_recordings = make(tr("Open Recordings Folder"));
    connect(open_recordings, &QAction::triggered, this, [this] { _playback->open_recordings_folder(); });
    add_action(recording_menu, open_recordings);
    QAction* open_screenshots = make(tr("Open Screenshots Folder"));
    connect(open_screenshots, &QAction::triggered, this, [this] { _playback->open_screenshots_folder(); });
    add_action(recording_menu, open_screenshots);
    recording_menu->addSeparator();
    ui_.lowLatencyAction = make(tr("Low Latency Recording"));
    ui_.lowLatencyAction->setCheckable(true);
    ui_.lowLatencyAction->setChecked(_playback->low_latency_recording());
    connect(ui_.lowLatencyAction, &QAction::triggered, this, [this](bool) { _playback->set_recording_buffer_mode(true); });
    add_action(recording_menu, ui_.lowLatencyAction);
    ui_.bufferedRecordingAction = make(tr("Buffered Recording"));
    ui_.bufferedRecordingAction->setCheckable(true);
    ui_.bufferedRecordingAction->setChecked(!_playback->low_latency_recording());
    connect(ui_.bufferedRecordingAction, &QAction::triggered, this, [this](bool) { _playback->set_recording_buffer_mode(false); });
    add_action(recording_menu, ui_.bufferedRecordingAction);

    // Help.
    QMenu* help_menu = add_menu(menubar, tr("Help"));
    QAction* help = make(tr("View Help (F1)"));
    help->setShortcut(QKeySequence(QStringLiteral("F1")));
    connect(help, &QAction::triggered, this, [this] { _help->show_help(); });
    add_action(help_menu, help);
    QAction* shortcuts = make(tr("Keyboard Shortcuts"));
    connect(shortcuts, &QAction::triggered, this, [this] { _help->show_keyboard_shortcuts(); });
    add_action(help_menu, shortcuts);
    help_menu->addSeparator();
    QAction* feedback = make(tr("Send Feedback"));
    connect(feedback, &QAction::triggered, this, [this] { _help->open_feedback_page(); });
    add_action(help_menu, feedback);
    QAction* privacy = make(tr("Privacy Policy"));
    connect(privacy, &QAction::triggered, this, [this] { _help->open_privacy_policy(); });
    add_action(help_menu, privacy);
    help_menu->addSeparator();
    QAction* about = make(tr("About"));
    connect(about, &QAction::triggered, this, [this] { _help->show_about(); });
    add_action(help_menu, about);

    return MenuRoles{.fullscreen = fullscreen, .preferences = preferences, .about = about};
}

void MainWindow::_apply_mac_menu_roles(const MenuRoles& roles) {
    roles.preferences->setMenuRole(QAction::PreferencesRole);
    roles.preferences->setShortcut(QKeySequence(QKeySequence::Preferences));
    roles.about->setMenuRole(QAction::AboutRole);
    roles.fullscreen->setShortcut(QKeySequence(QKeySequence::FullScreen));
}

void MainWindow::_connect_floating_toolbar() {
    window::Ui& u = ui_;
    if (u.floatingToolbar == nullptr) return;
    controls::Controls* c = _controls;
    pip::Pip* p = _pip;
    playback::Playback* pb = _playback;
    connect(u.toolbar_play_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_toggle_play_pause);
    connect(u.toolbar_stop_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_stop);
    connect(u.toolbar_fullscreen_btn, &QPushButton::clicked, p, &pip::Pip::toggle_fullscreen);
    connect(u.toolbar_pip_btn, &QPushButton::clicked, p, &pip::Pip::toggle_pip);
    connect(u.toolbar_multiview_btn, &QPushButton::clicked, _multiview, &multiview::MultiView::toggle_multiview);
    connect(u.toolbar_record_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_toggle_record);
    connect(u.toolbar_folder_btn, &QPushButton::clicked, pb, &playback::Playback::open_recordings_folder);
    connect(u.toolbar_audio_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_cycle_audio);
    connect(u.toolbar_subtitle_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_cycle_subtitle);
    connect(u.toolbar_streaminfo_btn, &QPushButton::clicked, _streaminfo, &streaminfo::StreamInfo::_show_stream_info_dialog);
    connect(u.toolbar_mute_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_toggle_mute);
    connect(u.toolbar_volume_slider, &QSlider::valueChanged, c, &controls::Controls::_toolbar_volume_changed);
    connect(u.toolbar_screenshot_btn, &QPushButton::clicked, c, &controls::Controls::_toolbar_screenshot);
    connect(u.toolbar_shots_folder_btn, &QPushButton::clicked, pb, &playback::Playback::open_screenshots_folder);
    connect(u.toolbar_prev_btn, &QPushButton::clicked, pb, &playback::Playback::play_previous_channel);
    connect(u.toolbar_next_btn, &QPushButton::clicked, pb, &playback::Playback::play_next_channel);
}

// "TV Guide" follows the live guide context whenever it changes.
void MainWindow::_update_epg_menu_state() {
    if (ui_.tvGuideAction == nullptr) return;
    ui_.tvGuideAction->setEnabled(_guide->live_context().present);
}

void MainWindow::_finish_construction(const MenuRoles& roles) {
    _apply_mac_menu_roles(roles);
    _playback->set_media_folders(window::recordings_dir(), window::screenshots_dir());
    if (_playback->record_enabled()) {
        _playback->ensure_record_dir();
        ui_.videoWidget->set_recording_mode(true, _playback->low_latency_recording());
    } else {
        ui_.videoWidget->set_recording_mode(false, false);
    }
    _theme->_init_floating_toolbar();
    _connect_floating_toolbar();
    _theme->start();
    _controls->start();
    _theme->set_theme(_theme->current_theme());
    _sidebar->show_categories();
}
