// Rules of the saved lists that need no window: the folder a file chooser
// starts in, a source's short label, and the recent-channels list. Plain
// functions, any thread.
#pragma once

#include "core/json.h"

#include <QString>

namespace lists {

// How many recent channels are kept.
inline constexpr int RECENT_CHANNELS_LIMIT = 10;

// The stored `lastLocalDir` (a leading "~" is the home folder) when it is
// an existing folder; the home folder otherwise.
QString last_local_dir(const Json& stored);

// A short label of a source: its name when given; the host (and port) of a
// URL; the file name of a path; "Playlist" for nothing.
QString friendly_source_label(const QString& source, const QString& name);

// `recent` with `entry` in front and any older entry of the same URL
// dropped, at most RECENT_CHANNELS_LIMIT long.
Json push_recent_channel(const Json& recent, const Json& entry);

}  // namespace lists
