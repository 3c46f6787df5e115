#include "manager/manager.h"

#include "core/prompt.h"
#include "manager/playlist_manager_dialog.h"

namespace manager {

Manager::Manager(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

PlaylistManagerDialog* Manager::playlist_manager() const { return _playlist_manager.data(); }

void Manager::show_playlist_manager() {
    if (_playlist_manager) {
        _playlist_manager->raise();
        _playlist_manager->activateWindow();
        return;
    }
    QPointer<PlaylistManagerDialog> dialog = new PlaylistManagerDialog(services(), window_widget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    _playlist_manager = dialog;
    // What the dialog changes is announced as the area's own news.
    connect(dialog, &PlaylistManagerDialog::watchLaterRewritten, this, &Manager::watchLaterRewritten);
    connect(dialog, &PlaylistManagerDialog::accountEdited, this, &Manager::accountEdited);
    connect(dialog, &PlaylistManagerDialog::sourceRenamed, this, &Manager::sourceRenamed);
    core::prompts().exec_dialog(*dialog);
    // Nothing reaches the dialog once its run has ended; one answered
    // without being shown (tests) is not closed by itself.
    _playlist_manager = nullptr;
    if (dialog) dialog->deleteLater();
}

void Manager::_update_playlist_epg_status_label() {
    if (_playlist_manager) _playlist_manager->_update_playlist_epg_status_label();
}

void Manager::_update_xtream_epg_status_label() {
    if (_playlist_manager) _playlist_manager->_update_xtream_epg_status_label();
}

void Manager::load_playlists() {
    if (_playlist_manager) _playlist_manager->load_playlists();
}

void Manager::load_xtream_accounts() {
    if (_playlist_manager) _playlist_manager->load_xtream_accounts();
}

void Manager::on_guide_status_changed(bool stored) {
    if (stored) {
        load_playlists();
        load_xtream_accounts();
        return;
    }
    _update_playlist_epg_status_label();
    _update_xtream_epg_status_label();
}

void Manager::on_cache_status_changed() { _update_playlist_epg_status_label(); }

}  // namespace manager
