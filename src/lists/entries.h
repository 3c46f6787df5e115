// The stored forms of the channels the lists remember (recent streams, the
// last channel, favourites, a saved multi-view's cells) and their tolerant
// readers: an entry of an older settings file, without a category or a
// logo, or with members of another type, still reads. Window-free; any
// thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"

namespace lists {

// The channel a stored entry names: `url`, `name` (else the address),
// `category` (a text, including an empty one, is known; a missing or null
// member is not), `logo` and the kind under `type`.
core::ChannelRef read_channel_entry(const Json& entry);

// Adds to a stored entry what the lists keep of a channel beyond its name
// and address: its category whenever it is known (an empty one too, so the
// entry is not taken for an older one) and its logo when it has one.
void write_channel_members(Json& entry, const core::ChannelRef& channel);

// The `lastChannel` value: {name, url} as before, with the category when known.
Json last_channel_entry(const core::ChannelRef& channel);

}  // namespace lists
