#include "fit/scroll_area.h"

#include <QScrollBar>

#include <algorithm>

namespace fit {

FitScrollArea::FitScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setObjectName(SCROLL_NAME);
    viewport()->setObjectName(VIEWPORT_NAME);
    setStyleSheet(TRANSPARENT_CSS);
    setFrameShape(QFrame::NoFrame);
    // The content's own controls take focus; the area is no focus stop.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(content);
    if (content)
        content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize FitScrollArea::_extra() const {
    const int frame = 2 * frameWidth();
    // A vertical squeeze brings a vertical scroll bar, which takes width;
    // a horizontal one brings a horizontal bar, which takes height.
    int w = frame;
    int h = frame;
    if (_squeeze.vertical)
        w += verticalScrollBar()->sizeHint().width();
    if (_squeeze.horizontal)
        h += horizontalScrollBar()->sizeHint().height();
    return {w, h};
}

QSize FitScrollArea::sizeHint() const {
    const QWidget* content = widget();
    if (!content)
        return QScrollArea::sizeHint();
    const QSize hint = content->sizeHint().expandedTo(content->minimumSizeHint());
    return hint + _extra();
}

QSize FitScrollArea::minimumSizeHint() const {
    const QWidget* content = widget();
    if (!content)
        return QScrollArea::minimumSizeHint();
    const QSize small = QScrollArea::minimumSizeHint();
    const QSize need = content->minimumSizeHint().expandedTo(content->minimumSize());
    const QSize extra = _extra();
    return {_squeeze.horizontal ? small.width() : need.width() + extra.width(),
            _squeeze.vertical ? small.height() : need.height() + extra.height()};
}

bool FitScrollArea::hasHeightForWidth() const {
    const QWidget* content = widget();
    if (!content || _squeeze.horizontal || _squeeze.vertical)
        return false;
    return content->hasHeightForWidth();
}

int FitScrollArea::heightForWidth(int width) const {
    if (!widget() || !hasHeightForWidth())
        return -1;
    const int frame = 2 * frameWidth();
    return widget()->heightForWidth(std::max(0, width - frame)) + frame;
}

FitScrollArea* scroll_page(QWidget* page) {
    return new FitScrollArea(page);
}

}  // namespace fit
