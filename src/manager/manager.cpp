#include "manager/manager.h"

namespace manager {

Manager::Manager(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

void Manager::show_playlist_manager() {}               // stand-in
void Manager::_update_playlist_epg_status_label() {}   // stand-in
void Manager::_update_xtream_epg_status_label() {}     // stand-in
void Manager::load_playlists() {}                      // stand-in
void Manager::load_xtream_accounts() {}                // stand-in

}  // namespace manager
