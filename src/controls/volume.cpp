// Volume and mute: the toolbar's slider and mute button, the volume steps of
// the keys, the wheel and the menus, the menus' mute setter and the volume
// message. In multi-view the toolbar acts on the active cell and on the
// grid's own audio state; the menus' mute always acts on the main player.
#include "controls/controls.h"

#include "multiview/multiview.h"
#include "theme/theme.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

QString yes_no(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }

core::Result<void> set_volume(player::MpvPlayer* player, double value) {
    return player->command({QStringLiteral("set"), QStringLiteral("volume"), QString::number(value)});
}

core::Result<void> set_mute(player::MpvPlayer* player, bool muted) {
    return player->command({QStringLiteral("set"), QStringLiteral("mute"), yes_no(muted)});
}

core::Error unreadable(const char* property) {
    return core::Error{QStringLiteral("%1 unavailable").arg(QString::fromLatin1(property)), 0};
}

}  // namespace

void Controls::_adjust_volume(int delta) {
    QSlider* slider = ui().toolbar_volume_slider;
    if (slider == nullptr) {
        _adjust_volume_direct(delta);
        return;
    }
    const int value = int(std::clamp(double(slider->value()) + delta, 0.0, 200.0));
    if (value != slider->value()) {
        slider->setValue(value);  // its valueChanged sends the volume
    } else {
        // At either end of the scale the volume is sent again all the same.
        _toolbar_volume_changed(value);
    }
    _show_volume_osd(value);
}

void Controls::_toolbar_volume_changed(int value) {
    const bool wants_sound = value > 0;
    const auto show_label = [this, value] {
        if (QLabel* label = ui().toolbar_volume_label) label->setText(QString::number(value) + u'%');
    };
    if (multiview_on()) {
        multiview::MultiView& grid = services().multiview();
        grid.set_multiview_global_volume(double(value));
        if (player::MpvPlayer* cell = active_player()) {
            core::Result<void> done = set_volume(cell, value);
            if (done && wants_sound && grid.multiview_global_muted()) {
                done = set_mute(cell, false);
                if (done) {
                    grid.set_multiview_global_muted(false);
                    _update_mute_button(false);
                }
            }
            if (!done) {
                core::debug_print(QStringLiteral("[MultiView] Volume change failed for active cell ") +
                                  QString::number(grid.active_cell_index()) + QStringLiteral(": ") +
                                  done.error().message);
            }
        }
        show_label();
        return;
    }
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    core::Result<void> done = set_volume(player, value);
    if (done && wants_sound && player->get_flag(QStringLiteral("mute")).value_or(false)) {
        done = set_mute(player, false);
        if (done) _update_mute_button(false);
    }
    if (!done) {
        core::debug_print(QStringLiteral("Toolbar volume failed: ") + done.error().message);
        return;
    }
    show_label();
}

void Controls::_show_volume_osd(double value) {
    player::MpvPlayer* player = active_player();
    if (player == nullptr) return;
    (void)show_text(player, tr("Volume: %d%%").replace(QStringLiteral("%d"), QString::number(int(value)))
                                .replace(QStringLiteral("%%"), QStringLiteral("%")),
                    1200);
}

void Controls::_adjust_volume_direct(double delta) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    const double current = player->get_double(QStringLiteral("volume")).value_or(100.0);
    const double value = std::clamp(current + delta, 0.0, 200.0);
    core::Result<void> done = set_volume(player, value);
    if (done && value > 0 && player->get_flag(QStringLiteral("mute")).value_or(false)) {
        done = set_mute(player, false);
        if (done) _update_mute_button(false);
    }
    if (!done) {
        core::debug_print(QStringLiteral("Adjust volume failed: ") + done.error().message);
        return;
    }
    Q_EMIT mainPlayerAudioChanged();
}

void Controls::_toolbar_toggle_mute() {
    const auto show_button = [this](bool muted) {
        QPushButton* button = ui().toolbar_mute_btn;
        if (button == nullptr) return;
        button->setChecked(muted);
        button->setIcon(services().theme().toolbar_mute_icon(muted));
    };
    if (multiview_on()) {
        multiview::MultiView& grid = services().multiview();
        const bool muted = !grid.multiview_global_muted();
        grid.set_multiview_global_muted(muted);
        if (player::MpvPlayer* cell = active_player()) {
            if (const auto done = set_mute(cell, muted); !done) {
                core::debug_print(QStringLiteral("[MultiView] Mute toggle failed for active cell ") +
                                  QString::number(grid.active_cell_index()) + QStringLiteral(": ") +
                                  done.error().message);
            }
        }
        show_button(muted);
        return;
    }
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    const std::optional<bool> was = player->get_flag(QStringLiteral("mute"));
    const core::Result<void> done = was ? set_mute(player, !*was) : core::Result<void>(std::unexpected(unreadable("mute")));
    if (!done) {
        core::debug_print(QStringLiteral("Toolbar mute failed: ") + done.error().message);
        return;
    }
    show_button(!*was);
}

void Controls::_set_muted(bool muted) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    if (const auto done = set_mute(player, muted); done) {
        _update_config_value("muted", muted);
    } else {
        core::debug_print(QStringLiteral("Set mute failed: ") + done.error().message);
    }
    Q_EMIT mainPlayerAudioChanged();
}

void Controls::_toggle_mute() {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    _set_muted(!player->get_flag(QStringLiteral("mute")).value_or(false));
}

void Controls::_update_mute_button(bool muted) {
    QPushButton* button = ui().toolbar_mute_btn;
    if (button == nullptr) return;
    const QSignalBlocker block(button);
    button->setChecked(muted);
    button->setIcon(services().theme().toolbar_mute_icon(muted));
}

}  // namespace controls
