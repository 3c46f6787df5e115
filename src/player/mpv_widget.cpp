#include "player/mpv_widget.h"

#include "core/diagnostics.h"
#include "app_base/folders.h"
#include "core/clock.h"
#include "core/network_settings.h"
#include "platform/paths.h"
#include "player/background_players.h"
#include "player/gl_video_surface.h"
#include "player/live_rule.h"
#include "player/mpv_player.h"
#include "player/video_options.h"

#include <QDir>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QTextStream>
#include <QThread>

#include <clocale>
#include <cstdio>

namespace player {

namespace {

// A player built without a writer of its own still masks the credentials in
// the addresses it logs.
void write_to_stdout(const QString& prefix, const QString& message) {
    const QByteArray line = (core::redact(prefix) + QLatin1Char(' ') + core::redact(message) + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

QString text_of(const core::Error& e) { return e.message; }

}  // namespace

DebugWriter app_debug_writer() {
    return [](const QString& prefix, const QString& message) { core::debug_print(prefix, message); };
}

QString MPVWidget::_get_screenshots_dir() {
    const QString overridden = qEnvironmentVariable("TAVRIN_SCREENSHOTS_DIR");
    if (!overridden.isEmpty()) return overridden;
    if (app::platform_module_available()) return platform::get_screenshots_dir();
    return QDir::homePath() + QStringLiteral("/Pictures/TAVRIN");
}

MPVWidget::MPVWidget(QWidget* parent, MPVWidgetOptions options) : QWidget(parent) {
    _log_tag = options.tag;
    _debug_enabled = options.debug_enabled;
    _debug_cb = options.debug_cb ? std::move(options.debug_cb) : DebugWriter(&write_to_stdout);
    _owner = std::move(options.owner);

    screenshot_dir = _get_screenshots_dir();
    QDir().mkpath(screenshot_dir);  // a folder that cannot be made is still handed to the player

    // Queued: confirmation work runs after the event drain that detected it.
    connect(this, &MPVWidget::_playbackConfirmed, this, &MPVWidget::_on_playback_confirmed_slot,
            Qt::QueuedConnection);

    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &MPVWidget::_emit_right_click);

    uses_render_api = render_api();
    if (uses_render_api) {
        _pending_render_url.reset();
        QPointer<MPVWidget> self(this);
        _gl_surface = new GLVideoSurface(
            this, mpv(),
            [self] {
                if (self) self->_on_render_ready();
            },
            [self](const QString& msg) {
                if (self) self->_debug(QStringLiteral("render: ") + msg);
            });
        _gl_surface->setGeometry(rect());
        _gl_surface->lower();
    } else {
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
    }

    // libmpv parses and prints numbers in the C locale only.
    std::setlocale(LC_NUMERIC, "C");

    _mouse_overlay = new MouseOverlay(this);
    _mouse_overlay->setObjectName(QStringLiteral("mpvMouseOverlay"));
    _mouse_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    _mouse_overlay->setStyleSheet(QStringLiteral("#mpvMouseOverlay { background: transparent; }"));
    _mouse_overlay->setMouseTracking(true);
    _mouse_overlay->raise();

    _force_window = options.force_window;
    _keep_open_pause = options.keep_open_pause;
    if (!options.defer_player) create_player();
}

MPVWidget::~MPVWidget() {
    cleanup();
}

void MPVWidget::_debug(const QString& msg) const {
    if (!_debug_enabled) return;
    _debug_cb(QStringLiteral("[MPVWidget") + _log_tag + QLatin1Char(']'), msg);
}

void MPVWidget::create_player() {
    if (player || _ticket) return;
    core::Result<MpvPlayer*> created = MpvPlayer::create(mpv(), _player_options());
    if (!created) {
        _debug(QStringLiteral("Failed to create mpv player: ") + created.error().message);
        Q_EMIT errorOccurred(tr("The video player could not be started: %1").arg(created.error().message));
        return;
    }
    const QStringList lines = set_up_new_player(**created, _player_setup());
    _adopt_player(*created, lines);
}

void MPVWidget::create_player_in_background() {
    if (player || _ticket) return;
    _ticket = std::make_shared<PlayerTicket>();
    _setup_lines = std::make_shared<QStringList>();
    QPointer<MPVWidget> self(this);
    const PlayerSetup setup = _player_setup();
    // The core goes on setting up after initialising: a forced window gets its
    // video output then, and the core answers nobody meanwhile. The making
    // thread waits for that (a few seconds at most), not the GUI thread, and
    // it does so also for a player nobody wants any more, so that the next
    // player starts or ends only once this output has started. An output
    // opens an X input method on its own thread as it starts and closes it
    // as it ends, and libX11 changes the process's list of input methods
    // without a lock: two outputs starting or ending at once corrupt the heap.
    const bool wait_for_output = _force_window;
    const auto prepare = [setup, wait_for_output, lines = _setup_lines](MpvPlayer& created) {
        *lines = set_up_new_player(created, setup);
        for (int i = 0; wait_for_output && i < 600; ++i) {
            if (!created.get_string(QStringLiteral("current-vo")).value_or(QString()).isEmpty()) break;
            QThread::msleep(5);
        }
    };
    create_in_background(mpv(), _player_options(), prepare, _ticket, this, [self] {
        if (self) self->_on_player_arrived();
    });
}

void MPVWidget::_on_player_arrived() {
    if (!_ticket) return;
    std::optional<core::Result<MpvPlayer*>> outcome = _ticket->take(false);
    if (!outcome) return;
    _ticket.reset();
    const std::shared_ptr<QStringList> lines = std::exchange(_setup_lines, nullptr);
    const std::optional<QString> url = std::exchange(_url_waiting_for_player, std::nullopt);
    if (!*outcome) {
        _debug(QStringLiteral("Failed to create mpv player: ") + outcome->error().message);
        Q_EMIT errorOccurred(tr("The video player could not be started: %1").arg(outcome->error().message));
        if (_release_when_arrived) std::exchange(_release_when_arrived, {})();
        return;
    }
    _adopt_player(**outcome, lines ? *lines : QStringList());
    if (_release_when_arrived) {
        release_player_in_background(std::exchange(_release_when_arrived, {}));
        return;
    }
    Q_EMIT playerCreated();
    if (url && player) {
        if (!_render_ready()) _pending_render_url = url;
        else _load_url(*url, QStringLiteral("play failed: "));
    }
}

OptionMap MPVWidget::_player_options() {
    const QString yes = QStringLiteral("yes"), no = QStringLiteral("no");
    // On a platform without windows of the system (offscreen) the widget's id
    // names no window, and libmpv's OpenGL output crashes drawing into it:
    // such a player decodes and plays without showing video.
    const bool windowless = !uses_render_api && !embeddable_window_ids(QGuiApplication::platformName());
    OptionMap base;
    base.set(QStringLiteral("wid"),
             uses_render_api || windowless ? QVariant() : QVariant(wid_value(quint64(winId()))));
    base.set(QStringLiteral("osc"), false);
    base.set(QStringLiteral("player_operation_mode"), QStringLiteral("pseudo-gui"));
    base.set(QStringLiteral("input_default_bindings"), false);
    base.set(QStringLiteral("input_vo_keyboard"), false);
    base.set(QStringLiteral("input_cursor"), false);
    base.set(QStringLiteral("hwdec"), QStringLiteral("auto"));
    base.set(QStringLiteral("keep_open"), yes);
    base.set(QStringLiteral("force_window"), _force_window ? yes : no);
    base.set(QStringLiteral("vo"), QStringLiteral("gpu"));
    base.set(QStringLiteral("keep_open_pause"), _keep_open_pause ? yes : no);
    base.set(QStringLiteral("stream_lavf_o"),
             QStringLiteral("reconnect_streamed=1,reconnect_on_network_error=1,reconnect_delay_max=5"));
    base.set(QStringLiteral("screenshot_directory"), screenshot_dir);
    // The volume scale of the toolbar, the keys and the menus runs to 200.
    base.set(QStringLiteral("volume_max"), 200.0);
    base.set(QStringLiteral("audio_client_name"), QStringLiteral("Quarvo Player"));
    OptionMap options = mpv_ctor_options(base, _debug_enabled);
    if (uses_render_api) apply_render_api_options(options);
    if (windowless) {
        apply_windowless_options(options);
        _debug(QStringLiteral("No native window on platform ") + QGuiApplication::platformName()
               + QStringLiteral(": video output off"));
    }
    const OptionMap extra = extra_player_options();
    for (const auto& [key, value] : extra.entries()) options.set(key, value);

    // The program's global proxy, never the environment's (see network_settings.h).
    const QString proxy = core::global_proxy_url().value_or(QString());
    if (!proxy.isEmpty()) {
        options.set(QStringLiteral("http_proxy"), proxy);
        // Only host and port reach the log, never the user information.
        _debug(QStringLiteral("mpv created with http_proxy: ") + proxy.mid(proxy.lastIndexOf(QLatin1Char('@')) + 1));
    }

    return options;
}

QStringList set_up_new_player(MpvPlayer& player, const PlayerSetup& setup) {
    const QString yes = QStringLiteral("yes"), no = QStringLiteral("no");
    QStringList lines;
    mpv_after_create(player);

    if (player.set_property(QStringLiteral("osc"), QStringLiteral("no"))) {
        const QStringList rows[] = {{QStringLiteral("osc"), QStringLiteral("no")},
                                    {QStringLiteral("osd-bar"), QStringLiteral("no")},
                                    {QStringLiteral("input-cursor"), QStringLiteral("no")},
                                    {QStringLiteral("cursor-autohide"), QStringLiteral("no")}};
        for (const QStringList& row : rows)
            if (!player.command(QStringList{QStringLiteral("set")} + row)) break;
    }

    if (auto r = player.command({QStringLiteral("set"), QStringLiteral("screenshot-directory"), setup.screenshot_dir}))
        lines << QStringLiteral("Screenshot directory set to ") + setup.screenshot_dir;
    else
        lines << QStringLiteral("Failed to set screenshot directory: ") + text_of(r.error());

    auto vr = player.set_double(QStringLiteral("volume"), setup.volume);
    if (vr) vr = player.command({QStringLiteral("set"), QStringLiteral("volume"), QString::number(setup.volume)});
    if (vr) lines << QStringLiteral("Volume set to ") + QString::number(setup.volume);
    else lines << QStringLiteral("Failed to set initial volume: ") + text_of(vr.error());

    if (auto r = player.command({QStringLiteral("set"), QStringLiteral("mute"), setup.mute ? yes : no}))
        lines << QStringLiteral("Mute set to ") + (setup.mute ? QStringLiteral("True") : QStringLiteral("False"));
    else
        lines << QStringLiteral("Failed to set initial mute: ") + text_of(r.error());

    if (setup.list_audio_devices) {
        const QVariant devices = player.get_node(QStringLiteral("audio-device-list"));
        lines << QStringLiteral("Available audio devices: ") + QString::number(devices.toList().size());
        lines << QStringLiteral("Current audio device: ")
                     + player.get_string(QStringLiteral("audio-device")).value_or(QStringLiteral("unknown"));
    }
    return lines;
}

PlayerSetup MPVWidget::_player_setup() const {
    PlayerSetup setup;
    setup.screenshot_dir = screenshot_dir;
    if (_owner.get_saved_volume)
        if (std::optional<double> saved = _owner.get_saved_volume()) setup.volume = *saved;
    if (_owner.get_saved_mute)
        if (std::optional<bool> saved = _owner.get_saved_mute()) setup.mute = *saved;
    setup.list_audio_devices = _debug_enabled;
    return setup;
}

void MPVWidget::_adopt_player(MpvPlayer* created, const QStringList& setup_lines) {
    player = created;
    for (const QString& line : setup_lines) _debug(line);
    _register_observers();
    if (uses_render_api) _attach_render_surface();
}

void MPVWidget::_load_url(const QString& url, const QString& failure_prefix) {
    if (!player) {
        _debug(failure_prefix + QStringLiteral("no player"));
        return;
    }
    if (auto r = player->command({QStringLiteral("loadfile"), url, QStringLiteral("replace")}); !r)
        _debug(failure_prefix + text_of(r.error()));
    else
        _awaiting_start_file = true;
}

void MPVWidget::play(const QString& url, const std::optional<QString>& record_path,
                     RecordPathProvider record_path_provider) {
    if (url.isEmpty()) return;
    _starting_new_playback = true;
    _playback_restart_seen = false;
    _video_params_logged = false;
    playback_started = false;
    current_url = url;
    current_duration = 0.0;
    _frame_step_pending = false;
    _last_position_emit = 0.0;
    _last_time_pos.reset();
    _last_report_live = false;
    _debug(QStringLiteral("Starting playback: ") + url);
    _record_path_provider = std::move(record_path_provider);
    _stop_and_clear_for_new_playback();
    _pending_record_path = record_path;

    if (_error_timeout) {
        _error_timeout->stop();
        _error_timeout->deleteLater();
    }
    _error_timeout = new QTimer(this);
    _error_timeout->setSingleShot(true);
    connect(_error_timeout, &QTimer::timeout, this, &MPVWidget::_check_playback_timeout);
    _error_timeout->start(start_timeout_ms);

    if (!player && _ticket) {
        _url_waiting_for_player = url;
        _debug(QStringLiteral("player still starting -> playback deferred"));
        return;
    }
    if (!player) {
        _debug(QStringLiteral("Failed to unpause before play: no player"));
    } else if (auto r = player->set_flag(QStringLiteral("pause"), false); !r) {
        _debug(QStringLiteral("Failed to unpause before play: ") + text_of(r.error()));
    }

    if (!_render_ready()) {
        _pending_render_url = url;
        _debug(QStringLiteral("render context not ready yet -> playback deferred"));
        return;
    }
    _load_url(url, QStringLiteral("play failed: "));
}

void MPVWidget::_check_playback_timeout() {
    _starting_new_playback = false;
    if (!playback_started) {
        _debug(QStringLiteral("Playback timeout reached for url=") + current_url.value_or(QString())
               + QStringLiteral(" - emitting playbackFailed"));
        Q_EMIT playbackFailed();
    }
}

void MPVWidget::_on_playback_confirmed_slot() {
    if (playback_started) return;
    playback_started = true;
    _starting_new_playback = false;
    if (_error_timeout) {
        _error_timeout->stop();
        _error_timeout->deleteLater();
        _error_timeout = nullptr;
    }
    Q_EMIT playbackStarted();
    _debug(QStringLiteral("Playback confirmed (time-pos or frame-count > 0)"));
    _log_video_pipeline();
    if (_pending_record_path && !_pending_record_path->isEmpty()) {
        const QString path = *_pending_record_path;
        _debug(QStringLiteral("Starting deferred recording: ") + path);
        set_record_path(path);
        _pending_record_path.reset();
    }
}

void MPVWidget::_log_video_pipeline() {
    if (!_debug_enabled) return;
    if (!player) {
        _debug(QStringLiteral("Could not read video pipeline info: no player"));
        return;
    }
    // What the player told before its first picture, not asked now: at a
    // start the core is at its busiest, and the window would wait for it
    // (at every cell of a grid).
    const QVariant vo_told = observed(u"current-vo");
    const QVariant hwdec_told = observed(u"hwdec-current");
    const QString vo = vo_told.isNull() ? QString() : vo_told.toString();
    const QString hwdec = hwdec_told.isNull() || hwdec_told.toString().isEmpty() ? QStringLiteral("None") : hwdec_told.toString();
    _debug(QStringLiteral("video pipeline: vo=") + (vo.isEmpty() ? QStringLiteral("None") : vo)
           + QStringLiteral(" hwdec=") + hwdec);
    static const QStringList accelerated = {QStringLiteral("gpu"), QStringLiteral("gpu-next"), QStringLiteral("libmpv")};
    if (!vo.isEmpty() && !accelerated.contains(vo))
        _debug(QStringLiteral("WARNING: mpv fell back to vo=") + vo
               + QStringLiteral("; OpenGL is unavailable so decoding is on the CPU"));
}

void MPVWidget::_emit_buffering_state() {
    Q_EMIT bufferingChanged(_buffering_percent.value_or(-1.0), _paused_for_cache);
}

// --- recording -------------------------------------------------------------

bool MPVWidget::_set_stream_record(const QString& path) {
    if (!player) {
        _debug(QStringLiteral("Failed to set stream-record: no player"));
        return false;
    }
    if (auto r = player->command({QStringLiteral("set"), QStringLiteral("stream-record"), path}); !r) {
        _debug(QStringLiteral("Failed to set stream-record: ") + text_of(r.error()));
        return false;
    }
    _debug(QStringLiteral("Set mpv stream-record -> ") + path);
    return true;
}

void MPVWidget::set_record_path(const std::optional<QString>& record_path, RecordPathProvider record_path_provider) {
    if (record_path_provider) _record_path_provider = std::move(record_path_provider);
    const bool has_path = record_path && !record_path->isEmpty();
    if (!has_path) {
        current_record_path.reset();
        _set_stream_record(QString());
        if (recording_active) {
            recording_active = false;
            Q_EMIT recordingStopped();
        }
        return;
    }
    if (!_set_stream_record(*record_path)) {
        // A refused recording is not shown as running.
        Q_EMIT errorOccurred(tr("Recording could not be started: %1").arg(*record_path));
        return;
    }
    current_record_path = record_path;
    recording_active = true;
    Q_EMIT recordingStarted(*record_path);
}

bool MPVWidget::stream_read_to_end() const {
    if (player == nullptr) return false;
    return player->get_node(QStringLiteral("demuxer-cache-state")).toMap().value(QStringLiteral("eof")).toBool();
}

void MPVWidget::set_recording_mode(bool enabled, bool low_latency) {
    struct Row {
        const char* max_bytes;
        const char* back_bytes;
        const char* cache_secs;
        const char* line;
    };
    static constexpr Row low{"52428800", "0", "2", "Recording mode: Low Latency (minimal buffering)"};
    static constexpr Row buffered{"104857600", "0", "10", "Recording mode: Buffered (larger cache for weak connections)"};
    static constexpr Row disabled{"104857600", "0", "10",
                                  "Recording mode disabled: default buffered cache (10s) configured"};
    const Row& row = !enabled ? disabled : (low_latency ? low : buffered);
    if (!player) {
        _debug(QStringLiteral("Failed to configure recording mode: no player"));
        return;
    }
    const std::pair<const char*, const char*> steps[] = {
        {"demuxer-max-bytes", row.max_bytes}, {"demuxer-max-back-bytes", row.back_bytes}, {"cache-secs", row.cache_secs}};
    for (const auto& [name, value] : steps) {
        if (auto r = player->set_property(QString::fromLatin1(name), QString::fromLatin1(value)); !r) {
            _debug(QStringLiteral("Failed to configure recording mode: ") + QString::fromLatin1(name)
                   + QStringLiteral(": ") + text_of(r.error()));
            return;
        }
    }
    _debug(QString::fromLatin1(row.line));
}

// --- bookkeeping -----------------------------------------------------------

void MPVWidget::_stop_and_clear_for_new_playback() {
    if (recording_active) {
        _debug(QStringLiteral("Stopping active recording before new playback"));
        _set_stream_record(QString());
        recording_active = false;
        current_record_path.reset();
        Q_EMIT recordingStopped();
    }
    _pending_record_path.reset();
    bool has_content = false;
    if (player) {
        const std::optional<bool> idle = player->get_flag(QStringLiteral("idle-active"));
        const std::optional<QString> path = player->get_string(QStringLiteral("path"));
        has_content = idle && !*idle && path && !path->isEmpty();
    }
    if (!has_content) {
        _debug(QStringLiteral("No active playback to clear"));
        return;
    }
    if (auto r = player->command({QStringLiteral("stop")}); !r)
        _debug(QStringLiteral("Failed to stop playback: ") + text_of(r.error()));
    else
        _debug(QStringLiteral("Stopped playback to clear state"));
}

void MPVWidget::_maybe_emit_position(double pos) {
    const double now = double(core::clock().monotonic_ms()) / 1000.0;
    if (_last_position_emit != 0.0 && now - _last_position_emit < position_emit_interval) return;
    // A widget nobody follows the position of (a multi-view cell) skips
    // the signal and the live rule behind it.
    static const QMetaMethod position_signal = QMetaMethod::fromSignal(&MPVWidget::positionUpdated);
    if (!isSignalConnected(position_signal)) return;
    // A live stream's length is only what has arrived so far: it has none.
    _last_report_live = is_live_stream();
    Q_EMIT positionUpdated(pos, _last_report_live ? 0.0 : current_duration);
    _last_position_emit = now;
}

std::optional<MPVWidget::PlaybackPoint> MPVWidget::playback_point() const {
    if (!_playback_restart_seen) return std::nullopt;
    // The observed position trails the player by the events not yet
    // drained (a seek just made shows only in the player's own answer);
    // once the player has stopped, it is all there is. The player is asked
    // for a moment only: one that is busy (with its audio output, say) holds
    // its core for long, or for good, and every end of a playback asks, the
    // window's close among them.
    std::optional<double> now =
        player ? player->get_double_within(QStringLiteral("time-pos"), std::chrono::milliseconds(250)) : std::nullopt;
    if (!now) now = _last_time_pos;
    if (!now) return std::nullopt;
    return PlaybackPoint{*now, _last_report_live ? 0.0 : current_duration};
}

bool MPVWidget::is_live_stream() const {
    if (player == nullptr) return false;
    return player::is_live_stream(read_stream_shape([this](const QString& name) { return observed(name); }));
}

core::Result<void> MPVWidget::step_frame(bool back) {
    if (player == nullptr) return core::fail(QStringLiteral("no player"));
    if (back) return player->command({QStringLiteral("frame-back-step")});
    _frame_step_pending = player->get_flag(QStringLiteral("pause")).value_or(false);
    core::Result<void> done = player->command({QStringLiteral("frame-step")});
    if (!done) _frame_step_pending = false;
    return done;
}

bool MPVWidget::_is_local_playback() const {
    if (_owner.direct_local_playback) {
        try {
            return _owner.direct_local_playback();
        } catch (...) {
        }
    }
    return is_local_path(current_url.value_or(QString()));
}

// --- render-surface hooks --------------------------------------------------

void MPVWidget::_attach_render_surface() {
    if (!_gl_surface || !player) return;
    _gl_surface->attach(player);
}

bool MPVWidget::_render_ready() const {
    return !_gl_surface || _gl_surface->has_render_context();
}

void MPVWidget::_on_render_ready() {
    const std::optional<QString> url = std::exchange(_pending_render_url, std::nullopt);
    if ((!url || url->isEmpty()) && player && _gl_surface && _gl_surface->render_contexts_made() > 1) {
        _debug(QStringLiteral("render context re-created -> restoring video"));
        QPointer<MPVWidget> self(this);
        restore_video_after_new_render_context(this, [self]() -> MpvPlayer* { return self ? self->player : nullptr; });
        return;
    }
    if (!url || url->isEmpty() || !player) return;
    _debug(QStringLiteral("render context ready -> starting deferred playback"));
    _load_url(*url, QStringLiteral("deferred play failed: "));
}

void MPVWidget::release_render_surface() {
    if (!_gl_surface) return;
    _gl_surface->detach();
}

// --- teardown --------------------------------------------------------------

void MPVWidget::cleanup() {
    _url_waiting_for_player.reset();
    _release_when_arrived = {};
    // A player still being made draws into this widget's window: it ends
    // before the widget can.
    _setup_lines.reset();
    if (std::shared_ptr<PlayerTicket> ticket = std::exchange(_ticket, nullptr)) {
        if (std::optional<core::Result<MpvPlayer*>> outcome = ticket->take(true); outcome && *outcome)
            delete **outcome;
    }
    if (!player) return;
    release_render_surface();
    if (auto r = player->command({QStringLiteral("stop")}); !r)
        _debug(QStringLiteral("stop() failed during cleanup, continuing: ") + text_of(r.error()));
    // No wakeup may reach this widget once the player is gone.
    player->api()->mpv_set_wakeup_callback(player->handle(), nullptr, nullptr);
    _observed.clear();
    _replies.clear();
    MpvPlayer* ending = std::exchange(player, nullptr);
    delete ending;  // terminate-and-destroy; waits for the player's threads
}

void MPVWidget::release_player_in_background(std::function<void()> done) {
    _url_waiting_for_player.reset();
    if (_ticket) {
        _release_when_arrived = std::move(done);
        return;
    }
    if (!player) {
        if (done) done();
        return;
    }
    release_render_surface();
    // No wakeup may reach this widget once the player is going; ending it
    // stops its playback too.
    player->api()->mpv_set_wakeup_callback(player->handle(), nullptr, nullptr);
    _observed.clear();
    _replies.clear();
    destroy_in_background(std::exchange(player, nullptr), this, std::move(done));
}

void MPVWidget::abandon_player() {
    _url_waiting_for_player.reset();
    _release_when_arrived = {};
    _setup_lines.reset();
    // While the player is being made, the making thread holds the ticket
    // too: with this widget's share gone, the ticket, and the player with
    // it, ends on that thread as soon as the player is made.
    _ticket.reset();
    if (player) release_player_in_background({});
}

void MPVWidget::command_with_reply(const QStringList& args, CommandReply replied) {
    if (!player) {
        if (replied) replied(core::fail(QStringLiteral("no player")));
        return;
    }
    const uint64_t id = replied ? ++_last_reply_id : 0;
    if (core::Result<void> queued = player->command_async(args, id); !queued) {
        if (replied) replied(queued);
        return;
    }
    if (replied) _replies.emplace_back(id, std::move(replied));
}

void MPVWidget::closeEvent(QCloseEvent* event) {
    cleanup();
    QWidget::closeEvent(event);
}

// --- diagnostics -----------------------------------------------------------

QString format_video_param(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'f', 6);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        if (value.canConvert<QString>()) return value.toString();
        QString out;
        QDebug(&out).noquote() << value;
        return out;
    }
}

QStringList video_params_lines(const QVariantMap& params) {
    static const char* const order[] = {
        "pixelformat", "average-bpp", "w", "h", "dw", "dh", "crop-x", "crop-y", "crop-w", "crop-h", "aspect",
        "aspect-name", "par", "sar", "sar-name", "colormatrix", "colorlevels", "primaries", "gamma", "sig-peak",
        "light", "chroma-location", "stereo-in", "rotate"};
    QStringList lines;
    QSet<QString> written;
    for (const char* name : order) {
        const QString key = QString::fromLatin1(name);
        auto it = params.constFind(key);
        if (it == params.constEnd()) continue;
        lines << QStringLiteral("  ") + key + QLatin1Char('=') + format_video_param(*it);
        written.insert(key);
    }
    // QVariantMap iterates in code-point order of its keys.
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        if (!written.contains(it.key()))
            lines << QStringLiteral("  ") + it.key() + QLatin1Char('=') + format_video_param(*it);
    return lines;
}

void MPVWidget::_log_video_params(const QVariant& params) {
    if (!_debug_enabled || _video_params_logged) return;
    if (params.typeId() != QMetaType::QVariantMap) return;
    const QVariantMap map = params.toMap();
    if (map.isEmpty()) return;
    _video_params_logged = true;
    _debug(QStringLiteral("video-params:"));
    for (const QString& line : video_params_lines(map)) _debug(line);
}

}  // namespace player
