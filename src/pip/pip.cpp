#include "pip/pip.h"

#include "app/folders.h"
#include "core/diagnostics.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "window/ui.h"

#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

namespace pip {

Pip::Pip(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    _display_sleep_timer = new QTimer(this);
    _display_sleep_timer->setInterval(15000);
    connect(_display_sleep_timer, &QTimer::timeout, this, &Pip::_refresh_display_sleep);
    _display_sleep_timer->start();

    base_placeholder_video_path = app::get_resource_path(QStringLiteral("base.mp4"));
    base_placeholder_path = app::get_resource_path(QStringLiteral("base.png"));
    _use_video_placeholder = QFileInfo::exists(base_placeholder_video_path);
    if (QFileInfo::exists(base_placeholder_path)) base_placeholder_pixmap = QPixmap(base_placeholder_path);
    if (_use_video_placeholder) {
        core::debug_print(QStringLiteral("[Placeholder] Using video placeholder from: ") + base_placeholder_video_path);
    } else {
        core::debug_print(QStringLiteral("[Placeholder] Using image placeholder from: ") + base_placeholder_path);
    }
}

void Pip::_refresh_display_sleep() {}                  // stand-in
void Pip::toggle_fullscreen() {}                       // stand-in
void Pip::toggle_pip() {}                              // stand-in
void Pip::_close_pip_on_exit() {}                      // stand-in
void Pip::show_loading_overlay(const QString&) {}      // stand-in
void Pip::hide_loading_overlay() {}                    // stand-in
void Pip::_show_video_loading_overlay(bool) {}         // stand-in
void Pip::_update_video_loading_geometry() {}          // stand-in

void Pip::_update_placeholder_geometry() {
    window::Ui& u = ui();
    QWidget* placeholder = _use_video_placeholder ? u.videoPlaceholderVideo : static_cast<QWidget*>(u.videoPlaceholder);
    if (placeholder != nullptr && u.videoWidget != nullptr) placeholder->setGeometry(u.videoWidget->geometry());
}

void Pip::_show_video_placeholder(bool visible) {
    window::Ui& u = ui();
    QWidget* placeholder = _use_video_placeholder ? u.videoPlaceholderVideo : static_cast<QWidget*>(u.videoPlaceholder);
    if (placeholder == nullptr) return;
    _update_placeholder_geometry();
    placeholder->setVisible(visible);
    if (!visible) {
        if (u.videoPlaceholderVideo != nullptr) u.videoPlaceholderVideo->stop();
        return;
    }
    placeholder->raise();
    if (u.videoPlaceholderVideo != nullptr) {
        // The clip starts once the widget has its place on screen.
        QTimer::singleShot(50, u.videoPlaceholderVideo, [clip = QPointer(u.videoPlaceholderVideo)] {
            if (clip && clip->isVisible()) clip->play();
        });
    }
}

void Pip::_update_loading_overlay_geometry() {
    auto* main = qobject_cast<QMainWindow*>(window_widget());
    if (ui().loadingOverlay != nullptr && main != nullptr && main->centralWidget() != nullptr) {
        ui().loadingOverlay->setGeometry(main->centralWidget()->geometry());
    }
}

}  // namespace pip
