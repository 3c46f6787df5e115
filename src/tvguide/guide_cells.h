// The TV guide's tables and the programme cells of its grid, painted by the
// grid's own delegate: a screenful of cells is painted on every scroll step
// and every day shown, so each cell keeps its text laid out for the next
// paint. GUI thread.
#pragma once

#include "epg/index.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cstddef>

namespace tvguide {

// The grid and its channel column.
//
// Each paints its own background under the cells, in the colour the window's
// sheet gives the tables, and says so (an opaque viewport): painted through
// the sheet, the window, the tables' container, the table and the viewport
// each filled the viewport's area again before the cells were drawn, in every
// paint of the grid.
//
// Each skips the repaint Qt's item views make on every activation change of
// their window when it would draw the same: for the grid, every cell in view
// (8-11 ms here) each time the user goes from the guide to the main window
// or back, and on the window's first showing a second paint of the whole
// grid area right after its first. The activation still reaches the viewport
// and what it holds.
class GuideTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // The sheet's background colour of the tables; one not fully opaque
    // leaves the background to the sheet.
    void set_background(const QColor& colour);

    // The cell at a model index of this table; null where none is set.
    QTableWidgetItem* cell_at(const QModelIndex& index) const { return itemFromIndex(index); }

    // Lays out the texts of the programme cells in view for their next
    // paint, so a grid filled anew can be painted in a turn of its own.
    void lay_out_cells_in_view() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QColor background_;
};

// A cell's text laid out on one line for a font and a width, cut with an
// ellipsis where it is wider: its glyphs and the line's height.
struct CellText {
    QFont font;
    int width = -1;
    QList<QGlyphRun> glyphs;
    qreal height = 0;
};

// Lays `text` out as a cell shows it: one line, left to right, cut at the
// right with an ellipsis where wider than `width`.
CellText lay_out_cell_text(const QString& text, const QFont& font, int width);

// A programme's cell. Its tooltip is written when it is asked for (on hover),
// not when the cell is made: formatting the times and cutting the description
// took most of a row's build. Its text is laid out on its first paint and
// kept for the paints after it.
class ProgrammeCell : public QTableWidgetItem {
public:
    static constexpr int TYPE = QTableWidgetItem::UserType;

    ProgrammeCell(const QString& text, epg::ProgrammeListPtr list, size_t index);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

    // The cell's text laid out for `font` and `width`, laid out again only
    // when either differs from the last paint's.
    const CellText& laid_out(const QFont& font, int width) const;

private:
    epg::ProgrammeListPtr list_;
    size_t index_;
    mutable CellText text_;
};

// Paints the grid's cells. Qt's own item painting laid each cell's text out
// three times in every paint (to size it, to cut it, to draw it), and a
// screenful of cells held the event loop for 20-35 ms. The look is Qt's: the
// cell's colours or the selection's, the text on one line cut at the right
// with an ellipsis inside the sheet's padding, the focus frame on the current
// cell.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The sheet's background of a selected cell and the colour of its text;
    // invalid: the palette's.
    void set_selection(const QColor& colour, const QColor& text = {}) {
        selection_ = colour;
        selection_text_ = text;
    }

    // The sheet's padding of a cell, on each side.
    static constexpr int PADDING = 2;
    // Where Qt's own painting of these cells puts the text across: inside
    // the padding and a pixel more.
    static constexpr int TEXT_INSET = PADDING + 1;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Lays the cell's text out as its next paint will show it.
    void lay_out(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    // Where a cell's text goes inside the cell.
    static QRect text_area(const QRect& cell) { return cell.adjusted(TEXT_INSET, PADDING, -TEXT_INSET, -PADDING); }
    // The programme cell at `index` of the delegate's table; null for any
    // other cell.
    static const ProgrammeCell* programme_cell(const QStyleOptionViewItem& opt, const QModelIndex& index);

    QColor selection_;
    QColor selection_text_;
};

}  // namespace tvguide
