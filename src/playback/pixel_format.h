// Bits per pixel of a video pixel format as libmpv names it, for the stream
// information dialog when the player reports no figure itself. Any thread.
#pragma once

#include <QString>

#include <optional>

namespace playback {

// The table value for the lower-cased name; none for an empty or unknown
// name. Nothing but the letter case is normalised.
std::optional<int> estimate_bpp_from_pixfmt(const QString& pixfmt);

}  // namespace playback
