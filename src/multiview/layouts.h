// The fixed table of multi-view layouts, the record of one cell's stream and
// the arithmetic of a layout's thumbnail. Plain data and functions, any
// thread; the table is built once and never changes.
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace multiview {

// One cell of a layout: its top-left grid square and how many rows and
// columns it covers (at least 1 each).
struct MultiViewCellSpan {
    int row = 0;
    int col = 0;
    int rowspan = 1;
    int colspan = 1;
    friend bool operator==(const MultiViewCellSpan&, const MultiViewCellSpan&) = default;
};

// One layout: the position in `cells` is the cell index used everywhere in
// multi-view (shown to the user from 1).
struct MultiViewLayout {
    QString id;
    QString name;  // English; choosers show its translation
    int grid_rows = 0;
    int grid_cols = 0;
    QList<MultiViewCellSpan> cells;
    friend bool operator==(const MultiViewLayout&, const MultiViewLayout&) = default;
};

// The layouts by id, in presentation order.
class LayoutTable {
public:
    explicit LayoutTable(std::vector<MultiViewLayout> layouts) : layouts_(std::move(layouts)) {}
    // The layout of that id, or null: callers check.
    const MultiViewLayout* find(const QString& id) const;
    bool contains(const QString& id) const { return find(id) != nullptr; }
    qsizetype size() const { return qsizetype(layouts_.size()); }
    auto begin() const { return layouts_.begin(); }
    auto end() const { return layouts_.end(); }

private:
    std::vector<MultiViewLayout> layouts_;
};

extern const LayoutTable MULTIVIEW_LAYOUTS;
extern const QStringList MULTIVIEW_LAYOUT_ORDER;

// What one cell plays: each text empty when the cell has none.
struct CellStream {
    QString url;
    QString name;
    QString logo;
    friend bool operator==(const CellStream&, const CellStream&) = default;
};

// One numbered rectangle of a layout thumbnail.
struct ThumbnailCell {
    QRect rect;     // x, y, width, height truncated toward zero
    QColor brush;   // green for the largest cells of a mixed layout, grey otherwise
    QString label;  // the cell's number, from 1
};

// Where a thumbnail of `width` x `height` draws each cell of `layout`, in cell
// order: margin 8, spacing 4, cell sizes kept fractional until the end.
QList<ThumbnailCell> thumbnail_cells(const MultiViewLayout& layout, int width, int height);

}  // namespace multiview
