// The "Track" submenus the player menus share, the key hints of menu
// entries, and the toolbar's audio and subtitle drop-ups, opened above their
// buttons and kept on the button's screen.
#include "controls/controls.h"

#include "controls/dropup_placement.h"
#include "controls/track_rules.h"
#include "area/ui.h"

#include "core/menu_text.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace controls {

namespace {

const QString SCROLLABLE_MENU = QStringLiteral("QMenu { menu-scrollable: 1; }");

QString capitalised(const QString& word) {
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1).toLower();
}

}  // namespace

QMenu* Controls::_build_track_menu(const QString& title, const QString& track_type, const QString& current_id,
                                   const std::function<void(const QVariant&)>& on_select, bool include_disable,
                                   bool scrollable, const QString& label_kind, bool allow_single_toggle) {
    auto* menu = new QMenu(title, window_widget());
    if (scrollable) {
        menu->setStyleSheet(SCROLLABLE_MENU);
        menu->setMaximumHeight(360);
    }
    player::MpvPlayer* player = main_player();
    const QVariantList tracks =
        player != nullptr ? tracks_of_type(player->get_node(QStringLiteral("track-list")), track_type) : QVariantList();
    const bool single_track = tracks.size() == 1;

    // The entries belong to the menu, so the menus that rebuild on every
    // opening free them with the menu.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    if (include_disable) {
        auto* off = new QAction(tr("Disable Subtitles"), menu);
        off->setCheckable(true);
        off->setChecked(is_off_selection(current_id));
        group->addAction(off);
        menu->addAction(off);
        connect(off, &QAction::triggered, menu, [on_select] { on_select(QVariant(QStringLiteral("no"))); });
        menu->addSeparator();
    }
    if (tracks.isEmpty()) {
        const QString text = track_type == u"video"   ? tr("No video tracks")
                             : track_type == u"audio" ? tr("No audio tracks")
                                                      : tr("No subtitle tracks");
        auto* none = new QAction(text, menu);
        none->setEnabled(false);
        menu->addAction(none);
        return menu;
    }
    const QString kind = label_kind.isEmpty() ? capitalised(track_type) : label_kind;
    for (const QVariant& entry : tracks) {
        const QVariantMap track = entry.toMap();
        const QVariant id = track.value(QStringLiteral("id"));
        auto* action = new QAction(core::menu_entry_text(_format_track_label(track, kind)), menu);
        action->setCheckable(true);
        action->setChecked(value_text(id) == current_id);
        if (single_track && !allow_single_toggle) action->setEnabled(false);
        group->addAction(action);
        menu->addAction(action);
        // Activation, not a change of the check mark: choosing the checked
        // entry applies it again.
        connect(action, &QAction::triggered, menu, [on_select, id] { on_select(id); });
    }
    return menu;
}

QString Controls::_format_menu_label(const QString& title, const QString& shortcut) {
    return shortcut.isEmpty() ? title : title + u'\t' + shortcut;
}

void Controls::_exec_dropup_menu(QPushButton* button, QMenu* menu, std::optional<int> gap_override) {
    if (button == nullptr || menu == nullptr) return;
    menu->setStyleSheet(SCROLLABLE_MENU);
    const QSize hint = menu->sizeHint();
    const QPoint top_left = button->mapToGlobal(QPoint(0, 0));
    const QPoint bottom_left = button->mapToGlobal(button->rect().bottomLeft());
    const auto area_now = [bottom_left]() -> std::optional<QRect> {
        if (QScreen* screen = QGuiApplication::screenAt(bottom_left)) return screen->availableGeometry();
        return std::nullopt;
    };
    const DropupPlan plan =
        plan_dropup(top_left, hint.width(), hint.height(), area_now(), gap_override.value_or(DROPUP_DEFAULT_GAP));
    if (plan.max_height > 0) menu->setMaximumHeight(plan.max_height);
    const int y = dropup_top(plan, menu->sizeHint().height(), area_now());
    menu->exec(QPoint(plan.x, y));
}

void Controls::toolbar_dropup(const QString& type, QPushButton* button) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    const bool subs = type == u"sub";
    const QVariantList tracks = tracks_of_type(player->get_node(QStringLiteral("track-list")), type);
    const QString current = selection_text(player->get_node(subs ? QStringLiteral("sid") : QStringLiteral("aid")));
    if (tracks.isEmpty()) {
        (void)show_text(player, subs ? tr("No subtitle tracks available") : tr("No audio tracks available"), 2000);
        return;
    }
    QPointer<QMenu> menu = new QMenu(window_widget());
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const auto choose = [this, subs](const QVariant& id) {
        if (subs) _set_subtitle_track(id);
        else _set_audio_track(id);
    };
    if (subs) {
        auto* off = new QAction(tr("Disable Subtitles"), menu);
        off->setCheckable(true);
        off->setChecked(is_off_selection(current));
        group->addAction(off);
        menu->addAction(off);
        connect(off, &QAction::triggered, this, [choose] { choose(QVariant(QStringLiteral("no"))); });
        menu->addSeparator();
    }
    // A lone audio track is shown but cannot be chosen: there is nothing to
    // switch to. A lone subtitle track switches against "off".
    const bool lone_audio = !subs && tracks.size() == 1;
    for (const QVariant& entry : tracks) {
        const QVariantMap track = entry.toMap();
        const QVariant id = track.value(QStringLiteral("id"));
        auto* action = new QAction(
            core::menu_entry_text(_format_track_label(track, subs ? QStringLiteral("sub") : QStringLiteral("audio"))), menu);
        action->setCheckable(true);
        action->setChecked(value_text(id) == current);
        if (lone_audio) action->setEnabled(false);
        group->addAction(action);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [choose, id] { choose(id); });
    }
    _exec_dropup_menu(button, menu);
    if (menu) menu->deleteLater();
}

void Controls::_toolbar_cycle_subtitle() { toolbar_dropup(QStringLiteral("sub"), ui().toolbar_subtitle_btn); }

void Controls::_toolbar_cycle_audio() { toolbar_dropup(QStringLiteral("audio"), ui().toolbar_audio_btn); }

}  // namespace controls
