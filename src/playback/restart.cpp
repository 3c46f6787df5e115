// The in-place restart of the whole program. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "platform/runtime.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"

#include <QApplication>

#include <exception>

namespace playback {

void Playback::_restart_application() {
    // Where the new program replaces this process, nothing after the call
    // runs: the settings are written and the players let go of their files
    // and devices first.
    _store_resume_position_now();
    settings()._flush_config_now();
    const QString url = ui().videoWidget ? ui().videoWidget->current_url.value_or(QString()) : QString();
    const bool was_playing = ui().videoWidget && ui().videoWidget->playback_started;
    if (ui().videoPlaceholderVideo) ui().videoPlaceholderVideo->cleanup();
    if (ui().videoWidget) ui().videoWidget->cleanup();

    std::expected<bool, QString> started = false;
    if (_restart_in_place_fn) {
        started = _restart_in_place_fn();
    } else {
        auto result = platform::restart_in_place();
        if (result) started = *result;
        else started = std::unexpected(result.error().message);
    }
    if (started && *started) {
        window_widget()->close();
        QApplication::quit();
        return;
    }
    if (!started) core::debug_print(QStringLiteral("[Restart] restart failed: ") + started.error());
    // The new instance did not come: this one carries on as it was.
    if (ui().videoWidget) {
        ui().videoWidget->create_player();
        if (was_playing && !url.isEmpty()) {
            const QString name = current_channel_name_.value_or(QString());
            auto provider = _make_record_path_provider(name.isEmpty() ? QStringLiteral("Stream") : name);
            ui().videoWidget->play(url, provider(), provider);
        }
    }
}

}  // namespace playback
