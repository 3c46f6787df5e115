// Deinterlacing (a saved preference pushed to every player) and the
// extrastereo audio filter (held only in the main player's filter chain):
// their queries for the menus' check marks and their switches.
#include "controls/controls.h"

#include "controls/filter_rules.h"
#include "multiview/multiview.h"

#include "core/diagnostics.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

namespace controls {

bool Controls::_is_deinterlace_enabled() {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return false;
    const QVariant value = player->get_node(QStringLiteral("deinterlace"));
    return deinterlace_value_on(value.isNull() ? QVariant(QStringLiteral("no")) : value);
}

void Controls::_toggle_deinterlace(bool enabled) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    core::Result<void> done = player->command(
        {QStringLiteral("set"), QStringLiteral("deinterlace"), enabled ? QStringLiteral("yes") : QStringLiteral("no")});
    if (done) done = show_text(player, enabled ? tr("Deinterlace On") : tr("Deinterlace Off"), 2000);
    if (!done) {
        // A refused switch is not saved: the preference keeps saying what
        // the player really does.
        core::debug_print(QStringLiteral("Toggle deinterlace failed: ") + done.error().message);
        return;
    }
    _update_config_value("deinterlaceEnabled", enabled);
    core::debug_print(QStringLiteral("Deinterlace toggled and saved: ") +
                      (enabled ? QStringLiteral("True") : QStringLiteral("False")));
}

// Queued, not waited for: it runs at every start, the main player's and each
// cell's, when a player is busy setting up its stream and video output.
bool Controls::_apply_deinterlace_to(player::MpvPlayer* player, bool enabled) {
    const QString value = enabled ? QStringLiteral("yes") : QStringLiteral("no");
    const auto done = player->command_async({QStringLiteral("set"), QStringLiteral("deinterlace"), value});
    if (!done) core::debug_print(QStringLiteral("Apply deinterlace failed: ") + done.error().message);
    return done.has_value();
}

void Controls::_apply_deinterlace(bool enabled) {
    const QString value = enabled ? QStringLiteral("yes") : QStringLiteral("no");
    int applied = 0;
    // Every player there is: the main one and, with the grid up, each cell's.
    QList<player::MpvPlayer*> players;
    if (player::MpvPlayer* main = main_player()) players.append(main);
    if (services().multiview().has_multiview_widget()) players.append(services().multiview().cell_players());
    for (player::MpvPlayer* player : players)
        if (_apply_deinterlace_to(player, enabled)) ++applied;
    core::debug_print(QStringLiteral("Deinterlace applied: ") + value + QStringLiteral(" to ") +
                      QString::number(applied) + QStringLiteral(" player(s)"));
}

bool Controls::_is_filter_active(const QString& prop, const QString& label) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return false;
    return filter_chain_contains(player->get_node(prop), label);
}

bool Controls::_is_extrastereo_active() {
    return _is_filter_active(QStringLiteral("af"), QStringLiteral("@extrastereo")) ||
           _is_filter_active(QStringLiteral("af"), QStringLiteral("extrastereo"));
}

void Controls::_toggle_extrastereo(bool enabled) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    const QString af = QStringLiteral("af");
    core::Result<void> done;
    const bool active = _is_extrastereo_active();
    if (enabled && !active) {
        if (!player->command({QStringLiteral("change-list"), af, QStringLiteral("append"), EXTRASTEREO_ENTRY})) {
            done = player->command({af, QStringLiteral("add"), EXTRASTEREO_ENTRY});
        }
    } else if (!enabled && active) {
        if (!player->command({QStringLiteral("change-list"), af, QStringLiteral("remove"), EXTRASTEREO_ENTRY})) {
            done = player->command({af, QStringLiteral("remove"), QStringLiteral("@extrastereo")});
        }
    }
    if (done) done = show_text(player, enabled ? tr("Extrastereo On") : tr("Extrastereo Off"), 2000);
    if (!done) core::debug_print(QStringLiteral("Toggle extrastereo failed: ") + done.error().message);
    Q_EMIT mainPlayerAudioChanged();
}

}  // namespace controls
