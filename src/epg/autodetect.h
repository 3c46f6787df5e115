// The choice of a source's guide URL from its settings (the automatic one
// is xtream::compute_autodetect_epg_url). Pure function, window-free.
#pragma once

#include "playlists/guide_sources.h"

#include <QString>

namespace epg {

// The guide URL a download of `source` uses now. A saved playlist: its own
// (trimmed), else (automatic on) the one detected from its address; a
// playlist kept as its address only is detected from it. An Xtream account:
// detected when automatic is on or its own is empty, else its own as stored.
QString guide_url(const playlists::GuideSource& source);

}  // namespace epg
