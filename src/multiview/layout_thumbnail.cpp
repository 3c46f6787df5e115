#include "multiview/layout_thumbnail.h"

#include <QMouseEvent>
#include <QPainter>

namespace multiview {

LayoutThumbnailWidget::LayoutThumbnailWidget(const QString& id, const MultiViewLayout& config, QWidget* parent)
    : QFrame(parent), layout_id(id), layout_config(config) {
    setFixedSize(100, 70);
    setCursor(Qt::PointingHandCursor);
    setFrameStyle(QFrame::Box);
    setLineWidth(2);
    _update_style();
    setToolTip(layout_config.name);
}

void LayoutThumbnailWidget::_update_style() {
    // Qt's style sheets know a class inside a namespace by its name with
    // "::" written "--".
    setStyleSheet(is_hovered
                      ? QStringLiteral("multiview--LayoutThumbnailWidget { border: 2px solid #4CAF50; background: #2a2a2a; }")
                      : QStringLiteral("multiview--LayoutThumbnailWidget { border: 2px solid #444; background: #1a1a1a; }"));
}

void LayoutThumbnailWidget::enterEvent(QEnterEvent*) {
    is_hovered = true;
    _update_style();
    update();
}

void LayoutThumbnailWidget::leaveEvent(QEvent*) {
    is_hovered = false;
    _update_style();
    update();
}

void LayoutThumbnailWidget::mousePressEvent(QMouseEvent* event) {
    // Not passed on: a press on the tile never reaches its parent.
    if (event->button() == Qt::LeftButton) Q_EMIT clicked(layout_id);
}

void LayoutThumbnailWidget::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPointSize(9);
    font.setBold(true);
    for (const ThumbnailCell& cell : thumbnail_cells(layout_config, width(), height())) {
        painter.setBrush(cell.brush);
        painter.setPen(QPen(QColor(QStringLiteral("#666")), 1));
        painter.drawRoundedRect(cell.rect, 3, 3);
        painter.setPen(QColor(QStringLiteral("#fff")));
        painter.setFont(font);
        painter.drawText(cell.rect, Qt::AlignCenter, cell.label);
    }
}

}  // namespace multiview
