// The channel played last as the settings remember it, apart from the
// records: what only asks for it does not depend on them. Plain value.
#pragma once

#include "core/channel_ref.h"

namespace config {

// The channel played last (lastChannel, read by core::read_channel_entry),
// and whether it was stored with a name of its own: one without is named by
// its address.
struct LastChannel {
    core::ChannelRef channel;
    bool named = false;
};

}  // namespace config
