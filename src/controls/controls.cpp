// The transport of the floating toolbar (play/pause, stop, record), the
// record button's two looks, the replay of the current selection and the
// screenshot, with the helpers every control uses to find its player.
#include "controls/controls.h"
#include "controls/osd_text.h"

#include "multiview/multiview.h"
#include "playback/playback.h"
#include "theme/theme.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "core/real_text.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace controls {

Controls::Controls(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    _buffer_info_timer = new QTimer(this);
    _buffer_info_timer->setInterval(500);
    connect(_buffer_info_timer, &QTimer::timeout, this, &Controls::_poll_buffer_info);
}

void Controls::start() { _buffer_info_timer->start(); }

// ---- players -----------------------------------------------------------------

player::MPVWidget* Controls::video_widget() const { return ui().videoWidget; }

player::MpvPlayer* Controls::main_player() const {
    player::MPVWidget* widget = video_widget();
    return widget != nullptr ? widget->player : nullptr;
}

void Controls::on_playback_started() { _apply_deinterlace(_get_config_bool("deinterlaceEnabled", true)); }

void Controls::on_grid_players_started() { _apply_deinterlace(_get_config_bool("deinterlaceEnabled", true)); }

void Controls::on_cell_player_created(player::MpvPlayer* player) {
    if (player != nullptr) _apply_deinterlace_to(player, _get_config_bool("deinterlaceEnabled", true));
}

void Controls::on_deinterlace_changed(bool enabled) {
    const player::MPVWidget* video = video_widget();
    if (video != nullptr && video->playback_started) _apply_deinterlace(enabled);
}

bool Controls::multiview_on() const {
    return view_mode_.multiview && services().multiview().has_multiview_widget();
}

player::MPVWidget* Controls::active_video_widget() const {
    // In multi-view an unusable active cell means no player at all: the
    // toolbar never reaches past the grid to the hidden main player.
    return multiview_on() ? services().multiview().active_cell_widget() : video_widget();
}

player::MpvPlayer* Controls::active_player() const {
    player::MPVWidget* widget = active_video_widget();
    return widget != nullptr ? widget->player : nullptr;
}

core::Result<void> Controls::show_text(player::MpvPlayer* player, const QString& text, int ms) {
    if (player == nullptr) return core::fail(QStringLiteral("no player"));
    // Sent as an argument array, the text is not expanded by the player: a
    // track title or folder name with "$" or "${…}" shows as written.
    return player->command({QStringLiteral("show-text"), text, QString::number(ms)});
}

// ---- transport -----------------------------------------------------------------

void Controls::_toolbar_toggle_play_pause() {
    const QStringList resume{QStringLiteral("set"), QStringLiteral("pause"), QStringLiteral("no")};
    const QStringList pause{QStringLiteral("set"), QStringLiteral("pause"), QStringLiteral("yes")};
    if (multiview_on()) {
        player::MpvPlayer* cell = active_player();
        if (cell == nullptr) return;
        const std::optional<bool> paused = cell->get_flag(QStringLiteral("pause"));
        if (!paused) {
            core::debug_print(QStringLiteral("[MultiView] Play/pause failed: "), QStringLiteral("pause unavailable"));
            return;
        }
        if (const auto done = cell->command(*paused ? resume : pause); !done) {
            core::debug_print(QStringLiteral("[MultiView] Play/pause failed: ") + done.error().message);
            return;
        }
        Q_EMIT pauseToggled(!*paused);
        return;
    }
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    // An unreadable state counts as playing, so the press pauses.
    const bool paused = player->get_flag(QStringLiteral("pause")).value_or(false);
    if (const auto done = player->command(paused ? resume : pause); !done) {
        core::debug_print(QStringLiteral("Toolbar play/pause failed: ") + done.error().message);
        return;
    }
    Q_EMIT pauseToggled(!paused);
}

void Controls::_toolbar_stop() {
    playback::Playback& playback = services().playback();
    if (playback.is_recording_active()) playback.stop_recording();
    if (view_mode_.multiview) {
        core::debug_print(QStringLiteral("[MultiView] Stop pressed - exiting multi-view"));
        services().multiview()._exit_multiview(false);
        return;
    }
    playback._stop_playback();
}

void Controls::_menu_frame_step() {
    player::MPVWidget* widget = ui().videoWidget;
    if (widget == nullptr || widget->player == nullptr) return;
    if (const core::Result<void> r = widget->step_frame(false); !r)
        core::debug_print(QStringLiteral("Frame step failed: ") + r.error().message);
}

void Controls::_menu_frame_back_step() {
    player::MPVWidget* widget = ui().videoWidget;
    if (widget == nullptr || widget->player == nullptr) return;
    if (const core::Result<void> r = widget->step_frame(true); !r)
        core::debug_print(QStringLiteral("Frame back step failed: ") + r.error().message);
}

void Controls::_menu_seek(double seconds) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    const core::Result<void> r = player->command(
        {QStringLiteral("seek"), core::real_text(seconds), QStringLiteral("relative"), QStringLiteral("exact")});
    if (!r) {
        // Whole seconds are written without a fraction, as the caller gave them.
        QString amount = core::real_text(seconds);
        if (amount.endsWith(QStringLiteral(".0"))) amount.chop(2);
        core::debug_print(QStringLiteral("Seek failed (") + amount + QStringLiteral("s): ") + r.error().message);
    }
}

void Controls::_toolbar_toggle_record() { services().playback().toggle_recording(); }

void Controls::_update_record_button_icon() {
    QPushButton* button = ui().toolbar_record_btn;
    if (button == nullptr) return;
    const std::map<QString, QString> palette = services().theme().palette();
    const auto colour = [&palette](const char* key, const char* fallback) {
        const auto it = palette.find(QString::fromLatin1(key));
        return it != palette.end() && !it->second.isEmpty() ? it->second : QString::fromLatin1(fallback);
    };
    if (services().playback().is_recording_active()) {
        button->setChecked(true);
        button->setStyleSheet(QStringLiteral("background:#a00; border:1px solid #ff4444; color: white;"));
        QIcon icon = services().theme().toolbar_stop_icon();
        if (icon.isNull()) icon = button->style()->standardIcon(QStyle::SP_MediaStop);
        button->setIcon(icon);
        return;
    }
    button->setChecked(false);
    button->setStyleSheet(QStringLiteral("background:") + colour("panel", "#222") +
                          QStringLiteral("; border:1px solid ") + colour("border", "#666") +
                          QStringLiteral("; color: ") + colour("text", "#f2f4f8") + QStringLiteral(";"));
    button->setIcon(services().theme().toolbar_record_icon());
}

void Controls::restart_current_playback() {
    playback::Playback& playback = services().playback();
    const int index = playback.current_channel_index();
    if (ui().sidebar != nullptr && index >= 0 && index < ui().sidebar->count()) {
        playback._play_channel_at_index(index);
        return;
    }
    player::MPVWidget* widget = video_widget();
    const QString url = widget != nullptr ? widget->current_url.value_or(QString()) : QString();
    if (url.isEmpty()) return;
    const player::RecordPathProvider provider = playback._make_record_path_provider(QStringLiteral("Stream"));
    const std::optional<QString> record_path = provider();
    Q_EMIT streamRestarting();
    widget->play(url, record_path, provider);
}

// ---- screenshots -----------------------------------------------------------------

void Controls::_toolbar_screenshot() {
    const bool in_grid = multiview_on();
    player::MPVWidget* widget = active_video_widget();
    if (widget == nullptr || widget->player == nullptr) return;
    // Queued, not waited for: the player writes the picture on its own time
    // (the session's first one also loads its image writer, most of a
    // second on a busy machine). The message follows its answer, on the
    // player that took the picture.
    const QPointer<player::MPVWidget> shot(widget);
    widget->command_with_reply({QStringLiteral("screenshot")}, [shot, in_grid](const core::Result<void>& done) {
        player::MpvPlayer* player = shot ? shot->player : nullptr;
        if (player == nullptr) return;
        if (!done) {
            if (in_grid) {
                core::debug_print(QStringLiteral("[MultiView] Screenshot failed: ") + done.error().message);
                return;
            }
            core::debug_print(QStringLiteral("Toolbar screenshot failed: ") + done.error().message);
            (void)show_text(player, tr("Screenshot failed"), 1500);
            return;
        }
        if (!shot->screenshot_dir.isEmpty())
            (void)show_text(player, fit_osd_message(tr("Screenshot saved to %s"), shot->screenshot_dir, shot->size()), 2000);
    });
}

}  // namespace controls
