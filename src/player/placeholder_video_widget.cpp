#include "player/placeholder_video_widget.h"

#include "core/diagnostics.h"
#include "app_base/folders.h"
#include "player/gl_video_surface.h"
#include "player/mpv_player.h"
#include "player/video_options.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHideEvent>
#include <QShowEvent>
#include <QPointer>
#include <QResizeEvent>

#include <clocale>
#include <cstdio>

namespace player {

void _placeholder_log(const QString& message) {
    if (!core::DEBUG) return;
    const QByteArray line = (message + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

QString PlaceholderVideoWidget::default_clip_path() {
    const QString path = app::get_resource_path(QStringLiteral("base.mp4"));
    return QFileInfo(path).isFile() ? path : QString();
}

PlaceholderVideoWidget::PlaceholderVideoWidget(QWidget* parent, const QString& path)
    : QWidget(parent), video_path(path) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setStyleSheet(QStringLiteral("background: black;"));
    if (render_api()) {
        _pending_render_url.reset();
        QPointer<PlaceholderVideoWidget> self(this);
        _gl_surface = new GLVideoSurface(this, mpv(), [self] {
            if (self) self->_on_render_ready();
        });
        _gl_surface->setGeometry(rect());
        _gl_surface->lower();
    } else {
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
    }
    std::setlocale(LC_NUMERIC, "C");
}

PlaceholderVideoWidget::~PlaceholderVideoWidget() {
    cleanup();
}

void PlaceholderVideoWidget::play(const QString& path) {
    if (!path.isEmpty()) video_path = path;
    if (video_path.isEmpty()) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] No video path set"));
        return;
    }
    if (_destroyed) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Widget destroyed, not playing"));
        return;
    }
    if (!_player_created) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Creating player with geometry: %1x%2").arg(width()).arg(height()));
        _create_player();
        _player_created = true;
    }
    if (!player) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] No player available after creation"));
        return;
    }
    if (_gl_surface && !_gl_surface->has_render_context()) {
        _pending_render_url = video_path;
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Render context not ready, playback deferred"));
        return;
    }
    _placeholder_log(QStringLiteral("[PlaceholderVideo] Playing: ") + video_path);
    _load(video_path);
}

void PlaceholderVideoWidget::_load(const QString& path) {
    _looping = true;
    // The pause state carries over into the new file: a clip started while
    // the window is minimised starts paused.
    _follow_window();
    if (auto r = player->command({QStringLiteral("loadfile"), path, QStringLiteral("replace")}); !r)
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to play: ") + r.error().message);
}

bool PlaceholderVideoWidget::_on_screen() const {
    const QWidget* top = window();
    return isVisible() && !(top && top->isMinimized());
}

void PlaceholderVideoWidget::_follow_window() {
    if (!_looping || !player || _destroyed) return;
    const bool pause = !_on_screen();
    if (player->get_flag(QStringLiteral("pause")) == std::optional<bool>(pause)) return;
    _placeholder_log(pause ? QStringLiteral("[PlaceholderVideo] Paused: window off screen")
                           : QStringLiteral("[PlaceholderVideo] Resumed: window on screen"));
    (void)player->set_property(QStringLiteral("pause"), pause ? QStringLiteral("yes") : QStringLiteral("no"));
}

void PlaceholderVideoWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The top-level window reports being minimised and restored; this widget
    // hears only of hides and shows.
    if (QWidget* top = window(); top != _watched_window) {
        if (_watched_window) _watched_window->removeEventFilter(this);
        _watched_window = top;
        if (top) top->installEventFilter(this);
    }
    _follow_window();
}

void PlaceholderVideoWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The window system's own hides (spontaneous ones) are not followed: X
    // reports the unmapping of a hide after a quick show again. A window
    // minimised by the window manager reports its new state instead.
    if (!event->spontaneous()) _follow_window();
}

bool PlaceholderVideoWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _watched_window && event->type() == QEvent::WindowStateChange) {
        _follow_window();  // the new state is set by the time the event comes
    }
    return QWidget::eventFilter(watched, event);
}

void PlaceholderVideoWidget::_create_player() {
    // No window of the system to draw into (the offscreen platform): no id.
    const bool windowless = !_gl_surface && !embeddable_window_ids(QGuiApplication::platformName());
    OptionMap base;
    base.set(QStringLiteral("wid"), _gl_surface || windowless ? QVariant() : QVariant(wid_value(quint64(winId()))));
    base.set(QStringLiteral("osc"), QStringLiteral("no"));
    base.set(QStringLiteral("input_default_bindings"), QStringLiteral("no"));
    base.set(QStringLiteral("input_vo_keyboard"), QStringLiteral("no"));
    base.set(QStringLiteral("input_cursor"), QStringLiteral("no"));
    base.set(QStringLiteral("hwdec"), QStringLiteral("auto"));
    base.set(QStringLiteral("keep_open"), QStringLiteral("yes"));
    base.set(QStringLiteral("keepaspect"), QStringLiteral("no"));
    base.set(QStringLiteral("loop"), QStringLiteral("inf"));
    base.set(QStringLiteral("mute"), QStringLiteral("yes"));
    base.set(QStringLiteral("volume"), QStringLiteral("0"));
    base.set(QStringLiteral("audio"), QStringLiteral("no"));
    // A slow drift of colours needs few frames. On software OpenGL each frame
    // a second drawn over a maximised video area costs 5-13% of a core,
    // depending on the machine: at 25 a second an idle player took more than
    // a whole core. Our own clip is made at this rate, so nothing is decoded
    // only to be dropped; the filter holds any other clip to it.
    base.set(QStringLiteral("vf"), QStringLiteral("fps=%1").arg(PLACEHOLDER_FPS));
    base.set(QStringLiteral("really_quiet"), QStringLiteral("yes"));
    base.set(QStringLiteral("cursor_autohide"), QStringLiteral("no"));
    // The idle clip must not keep the screen awake; only real playback does.
    base.set(QStringLiteral("stop_screensaver"), QStringLiteral("no"));
    // Named, as for the main video widget: left to libmpv's own probing, a
    // refused OpenGL falls through to outputs that ignore `wid` and open a
    // window of their own at the clip's size, away from the video area.
    if (!_gl_surface) base.set(QStringLiteral("vo"), QStringLiteral("gpu"));
    OptionMap options = mpv_ctor_options(base, false, true);
    if (_gl_surface) apply_render_api_options(options);
    if (windowless) apply_windowless_options(options);
    const OptionMap extra = extra_player_options();
    for (const auto& [key, value] : extra.entries()) options.set(key, value);

    core::Result<MpvPlayer*> created = MpvPlayer::create(mpv(), options);
    if (!created) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] Failed to create MPV: ") + created.error().message);
        player = nullptr;
        return;
    }
    player = *created;
    mpv_after_create(*player);
    (void)player->command({QStringLiteral("set"), QStringLiteral("cursor-autohide"), QStringLiteral("no")});
    if (_gl_surface) {
        _gl_surface->attach(player);
        _placeholder_log(QStringLiteral("[PlaceholderVideo] MPV created successfully (render API)"));
    } else if (windowless) {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] MPV created successfully, no native window"));
    } else {
        _placeholder_log(QStringLiteral("[PlaceholderVideo] MPV created successfully, wid=") + QString::number(quint64(winId())));
    }
}

void PlaceholderVideoWidget::_on_render_ready() {
    const std::optional<QString> path = std::exchange(_pending_render_url, std::nullopt);
    if ((!path || path->isEmpty()) && player && !_destroyed && _gl_surface && _gl_surface->render_contexts_made() > 1) {
        QPointer<PlaceholderVideoWidget> self(this);
        restore_video_after_new_render_context(
            this, [self]() -> MpvPlayer* { return self && !self->_destroyed ? self->player : nullptr; });
        return;
    }
    if (!path || path->isEmpty() || !player || _destroyed) return;
    _load(*path);
}

void PlaceholderVideoWidget::_release_render_surface() {
    if (_gl_surface) _gl_surface->detach();
}

void PlaceholderVideoWidget::stop() {
    _pending_render_url.reset();
    _looping = false;
    if (player && !_destroyed) (void)player->command({QStringLiteral("stop")});
}

void PlaceholderVideoWidget::pause() {
    if (player && !_destroyed) (void)player->set_property(QStringLiteral("pause"), QStringLiteral("yes"));
}

void PlaceholderVideoWidget::resume() {
    if (player && !_destroyed) (void)player->set_property(QStringLiteral("pause"), QStringLiteral("no"));
}

bool PlaceholderVideoWidget::is_playing() const {
    if (!player || _destroyed) return false;
    const std::optional<bool> paused = player->get_flag(QStringLiteral("pause"));
    const std::optional<bool> idle = player->get_flag(QStringLiteral("idle-active"));
    return paused && idle && !*paused && !*idle;
}

void PlaceholderVideoWidget::cleanup() {
    _destroyed = true;
    if (!player) return;
    _release_render_surface();
    delete std::exchange(player, nullptr);  // terminate-and-destroy
}

void PlaceholderVideoWidget::resizeEvent(QResizeEvent* event) {
    if (_gl_surface) _gl_surface->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PlaceholderVideoWidget::closeEvent(QCloseEvent* event) {
    cleanup();
    QWidget::closeEvent(event);
}

}  // namespace player
