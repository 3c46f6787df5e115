// The picture-in-picture area: entering and leaving picture-in-picture, the
// shared test whether anything plays, and display sleep. Fullscreen and
// cursor hiding are in fullscreen.cpp, the placeholder and the loading
// overlays in overlays.cpp.
#include "pip/pip.h"

#include "app_base/folders.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "multiview/multiview.h"
#include "pip/geometry.h"
#include "pip/pip_window.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "area/video_state.h"

#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace pip {

namespace {
std::optional<std::pair<QString, QString>>& placeholder_files_override() {
    static std::optional<std::pair<QString, QString>> files;
    return files;
}
}  // namespace

void Pip::set_placeholder_files_for_tests(std::optional<std::pair<QString, QString>> files) {
    placeholder_files_override() = std::move(files);
}

Pip::Pip(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services), display_sleep_(system_display_sleep_calls()) {
    _display_sleep_timer = new QTimer(this);
    _display_sleep_timer->setInterval(15000);
    connect(_display_sleep_timer, &QTimer::timeout, this, &Pip::_refresh_display_sleep);
    _display_sleep_timer->start();

    base_placeholder_video_path = app::get_resource_path(QStringLiteral("base.mp4"));
    base_placeholder_path = app::get_resource_path(QStringLiteral("base.png"));
    if (const auto& files = placeholder_files_override()) {
        base_placeholder_video_path = files->first;
        base_placeholder_path = files->second;
    }
    _use_video_placeholder = QFileInfo::exists(base_placeholder_video_path);
    if (QFileInfo::exists(base_placeholder_path)) base_placeholder_pixmap = QPixmap(base_placeholder_path);
    if (_use_video_placeholder) {
        core::debug_print(QStringLiteral("[Placeholder] Using video placeholder from: ") + base_placeholder_video_path);
    } else {
        core::debug_print(QStringLiteral("[Placeholder] Using image placeholder from: ") + base_placeholder_path);
    }
    window_widget()->installEventFilter(this);
}

// The small window has no Qt parent; it goes with the area at the latest.
Pip::~Pip() { delete pip_window_.data(); }

PiPWindow* Pip::pip_window() const { return pip_window_.data(); }

// ---- whether anything plays ------------------------------------------------

bool Pip::_should_show_placeholder() const { return window::placeholder_due(ui().videoWidget, multiview_on_); }

bool Pip::_video_is_playing() const {
    multiview::MultiView& mv = services().multiview();
    if (multiview_on_ && mv.has_multiview_widget()) return mv.any_cell_has_stream();
    if (_should_show_placeholder()) return false;
    const player::MPVWidget* video = ui().videoWidget;
    if (video == nullptr || video->player == nullptr) return false;
    const std::optional<bool> idle = video->player->get_flag(QStringLiteral("idle-active"));
    if (!idle) return false;
    if (*idle) return false;
    const std::optional<bool> paused = video->player->get_flag(QStringLiteral("pause"));
    return paused.has_value() && !*paused;
}

void Pip::_refresh_display_sleep() { display_sleep_.refresh(_video_is_playing()); }

// ---- picture-in-picture ------------------------------------------------------

void Pip::toggle_pip() {
    if (pip_active_) {
        _exit_pip();
        return;
    }
    _enter_pip();
}

void Pip::_enter_pip() {
    if (multiview_on_) {
        core::prompts().information(window_widget(), tr("Picture-in-Picture"),
                                 tr("PiP is not available in Multi-View mode.\nExit Multi-View to use PiP."));
        return;
    }
    if (_should_show_placeholder()) {
        core::debug_print(QStringLiteral("[PiP] No video playing, cannot enter PiP"));
        return;
    }
    if (is_fullscreen_) toggle_fullscreen();

    window::Ui& u = ui();
    if (!pip_window_) {
        pip_window_ = new PiPWindow(window_widget());
        connect(pip_window_, &PiPWindow::closed, this, &Pip::_exit_pip);
        connect(pip_window_, &PiPWindow::restore_requested, this, &Pip::_exit_pip);
    }
    // The video widget, which a start gives the keyboard focus, leaves the
    // main window: Qt would hand the focus to the next widget that takes it,
    // the search field, and every key would be typed there. The window itself
    // takes it instead, so the player keys go on working.
    if (QWidget* main = window_widget()) {
        const QWidget* focus = main->focusWidget();
        if (focus == nullptr || focus == u.videoWidget || u.videoWidget->isAncestorOf(focus))
            main->setFocus(Qt::OtherFocusReason);
    }
    _pip_video_layout = u.video_container != nullptr ? u.video_container->layout() : nullptr;
    if (_pip_video_layout) _pip_video_layout->removeWidget(u.videoWidget);
    pip_window_->set_video_widget(u.videoWidget);
    pip_window_->set_title(pip_title_from(window_widget()->windowTitle()));
    pip_window_->show();
    pip_window_->raise();
    QTimer::singleShot(150, pip_window_.data(), [w = pip_window_] {
        if (w) w->apply_video_aspect();
    });
    pip_active_ = true;

    _show_video_placeholder(true);
    // The toolbar and the bar stay up over the empty video area.
    Q_EMIT viewModeChanged(view_mode());
    core::debug_print(QStringLiteral("[PiP] Entered Picture-in-Picture mode"));
}

void Pip::_exit_pip() {
    if (!pip_active_ || !pip_window_) return;
    window::Ui& u = ui();
    pip_window_->take_video_widget();
    if (_pip_video_layout) _pip_video_layout->addWidget(u.videoWidget);
    pip_window_->hide();
    pip_active_ = false;
    if (u.videoWidget != nullptr) u.videoWidget->show();
    Q_EMIT viewModeChanged(view_mode());
    QTimer::singleShot(50, this, &Pip::_restore_pip_ui);
    core::debug_print(QStringLiteral("[PiP] Exited Picture-in-Picture mode"));
}

void Pip::_restore_pip_ui() {
    window::Ui& u = ui();
    if (u.videoPlaceholder != nullptr) u.videoPlaceholder->hide();
    if (u.videoPlaceholderVideo != nullptr) {
        u.videoPlaceholderVideo->stop();
        u.videoPlaceholderVideo->hide();
    }
    if (u.video_container != nullptr) {
        u.video_container->updateGeometry();
        u.video_container->update();
    }
    core::debug_print(QStringLiteral("[PiP] UI restored after PiP exit"));
    Q_EMIT videoRestored();
}

void Pip::_close_pip_on_exit() {
    if (!pip_window_) return;
    _exit_pip();
    pip_window_->close();
    delete pip_window_.data();
}

}  // namespace pip
