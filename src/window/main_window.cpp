// MainWindow construction: the fixed order of the constructor's steps. The
// widget steps live beside this file, one file per part of the window; each
// area object reads its own settings and makes its own timers when made.
#include "window/main_window.h"

#include "cleanup/cleanup.h"
#include "config/config_host.h"
#include "config/config_store.h"
#include "controls/controls.h"
#include "epg/guide.h"
#include "help/help.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "manager/playlist_manager_dialog.h"
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "sidebar/sidebar.h"
#include "streaminfo/streaminfo.h"
#include "theme/theme.h"
#include "tvguide/tvguide.h"
#include "updates/updates.h"
#include "area/window_support.h"
#include "window/wiring.h"
#include "xtream/xtream.h"

namespace window {
// The window's side of the settings store's contract (main_window_config.cpp).
std::unique_ptr<config::ConfigHost> make_config_host(MainWindow& window);
}  // namespace window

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
      // The store loads config.json as it is made; every later step reads it.
      _config_host(window::make_config_host(*this)),
      _config_store(new config::ConfigStore(window::config_dir(), store_options(_config_host.get()), this)) {
    setWindowTitle(window::PLAYER_NAME);
    setAcceptDrops(true);
    // The window's own signal follows every save request of the store.
    connect(_config_store, &config::ConfigStore::configSaveRequested, this, &MainWindow::configSaveRequested);

    _make_areas();
    window::wire_areas(*this);

    QWidget* search_row = _build_search_row_and_list();
    QWidget* sidebar_column = _build_sidebar_column(search_row);
    _build_video_area();
    _build_buffer_bar_and_status();
    _build_detail_page();
    _build_right_stack_and_splitter(sidebar_column);
    const MenuRoles roles = _build_menu_bar();
    _finish_construction(roles);
}

// The players embed into native windows that go away with the widget tree;
// they are let go first, whether or not the window was closed before.
MainWindow::~MainWindow() {
    // The grid's players still ending in the background go first: a video
    // output ends here on its own thread too, and no two may end at once
    // (see MPVWidget::create_player_in_background).
    if (_multiview != nullptr) _multiview->end_players_now();
    if (ui_.videoPlaceholderVideo != nullptr) ui_.videoPlaceholderVideo->cleanup();
    if (ui_.videoWidget != nullptr) ui_.videoWidget->cleanup();
    // The widget tree is hidden and taken apart after this window's own part
    // is gone. The areas reach the window through it, so nothing of that
    // teardown (events they filter, signals they take) may reach them.
    QObject* const areas[] = {_playlists, _sidebar, _playback, _controls, _menus,       _theme,
                              _guide,     _tvguide, _xtream,   _manager,  _preferences, _lists,
                              _multiview, _pip,     _streaminfo, _help,   _cleanup,     _updates};
    QList<QObject*> watched = findChildren<QObject*>();
    watched << this;
    if (QCoreApplication* app = QCoreApplication::instance()) watched << app;
    for (QObject* object : std::as_const(watched)) {
        for (QObject* area : areas) {
            if (area == nullptr || object == area) continue;
            object->removeEventFilter(area);
            QObject::disconnect(object, nullptr, area, nullptr);
        }
    }
}

QWidget* MainWindow::sources_prompt_parent() {
    if (QWidget* open = _manager != nullptr ? _manager->playlist_manager() : nullptr) return open;
    return this;
}

void MainWindow::use_secret_store(std::shared_ptr<config::SecretStore> store) {
    chosen_secret_store() = std::move(store);
}

// Each area reads the settings it keeps and makes its timers as it is made;
// the order is the order in which they read.
void MainWindow::_make_areas() {
    _updates = new updates::Updates(*this, this);
    _pip = new pip::Pip(*this, this);
    _theme = new theme::Theme(*this, this);
    _xtream = new xtream::Xtream(*this, this);
    _lists = new lists::Lists(*this, this);
    _playback = new playback::Playback(*this, this);
    _controls = new controls::Controls(*this, this);
    _guide = new epg::Guide(*this, this);
    _playlists = new playlists::Playlists(*this, this);
    _sidebar = new sidebar::Sidebar(*this, this);
    _menus = new menus::Menus(*this, this);
    _tvguide = new tvguide::TvGuide(*this, this);
    _manager = new manager::Manager(*this, this);
    _preferences = new preferences::Preferences(*this, this);
    _multiview = new multiview::MultiView(*this, this);
    _streaminfo = new streaminfo::StreamInfo(*this, this);
    _help = new help::Help(*this, this);
    _cleanup = new cleanup::Cleanup(*this, this);
}
