// MultiViewCell: one tile of the multi-view grid. It owns its own video
// widget (its player created on first need, muted), lays a text overlay and
// a channel-name badge over it, marks itself when it is the active cell,
// turns mouse input into its signals, and plays one stream: a replacing
// request waits 100 ms after the old stream's stop, a stream that ends is
// reconnected with a growing delay five times before the cell gives up.
// Made and disposed of by MultiViewWidget; GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "player/mpv_widget.h"
#include "player/reconnect_backoff.h"

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

namespace multiview {

class MultiViewCell : public QFrame {
    Q_OBJECT

public:
    static constexpr int BORDER = 2;  // inset of the overlay area on every side
    static constexpr int LOADING_TIMEOUT_MS = 20000;
    static constexpr auto RECONNECT_DELAYS_MS = player::ReconnectBackoff::DELAYS_MS;

    explicit MultiViewCell(int cell_index, QWidget* parent = nullptr, bool debug_enabled = false,
                           player::DebugWriter debug_cb = {});
    ~MultiViewCell() override;

    void _debug(const QString& msg) const;
    // Makes the cell's player unless it has one, one is being made or the
    // player is held.
    void start_player();
    // A held player is not made until `release_player`: the grid holds it
    // while the cell's native window is not up yet. A stream asked for
    // meanwhile waits for the player.
    void hold_player() { _player_held = true; }
    void release_player();
    bool player_held() const { return _player_held; }
    QRect _overlay_rect() const;
    void _update_placeholder_text();
    void _set_inactive_style();
    void _set_active_style();
    void set_chrome_visible(bool visible);
    void set_active(bool active);
    void _set_muted(bool muted);

    // Plays the channel (an empty address stops the cell); the cell keeps it
    // whole, its category included, for the saved grid and the single view.
    // `start_at`: where a film begins (taken there once it plays).
    void play_stream(const core::ChannelRef& channel, std::optional<double> start_at = std::nullopt);
    // Where the stream the cell plays has got to: the player's place, or
    // the start it is still to be taken to; none when it never played.
    std::optional<player::MPVWidget::PlaybackPoint> playback_point() const;
    // A channel known by its address, name and logo.
    void play_stream(const QString& url, const QString& name = {}, const QString& logo = {});
    void _load_pending_stream();
    void _do_play_stream(const core::ChannelRef& channel);
    void _show_loading(const QString& name = {});
    void _hide_loading();
    // Stops the stream and shows the empty cell. A request still waiting for
    // its deferred load is dropped too, so a removed stream stays removed.
    void stop_stream();
    void _on_playback_started();
    void _on_stream_ended();
    void _show_reconnecting();
    void _retry_current_stream();
    void _on_playback_failed();
    void _on_mpv_right_click(QPoint pos);
    void _position_name_label();
    // Makes the badge's native window now (while the grid shows the cell),
    // not when the first stream starts: making one waits for the X server
    // several times, and a dozen streams start close together.
    void prepare_badge_window();

    void cleanup();
    // Lets the player go in the background; `done` runs once it is gone (the
    // cell has to stay until then: the player draws into its window).
    void dispose(std::function<void()> done);

    // Read by the grid and the multi-view control.
    const int cell_index;
    const bool debug_enabled;
    bool is_active = false;
    // What the cell plays (url empty: nothing); stop_stream keeps the logo
    // alone, so the grid can still report it.
    core::ChannelRef channel;
    // A channel a restored grid put here but did not open (its PIN was
    // cancelled): the cell stays empty and the grid saved keeps the channel
    // here, until the cell is given a stream or stopped.
    std::optional<core::ChannelRef> withheld;
    player::MPVWidget* player_widget = nullptr;
    QLabel* placeholder = nullptr;
    QLabel* name_label = nullptr;

    bool chrome_visible() const { return _chrome_visible; }
    int reconnect_attempt() const { return _reconnect.attempts(); }
    QTimer* reconnect_timer() const { return _reconnect_timer; }
    QTimer* loading_timeout() const { return _loading_timeout; }
    std::optional<QString> pending_url() const { return _pending ? std::optional(_pending->url) : std::nullopt; }

Q_SIGNALS:
    void clicked();
    void double_clicked();
    void right_clicked(QPoint global_position);
    void stream_changed();
    void player_created();  // the cell's player, made in the background, is there

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString numbered(const char* text) const;
    void show_overlay_text(const QString& text);
    void _on_player_created();

    player::DebugWriter debug_cb;
    bool _chrome_visible = true;
    player::ReconnectBackoff _reconnect;
    QTimer* _reconnect_timer = nullptr;
    QTimer* _loading_timeout = nullptr;
    std::optional<core::ChannelRef> _pending;  // waits for the old stream's stop
    std::optional<double> _start_at;            // the place the stream asked for is taken to once it plays
    bool _waiting_for_player = false;  // the current stream starts once the player is there
    bool _player_held = false;
};

// The line writer used without a callback: the tag and the message, each
// with its credentials masked, as one line on standard output.
player::DebugWriter redacting_stdout_writer();

}  // namespace multiview
