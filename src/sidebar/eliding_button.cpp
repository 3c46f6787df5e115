#include "sidebar/eliding_button.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

ElidingButton::ElidingButton(QWidget* parent) : QPushButton(parent) {}

void ElidingButton::setFullText(const QString& text) {
    _full_text = text.isNull() ? QString(QLatin1String("")) : text;
    updateGeometry();
    _apply_elision();
}

QSize ElidingButton::sizeHint() const {
    QSize hint = QPushButton::sizeHint();
    hint.setWidth(std::max(hint.width(), QFontMetrics(font()).horizontalAdvance(_full_text) + CHROME));
    return hint;
}

QSize ElidingButton::minimumSizeHint() const {
    // Enough for a letter at each end of the shortened text.
    const QFontMetrics metrics(font());
    const int few = CHROME + std::max(21, metrics.horizontalAdvance(QStringLiteral("W\u2026W")));
    return {std::min(sizeHint().width(), few), QPushButton::minimumSizeHint().height()};
}

void ElidingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    _apply_elision();
}

void ElidingButton::_apply_elision() {
    if (_full_text.isEmpty()) {
        return;
    }
    const int available = width() - CHROME;
    // Too narrow to show anything useful: keep what is shown.
    if (available <= 20) {
        return;
    }
    const QString shown = QFontMetrics(font()).elidedText(_full_text, Qt::ElideMiddle, available);
    if (shown != text()) {
        setText(shown);
    }
}
