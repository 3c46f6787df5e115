// What a start of playback announces: the stream and the name it plays
// under, with what the recent list keeps of it. Plain data, made by the
// playback area on the GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "epg/display_rules.h"

#include <QString>

namespace playback {

struct NowPlaying {
    QString url;
    QString name;  // the name it plays under: window title, last channel, recent entry
    QString resume_key{};  // the resume key of a film or episode; empty when none
    QString entry_type{};  // "live", "movie", "series", … as the row or entry gave it; empty when unknown
    // The live guide context of the stream, completed: the guide's live one
    // from now on and kept with the recent entry; not present: none.
    epg::LiveContext guide_context{};
    // A start that says nothing of the live guide context (a single source
    // that is no live channel): the guide keeps the one it has, which is
    // `guide_context`.
    bool keeps_guide_context = false;
    // Started as a channel of a list (a row, a step, the TV guide window, a
    // resumed multi-view cell), not as a single source: stepping goes on
    // from its row.
    bool as_channel = false;
    // The channel as the door named it, its url and name those above: its
    // category and logo go into the last channel and the recent entry.
    core::ChannelRef channel{};
};

}  // namespace playback
