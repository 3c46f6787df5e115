// The current-time line over the TV guide's programme grid: a soft glow, a
// solid line and a small triangle at the top. Transparent to the mouse; its
// owner gives it the x position (-1: nothing) and the colour. GUI thread.
#pragma once

#include <QColor>
#include <QWidget>

class NowMarkerOverlay : public QWidget {
    Q_OBJECT

public:
    explicit NowMarkerOverlay(QWidget* parent = nullptr);

    // How far from its line the marker draws (the triangle's half width):
    // an overlay as wide as the line's band and this on each side holds it.
    static constexpr int REACH = 8;

    void set_position(int x);
    // A colour name ("#ff4444") or value; shows at the next repaint.
    void set_color(const QColor& color);

    int position() const { return _x_pos; }
    QColor color() const { return _color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _x_pos = -1;
    QColor _color{QStringLiteral("#ff4444")};
};
