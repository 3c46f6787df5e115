// What playback takes from the meta an Xtream row is clicked with: the kind
// the row gave and, for a live stream, what its programme guide is found by.
// One tolerant reader of that shape, window-free; any thread.
#pragma once

#include "core/json.h"

namespace playback {

struct XtreamRowPlay {
    Json kind = nullptr;            // as the row gave it ("live", "movie", …); null when it gave none
    Json stream_id = nullptr;       // the meta's stream id, as the server sent it
    Json epg_channel_id = nullptr;  // the meta's guide id, as sent
    Json logo = nullptr;            // the row's logo, else the meta's
    // A live stream with an id: the one kind whose guide follows it.
    bool live_with_id() const;
};

// `{kind, logo, meta: {stream_id, epg_channel_id, logo}}`; anything that is
// no map, or a meta that is none, reads as empty members.
XtreamRowPlay read_xtream_row_meta(const Json& xt_meta);

}  // namespace playback
