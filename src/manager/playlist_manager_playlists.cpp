// The saved-playlist operations of the manager: adding (by URL or a stored
// copy of a file), editing, guide update, reload and removal.
#include "manager/manager_rules.h"
#include "manager/playlist_manager_dialog.h"

#include "config/keys.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "epg/guide.h"
#include "manager/playlist_edit_form.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "platform/fsutil.h"

#include <QListWidget>

#include <algorithm>

namespace manager {

void PlaylistManagerDialog::add_playlist() {
    playlists::Playlists& pl = services().playlists();
    const std::optional<playlists::ImportResult> result = pl._prompt_playlist_import(this, /*include_xtream=*/false);
    if (!result) return;
    const QString& name = result->name;
    QString source = result->value;
    if (name.isEmpty() || source.isEmpty()) return;
    if (result->from_file) {
        const std::optional<QString> copy = services().preferences()._store_playlist_file(source, name);
        if (!copy) return;
        source = *copy;
    }
    // The import dialog has asked before a name in use is replaced.
    const config::PlaylistRecord added = config::read_playlist(name, playlists::entry_from_import(*result, source));
    _update_config_value("savedPlaylists", config::write_playlists(saved_with(settings().sources()->playlists, added)));
    // A file's path typed as the address opens as the file it names, as it
    // does at the next start.
    if (result->from_file || platform::is_local_file(source))
        pl.load_playlist_from_file(source, name);
    else
        pl.load_playlist_from_url(source, name);
    load_playlists();
    services().guide()._trigger_playlist_epg_background(name);
}

void PlaylistManagerDialog::edit_playlist() {
    const QListWidgetItem* item = playlist_list->currentItem();
    if (item == nullptr) {
        core::prompts().warning(this, tr("No Selection"), tr("Please select a playlist to edit."));
        return;
    }
    const QString old_name = playlist_key(item);
    const std::shared_ptr<const config::Sources> sources = settings().sources();
    const config::PlaylistRecord* saved = config::find_playlist(*sources, old_name);
    if (saved == nullptr) return;
    const config::PlaylistRecord old_record = *saved;
    // A plain address text of older files is edited as the record it stands
    // for: its guide settings are the defaults.
    const playlists::EpgSettings epg = playlists::Playlists::_playlist_entry_epg_settings(old_record);

    PlaylistEdit initial;
    initial.name = old_name;
    initial.source = old_record.source;
    initial.epg_url = epg.epg_url;
    initial.epg_auto = epg.epg_auto;
    initial.epg_offset = epg.epg_offset;
    initial.network = old_record.network;
    PlaylistEditForm form(services(), initial, this);
    if (core::prompts().exec_dialog(form) != QDialog::Accepted) return;
    const PlaylistEdit edit = form.values();
    if (edit.name.isEmpty() || edit.source.isEmpty()) {
        core::prompts().warning(this, tr("Invalid Input"), tr("Name and URL cannot be empty."));
        return;
    }
    // Renaming onto another saved playlist would replace it: ask first.
    const std::shared_ptr<const config::Sources> now = settings().sources();
    if (edit.name != old_name && config::find_playlist(*now, edit.name) != nullptr) {
        const auto answer = core::prompts().question(
            this, tr("Edit Playlist"), tr("A playlist named \"%1\" already exists. Replace it?").arg(edit.name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return;
    }
    const config::PlaylistRecord entry = edited_playlist_entry(old_record, edit);
    _update_config_value("savedPlaylists",
                         config::write_playlists(saved_after_edit(now->playlists, old_name, edit.name, entry)));
    load_playlists();
    // A new name takes the playlist's guide along (and its place as the
    // open source); a guide still from the same address is not fetched again.
    const core::SourceKey key = core::SourceKey::playlist(edit.name);
    if (edit.name != old_name) Q_EMIT sourceRenamed(core::SourceKey::playlist(old_name), key);
    const bool kept = guide_kept(old_record, entry);
    if (edit.epg_offset != epg.epg_offset) services().guide().reread_offset(key.text());
    if (!kept) services().guide()._trigger_playlist_epg_background(edit.name);
}

void PlaylistManagerDialog::update_playlist_epg() {
    const QListWidgetItem* item = playlist_list->currentItem();
    if (item == nullptr) {
        core::prompts().warning(this, tr("No Selection"), tr("Please select a playlist to update."));
        return;
    }
    services().guide().trigger_playlist_epg_update(playlist_key(item));
}

void PlaylistManagerDialog::reload_selected_playlist() {
    const QListWidgetItem* item = playlist_list->currentItem();
    if (item == nullptr) {
        core::prompts().warning(this, tr("No Selection"), tr("Please select a playlist to update."));
        return;
    }
    const QString name = playlist_key(item);
    const std::shared_ptr<const config::Sources> sources = settings().sources();
    const config::PlaylistRecord* saved = config::find_playlist(*sources, name);
    const QString source = saved ? saved->source : QString();
    if (source.isEmpty() || platform::is_local_file(source)) {
        core::prompts().information(this, tr("Reload Playlist"),
                                    tr("This playlist is a local file, so there is nothing to download."));
        return;
    }
    if (!is_web_address(source)) {
        // A stored copy that is gone: there is no address to download from.
        core::prompts().warning(this, tr("Reload Playlist"),
                                tr("Failed to read playlist file:") + QLatin1Char('\n') + source);
        return;
    }
    services().playlists()._start_playlist_refresh(source, name, /*silent=*/false);
    _update_playlist_epg_status_label();
}

void PlaylistManagerDialog::remove_playlist() {
    const QListWidgetItem* item = playlist_list->currentItem();
    if (item == nullptr) {
        core::prompts().warning(this, tr("No Selection"), tr("Please select a playlist to remove."));
        return;
    }
    const QString name = playlist_key(item);
    const auto answer = core::prompts().question(this, tr("Confirm Remove"), tr("Remove playlist '%1'?").arg(name),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    std::vector<config::PlaylistRecord> saved = settings().sources()->playlists;
    const auto removed = std::ranges::find(saved, name, &config::PlaylistRecord::name);
    if (removed == saved.end()) return;
    const QString source = removed->source;
    saved.erase(removed);
    _update_config_value("savedPlaylists", config::write_playlists(saved));

    playlists::Playlists& pl = services().playlists();
    const QString last_url = settings().last_source().playlist_url;
    const std::optional<QString> key = pl.current_playlist_key();
    core::debug_print(QStringLiteral("[PLAYLIST] Deleted playlist '") + name + QStringLiteral("' with source '") +
                      source + QStringLiteral("'"));
    core::debug_print(QStringLiteral("[PLAYLIST] Current lastPlaylistURL: '") + last_url + QStringLiteral("'"));
    core::debug_print(QStringLiteral("[PLAYLIST] Current playlist_key: '") + key.value_or(QStringLiteral("None")) +
                      QStringLiteral("'"));

    // An opening of the removed playlist still under way would bring it back;
    // an opening of another one goes on and lands as usual.
    pl.drop_opening_of(name, source);
    if (removal_unloads(name, source, last_url, key)) {
        core::debug_print(
            QStringLiteral("[PLAYLIST] Deleted playlist is currently loaded - clearing UI and lastPlaylistURL"));
        _update_config_value(config::keys::LAST_PLAYLIST_URL, Json(""));
        pl.unload_playlist();
        core::prompts().information(this, tr("Playlist Removed"),
                                    tr("The playlist was removed and unloaded from the player."));
    }
    load_playlists();
}

}  // namespace manager
