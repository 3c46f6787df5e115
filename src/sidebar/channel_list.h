// The sidebar's list widget: a QListWidget that can hand out the item option
// its own layout measures rows with, so the chunked fill measures a wrapped
// row once, as the layout would, instead of the layout measuring thousands of
// them in one pass. A style or font change that leaves the rows' sizes as
// they were (the theme switched: only colours change) keeps the layout: Qt
// would lay every row out again, the first batch of thousands inside the
// switch itself, and lose the scroll position of a long list meanwhile. Rows
// that change height (a guide line, a logo) move the rows below them in
// place rather than have every row measured again.
// GUI thread; owned by the window's widget tree.
#pragma once

#include <QAbstractItemDelegate>
#include <QListWidget>
#include <QRect>
#include <QSize>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace sidebar {

class ChannelList final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    // The option the layout passes to the delegate for a list longer than its
    // height (the vertical scroll bar shown).
    QStyleOptionViewItem layout_option() const;
    // What a row's size depends on besides its text and the list's width:
    // the size the style gives a one-line row with an icon.
    QSize row_metrics() const;
    // maximumViewportSize().width(), kept until the list's size or style
    // changes: Qt works it out from the scroll bars' size hints, which
    // under a style sheet cost more than laying out the row that asks.
    int max_viewport_width() const {
        return max_viewport_width_ ? *max_viewport_width_ : _measure_max_viewport_width();
    }

    // The row an index of this list's model stands for (itemFromIndex, open
    // to the delegate).
    const QListWidgetItem* row_item(const QModelIndex& index) const { return itemFromIndex(index); }

    // The width the delegate measures rows at, when the list is taller than
    // its view: Qt lays a list out at the width without its vertical scroll
    // bar until the bar shows, and does not lay it out again when it does, so
    // rows measured wider than the room beside the bar would stay so (a
    // horizontal scroll bar under them, their text cut at the edge).
    std::optional<int> row_width() const { return row_width_; }
    // Whether `rows` rows at least `row_height` high each overflow the view.
    bool taller_than_view(qint64 rows, int row_height) const {
        return rows * std::max(1, row_height) > viewport()->height();
    }

    // Lays the rows out. A layout that moves nothing in view (rows added
    // below it, as a chunked fill adds them) leaves the rows in view as
    // they are drawn: Qt repaints the whole view after every layout, and a
    // long list's fill lays it out once per chunk.
    void doItemsLayout() override;
    // Full layouts of the rows so far (a test reads it).
    int layouts_done() const { return layouts_done_; }

    // Runs `change`, which gives rows another height (a guide line put on a
    // row or taken off it) or puts widgets on rows, and then moves the rows
    // below each changed row by the difference, instead of the view laying
    // every row out again on the next turn. The view lays out whole as
    // before when a layout was owed already, when rows came or went meanwhile,
    // or when its rows cannot be moved in place.
    void change_row_heights(const std::function<void()>& change);

protected:
    // A logo put on a row whose size is set does not lay the list out again:
    // the list view would lay out every row for each turn in which a logo
    // arrived (a full pass of a whole large playlist's list, or, laid out in
    // batches, the list pulled back to its first batch again and again).
    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;
    bool event(QEvent* event) override;
    // The window's activation changing repaints the rows only when their
    // colours differ between the two states (they do not with the theme's
    // palette): the repaint of a long list's rows in view came with every
    // window or dialog opened over the main window and every return to it.
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void reset() override;

private:
    // Lays the rows out again if the style changed their size.
    void _check_row_metrics();

    int _measure_max_viewport_width() const;
    mutable std::optional<int> max_viewport_width_;
    std::optional<QSize> layout_metrics_;  // row_metrics() at the last full layout
    std::optional<int> row_width_;
    bool metrics_check_queued_ = false;
    bool metrics_check_on_paint_ = false;
    int layouts_done_ = 0;

    // What the view shows, as far as a layout can change it: its size and
    // scroll position, and the rows at its top and bottom edges and where
    // they are.
    struct InView {
        QSize size;
        int scrolled_x = 0, scrolled_y = 0;
        const void* top = nullptr;
        const void* bottom = nullptr;
        QRect top_rect, bottom_rect;
        bool operator==(const InView&) const = default;
    };
    std::optional<InView> in_view() const;
    // What was in view when rows first came since the last layout.
    std::optional<InView> in_view_before_rows_;
    bool rows_came_ = false;

    // The scroll bars and row widgets put where the rows moved in place are.
    void _follow_moved_rows();
    int rows_moved_ = 0;  // rows moved in place by their own change this turn
    // Whether a row moved this turn starts above the view's bottom edge, so
    // that what the view shows moved; rows changed below it (a logo or a
    // guide line come to a row further down) leave the view as it was painted.
    bool moved_in_view_ = false;

    // What happened inside change_row_heights.
    struct RowChanges {
        bool layout_held = false;  // the layout's mark set by us at the start
        bool whole = false;        // rows came or went, or too many changed
        bool laid_out = false;     // the rows were laid out whole meanwhile
        std::vector<int> rows;     // rows whose data changed
    };
    std::optional<RowChanges> row_changes_;
};

// Measures rows of a chunked fill as the list's layout measures them (the
// option of a list taller than its view), once, as their chunk goes in: a
// row too long for one line left to the layout was measured again at every
// layout of a long list, one per chunk. Made per chunk; the list's delegate
// must be set.
class RowMeasure {
public:
    explicit RowMeasure(const ChannelList& list)
        : list_(list), option_(list.layout_option()), width_(list.max_viewport_width()) {}
    // The size of `row`, which is in the list.
    QSize size_of(const QListWidgetItem* row) const {
        return list_.itemDelegate()->sizeHint(option_, list_.indexFromItem(row));
    }
    // The list's largest viewport width the sizes hold for.
    int width() const { return width_; }

private:
    const ChannelList& list_;
    QStyleOptionViewItem option_;
    int width_;
};

// Fills this long measure the rows that need more than one line as they go
// in; a shorter list (no scroll bar) is left to the layout.
inline constexpr int MEASURE_WRAPPED_FROM_ROWS = 200;

// Runs `change` on `list` as ChannelList::change_row_heights does, or just
// runs it for another list.
inline void change_row_heights(QListWidget* list, const std::function<void()>& change) {
    if (auto* channel_list = qobject_cast<ChannelList*>(list))
        channel_list->change_row_heights(change);
    else
        change();
}

// The largest viewport width of the list that owns a row: ChannelList's kept
// figure, or Qt's for another list; -1 without a list.
inline int owner_max_viewport_width(const QListWidget* owner) {
    if (owner == nullptr) return -1;
    const auto* list = qobject_cast<const ChannelList*>(owner);
    return list != nullptr ? list->max_viewport_width() : owner->maximumViewportSize().width();
}

}  // namespace sidebar
