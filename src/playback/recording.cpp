// Recording of the main player: one-off and automatic recording, file names,
// the cache mode, the restart that lets a running stream record, the Recording
// menu entry, the blinking badge and the two media folders. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "app_base/folders.h"
#include "core/prompt.h"
#include "playback/record_naming.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "area/recording_indicator.h"
#include "multiview/multiview.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace playback {

QString Playback::_sanitize_filename(const QString& name) { return playback::sanitize_filename(name); }

bool Playback::_is_playback_active() {
    if (view_mode_.multiview) return true;
    return ui().videoWidget != nullptr && ui().videoWidget->playback_started;
}

void Playback::_on_video_error(const QString& message) {
    core::debug_print(QStringLiteral("[Player] ") + message);
    core::prompts().warning(window_widget(), tr("Player"), message);
}


bool Playback::_ensure_record_dir_ok() {
    if (!record_dir_.isEmpty() && QDir().mkpath(record_dir_) && QFileInfo(record_dir_).isDir()) return true;
    core::debug_print(QStringLiteral("Failed to create recordings dir: ") + record_dir_);
    return false;
}

void Playback::ensure_record_dir() { (void)_ensure_record_dir_ok(); }

std::optional<QString> Playback::_record_path_for(const QString& channel_name) {
    if (!record_enabled_) return std::nullopt;
    if (!_ensure_record_dir_ok()) {
        // Without the folder the player could only fail to write; the user
        // hears of it once instead of at every channel switch.
        if (!_record_dir_warned) {
            _record_dir_warned = true;
            core::prompts().warning(window_widget(), tr("Recording"),
                                    tr("The recordings folder could not be created:") + QLatin1Char('\n') + record_dir_);
        }
        return std::nullopt;
    }
    return playback::next_record_path(record_dir_, channel_name);
}

void Playback::toggle_recording() {
    if (is_recording_active_) {
        stop_recording();
        return;
    }
    if (!_is_playback_active()) {
        core::debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        return;
    }
    (void)start_recording();
}

bool Playback::start_recording() {
    if (view_mode_.multiview) {
        core::prompts().information(window_widget(), tr("Recording"),
                                    tr("Recording is not available in Multi-View mode.") + QLatin1Char('\n') +
                                        tr("Exit Multi-View to record."));
        return false;
    }
    if (!_is_playback_active()) {
        core::debug_print(QStringLiteral("[Recording] Cannot start recording - no active playback"));
        return false;
    }
    const QString name = current_channel_name_.value_or(QString()).isEmpty() ? QStringLiteral("Recording")
                                                                             : *current_channel_name_;
    if (!_ensure_record_dir_ok()) {
        core::prompts().warning(window_widget(), tr("Recording"),
                                tr("The recordings folder could not be created:") + QLatin1Char('\n') + record_dir_);
        return false;
    }
    // The player records what it reads from now on: once it has read the
    // whole stream, no recording can come of it, and no file is begun.
    if (_nothing_left_to_record()) {
        _tell_nothing_recorded();
        _update_recording_menu_state();
        return false;
    }
    const QString path = playback::next_record_path(record_dir_, name);
    // A file the player refuses comes back as its error, which the user
    // sees; the badge stays dark because no recording started.
    _listen_to_video_widget();
    ui().videoWidget->set_record_path(path);
    if (!ui().videoWidget->recording_active) {
        _update_recording_menu_state();
        return false;
    }
    _update_recording_menu_state();
    return true;
}

void Playback::stop_recording() {
    // Whatever the file holds now, the player writes the rest of what it
    // buffered as it closes the file on its own thread: the file is kept as
    // the player leaves it.
    ui().videoWidget->set_record_path(std::nullopt);
    _update_recording_menu_state();
}

void Playback::set_recording_buffer_mode(bool low_latency) {
    low_latency_recording_ = low_latency;
    _update_config_value("lowLatencyRecording", low_latency);
    if (ui().lowLatencyAction) ui().lowLatencyAction->setChecked(low_latency);
    if (ui().bufferedRecordingAction) ui().bufferedRecordingAction->setChecked(!low_latency);
    core::debug_print(QStringLiteral("Recording buffer mode -> ") +
                     (low_latency ? QStringLiteral("Low Latency") : QStringLiteral("Buffered")));
    if (record_enabled_) ui().videoWidget->set_recording_mode(true, low_latency);
}

void Playback::on_record_toggled(bool checked) {
    record_enabled_ = checked;
    _update_config_value("recordEnabled", checked);
    core::debug_print(QStringLiteral("Recording toggled -> ") + (checked ? QStringLiteral("True") : QStringLiteral("False")));
    ui().videoWidget->set_recording_mode(checked, low_latency_recording_);
    if (checked) {
        _record_dir_warned = false;
        if (_ensure_record_dir_ok()) {
            _restart_current_stream_for_recording();
        } else {
            _record_dir_warned = true;
            core::prompts().warning(window_widget(), tr("Recording"),
                                    tr("The recordings folder could not be created:") + QLatin1Char('\n') + record_dir_);
        }
    } else {
        ui().videoWidget->set_record_path(std::nullopt);
    }
    _update_recording_menu_state();
    // The toolbar's record button follows.
    Q_EMIT recordEnabledChanged(checked);
}

void Playback::_restart_current_stream_for_recording() {
    if (ui().videoWidget == nullptr || !ui().videoWidget->playback_started) return;
    const QString url = ui().videoWidget->current_url.value_or(QString());
    if (url.isEmpty()) return;
    player::MpvPlayer* mpv = ui().videoWidget->player;
    const std::optional<bool> idle = mpv ? mpv->get_flag(QStringLiteral("idle-active")) : std::nullopt;
    const std::optional<QString> path = mpv ? mpv->get_string(QStringLiteral("path")) : std::nullopt;
    if (!idle || *idle || !path || path->isEmpty()) return;
    if (!offline_video_path_.isEmpty() && url == offline_video_path_) return;

    QString name = current_channel_name_.value_or(QString());
    if (name.isEmpty()) {
        // A last channel stored without a name is named by its address: not a name to record under.
        const config::LastChannel last = settings().last_channel();
        if (last.named) name = last.channel.name;
    }
    if (name.isEmpty()) name = QStringLiteral("Stream");
    core::debug_print(QStringLiteral("Recording enabled mid-playback -> restarting stream: ") + name);
    auto provider = _make_record_path_provider(name);
    const std::optional<QString> record_path = provider();
    Q_EMIT loadingChanged(true);
    _listen_to_video_widget();
    ui().videoWidget->play(url, record_path, provider);
}

void Playback::_update_recording_menu_state() {
    const bool active = _is_playback_active();
    if (ui().toggleRecordAction == nullptr) return;
    const QString hint = QStringLiteral("\tR");
    if (is_recording_active_) {
        ui().toggleRecordAction->setText(tr("Stop Recording") + hint);
        ui().toggleRecordAction->setEnabled(true);
    } else {
        ui().toggleRecordAction->setText(tr("Start Recording") + hint);
        ui().toggleRecordAction->setEnabled(active && !view_mode_.multiview);
    }
}

// ---- badge -------------------------------------------------------------------

void Playback::_on_recording_started(const QString& path) {
    core::debug_print(QStringLiteral("Recording started: ") + path);
    // A recording begun by the player itself (with playback, or on a resume)
    // of a stream it has already read whole gets nothing: it is stopped
    // again and the user told. The player begins a file only with the
    // first data it writes, so none is left behind.
    if (_nothing_left_to_record()) {
        ui().videoWidget->set_record_path(std::nullopt);  // its stop reaches _on_recording_stopped
        _tell_nothing_recorded();
        return;
    }
    is_recording_active_ = true;
    _update_recording_menu_state();
    _update_recording_indicator_visibility();
    Q_EMIT recordingChanged(true);
}

bool Playback::_nothing_left_to_record() {
    return ui().videoWidget != nullptr && ui().videoWidget->stream_read_to_end();
}

void Playback::_tell_nothing_recorded() {
    core::debug_print(QStringLiteral("[Recording] Nothing left to read into a recording"));
    // A film or an episode is one whatever its server lets the player do
    // (one without byte ranges looks live to the player).
    player::MPVWidget* widget = ui().videoWidget;
    const bool keyed = current_resume_key_ && !current_resume_key_->isEmpty();
    const bool live = !keyed && widget != nullptr && widget->is_live_stream();
    const QString text = live ? tr("Nothing could be recorded: the stream sends no more data.") + QLatin1Char('\n') +
                                    tr("Start the recording while the channel plays live.")
                              : tr("Nothing could be recorded: the player has already loaded the whole video.") +
                                    QLatin1Char('\n') +
                                    tr("A film or an episode can be recorded only while it is still loading.");
    core::prompts().warning(window_widget(), tr("Recording"), text);
}

void Playback::_on_recording_stopped() {
    core::debug_print(QStringLiteral("Recording stopped"));
    is_recording_active_ = false;
    _update_recording_menu_state();
    _update_recording_indicator_visibility();
    Q_EMIT recordingChanged(false);
}

void Playback::on_view_mode_changed(const window::ViewMode& mode) {
    const bool fullscreen_before = std::exchange(view_mode_, mode).fullscreen;
    if (mode.fullscreen != fullscreen_before) _update_recording_indicator_visibility();
}

void Playback::_update_recording_indicator_visibility() {
    if (ui().recordIndicator == nullptr || !ui().recordIndicatorTimer) return;
    if (is_recording_active_ && !view_mode_.fullscreen && show_record_indicator_) {
        _record_indicator_on = true;
        // A running timer keeps its rhythm.
        if (!ui().recordIndicatorTimer->isActive()) ui().recordIndicatorTimer->start();
        ui().recordIndicator->show();
        ui().recordIndicator->raise();
    } else {
        ui().recordIndicatorTimer->stop();
        ui().recordIndicator->hide();
    }
}

void Playback::_blink_record_indicator() {
    if (ui().recordIndicator == nullptr) return;
    if (!is_recording_active_ || view_mode_.fullscreen) {
        ui().recordIndicator->hide();
        return;
    }
    _record_indicator_on = !_record_indicator_on;
    ui().recordIndicator->setVisible(_record_indicator_on);
    if (_record_indicator_on) ui().recordIndicator->raise();
}

void Playback::on_record_indicator_toggled(bool enabled) {
    show_record_indicator_ = enabled;
    _update_config_value("showRecordIndicator", enabled);
    _update_recording_indicator_visibility();
}

// ---- media folders ---------------------------------------------------------------

void Playback::_open_folder(const QString& folder) {
    const QUrl url = QUrl::fromLocalFile(folder);
    if (_open_folder_fn) _open_folder_fn(url);
    else QDesktopServices::openUrl(url);
}

void Playback::open_recordings_folder() {
    ensure_record_dir();
    _open_folder(record_dir_);
}

void Playback::open_screenshots_folder() {
    QString folder = ui().videoWidget ? ui().videoWidget->screenshot_dir : QString();
    if (folder.isEmpty()) folder = app::get_screenshots_dir();
    if (!QDir().mkpath(folder)) core::debug_print(QStringLiteral("Failed to create screenshots dir: ") + folder);
    _open_folder(folder);
}

}  // namespace playback
