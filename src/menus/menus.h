// The player menus: the Play, Video and Audio menus of the menu bar, rebuilt
// on every opening; the right-click menu over the video; the filter toggles
// with their ordered maps and the rollback of a filter the player refuses;
// the speed; the recent-streams submenu; the launcher of
// the one TV guide window. A child of the main window; GUI thread.
//
// Menus made anew on every opening own their entries and submenus, and the
// next build deletes them, so reopening a menu never grows the window.
#pragma once

#include "core/result.h"
#include "menus/menu_rules.h"
#include "area/area.h"
#include "area/view_mode.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <map>
#include <optional>

class QAction;
class QMenu;
class QTimer;

namespace player {
class MPVWidget;
class MpvPlayer;
}  // namespace player
namespace tvguide {
class TVGuideWindow;
}

namespace menus {

class Menus : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Menus(window::WindowServices& services, QObject* parent);

    // ---- the menu bar's player menus ----
    void _build_play_menu();
    void _build_video_menu();
    void _build_audio_menu();
    void _build_audio_devices_menu(QMenu* menu);
    void _set_audio_device(const QString& device);

    // ---- speed on the main player (its frame steps and seeks are the
    // controls') ----
    void _menu_set_speed(double speed);

    // ---- filter toggles: a checkable entry owned by `owner` (the window
    // when none is given) that switches one filter of the main player ----
    QAction* _build_vf_toggle(const QString& label, const QString& vf_name, const QString& state_key,
                              const QString& filter_string, QObject* owner = nullptr);
    QAction* _build_af_toggle(const QString& label, const QString& state_key, const QString& filter_string,
                              QObject* owner = nullptr);

    // ---- the right-click menu over the video ----
    // True when a menu was shown (a multi-view cell's or ours).
    bool _show_video_context_menu(std::optional<QPoint> global_pos = std::nullopt);
    // The video widget's right click (its one guard passed): a multi-view
    // cell's menu or ours, at `global_pos` (the pointer when null).
    void _on_video_right_click(const QPoint& global_pos);
    QMenu* _build_recent_streams_menu(QMenu* parent_menu);
    QMenu* active_video_menu() const { return _active_video_menu; }

    // ---- the one TV guide window ----
    void _show_global_tv_guide();
    tvguide::TVGuideWindow* tv_guide_dialog() const;
    // Followers of the guide: a shown TV guide window takes a source's new
    // index, and the new offset of the source it shows (a hidden one when
    // it is shown again).
    void _on_guide_ready(const QString& source_key);
    void _on_guide_offset_changed(const QString& source_key);

    // How long after a toggle a refusal in the player's log still undoes it.
    static constexpr int FILTER_CHECK_MS = 3000;
    // A visible TV guide window takes the theme in force.
    void _restyle_visible_tv_guide();
    // Follows the theme: a shown TV guide window takes the new colours.
    void on_palette_changed(const std::map<QString, QString>&) { _restyle_visible_tv_guide(); }
    // Follows the view mode: in multi-view a right click over the video is a
    // cell's.
    void on_view_mode_changed(const window::ViewMode& mode) { view_mode_ = mode; }

private:
    TAVRIN_AREA_TESTS;

    window::ViewMode view_mode_;  // as announced

    player::MpvPlayer* _main_player() const;
    QString _current_track_id(const char* property) const;
    void _fill_play_entries(QMenu* menu);
    void _fill_video_entries(QMenu* menu);
    void _fill_audio_entries(QMenu* menu, bool refill_devices);
    void _fill_devices(QMenu* menu, bool with_player_entry);
    QMenu* _adopt_submenu(QMenu* submenu, QMenu* owner);
    void _build_context_sections(QMenu* menu);
    void _fill_file_section(QMenu* menu);
    void _fill_view_section(QMenu* menu);
    void _fill_recording_section(QMenu* menu);
    void _fill_help_section(QMenu* menu);

    // The filter maps of the main video widget; a new widget starts without.
    std::optional<FilterFlags>& _flags(bool audio);
    void _toggle(bool audio, const QString& label, const QString& name, const QString& state_key,
                 const QString& filter_string, const QPointer<QAction>& action, bool on);
    QString _send_chain(player::MpvPlayer* player, bool audio, const FilterFlags& flags, core::Error* error);
    void _on_player_log(const QString& level, const QString& component, const QString& message);
    void _filter_failed(const QString& error);

    // The last on-screen message a menu action sent to the player, and for
    // how long: what the user was last told.
    QString _last_osd_text;
    int _last_osd_ms = 0;
    void _show_text(player::MpvPlayer* player, const QString& text, int ms);

    QPointer<QMenu> _active_video_menu;
    QPointer<tvguide::TVGuideWindow> _tv_guide_dialog;

    QPointer<player::MPVWidget> _flags_widget;
    std::optional<FilterFlags> _vf_flags;
    std::optional<FilterFlags> _af_flags;

    // The last toggle the player accepted, until its refusal shows in the log
    // or the check time has passed.
    struct PendingFilterCheck {
        bool audio = false;
        QPointer<player::MPVWidget> widget;
        FilterFlags previous;
        QString label;
        QString name;
        QPointer<QAction> action;
        bool previous_checked = false;
        QString detail;  // the filter library's own error line, when it gave one
    };
    std::optional<PendingFilterCheck> _pending_filter_check;
    QTimer* _filter_check_timer = nullptr;
};

}  // namespace menus
