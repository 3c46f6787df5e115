// The loading overlays (the spinner over the video, the message layer over
// the window) and the idle placeholder (a looping muted clip, else a still
// picture) with the overlays that stay above or below it.
#include "pip/pip.h"

#include "core/diagnostics.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "theme/theme.h"
#include "area/ui.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMovie>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace pip {

// ---- loading overlays --------------------------------------------------------

void Pip::on_live_reconnecting(int attempt, int attempts) {
    _show_video_loading(true, tr("Reconnecting... (attempt %1 of %2)").arg(attempt).arg(attempts));
}

QString Pip::video_loading_note() const {
    return _video_loading_note != nullptr && !_video_loading_note->isHidden() ? _video_loading_note->text() : QString();
}

void Pip::_show_video_loading(bool visible, const QString& note) {
    window::Ui& u = ui();
    if (u.video_loading_overlay == nullptr) return;
    // A spinner alone on black for the half minute of a channel's retries
    // told the user nothing: the retries say so under it.
    if (!note.isEmpty() && _video_loading_note == nullptr) {
        _video_loading_note = new QLabel(u.video_loading_overlay);
        _video_loading_note->setObjectName(QStringLiteral("videoLoadingNote"));
        _video_loading_note->setAlignment(Qt::AlignCenter);
        _video_loading_note->setWordWrap(true);
        _video_loading_note->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        _video_loading_note->setStyleSheet(QStringLiteral("background: transparent; color: white; font-size: 14px;"));
    }
    if (_video_loading_note != nullptr) {
        _video_loading_note->setText(note);
        _video_loading_note->setVisible(visible && !note.isEmpty());
    }
    _update_video_loading_geometry();
    if (visible) {
        if (u.video_loading_movie != nullptr) u.video_loading_movie->start();
        u.video_loading_overlay->show();
        u.video_loading_overlay->raise();
    } else {
        if (u.video_loading_movie != nullptr) u.video_loading_movie->stop();
        u.video_loading_overlay->hide();
    }
}

void Pip::_update_video_loading_geometry() {
    window::Ui& u = ui();
    if (u.video_loading_overlay != nullptr && u.video_container != nullptr) {
        u.video_loading_overlay->setGeometry(u.video_container->rect());
    }
    if (_video_loading_note != nullptr && u.video_loading_overlay != nullptr) {
        // Below the spinner, which sits in the middle.
        const QRect area = u.video_loading_overlay->rect();
        const int spinner = u.video_loading_movie != nullptr ? u.video_loading_movie->currentPixmap().height() : 0;
        const int top = area.center().y() + std::max(spinner, 48) / 2 + 12;
        _video_loading_note->setGeometry(16, top, std::max(0, area.width() - 32),
                                         _video_loading_note->heightForWidth(std::max(1, area.width() - 32)));
    }
}

void Pip::show_loading_overlay(const QString& message) {
    window::Ui& u = ui();
    if (u.loadingOverlay == nullptr) return;
    const QString shown = message.isEmpty() ? QCoreApplication::translate("MainWindow", "Loading...") : message;
    u.loadingLabel->setText(QStringLiteral("  ") + shown + QStringLiteral("  "));
    _update_loading_overlay_geometry();
    u.loadingOverlay->show();
    u.loadingOverlay->raise();
    if (u.loadingMovie != nullptr) u.loadingMovie->start();
    // Painted before the caller goes on; user input waits, so a click cannot
    // start a second load inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Pip::hide_loading_overlay() {
    window::Ui& u = ui();
    if (u.loadingOverlay == nullptr) return;
    if (u.loadingMovie != nullptr) u.loadingMovie->stop();
    u.loadingOverlay->hide();
}

void Pip::_update_loading_overlay_geometry() {
    auto* main = qobject_cast<QMainWindow*>(window_widget());
    if (ui().loadingOverlay == nullptr || main == nullptr || main->centralWidget() == nullptr) return;
    ui().loadingOverlay->setGeometry(main->centralWidget()->geometry());
}

// ---- idle placeholder --------------------------------------------------------

void Pip::_update_placeholder_geometry() {
    window::Ui& u = ui();
    QRect target;
    if (pip_active_ && u.video_container != nullptr) target = u.video_container->rect();
    else if (u.videoWidget != nullptr) target = u.videoWidget->geometry();
    else return;
    if (_use_video_placeholder && u.videoPlaceholderVideo != nullptr) u.videoPlaceholderVideo->setGeometry(target);
    else if (u.videoPlaceholder != nullptr) u.videoPlaceholder->setGeometry(target);
}

void Pip::_show_video_placeholder(bool visible) {
    window::Ui& u = ui();
    if (_use_video_placeholder && u.videoPlaceholderVideo != nullptr) {
        if (visible) {
            _update_placeholder_geometry();
            u.videoPlaceholderVideo->show();
            u.videoPlaceholderVideo->raise();
            // From the event loop, once the show has been processed.
            QTimer::singleShot(50, this, &Pip::_start_placeholder_video);
        } else {
            u.videoPlaceholderVideo->stop();
            u.videoPlaceholderVideo->hide();
            core::debug_print(QStringLiteral("[PlaceholderVideo] Hidden"));
        }
    } else if (u.videoPlaceholder != nullptr) {
        if (visible && base_placeholder_pixmap && !base_placeholder_pixmap->isNull()) {
            u.videoPlaceholder->setPixmap(*base_placeholder_pixmap);
            _update_placeholder_geometry();
            u.videoPlaceholder->raise();
        }
        u.videoPlaceholder->setVisible(visible);
    }

    theme::Theme& theme = services().theme();
    if (pip_active_ && visible) {
        if (QWidget* toolbar = theme.floating_toolbar()) toolbar->raise();
        if (u.buffer_bar != nullptr) u.buffer_bar->raise();
        _show_video_loading_overlay(false);
    } else if (visible) {
        theme._update_buffer_bar_visibility();
        _show_video_loading_overlay(false);
        theme.set_toolbar_hover_active(false);
        theme.set_buffer_hover_active(false);
        theme._update_floating_toolbar_visibility();
    } else {
        theme._update_buffer_bar_visibility();
    }
}

void Pip::on_playback_started() {
    _show_video_loading_overlay(false);
    _show_video_placeholder(false);
}

void Pip::_start_placeholder_video() {
    window::Ui& u = ui();
    if (!_use_video_placeholder || u.videoPlaceholderVideo == nullptr) return;
    // Hidden again within the delay: a clip looping out of sight would only
    // cost decoding.
    if (u.videoPlaceholderVideo->isHidden()) return;
    _update_placeholder_geometry();
    const QRect g = u.videoPlaceholderVideo->geometry();
    core::debug_print(QStringLiteral("[PlaceholderVideo] Starting with geometry: %1,%2 %3x%4")
                          .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    u.videoPlaceholderVideo->play();
}

}  // namespace pip
