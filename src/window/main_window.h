// MainWindow: the player's one top-level window. It builds the widget tree,
// the menus and the timers, owns the settings store, the video widget and
// one object per area, and hands Qt's events on. Each area (src/<area>/)
// holds its own state and behaviour and reaches the window through
// WindowServices. GUI thread only.
#pragma once

#include "area/ui.h"
#include "area/window_services.h"

#include <QMainWindow>

#include <chrono>
#include <memory>

namespace config {
class ConfigHost;
class SecretStore;
}  // namespace config

class QAction;
class QLabel;
class QSplitter;

class MainWindow : public QMainWindow, public window::WindowServices {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The secret store that windows made from now on hand to their settings
    // store; null (the default) means the platform's credential store.
    static void use_secret_store(std::shared_ptr<config::SecretStore> store);

    // ---- WindowServices ----------------------------------------------------
    QWidget* window_widget() override { return this; }
    QWidget* sources_prompt_parent() override;
    config::ConfigStore& settings() override { return *_config_store; }
    window::Ui& ui() override { return ui_; }
    player::MPVWidget* _make_video_widget() override;
    playlists::Playlists& playlists() override { return *_playlists; }
    sidebar::Sidebar& sidebar() override { return *_sidebar; }
    playback::Playback& playback() override { return *_playback; }
    controls::Controls& controls() override { return *_controls; }
    menus::Menus& menus() override { return *_menus; }
    theme::Theme& theme() override { return *_theme; }
    epg::Guide& guide() override { return *_guide; }
    tvguide::TvGuide& tvguide() override { return *_tvguide; }
    xtream::Xtream& xtream() override { return *_xtream; }
    manager::Manager& manager() override { return *_manager; }
    preferences::Preferences& preferences() override { return *_preferences; }
    lists::Lists& lists() override { return *_lists; }
    multiview::MultiView& multiview() override { return *_multiview; }
    pip::Pip& pip() override { return *_pip; }
    streaminfo::StreamInfo& streaminfo() override { return *_streaminfo; }
    help::Help& help() override { return *_help; }
    cleanup::Cleanup& cleanup() override { return *_cleanup; }
    updates::Updates& updates() override { return *_updates; }

    // "TV Guide" in the View menu: enabled exactly while there is a live
    // guide context (follows the guide's liveContextChanged).
    void _update_epg_menu_state();

    // Paints `widget` opaquely black, so the video pages never show through.
    static void _make_opaque(QWidget* widget);

    // How long closing waits for the players still ending in the background
    // (a dozen cells end in well under this).
    static constexpr std::chrono::milliseconds PLAYERS_END_WAIT{5000};

    // ---- Qt handlers -------------------------------------------------------
    bool eventFilter(QObject* obj, QEvent* event) override;

Q_SIGNALS:
    // Follows every save request of the settings store.
    void configSaveRequested();
    // A close ran its whole sequence but a player would not end in time: the
    // window is hidden with its native windows kept (the player draws into
    // one), and the program should end without waiting for it.
    void closeUnfinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // ---- construction steps, in the constructor's order ----------------------
    void _make_areas();
    QWidget* _build_search_row_and_list();
    QWidget* _build_sidebar_column(QWidget* search_row);
    void _build_video_area();
    void _wire_video_widget(player::MPVWidget* widget);
    void _build_video_overlays();
    void _build_epg_panel();
    void _build_video_loading_overlay();
    QLabel* _make_buffer_label();
    void _build_buffer_bar_and_status();
    void _build_detail_page();
    void _build_right_stack_and_splitter(QWidget* sidebar_column);
    struct MenuRoles {
        QAction* fullscreen = nullptr;
        QAction* preferences = nullptr;
        QAction* about = nullptr;
    };
    MenuRoles _build_menu_bar();
    void _apply_mac_menu_roles(const MenuRoles& roles);
    // Each button of the floating toolbar (built by the theme) calls the
    // command of the area it belongs to.
    void _connect_floating_toolbar();
    void _finish_construction(const MenuRoles& roles);

    // The settings store, made first: every later step reads it. The host is
    // the window's side of the store's contract.
    std::unique_ptr<config::ConfigHost> _config_host;
    config::ConfigStore* _config_store = nullptr;
    window::Ui ui_;

    // The areas, children of the window (Qt parents).
    playlists::Playlists* _playlists = nullptr;
    sidebar::Sidebar* _sidebar = nullptr;
    playback::Playback* _playback = nullptr;
    controls::Controls* _controls = nullptr;
    menus::Menus* _menus = nullptr;
    theme::Theme* _theme = nullptr;
    epg::Guide* _guide = nullptr;
    tvguide::TvGuide* _tvguide = nullptr;
    xtream::Xtream* _xtream = nullptr;
    manager::Manager* _manager = nullptr;
    preferences::Preferences* _preferences = nullptr;
    lists::Lists* _lists = nullptr;
    multiview::MultiView* _multiview = nullptr;
    pip::Pip* _pip = nullptr;
    streaminfo::StreamInfo* _streaminfo = nullptr;
    help::Help* _help = nullptr;
    cleanup::Cleanup* _cleanup = nullptr;
    updates::Updates* _updates = nullptr;
};
