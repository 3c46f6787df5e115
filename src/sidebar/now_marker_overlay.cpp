#include "sidebar/now_marker_overlay.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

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
    QColor glow = _color;
    glow.setAlpha(60);
    // The glow (6 px) and the line (3 px) are filled a band of rows at a
    // time. Qt's raster engine hands a fill of more than about a hundred rows
    // to the application's thread pool in pieces and waits for them: drawn
    // whole, the line of a tall grid went out as a dozen pieces in every
    // paint of the grid, and on a busy machine the wait for the pool's
    // threads held the GUI thread far longer than the drawing itself.
    constexpr int BAND = 64;
    for (int top = 0; top < h; top += BAND) {
        const int rows = std::min(BAND, h - top);
        painter.fillRect(QRect(x - 3, top, 6, rows), glow);
        painter.fillRect(QRect(x - 1, top, 3, rows), _color);
    }

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(_color);
    painter.drawPolygon(QPolygon({QPoint(x - REACH, 0), QPoint(x + REACH, 0), QPoint(x, 14)}));
}
