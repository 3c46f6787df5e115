// Where a drop-up menu opens above a toolbar button: at the button's left
// edge, its bottom edge a small gap above the button's top, kept inside the
// usable area of the button's screen and limited to the room above the
// button. Pure arithmetic in global screen pixels (y grows downward), so the
// placement table is tested without a screen.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

namespace controls {

struct DropupPlan {
    int x = 0;
    int available_bottom = 0;  // where the menu's bottom edge goes
    int max_height = 0;        // the menu's height limit; 0: none
};

// The default gap: the menu's bottom edge lies 2 px below the button's top.
inline constexpr int DROPUP_DEFAULT_GAP = -2;

// `button_top_left` in global coordinates, `hint_width` and `hint_height` the
// menu's size hint, `area` the available geometry of the screen under the
// button's bottom-left corner (none without such a screen).
DropupPlan plan_dropup(QPoint button_top_left, int hint_width, int hint_height, const std::optional<QRect>& area,
                       int gap = DROPUP_DEFAULT_GAP);

// The top edge of the menu once its height limit is set and it reports
// `hint_height` again.
int dropup_top(const DropupPlan& plan, int hint_height, const std::optional<QRect>& area);

}  // namespace controls
