#include "sidebar/now_marker_overlay.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

NowMarkerOverlay::NowMarkerOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void NowMarkerOverlay::set_position(int x) {
    _x_pos = x;
    update();
}

void NowMarkerOverlay::set_color(const QColor& color) {
    _color = color;
}

void NowMarkerOverlay::paintEvent(QPaintEvent*) {
    const int x = _x_pos;
    if (x < 0) {
        return;
    }
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QColor glow = _color;
    glow.setAlpha(60);
    painter.setPen(QPen(glow, 6));
    painter.drawLine(x, 0, x, h);

    painter.setPen(QPen(_color, 3));
    painter.drawLine(x, 0, x, h);

    painter.setPen(Qt::NoPen);
    painter.setBrush(_color);
    painter.drawPolygon(QPolygon({QPoint(x - 8, 0), QPoint(x + 8, 0), QPoint(x, 14)}));
}
