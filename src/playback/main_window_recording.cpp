// Recording of the main player: one-off and automatic recording, file names,
// the cache mode, the restart that lets a running stream record, the Recording
// menu entry, the blinking badge and the two media folders. GUI thread.
#include "window/main_window.h"

#include "core/diagnostics.h"
#include "app/folders.h"
#include "core/prompt.h"
#include "playback/record_naming.h"
#include "playback/window_hooks.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "window/recording_indicator.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QTimer>
#include <QUrl>

QString MainWindow::_sanitize_filename(const QString& name) { return playback::sanitize_filename(name); }

bool MainWindow::_is_playback_active() {
    if (multiview_active) return true;
    return videoWidget != nullptr && videoWidget->playback_started;
}

void MainWindow::_on_video_error(const QString& message) {
    core::debug_print(QStringLiteral("[Player] ") + message);
    core::prompts().warning(this, tr("Player"), message);
}

void playback::listen_for_video_errors(MainWindow* window) {
    if (window->videoWidget == nullptr) return;
    // The widget may have been made anew since the last play.
    QObject::connect(window->videoWidget, &player::MPVWidget::errorOccurred, window, &MainWindow::_on_video_error,
                     Qt::UniqueConnection);
}

bool MainWindow::_ensure_record_dir_ok() {
    if (!record_dir.isEmpty() && QDir().mkpath(record_dir) && QFileInfo(record_dir).isDir()) return true;
    core::debug_print(QStringLiteral("Failed to create recordings dir: ") + record_dir);
    return false;
}

void MainWindow::ensure_record_dir() { (void)_ensure_record_dir_ok(); }

std::optional<QString> MainWindow::_record_path_for(const QString& channel_name) {
    if (!record_enabled) return std::nullopt;
    if (!_ensure_record_dir_ok()) {
        // Without the folder the player could only fail to write; the user
        // hears of it once instead of at every channel switch.
        if (!_record_dir_warned) {
            _record_dir_warned = true;
            core::prompts().warning(this, tr("Recording"),
                                    tr("The recordings folder could not be created:") + QLatin1Char('\n') + record_dir);
        }
        return std::nullopt;
    }
    return playback::next_record_path(record_dir, channel_name);
}

void MainWindow::toggle_recording() {
    if (is_recording_active) {
        stop_recording();
        return;
    }
    if (!_is_playback_active()) {
        core::debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        return;
    }
    (void)start_recording();
}

bool MainWindow::start_recording() {
    if (multiview_active) {
        core::prompts().information(this, tr("Recording"),
                                    tr("Recording is not available in Multi-View mode.") + QLatin1Char('\n') +
                                        tr("Exit Multi-View to record."));
        return false;
    }
    if (!_is_playback_active()) {
        core::debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        return false;
    }
    const QString name = current_channel_name.value_or(QString()).isEmpty() ? QStringLiteral("Recording")
                                                                             : *current_channel_name;
    if (!_ensure_record_dir_ok()) {
        core::prompts().warning(this, tr("Recording"),
                                tr("The recordings folder could not be created:") + QLatin1Char('\n') + record_dir);
        return false;
    }
    const QString path = playback::next_record_path(record_dir, name);
    // A file the player refuses comes back as its error, which the user
    // sees; the badge stays dark because no recording started.
    playback::listen_for_video_errors(this);
    videoWidget->set_record_path(path);
    if (!videoWidget->recording_active) {
        _update_recording_menu_state();
        return false;
    }
    _update_recording_menu_state();
    return true;
}

void MainWindow::stop_recording() {
    videoWidget->set_record_path(std::nullopt);
    _update_recording_menu_state();
}

void MainWindow::set_recording_buffer_mode(bool low_latency) {
    low_latency_recording = low_latency;
    _update_config_value("lowLatencyRecording", low_latency);
    if (lowLatencyAction) lowLatencyAction->setChecked(low_latency);
    if (bufferedRecordingAction) bufferedRecordingAction->setChecked(!low_latency);
    core::debug_print(QStringLiteral("Recording buffer mode -> ") +
                     (low_latency ? QStringLiteral("Low Latency") : QStringLiteral("Buffered")));
    if (record_enabled) videoWidget->set_recording_mode(true, low_latency);
}

void MainWindow::on_record_toggled(bool checked) {
    record_enabled = checked;
    _update_config_value("recordEnabled", checked);
    core::debug_print(QStringLiteral("Recording toggled -> ") + (checked ? QStringLiteral("True") : QStringLiteral("False")));
    videoWidget->set_recording_mode(checked, low_latency_recording);
    if (checked) {
        _record_dir_warned = false;
        if (_ensure_record_dir_ok()) {
            _restart_current_stream_for_recording();
        } else {
            _record_dir_warned = true;
            core::prompts().warning(this, tr("Recording"),
                                    tr("The recordings folder could not be created:") + QLatin1Char('\n') + record_dir);
        }
    } else {
        videoWidget->set_record_path(std::nullopt);
    }
    _update_recording_menu_state();
    _update_record_button_icon();
}

void MainWindow::_restart_current_stream_for_recording() {
    if (videoWidget == nullptr || !videoWidget->playback_started) return;
    const QString url = videoWidget->current_url.value_or(QString());
    if (url.isEmpty()) return;
    player::MpvPlayer* mpv = videoWidget->player;
    const std::optional<bool> idle = mpv ? mpv->get_flag(QStringLiteral("idle-active")) : std::nullopt;
    const std::optional<QString> path = mpv ? mpv->get_string(QStringLiteral("path")) : std::nullopt;
    if (!idle || *idle || !path || path->isEmpty()) return;
    if (!offline_video_path.isEmpty() && url == offline_video_path) return;

    QString name = current_channel_name.value_or(QString());
    if (name.isEmpty()) name = core::to_qstring(core::member(core::member(config, "lastChannel"), "name"));
    if (name.isEmpty()) name = QStringLiteral("Stream");
    core::debug_print(QStringLiteral("Recording enabled mid-playback -> restarting stream: ") + name);
    auto provider = _make_record_path_provider(name);
    const std::optional<QString> record_path = provider();
    _show_video_loading_overlay(true);
    playback::listen_for_video_errors(this);
    videoWidget->play(url, record_path, provider);
}

void MainWindow::_update_recording_menu_state() {
    const bool active = _is_playback_active();
    if (toggleRecordAction == nullptr) return;
    const QString hint = QStringLiteral("\tR");
    if (is_recording_active) {
        toggleRecordAction->setText(tr("Stop Recording") + hint);
        toggleRecordAction->setEnabled(true);
    } else {
        toggleRecordAction->setText(tr("Start Recording") + hint);
        toggleRecordAction->setEnabled(active && !multiview_active);
    }
}

// ---- badge -------------------------------------------------------------------

void MainWindow::_on_recording_started(const QString& path) {
    core::debug_print(QStringLiteral("Recording started: ") + path);
    is_recording_active = true;
    _update_recording_menu_state();
    _update_recording_indicator_visibility();
    _update_record_button_icon();
}

void MainWindow::_on_recording_stopped() {
    core::debug_print(QStringLiteral("Recording stopped"));
    is_recording_active = false;
    _update_recording_menu_state();
    _update_recording_indicator_visibility();
    _update_record_button_icon();
}

void MainWindow::_update_recording_indicator_visibility() {
    if (recordIndicator == nullptr || !recordIndicatorTimer) return;
    if (is_recording_active && !is_fullscreen && show_record_indicator) {
        _record_indicator_on = true;
        // A running timer keeps its rhythm.
        if (!recordIndicatorTimer->isActive()) recordIndicatorTimer->start();
        recordIndicator->show();
        recordIndicator->raise();
    } else {
        recordIndicatorTimer->stop();
        recordIndicator->hide();
    }
}

void MainWindow::_blink_record_indicator() {
    if (recordIndicator == nullptr) return;
    if (!is_recording_active || is_fullscreen) {
        recordIndicator->hide();
        return;
    }
    _record_indicator_on = !_record_indicator_on;
    recordIndicator->setVisible(_record_indicator_on);
    if (_record_indicator_on) recordIndicator->raise();
}

void MainWindow::on_record_indicator_toggled(bool enabled) {
    show_record_indicator = enabled;
    _update_config_value("showRecordIndicator", enabled);
    _update_recording_indicator_visibility();
}

// ---- media folders ---------------------------------------------------------------

namespace {

void open_folder(MainWindow* w, const QString& folder) {
    const QUrl url = QUrl::fromLocalFile(folder);
    if (w->_open_folder_fn) w->_open_folder_fn(url);
    else QDesktopServices::openUrl(url);
}

}  // namespace

void MainWindow::open_recordings_folder() {
    ensure_record_dir();
    open_folder(this, record_dir);
}

void MainWindow::open_screenshots_folder() {
    QString folder = videoWidget ? videoWidget->screenshot_dir : QString();
    if (folder.isEmpty()) folder = app::get_screenshots_dir();
    if (!QDir().mkpath(folder)) core::debug_print(QStringLiteral("Failed to create screenshots dir: ") + folder);
    open_folder(this, folder);
}
