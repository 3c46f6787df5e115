// The playlist manager dialog: saved playlists and Xtream accounts with
// add, edit, remove, reload and guide update. A child of the main window;
// GUI thread. Not built yet: its members are neutral stand-ins.
#pragma once

#include "window/area.h"

#include <QObject>

namespace manager {

class Manager : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Manager(window::WindowServices& services, QObject* parent);

    void show_playlist_manager();
    // The open dialog's status lines follow the playlist and guide workers.
    void _update_playlist_epg_status_label();
    void _update_xtream_epg_status_label();
    // The open dialog's lists, refilled after a guide result.
    void load_playlists();
    void load_xtream_accounts();

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace manager
