// The arithmetic of one fit pass and of window placement, free of widgets:
// measurements and window facts in, sizes and positions out. The fitter
// (fitter.h) feeds these from the real window; tests feed them tables.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

namespace fit {

// The squeeze pair every fit scroll area of a window shares.
struct Squeeze {
    bool horizontal = false;
    bool vertical = false;
    friend bool operator==(const Squeeze&, const Squeeze&) = default;
};

// What the window's layout needs: its minimum and preferred client sizes
// (hint never below minimum) and, when the layout has height-for-width, the
// height it needs at a width (preferred or minimum).
struct Measure {
    QSize minimum;
    QSize hint;
    std::function<int(int width, bool preferred)> height_for_width;
};

struct Limits {
    int max_w = 1;
    int max_h = 1;
};

// Height for a width: the layout's height-for-width, never below the minimum
// height; without height-for-width the hint's or the minimum's height.
int height_for(const Measure& m, int width, bool preferred);

// The squeeze loop: starts with both flags off, turns a flag on (and keeps it)
// when the window would not fit on that axis, and stops when nothing changes
// or there are no fit scroll areas. `measure` is called once per round.
Squeeze settle_squeeze(bool has_areas, const Limits& limits, const QSize& requested_min,
                       const std::function<Measure(Squeeze)>& measure);

struct Bounds {
    int min_w = 0;
    int min_h = 0;
    int natural_w = 0;
    int natural_h = 0;
};
Bounds bounds_for(const Measure& m, const QSize& requested_min, const Limits& limits);

// The owner's requested minimum capped by the screen.
QSize capped_minimum(const QSize& requested_min, const Limits& limits);

struct WindowFacts {
    bool visible = false;
    bool resized = false;  // carries WA_Resized
    QSize current;
    std::optional<QSize> last_size;  // what the fitter last resized it to
    // False for a window with neither a layout nor a valid size hint: its
    // "natural" size would be 0×0, so it keeps the size it has, clamped.
    bool has_natural_size = true;
};

// The size a pass gives the window, or nothing when it leaves the size alone.
std::optional<QSize> choose_target(const WindowFacts& w, const Measure& m, const Bounds& b,
                                   const Limits& limits, bool grow_back);

// Placement of a hidden window before its first show.
struct PlaceFacts {
    bool moved = false;       // carries WA_Moved
    bool parentless = false;  // no parent widget, but an anchor was given
    bool resized = false;     // carries WA_Resized
    QSize current;
    QSize size_hint;
    QPoint pos;
    std::optional<QSize> target;  // what the pass resized it to
    QMargins frame;
    QRect available;  // whole available geometry of the target screen
};
// Where to move the window, or nothing when it stays where it is.
std::optional<QPoint> place_before_show(const PlaceFacts& f);

// After a show: where to move a frame that sticks out of the available
// geometry, or nothing when it lies inside (touching the edges counts).
std::optional<QPoint> keep_inside(const QRect& frame, const QRect& available);

}  // namespace fit
