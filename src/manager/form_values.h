// The values the playlist manager's editors give and its rules take, apart
// from the rules so that the dialogs' interfaces name them without the
// settings' records. Plain values; any thread.
#pragma once

#include "config/network_identity.h"
#include "config/sources_fwd.h"

#include <QString>

#include <vector>

namespace manager {

// The values of the playlist editor.
struct PlaylistEdit {
    QString name;
    QString source;
    QString epg_url;
    bool epg_auto = true;
    int epg_offset = 0;
    config::NetworkChoices network;  // from the network rows
};

// The eight values of the account form.
struct AccountForm {
    QString name;
    QString username;
    QString password;
    QString server;
    QString epg_url;
    bool epg_auto = true;
    int epg_offset = 0;
    config::NetworkChoices network;
};

// The stored xtreamAccounts list as records.
using Accounts = std::vector<config::AccountRecord>;

}  // namespace manager
