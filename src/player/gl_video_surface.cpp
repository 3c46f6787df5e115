#include "player/gl_video_surface.h"

#include "player/mpv_player.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <QTimer>

#include <cmath>
#include <memory>

namespace player {

namespace {
constexpr unsigned GL_COLOR_BUFFER_BIT_MASK = 16384;
}

GLVideoSurface::GLVideoSurface(QWidget* parent, const MpvApi* mpv_module, ReadyCallback on_ready,
                               DebugCallback debug_cb)
    : QOpenGLWidget(parent), _mpv(mpv_module), _on_ready(std::move(on_ready)), _debug_cb(std::move(debug_cb)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &GLVideoSurface::frameReady, this, &GLVideoSurface::_on_frame_ready, Qt::QueuedConnection);
    connect(this, &QOpenGLWidget::frameSwapped, this, &GLVideoSurface::_report_swap);
}

GLVideoSurface::~GLVideoSurface() {
    // QOpenGLWidget's own destructor, which runs after this one, destroys the
    // OpenGL context; the context-loss slot must not run on what is left of us.
    disconnect(_context_lost_connection);
    // The render context must go while both its player and our OpenGL context exist.
    _free_render_context();
    _player = nullptr;
}

void* GLVideoSurface::get_proc_address(void*, const char* name) {
    QOpenGLContext* gl = QOpenGLContext::currentContext();
    if (!gl || !name) return nullptr;
    return reinterpret_cast<void*>(gl->getProcAddress(QByteArray(name)));
}

void GLVideoSurface::on_update(void* ctx) {
    // libmpv forbids calling back into it here; only hand the frame on.
    Q_EMIT static_cast<GLVideoSurface*>(ctx)->frameReady();
}

void GLVideoSurface::attach(MpvPlayer* player) {
    if (_ctx && _player != player) detach();
    _player = player;
    if (!_ctx && _player && isValid()) {
        makeCurrent();
        _create_render_context();
        doneCurrent();
    }
}

void GLVideoSurface::detach() {
    _free_render_context();
    _player = nullptr;
}

void GLVideoSurface::initializeGL() {
    if (QOpenGLContext* gl = context()) {
        disconnect(_context_lost_connection);
        _context_lost_connection = connect(gl, &QOpenGLContext::aboutToBeDestroyed, this,
                                           &GLVideoSurface::_on_context_lost, Qt::DirectConnection);
    }
    if (_player && !_ctx) _create_render_context();
}

void GLVideoSurface::_create_render_context() {
    if (!_mpv || !_player) {
        _debug(QStringLiteral("render context creation failed: no player"));
    } else {
        mpv_opengl_init_params gl_init{&GLVideoSurface::get_proc_address, nullptr};
        char api_type[] = MPV_RENDER_API_TYPE_OPENGL;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, api_type},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl_init},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context* ctx = nullptr;
        const int rc = _mpv->mpv_render_context_create(&ctx, _player->handle(), params);
        if (rc < 0 || !ctx) {
            _ctx = nullptr;
            _debug(QStringLiteral("render context creation failed: ") + QString::fromUtf8(_mpv->mpv_error_string(rc)));
        } else {
            _ctx = ctx;
            ++_contexts_made;
            _mpv->mpv_render_context_set_update_callback(_ctx, &GLVideoSurface::on_update, this);
        }
    }
    if (_on_ready) {
        try {
            _on_ready();
        } catch (const std::exception& e) {
            _debug(QStringLiteral("render-ready callback failed: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            _debug(QStringLiteral("render-ready callback failed: unknown error"));
        }
    }
}

void GLVideoSurface::_free_render_context() {
    if (!_ctx) return;
    mpv_render_context* ctx = _ctx;
    _ctx = nullptr;  // no paint or frame signal may use it from here on
    const bool can_make_current = context() != nullptr;
    if (can_make_current) makeCurrent();
    _mpv->mpv_render_context_set_update_callback(ctx, nullptr, nullptr);
    _mpv->mpv_render_context_free(ctx);
    if (can_make_current) doneCurrent();
}

void GLVideoSurface::_on_context_lost() {
    _free_render_context();
}

void GLVideoSurface::_on_frame_ready() {
    if (!_ctx) return;
    bool hidden = !isVisible();
    if (QWidget* top = window(); top && top->isMinimized()) hidden = true;
    if (!hidden) {
        update();
        return;
    }
    // Qt paints nothing for a hidden widget; keep libmpv's frames flowing.
    if (!isValid()) return;
    makeCurrent();
    _render();
    doneCurrent();
    _report_swap();
}

void GLVideoSurface::_render() {
    if (!_ctx) return;
    const double ratio = devicePixelRatioF();
    const int w = std::max(1, int(std::floor(width() * ratio)));
    const int h = std::max(1, int(std::floor(height() * ratio)));
    mpv_opengl_fbo fbo{int(defaultFramebufferObject()), w, h, 0};
    int flip_y = 1;
    int block = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flip_y},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    const int rc = _mpv->mpv_render_context_render(_ctx, params);
    if (rc < 0) _debug(QStringLiteral("render failed: ") + QString::fromUtf8(_mpv->mpv_error_string(rc)));
}

void GLVideoSurface::paintGL() {
    if (!_ctx) {
        if (QOpenGLContext* gl = context()) {
            QOpenGLFunctions* f = gl->functions();
            f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            f->glClear(GL_COLOR_BUFFER_BIT_MASK);
        }
        return;
    }
    _render();
}

void GLVideoSurface::_report_swap() {
    if (_ctx) _mpv->mpv_render_context_report_swap(_ctx);
}

void GLVideoSurface::_debug(const QString& msg) {
    if (!_debug_cb) return;
    try {
        _debug_cb(msg);
    } catch (...) {
    }
}

void restore_video_after_new_render_context(QObject* context, std::function<MpvPlayer*()> player_of) {
    auto* timer = new QTimer(context);
    timer->setInterval(100);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, context, [timer, player_of, ticks] {
        MpvPlayer* p = player_of();
        if (!p || ++*ticks > 30 || p->get_string(QStringLiteral("path")).value_or(QString()).isEmpty()) {
            timer->deleteLater();
            return;
        }
        if (!p->get_string(QStringLiteral("current-vo")).value_or(QString()).isEmpty()) return;
        if (p->get_string(QStringLiteral("vid")).value_or(QString()) != QLatin1String("no")) return;
        // "auto" would not pick the track libmpv gave up on: name it.
        for (const QVariant& track : p->get_node(QStringLiteral("track-list")).toList()) {
            const QVariantMap t = track.toMap();
            if (t.value(QStringLiteral("type")).toString() != QLatin1String("video")) continue;
            (void)p->command({QStringLiteral("set"), QStringLiteral("vid"), t.value(QStringLiteral("id")).toString()});
            break;
        }
        timer->deleteLater();
    });
    timer->start();
}

}  // namespace player
