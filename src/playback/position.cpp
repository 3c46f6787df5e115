// Stop, pause and position of the main player, and the resume store around
// them: keys, trim, the "Resume from …?" question and time codes. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "playback/resume_store.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "pip/pip.h"
#include "xtream/xtream.h"

#include <QMessageBox>

#include <algorithm>
#include <utility>

namespace playback {

namespace {

QString seek_arg(double seconds) { return QString::number(seconds, 'g', 17); }

}  // namespace

void Playback::_stop_playback() {
    _end_live_reconnect();
    cancel_drop_check();
    player::MpvPlayer* mpv = ui().videoWidget ? ui().videoWidget->player : nullptr;
    if (mpv == nullptr) return;
    _store_resume_position_now();
    if (auto done = mpv->command({QStringLiteral("stop")}); !done) {
        core::debug_print(QStringLiteral("Failed to stop playback: ") + done.error().message);
        return;
    }
    ui().videoWidget->playback_started = false;
    ui().videoWidget->current_url.reset();
    clear_status();  // an error told over the offline clip goes with it
    current_channel_name_.reset();
    current_resume_key_.reset();
    pending_seek_position_.reset();
    last_paused_position_.reset();
    const bool to_detail = services().xtream().detail_return_active() && account_open() &&
                           services().xtream().has_title_page();
    services().xtream().set_detail_return_active(false);
    if (view_mode_.fullscreen) services().pip().toggle_fullscreen();
    if (to_detail) services().xtream()._show_detail_page();
    else Q_EMIT idleChanged(true);
    _update_recording_menu_state();
    // The loading overlay and the play button follow.
    Q_EMIT playbackStopped();
}

void Playback::_reset_offline_playback_if_active() {
    if (!_offline_playback_active) return;
    _offline_playback_active = false;
    if (ui().videoWidget) {
        if (ui().videoWidget->player) (void)ui().videoWidget->player->command({QStringLiteral("stop")});
        ui().videoWidget->playback_started = false;
        ui().videoWidget->current_url.reset();
    }
    clear_status();  // the error the clip stood beside
    Q_EMIT idleChanged(true);
    Q_EMIT pauseStateChanged(true, false);
}

void Playback::_on_pause_toggled(bool paused, double position) {
    const bool playing = ui().videoWidget && ui().videoWidget->playback_started;
    Q_EMIT pauseStateChanged(paused, playing);
    if (!current_resume_key_ || current_resume_key_->isEmpty()) return;
    if (paused) {
        last_paused_position_ = position;
        core::debug_print(QStringLiteral("Paused at ") + playback::format_seconds(position));
        return;
    }
    if (!last_paused_position_) return;
    const double pos = *last_paused_position_;
    core::Result<void> done = core::fail(QStringLiteral("no player"));
    if (ui().videoWidget && ui().videoWidget->player) {
        done = ui().videoWidget->player->command(
            {QStringLiteral("seek"), seek_arg(pos), QStringLiteral("absolute"), QStringLiteral("exact")});
    }
    if (done) core::debug_print(QStringLiteral("Resuming from paused position ") + playback::format_seconds(pos));
    else core::debug_print(QStringLiteral("Failed to seek back to paused position: ") + done.error().message);
    last_paused_position_.reset();
}

void Playback::_on_playback_position(double pos, double duration) {
    // In multi-view the bar shows the active cell (the buffer poll), not
    // the main player hidden behind the grid.
    if (!view_mode_.multiview) Q_EMIT positionChanged(pos, duration);
    if (direct_local_playback_) return;
    if (!current_resume_key_ || current_resume_key_->isEmpty()) return;
    // Until the start has been taken to the resume position, the player
    // reports where the item begins, not where the user left it.
    if (pending_seek_position_) return;
    const QString key = *current_resume_key_;
    const playback::PositionOutcome out = resume_positions_.record_position(key, pos, duration, core::clock().now_secs());
    if (!out.save) return;
    _update_config_value("resumePositions", resume_positions_.stored());
    core::debug_print(QStringLiteral("Saved resume pos key=") + key + QStringLiteral(" pos=") +
                     playback::format_seconds(pos) + QStringLiteral(" dur=") + playback::format_seconds(duration));
}

// The position reports come seconds apart and miss a seek or a pause made
// since the last one, and between settings writes the newest record lives
// only in memory: the end of a playback takes the player's own position and
// writes it through.
std::optional<double> Playback::_store_resume_position_now() {
    if (direct_local_playback_ || !current_resume_key_ || current_resume_key_->isEmpty()) return std::nullopt;
    // A start not yet taken to its resume position has not moved the user.
    if (pending_seek_position_ || ui().videoWidget == nullptr) return std::nullopt;
    const std::optional<player::MPVWidget::PlaybackPoint> point = ui().videoWidget->playback_point();
    if (!point) return std::nullopt;
    const QString key = *current_resume_key_;
    resume_positions_.record_final_position(key, point->position, point->duration, core::clock().now_secs());
    _update_config_value("resumePositions", resume_positions_.stored());
    core::debug_print(QStringLiteral("Saved resume pos key=") + key + QStringLiteral(" pos=") +
                     playback::format_seconds(point->position) + QStringLiteral(" dur=") +
                     playback::format_seconds(point->duration));
    return point->position;
}

std::optional<ResumePlace> Playback::hand_over_resumable() {
    if (direct_local_playback_ || !current_resume_key_ || current_resume_key_->isEmpty()) return std::nullopt;
    ResumePlace place{.key = *current_resume_key_};
    // A start not yet taken to its resume position is there already.
    place.position = pending_seek_position_ ? *pending_seek_position_ : _store_resume_position_now().value_or(0.0);
    current_resume_key_.reset();
    pending_seek_position_.reset();
    last_paused_position_.reset();
    return place;
}

std::optional<core::ChannelRef> Playback::hand_over_view() {
    clear_status();
    if (!std::exchange(_offline_playback_active, false)) return std::nullopt;
    return now_channel_;
}

void Playback::store_resume_position(const QString& key, double position, double duration) {
    if (key.isEmpty()) return;
    resume_positions_.record_final_position(key, position, duration, core::clock().now_secs());
    _update_config_value("resumePositions", resume_positions_.stored(), true);
    core::debug_print(QStringLiteral("Saved resume pos key=") + key + QStringLiteral(" pos=") +
                      playback::format_seconds(position) + QStringLiteral(" dur=") + playback::format_seconds(duration));
}

// ---- resume store ------------------------------------------------------------

std::optional<QString> Playback::_resume_account_key() {
    const std::optional<playback::ResumeAccount> account = _resume_account();
    return account ? std::optional(playback::resume_account_key(*account)) : std::nullopt;
}

std::optional<playback::ResumeAccount> Playback::_resume_account() {
    const std::optional<xtream::ServerLogin> login = services().xtream().open_login();
    return login ? playback::resume_account(login->server, login->username) : std::nullopt;
}

std::optional<QString> Playback::_resume_key_for_movie(const core::ChannelRef& movie) {
    std::optional<QString> key = playback::resume_key_for_movie(_resume_account(), movie);
    if (key) core::debug_print(QStringLiteral("Resume key (movie): ") + *key);
    return key;
}

std::optional<QString> Playback::_resume_key_for_episode(const core::ChannelRef& series, const core::ChannelRef& episode) {
    std::optional<QString> key = playback::resume_key_for_episode(_resume_account(), series, episode);
    if (key) core::debug_print(QStringLiteral("Resume key (episode): ") + *key);
    return key;
}

void Playback::_trim_resume_positions(int limit) { resume_positions_.trim(limit); }

double Playback::_maybe_prompt_resume(const QString& resume_key) {
    using playback::ResumeVerdict;
    const playback::ResumeDecision d = resume_positions_.decide(resume_key);
    const QString pos = playback::format_seconds(d.position);
    const QString dur = playback::format_seconds(d.duration);
    switch (d.verdict) {
    case ResumeVerdict::NoEntry:
        core::debug_print(QStringLiteral("No resume entry for key=") + resume_key);
        return 0;
    case ResumeVerdict::Live:
        core::debug_print(QStringLiteral("Resume entry without a duration (live) -> start over (pos=") + pos +
                         QStringLiteral(")"));
        return 0;
    case ResumeVerdict::NearEnd:
        core::debug_print(QStringLiteral("Resume entry near end -> start over (pos=") + pos + QStringLiteral(", dur=") +
                         dur + QStringLiteral(")"));
        return 0;
    case ResumeVerdict::TooSmall:
        core::debug_print(QStringLiteral("Resume entry too small -> start over (pos=") + pos +
                         QStringLiteral(", dur=") + dur + QStringLiteral(")"));
        return 0;
    case ResumeVerdict::Ask:
        break;
    }
    QString text = tr("Resume from {position}? (Total {duration})");
    text.replace(QStringLiteral("{position}"), _format_timecode(d.position));
    text.replace(QStringLiteral("{duration}"), _format_timecode(d.duration));
    const QMessageBox::StandardButton answer = core::prompts().question(
        window_widget(), tr("Resume Playback"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    const double result = answer == QMessageBox::Yes ? d.position : 0.0;
    core::debug_print(QStringLiteral("Resume prompt choice for key=") + resume_key + QStringLiteral(": ") +
                     playback::format_seconds(result));
    return result;
}

QString Playback::_format_timecode(double seconds) { return playback::format_timecode(seconds); }

}  // namespace playback
