// The automatic guide URL of an Xtream-style source, and the choice of a
// source's guide URL from its settings. Pure functions, window-free.
#pragma once

#include "core/json.h"

#include <QString>

namespace epg {

// "<scheme>://<network location>/xmltv.php?username=…&password=…" from a
// server or playlist URL; credentials from the arguments, else from the
// URL's query. Empty when there is no network location or no credentials.
// Credentials are percent-encoded (ordinary ones come out unchanged).
QString compute_autodetect_epg_url(const QString& source_url, const QString& username = {},
                                   const QString& password = {});

// A saved playlist's guide URL: its own, else (automatic on) the one
// detected from its source. A legacy text entry is its own source.
QString playlist_guide_url(const Json& entry);
// An Xtream account's guide URL: detected when automatic is on or its own is
// empty, else its own as stored.
QString xtream_guide_url(const Json& account);
// Whole hours of a stored offset; anything that is not a number counts as 0.
int guide_offset_hours(const Json& entry);

}  // namespace epg
