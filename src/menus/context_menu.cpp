// The right-click menu over the video: the request rules (multi-view hand-off,
// refusal without a player or with the idle placeholder, one open menu), its
// File, View, Play, Video, Audio, Subtitles, Recording and Help sections, and
// the recent-streams submenu. The menu is made for one request and deleted
// once its modal run has ended (its chosen entry has acted by then).
#include "menus/menus.h"

#include "menus/menu_entries.h"

#include "config/config_store.h"
#include "controls/controls.h"
#include "core/diagnostics.h"
#include "core/menu_text.h"
#include "epg/guide.h"
#include "help/help.h"
#include "lists/entries.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "preferences/preferences.h"
#include "theme/theme.h"
#include "area/ui.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <exception>

namespace menus {

namespace {

const QString SCROLLABLE = QStringLiteral("QMenu { menu-scrollable: 1; }");

using entries::add_entry;
using entries::add_submenu;

QString position_text(const QPoint& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

}  // namespace

void Menus::_on_video_right_click(const QPoint& global_pos) {
    (void)_show_video_context_menu(global_pos.isNull() ? QCursor::pos() : global_pos);
}

bool Menus::_show_video_context_menu(std::optional<QPoint> global_pos) {
    multiview::MultiView& mv = services().multiview();
    if (view_mode_.multiview && mv.has_multiview_widget()) {
        const QPoint pos = global_pos.value_or(QCursor::pos());
        const std::optional<int> cell = mv._get_multiview_cell_at_pos(pos);
        core::debug_print(QStringLiteral("[MultiView] Right-click at ") + position_text(pos) +
                          QStringLiteral(", cell_index=") + (cell ? QString::number(*cell) : QStringLiteral("None")));
        if (cell) {
            mv._show_multiview_cell_menu(*cell, pos);
            return true;
        }
        core::debug_print(QStringLiteral("[MultiView] No cell at position - falling through"));
        return false;
    }
    if (!services().controls().video_context_menu_available()) return false;
    player::MPVWidget* widget = ui().videoWidget;
    player::MpvPlayer* player = widget->player;
    const QPoint pos = global_pos.value_or(QCursor::pos());
    if (core::DEBUG) {
        const std::optional<QString> path = player->get_string(QStringLiteral("path"));
        core::debug_print(QStringLiteral("video context menu request at ") + position_text(pos) + QStringLiteral(" path=") +
                          (path ? QLatin1Char('\'') + core::redact(*path) + QLatin1Char('\'') : QStringLiteral("None")) +
                          QStringLiteral(" playback_started=") +
                          (widget->playback_started ? QStringLiteral("True") : QStringLiteral("False")) +
                          QStringLiteral(" placeholder=") +
                          (services().pip()._should_show_placeholder() ? QStringLiteral("True") : QStringLiteral("False")));
    }
    // One open menu: a request closes the one still open.
    if (QMenu* old = _active_video_menu) old->close();
    _active_video_menu = nullptr;

    QPointer<QMenu> menu = new QMenu(window_widget());
    _active_video_menu = menu;
    menu->setStyleSheet(SCROLLABLE);
    bool built = false;
    try {
        _build_context_sections(menu);
        built = true;
    } catch (const std::exception& e) {
        // Reading the lists and the player's answers may throw on a value of
        // an unexpected shape: that request ends, the window goes on.
        core::debug_print(QStringLiteral("video context menu build failed: ") + QString::fromUtf8(e.what()));
    }
    if (!built) {
        if (_active_video_menu == menu) _active_video_menu = nullptr;
        if (menu) {
            menu->close();
            menu->deleteLater();
        }
        return false;
    }
    QMenu* const self_menu = menu;
    connect(menu, &QMenu::aboutToHide, this, [this, self_menu] {
        // An older menu that hides after a newer request leaves the field alone.
        if (_active_video_menu.data() == self_menu) _active_video_menu = nullptr;
    });
    menu->exec(pos);
    if (core::DEBUG) core::debug_print(QStringLiteral("video context menu exec returned"));
    // The chosen entry has acted by now; the menu and its entries go.
    if (menu) menu->deleteLater();
    if (core::DEBUG) core::debug_print(QStringLiteral("video context menu shown"));
    return true;
}

void Menus::_build_context_sections(QMenu* menu) {
    _fill_file_section(add_submenu(menu, tr("File")));
    _fill_view_section(add_submenu(menu, tr("View")));
    _fill_play_entries(add_submenu(menu, tr("Play")));
    _fill_video_entries(add_submenu(menu, tr("Video")));
    _fill_audio_entries(add_submenu(menu, tr("Audio")), false);

    QMenu* subtitles = add_submenu(menu, tr("Subtitles"));
    auto& c = services().controls();
    QPointer<controls::Controls> controls(&c);
    QMenu* track = c._build_track_menu(controls::Controls::_format_menu_label(tr("Track"), QStringLiteral("J / Shift+J")),
                                       QStringLiteral("sub"), _current_track_id("sid"),
                                       [controls](const QVariant& id) { if (controls) controls->_set_subtitle_track(id); },
                                       true, false, QStringLiteral("sub"));
    _adopt_submenu(track, subtitles);

    _fill_recording_section(add_submenu(menu, tr("Recording")));
    _fill_help_section(add_submenu(menu, tr("Help")));
}

void Menus::_fill_file_section(QMenu* file) {
    QPointer<manager::Manager> manager(&services().manager());
    QPointer<playback::Playback> playback(&services().playback());
    add_entry(file, tr("Playlists"), this, [manager] { if (manager) manager->show_playlist_manager(); });
    add_entry(file, tr("Open Stream"), this, [playback] { if (playback) playback->open_stream(); });

    QMenu* history = add_submenu(file, tr("History"));
    lists::Lists& lists = services().lists();
    const std::vector<lists::HistoryEntry>& records = lists.history();
    if (records.empty()) {
        history->addAction(tr("(empty)"))->setEnabled(false);
    } else {
        for (const HistoryEntry& entry : history_entries(records)) {
            auto* action = new QAction(entry.text, history);
            action->setData(QVariantMap{{QStringLiteral("url"), entry.url}, {QStringLiteral("name"), entry.name}});
            // The handler reads the record from the sending entry.
            connect(action, &QAction::triggered, &lists, &lists::Lists::on_history_selected);
            history->addAction(action);
        }
    }
    file->addSeparator();
    QMenu* config_menu = add_submenu(file, tr("Config"));
    add_entry(config_menu, tr("Import Config"), this, [this] { settings().import_config(); });
    add_entry(config_menu, tr("Export Config"), this, [this] { settings().export_config(); });
}

void Menus::_fill_view_section(QMenu* view) {
    QPointer<pip::Pip> pip(&services().pip());
    QPointer<multiview::MultiView> mv(&services().multiview());
    QPointer<manager::Manager> manager(&services().manager());
    QPointer<lists::Lists> lists(&services().lists());
    add_entry(view, tr("Toggle Fullscreen (F11/F)"), this, [pip] { if (pip) pip->toggle_fullscreen(); });
    add_entry(view, tr("Picture-in-Picture (P)"), this, [pip] { if (pip) pip->toggle_pip(); });
    add_entry(view, tr("Multi-View (M)"), this, [mv] { if (mv) mv->toggle_multiview(); });
    view->addSeparator();
    add_entry(view, tr("View Playlists"), this, [manager] { if (manager) manager->show_playlist_manager(); });
    add_entry(view, tr("View Favorites"), this, [lists] { if (lists) lists->show_favorites(); });
    add_entry(view, tr("View Watch Later"), this, [lists] { if (lists) lists->show_watch_later(); });
    view->addSeparator();
    view->addMenu(_build_recent_streams_menu(view));
    view->addSeparator();

    window::Ui& u = ui();
    if (u.streamInfoAction != nullptr) view->addAction(u.streamInfoAction);
    services().guide()._ensure_current_live_epg();
    if (u.tvGuideAction != nullptr) {
        u.tvGuideAction->setEnabled(services().guide().live_context().present);
        view->addAction(u.tvGuideAction);
    }
    if (u.globalTvGuideAction != nullptr) view->addAction(u.globalTvGuideAction);
    view->addSeparator();

    const QString theme_now = services().theme().current_theme();
    QPointer<theme::Theme> theme(&services().theme());
    QAction* light = add_entry(view, tr("Light Mode"), this, [theme] { if (theme) theme->set_theme(QStringLiteral("light")); });
    light->setCheckable(true);
    light->setChecked(theme_now == QLatin1String("light"));
    QAction* dark = add_entry(view, tr("Dark Mode"), this, [theme] { if (theme) theme->set_theme(QStringLiteral("dark")); });
    dark->setCheckable(true);
    dark->setChecked(theme_now == QLatin1String("dark"));
    view->addSeparator();
    QPointer<preferences::Preferences> prefs(&services().preferences());
    add_entry(view, tr("Preferences"), this, [prefs] { if (prefs) prefs->show_preferences(); });
}

void Menus::_fill_recording_section(QMenu* recording) {
    playback::Playback& pb = services().playback();
    QPointer<playback::Playback> playback(&pb);
    add_entry(recording, (pb.is_recording_active() ? tr("Stop Recording") : tr("Start Recording")) + QStringLiteral("\tR"),
              this, [playback] { if (playback) playback->toggle_recording(); });
    recording->addSeparator();
    auto* automatic = new QAction(tr("Record Streams Automatically"), recording);
    automatic->setCheckable(true);
    automatic->setChecked(pb.record_enabled());
    connect(automatic, &QAction::toggled, this, [playback](bool on) { if (playback) playback->on_record_toggled(on); });
    recording->addAction(automatic);
    recording->addSeparator();
    add_entry(recording, tr("Open Recordings Folder"), this, [playback] { if (playback) playback->open_recordings_folder(); });
    add_entry(recording, tr("Open Screenshots Folder"), this, [playback] { if (playback) playback->open_screenshots_folder(); });
    recording->addSeparator();
    // Two independent entries: a click always sets that entry's own mode.
    QAction* low = add_entry(recording, tr("Low Latency Recording"), this,
                             [playback] { if (playback) playback->set_recording_buffer_mode(true); });
    low->setCheckable(true);
    low->setChecked(pb.low_latency_recording());
    QAction* buffered = add_entry(recording, tr("Buffered Recording"), this,
                                  [playback] { if (playback) playback->set_recording_buffer_mode(false); });
    buffered->setCheckable(true);
    buffered->setChecked(!pb.low_latency_recording());
}

void Menus::_fill_help_section(QMenu* help_menu) {
    QPointer<help::Help> help(&services().help());
    add_entry(help_menu, tr("View Help (F1)"), this, [help] { if (help) help->show_help(); });
    add_entry(help_menu, tr("Keyboard Shortcuts"), this, [help] { if (help) help->show_keyboard_shortcuts(); });
    add_entry(help_menu, tr("About"), this, [help] { if (help) help->show_about(); });
}

QMenu* Menus::_build_recent_streams_menu(QMenu* parent_menu) {
    auto* menu = new QMenu(tr("Recent Streams"), parent_menu);
    menu->setStyleSheet(SCROLLABLE);
    // Entries the parental PIN keeps locked now are left out.
    lists::Lists& lists = services().lists();
    std::vector<lists::RecentEntry> open_entries;
    std::vector<core::ChannelRef> open_channels;
    for (const lists::RecentEntry& entry : lists.recent_channels()) {
        if (!lists.may_list(entry.channel)) continue;
        open_entries.push_back(entry);
        open_channels.push_back(entry.channel);
    }
    const std::vector<RecentStreamEntry> entries = recent_stream_entries(open_entries, tr("Stream"));
    if (entries.empty()) {
        menu->addAction(tr("No recent streams"))->setEnabled(false);
        return menu;
    }
    QPointer<playback::Playback> playback(&services().playback());
    QPointer<lists::Lists> gate(&lists);
    for (const RecentStreamEntry& entry : entries) {
        // The entry's own category decides, as it was stored.
        core::ChannelRef channel = core::ChannelRef::address(entry.url, entry.name);
        for (const core::ChannelRef& known : open_channels)
            if (known.url == entry.url) channel = known;
        channel.name = entry.name;
        add_entry(menu, core::menu_entry_text(entry.name), this, [playback, gate, entry, channel] {
            if (!gate || !gate->may_play(channel)) return;
            if (playback)
                playback->_play_single_source(entry.url, entry.name, entry.name, {}, entry.entry_type,
                                              entry.epg_ctx, &channel);
        });
    }
    return menu;
}

}  // namespace menus
