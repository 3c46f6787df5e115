// The end of what the main player plays: a live channel that ends is tried
// again with the back-off every player shares, and told when it does not
// come back; a direct local file rewinds; a film keeps its last picture.
// GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "playback/local_paths.h"
#include "player/mpv_widget.h"
#include "platform/fsutil.h"

#include <QTimer>

namespace playback {

void Playback::_on_stream_ended() {
    // A recording ends with its stream, so its file is whole and closed now
    // rather than when the next channel starts.
    if (is_recording_active_) stop_recording();
    if (direct_local_playback_) {
        _on_playback_ended(QStringLiteral("eof"));
        return;
    }
    // A film that reached its end keeps its place there, so its next start
    // begins anew without a question.
    _store_resume_position_now();
    // An attempt under way reports through its start or its failure.
    if (live_reconnect_running()) return;
    if (!_is_reconnectable_live_stream()) return;
    _live_reconnect_url = ui().videoWidget->current_url.value_or(QString());
    _schedule_live_reconnect();
}

// Only a channel that was playing live: a film or an episode (a resume key),
// a local file, the offline clip and anything the player can seek in to its
// end are not reconnected.
bool Playback::_is_reconnectable_live_stream() {
    player::MPVWidget* widget = ui().videoWidget;
    if (widget == nullptr || widget->player == nullptr || !widget->playback_started) return false;
    if (view_mode_.multiview) return false;
    const QString url = widget->current_url.value_or(QString());
    if (url.isEmpty() || _offline_playback_active || playback::is_same_local_file(url, offline_video_path_)) return false;
    if (current_resume_key_ && !current_resume_key_->isEmpty()) return false;
    if (platform::is_local_file(url)) return false;
    return widget->is_live_stream();
}

void Playback::_schedule_live_reconnect() {
    const std::optional<int> delay = _live_backoff.next_delay_ms();
    if (!delay) {
        core::debug_print(QStringLiteral("Stream did not come back after ") + QString::number(_live_backoff.attempts()) +
                         QStringLiteral(" attempts, giving up"));
        _end_live_reconnect();
        _on_playback_failed();
        return;
    }
    core::debug_print(QStringLiteral("Stream ended, reconnecting in ") + QString::number(*delay) +
                     QStringLiteral(" ms (attempt ") + QString::number(_live_backoff.attempts()) + QLatin1Char(')'));
    if (_live_reconnect_timer == nullptr) {
        _live_reconnect_timer = new QTimer(this);
        _live_reconnect_timer->setSingleShot(true);
        connect(_live_reconnect_timer, &QTimer::timeout, this, &Playback::_retry_live_stream);
    }
    _live_reconnect_timer->start(*delay);
    Q_EMIT liveReconnecting(_live_backoff.attempts(), int(player::ReconnectBackoff::DELAYS_MS.size()));
}

void Playback::_retry_live_stream() {
    const QString url = _live_reconnect_url;
    player::MPVWidget* widget = ui().videoWidget;
    if (url.isEmpty()) return;
    // The stream went away under the wait (multi-view took over, the player
    // was made anew): nothing is left to try again.
    if (widget == nullptr || widget->current_url.value_or(QString()) != url || view_mode_.multiview) {
        _end_live_reconnect();
        return;
    }
    const QString name = current_channel_name_.value_or(QString());
    core::debug_print(QStringLiteral("Reconnecting: ") + name);
    auto provider = _make_record_path_provider(name.isEmpty() ? tr("Stream") : name);
    const std::optional<QString> record_path = provider();
    _listen_to_video_widget();
    widget->play(url, record_path, provider);
}

void Playback::_end_live_reconnect() {
    if (_live_reconnect_timer != nullptr) _live_reconnect_timer->stop();
    _live_backoff.reset();
    _live_reconnect_url.clear();
}

}  // namespace playback
