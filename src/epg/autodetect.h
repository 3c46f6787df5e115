// The automatic guide URL of an Xtream-style source, and the choice of a
// source's guide URL from its settings. Pure functions, window-free.
#pragma once

#include "playlists/guide_sources.h"

#include <QString>

namespace epg {

// "<scheme>://<network location>/xmltv.php?username=…&password=…" from a
// server or playlist URL; credentials from the arguments, else from the
// URL's query. Empty when there is no network location or no credentials.
// Credentials are percent-encoded (ordinary ones come out unchanged).
QString compute_autodetect_epg_url(const QString& source_url, const QString& username = {},
                                   const QString& password = {});

// The guide URL a download of `source` uses now. A saved playlist: its own
// (trimmed), else (automatic on) the one detected from its address; a
// playlist kept as its address only is detected from it. An Xtream account:
// detected when automatic is on or its own is empty, else its own as stored.
QString guide_url(const playlists::GuideSource& source);

}  // namespace epg
