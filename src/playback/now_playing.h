// What a start of playback announces: the stream and the name it plays
// under, with what the recent list keeps of it. Plain data, made by the
// playback area on the GUI thread.
#pragma once

#include "core/json.h"

#include <QString>

namespace playback {

struct NowPlaying {
    QString url;
    QString name;  // the name it plays under: window title, last channel, recent entry
    Json resume_key = nullptr;     // the resume key of a film or episode; null when none
    Json entry_type = nullptr;     // "live", "movie", "series", … as the row or entry gave it; null when unknown
    Json guide_context = nullptr;  // the live guide context kept with a recent entry; null when none
    // Started as a channel of a list (a row, a step, the TV guide window, a
    // resumed multi-view cell), not as a single source: stepping goes on
    // from its row.
    bool as_channel = false;
};

}  // namespace playback
