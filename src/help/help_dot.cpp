#include "help/help_dot.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace help {

Follow::Follow(QLabel* dot, QGroupBox* group) : QObject(dot), dot_(dot), group_(group) {}

bool Follow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == group_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            place();
            break;
        default:
            break;
        }
    }
    return false;
}

QPoint help_dot_position(int title_right, int title_center_y, int title_width, int text_advance, int font_height,
                         int dot_height) {
    int x = 0, y = 0;
    if (title_width > 0) {
        x = title_right + 6;
        y = title_center_y - dot_height / 2;
    } else {
        x = 9 + text_advance + 6;
        y = std::max(0, (font_height - dot_height) / 2);
    }
    return {x, std::max(0, y)};
}

void Follow::place() {
    QStyleOptionGroupBox option;
    option.initFrom(group_);
    option.text = group_->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = Qt::AlignLeft;
    option.lineWidth = 1;
    const QRect title = group_->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group_);
    const QFontMetrics metrics(group_->font());
    dot_->move(help_dot_position(title.right(), title.center().y(), title.width(),
                                 metrics.horizontalAdvance(group_->title()), metrics.height(), dot_->height()));
    dot_->raise();
}

QGroupBox* add_help_dot(QGroupBox* group, const QString& address, const QString& tooltip) {
    auto* dot = new QLabel(group);
    dot->setText(QStringLiteral("<a href=\"") + address
                 + QStringLiteral("\" style=\"color:#8a8a8a; text-decoration:none;\">?</a>"));
    dot->setOpenExternalLinks(true);
    dot->setTextInteractionFlags(Qt::TextBrowserInteraction);
    dot->setToolTip(tooltip);
    dot->setCursor(Qt::PointingHandCursor);
    dot->setAlignment(Qt::AlignCenter);
    dot->setFixedSize(HELP_DOT_SIZE, HELP_DOT_SIZE);
    dot->setStyleSheet(QStringLiteral(
        "QLabel { border: 1px solid #8a8a8a; border-radius: 8px; font-weight: bold; font-size: 10px; }"));
    auto* follower = new Follow(dot, group);
    group->installEventFilter(follower);
    dot->setProperty("_quarvo_follower", QVariant::fromValue(static_cast<QObject*>(follower)));
    follower->place();
    dot->show();
    return group;
}

}  // namespace help
