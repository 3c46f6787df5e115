// What the user can play, named once where it is listed: a playlist
// channel, an Xtream live stream, a movie or an episode. Rows, clicks, list
// entries, guide rows and multi-view cells carry it, so no door has to find
// the channel again from its address. Plain data, any thread.
#pragma once

#include "core/json.h"
#include "core/server_value.h"
#include "core/source_key.h"

#include <QString>

#include <optional>

namespace core {

struct ChannelRef {
    // The source it was listed in; none when the door does not know it.
    std::optional<SourceKey> source;
    // As the lists store it: empty for a playlist channel or a bare address,
    // "live", "movie" or "series" for Xtream items.
    QString kind;
    QString url;
    ServerValue id;  // an Xtream stream id, as the server sent it
    QString name;
    // The category it is filed under; empty when it has none, nullopt when
    // it cannot be known (an entry stored before categories were kept).
    std::optional<QString> category;
    QString logo;

    // A channel known by its address alone.
    static ChannelRef address(QString url_, QString name_ = {}) {
        ChannelRef ref;
        ref.url = std::move(url_);
        ref.name = std::move(name_);
        return ref;
    }
    // An Xtream item known by its kind and its id as the server sent it.
    static ChannelRef item(QString kind_, ServerValue id_, QString name_ = {}) {
        ChannelRef ref;
        ref.kind = std::move(kind_);
        ref.id = std::move(id_);
        ref.name = std::move(name_);
        return ref;
    }
};

// The channel a stored entry names (the lists' entries, the last channel):
// `url`, `name` (else the address), `category` (a text, including an empty
// one, or a number is known; a missing or null member is not), `logo` and
// the kind under `type`. Texts and numbers read as text, anything else as
// empty.
ChannelRef read_channel_entry(const Json& entry);

}  // namespace core
