// A black widget that loops a short muted clip in the video area while no
// channel plays. It owns a libmpv player of its own, made on the first play,
// with no observers and no mouse input. GUI thread only.
#pragma once

#include <QWidget>

#include <optional>

namespace player {

class GLVideoSurface;
class MpvPlayer;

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

private:
    void _create_player();
    void _on_render_ready();
    void _release_render_surface();
    void _load(const QString& path);

    bool _destroyed = false;
    bool _player_created = false;
    std::optional<QString> _pending_render_url;
    GLVideoSurface* _gl_surface = nullptr;
};

// Writes a placeholder diagnostic line to standard output when QUARVO_DEBUG
// was "1" at start; no prefix is added and nothing is redacted.
void _placeholder_log(const QString& message);

}  // namespace player
