// MPVWidget: one libmpv player inside a Qt widget (the main video area and
// every multi-view cell own one). It creates the player, starts streams and
// confirms them, relays the player's state as signals, records through the
// player, turns mouse input over the video into signals, and tears the player
// down. Lives on the GUI thread; libmpv's events are drained there too (the
// wakeup callback only queues a drain), so no field is shared between threads.
#pragma once

#include "core/result.h"
#include "player/libmpv.h"

#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace player {

class GLVideoSurface;
class MpvPlayer;
class OptionMap;
class PlayerTicket;

// How a new player is set up before it is used. These steps only talk to the
// player, so a player made in the background is set up there as well.
struct PlayerSetup {
    QString screenshot_dir;
    double volume = 100.0;
    bool mute = false;
    bool list_audio_devices = false;
};
// Runs the set-up; returns the lines to log, in order.
QStringList set_up_new_player(MpvPlayer& player, const PlayerSetup& setup);

// What the widget may ask of its owner. Every member is optional: an empty
// one counts as not offered. All are called on the GUI thread.
struct MPVWidgetOwner {
    std::function<std::optional<double>()> get_saved_volume;
    std::function<std::optional<bool>()> get_saved_mute;
    std::function<void(double)> save_volume;
    std::function<void(bool)> save_mute;
    std::function<bool()> direct_local_playback;  // true: the current playback is a local file
};

// A fresh record file path for the playing channel, or none when recording is off.
using RecordPathProvider = std::function<std::optional<QString>()>;
// Writes one diagnostic line made of a prefix and a message.
using DebugWriter = std::function<void(const QString& prefix, const QString& message)>;

struct MPVWidgetOptions {
    bool debug_enabled = false;
    DebugWriter debug_cb;  // empty: standard output
    bool force_window = false;
    QString tag;
    bool defer_player = false;
    bool keep_open_pause = true;
    MPVWidgetOwner owner;
};

class MPVWidget : public QWidget {
    Q_OBJECT
public:
    // A transparent child over the whole widget that receives the mouse input
    // a native video window would otherwise swallow.
    class MouseOverlay : public QWidget {
    public:
        explicit MouseOverlay(MPVWidget* parent);

    protected:
        void mousePressEvent(QMouseEvent* event) override;
        void mouseDoubleClickEvent(QMouseEvent* event) override;
        void contextMenuEvent(QContextMenuEvent* event) override;

    private:
        MPVWidget* owner_;
    };

    explicit MPVWidget(QWidget* parent = nullptr, MPVWidgetOptions options = {});
    ~MPVWidget() override;

    void create_player();
    // Creates the player on a thread of its own (a grid makes many at once);
    // play() meanwhile keeps its stream until the player is there, and
    // playerCreated() tells when it is.
    void create_player_in_background();
    bool player_pending() const { return _ticket != nullptr; }
    void play(const QString& url, const std::optional<QString>& record_path = std::nullopt,
              RecordPathProvider record_path_provider = {});
    void set_record_path(const std::optional<QString>& record_path, RecordPathProvider record_path_provider = {});
    void set_recording_mode(bool enabled, bool low_latency = true);
    bool is_starting_new_playback() const { return _starting_new_playback; }
    // Whether the player has read its stream to the end already (a film it
    // holds whole, a clip it has finished loading): it reads nothing more,
    // so a recording would get nothing. Asks the player.
    bool stream_read_to_end() const;
    void release_render_surface();
    void cleanup();
    // Lets go of the player without waiting for it: it ends on a thread of its
    // own and `done` runs on the GUI thread once it is gone (at once when
    // there is none). The widget, whose window the player draws into, has to
    // stay until then.
    void release_player_in_background(std::function<void()> done);
    // Lets go of the player for good without waiting for it, one still being
    // made included (it ends as soon as it is made): it ends among the
    // background players (see wait_for_background_players) and nothing of it
    // reaches this widget again. The widget has to stay until it has ended.
    void abandon_player();
    // Queues `args` on the player without waiting for it; `replied` runs on
    // the GUI thread with the player's answer once it comes, or at once when
    // there is no player or it refuses the request. An answer still out
    // when the player goes never comes.
    using CommandReply = std::function<void(const core::Result<void>& answer)>;
    void command_with_reply(const QStringList& args, CommandReply replied);

    // Public state read (and for `player`, driven) by the owner.
    MpvPlayer* player = nullptr;  // null before creation and after cleanup
    std::optional<QString> current_url;
    bool playback_started = false;
    QString screenshot_dir;
    bool uses_render_api = false;
    bool recording_active = false;
    std::optional<QString> current_record_path;
    double current_duration = 0.0;
    double position_emit_interval = 5.0;
    int start_timeout_ms = 10000;  // how long a start may take before playbackFailed

    // The last value the player reported for one of the properties the
    // widget observes: null before the first report, while the player calls
    // it unavailable, and while there is no player. Never waits for the
    // player, so the interface may read it at any time, also while the
    // player is busy.
    QVariant observed(QStringView name) const;

    const QString& log_tag() const { return _log_tag; }
    bool debug_enabled() const { return _debug_enabled; }
    GLVideoSurface* render_surface() const { return _gl_surface; }
    MouseOverlay* mouse_overlay() const { return _mouse_overlay; }
    QTimer* error_timeout() const { return _error_timeout; }
    std::optional<QString> pending_record_path() const { return _pending_record_path; }
    std::optional<QString> pending_render_url() const { return _pending_render_url; }

    static QString _get_screenshots_dir();

    // Player callbacks. The event dispatcher calls them on the GUI thread with
    // the property's value (null when libmpv reports it unavailable).
    void on_fullscreen_change(const QVariant& value);
    void on_volume_change(const QVariant& value);
    void on_mute_change(const QVariant& value);
    void on_pause_change(const QVariant& value);
    void on_time_pos_change(const QVariant& value);
    void on_frame_count_change(const QVariant& value);
    void on_duration_change(const QVariant& value);
    void on_video_params_change(const QVariant& value);
    void on_eof_reached(const QVariant& value);
    void on_buffering_change(const QVariant& value);
    void on_paused_for_cache(const QVariant& value);
    void on_playback_restart();
    void on_end_file(const QString& reason, int error, const QString& file_error);
    void on_client_message(const QStringList& args);
    void _mpv_log(const QString& level, const QString& component, const QString& message);

    void _debug(const QString& msg) const;
    void _log_video_params(const QVariant& params);
    void _emit_right_click(QPoint pos);
    // The same guarded door for a right click that others saw first (the
    // window's event filter, the player's own input), at a global position:
    // every door of one physical click ends in one rightClicked. False when
    // the guard dropped it.
    bool request_right_click(QPoint global_pos);
    void _maybe_emit_position(double pos);
    bool _is_local_playback() const;
    // Whether the item playing is a live stream (see live_rule.h); false
    // without a player.
    bool is_live_stream() const;
    // Where the current playback is: the player's position now (after a
    // stop, or when the player does not answer within a moment, the last
    // one it told) and the length a position report would carry (0 for a
    // live stream). Unlike the reports it knows of a seek or a pause made
    // since the last one. None before this playback's first picture.
    struct PlaybackPoint {
        double position = 0.0;
        double duration = 0.0;
    };
    std::optional<PlaybackPoint> playback_point() const;
    // One frame forward (`back` false) or back. A forward step from a pause
    // briefly unpauses the player; that unpause is not taken for a resume.
    core::Result<void> step_frame(bool back);

Q_SIGNALS:
    void playerCreated();  // a player made in the background is in place
    void playbackStarted();
    void doubleClicked();
    void fullscreenRequested();
    void playbackFailed();
    void playbackEnded(const QString& reason);
    void streamEnded();
    void recordingStarted(const QString& path);
    void recordingStopped();
    void _playbackConfirmed();
    void positionUpdated(double position, double duration);
    void pauseToggled(bool paused, double position);
    void bufferingChanged(double percent, bool paused_for_cache);
    void rightClicked(QPoint global_position);
    // A request the player refused that the owner should show (a recording
    // that could not start, for one).
    void errorOccurred(const QString& message);
    // Every log line the player reports (errors at least, everything asked
    // for in debug mode); the filter toggles learn of a refused filter here.
    void logMessage(const QString& level, const QString& component, const QString& message);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool _set_stream_record(const QString& path);
    void _stop_and_clear_for_new_playback();
    void _check_playback_timeout();
    void _on_playback_confirmed_slot();
    void _log_video_pipeline();
    void _emit_buffering_state();
    void _attach_render_surface();
    bool _render_ready() const;
    void _on_render_ready();
    void _load_url(const QString& url, const QString& failure_prefix);
    OptionMap _player_options();
    PlayerSetup _player_setup() const;
    void _adopt_player(MpvPlayer* created, const QStringList& setup_lines);
    void _on_player_arrived();
    void _register_observers();
    static void _on_mpv_wakeup(void* ctx);
    void _drain_events();
    void _confirm_if_started(const QVariant& value);
    void emit_right_click_later(QPoint global);

    QString _log_tag;
    bool _debug_enabled = false;
    bool _frame_step_pending = false;
    DebugWriter _debug_cb;
    MPVWidgetOwner _owner;
    QTimer* _error_timeout = nullptr;
    RecordPathProvider _record_path_provider;
    std::optional<QString> _pending_record_path;
    bool _starting_new_playback = false;
    // A load was sent and its file has not started yet: what the player still
    // reports until then (an end, a stream error) is the replaced file's, not
    // a failure of the new one.
    bool _awaiting_start_file = false;
    double _last_position_emit = 0.0;
    std::optional<double> _last_time_pos;
    bool _last_report_live = false;
    std::optional<double> _buffering_percent;
    bool _paused_for_cache = false;
    bool _playback_restart_seen = false;
    bool _video_params_logged = false;
    std::optional<QString> _pending_render_url;
    // A player being made in the background, the stream waiting for it, and
    // a release asked for before it arrived.
    std::shared_ptr<PlayerTicket> _ticket;
    std::shared_ptr<QStringList> _setup_lines;  // written by the making thread before the ticket
    std::optional<QString> _url_waiting_for_player;
    std::function<void()> _release_when_arrived;
    GLVideoSurface* _gl_surface = nullptr;
    MouseOverlay* _mouse_overlay = nullptr;
    bool _force_window = false;
    bool _keep_open_pause = true;
    std::optional<double> _last_right_click_time;
    // Queued commands whose answer someone waits for, by the id the reply
    // event brings back (0 is nobody's).
    std::vector<std::pair<uint64_t, CommandReply>> _replies;
    uint64_t _last_reply_id = 0;
    // The observed properties' last values, in the order of their table.
    std::vector<QVariant> _observed;
    // Set by libmpv's wakeup callback (any thread) while a drain is queued.
    std::atomic<bool> _drain_queued{false};
};

// When true (and a widget's debug output is on) every libmpv event is traced.
inline constexpr bool MPV_LOG_ALL_EVENTS = false;

// The fields of one libmpv event as "name=value" pairs, for the event trace:
// event_id, error, reply_userdata, then what the event kind carries.
QString format_event(const MpvApi& api, const mpv_event& event);

// A line writer for owners that hands both texts to the program's debug_print.
DebugWriter app_debug_writer();

// The text form of one video-parameter value: floats with six decimals,
// flags as True/False, everything else as its plain text.
QString format_video_param(const QVariant& value);
// The dump lines of `video-params` (without the heading): the fixed names
// first, then the rest sorted by name.
QStringList video_params_lines(const QVariantMap& params);

}  // namespace player
