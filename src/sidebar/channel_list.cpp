#include "sidebar/channel_list.h"

#include "sidebar/row_positions.h"
#include "theme/palette.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace sidebar {

QSize ChannelList::row_metrics() const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = QStringLiteral("Wg");
    option.rect = QRect(QPoint(), QSize(std::max(1, maximumViewportSize().width()), option.fontMetrics.height()));
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
}

int ChannelList::_measure_max_viewport_width() const {
    max_viewport_width_ = maximumViewportSize().width();
    return *max_viewport_width_;
}

void ChannelList::resizeEvent(QResizeEvent* event) {
    max_viewport_width_.reset();
    QListWidget::resizeEvent(event);
}

void ChannelList::doItemsLayout() {
    layout_metrics_ = row_metrics();
    // Every row is at least a one-line row high.
    row_width_.reset();
    if (taller_than_view(count(), layout_metrics_->height()))
        row_width_ = layout_option().rect.width();
    ++layouts_done_;
    if (row_changes_) row_changes_->laid_out = true;
    // Updates are held back only around Qt's own layout; anything it changes
    // in view brings a repaint of the whole view afterwards. Rows put in drop
    // the layout at once: what was in view is taken before they come.
    std::optional<InView> before = rows_came_ ? in_view_before_rows_ : in_view();
    rows_came_ = false;
    in_view_before_rows_.reset();
    if (!viewport()->updatesEnabled()) before.reset();
    if (!before) {
        QListWidget::doItemsLayout();
        return;
    }
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    QListWidget::doItemsLayout();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (in_view() != before) viewport()->update();
}

void ChannelList::rowsInserted(const QModelIndex& parent, int start, int end) {
    if (row_changes_) row_changes_->whole = true;
    if (!rows_came_) {
        in_view_before_rows_ = in_view();
        rows_came_ = true;
    }
    QListWidget::rowsInserted(parent, start, end);
}

std::optional<ChannelList::InView> ChannelList::in_view() const {
    if (!isVisible() || count() == 0) return std::nullopt;
    const QRect area = viewport()->rect();
    // The first row met going down from the top edge and going up from the
    // bottom one (rows may have gaps between them); none when the rows end
    // above the bottom edge.
    const auto row_near = [&](int y, int step) -> QModelIndex {
        for (int i = 0; i < 16 && y >= area.top() && y <= area.bottom(); ++i, y += step) {
            const QModelIndex at = indexAt(QPoint(area.center().x(), y));
            if (at.isValid()) return at;
        }
        return {};
    };
    const QModelIndex top = row_near(area.top(), 1);
    const QModelIndex bottom = row_near(area.bottom(), -1);
    if (!top.isValid() || !bottom.isValid()) return std::nullopt;
    const QRect bottom_rect = visualRect(bottom);
    // The rows must fill the view: space left under the last row would take
    // the rows the layout adds.
    if (bottom_rect.bottom() < area.bottom() - 2 * std::max(1, spacing())) return std::nullopt;
    InView out;
    out.size = viewport()->size();
    out.scrolled_x = horizontalScrollBar()->value();
    out.scrolled_y = verticalScrollBar()->value();
    out.top = top.internalPointer();
    out.bottom = bottom.internalPointer();
    out.top_rect = visualRect(top);
    out.bottom_rect = bottom_rect;
    return out;
}

void ChannelList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    if (row_changes_) row_changes_->whole = true;
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
}

void ChannelList::reset() {
    if (row_changes_) row_changes_->whole = true;
    QListWidget::reset();
}

void ChannelList::change_row_heights(const std::function<void()>& change) {
    if (row_changes_ || !row_positions::available()) {
        change();
        return;
    }
    row_changes_.emplace();
    // A layout owed already runs as it would. Otherwise the view is marked
    // as owing one for the time of the change, so that neither a changed row
    // nor a row widget put on a row asks for one; the rows are moved after.
    if (!row_positions::layout_pending(*this)) {
        row_changes_->layout_held = true;
        row_positions::set_layout_pending(*this, true);
    }
    change();
    RowChanges changes = std::move(*row_changes_);
    row_changes_.reset();
    // Something that needed the rows' places laid them out whole meanwhile
    // (and cleared the mark): what changed after that asked for its own layout.
    if (!changes.layout_held || changes.laid_out) return;
    row_positions::set_layout_pending(*this, false);
    std::sort(changes.rows.begin(), changes.rows.end());
    changes.rows.erase(std::unique(changes.rows.begin(), changes.rows.end()), changes.rows.end());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (changes.whole || !row_positions::move_rows_for_heights(*this, changes.rows, option)) {
        scheduleDelayedItemsLayout();
        return;
    }
    moved_in_view_ = true;
    _follow_moved_rows();
}

void ChannelList::_follow_moved_rows() {
    rows_moved_ = 0;
    const bool repaint = std::exchange(moved_in_view_, false);
    // A layout owed meanwhile places every row anyway.
    if (row_positions::layout_pending(*this)) return;
    // What the view does after a layout: the scroll bars and the row widgets
    // follow the rows, and the view is painted again when what it shows
    // moved. Painting a screenful of rows that wrap costs milliseconds.
    const State old_state = state();
    setState(ExpandingState);
    updateGeometries();
    if (repaint) viewport()->update();
    setState(old_state);
}

void ChannelList::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right, const QList<int>& roles) {
    if (row_changes_) {
        // A range past a screenful is left to a whole layout.
        constexpr int MAX_CHANGED_RANGE = 256;
        const int first = top_left.row();
        const int last = bottom_right.row();
        if (first < 0 || last < first || last - first >= MAX_CHANGED_RANGE)
            row_changes_->whole = true;
        else
            for (int row = first; row <= last; ++row) row_changes_->rows.push_back(row);
    }
    const bool icon_only = roles.size() == 1 && roles.front() == Qt::DecorationRole;
    if (icon_only && top_left == bottom_right && top_left.data(Qt::SizeHintRole).toSize().isValid()) {
        // What the view does besides the layout: the row is painted again.
        QAbstractItemView::dataChanged(top_left, bottom_right, roles);
        return;
    }
    if (!row_changes_ && top_left.isValid() && top_left == bottom_right && !row_positions::layout_pending(*this)) {
        // One row's data changed (a logo came, a text was set): when its size
        // is as before nothing moves; otherwise the rows below it move by the
        // difference now and the scroll bars and row widgets follow on the
        // next turn, as after Qt's own layout, which would measure every row.
        // Many rows changed in one turn are laid out whole instead.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int row = top_left.row();
        if (row_positions::row_keeps_place(*this, row, option)) {
            QAbstractItemView::dataChanged(top_left, bottom_right, roles);
            return;
        }
        constexpr int MAX_ROWS_MOVED_IN_A_TURN = 64;
        if (rows_moved_ < MAX_ROWS_MOVED_IN_A_TURN && row_positions::move_rows_for_heights(*this, {row}, option)) {
            ++rows_moved_;
            // The row's own top stays where it was; the rows after it moved.
            moved_in_view_ = moved_in_view_ || visualRect(top_left).top() <= viewport()->rect().bottom();
            if (rows_moved_ == 1) QTimer::singleShot(0, this, [this] { _follow_moved_rows(); });
            QAbstractItemView::dataChanged(top_left, bottom_right, roles);
            return;
        }
    }
    QListWidget::dataChanged(top_left, bottom_right, roles);
}

bool ChannelList::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::StyleChange || type == QEvent::FontChange || type == QEvent::LayoutDirectionChange) {
        max_viewport_width_.reset();
    }
    if ((type != QEvent::StyleChange && type != QEvent::FontChange) || !layout_metrics_) return QListWidget::event(event);
    // What the item view does on these events, less laying out the rows. A
    // style sheet applied again passes through other fonts on the way, so
    // whether the rows' sizes changed is asked once it has settled.
    if (type == QEvent::StyleChange) {
        resetVerticalScrollMode();
        resetHorizontalScrollMode();
    }
    viewport()->update();
    if (!metrics_check_queued_) {
        metrics_check_queued_ = true;
        QTimer::singleShot(0, this, [this] {
            metrics_check_queued_ = false;
            _check_row_metrics();
        });
    }
    return QAbstractScrollArea::event(event);
}

void ChannelList::_check_row_metrics() {
    // Painting held back means the style is still on its way (the theme
    // takes one sheet off and puts the next on in turns of their own): the
    // rows are measured when the view is painted again.
    metrics_check_on_paint_ = !updatesEnabled();
    if (metrics_check_on_paint_) return;
    if (layout_metrics_ && row_metrics() != *layout_metrics_) scheduleDelayedItemsLayout();
}

bool ChannelList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Paint && metrics_check_on_paint_) _check_row_metrics();
    // Rows put in drop the layout until it is done again, and a paint
    // meanwhile leaves the view without them: the next layout shows it whole.
    if (event->type() == QEvent::Paint && rows_came_) in_view_before_rows_.reset();
    if (theme::activation_changes_nothing(palette(), *event)) return QAbstractScrollArea::viewportEvent(event);
    return QListWidget::viewportEvent(event);
}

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
