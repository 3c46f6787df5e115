// The picture-in-picture window's arithmetic, free of widgets: which border
// band a point is on, the aspect-keeping size constraint, one resize step
// from the press geometry, the video's proportions from libmpv's
// "video-params", and the small window's title. Any thread.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <optional>

namespace pip {

inline constexpr int MIN_WIDTH = 320;
inline constexpr int MIN_HEIGHT = 180;
inline constexpr int DEFAULT_WIDTH = 480;
inline constexpr int DEFAULT_HEIGHT = 270;
inline constexpr int RESIZE_MARGIN = 8;

// The edge or corner name ("top-left", …, "bottom") under `pos` in a window
// of `size`, or none inside.
std::optional<QString> resize_edge(QSize size, QPoint pos);

// Nearest integer, an exact half going to the even neighbour.
int round_half_even(double value);

// The size kept to `aspect` (width / height) and never below the minimum;
// "top" and "bottom" let the height lead, every other edge the width.
QSize constrain_to_aspect(int width, int height, const QString& edge, double aspect);

// The window geometry for the pointer at `global_pos` while `edge` is
// dragged from `start_pos` with the window at `start_geo`.
QRect resized_geometry(const QRect& start_geo, QPoint start_pos, QPoint global_pos, const QString& edge, double aspect);

// The picture's proportions from libmpv's "video-params" value: "aspect"
// above 0.1, else w / h, else 16/9.
double aspect_from_video_params(const QVariant& params);

// The small window's title from the main window's: the text after the last
// " - ", or the whole title.
QString pip_title_from(const QString& window_title);

// Where the window opens: bottom-right of the available area, 20 px in.
QPoint default_position(const QRect& available);

}  // namespace pip
