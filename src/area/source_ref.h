// The source the window has open: a playlist or an Xtream account. Announced
// by its owner each time one opens (the playlists area for a playlist, the
// Xtream area for an account) and kept by the areas that follow it, so none
// of them has to ask which kind of source is open. Plain data, GUI thread.
#pragma once

#include "config/network_identity.h"
#include "core/source_key.h"

#include <QString>

namespace window {

struct SourceRef {
    // Which source: a playlist by its key (its saved name, else its
    // address), an account by its name. Its text keys the source's guide.
    core::SourceKey key;
    // The name the header and the window title give it.
    QString name;
    // Its own user agent and proxy as it stores them: the players take them.
    config::NetworkIdentity network;

    bool xtream() const { return key.is_xtream(); }
    friend bool operator==(const SourceRef&, const SourceRef&) = default;
};

}  // namespace window
