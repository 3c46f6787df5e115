// The play paths of the main window (a channel of the open source, or one
// single source) and the slots that follow the video widget's start,
// failure, end and buffering, with the red status line. GUI thread.
#include "playback/playback.h"

#include "app_base/folders.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "multiview/multiview.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "area/ui.h"
#include "xtream/xtream.h"
#include <QAction>
#include <QSignalBlocker>

#include "core/diagnostics.h"
#include "playback/local_paths.h"
#include "playback/resume_store.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "platform/fsutil.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace playback {

Playback::Playback(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    last_volume_ = _get_config_number("volume", std::nullopt);
    show_record_indicator_ = _get_config_bool("showRecordIndicator", true);
    resume_positions_ = playback::ResumeStore::read(_get_config_dict("resumePositions"));
    last_local_dir_ = services.lists()._get_last_local_dir();
    record_enabled_ = _get_config_bool("recordEnabled", false);
    low_latency_recording_ = _get_config_bool("lowLatencyRecording", true);
    offline_video_path_ = app::get_resource_path(QStringLiteral("offline.mp4"));
}

void Playback::set_media_folders(const QString& record_dir, const QString& screenshot_dir) {
    record_dir_ = record_dir;
    screenshot_dir_ = screenshot_dir;
}

void Playback::reapply_recording_mode(bool low_latency) {
    low_latency_recording_ = low_latency;
    if (ui().lowLatencyAction != nullptr && ui().bufferedRecordingAction != nullptr) {
        const QSignalBlocker block_low(ui().lowLatencyAction);
        const QSignalBlocker block_buffered(ui().bufferedRecordingAction);
        ui().lowLatencyAction->setChecked(low_latency);
        ui().bufferedRecordingAction->setChecked(!low_latency);
    }
}

void Playback::reapply_record_enabled(bool enabled) {
    record_enabled_ = enabled;
    if (ui().recordAction != nullptr) {
        const QSignalBlocker block(ui().recordAction);
        ui().recordAction->setChecked(enabled);
    }
}

void Playback::reapply_resume_positions(playback::ResumeStore positions) {
    // Read anew, so the next stored report of each key is written at once.
    resume_positions_ = std::move(positions);
}

namespace {

QString seek_arg(double seconds) { return QString::number(seconds, 'g', 17); }

}  // namespace

void Playback::_listen_to_video_widget() {
    player::MPVWidget* widget = ui().videoWidget;
    if (widget == nullptr) return;
    // The widget may have been made anew since the last play.
    connect(widget, &player::MPVWidget::errorOccurred, this, &Playback::_on_video_error, Qt::UniqueConnection);
    // The player keeps a stream open at its end, so the end shows only as
    // the widget's end-of-stream report; a marker child keeps the connection
    // single and goes with the widget.
    static const QString marker = QStringLiteral("playbackStreamEndFollower");
    if (widget->findChild<QObject*>(marker, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* follower = new QObject(widget);
    follower->setObjectName(marker);
    const QPointer<Playback> self(this);
    const QPointer<player::MPVWidget> source(widget);
    connect(widget, &player::MPVWidget::streamEnded, follower, [self, source] {
        if (!self || !source || self->ui().videoWidget != source.data()) return;
        self->_on_stream_ended();
    });
}

// In multi-view the stream goes to the active cell, whose audio follows a
// moment later.
bool Playback::_play_in_multiview(const QString& url, const QString& name, const core::ChannelRef* channel) {
    if (!view_mode_.multiview) return false;
    multiview::MultiView& grid = services().multiview();
    core::debug_print(QStringLiteral("[MultiView] Playing in the active cell: ") + name);
    if (!grid.play_in_active_cell(url, name, channel)) return false;
    const QPointer<Playback> self(this);
    QTimer::singleShot(200, this, [self] {
        if (self) self->services().multiview()._apply_audio_to_active_cell();
    });
    return true;
}

std::function<std::optional<QString>()> Playback::_make_record_path_provider(const QString& recording_name) {
    const QPointer<Playback> self(this);
    return [self, recording_name]() -> std::optional<QString> {
        if (!self) return std::nullopt;
        return self->_record_path_for(recording_name);
    };
}

void Playback::_play_channel(const QString& url, const QString& channel_name, const xtream::Item* listed,
                             const core::ChannelRef* channel) {
    if (url.isEmpty()) return;
    cancel_drop_check();  // a choice made after a drop wins over it
    if (_play_in_multiview(url, channel_name, channel)) return;

    _store_resume_position_now();
    _end_live_reconnect();
    clear_status();
    Q_EMIT idleChanged(false);
    current_resume_key_.reset();
    pending_seek_position_.reset();
    services().xtream().set_detail_return_active(false);
    direct_local_playback_ = false;

    const QString display = channel_name.isEmpty() ? url : channel_name;
    current_channel_name_ = display;
    core::ChannelRef played = channel ? *channel : core::ChannelRef::address(url);
    played.url = url;
    played.name = display;
    core::debug_print(QStringLiteral("Playing channel:"), played);
    epg::LiveContext epg_ctx;
    if (listed != nullptr && listed->is_live() && !listed->id().empty()) {
        if (const std::optional<core::SourceKey> account = services().xtream().source_key()) {
            epg_ctx = services().guide().completed_live_context(epg::xtream_live_context(
                listed->id(), account->name, listed->epg_channel_id, display, listed->channel.logo));
        }
    }

    auto provider = _make_record_path_provider(display);
    const std::optional<QString> record_path = provider();
    Q_EMIT loadingChanged(true);
    _listen_to_video_widget();
    ui().videoWidget->play(url, record_path, provider);
    if (!epg_ctx.present) {
        // A live Xtream row clicked in the channel list (or stepped to) comes
        // without its guide identity: it is found from the playing address now,
        // so "TV Guide" is offered as soon as the channel starts.
        epg_ctx = services().guide().playing_live_context();
    }
    now_channel_ = played;
    Q_EMIT channelStarting(NowPlaying{.url = url,
                                      .name = display,
                                      .entry_type = listed != nullptr ? listed->kind : QString(),
                                      .guide_context = epg_ctx,
                                      .as_channel = true,
                                      .channel = std::move(played)});
}

void Playback::_play_given_source(const QString& source, const QString& label) {
    core::ChannelRef given = core::ChannelRef::address(source, label);
    given.category = services().lists().channel_category(given).value_or(QString());
    _play_single_source(source, label, {}, {}, {}, {}, &given);
}

void Playback::_play_single_source(const QString& source, const QString& label, const QString& record_name,
                                     const QString& resume_key, const QString& entry_type,
                                     const epg::LiveContext& epg_ctx, const core::ChannelRef* channel) {
    play(PlayRequest{.url = source,
                     .title = label,
                     .record_name = record_name,
                     .kind = entry_type,
                     .resume_key = resume_key,
                     .epg_ctx = epg_ctx,
                     .channel = channel ? std::optional(*channel) : std::nullopt});
}

void Playback::play(const PlayRequest& request) {
    const QString& source = request.url;
    const QString& label = request.title;
    const QString& entry_type = request.kind;
    const core::ChannelRef* channel = request.channel ? &*request.channel : nullptr;
    cancel_drop_check();  // a choice made after a drop wins over it
    if (services().preferences()._local_file_needs_reopening(source)) {
        services().preferences()._tell_to_open_file_again();
        return;
    }
    if (_play_in_multiview(source, label, channel)) return;

    const bool from_detail =
        request.from_detail_page && services().xtream().detail_return_armed() && account_open();
    services().xtream().set_detail_return_active(from_detail);
    services().xtream().set_detail_return_armed(false);

    core::debug_print(QStringLiteral("Opening single source: ") + source);
    _end_live_reconnect();
    clear_status();
    Q_EMIT idleChanged(false);

    const bool local = platform::is_local_file(source);
    direct_local_playback_ = local;
    if (local) {
        if (const std::optional<QString> folder = playback::local_parent_dir(source)) {
            last_local_dir_ = *folder;
            _update_config_value("lastLocalDir", core::js(*folder));
        } else {
            core::debug_print(QStringLiteral("Failed to persist last local directory"));
        }
    }

    QString key = request.resume_key;
    if (key.isEmpty() && !source.isEmpty() && !local && playback::is_on_demand_type(entry_type)) key = source;

    const QString display = label.isEmpty() ? tr("Stream") : label;
    const QString recording_name = request.record_name.isEmpty() ? display : request.record_name;
    current_channel_name_ = recording_name;

    // The item playing now is left: where the user is in it is kept first,
    // since the question may be about that very item.
    _store_resume_position_now();
    double start = request.start_at.value_or(0.0);
    if (!key.isEmpty() && !request.start_at) {
        start = _maybe_prompt_resume(key);
        core::debug_print(QStringLiteral("Resume decision for key=") + key + QStringLiteral(": start_pos=") +
                         playback::format_seconds(start));
    }
    // The key becomes current only now: reports of the item that played
    // while the question was open stay under that item's own key, and where
    // it got to meanwhile is kept as it ends.
    if (!key.isEmpty()) _store_resume_position_now();
    current_resume_key_ = key.isEmpty() ? std::nullopt : std::optional<QString>(key);
    pending_seek_position_ = start > 0 ? std::optional<double>(start) : std::nullopt;

    auto provider = _make_record_path_provider(recording_name);
    const std::optional<QString> record_path = provider();
    current_channel_index_ = -1;
    Q_EMIT loadingChanged(true);
    _listen_to_video_widget();
    ui().videoWidget->play(source, record_path, provider);

    // Only a live channel says what the guide's live context is now.
    const bool live = entry_type == u"live";

    core::ChannelRef played = channel ? *channel : core::ChannelRef::address(source);
    played.url = source;
    played.name = recording_name;
    now_channel_ = played;
    Q_EMIT channelStarting(NowPlaying{.url = source,
                                      .name = recording_name,
                                      .resume_key = key,
                                      .entry_type = entry_type,
                                      .guide_context = live ? services().guide().completed_live_context(request.epg_ctx)
                                                            : services().guide().live_context(),
                                      .keeps_guide_context = !live,
                                      .channel = std::move(played)});
}

// ---- playback events -----------------------------------------------------

void Playback::_on_playback_started() {
    core::debug_print(QStringLiteral("mpv playback started"));
    // A channel tried again is back: its next end starts the attempts over.
    _end_live_reconnect();
    const QString url = ui().videoWidget ? ui().videoWidget->current_url.value_or(QString()) : QString();
    _offline_playback_active = playback::is_same_local_file(url, offline_video_path_);
    if (ui().videoWidget) ui().videoWidget->setFocus();
    // The offline clip stands in for a channel that failed: the notice that
    // says so stays up its while.
    if (!_offline_playback_active) clear_status();

    if (pending_seek_position_ && *pending_seek_position_ > 0) {
        const double pos = *pending_seek_position_;
        player::MpvPlayer* mpv = ui().videoWidget ? ui().videoWidget->player : nullptr;
        core::Result<void> done = core::fail(QStringLiteral("no player"));
        if (mpv) {
            done = mpv->command({QStringLiteral("seek"), seek_arg(pos), QStringLiteral("absolute"),
                                 QStringLiteral("exact")});
        }
        if (done) core::debug_print(QStringLiteral("Seeking to resume position ") + playback::format_seconds(pos));
        else core::debug_print(QStringLiteral("Failed to seek to resume position: ") + done.error().message);
        pending_seek_position_.reset();
    }
    _update_recording_menu_state();
    // Deinterlacing, the overlays, the refresh speed caps and the toolbar follow.
    Q_EMIT playbackStarted(NowPlaying{.url = url,
                                      .name = current_channel_name_.value_or(QString()),
                                      .resume_key = current_resume_key_.value_or(QString())});
}

void Playback::_on_playback_failed() {
    if (live_reconnect_running()) {
        // An attempt at a channel that ended: the next one follows, or the
        // attempts are given up. A report of an attempt already followed by
        // its wait changes nothing.
        if (_live_reconnect_timer != nullptr && _live_reconnect_timer->isActive()) return;
        core::debug_print(QStringLiteral("Reconnect failed: ") + current_channel_name_.value_or(QStringLiteral("None")));
        _schedule_live_reconnect();
        return;
    }
    core::debug_print(QStringLiteral("Playback failed. Current URL: ") +
                     (ui().videoWidget ? ui().videoWidget->current_url.value_or(QStringLiteral("None")) : QStringLiteral("None")) +
                     QStringLiteral(" Current channel: ") + current_channel_name_.value_or(QStringLiteral("None")));
    // The loading overlay, the play button and the live guide context follow
    // first; then the offline clip stands in.
    Q_EMIT playbackFailed(NowPlaying{.url = ui().videoWidget ? ui().videoWidget->current_url.value_or(QString()) : QString(),
                                     .name = current_channel_name_.value_or(QString())});
    // When the offline clip itself cannot be played, playing it again would
    // only fail again, for ever: the status line says it instead.
    const QString failed = ui().videoWidget ? ui().videoWidget->current_url.value_or(QString()) : QString();
    if (playback::is_same_local_file(failed, offline_video_path_)) {
        _offline_playback_active = false;
        show_status(QStringLiteral("Channel offline"), true);
        return;
    }
    _stand_in_for_failed_channel();
}

void Playback::_stand_in_for_failed_channel() {
    // The clip alone would look like a channel that plays: the error is told
    // beside it, and stays up for as long as the clip stands in for that
    // channel (playing something else, a stop or another list ends both).
    show_status(QStringLiteral("Channel offline"), true);
    play_offline_video();
    const QString shown = ui().videoWidget ? ui().videoWidget->current_url.value_or(QString()) : QString();
    if (_offline_playback_active && playback::is_same_local_file(shown, offline_video_path_))
        ui().statusHideTimer->stop();
}

void Playback::_on_playback_ended(const QString& reason) {
    core::debug_print(QStringLiteral("Playback ended: reason=") + reason);
    if (ui().videoWidget && ui().videoWidget->is_starting_new_playback()) {
        core::debug_print(QStringLiteral("PlaybackEnded ignored (new playback already starting)"));
        return;
    }
    // The loading sign and the live guide context follow.
    Q_EMIT playbackEnded();
    if (direct_local_playback_ && ui().videoWidget && ui().videoWidget->player) {
        player::MpvPlayer* mpv = ui().videoWidget->player;
        core::Result<void> done =
            mpv->command({QStringLiteral("seek"), QStringLiteral("0"), QStringLiteral("absolute"), QStringLiteral("exact")});
        if (done) done = mpv->set_flag(QStringLiteral("pause"), true);
        if (done) {
            current_resume_key_.reset();
            pending_seek_position_.reset();
            Q_EMIT pauseStateChanged(true, false);
        } else {
            core::debug_print(QStringLiteral("Failed to reset local playback after end: ") + done.error().message);
        }
    }
    direct_local_playback_ = false;
}

void Playback::_on_buffer_state_changed(double percent, bool paused_for_cache) {
    const bool has_percent = percent >= 0;
    const double fill = has_percent ? std::clamp(percent, 0.0, 100.0) : 0.0;
    // The buffer bar and the toolbar follow.
    Q_EMIT bufferStateChanged(services().lists()._cache_fill_enabled() ? fill : 0.0, paused_for_cache);
}

// ---- status line -----------------------------------------------------------

void Playback::show_status(const QString& text, bool error) {
    if (text.isEmpty()) {
        clear_status();
        return;
    }
    if (!error) return;
    // The line only ever says that the channel failed; the reason stays in
    // the diagnostic output.
    ui().statusLabel->setText(tr("Channel error"));
    ui().statusLabel->show();
    ui().statusHideTimer->stop();
    ui().statusHideTimer->start(3000);
}

void Playback::clear_status() {
    if (ui().statusLabel) {
        ui().statusLabel->clear();
        ui().statusLabel->hide();
    }
    if (ui().statusHideTimer && ui().statusHideTimer->isActive()) ui().statusHideTimer->stop();
}

}  // namespace playback
