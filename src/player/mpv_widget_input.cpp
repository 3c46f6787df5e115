// Mouse input over the video: focus on a left press, doubleClicked on a
// double-click, one rightClicked per physical right click (0.2 s guard), and
// the overlay and render surface kept over the whole widget.
#include "player/mpv_widget.h"

#include "core/clock.h"
#include "player/gl_video_surface.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QResizeEvent>

namespace player {

namespace {
constexpr double RIGHT_CLICK_GUARD_SECS = 0.2;

QString point_text(QPoint p) {
    return QStringLiteral("QPoint(%1, %2)").arg(p.x()).arg(p.y());
}
}  // namespace

MPVWidget::MouseOverlay::MouseOverlay(MPVWidget* parent) : QWidget(parent), owner_(parent) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setMouseTracking(true);
    setGeometry(parent->rect());
}

void MPVWidget::MouseOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        owner_->mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        // The right click arrives as the context-menu event.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MPVWidget::MouseOverlay::mouseDoubleClickEvent(QMouseEvent* event) {
    owner_->_debug(QStringLiteral("overlay double-click"));
    Q_EMIT owner_->doubleClicked();
    event->accept();
}

void MPVWidget::MouseOverlay::contextMenuEvent(QContextMenuEvent* event) {
    owner_->_debug(QStringLiteral("overlay contextMenuEvent"));
    owner_->_emit_right_click(event->pos());
    event->accept();
}

void MPVWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus();
        QWidget::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton) {
        const QPoint local = event->position().toPoint();
        if (_debug_enabled) _debug(QStringLiteral("mousePressEvent right-click at local ") + point_text(local));
        _emit_right_click(local);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MPVWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT doubleClicked();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void MPVWidget::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint local = event->pos();
    if (_debug_enabled) _debug(QStringLiteral("contextMenuEvent at local ") + point_text(local));
    _emit_right_click(local);
    event->accept();
}

void MPVWidget::_emit_right_click(QPoint pos) {
    (void)request_right_click(rect().contains(pos) ? mapToGlobal(pos) : pos);
}

bool MPVWidget::request_right_click(QPoint global_pos) {
    const double now = core::clock().now_secs();
    if (now - _last_right_click_time.value_or(0.0) < RIGHT_CLICK_GUARD_SECS) {
        if (_debug_enabled) _debug(QStringLiteral("_emit_right_click -> debounced (too soon)"));
        return false;
    }
    _last_right_click_time = now;
    emit_right_click_later(global_pos);
    return true;
}

void MPVWidget::emit_right_click_later(QPoint global) {
    if (_debug_enabled) _debug(QStringLiteral("_emit_right_click -> emit at global ") + point_text(global));
    QPointer<MPVWidget> self(this);
    QTimer::singleShot(0, this, [self, global] {
        if (self) Q_EMIT self->rightClicked(global);
    });
}

void MPVWidget::resizeEvent(QResizeEvent* event) {
    if (_mouse_overlay) _mouse_overlay->setGeometry(rect());
    if (_gl_surface) _gl_surface->setGeometry(rect());
    QWidget::resizeEvent(event);
}

}  // namespace player
