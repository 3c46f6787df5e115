// The manual's "?" dot beside a group box title: a small round link label,
// kept beside the title by a follower that places it again whenever the box
// is resized, shown, or changes font or style. The box owns both. GUI thread.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QGroupBox;
class QLabel;

namespace help {

inline constexpr int HELP_DOT_SIZE = 16;

// Follows one group box for one dot; its parent is the dot.
class Follow : public QObject {
    Q_OBJECT
public:
    Follow(QLabel* dot, QGroupBox* group);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void place();

private:
    QLabel* dot_;
    QGroupBox* group_;
};

// Where the dot goes: beside the style's title rectangle (right edge + 6,
// centred), or from the font's metrics when the style reports none.
QPoint help_dot_position(int title_right, int title_center_y, int title_width, int text_advance, int font_height,
                         int dot_height = HELP_DOT_SIZE);

// Creates, places and shows the dot linking to `address`; returns `group`.
QGroupBox* add_help_dot(QGroupBox* group, const QString& address, const QString& tooltip);

}  // namespace help
