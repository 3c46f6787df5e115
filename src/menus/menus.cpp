#include "menus/menus.h"

#include "menus/menu_entries.h"

#include "controls/controls.h"
#include "core/diagnostics.h"
#include "core/menu_text.h"
#include "core/real_text.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "area/ui.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

namespace menus {

namespace {

// Deletes what an earlier build put into `menu`: its entries, its action
// groups and its submenus. Run when the menu is about to show, never while
// it hides: Qt hides a menu before the chosen entry's action fires.
void reset_menu(QMenu* menu) {
    menu->clear();  // deletes the entries the menu owns
    const QObjectList children = menu->children();
    for (QObject* child : children) {
        if (child == menu->menuAction()) continue;
        if (qobject_cast<QMenu*>(child) != nullptr || qobject_cast<QAction*>(child) != nullptr ||
            qobject_cast<QActionGroup*>(child) != nullptr)
            delete child;
    }
}

using entries::add_entry;
using entries::add_submenu;

}  // namespace

Menus::Menus(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    _filter_check_timer = new QTimer(this);
    _filter_check_timer->setSingleShot(true);
    _filter_check_timer->setInterval(FILTER_CHECK_MS);
    connect(_filter_check_timer, &QTimer::timeout, this, [this] { _pending_filter_check.reset(); });
}

player::MpvPlayer* Menus::_main_player() const {
    player::MPVWidget* widget = ui().videoWidget;
    return widget != nullptr ? widget->player : nullptr;
}

QString Menus::_current_track_id(const char* property) const {
    player::MpvPlayer* player = _main_player();
    if (player == nullptr) return {};
    const QVariant value = player->get_node(QString::fromLatin1(property));
    if (value.isNull() || !value.isValid()) return {};
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("1") : QString();
    const QString text = value.toString();
    if (text.isEmpty() || text == QLatin1String("no") || text == QLatin1String("false")) return {};
    return text;
}

QMenu* Menus::_adopt_submenu(QMenu* submenu, QMenu* owner) {
    // The submenu and whatever of it the window would otherwise keep belong
    // to this build, so the next build deletes them.
    QObject* window = window_widget();
    for (QAction* action : submenu->actions()) {
        if (action->parent() == window) action->setParent(submenu);
    }
    submenu->setParent(owner, submenu->windowFlags());
    owner->addMenu(submenu);
    return submenu;
}

// ---- Play ------------------------------------------------------------------

void Menus::_fill_play_entries(QMenu* menu) {
    QPointer<Menus> self(this);
    const auto label = &controls::Controls::_format_menu_label;
    auto& c = services().controls();
    QPointer<controls::Controls> controls(&c);
    add_entry(menu, label(tr("Play / Pause"), QStringLiteral("Space")), this,
              [controls] { if (controls) controls->_toolbar_toggle_play_pause(); });
    add_entry(menu, label(tr("Stop"), QStringLiteral("Ctrl+S")), this,
              [controls] { if (controls) controls->_toolbar_stop(); });
    add_entry(menu, label(tr("Frame step"), QStringLiteral(".")), this,
              [controls] { if (controls) controls->_menu_frame_step(); });
    add_entry(menu, label(tr("Frame back step"), QStringLiteral(",")), this,
              [controls] { if (controls) controls->_menu_frame_back_step(); });
    menu->addSeparator();
    for (const SeekStep& step : MENU_SEEK_STEPS) {
        const int seconds = step.seconds;
        add_entry(menu, label(tr(step.title), QString::fromLatin1(step.hint)), this,
                  [controls, seconds] { if (controls) controls->_menu_seek(seconds); });
    }
    menu->addSeparator();
    QMenu* speed = add_submenu(menu, tr("Speed"));
    // No key sets the normal speed (Backspace goes back in the channel
    // list), so the entry shows no key hint.
    add_entry(speed, tr("Normal speed"), this,
              [self] { if (self) self->_menu_set_speed(1.0); });
    for (const double value : MENU_SPEED_STEPS) {
        add_entry(speed, speed_label(value), this, [self, value] { if (self) self->_menu_set_speed(value); });
    }
    menu->addSeparator();
    QPointer<playback::Playback> playback(&services().playback());
    add_entry(menu, label(tr("Previous"), QStringLiteral("B")), this,
              [playback] { if (playback) playback->play_previous_channel(); });
    add_entry(menu, label(tr("Next"), QStringLiteral("N")), this,
              [playback] { if (playback) playback->play_next_channel(); });
}

void Menus::_build_play_menu() {
    QMenu* menu = ui().playMenu;
    if (menu == nullptr) return;
    reset_menu(menu);
    _fill_play_entries(menu);
}

// ---- Video -----------------------------------------------------------------

void Menus::_fill_video_entries(QMenu* menu) {
    auto& c = services().controls();
    QPointer<controls::Controls> controls(&c);
    QMenu* track = c._build_track_menu(tr("Track"), QStringLiteral("video"), _current_track_id("vid"),
                                       [controls](const QVariant& id) { if (controls) controls->_set_video_track(id); },
                                       false, false, QStringLiteral("video"), false);
    _adopt_submenu(track, menu);

    QMenu* filters = add_submenu(menu, tr("Filters"));
    auto* deinterlace = new QAction(tr("Deinterlace"), filters);
    deinterlace->setCheckable(true);
    deinterlace->setChecked(c._is_deinterlace_enabled());
    connect(deinterlace, &QAction::toggled, this, [controls](bool on) { if (controls) controls->_toggle_deinterlace(on); });
    filters->addAction(deinterlace);
    filters->addSeparator();
    for (const VideoFilterToggle& row : VIDEO_FILTER_TOGGLES) {
        filters->addAction(_build_vf_toggle(tr(row.title), QString::fromLatin1(row.vf_name),
                                            QString::fromLatin1(row.state_key), QString::fromLatin1(row.filter_string),
                                            filters));
    }
    menu->addSeparator();
    add_entry(menu, controls::Controls::_format_menu_label(tr("Fullscreen"), QStringLiteral("F / F11")), this,
              [pip = QPointer<pip::Pip>(&services().pip())] { if (pip) pip->toggle_fullscreen(); });
    add_entry(menu, controls::Controls::_format_menu_label(tr("Screenshot"), QStringLiteral("S")), this,
              [controls] { if (controls) controls->_toolbar_screenshot(); });
}

void Menus::_build_video_menu() {
    QMenu* menu = ui().videoMenu;
    if (menu == nullptr) return;
    reset_menu(menu);
    _fill_video_entries(menu);
}

// ---- Audio -----------------------------------------------------------------

void Menus::_fill_audio_entries(QMenu* menu, bool refill_devices) {
    auto& c = services().controls();
    QPointer<controls::Controls> controls(&c);
    QMenu* track = c._build_track_menu(controls::Controls::_format_menu_label(tr("Track"), QStringLiteral("# / Shift+3")),
                                       QStringLiteral("audio"), _current_track_id("aid"),
                                       [controls](const QVariant& id) { if (controls) controls->_set_audio_track(id); },
                                       false, true, QStringLiteral("audio"), false);
    _adopt_submenu(track, menu);

    QMenu* filters = add_submenu(menu, tr("Filters"));
    auto* extrastereo = new QAction(tr("Extrastereo"), filters);
    extrastereo->setCheckable(true);
    extrastereo->setChecked(c._is_extrastereo_active());
    connect(extrastereo, &QAction::toggled, this, [controls](bool on) { if (controls) controls->_toggle_extrastereo(on); });
    filters->addAction(extrastereo);
    for (const AudioFilterToggle& row : AUDIO_FILTER_TOGGLES) {
        filters->addAction(_build_af_toggle(tr(row.title), QString::fromLatin1(row.state_key),
                                            QString::fromLatin1(row.filter_string), filters));
    }
    menu->addSeparator();

    auto* mute = new QAction(tr("Mute"), menu);
    mute->setCheckable(true);
    if (player::MpvPlayer* player = _main_player()) mute->setChecked(player->get_flag(QStringLiteral("mute")).value_or(false));
    connect(mute, &QAction::toggled, this, [controls](bool on) { if (controls) controls->_set_muted(on); });
    menu->addAction(mute);
    menu->addSeparator();
    add_entry(menu, controls::Controls::_format_menu_label(tr("Volume Up"), QStringLiteral("0")), this,
              [controls] { if (controls) controls->_adjust_volume(5); });
    add_entry(menu, controls::Controls::_format_menu_label(tr("Volume Down"), QStringLiteral("9")), this,
              [controls] { if (controls) controls->_adjust_volume(-5); });
    menu->addSeparator();

    QMenu* devices = add_submenu(menu, tr("Output Device"));
    if (refill_devices) {
        QPointer<QMenu> guarded(devices);
        connect(devices, &QMenu::aboutToShow, this, [this, guarded] { if (guarded) _build_audio_devices_menu(guarded); });
        _build_audio_devices_menu(devices);
    } else {
        _fill_devices(devices, false);
    }
}

void Menus::_build_audio_menu() {
    QMenu* menu = ui().audioMenu;
    if (menu == nullptr) return;
    reset_menu(menu);
    _fill_audio_entries(menu, true);
}

void Menus::_build_audio_devices_menu(QMenu* menu) {
    if (menu == nullptr) return;
    reset_menu(menu);
    _fill_devices(menu, true);
}

void Menus::_fill_devices(QMenu* menu, bool with_player_entry) {
    player::MpvPlayer* player = _main_player();
    if (player == nullptr && with_player_entry) {
        menu->addAction(tr("(no player)"))->setEnabled(false);
        return;
    }
    std::vector<DeviceEntry> entries;
    if (player != nullptr) {
        entries = device_entries(player->get_node(QStringLiteral("audio-device-list")),
                                 player->get_string(QStringLiteral("audio-device")).value_or(QString()));
    }
    if (entries.empty()) {
        menu->addAction(tr("(no devices)"))->setEnabled(false);
        return;
    }
    QPointer<Menus> self(this);
    for (const DeviceEntry& entry : entries) {
        auto* action = new QAction(core::menu_entry_text(entry.text), menu);
        action->setCheckable(true);
        action->setChecked(entry.checked);
        const QString name = entry.name;
        connect(action, &QAction::triggered, this, [self, name](bool) { if (self) self->_set_audio_device(name); });
        menu->addAction(action);
    }
}

void Menus::_set_audio_device(const QString& device) {
    player::MpvPlayer* player = _main_player();
    if (player == nullptr) return;
    const core::Result<void> r = player->set_property(QStringLiteral("audio-device"), device);
    if (!r) {
        core::debug_print(QStringLiteral("Failed to set audio device: ") + r.error().message);
        return;
    }
    if (core::DEBUG) core::debug_print(QStringLiteral("Audio device set to: ") + device);
}

// ---- speed, frame steps and seeks ------------------------------------------

void Menus::_menu_set_speed(double speed) {
    player::MpvPlayer* player = _main_player();
    if (player == nullptr) return;
    const core::Result<void> r = player->command({QStringLiteral("set"), QStringLiteral("speed"), core::real_text(speed)});
    if (!r) {
        core::debug_print(QStringLiteral("Set speed failed: ") + r.error().message);
        return;
    }
    core::debug_print(QStringLiteral("Playback speed set to ") + core::real_text(speed) + QLatin1Char('x'));
}

}  // namespace menus
