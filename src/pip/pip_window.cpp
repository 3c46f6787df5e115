#include "pip/pip_window.h"

#include "fit/screen_fit.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLayoutItem>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

PiPWindow::PiPWindow(QWidget* main_window_) : QWidget(nullptr), main_window(main_window_) {
    _setup_window();
    _setup_ui();
    fit::fit_window(this);
}

void PiPWindow::_setup_window() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow, true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    resize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    // Without a screen there is nowhere to place it; the fitter places it
    // once one shows.
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(pip::default_position(screen->availableGeometry()));
}

void PiPWindow::_setup_ui() {
    setStyleSheet(QStringLiteral("PiPWindow { background: black; }\n"
                                 "QToolTip {\n"
                                 "background: #202020; color: #f2f2f2;\n"
                                 "border: 1px solid #5a5a5a; border-radius: 4px;\n"
                                 "padding: 4px 8px; font-size: 12px;\n"
                                 "}"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    video_container = new QWidget();
    video_container->setStyleSheet(QStringLiteral("background: black;"));
    layout->addWidget(video_container, 1);
    video_layout = new QVBoxLayout(video_container);
    video_layout->setContentsMargins(0, 0, 0, 0);
    video_layout->setSpacing(0);

    close_btn = new QPushButton(QStringLiteral("X"), video_container);
    close_btn->setFixedSize(28, 28);
    close_btn->setCursor(Qt::PointingHandCursor);
    close_btn->setToolTip(tr("Close PiP (return to main window)"));
    close_btn->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgba(196, 43, 28, 0.85); color: white; border: none;\n"
        "border-radius: 4px; font-size: 14px; font-weight: bold; }\n"
        "QPushButton:hover { background: #e63c2c; }"));
    connect(close_btn, &QPushButton::clicked, this, &PiPWindow::_on_close);
    close_btn->hide();

    _hover_timer = new QTimer(this);
    _hover_timer->setInterval(200);
    connect(_hover_timer, &QTimer::timeout, this, &PiPWindow::_update_close_button_visibility);
}

void PiPWindow::set_video_widget(QWidget* widget) {
    if (widget == nullptr) return;
    video_layout->addWidget(widget);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    widget->show();
    close_btn->raise();
}

QWidget* PiPWindow::take_video_widget() {
    if (video_layout->count() == 0) return nullptr;
    QLayoutItem* item = video_layout->takeAt(0);
    QWidget* widget = item->widget();
    delete item;
    if (widget == nullptr) return nullptr;
    widget->removeEventFilter(this);
    return widget;
}

void PiPWindow::set_title(const QString& title) {
    setWindowTitle(title.isEmpty() ? tr("Picture-in-Picture") : title);
}

void PiPWindow::_position_close_button() {
    close_btn->move(width() - close_btn->width() - 10, 10);
}

bool PiPWindow::_pointer_inside() const {
    if (!isVisible()) return false;
    if (underMouse() || close_btn->underMouse()) return true;
    if (video_container != nullptr && video_container->underMouse()) return true;
    for (int i = 0; i < video_layout->count(); ++i) {
        if (QWidget* w = video_layout->itemAt(i)->widget(); w != nullptr && w->underMouse()) return true;
    }
    return geometry().contains(QCursor::pos());
}

void PiPWindow::_update_close_button_visibility() {
    const bool inside = _pointer_inside();
    if (close_btn->isVisible() == inside) return;
    close_btn->setVisible(inside);
    if (inside) close_btn->raise();
}

void PiPWindow::_on_close() { Q_EMIT closed(); }

void PiPWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    _position_close_button();
    _hover_timer->start();
}

void PiPWindow::hideEvent(QHideEvent* event) {
    _hover_timer->stop();
    close_btn->hide();
    QWidget::hideEvent(event);
}

void PiPWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _position_close_button();
}

void PiPWindow::enterEvent(QEnterEvent* event) {
    _update_close_button_visibility();
    QWidget::enterEvent(event);
}

void PiPWindow::leaveEvent(QEvent* event) {
    _update_close_button_visibility();
    QWidget::leaveEvent(event);
}

void PiPWindow::closeEvent(QCloseEvent* event) {
    Q_EMIT closed();
    event->ignore();
    hide();
}

void PiPWindow::mouseDoubleClickEvent(QMouseEvent*) { Q_EMIT restore_requested(); }

// ---- moving and resizing ------------------------------------------------

std::optional<QString> PiPWindow::_get_resize_edge(QPoint pos) const { return pip::resize_edge(size(), pos); }

void PiPWindow::_apply_edge_cursor(QWidget* widget, QPoint pos) {
    const std::optional<QString> edge = _get_resize_edge(pos);
    Qt::CursorShape shape = Qt::OpenHandCursor;
    if (edge == QLatin1String("left") || edge == QLatin1String("right")) shape = Qt::SizeHorCursor;
    else if (edge == QLatin1String("top") || edge == QLatin1String("bottom")) shape = Qt::SizeVerCursor;
    else if (edge == QLatin1String("top-right") || edge == QLatin1String("bottom-left")) shape = Qt::SizeBDiagCursor;
    else if (edge == QLatin1String("top-left") || edge == QLatin1String("bottom-right")) shape = Qt::SizeFDiagCursor;
    widget->setCursor(shape);
}

void PiPWindow::_start_resize(const QString& edge, QPoint global_pos) {
    _resizing = true;
    _resize_edge = edge;
    _resize_start_pos = global_pos;
    _resize_start_geo = geometry();
}

void PiPWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    if (const std::optional<QString> edge = _get_resize_edge(event->position().toPoint())) {
        _start_resize(*edge, global);
    } else {
        _drag_pos = global - frameGeometry().topLeft();
    }
    event->accept();
}

void PiPWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (_resizing && _resize_edge) {
        _do_resize(global);
        event->accept();
    } else if (_drag_pos && (event->buttons() & Qt::LeftButton)) {
        move(global - *_drag_pos);
        event->accept();
    } else {
        _apply_edge_cursor(this, event->position().toPoint());
        QWidget::mouseMoveEvent(event);
    }
}

void PiPWindow::mouseReleaseEvent(QMouseEvent* event) {
    _resizing = false;
    _resize_edge.reset();
    _drag_pos.reset();
    QWidget::mouseReleaseEvent(event);
}

bool PiPWindow::eventFilter(QObject* obj, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        const QPoint p = mapFromGlobal(global);
        if (event->type() == QEvent::MouseButtonPress) {
            if (mouse->button() != Qt::LeftButton) break;
            if (const std::optional<QString> edge = _get_resize_edge(p)) {
                _start_resize(*edge, global);
                return true;
            }
            _drag_pos = global - frameGeometry().topLeft();
            return false;
        }
        if (event->type() == QEvent::MouseMove) {
            if (_resizing && _resize_edge) {
                _do_resize(global);
                return true;
            }
            if (_drag_pos && (mouse->buttons() & Qt::LeftButton)) {
                move(global - *_drag_pos);
                return true;
            }
            if (auto* widget = qobject_cast<QWidget*>(obj)) _apply_edge_cursor(widget, p);
            return false;
        }
        if (mouse->button() == Qt::LeftButton) {
            _resizing = false;
            _resize_edge.reset();
            _drag_pos.reset();
            return false;
        }
        break;
    }
    case QEvent::Enter:
    case QEvent::Leave:
        _update_close_button_visibility();
        return false;
    default:
        break;
    }
    return QWidget::eventFilter(obj, event);
}

void PiPWindow::_do_resize(QPoint global_pos) {
    if (!_resize_edge) return;
    setGeometry(pip::resized_geometry(_resize_start_geo, _resize_start_pos, global_pos, *_resize_edge, _video_aspect()));
}

QSize PiPWindow::_constrain_to_aspect(int width, int height, const QString& edge) const {
    return pip::constrain_to_aspect(width, height, edge, _video_aspect());
}

double PiPWindow::_video_aspect() const {
    QVariant params;
    if (video_layout->count() > 0) {
        if (auto* video = qobject_cast<player::MPVWidget*>(video_layout->itemAt(0)->widget());
            video != nullptr && video->player != nullptr) {
            params = video->player->get_node(QStringLiteral("video-params"));
        }
    }
    return pip::aspect_from_video_params(params);
}

void PiPWindow::apply_video_aspect() {
    const QSize wanted = _constrain_to_aspect(width(), height(), QStringLiteral("right"));
    if (wanted != size()) resize(wanted);
}
