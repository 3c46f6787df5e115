// The in-place restart of the whole program. GUI thread.
#include "window/main_window.h"

#include "core/diagnostics.h"
#include "platform/runtime.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"

#include <QApplication>

#include <exception>

void MainWindow::_restart_application() {
    // Where the new program replaces this process, nothing after the call
    // runs: the settings are written and the players let go of their files
    // and devices first.
    try {
        _flush_config_now();
    } catch (const std::exception& error) {
        core::debug_print(QStringLiteral("[Config] Final save failed: ") + QString::fromUtf8(error.what()));
    }
    const QString url = videoWidget ? videoWidget->current_url.value_or(QString()) : QString();
    const bool was_playing = videoWidget && videoWidget->playback_started;
    if (videoPlaceholderVideo) videoPlaceholderVideo->cleanup();
    if (videoWidget) videoWidget->cleanup();

    std::expected<bool, QString> started = false;
    if (_restart_in_place_fn) {
        started = _restart_in_place_fn();
    } else {
        auto result = platform::restart_in_place();
        if (result) started = *result;
        else started = std::unexpected(result.error().message);
    }
    if (started && *started) {
        close();
        QApplication::quit();
        return;
    }
    if (!started) core::debug_print(QStringLiteral("[Restart] restart failed: ") + started.error());
    // The new instance did not come: this one carries on as it was.
    if (videoWidget) {
        videoWidget->create_player();
        if (was_playing && !url.isEmpty()) {
            const QString name = current_channel_name.value_or(QString());
            auto provider = _make_record_path_provider(name.isEmpty() ? QStringLiteral("Stream") : name);
            videoWidget->play(url, provider(), provider);
        }
    }
}
