#include "sidebar/channel_list.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

namespace sidebar {

QStyleOptionViewItem ChannelList::layout_option() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The layout's bounds: the largest viewport, less the room of a vertical
    // scroll bar that does not overlap the rows.
    QRect bounds(QPoint(), maximumViewportSize());
    const QScrollBar* bar = verticalScrollBar();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
        style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, bar) == 0) {
        int frame = 0;
        if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)) {
            QStyleOption frame_option;
            frame_option.initFrom(this);
            frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame_option, this) * 2;
        }
        bounds.adjust(0, 0, -(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar) + frame), 0);
    }
    const int gap = spacing();
    option.rect = bounds.adjusted(gap, gap, -gap, -gap);
    return option;
}

}  // namespace sidebar
