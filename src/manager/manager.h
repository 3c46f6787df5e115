// The playlist manager area: opens "Manage Playlists" (one at a time) and
// forwards the window's list and status refreshes to it while it is open.
// A child of the main window; GUI thread.
#pragma once

#include "area/area.h"

#include <QObject>
#include <QPointer>

namespace manager {

class PlaylistManagerDialog;

class Manager : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Manager(window::WindowServices& services, QObject* parent);

    // Runs the manager modally; an open one is raised instead.
    void show_playlist_manager();
    // The open dialog's status lines follow the playlist and guide workers;
    // nothing happens while it is closed.
    void _update_playlist_epg_status_label();
    void _update_xtream_epg_status_label();
    // The open dialog's lists, refilled after a guide result.
    void load_playlists();
    void load_xtream_accounts();

    // The open dialog; null while none is open.
    PlaylistManagerDialog* playlist_manager() const;

private:
    TAVRIN_AREA_TESTS;

    QPointer<PlaylistManagerDialog> _playlist_manager;
};

}  // namespace manager
