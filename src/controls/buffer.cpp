// The buffer bar's figures, polled from the main player twice a second, and
// seeking from the bar. The rules live in buffer_state; this file reads the
// player, sends the seek and hands the figures to the bar.
#include "controls/controls.h"

#include "lists/lists.h"
#include "theme/theme.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "player/live_rule.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

namespace controls {

void Controls::push_buffer_figures() {
    theme::Theme& theme = services().theme();
    theme.set_buffer_cache_seconds(buffer_._buffer_cache_seconds);
    theme.set_buffer_live(buffer_._buffer_live);
    theme.set_buffer_fill(buffer_._buffer_fill_percent, theme.toolbar_buffering());
    theme.set_buffer_progress(buffer_._buffer_progress_percent);
    // Last: the position refreshes the bar's labels from all of the above.
    theme.set_buffer_position(buffer_._buffer_play_pos, buffer_._buffer_duration);
}

void Controls::_poll_buffer_info() {
    // The bar follows the player the toolbar acts on: the active cell's in
    // multi-view, never the hidden main player behind the grid.
    player::MPVWidget* widget = active_video_widget();
    if (widget == nullptr || widget->player == nullptr) {
        if (multiview_on() && (buffer_._buffer_play_pos != 0.0 || buffer_._buffer_cache_seconds)) {
            buffer_ = BufferState{};
            push_buffer_figures();
        }
        return;
    }
    // The figures the player last reported: asking it instead would wait
    // for its core, which a starting, busy or ending player holds for long.
    const PropertyReader read = [widget](const QString& name) { return widget->observed(name); };
    const bool live = player::is_live_stream(player::read_stream_shape(read));
    poll_buffer_state(buffer_, read, [this] { return services().lists()._cache_fill_enabled(); }, live);
    push_buffer_figures();
}

bool Controls::_buffer_bar_can_seek() const { return buffer_bar_can_seek(buffer_); }

void Controls::_buffer_bar_seek_at_ratio(double ratio) {
    player::MpvPlayer* player = active_player();
    if (player == nullptr) return;
    const std::optional<double> target = buffer_seek_target(buffer_, ratio);
    if (!target) return;
    const auto done = player->command({QStringLiteral("seek"), QString::number(*target, 'g', 17),
                                       QStringLiteral("absolute"), QStringLiteral("exact")});
    if (!done) {
        core::debug_print(QStringLiteral("Seek via buffer bar failed: ") + done.error().message);
        return;
    }
    apply_seek(buffer_, *target);
    push_buffer_figures();
    Q_EMIT bufferSeeked();
}

}  // namespace controls
