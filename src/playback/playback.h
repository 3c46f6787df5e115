// Playback control and recording: from a chosen row or URL to the video
// widget, the widget's playback events and the status line, stop, pause and
// position, resume, stepping through the channel list and the offline clip,
// recording and its badge, volume and mute, Open Stream, drops and restart.
// A child of the main window; GUI thread (the widget's volume and mute
// reports from other threads are carried over to it).
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "epg/display_rules.h"
#include "playback/now_playing.h"
#include "playback/resume_store.h"
#include "player/reconnect_backoff.h"
#include "area/area.h"
#include "area/source_ref.h"
#include "area/view_mode.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>


class QTimer;

namespace xtream {
struct Item;
}

namespace net {
class HeadFetcher;
}

namespace playback {

// One address to play and what it is, said by whoever starts it, so
// playback never asks the page or list it came from.
struct PlayRequest {
    QString url;
    QString title;        // shown; "" : "Stream"
    QString record_name;  // the name recordings and lists use; "" : the title as shown
    QString kind;         // "movie", "series" (an episode), "live", "vod"; "" : a file or an address
    QString resume_key;   // "" : by address for an on-demand kind, else none
    bool from_detail_page = false;  // Stop returns to the detail page it came from
    epg::LiveContext epg_ctx{};  // a live channel's guide identity, when known
    // The channel as the door listed it (its category and logo go into the
    // recent list and the last channel); none: known by its address.
    std::optional<core::ChannelRef> channel{};
    // Where a keyed item starts, when the caller knows it (the item comes
    // back from multi-view): nothing is asked. None: the resume question.
    std::optional<double> start_at{};
};

// A keyed item (a film, an episode) and where it has got to.
struct ResumePlace {
    QString key;
    double position = 0.0;
};

class Playback : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Playback(window::WindowServices& services, QObject* parent);

    // ---- play paths ----
    // `channel`: the channel as the door listed it (its category and logo
    // go into the recent list and the last channel); without it the channel
    // is known by its address. `listed`: the Xtream item the door listed,
    // when it hands it over: a live one with an id names its guide.
    void _play_channel(const QString& url, const QString& channel_name = {}, const xtream::Item* listed = nullptr,
                       const core::ChannelRef* channel = nullptr);
    // play() of a request made of these values, none from a detail page.
    void _play_single_source(const QString& source, const QString& label = {}, const QString& record_name = {},
                             const QString& resume_key = {}, const QString& entry_type = {},
                             const epg::LiveContext& epg_ctx = {}, const core::ChannelRef* channel = nullptr);
    // A stream the user gives by its address or file (Open Stream, a drop):
    // filed under no category unless the open playlist or the lists know it.
    void _play_given_source(const QString& source, const QString& label);
    // Plays what `request` names, as the request says it is: nothing is
    // asked of the page or the list it came from.
    void play(const PlayRequest& request);
    void _stop_playback();
    // Stores where the user is in the keyed item now playing and writes it
    // to the settings at once; every road that ends such a playback (stop,
    // another item, the end of the file, closing the window) calls it first.
    // Answers the place stored, if any.
    std::optional<double> _store_resume_position_now();
    // Multi-view takes the keyed item playing now into a cell: where it is
    // is stored as every end of a playback stores it, and its key and place
    // come back (none when nothing keyed plays). The key is current no more.
    std::optional<ResumePlace> hand_over_resumable();
    // Where a keyed item got to outside the main player (a multi-view cell),
    // stored and written to the settings at once.
    void store_resume_position(const QString& key, double position, double duration);
    // Multi-view takes the main view over: the error told in it goes with
    // it, and when the offline clip stood in for a channel that failed, that
    // channel is what the view showed (answered here), never the clip.
    std::optional<core::ChannelRef> hand_over_view();
    void _reset_offline_playback_if_active();
    void play_next_channel();
    void play_previous_channel();
    // Plays the sidebar row at `index` as its channel. `ask_when_locked`: a
    // step, which asks for the PIN where a click on the row would.
    void _play_channel_at_index(int index, bool ask_when_locked = false);
    void play_offline_video();
    bool _is_playback_active();
    // Hooks the current video widget's refusals and its end of stream to
    // this area, once per widget.
    void _listen_to_video_widget();

    // ---- events of the video widget ----
    void _on_playback_failed();
    void _on_playback_ended(const QString& reason);
    void _on_playback_started();
    void _on_recording_started(const QString& path);
    void _on_recording_stopped();
    void _on_playback_position(double pos, double duration);
    void _on_pause_toggled(bool paused, double position);
    void _on_buffer_state_changed(double percent, bool paused_for_cache);
    // The main player reached the end of what it plays: a recording closes
    // with it, a direct local file rewinds, a live channel is tried again
    // (see below); a film at its end stays on its last picture.
    void _on_stream_ended();
    // A request the video widget refused (a recording file it could not
    // open, a player it could not make): the user is told.
    void _on_video_error(const QString& message);

    // ---- a live channel that ended ----
    // Tried again after the players' back-off; when every attempt has failed
    // the offline clip stands in with the error, as for a channel that never
    // started. A new play, a stop or the offline clip ends the attempts.
    bool _is_reconnectable_live_stream();
    void _schedule_live_reconnect();
    void _retry_live_stream();
    void _end_live_reconnect();
    bool live_reconnect_running() const { return !_live_reconnect_url.isEmpty(); }
    // The wait before the next attempt; null until the first one.
    QTimer* live_reconnect_timer() const { return _live_reconnect_timer; }

    // ---- status line ----
    void clear_status();
    void show_status(const QString& text, bool error = false);

    // ---- volume and mute; called by the video widget from any thread, and
    // carried out on the GUI thread in the order of the reports ----
    std::optional<double> get_saved_volume();
    bool get_saved_mute();
    void save_volume(double volume);
    void save_mute(bool muted);

    // ---- resume ----
    // The keys of the open account's movie (its id) and of an episode (the
    // series' id and the episode's); none without an account or an id.
    std::optional<QString> _resume_account_key();
    std::optional<playback::ResumeAccount> _resume_account();
    std::optional<QString> _resume_key_for_movie(const core::ChannelRef& movie);
    std::optional<QString> _resume_key_for_episode(const core::ChannelRef& series, const core::ChannelRef& episode);
    void _trim_resume_positions(int limit = 500);
    double _maybe_prompt_resume(const QString& resume_key);
    static QString _format_timecode(double seconds);
    static std::optional<int> _estimate_bpp_from_pixfmt(const QString& pixfmt);

    // ---- recording ----
    void toggle_recording();
    bool start_recording();
    void stop_recording();
    void on_record_toggled(bool checked);
    void open_recordings_folder();
    void open_screenshots_folder();
    void set_recording_buffer_mode(bool low_latency);
    void on_record_indicator_toggled(bool enabled);
    void ensure_record_dir();
    // ensure_record_dir that says whether the folder is there afterwards.
    bool _ensure_record_dir_ok();
    void _update_recording_menu_state();
    void _blink_record_indicator();
    void _update_recording_indicator_visibility();
    std::optional<QString> _record_path_for(const QString& channel_name);
    static QString _sanitize_filename(const QString& name);
    void _restart_current_stream_for_recording();
    // The provider handed to the video widget: each call asks _record_path_for
    // of `recording_name` anew.
    std::function<std::optional<QString>()> _make_record_path_provider(const QString& recording_name);

    // ---- Open Stream, drops, restart ----
    void open_stream();
    bool _handle_dropped_urls(const QList<QUrl>& urls);
    bool _handle_local_drop(const QString& path);
    bool _handle_url_drop(const QString& text);
    // A dropped link named like a playlist, or naming no kind of file, is
    // read first: a channel list opens, a stream plays (see drops.cpp).
    // Anything the user starts meanwhile (a play, a stop, another drop) or
    // the window closing drops that check.
    void cancel_drop_check();
    bool drop_check_running() const { return _drop_check_pending; }
    void _restart_application();

    // ---- what other areas read ----
    bool direct_local_playback() const { return direct_local_playback_; }
    int current_channel_index() const { return current_channel_index_; }
    // The offline clip is what the player shows (it stands in for a channel
    // that failed).
    bool offline_clip_shown() const { return _offline_playback_active; }
    void set_current_channel_index(int index) { current_channel_index_ = index; }
    const std::optional<QString>& current_channel_name() const { return current_channel_name_; }
    // The channel last started in the single video area, as its door named it.
    const core::ChannelRef& now_channel() const { return now_channel_; }
    bool is_recording_active() const { return is_recording_active_; }
    bool record_enabled() const { return record_enabled_; }
    bool low_latency_recording() const { return low_latency_recording_; }
    bool show_record_indicator() const { return show_record_indicator_; }
    const QString& last_local_dir() const { return last_local_dir_; }
    void set_last_local_dir(const QString& dir) { last_local_dir_ = dir; }
    const QString& record_dir() const { return record_dir_; }
    const QString& screenshot_dir() const { return screenshot_dir_; }
    // The media folders, known once the window is built.
    void set_media_folders(const QString& record_dir, const QString& screenshot_dir);

    // Imported settings re-applied to the fields read at start.
    void reapply_volume(std::optional<double> volume) { last_volume_ = volume; }
    void reapply_recording_mode(bool low_latency);
    void reapply_record_enabled(bool enabled);
    void reapply_resume_positions(playback::ResumeStore positions);

    // Replaced by tests: the in-place restart (returns whether a new instance
    // started; an error when the replacement failed).
    std::function<std::expected<bool, QString>()> _restart_in_place_fn;
    // Replaced by tests: asks the desktop to open a folder.
    std::function<void(const QUrl&)> _open_folder_fn;

    // Follows the open source: a film of an account's detail page returns to
    // that page when it ends.
    void on_source_opened(const window::SourceRef& source) { open_source_ = source; }
    void on_source_closed() { open_source_.reset(); }
    // Follows the sidebar: stepping goes through a channel list only.
    void on_sidebar_page_changed(bool categories) { sidebar_categories_ = categories; }
    // Follows the view mode: the recording badge is not shown in fullscreen.
    void on_view_mode_changed(const window::ViewMode& mode);

Q_SIGNALS:
    // A stream was handed to the main player (the resume question, if any,
    // answered; the loading overlay up): its name and what the recent list
    // keeps of it. Not for a stream played into a multi-view cell.
    void channelStarting(const playback::NowPlaying& now);
    // The main player confirmed that its stream plays (the offline clip
    // included), once the resume position has been asked for: `now` is the
    // stream and the name it plays under.
    void playbackStarted(const playback::NowPlaying& now);
    // A recording became active (its file has data) or ended; the menu entry
    // and the badge have followed already.
    void recordingChanged(bool active);
    // The main player reported that its stream failed (before the offline
    // clip stands in for it): `now` is the stream that failed.
    void playbackFailed(const playback::NowPlaying& now);
    // The user stopped the main player: nothing plays, the placeholder (or
    // the detail page the film came from) is back.
    void playbackStopped();
    // The live channel the main player played ended and is tried again after
    // a wait (its timer running): nothing plays meanwhile. `attempt` counts
    // from 1 up to `attempts`, after which the channel is given up.
    void liveReconnecting(int attempt, int attempts);
    // The main player's stream came to its end by itself (no new one is
    // starting): the loading sign goes and the live guide context ends with
    // it. Announced before a local file is rewound.
    void playbackEnded();
    // The main player began opening something (a stream, a restart for
    // recording, a dropped link being read) or stopped waiting for it:
    // `loading` says which. Not for a multi-view cell.
    void loadingChanged(bool loading);
    // Nothing is to be shown in the main player any more (`idle`: a stop,
    // the offline clip put away), or something is about to be shown there.
    void idleChanged(bool idle);
    // The main player was paused or went on, or rests paused at the start of
    // a file: `paused`, and whether a stream is playing at all.
    void pauseStateChanged(bool paused, bool playing);
    // The main player's cache filled or drained: `fill` is what the buffer
    // bar shows (0 to 100; 0 while the bar's fill is off), `paused_for_cache`
    // whether playback waits for it.
    void bufferStateChanged(double fill, bool paused_for_cache);
    // Where the main player is in what it plays, as the buffer bar shows it
    // (not in multi-view, where the bar shows the active cell).
    void positionChanged(double position, double duration);
    // The main player's volume or mute changed and was stored.
    void volumeChanged(double volume);
    void muteChanged(bool muted);
    // Recording was switched on or off for what plays (the folder made or
    // its failure told, the stream restarted for it, the menu entry set).
    void recordEnabledChanged(bool enabled);

private:
    TAVRIN_AREA_TESTS;

    // The open source, as announced; none before the first and after an
    // unloaded playlist.
    std::optional<window::SourceRef> open_source_;
    bool account_open() const { return open_source_ && open_source_->xtream(); }
    bool sidebar_categories_ = true;  // as the sidebar announced its page

    void _open_folder(const QString& folder);
    // Whether the player has nothing left to read into a recording: it
    // has read its stream to the end already.
    bool _nothing_left_to_record();
    void _tell_nothing_recorded();
    void _step(int direction, const char* label);
    bool _play_in_multiview(const QString& url, const QString& name, const core::ChannelRef* channel);
    // The offline clip with the error shown beside it, for a channel that
    // failed or did not come back.
    void _stand_in_for_failed_channel();
    void _check_dropped_link(const QString& link, bool named_playlist);
    void _open_checked_link(const QString& link, bool as_playlist);

    window::ViewMode view_mode_;

    // Preferences read at start.
    std::optional<double> last_volume_;
    bool show_record_indicator_ = true;
    bool record_enabled_ = false;
    bool low_latency_recording_ = true;

    // Playback and resume.
    playback::ResumeStore resume_positions_;
    std::optional<QString> current_resume_key_;
    std::optional<double> pending_seek_position_;
    std::optional<double> last_paused_position_;
    QString last_local_dir_;
    bool _offline_playback_active = false;
    QString offline_video_path_;
    bool direct_local_playback_ = false;
    int current_channel_index_ = -1;
    std::optional<QString> current_channel_name_;
    core::ChannelRef now_channel_;

    // A live channel being tried again: its address (empty: none), the
    // attempts so far and the wait before the next one (made on first need).
    QString _live_reconnect_url;
    player::ReconnectBackoff _live_backoff;
    QTimer* _live_reconnect_timer = nullptr;

    // The first bytes of a dropped playlist link being fetched (the worker,
    // whether its answer is awaited) and the count of checks begun or dropped:
    // only the newest one's answer counts.
    QPointer<net::HeadFetcher> _drop_check;
    bool _drop_check_pending = false;
    quint64 _drop_check_generation = 0;

    // Recording.
    bool _record_indicator_on = true;
    bool is_recording_active_ = false;
    QString record_dir_;
    QString screenshot_dir_;
    // The recordings folder failure has been shown once to the user.
    bool _record_dir_warned = false;
};

}  // namespace playback
