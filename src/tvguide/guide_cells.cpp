#include "tvguide/guide_cells.h"

#include "theme/palette.h"
#include "tvguide/guide_grid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace tvguide {

// ---- tables -------------------------------------------------------------------------

void GuideTable::set_background(const QColor& colour) {
    background_ = colour;
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    viewport()->update();
}

void GuideTable::paintEvent(QPaintEvent* event) {
    if (viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) QPainter(viewport()).fillRect(event->rect(), background_);
    QTableWidget::paintEvent(event);
}

void GuideTable::lay_out_cells_in_view() const {
    const auto* cells = dynamic_cast<const GridCellDelegate*>(itemDelegate());
    if (cells == nullptr || rowCount() == 0 || columnCount() == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect view = viewport()->rect();
    const int first = std::max(0, rowAt(view.top()));
    const int bottom = rowAt(view.bottom()), right_column = columnAt(view.right());
    const int last = bottom < 0 ? rowCount() - 1 : bottom;
    const int right = right_column < 0 ? columnCount() - 1 : right_column;
    for (int row = first; row <= last; ++row) {
        // A programme that began before the first column in view still
        // shows in it: its cell sits at its span's first column.
        for (int col = 0; col <= right; ++col) {
            const QTableWidgetItem* cell = item(row, col);
            if (cell == nullptr) continue;
            const QModelIndex index = indexFromItem(cell);
            option.rect = visualRect(index);
            if (option.rect.intersects(view)) cells->lay_out(option, index);
        }
    }
}

bool GuideTable::viewportEvent(QEvent* event) {
    if (theme::activation_changes_nothing(palette(), *event)) return QAbstractScrollArea::viewportEvent(event);
    return QTableWidget::viewportEvent(event);
}

// ---- cell texts ---------------------------------------------------------------------

namespace {

// Lays `layout` out on one line `width` pixels wide, left to right (as Qt's
// own item painting: the view's direction, whatever the title's script), and
// keeps its glyphs in `out`. Returns the text's natural width.
qreal lay_out_line(QTextLayout& layout, int width, CellText& out) {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(width);
    layout.endLayout();
    out.glyphs = layout.glyphRuns();
    out.height = line.isValid() ? line.height() : 0;
    return line.isValid() ? line.naturalTextWidth() : 0;
}

}  // namespace

CellText lay_out_cell_text(const QString& text, const QFont& font, int width) {
    CellText out;
    out.font = font;
    out.width = width;
    QTextLayout whole(text, font);
    if (lay_out_line(whole, width, out) > width) {
        // Most titles fit (the cell's text is already cut to its span): only
        // those that do not are laid out a second time.
        QTextLayout cut(QFontMetrics(font).elidedText(text, Qt::ElideRight, width), font);
        lay_out_line(cut, width, out);
    }
    return out;
}

ProgrammeCell::ProgrammeCell(const QString& text, epg::ProgrammeListPtr list, size_t index)
    : QTableWidgetItem(text, TYPE), list_(std::move(list)), index_(index) {}

QVariant ProgrammeCell::data(int role) const {
    if (role == Qt::ToolTipRole && list_ && index_ < list_->size()) return cell_tooltip((*list_)[index_]);
    return QTableWidgetItem::data(role);
}

void ProgrammeCell::setData(int role, const QVariant& value) {
    if (role == Qt::DisplayRole || role == Qt::EditRole) text_ = CellText();
    QTableWidgetItem::setData(role, value);
}

const CellText& ProgrammeCell::laid_out(const QFont& font, int width) const {
    if (text_.width != width || text_.font != font) text_ = lay_out_cell_text(text(), font, width);
    return text_;
}

// ---- painting -----------------------------------------------------------------------

const ProgrammeCell* GridCellDelegate::programme_cell(const QStyleOptionViewItem& opt, const QModelIndex& index) {
    const auto* table = dynamic_cast<const GuideTable*>(opt.widget);
    const QTableWidgetItem* cell = table != nullptr ? table->cell_at(index) : nullptr;
    return cell != nullptr && cell->type() == ProgrammeCell::TYPE ? static_cast<const ProgrammeCell*>(cell) : nullptr;
}

void GridCellDelegate::lay_out(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Only a cell that keeps its text gains from having it laid out ahead.
    const ProgrammeCell* cell = programme_cell(option, index);
    if (cell == nullptr) return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const int width = text_area(opt.rect).width();
    if (!opt.text.isEmpty() && width > 0) cell->laid_out(opt.font, width);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (selected)
        painter->fillRect(opt.rect, selection_.isValid() ? QBrush(selection_) : opt.palette.brush(group, QPalette::Highlight));
    else if (opt.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(opt.rect, opt.backgroundBrush);

    const QRect area = text_area(opt.rect);
    if (!opt.text.isEmpty() && area.width() > 0) {
        CellText scratch;
        const ProgrammeCell* cell = programme_cell(opt, index);
        const CellText& text = cell != nullptr ? cell->laid_out(opt.font, area.width())
                                               : (scratch = lay_out_cell_text(opt.text, opt.font, area.width()));
        const QPointF origin(area.left(), area.top() + (area.height() - int(text.height)) / 2);
        painter->save();
        painter->setClipRect(opt.rect, Qt::IntersectClip);
        if (selected && selection_text_.isValid()) painter->setPen(selection_text_);
        else painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        for (const QGlyphRun& run : text.glyphs) painter->drawGlyphRun(origin, run);
        painter->restore();
    }

    if (opt.state & QStyle::State_HasFocus) {
        const QWidget* widget = opt.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // The frame's colours come from the selection's, as with the sheet.
        if (selection_.isValid()) opt.palette.setColor(group, QPalette::Highlight, selection_);
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = opt.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

}  // namespace tvguide
