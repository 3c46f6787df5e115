// The guide address an Xtream-style server offers beside its player API,
// worked out from a server or playlist URL. Used by the guide, by an account
// opening and by the playlists' cache clean-up. Pure function, any thread.
#pragma once

#include <QString>

namespace xtream {

// "<scheme>://<network location>/xmltv.php?username=…&password=…" from a
// server or playlist URL; credentials from the arguments, else from the
// URL's query. Empty when there is no network location or no credentials.
// Credentials are percent-encoded (ordinary ones come out unchanged).
QString compute_autodetect_epg_url(const QString& source_url, const QString& username = {},
                                   const QString& password = {});

}  // namespace xtream
