// An OpenGL widget into which libmpv draws through its render API. It owns the
// render context of one player; it creates it once both a player is attached
// and its own OpenGL context exists, frees it before that context goes, and
// creates it anew when Qt gives the widget a new context (re-parenting).
// GUI thread only; libmpv's update callback merely posts a queued repaint.
#pragma once

#include "player/libmpv.h"

#include <QOpenGLWidget>

#include <functional>

namespace player {

class MpvPlayer;

class GLVideoSurface : public QOpenGLWidget {
    Q_OBJECT
public:
    using ReadyCallback = std::function<void()>;
    using DebugCallback = std::function<void(const QString&)>;

    GLVideoSurface(QWidget* parent, const MpvApi* mpv_module, ReadyCallback on_ready = {},
                   DebugCallback debug_cb = {});
    ~GLVideoSurface() override;

    void attach(MpvPlayer* player);
    void detach();
    bool has_render_context() const { return _ctx != nullptr; }
    // How many render contexts this surface has made; above 1 after the
    // OpenGL context was replaced (the widget moved to another window).
    int render_contexts_made() const { return _contexts_made; }
    MpvPlayer* attached_player() const { return _player; }

    // The lookup libmpv's OpenGL renderer uses for function addresses.
    static void* get_proc_address(void* ctx, const char* name);

Q_SIGNALS:
    void frameReady();  // emitted from libmpv's threads

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void _on_context_lost();
    void _on_frame_ready();
    void _report_swap();
    void _create_render_context();
    void _free_render_context();
    void _render();
    void _debug(const QString& msg);
    static void on_update(void* ctx);

    const MpvApi* _mpv;
    ReadyCallback _on_ready;
    DebugCallback _debug_cb;
    MpvPlayer* _player = nullptr;
    mpv_render_context* _ctx = nullptr;
    QMetaObject::Connection _context_lost_connection;
    int _contexts_made = 0;
};

// libmpv drops the video of a playing file when its render context is freed
// (the track is deselected). Once a new context exists, this selects the video
// track again as soon as libmpv has let go of the old one, polling the player
// briefly on `context`'s thread while `player_of` answers one.
void restore_video_after_new_render_context(QObject* context, std::function<MpvPlayer*()> player_of);

}  // namespace player
