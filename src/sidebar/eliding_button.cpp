#include "sidebar/eliding_button.h"

#include <QFontMetrics>
#include <QResizeEvent>

ElidingButton::ElidingButton(QWidget* parent) : QPushButton(parent) {}

void ElidingButton::setFullText(const QString& text) {
    _full_text = text.isNull() ? QString(QLatin1String("")) : text;
    _apply_elision();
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
