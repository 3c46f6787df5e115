// Where a list view's rows stand, moved in place when some rows change
// height. Qt's list view keeps the top of every row in a table of its own and
// answers a row's change of height by measuring every row again on the next
// turn: on a whole large playlist's list, 40-50 ms for each pass that gives
// a few rows in view their guide lines or takes them away. The rows below a
// changed row only move by the difference, which these functions write into
// that table directly.
//
// The table is Qt's private data, read through its private headers: built
// only where those headers are installed, and used only while the Qt running
// is the one the program was built against; otherwise nothing is moved in
// place and the view lays its rows out again as it would. GUI thread.
#pragma once

#include <QStyleOptionViewItem>

#include <vector>

class QListView;

namespace sidebar::row_positions {

// Whether rows can be moved in place in this build and with this Qt.
bool available();

// Whether the view owes a layout of all its rows, and the mark that it does:
// while it is set, neither a changed row nor a row widget put on a row asks
// for one again.
bool layout_pending(const QListView& view);
void set_layout_pending(QListView& view, bool pending);
// Whether the view owes a layout or is still laying its rows out in batches
// (a long list is laid out over many turns of the event loop).
bool laying_out(const QListView& view);

// Moves the rows of `view` below each of `rows` (ascending, each once) by
// how much that row's height changed since the view last placed it, as the
// view's delegate measures it now with `option` (the view's own item option;
// its rectangle is set here to the one the layout measures with), so that
// every row stands where a layout of all the rows would put it. False, with
// nothing changed, when the view's layout is not a single column laid out
// whole, with no rows hidden and no grid; when its rows are shorter than the
// view, before or after (a scroll bar coming or going measures rows at
// another width); or when the rows are wider than the view.
bool move_rows_for_heights(QListView& view, const std::vector<int>& rows, QStyleOptionViewItem option);

// Whether `row`, measured now as above, still fits the place the view gave
// it (its height, and no wider than the widest row): a change of its data
// then moves no row.
bool row_keeps_place(const QListView& view, int row, QStyleOptionViewItem option);

}  // namespace sidebar::row_positions
