// The checks of the "Add Playlist" dialog, apart from its widgets: what one
// OK press yields (a warning to show, or the playlist to add) and the name
// that a chosen file suggests.
#pragma once

#include "config/network_identity.h"

#include <QString>

#include <optional>

namespace playlists {

struct ImportInput {
    QString name{};
    QString url{};
    QString file{};
    bool from_file = false;
    QString epg_url{};
    bool epg_auto = true;
    int epg_offset = 0;
    config::NetworkChoices network{};  // from the shared user agent and proxy widgets
};

// The playlist one accepted dialog adds, its texts trimmed.
struct ImportResult {
    QString name{};
    bool from_file = false;  // mode "file", else "url"
    QString value{};         // the address, or the chosen file
    QString epg_url{};       // kept although automatic detection is on
    bool epg_auto = true;
    int epg_offset = 0;      // within -24..24
    config::NetworkChoices network{};
};

struct ImportCheck {
    QString warning{};                     // non-empty: show it (title "Playlist") and stay open
    std::optional<ImportResult> result{};  // when there is no warning
};

ImportCheck check_import(const ImportInput& in);

// The name a chosen file suggests: its file name without the last
// extension; a name whose only dot is its first character is taken whole.
QString file_stem(const QString& path);

// The spin box's starting value from the stored default offset: a whole
// number kept within -24..24, 0 for anything that is no number.
int default_offset_in_range(long long stored);

}  // namespace playlists
