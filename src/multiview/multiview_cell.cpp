#include "multiview/multiview_cell.h"

#include "core/diagnostics.h"
#include "core/plain_text.h"
#include "player/mpv_player.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace multiview {

namespace {

// Qt's style sheets know a class inside a namespace by its name with "::"
// written "--"; the selector keeps the border on the cell and off its labels.
const QString ACTIVE_STYLE = QStringLiteral("multiview--MultiViewCell { border: 2px solid #4CAF50; }");
const QString INACTIVE_STYLE = QStringLiteral("multiview--MultiViewCell { border: 2px solid #333; }");
const QString NO_BORDER_STYLE = QStringLiteral("multiview--MultiViewCell { border: none; }");

}  // namespace

player::DebugWriter redacting_stdout_writer() {
    return [](const QString& tag, const QString& message) {
        const QByteArray line = (core::redact(tag) + QLatin1Char(' ') + core::redact(message) + QLatin1Char('\n')).toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
    };
}

MultiViewCell::MultiViewCell(int index, QWidget* parent, bool debug, player::DebugWriter cb)
    : QFrame(parent), cell_index(index), debug_enabled(debug),
      debug_cb(cb ? std::move(cb) : redacting_stdout_writer()) {
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    _set_inactive_style();
    setMinimumSize(200, 150);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The video widget writes through the cell's writer, which masks
    // credentials even when the cell was given none.
    player::MPVWidgetOptions options;
    options.debug_enabled = debug_enabled;
    options.debug_cb = debug_cb;
    options.force_window = true;
    options.tag = QStringLiteral(" cell ") + QString::number(cell_index);
    options.defer_player = true;
    options.keep_open_pause = false;
    // The player is made muted on its own thread, so the GUI thread never
    // waits for a new player's core just to mute it.
    options.owner.get_saved_mute = [] { return std::optional<bool>(true); };
    player_widget = new player::MPVWidget(this, std::move(options));
    player_widget->setStyleSheet(QStringLiteral("background: black;"));
    layout->addWidget(player_widget);

    // The overlay and the badge show channel names from playlists and servers.
    placeholder = core::plain_label({}, this);
    name_label = core::plain_label({}, this);
    if (!player_widget->uses_render_api) {
        // The video draws into a native window of its own, which would cover
        // labels painted on the cell: the overlay and the badge get native
        // windows too, stacked above it.
        for (QLabel* label : {placeholder, name_label}) {
            label->setAttribute(Qt::WA_DontCreateNativeAncestors);
            label->setAttribute(Qt::WA_NativeWindow);
        }
    }
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(QStringLiteral("QLabel { background: #1a1a1a; color: #666; font-size: 14px; }"));
    placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    _update_placeholder_text();
    placeholder->setGeometry(_overlay_rect());
    placeholder->show();

    name_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    name_label->setAlignment(Qt::AlignCenter);
    name_label->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 0.7); color: white; font-size: 11px; "
                                             "padding: 4px 8px; border-radius: 3px; }"));
    name_label->hide();

    _reconnect_timer = new QTimer(this);
    _reconnect_timer->setSingleShot(true);
    connect(_reconnect_timer, &QTimer::timeout, this, &MultiViewCell::_retry_current_stream);

    connect(player_widget, &player::MPVWidget::playerCreated, this, &MultiViewCell::_on_player_created);
    connect(player_widget, &player::MPVWidget::streamEnded, this, &MultiViewCell::_on_stream_ended);
    connect(player_widget, &player::MPVWidget::playbackStarted, this, &MultiViewCell::_on_playback_started);
    connect(player_widget, &player::MPVWidget::playbackFailed, this, &MultiViewCell::_on_playback_failed);
    connect(player_widget, &player::MPVWidget::doubleClicked, this, &MultiViewCell::double_clicked);
    connect(player_widget, &player::MPVWidget::rightClicked, this, &MultiViewCell::_on_mpv_right_click);

    setMouseTracking(true);
}

MultiViewCell::~MultiViewCell() { cleanup(); }

void MultiViewCell::_debug(const QString& msg) const {
    if (!debug_enabled) return;
    debug_cb(QStringLiteral("[MultiViewCell ") + QString::number(cell_index) + QLatin1Char(']'), msg);
}

// --- widget and chrome -------------------------------------------------------

void MultiViewCell::start_player() {
    if (_player_held || !player_widget || player_widget->player || player_widget->player_pending()) return;
    player_widget->create_player_in_background();
}

void MultiViewCell::release_player() {
    _player_held = false;
    start_player();
}

void MultiViewCell::_on_player_created() {
    // Already muted where it was made (see the constructor).
    Q_EMIT player_created();
    if (std::exchange(_waiting_for_player, false) && !channel.url.isEmpty()) _do_play_stream(channel);
}

void MultiViewCell::_set_muted(bool muted) {
    player::MpvPlayer* p = player_widget ? player_widget->player : nullptr;
    if (!p) {
        _debug(QStringLiteral("Failed to set mute: no player"));
        return;
    }
    if (auto r = p->set_flag(QStringLiteral("mute"), muted); !r)
        _debug(QStringLiteral("Failed to set mute: ") + r.error().message);
}

QRect MultiViewCell::_overlay_rect() const {
    return rect().adjusted(BORDER, BORDER, -BORDER, -BORDER);
}

QString MultiViewCell::numbered(const char* text) const {
    return tr(text).replace(QStringLiteral("{num}"), QString::number(cell_index + 1));
}

void MultiViewCell::_update_placeholder_text() {
    placeholder->setText(numbered(QT_TR_NOOP("Cell {num}\n\nRight-click to add stream")));
}

// Setting a style sheet polishes the cell and everything in it again, even
// when the text is the one it has: a grid marking its active cell touches
// only the cells whose border changes.
void MultiViewCell::_set_inactive_style() {
    if (_chrome_visible && styleSheet() != INACTIVE_STYLE) setStyleSheet(INACTIVE_STYLE);
}

void MultiViewCell::_set_active_style() {
    if (_chrome_visible && styleSheet() != ACTIVE_STYLE) setStyleSheet(ACTIVE_STYLE);
}

void MultiViewCell::set_active(bool active) {
    is_active = active;
    if (active) _set_active_style();
    else _set_inactive_style();
}

void MultiViewCell::set_chrome_visible(bool visible) {
    if (_chrome_visible == visible) return;
    _chrome_visible = visible;
    if (visible) {
        setFrameShape(QFrame::Box);
        setLineWidth(2);
        set_active(is_active);
        if (!channel.name.isEmpty()) {
            _position_name_label();
            name_label->show();
        }
    } else {
        setFrameShape(QFrame::NoFrame);
        setLineWidth(0);
        setStyleSheet(NO_BORDER_STYLE);
        name_label->hide();
    }
}

void MultiViewCell::_position_name_label() {
    if (channel.name.isEmpty()) return;
    name_label->adjustSize();
    const int w = std::min(name_label->width() + 16, width() - 20);
    const int h = name_label->height();
    name_label->setGeometry((width() - w) / 2, height() - h - 10, w, h);
}

void MultiViewCell::prepare_badge_window() {
    if (name_label->testAttribute(Qt::WA_NativeWindow)) (void)name_label->winId();
}

void MultiViewCell::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeholder->setGeometry(_overlay_rect());
    _position_name_label();
}

void MultiViewCell::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT clicked();
    else if (event->button() == Qt::RightButton) Q_EMIT right_clicked(event->globalPosition().toPoint());
    QFrame::mousePressEvent(event);
}

void MultiViewCell::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT double_clicked();
    QFrame::mouseDoubleClickEvent(event);
}

void MultiViewCell::_on_mpv_right_click(QPoint pos) {
    _debug(QStringLiteral("MPV right-click at (") + QString::number(pos.x()) + QStringLiteral(", ")
           + QString::number(pos.y()) + QLatin1Char(')'));
    Q_EMIT right_clicked(pos);
}

void MultiViewCell::cleanup() {
    if (_reconnect_timer) _reconnect_timer->stop();
    _waiting_for_player = false;
    if (player_widget) player_widget->cleanup();
}

void MultiViewCell::dispose(std::function<void()> done) {
    if (_reconnect_timer) _reconnect_timer->stop();
    if (_loading_timeout) _loading_timeout->stop();
    _waiting_for_player = false;
    if (player_widget) player_widget->release_player_in_background(std::move(done));
    else if (done) done();
}

// --- playback ------------------------------------------------------------------

void MultiViewCell::play_stream(const QString& url, const QString& name, const QString& logo) {
    core::ChannelRef given = core::ChannelRef::address(url, name);
    given.logo = logo;
    play_stream(given);
}

void MultiViewCell::play_stream(const core::ChannelRef& wanted, std::optional<double> start_at) {
    withheld.reset();
    _start_at = start_at;
    if (wanted.url.isEmpty()) {
        stop_stream();
        return;
    }
    start_player();
    _reconnect.reset();
    _reconnect_timer->stop();
    _show_loading(wanted.name);
    if (!channel.url.isEmpty()) {
        _debug(QStringLiteral("Stopping current stream before loading new one"));
        if (player::MpvPlayer* p = player_widget->player) (void)p->command_async({QStringLiteral("stop")});
        _pending = wanted;
        QTimer::singleShot(100, this, &MultiViewCell::_load_pending_stream);
        return;
    }
    _do_play_stream(wanted);
}

void MultiViewCell::_load_pending_stream() {
    const std::optional<core::ChannelRef> next = std::exchange(_pending, std::nullopt);
    if (next && !next->url.isEmpty()) _do_play_stream(*next);
}

void MultiViewCell::_do_play_stream(const core::ChannelRef& wanted) {
    channel = wanted;
    const QString url = channel.url;  // copies: a follower of stream_changed may change the cell
    const QString name = channel.name;
    if (!player_widget->player && (player_widget->player_pending() || _player_held)) {
        _waiting_for_player = true;
        _debug(QStringLiteral("Player still starting, the stream waits for it"));
        Q_EMIT stream_changed();
        return;
    }
    // Masked before it is cut, so no cut can leave part of a secret readable.
    _debug(QStringLiteral("Playing: ") + name + QStringLiteral(" (") + core::redact(url).left(50)
           + QStringLiteral("...)"));

    player_widget->playback_started = false;
    player_widget->current_url = url;

    // The unpause and the load are queued, not waited for: a player still
    // setting up its video output would hold the GUI thread for each of a
    // dozen cells. Every later request of the cell (a stop, another load)
    // is queued behind them, so it runs after them.
    player::MpvPlayer* p = player_widget->player;
    if (!p) _debug(QStringLiteral("Could not unpause before loading: no player"));
    else if (auto r = p->set_flag_async(QStringLiteral("pause"), false); !r)
        _debug(QStringLiteral("Could not unpause before loading: ") + r.error().message);

    Q_EMIT stream_changed();

    core::Result<void> loaded = p ? p->command_async({QStringLiteral("loadfile"), url, QStringLiteral("replace")})
                                  : core::fail(QStringLiteral("no player"));
    if (!loaded) {
        _debug(QStringLiteral("Failed to loadfile, trying play(): ") + loaded.error().message);
        // The widget's own start path reports a load that fails later through
        // playbackFailed (its start time-out); a widget without a player
        // cannot take the load at all.
        if (p) {
            player_widget->play(url);
        } else {
            _debug(QStringLiteral("Failed to play: no player"));
            // The failure stays on screen until the user acts on it.
            if (_loading_timeout) _loading_timeout->stop();
            show_overlay_text(numbered(QT_TR_NOOP("Cell {num}\n\nFailed to load\nRight-click to retry")));
            return;
        }
    }
    name_label->setText(name);
    if (!name.isEmpty() && _chrome_visible) {
        _position_name_label();
        name_label->show();
    } else {
        name_label->hide();
    }
}

void MultiViewCell::show_overlay_text(const QString& text) {
    placeholder->setText(text);
    placeholder->setGeometry(_overlay_rect());
    placeholder->show();
    placeholder->raise();
    if (name_label->isVisible()) name_label->raise();
}

void MultiViewCell::_show_loading(const QString& name) {
    const QString loading = tr("Loading...");
    show_overlay_text(name.isEmpty() ? loading : name + QStringLiteral("\n\n") + loading);
    if (!_loading_timeout) {
        _loading_timeout = new QTimer(this);
        _loading_timeout->setSingleShot(true);
        _loading_timeout->setInterval(LOADING_TIMEOUT_MS);
        connect(_loading_timeout, &QTimer::timeout, this, &MultiViewCell::_hide_loading);
    }
    _loading_timeout->start();
}

void MultiViewCell::_hide_loading() {
    if (_loading_timeout) _loading_timeout->stop();
    placeholder->hide();
}

void MultiViewCell::_show_reconnecting() {
    const QString reconnecting = tr("Reconnecting...");
    show_overlay_text(channel.name.isEmpty() ? reconnecting : channel.name + QStringLiteral("\n\n") + reconnecting);
}

std::optional<player::MPVWidget::PlaybackPoint> MultiViewCell::playback_point() const {
    if (channel.url.isEmpty()) return std::nullopt;
    if (_start_at) return player::MPVWidget::PlaybackPoint{*_start_at, 0.0};
    return player_widget ? player_widget->playback_point() : std::nullopt;
}

void MultiViewCell::_on_playback_started() {
    _debug(QStringLiteral("Playback started: ") + channel.name);
    if (const std::optional<double> start = std::exchange(_start_at, std::nullopt); start && *start > 0) {
        player::MpvPlayer* p = player_widget ? player_widget->player : nullptr;
        const core::Result<void> sought =
            p ? p->command_async({QStringLiteral("seek"), QString::number(*start, 'g', 17), QStringLiteral("absolute"),
                                  QStringLiteral("exact")})
              : core::fail(QStringLiteral("no player"));
        if (!sought) _debug(QStringLiteral("Could not seek to the place the stream was left: ") + sought.error().message);
    }
    _reconnect.reset();
    _reconnect_timer->stop();
    _hide_loading();
    Q_EMIT stream_changed();
}

void MultiViewCell::_on_playback_failed() {
    _debug(QStringLiteral("Playback failed: ") + channel.name);
    _hide_loading();
    placeholder->setText(numbered(QT_TR_NOOP("Cell {num}\n\nStream unavailable\nRight-click to change")));
    placeholder->show();
}

void MultiViewCell::_on_stream_ended() {
    if (channel.url.isEmpty() || _reconnect_timer->isActive()) return;
    const std::optional<int> delay = _reconnect.next_delay_ms();
    if (!delay) {
        _debug(QStringLiteral("Stream did not come back after ") + QString::number(_reconnect.attempts())
               + QStringLiteral(" attempts, giving up"));
        _hide_loading();
        show_overlay_text(numbered(QT_TR_NOOP("Cell {num}\n\nStream unavailable\nRight-click to change")));
        return;
    }
    _debug(QStringLiteral("Stream ended, reconnecting in ") + QString::number(*delay) + QStringLiteral(" ms (attempt ")
           + QString::number(_reconnect.attempts()) + QLatin1Char(')'));
    _show_reconnecting();
    _reconnect_timer->start(*delay);
}

void MultiViewCell::_retry_current_stream() {
    if (channel.url.isEmpty()) return;
    _debug(QStringLiteral("Reconnecting: ") + channel.name);
    player::MpvPlayer* p = player_widget ? player_widget->player : nullptr;
    if (!p) return;
    if (auto r = p->set_flag_async(QStringLiteral("pause"), false); !r)
        _debug(QStringLiteral("Could not clear pause before reconnecting: ") + r.error().message);
    player_widget->playback_started = false;
    if (auto r = p->command_async({QStringLiteral("loadfile"), channel.url, QStringLiteral("replace")}); !r) {
        _debug(QStringLiteral("Reconnect failed: ") + r.error().message);
        _on_stream_ended();
    }
}

void MultiViewCell::stop_stream() {
    withheld.reset();
    _start_at.reset();
    _reconnect_timer->stop();
    _waiting_for_player = false;
    _reconnect.reset();
    _pending.reset();
    core::ChannelRef stopped;
    stopped.logo = channel.logo;
    channel = std::move(stopped);
    // Queued behind a load still waiting in the player, so the stop wins.
    if (player::MpvPlayer* p = player_widget ? player_widget->player : nullptr)
        (void)p->command_async({QStringLiteral("stop")});
    name_label->hide();
    _hide_loading();
    placeholder->show();
    _update_placeholder_text();
}

}  // namespace multiview
