// Fullscreen and cursor hiding: the window covers the screen without its
// menu bar, sidebar and status line, and the cursor hides over the video
// after CURSOR_HIDE_DELAY_MS without pointer movement.
#include "pip/pip.h"

#include "core/diagnostics.h"
#include "multiview/multiview.h"
#include "player/mpv_widget.h"
#include "theme/theme.h"
#include "area/ui.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace pip {

void Pip::toggle_fullscreen() {
    if (pip_active_) {
        core::debug_print(QStringLiteral("Skip fullscreen: PiP mode active"));
        return;
    }
    auto* main = qobject_cast<QMainWindow*>(window_widget());
    if (QCoreApplication* app = QApplication::instance()) app->installEventFilter(main);
    // The window system's reports reach the window's handle (made when the
    // window was first shown, and made again should Qt replace it).
    if (QWindow* handle = main->windowHandle()) handle->installEventFilter(this);
    multiview::MultiView& mv = services().multiview();
    const bool in_multiview = multiview_on_;
    window::Ui& u = ui();
    const QScopedValueRollback changing(changing_fullscreen_, true);

    if (is_fullscreen_) {
        if (in_multiview && mv.has_multiview_widget() && mv.is_chrome_hidden()) mv.restore_grid();
        mv.set_multiview_cell_fullscreen(false);
        wm_watch_.requested(false);
        main->showMaximized();
        main->setProperty("fullscreenMode", false);
        main->menuBar()->show();
        if (u.sidebar_container != nullptr) u.sidebar_container->show();
        if (u.statusLabel != nullptr && !u.statusLabel->text().isEmpty()) u.statusLabel->show();
        is_fullscreen_ = false;
        _stop_cursor_hiding();
    } else {
        if (!in_multiview && _should_show_placeholder()) {
            core::debug_print(QStringLiteral("Skip fullscreen: placeholder active (no video)"));
            return;
        }
        services().theme().start();
        main->setProperty("fullscreenMode", true);
        wm_watch_.requested(true);
        main->showFullScreen();
        main->menuBar()->hide();
        if (u.sidebar_container != nullptr) u.sidebar_container->hide();
        if (u.statusLabel != nullptr) u.statusLabel->hide();
        is_fullscreen_ = true;
        _note_cursor_activity();
    }
    // The style sheet paints the fullscreen window by this property.
    main->style()->unpolish(main);
    main->style()->polish(main);
    if (in_multiview && mv.has_multiview_widget()) {
        QTimer::singleShot(50, this, [this] { services().multiview().fit_to_container(); });
    }
    // The badge, the toolbar and the bar follow the new mode.
    Q_EMIT viewModeChanged(view_mode());
}

void Pip::set_fullscreen_state(bool on) {
    is_fullscreen_ = on;
    Q_EMIT viewModeChanged(view_mode());
}

// A window manager that leaves fullscreen on its own (a key of its own, a
// workspace switch) goes through the same leave branch, so the chrome
// comes back and the next toggle enters again; so does code of ours that
// changes the window's state behind the toggle's back. What the window
// system reports is judged by wm_watch_: on the way into fullscreen a window
// manager passes through states without it, which are no leave.
bool Pip::eventFilter(QObject* obj, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        QWidget* main = window_widget();
        bool left = false;
        if (QWindow* handle = main->windowHandle(); obj == handle && event->spontaneous())
            left = wm_watch_.reported(handle->windowStates().testFlag(Qt::WindowFullScreen));
        else if (obj == main && !event->spontaneous())
            left = !changing_fullscreen_ && is_fullscreen_ && !main->isFullScreen();
        if (left) {
            QTimer::singleShot(0, this, [this] {
                if (is_fullscreen_ && !window_widget()->isFullScreen()) toggle_fullscreen();
            });
        }
    }
    return QObject::eventFilter(obj, event);
}

void Pip::_note_cursor_activity() {
    if (_cursor_hide_timer == nullptr) {
        _cursor_hide_timer = new QTimer(window_widget());
        _cursor_hide_timer->setSingleShot(true);
        _cursor_hide_timer->setInterval(CURSOR_HIDE_DELAY_MS);
        connect(_cursor_hide_timer, &QTimer::timeout, this, [this] { _set_cursor_hidden(true); });
    }
    _set_cursor_hidden(false);
    if (is_fullscreen_) _cursor_hide_timer->start();
    else _cursor_hide_timer->stop();
}

void Pip::_stop_cursor_hiding() {
    if (_cursor_hide_timer != nullptr) _cursor_hide_timer->stop();
    _set_cursor_hidden(false);
}

void Pip::_set_cursor_hidden(bool hidden) {
    if (_cursor_hidden == hidden) return;
    _cursor_hidden = hidden;
    for (const QPointer<QWidget>& widget : _cursor_targets()) {
        if (!widget) continue;
        if (hidden) widget->setCursor(Qt::BlankCursor);
        else widget->unsetCursor();
    }
}

QList<QPointer<QWidget>> Pip::_cursor_targets() const {
    QList<QPointer<QWidget>> targets;
    if (ui().video_container != nullptr) targets.append(ui().video_container);
    if (ui().videoWidget != nullptr) targets.append(ui().videoWidget);
    multiview::MultiView& mv = services().multiview();
    if (multiview_on_ && mv.has_multiview_widget()) {
        for (QWidget* w : mv.cursor_targets()) targets.append(w);
    }
    return targets;
}

}  // namespace pip
