#include "sidebar/row_positions.h"

#include <QAbstractItemDelegate>
#include <QListView>
#include <QtGlobal>

#if __has_include(<QtWidgets/private/qlistview_p.h>)
#include <QtWidgets/private/qlistview_p.h>
#define TAVRIN_LIST_POSITIONS 1
#else
#define TAVRIN_LIST_POSITIONS 0
#endif

#include <algorithm>
#include <cstring>

namespace sidebar::row_positions {

#if TAVRIN_LIST_POSITIONS

namespace {

QListViewPrivate* view_data(const QListView& view) {
    return static_cast<QListViewPrivate*>(QObjectPrivate::get(const_cast<QListView*>(&view)));
}

// The view's layout when it is one whose rows can be moved in place: a
// single column laid out whole, with a top for every row and one past the
// last, no rows hidden, no grid.
QListModeViewBase* whole_layout(QListViewPrivate* d, int& count) {
    if (d->viewMode != QListView::ListMode || d->flow != QListView::TopToBottom || d->wrap || d->grid.isValid() ||
        !d->hiddenRows.isEmpty() || d->uniformItemSizes || d->batchLayoutTimer.isActive() ||
        d->itemAlignment != Qt::Alignment() || d->model == nullptr)
        return nullptr;
    auto* layout = static_cast<QListModeViewBase*>(d->commonListView);
    count = d->model->rowCount(d->root);
    if (count <= 0 || layout->flowPositions.size() != count + 1 || layout->scrollValueMap.size() != count + 1 ||
        layout->batchStartRow != count || layout->segmentPositions.size() != 2 ||
        layout->segmentStartRows.size() != 1 || layout->segmentExtents.size() != 1)
        return nullptr;
    return layout;
}

// The size the view's delegate gives `row` now, measured as the layout
// measures rows.
QSize measured(const QListView& view, QListViewPrivate* d, int row, const QStyleOptionViewItem& option) {
    const QModelIndex index = d->model->index(row, d->column, d->root);
    const QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    return delegate != nullptr ? delegate->sizeHint(option, index) : QSize();
}

// How far a row reaches down to the next one's top: the spacing above and
// below each row, less that below the last.
int extent_of(QSize size, int row, int count, int spacing) {
    return size.height() + 2 * spacing - (row == count - 1 ? spacing : 0);
}

void set_layout_rect(const QListViewPrivate* d, QStyleOptionViewItem& option) {
    const int spacing = d->space;
    option.rect = d->layoutBounds.adjusted(spacing, spacing, -spacing, -spacing);
}

}  // namespace

bool available() {
    // The private data's shape is that of the headers built against: another
    // Qt at run time may lay it out differently.
    static const bool same_qt = std::strcmp(qVersion(), QT_VERSION_STR) == 0;
    return same_qt;
}

bool layout_pending(const QListView& view) {
    return available() && view_data(view)->delayedPendingLayout;
}

bool laying_out(const QListView& view) {
    return available() && (view_data(view)->delayedPendingLayout || view_data(view)->batchLayoutTimer.isActive());
}

void set_layout_pending(QListView& view, bool pending) {
    if (available()) view_data(view)->delayedPendingLayout = pending;
}

bool move_rows_for_heights(QListView& view, const std::vector<int>& rows, QStyleOptionViewItem option) {
    if (!available()) return false;
    QListViewPrivate* d = view_data(view);
    int count = 0;
    QListModeViewBase* layout = whole_layout(d, count);
    if (layout == nullptr) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] < 0 || rows[i] >= count || (i > 0 && rows[i] <= rows[i - 1])) return false;

    set_layout_rect(d, option);
    const int spacing = d->space;
    QList<int>& tops = layout->flowPositions;
    // The rows' new extents first, and what they make of the contents.
    std::vector<int> extents;
    extents.reserve(rows.size());
    int widest = layout->batchSavedDeltaSeg;  // the widest row with its spacing
    int shift = 0;
    for (const int row : rows) {
        const QSize size = measured(view, d, row, option);
        extents.push_back(extent_of(size, row, count, spacing));
        shift += extents.back() - (tops[row + 1] - tops[row]);
        widest = std::max(widest, size.width() + spacing);
    }
    // The contents keep their width where rows narrowed: exact as long as
    // they are no wider than the view, which shows the view's width then.
    // And the list stays taller than its view, or the vertical scroll bar
    // would come or go and change the width the rows are measured at.
    const QSize view_size = d->viewport->size();
    if (layout->segmentPositions[0] + widest > view_size.width() || tops[count] <= view_size.height() ||
        tops[count] + shift <= view_size.height())
        return false;

    shift = 0;
    int moved_from = 0;  // the first row not yet moved by `shift`
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        for (int j = moved_from; j <= row; ++j) tops[j] += shift;
        moved_from = row + 1;
        // tops[row] has moved by `shift`, tops[row + 1] not yet.
        shift += extents[i] - (tops[row + 1] - (tops[row] - shift));
    }
    if (shift != 0)
        for (int j = moved_from; j <= count; ++j) tops[j] += shift;
    layout->segmentExtents[0] += shift;
    layout->batchSavedPosition += shift;
    layout->batchSavedDeltaSeg = widest;
    layout->contentsSize = QSize(layout->segmentPositions[0] + widest, tops[count]);
    return true;
}

bool row_keeps_place(const QListView& view, int row, QStyleOptionViewItem option) {
    if (!available()) return false;
    QListViewPrivate* d = view_data(view);
    int count = 0;
    const QListModeViewBase* layout = whole_layout(d, count);
    if (layout == nullptr || row < 0 || row >= count) return false;
    set_layout_rect(d, option);
    const QSize size = measured(view, d, row, option);
    const int extent = extent_of(size, row, count, d->space);
    return extent == layout->flowPositions[row + 1] - layout->flowPositions[row] &&
           size.width() + d->space <= layout->batchSavedDeltaSeg;
}

#else

bool available() { return false; }
bool layout_pending(const QListView&) { return false; }
bool laying_out(const QListView&) { return false; }
void set_layout_pending(QListView&, bool) {}
bool move_rows_for_heights(QListView&, const std::vector<int>&, QStyleOptionViewItem) { return false; }
bool row_keeps_place(const QListView&, int, QStyleOptionViewItem) { return false; }

#endif

}  // namespace sidebar::row_positions
