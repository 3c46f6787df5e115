// The play paths of the main window (a channel of the open source, or one
// single source) and the slots that follow the video widget's start,
// failure, end and buffering, with the red status line. GUI thread.
#include "window/main_window.h"

#include "core/diagnostics.h"
#include "playback/local_paths.h"
#include "playback/resume_store.h"
#include "playback/window_hooks.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <exception>

namespace {

bool is_non_empty_map(const Json& value) { return value.is_object() && !value.empty(); }

// Multi-view is reached by name until its widget class exists: it offers the
// property `active_cell_index` and the invokable `play_in_cell`.
bool play_in_multiview(MainWindow* window, const QString& url, const QString& name) {
    if (!window->multiview_active || window->multiview_widget.isNull()) return false;
    QWidget* grid = window->multiview_widget.data();
    const int index = grid->property("active_cell_index").toInt();
    core::debug_print(QStringLiteral("[MultiView] Playing in active cell ") + QString::number(index) +
                     QStringLiteral(": ") + name);
    QMetaObject::invokeMethod(grid, "play_in_cell", Qt::DirectConnection, Q_ARG(int, index), Q_ARG(QString, url),
                              Q_ARG(QString, name), Q_ARG(QString, QString()));
    const QPointer<MainWindow> self(window);
    QTimer::singleShot(200, window, [self] {
        if (self) self->_apply_audio_to_active_cell();
    });
    return true;
}

QString seek_arg(double seconds) { return QString::number(seconds, 'g', 17); }

}  // namespace

void playback::follow_local_file_end(MainWindow* window) {
    player::MPVWidget* widget = window->videoWidget;
    if (widget == nullptr) return;
    // The widget may have been made anew since the last play; a marker child
    // keeps the connection single and goes with the widget.
    static const QString marker = QStringLiteral("playbackLocalEndFollower");
    if (widget->findChild<QObject*>(marker, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* follower = new QObject(widget);
    follower->setObjectName(marker);
    const QPointer<MainWindow> self(window);
    const QPointer<player::MPVWidget> source(widget);
    QObject::connect(widget, &player::MPVWidget::streamEnded, follower, [self, source] {
        if (!self || !source || self->videoWidget != source.data()) return;
        // Network streams that reach their end are left as they are.
        if (!self->direct_local_playback) return;
        self->_on_playback_ended(QStringLiteral("eof"));
    });
}

std::function<std::optional<QString>()> MainWindow::_make_record_path_provider(const QString& recording_name) {
    const QPointer<MainWindow> self(this);
    return [self, recording_name]() -> std::optional<QString> {
        if (!self) return std::nullopt;
        return self->_record_path_for(recording_name);
    };
}

void MainWindow::_play_channel(const QString& url, const QString& channel_name, const Json& xt_meta) {
    if (url.isEmpty()) return;
    if (play_in_multiview(this, url, channel_name)) return;

    clear_status();
    _show_video_placeholder(false);
    current_resume_key.reset();
    pending_seek_position.reset();
    detail_return_active = false;
    direct_local_playback = false;

    const QString display = channel_name.isEmpty() ? url : channel_name;
    current_channel_name = display;
    core::debug_print(QStringLiteral("Playing channel: ") + display + QStringLiteral(" -> ") + url);
    _set_current_live_epg(nullptr);

    Json epg_ctx = nullptr;
    if (is_non_empty_map(xt_meta)) {
        const QString kind = core::to_qstring(core::member(xt_meta, "kind"));
        const Json& meta_value = core::member(xt_meta, "meta");
        const Json meta = is_non_empty_map(meta_value) ? meta_value : Json::object();
        const Json& stream_id = core::member(meta, "stream_id");
        const Json account = xtream_account.value_or(Json(nullptr));
        if (kind == u"live" && !core::is_empty_value(stream_id) && is_non_empty_map(account)) {
            const Json& row_logo = core::member(xt_meta, "logo");
            epg_ctx = Json{{"stream_id", stream_id},
                           {"account", account},
                           {"tvg_id", core::member(meta, "epg_channel_id")},
                           {"channel_name", core::ss(display)},
                           {"logo", core::is_empty_value(row_logo) ? core::member(meta, "logo") : row_logo}};
            _set_current_live_epg(epg_ctx);
            epg_ctx = _current_live_epg.value_or(epg_ctx);
        }
    }

    auto provider = _make_record_path_provider(display);
    const std::optional<QString> record_path = provider();
    _show_video_loading_overlay(true);
    playback::listen_for_video_errors(this);
    videoWidget->play(url, record_path, provider);
    _record_last_channel(display, url);
    const Json entry_type = xt_meta.is_object() ? core::member(xt_meta, "kind") : Json(nullptr);
    add_recent_channel(display, url, nullptr, entry_type, epg_ctx);
    _refresh_window_title(display);
}

void MainWindow::_play_single_source(const QString& source, const QString& label, const QString& record_name,
                                     const QString& resume_key, const QString& entry_type, const Json& epg_ctx) {
    if (_local_file_needs_reopening(source)) {
        _tell_to_open_file_again();
        return;
    }
    if (play_in_multiview(this, source, label)) return;

    const QString detail_type = core::to_qstring(core::member(detail_context, "type"));
    const bool from_detail =
        detail_return_armed && xtream_mode && (detail_type == u"movie" || detail_type == u"series");
    detail_return_active = from_detail;
    detail_return_armed = false;

    core::debug_print(QStringLiteral("Opening single source: ") + source);
    clear_status();
    _show_video_placeholder(false);

    const bool local = _is_local_file(source);
    direct_local_playback = local;
    if (local) {
        if (const std::optional<QString> folder = playback::local_parent_dir(source)) {
            last_local_dir = *folder;
            _update_config_value("lastLocalDir", core::js(*folder));
        } else {
            core::debug_print(QStringLiteral("Failed to persist last local directory"));
        }
    }

    QString key = resume_key;
    if (key.isEmpty() && !source.isEmpty() && !local && playback::is_on_demand_type(entry_type)) key = source;

    const QString display = label.isEmpty() ? tr("Stream") : label;
    const QString recording_name = record_name.isEmpty() ? display : record_name;
    current_channel_name = recording_name;

    double start = 0.0;
    if (!key.isEmpty()) {
        start = _maybe_prompt_resume(key);
        core::debug_print(QStringLiteral("Resume decision for key=") + key + QStringLiteral(": start_pos=") +
                         playback::format_seconds(start));
    }
    // The key becomes current only now: reports of the item that played
    // while the question was open stay under that item's own key.
    current_resume_key = key.isEmpty() ? std::nullopt : std::optional<QString>(key);
    pending_seek_position = start > 0 ? std::optional<double>(start) : std::nullopt;

    auto provider = _make_record_path_provider(recording_name);
    const std::optional<QString> record_path = provider();
    current_channel_index = -1;
    _show_video_loading_overlay(true);
    playback::listen_for_video_errors(this);
    if (local) playback::follow_local_file_end(this);
    videoWidget->play(source, record_path, provider);

    Json type = entry_type.isEmpty() ? Json(nullptr) : core::js(entry_type);
    if (type.is_null() && detail_context.is_object()) type = core::member(detail_context, "type");

    if (core::to_qstring(type) == u"live") {
        Json ctx = is_non_empty_map(epg_ctx) ? epg_ctx : Json::object();
        if (ctx.empty()) {
            Json stream_id = core::member(core::member(detail_context, "meta"), "stream_id");
            if (core::is_empty_value(stream_id)) stream_id = core::member(detail_context, "stream_id");
            const Json account = xtream_account.value_or(Json(nullptr));
            if (!core::is_empty_value(stream_id) && is_non_empty_map(account)) {
                ctx = Json{{"stream_id", stream_id}, {"account", account}, {"channel_name", core::ss(recording_name)}};
            }
        }
        _set_current_live_epg(ctx.empty() ? Json(nullptr) : ctx);
    }

    _record_last_channel(recording_name, source);
    add_recent_channel(recording_name, source, key.isEmpty() ? Json(nullptr) : core::js(key), type,
                       _current_live_epg.value_or(Json(nullptr)));
    _refresh_window_title(recording_name);
}

// ---- playback events -----------------------------------------------------

void MainWindow::_on_playback_started() {
    core::debug_print(QStringLiteral("mpv playback started"));
    const QString url = videoWidget ? videoWidget->current_url.value_or(QString()) : QString();
    _offline_playback_active = playback::is_same_local_file(url, offline_video_path);
    _apply_deinterlace(_get_config_bool("deinterlaceEnabled", true));
    if (videoWidget) videoWidget->setFocus();
    clear_status();
    _show_video_loading_overlay(false);
    _update_playlist_refresh_rate_limits();
    _show_video_placeholder(false);
    _update_play_button_icon(false, true);

    if (pending_seek_position && *pending_seek_position > 0) {
        const double pos = *pending_seek_position;
        player::MpvPlayer* mpv = videoWidget ? videoWidget->player : nullptr;
        core::Result<void> done = core::fail(QStringLiteral("no player"));
        if (mpv) {
            done = mpv->command({QStringLiteral("seek"), seek_arg(pos), QStringLiteral("absolute"),
                                 QStringLiteral("exact")});
        }
        if (done) core::debug_print(QStringLiteral("Seeking to resume position ") + playback::format_seconds(pos));
        else core::debug_print(QStringLiteral("Failed to seek to resume position: ") + done.error().message);
        pending_seek_position.reset();
    }
    _update_recording_menu_state();

    if (is_fullscreen || multiview_active) return;
    if (show_floating_toolbar && floatingToolbar) {
        _toolbar_hover_active = true;
        floatingToolbar->show();
        floatingToolbar->raise();
        if (_toolbar_autohide_timer) {
            _toolbar_autohide_timer->stop();
            _toolbar_autohide_timer->start(3000);
        }
    }
    _layout_overlays();
}

void MainWindow::_on_playback_failed() {
    core::debug_print(QStringLiteral("Playback failed. Current URL: ") +
                     (videoWidget ? videoWidget->current_url.value_or(QStringLiteral("None")) : QStringLiteral("None")) +
                     QStringLiteral(" Current channel: ") + current_channel_name.value_or(QStringLiteral("None")));
    _show_video_loading_overlay(false);
    _update_play_button_icon(true, false);
    _set_current_live_epg(nullptr);
    // When the offline clip itself cannot be played, playing it again would
    // only fail again, for ever: the status line says it instead.
    const QString failed = videoWidget ? videoWidget->current_url.value_or(QString()) : QString();
    if (playback::is_same_local_file(failed, offline_video_path)) {
        _offline_playback_active = false;
        show_status(QStringLiteral("Channel offline"), true);
        return;
    }
    play_offline_video();
}

void MainWindow::_on_playback_ended(const QString& reason) {
    core::debug_print(QStringLiteral("Playback ended: reason=") + reason);
    if (videoWidget && videoWidget->is_starting_new_playback()) {
        core::debug_print(QStringLiteral("PlaybackEnded ignored (new playback already starting)"));
        return;
    }
    _show_video_loading_overlay(false);
    _set_current_live_epg(nullptr);
    if (direct_local_playback && videoWidget && videoWidget->player) {
        player::MpvPlayer* mpv = videoWidget->player;
        core::Result<void> done =
            mpv->command({QStringLiteral("seek"), QStringLiteral("0"), QStringLiteral("absolute"), QStringLiteral("exact")});
        if (done) done = mpv->set_flag(QStringLiteral("pause"), true);
        if (done) {
            current_resume_key.reset();
            pending_seek_position.reset();
            _update_play_button_icon(true, false);
        } else {
            core::debug_print(QStringLiteral("Failed to reset local playback after end: ") + done.error().message);
        }
    }
    direct_local_playback = false;
}

void MainWindow::_on_buffer_state_changed(double percent, bool paused_for_cache) {
    const bool has_percent = percent >= 0;
    _toolbar_buffering = paused_for_cache;
    const double fill = has_percent ? std::clamp(percent, 0.0, 100.0) : 0.0;
    _buffer_fill_percent = _cache_fill_enabled() ? fill : 0.0;
    _update_buffer_bar_visibility();
    if (paused_for_cache && !is_fullscreen) _show_toolbar_for_interaction(false);
    if (!paused_for_cache) _maybe_hide_toolbar_fullscreen();
    _layout_overlays();
    _update_buffer_info_labels();
}

// ---- status line -----------------------------------------------------------

void MainWindow::show_status(const QString& text, bool error) {
    if (text.isEmpty()) {
        clear_status();
        return;
    }
    if (!error) return;
    // The line only ever says that the channel failed; the reason stays in
    // the diagnostic output.
    statusLabel->setText(tr("Channel error"));
    statusLabel->show();
    statusHideTimer->stop();
    statusHideTimer->start(3000);
}

void MainWindow::clear_status() {
    if (statusLabel) {
        statusLabel->clear();
        statusLabel->hide();
    }
    if (statusHideTimer && statusHideTimer->isActive()) statusHideTimer->stop();
}
