#include "controls/dropup_placement.h"

#include <algorithm>

namespace controls {

DropupPlan plan_dropup(QPoint button_top_left, int hint_width, int hint_height, const std::optional<QRect>& area,
                       int gap) {
    DropupPlan plan;
    plan.x = button_top_left.x();
    plan.available_bottom = button_top_left.y() - gap;
    int available_height = hint_height;
    if (area) {
        const int max_x = area->left() + std::max(0, area->width() - hint_width);
        plan.x = std::min(std::max(plan.x, area->left()), max_x);
        const int room_above = std::max(0, plan.available_bottom - area->top());
        // No room above at all: the menu may take the whole height and
        // cover the button rather than open off the screen.
        available_height = room_above > 0 ? room_above : area->height();
    }
    plan.max_height = std::max(0, available_height);
    return plan;
}

int dropup_top(const DropupPlan& plan, int hint_height, const std::optional<QRect>& area) {
    const int display_height = plan.max_height > 0 ? std::min(hint_height, plan.max_height) : hint_height;
    const int y = plan.available_bottom - display_height;
    return area ? std::max(area->top(), y) : y;
}

}  // namespace controls
