// Messages shown in the video by the player's on-screen display. Its text
// grows with the video's height (it is laid out on a canvas 720 units high,
// as wide as the video's shape makes it), so a long folder path runs off
// the right edge of a wide-enough-looking video. Pure; GUI thread (fonts).
#pragma once

#include <QSize>
#include <QString>

namespace controls {

// `message` with its "%s" replaced by `path`, the path shortened in the
// middle (with "…") so that the whole line fits across a video of `video`
// pixels. Where even that leaves no room for both ends, "…/" and the
// folder's own name are shown. A video with no size yet takes the path whole.
QString fit_osd_message(const QString& message, const QString& path, QSize video);

// The width the message takes on the display's canvas and the width there
// is, in canvas units, for a video of `video` pixels.
double osd_text_width(const QString& text);
double osd_room(QSize video);

}  // namespace controls
