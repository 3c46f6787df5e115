// A black widget that loops a short muted clip in the video area while no
// channel plays. It owns a libmpv player of its own, made on the first play,
// with no observers and no mouse input. The loop pauses while nobody can see
// it (its window hidden or minimised) and goes on when the window is back:
// software OpenGL spends most of a core drawing it. GUI thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace player {

class GLVideoSurface;
class MpvPlayer;

// Frames a second the idle clip is shown at, whatever its own rate.
inline constexpr int PLACEHOLDER_FPS = 1;

class PlaceholderVideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderVideoWidget(QWidget* parent = nullptr, const QString& video_path = {});
    ~PlaceholderVideoWidget() override;

    // The idle clip among the resources ("base.mp4"), or empty when missing.
    static QString default_clip_path();

    void play(const QString& video_path = {});
    void stop();
    void pause();
    void resume();
    bool is_playing() const;
    void cleanup();

    QString video_path;
    MpvPlayer* player = nullptr;
    bool destroyed() const { return _destroyed; }
    GLVideoSurface* render_surface() const { return _gl_surface; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _create_player();
    void _on_render_ready();
    void _release_render_surface();
    void _load(const QString& path);
    // Pauses or resumes a started loop as its window is off or on screen.
    void _follow_window();
    bool _on_screen() const;

    bool _destroyed = false;
    // play() started the loop and no stop() came since.
    bool _looping = false;
    QPointer<QWidget> _watched_window;
    bool _player_created = false;
    std::optional<QString> _pending_render_url;
    GLVideoSurface* _gl_surface = nullptr;
};

// Writes a placeholder diagnostic line to standard output when QUARVO_DEBUG
// was "1" at start; no prefix is added and nothing is redacted.
void _placeholder_log(const QString& message);

}  // namespace player
