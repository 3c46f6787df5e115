// What the playlist header shows: the age wording, the one-line summary of a
// failed download, and the look of the whole row computed from the window's
// state. Pure functions; texts are translated in the MainWindow context.
#pragma once

#include <QString>

#include <optional>

namespace playlists {

// "Updated just now", "Updated 3 minutes ago", "Updated 5 hours ago", ...
QString human_age(double seconds);

// One summary line for a download error text ("Playlist not found on the
// server", "The server did not respond", ..., "Could not refresh").
QString playlist_error_summary(const QString& error_text);

struct HeaderInputs {
    bool xtream_mode = false;
    bool has_account = false;     // xtream_account set and not empty
    QString account_name{};
    QString playlist_name{};        // current_playlist_name
    QString source{};               // current_playlist_source
    bool refreshing = false;      // a running, uncancelled refresh of the open source
    bool message_showing = false; // the header message timer is active
    std::optional<double> age{};    // age of the cached copy
    bool source_is_local = false;
};

enum class ReloadRole { Unchanged, Reload, Stop };

struct HeaderLook {
    bool visible = false;
    QString name{};
    QString name_tooltip{};
    std::optional<QString> age_text;  // nullopt: leave the label's text to a showing message
    bool clear_age_tooltip = false;
    bool button_visible = false;
    bool button_enabled = true;
    QString button_tooltip{};           // empty: leave it
    ReloadRole role = ReloadRole::Unchanged;
};

HeaderLook header_look(const HeaderInputs& in);

}  // namespace playlists
