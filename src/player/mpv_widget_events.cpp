// How MPVWidget follows its player: the observed properties (declared once,
// in one table that drives both observing and dispatch), the event drain on
// the GUI thread, and the handlers that turn changes into signals.
#include "player/mpv_widget.h"

#include "player/mpv_player.h"

#include <QCursor>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>

namespace player {

namespace {

// The address a stream error line is about ("Failed to open <address>."),
// when it names one.
std::optional<QString> stream_error_address(const QString& message) {
    static const QString prefix = QStringLiteral("Failed to open ");
    if (!message.startsWith(prefix)) return std::nullopt;
    QString address = message.mid(prefix.size()).trimmed();
    if (address.endsWith(QLatin1Char('.'))) address.chop(1);
    return address;
}

struct ObservedProperty {
    const char* name;
    mpv_format format;
    void (MPVWidget::*handler)(const QVariant&);
};

// In registration order; the index is the observer's reply id. Every value
// is also kept (see MPVWidget::observed), so what the interface shows is read
// without waiting for the player; a property without a handler is only kept.
constexpr ObservedProperty OBSERVED_PROPERTIES[] = {
    {"fullscreen", MPV_FORMAT_FLAG, &MPVWidget::on_fullscreen_change},
    {"volume", MPV_FORMAT_DOUBLE, &MPVWidget::on_volume_change},
    {"mute", MPV_FORMAT_FLAG, &MPVWidget::on_mute_change},
    {"pause", MPV_FORMAT_FLAG, &MPVWidget::on_pause_change},
    {"time-pos", MPV_FORMAT_DOUBLE, &MPVWidget::on_time_pos_change},
    {"estimated-frame-count", MPV_FORMAT_INT64, &MPVWidget::on_frame_count_change},
    {"duration", MPV_FORMAT_DOUBLE, &MPVWidget::on_duration_change},
    {"video-params", MPV_FORMAT_NODE, &MPVWidget::on_video_params_change},
    {"eof-reached", MPV_FORMAT_FLAG, &MPVWidget::on_eof_reached},
    {"cache-buffering-state", MPV_FORMAT_INT64, &MPVWidget::on_buffering_change},
    {"paused-for-cache", MPV_FORMAT_FLAG, &MPVWidget::on_paused_for_cache},
    // What the buffer bar and the live rule read.
    {"seekable", MPV_FORMAT_FLAG, nullptr},
    {"partially-seekable", MPV_FORMAT_FLAG, nullptr},
    {"demuxer-cache-state", MPV_FORMAT_NODE, nullptr},
    {"demuxer-cache-duration", MPV_FORMAT_DOUBLE, nullptr},
    {"demuxer-cache-time", MPV_FORMAT_DOUBLE, nullptr},
    {"cache-secs", MPV_FORMAT_DOUBLE, nullptr},
    // Whether a stream is loaded, which the placeholder's rule polls.
    {"path", MPV_FORMAT_STRING, nullptr},
    // The video pipeline a start reports in debug output.
    {"current-vo", MPV_FORMAT_STRING, nullptr},
    {"hwdec-current", MPV_FORMAT_STRING, nullptr},
};

QVariant property_value(const mpv_event_property& prop) {
    if (!prop.data) return {};
    switch (prop.format) {
    case MPV_FORMAT_FLAG:
        return *static_cast<int*>(prop.data) != 0;  // libmpv flags are ints
    case MPV_FORMAT_DOUBLE:
        return *static_cast<double*>(prop.data);
    case MPV_FORMAT_INT64:
        return qint64(*static_cast<int64_t*>(prop.data));
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(*static_cast<char**>(prop.data));
    case MPV_FORMAT_NODE:
        return node_to_variant(*static_cast<mpv_node*>(prop.data));
    default:
        return {};
    }
}

QString end_reason_name(mpv_end_file_reason reason) {
    switch (reason) {
    case MPV_END_FILE_REASON_EOF: return QStringLiteral("eof");
    case MPV_END_FILE_REASON_STOP: return QStringLiteral("stop");
    case MPV_END_FILE_REASON_QUIT: return QStringLiteral("quit");
    case MPV_END_FILE_REASON_ERROR: return QStringLiteral("error");
    case MPV_END_FILE_REASON_REDIRECT: return QStringLiteral("redirect");
    }
    return QStringLiteral("unknown");
}

bool truthy(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.canConvert<double>()) return v.toDouble() != 0.0;
    return !v.toString().isEmpty();
}

std::optional<double> as_number(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

}  // namespace

QString format_event(const MpvApi& api, const mpv_event& event) {
    QStringList fields;
    const char* name = api.mpv_event_name(event.event_id);
    fields << QStringLiteral("event_id=") + QString::fromUtf8(name ? name : "?");
    fields << QStringLiteral("error=") + QString::number(event.error);
    fields << QStringLiteral("reply_userdata=") + QString::number(event.reply_userdata);
    if (event.error < 0) fields << QStringLiteral("error_string=") + QString::fromUtf8(api.mpv_error_string(event.error));
    if (event.data) {
        switch (event.event_id) {
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<const mpv_event_end_file*>(event.data);
            fields << QStringLiteral("reason=") + end_reason_name(end->reason);
            if (end->error) fields << QStringLiteral("file_error=") + QString::fromUtf8(api.mpv_error_string(end->error));
            break;
        }
        case MPV_EVENT_PROPERTY_CHANGE:
            fields << QStringLiteral("data=") + QString::fromUtf8(static_cast<const mpv_event_property*>(event.data)->name);
            break;
        case MPV_EVENT_LOG_MESSAGE:
            fields << QStringLiteral("data=") + QString::fromUtf8(static_cast<const mpv_event_log_message*>(event.data)->text).trimmed();
            break;
        case MPV_EVENT_CLIENT_MESSAGE: {
            const auto* msg = static_cast<const mpv_event_client_message*>(event.data);
            QStringList args;
            for (int i = 0; i < msg->num_args; ++i) args << QString::fromUtf8(msg->args[i]);
            fields << QStringLiteral("data=") + args.join(QLatin1Char(' '));
            break;
        }
        default:
            break;
        }
    }
    return fields.join(QStringLiteral(", "));
}

void MPVWidget::_register_observers() {
    const MpvApi* api = player->api();
    mpv_handle* h = player->handle();
    // Errors always: a filter the player cannot make is told only there.
    api->mpv_request_log_messages(h, _debug_enabled ? "terminal-default" : "error");
    _observed.assign(std::size(OBSERVED_PROPERTIES), QVariant());
    for (size_t i = 0; i < std::size(OBSERVED_PROPERTIES); ++i)
        api->mpv_observe_property(h, i, OBSERVED_PROPERTIES[i].name, OBSERVED_PROPERTIES[i].format);
    api->mpv_set_wakeup_callback(h, &MPVWidget::_on_mpv_wakeup, this);
}

QVariant MPVWidget::observed(QStringView name) const {
    for (size_t i = 0; i < std::size(OBSERVED_PROPERTIES) && i < _observed.size(); ++i)
        if (name == QLatin1StringView(OBSERVED_PROPERTIES[i].name)) return _observed[i];
    return {};
}

void MPVWidget::_on_mpv_wakeup(void* ctx) {
    // Any libmpv thread: only queue one drain on the GUI thread. cleanup()
    // unregisters this callback before the widget can go away.
    auto* self = static_cast<MPVWidget*>(ctx);
    if (self->_drain_queued.exchange(true)) return;
    QMetaObject::invokeMethod(self, &MPVWidget::_drain_events, Qt::QueuedConnection);
}

void MPVWidget::_drain_events() {
    _drain_queued.store(false);
    QPointer<MPVWidget> self(this);
    MpvPlayer* const draining = player;
    // A handler's receiver may clean up or delete this widget; stop then.
    while (self && player && player == draining) {
        mpv_event* ev = player->api()->mpv_wait_event(player->handle(), 0);
        if (!ev || ev->event_id == MPV_EVENT_NONE) break;
        if (MPV_LOG_ALL_EVENTS && _debug_enabled)
            _debug(QStringLiteral("mpv event: ") + format_event(*player->api(), *ev));
        switch (ev->event_id) {
        case MPV_EVENT_PROPERTY_CHANGE: {
            if (ev->reply_userdata >= std::size(OBSERVED_PROPERTIES)) break;
            const ObservedProperty& observed_property = OBSERVED_PROPERTIES[ev->reply_userdata];
            QVariant value = property_value(*static_cast<mpv_event_property*>(ev->data));
            if (ev->reply_userdata < _observed.size()) _observed[ev->reply_userdata] = value;
            if (observed_property.handler != nullptr) (this->*observed_property.handler)(value);
            break;
        }
        case MPV_EVENT_PLAYBACK_RESTART:
            on_playback_restart();
            break;
        case MPV_EVENT_START_FILE:
            _awaiting_start_file = false;
            break;
        case MPV_EVENT_COMMAND_REPLY:
        case MPV_EVENT_SET_PROPERTY_REPLY: {
            player->request_replied();
            if (ev->error < 0)
                _debug(QStringLiteral("queued request failed: ") + QString::fromUtf8(player->api()->mpv_error_string(ev->error)));
            if (ev->event_id != MPV_EVENT_COMMAND_REPLY || ev->reply_userdata == 0) break;
            const auto waiting = std::find_if(_replies.begin(), _replies.end(),
                                              [id = ev->reply_userdata](const auto& entry) { return entry.first == id; });
            if (waiting == _replies.end()) break;
            // Taken out first: the answer may queue another request, or
            // clean this widget up.
            const CommandReply replied = std::move(waiting->second);
            _replies.erase(waiting);
            if (ev->error < 0) replied(std::unexpected(player->error(ev->error)));
            else replied({});
            break;
        }
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<mpv_event_end_file*>(ev->data);
            const bool is_error = end->reason == MPV_END_FILE_REASON_ERROR;
            const QString file_error = is_error ? QString::fromUtf8(player->api()->mpv_error_string(end->error))
                                                : QString();
            on_end_file(end_reason_name(end->reason), ev->error, file_error);
            break;
        }
        case MPV_EVENT_CLIENT_MESSAGE: {
            const auto* msg = static_cast<mpv_event_client_message*>(ev->data);
            QStringList args;
            for (int i = 0; i < msg->num_args; ++i) args << QString::fromUtf8(msg->args[i]);
            on_client_message(args);
            break;
        }
        case MPV_EVENT_LOG_MESSAGE: {
            const auto* log = static_cast<mpv_event_log_message*>(ev->data);
            QString text = QString::fromUtf8(log->text);
            while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
            _mpv_log(QString::fromUtf8(log->level), QString::fromUtf8(log->prefix), text);
            break;
        }
        default:
            break;
        }
    }
}

void MPVWidget::on_fullscreen_change(const QVariant& value) {
    if (truthy(value)) {
        Q_EMIT fullscreenRequested();
        if (player) player->set_flag(QStringLiteral("fullscreen"), false);
    }
    _debug(QStringLiteral("mpv fullscreen property changed -> ") + (value.isNull() ? QStringLiteral("None")
                                                                                  : (truthy(value) ? QStringLiteral("True") : QStringLiteral("False"))));
}

void MPVWidget::on_volume_change(const QVariant& value) {
    if (!_owner.save_volume || value.isNull()) return;
    try {
        _owner.save_volume(value.toDouble());
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to save volume: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::on_mute_change(const QVariant& value) {
    if (!_owner.save_mute || value.isNull()) return;
    try {
        _owner.save_mute(truthy(value));
    } catch (const std::exception& e) {
        _debug(QStringLiteral("Failed to save mute: ") + QString::fromUtf8(e.what()));
    }
}

void MPVWidget::on_pause_change(const QVariant& value) {
    const bool paused = truthy(value);
    // A forward frame step from a pause unpauses for one frame; that
    // unpause is the step's own, never a resume.
    const bool frame_step = !paused && _frame_step_pending;
    _frame_step_pending = false;
    // A synchronous read, waiting for the player's core: only for a widget
    // someone follows the pauses of (a multi-view cell is not).
    static const QMetaMethod pause_signal = QMetaMethod::fromSignal(&MPVWidget::pauseToggled);
    double position = 0.0;
    if (player && isSignalConnected(pause_signal))
        position = player->get_double(QStringLiteral("time-pos")).value_or(0.0);
    if (paused) {
        _debug(QStringLiteral("mpv paused -> stopping recording"));
        _set_stream_record(QString());
        current_record_path.reset();
        if (recording_active) {
            recording_active = false;
            Q_EMIT recordingStopped();
        }
    } else {
        if (_starting_new_playback) {
            _debug(QStringLiteral("mpv unpaused during new playback start - skipping recording here"));
            return;
        }
        auto start_recording = [this](const QString& path) {
            if (_set_stream_record(path)) {
                current_record_path = path;
                recording_active = true;
                Q_EMIT recordingStarted(path);
            } else {
                current_record_path.reset();
                Q_EMIT errorOccurred(tr("Recording could not be started: %1").arg(path));
            }
        };
        if (_record_path_provider) {
            // Dropping the buffers brings a live stream back to its live
            // edge; on a seekable item it would jump ahead of where the
            // pause stopped, and a frame step only looks like a resume.
            if (_is_local_playback()) {
                _debug(QStringLiteral("Skipping drop-buffers on resume (local file)"));
            } else if (frame_step) {
                _debug(QStringLiteral("Skipping drop-buffers on resume (frame step)"));
            } else if (!is_live_stream()) {
                _debug(QStringLiteral("Skipping drop-buffers on resume (seekable stream)"));
            } else if (player && !player->get_string(QStringLiteral("path")).value_or(QString()).isEmpty()) {
                if (auto r = player->command({QStringLiteral("drop-buffers")}))
                    _debug(QStringLiteral("Dropped buffers on resume"));
                else
                    _debug(QStringLiteral("drop-buffers on resume failed: ") + r.error().message);
            }
            std::optional<QString> path;
            try {
                path = _record_path_provider();
            } catch (...) {
                path.reset();
            }
            if (path && !path->isEmpty()) {
                _debug(QStringLiteral("mpv unpaused -> starting new recording: ") + *path);
                start_recording(*path);
            } else {
                current_record_path.reset();
                _debug(QStringLiteral("mpv unpaused with no record path"));
            }
        } else if (current_record_path) {
            _debug(QStringLiteral("mpv unpaused -> resuming recording (no provider)"));
            start_recording(*current_record_path);
        } else {
            _debug(QStringLiteral("mpv unpaused with no record path"));
        }
    }
    Q_EMIT pauseToggled(paused, position);
}

void MPVWidget::_confirm_if_started(const QVariant& value) {
    const std::optional<double> v = as_number(value);
    if (v && *v > 0 && !playback_started && _playback_restart_seen) Q_EMIT _playbackConfirmed();
}

void MPVWidget::on_time_pos_change(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return;
    // A position queued before this playback's first picture may still be
    // the previous item's.
    if (_playback_restart_seen) _last_time_pos = value.toDouble();
    _confirm_if_started(value);
    _maybe_emit_position(value.toDouble());
}

void MPVWidget::on_frame_count_change(const QVariant& value) {
    _confirm_if_started(value);
}

void MPVWidget::on_duration_change(const QVariant& value) {
    current_duration = as_number(value).value_or(0.0);
}

void MPVWidget::on_video_params_change(const QVariant& value) {
    if (value.typeId() == QMetaType::QVariantMap && !value.toMap().isEmpty()) _log_video_params(value);
}

void MPVWidget::on_eof_reached(const QVariant& value) {
    if (!truthy(value)) return;
    _debug(QStringLiteral("mpv reached end of stream"));
    Q_EMIT streamEnded();
}

void MPVWidget::on_buffering_change(const QVariant& value) {
    _buffering_percent = as_number(value);
    _emit_buffering_state();
}

void MPVWidget::on_paused_for_cache(const QVariant& value) {
    _paused_for_cache = truthy(value);
    _emit_buffering_state();
}

void MPVWidget::on_playback_restart() {
    _playback_restart_seen = true;
    _debug(QStringLiteral("mpv event: playback-restart"));
}

void MPVWidget::on_end_file(const QString& reason, int error, const QString& file_error) {
    _debug(QStringLiteral("mpv event end-file reason=%1 error=%2 file_error=%3 url=%4")
               .arg(reason)
               .arg(error)
               .arg(file_error.isEmpty() ? QStringLiteral("None") : file_error, current_url.value_or(QStringLiteral("None"))));
    const bool failed = error != 0 || reason.toLower() == QLatin1String("error")
                        || file_error.toLower().contains(QLatin1String("loading failed"));
    if (failed && _awaiting_start_file) {
        // The file a new load replaces failed late: the new one has not begun.
        _debug(QStringLiteral("Failure of the replaced file, not of the new one: reason=%1").arg(reason));
    } else if (failed) {
        _debug(QStringLiteral("Triggering playbackFailed from end-file: reason=%1 file_error=%2").arg(reason, file_error));
        Q_EMIT playbackFailed();
        return;
    }
    Q_EMIT playbackEnded(reason.toLower());
}

void MPVWidget::on_client_message(const QStringList& args) {
    if (args.isEmpty()) return;
    const QString& what = args.first();
    QPointer<MPVWidget> self(this);
    if (what == QLatin1String("qt-right-click")) {
        _debug(QStringLiteral("Received mpv client-message: qt-right-click"));
        (void)request_right_click(QCursor::pos());
    } else if (what == QLatin1String("qt-left-dbl")) {
        _debug(QStringLiteral("Received mpv client-message: qt-left-dbl"));
        QTimer::singleShot(0, this, [self] {
            if (self) Q_EMIT self->doubleClicked();
        });
    } else if (what == QLatin1String("qt-left-click")) {
        _debug(QStringLiteral("Received mpv client-message: qt-left-click"));
    }
}

void MPVWidget::_mpv_log(const QString& level, const QString& component, const QString& message) {
    QPointer<MPVWidget> self(this);
    Q_EMIT logMessage(level, component, message);
    if (!self || !_debug_enabled) return;
    _debug(QStringLiteral("mpv [") + level + QStringLiteral("] ") + component + QStringLiteral(": ") + message);
    if (component == QLatin1String("stream") && level.toLower() == QLatin1String("error") && !_awaiting_start_file) {
        // The player hands its log lines over only once no other event
        // waits, so a line about the file a new load replaced can come after
        // the new file has begun: it is no failure of the new one.
        if (const auto about = stream_error_address(message); about && current_url && *about != *current_url) {
            _debug(QStringLiteral("Stream error of a replaced file, not of the current one: ") + *about);
            return;
        }
        _debug(QStringLiteral("mpv stream error detected -> playbackFailed"));
        Q_EMIT playbackFailed();
    }
}

}  // namespace player
