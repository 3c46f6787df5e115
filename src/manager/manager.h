// The playlist manager area: opens "Manage Playlists" (one at a time),
// forwards the window's list and status refreshes to it while it is open,
// and announces what its edits changed for others to follow. A child of the
// main window; GUI thread.
#pragma once

#include "area/area.h"
#include "config/sources_fwd.h"
#include "core/source_key.h"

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
    // Followers of the guide and the playlist caches: the open dialog's
    // status lines tell the new state (its lists filled again when the
    // guide stored its members).
    void on_guide_status_changed(bool stored);
    void on_cache_status_changed();

    // The open dialog; null while none is open.
    PlaylistManagerDialog* playlist_manager() const;

Q_SIGNALS:
    // The copies of an account in the watch-later list followed its edit or
    // removal: the list was stored anew.
    void watchLaterRewritten();
    // A saved account was edited and stored (its copies followed, its guide
    // offset re-read, its guide asked for): `old_record` as it was stored,
    // `record` as it is stored now.
    void accountEdited(const config::AccountRecord& old_record, const config::AccountRecord& record);
    // A saved playlist or account was stored under another key (renamed,
    // or an account without a name given one): its guide, already
    // downloaded, is the source's under `now` (announced after the lists
    // were stored, before an open account is opened again).
    void sourceRenamed(const core::SourceKey& was, const core::SourceKey& now);

private:
    TAVRIN_AREA_TESTS;

    QPointer<PlaylistManagerDialog> _playlist_manager;
};

}  // namespace manager
