// Every area-to-area connection, one block per event. Within a block the
// followers are connected in the order their effects must happen: a signal
// calls its direct connections in the order they were made. A follower does
// its own part in its own slot and opens no dialog or nested event loop; a
// question to the user belongs to the command that emits, before it emits.
#include "window/wiring.h"

#include "controls/controls.h"
#include "help/help.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "player/mpv_player.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "sidebar/sidebar.h"
#include "streaminfo/streaminfo.h"
#include "theme/theme.h"
#include "window/main_window.h"
#include "xtream/xtream.h"

namespace window {

void wire_areas(MainWindow& window) {
    epg::Guide* guide = &window.guide();
    menus::Menus* menus = &window.menus();
    pip::Pip* pip = &window.pip();
    multiview::MultiView* multiview = &window.multiview();
    playback::Playback* playback = &window.playback();
    theme::Theme* theme = &window.theme();
    controls::Controls* controls = &window.controls();
    lists::Lists* lists = &window.lists();
    sidebar::Sidebar* sidebar = &window.sidebar();
    playlists::Playlists* playlists = &window.playlists();
    xtream::Xtream* xtream = &window.xtream();
    help::Help* help = &window.help();
    streaminfo::StreamInfo* streaminfo = &window.streaminfo();
    manager::Manager* manager = &window.manager();
    preferences::Preferences* preferences = &window.preferences();

    // A playlist became the open source (the account left, the playlist's
    // fields taken): the sidebar, the lists and playback keep it, the players
    // take its own user agent and proxy, then the guide keeps it and reads
    // its downloaded guide, all before the header shows it and the sidebar
    // is filled.
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, sidebar, &sidebar::Sidebar::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, lists, &lists::Lists::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, playback, &playback::Playback::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, preferences,
                     &preferences::Preferences::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, guide, &epg::Guide::on_source_opened);

    // An account became the open source (stored): the guide reads its
    // downloaded guide and the players take its user agent and proxy first,
    // as they did before any area kept the account; then the sidebar, the
    // lists and playback keep it, and the header names it, all before its
    // root list is shown.
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, guide, &epg::Guide::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, preferences, &preferences::Preferences::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, sidebar, &sidebar::Sidebar::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, lists, &lists::Lists::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, playback, &playback::Playback::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, playlists, &playlists::Playlists::on_source_opened);

    // The open account's own user agent or proxy was edited in place: the
    // players take it.
    QObject::connect(xtream, &xtream::Xtream::networkChanged, preferences,
                     &preferences::Preferences::_apply_entry_network_to_player);

    // A request of the account went out behind the overlay, or the one it
    // stood for answered (before its rows or message are shown) or was
    // dropped: the loading overlay shows its message, or goes.
    QObject::connect(xtream, &xtream::Xtream::loadingStarted, pip, &pip::Pip::show_loading_overlay);
    QObject::connect(xtream, &xtream::Xtream::loadingFinished, pip, &pip::Pip::hide_loading_overlay);

    // A list level of the account is about to be shown: the offline clip
    // that stood in for a failed stream stops and the placeholder is back.
    QObject::connect(xtream, &xtream::Xtream::levelOpening, playback,
                     &playback::Playback::_reset_offline_playback_if_active);

    // The account's side changed page (the stack switched): the placeholder
    // follows, shown on an idle video page, gone for a detail page.
    QObject::connect(xtream, &xtream::Xtream::pageShown, pip, &pip::Pip::on_xtream_page_shown);

    // What the account's side shows got a name: the window title follows.
    QObject::connect(xtream, &xtream::Xtream::shownTitleChanged, lists, &lists::Lists::_refresh_window_title);

    // A category's rows started to be drawn: the guide lines of the visible
    // rows are asked for.
    QObject::connect(xtream, &xtream::Xtream::itemsShown, guide, &epg::Guide::_refresh_visible_epg);

    // The open playlist was unloaded (its saved entry removed): the sidebar
    // is emptied and the window title names no source, then the header.
    QObject::connect(playlists, &playlists::Playlists::sourceClosed, sidebar, &sidebar::Sidebar::on_source_closed);
    QObject::connect(playlists, &playlists::Playlists::sourceClosed, lists, &lists::Lists::on_source_closed);
    QObject::connect(playlists, &playlists::Playlists::sourceClosed, guide, &epg::Guide::on_source_closed);
    QObject::connect(playlists, &playlists::Playlists::sourceClosed, playback, &playback::Playback::on_source_closed);
    QObject::connect(playlists, &playlists::Playlists::sourceClosed, preferences,
                     &preferences::Preferences::on_source_closed);

    // A playlist opening the user waits for began or ended: the loading
    // overlay over the window shows it (painted before the opening goes on).
    QObject::connect(playlists, &playlists::Playlists::loadingStarted, pip, &pip::Pip::show_loading_overlay);
    QObject::connect(playlists, &playlists::Playlists::loadingFinished, pip, &pip::Pip::hide_loading_overlay);

    // The open playlist's channels are listed: the window title names it.
    QObject::connect(playlists, &playlists::Playlists::playlistShown, lists,
                     [lists] { lists->_refresh_window_title(); });

    // The sidebar went from categories to channels or back (before drawing
    // its rows): the guide, the lists and stepping keep which it shows.
    QObject::connect(sidebar, &sidebar::Sidebar::pageChanged, guide, &epg::Guide::on_sidebar_page_changed);
    QObject::connect(sidebar, &sidebar::Sidebar::pageChanged, lists, &lists::Lists::on_sidebar_page_changed);
    QObject::connect(sidebar, &sidebar::Sidebar::pageChanged, playback, &playback::Playback::on_sidebar_page_changed);

    // The sidebar is about to show another list in place of the one shown:
    // an offline clip that played stops (the placeholder and the play
    // button follow).
    QObject::connect(sidebar, &sidebar::Sidebar::listChanging, playback,
                     &playback::Playback::_reset_offline_playback_if_active);

    // The sidebar shows a list (a category's channels, all channels, the
    // categories, search results): the window title names it.
    QObject::connect(sidebar, &sidebar::Sidebar::listShown, lists, &lists::Lists::on_list_shown);

    // Rows went into the sidebar's list (its own fills, the recent streams
    // the lists put in): the rows in view get their guide lines.
    QObject::connect(sidebar, &sidebar::Sidebar::rowsShown, guide, &epg::Guide::_refresh_visible_epg);
    QObject::connect(lists, &lists::Lists::recentShown, guide, &epg::Guide::_refresh_visible_epg);

    // A stream was handed to the main player: its live guide context becomes
    // the guide's (the View menu follows), it becomes the last channel and
    // the newest recent entry and the window title names it, then the
    // sidebar's current row is the one that plays it.
    QObject::connect(playback, &playback::Playback::channelStarting, guide, &epg::Guide::on_channel_starting);
    QObject::connect(playback, &playback::Playback::channelStarting, lists, &lists::Lists::on_channel_starting);
    QObject::connect(playback, &playback::Playback::channelStarting, sidebar, &sidebar::Sidebar::on_channel_starting);

    // The main player confirmed its start (the resume position asked for):
    // deinterlacing as set, the loading overlay and the placeholder gone, the
    // refresh speed caps of a playing window, then the play button and the
    // toolbar.
    QObject::connect(playback, &playback::Playback::playbackStarted, controls, &controls::Controls::on_playback_started);
    QObject::connect(playback, &playback::Playback::playbackStarted, pip, &pip::Pip::on_playback_started);
    QObject::connect(playback, &playback::Playback::playbackStarted, playlists,
                     &playlists::Playlists::_update_playlist_refresh_rate_limits);
    QObject::connect(playback, &playback::Playback::playbackStarted, theme, &theme::Theme::on_playback_started);

    // The main player's stream failed (the offline clip stands in after the
    // followers): the loading overlay goes, the play button shows play, and
    // the channel's live guide context is cleared (the View menu follows).
    QObject::connect(playback, &playback::Playback::playbackFailed, pip, &pip::Pip::on_playback_ended);
    QObject::connect(playback, &playback::Playback::playbackFailed, theme, &theme::Theme::on_playback_ended);
    QObject::connect(playback, &playback::Playback::playbackFailed, guide, &epg::Guide::on_playback_failed);

    // The user stopped the main player (the placeholder or the detail page is
    // back): the loading overlay goes and the play button shows play.
    QObject::connect(playback, &playback::Playback::playbackStopped, pip, &pip::Pip::on_playback_ended);
    QObject::connect(playback, &playback::Playback::playbackStopped, theme, &theme::Theme::on_playback_ended);

    // The live channel ended and is tried again after a wait: the loading
    // overlay shows that it is being worked on, and the play button does
    // not show it as playing.
    QObject::connect(playback, &playback::Playback::liveReconnecting, pip, &pip::Pip::on_live_reconnecting);
    QObject::connect(playback, &playback::Playback::liveReconnecting, theme, &theme::Theme::on_playback_ended);

    // The main player's stream ended by itself: the loading overlay goes,
    // then the live guide context (the View menu follows), before a local
    // file is rewound.
    QObject::connect(playback, &playback::Playback::playbackEnded, pip, &pip::Pip::on_playback_ended);
    QObject::connect(playback, &playback::Playback::playbackEnded, guide, &epg::Guide::on_playback_ended);

    // The main player began opening something or stopped waiting for it:
    // the loading overlay over the video shows it.
    QObject::connect(playback, &playback::Playback::loadingChanged, pip, &pip::Pip::_show_video_loading_overlay);

    // Nothing is to be shown in the main player, or something is about to
    // be: the idle placeholder shows or goes.
    QObject::connect(playback, &playback::Playback::idleChanged, pip, &pip::Pip::_show_video_placeholder);

    // The main player paused, went on or rests at the start of a file: the
    // play button shows it.
    QObject::connect(playback, &playback::Playback::pauseStateChanged, theme, &theme::Theme::on_pause_state_changed);

    // The main player's cache filled or drained: the buffer bar, its labels
    // and the toolbar follow.
    QObject::connect(playback, &playback::Playback::bufferStateChanged, theme, &theme::Theme::on_buffer_state_changed);

    // The main player moved on in what it plays: the buffer bar shows where.
    QObject::connect(playback, &playback::Playback::positionChanged, theme, &theme::Theme::set_buffer_position);

    // The volume or mute was changed and stored: the toolbar's slider, its
    // label and the mute button show it.
    QObject::connect(playback, &playback::Playback::volumeChanged, theme, &theme::Theme::_update_toolbar_volume);
    QObject::connect(playback, &playback::Playback::muteChanged, theme, &theme::Theme::_update_mute_button);

    // A recording became active or ended (the menu entry and the badge are
    // the recording's own): the toolbar's record button follows.
    QObject::connect(playback, &playback::Playback::recordingChanged, controls,
                     &controls::Controls::_update_record_button_icon);

    // The toolbar paused or resumed the player it acts on: the play button
    // shows the state it took.
    QObject::connect(controls, &controls::Controls::pauseToggled, theme, &theme::Theme::on_pause_toggled);

    // The main player's volume, mute or audio filter changed through the
    // controls: the toolbar's slider, mute button and play button read the
    // player again.
    QObject::connect(controls, &controls::Controls::mainPlayerAudioChanged, theme,
                     &theme::Theme::_sync_toolbar_state_from_player);

    // A seek from the buffer bar (its figures handed on): the overlays are
    // laid out again around the bar's new labels.
    QObject::connect(controls, &controls::Controls::bufferSeeked, theme, &theme::Theme::_layout_overlays);

    // The current stream is played again from its address: the loading
    // overlay shows until it starts.
    QObject::connect(controls, &controls::Controls::streamRestarting, pip, &pip::Pip::on_stream_restarting);

    // Recording was switched on or off: the toolbar's record button follows.
    QObject::connect(playback, &playback::Playback::recordEnabledChanged, controls,
                     &controls::Controls::_update_record_button_icon);

    // Fullscreen or picture-in-picture entered or left (the window's chrome,
    // the cursor and the small window are done): the grid keeps the mode,
    // the recording badge is put away in fullscreen, then the toolbar and
    // the bar follow their rules; the controls, the keys, the Xtream pages,
    // the stream information and the menus keep the mode.
    QObject::connect(pip, &pip::Pip::viewModeChanged, multiview, &multiview::MultiView::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, playback, &playback::Playback::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, theme, &theme::Theme::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, controls, &controls::Controls::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, help, &help::Help::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, xtream, &xtream::Xtream::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, streaminfo, &streaminfo::StreamInfo::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, menus, &menus::Menus::on_view_mode_changed);

    // The video is back from the small window: the theme lays its overlays
    // out around it and shows the toolbar a while.
    QObject::connect(pip, &pip::Pip::videoRestored, theme, &theme::Theme::on_pip_video_restored);

    // The window counts as in multi-view from the moment the grid's players
    // have started until the grid is torn down: every area keeps that, before
    // the first cell plays on entry and before the resumed stream starts on
    // leaving.
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, pip, &pip::Pip::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, playback, &playback::Playback::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, theme, &theme::Theme::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, controls, &controls::Controls::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, lists, &lists::Lists::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, help, &help::Help::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, xtream, &xtream::Xtream::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, streaminfo,
                     &streaminfo::StreamInfo::on_view_mode_changed);
    QObject::connect(multiview, &multiview::MultiView::viewModeChanged, menus, &menus::Menus::on_view_mode_changed);

    // The grid's players were started (on entry or for a new layout): every
    // live player takes the deinterlacing setting.
    QObject::connect(multiview, &multiview::MultiView::gridPlayersStarted, controls,
                     &controls::Controls::on_grid_players_started);

    // The grid's cells were set up: the players already there take the open
    // source's network settings.
    QObject::connect(multiview, &multiview::MultiView::gridCellsSetUp, preferences,
                     &preferences::Preferences::_apply_network_to_multiview_cells);

    // A cell's player was made: it takes the open source's network settings,
    // then the deinterlacing, before the grid routes the audio to it.
    QObject::connect(multiview, &multiview::MultiView::cellPlayerCreated, preferences,
                     &preferences::Preferences::_apply_network_to_cell_player);
    QObject::connect(multiview, &multiview::MultiView::cellPlayerCreated, controls,
                     &controls::Controls::on_cell_player_created);

    // The saved grid is to be shown again from the menu: the idle
    // placeholder goes before the grid is built.
    QObject::connect(multiview, &multiview::MultiView::gridRestoring, pip,
                     [pip] { pip->_show_video_placeholder(false); });

    // The grid shows with the toolbar over it: the overlays are laid out
    // again once it has settled.
    QObject::connect(multiview, &multiview::MultiView::gridShown, theme, &theme::Theme::on_grid_shown);

    // The grid was left (the resumed stream handed to the player, or none):
    // the toolbar shows a while over a resumed stream, or takes its rule, the
    // bar and its labels follow, and the overlays are laid out again.
    QObject::connect(multiview, &multiview::MultiView::gridLeft, theme, &theme::Theme::on_grid_left);

    // The grid's active cell, the one heard, has another channel or none:
    // the window title names it.
    QObject::connect(multiview, &multiview::MultiView::heardChannelChanged, lists, &lists::Lists::on_heard_channel_changed);

    // The toolbar was taken to the grid's active cell: the play button shows
    // whether that cell is paused.
    QObject::connect(multiview, &multiview::MultiView::activeCellPauseChanged, theme,
                     &theme::Theme::on_pause_state_changed);

    // A theme was applied (the palette, the style sheet, the toolbar, the
    // buffer bar and the guide panel have taken it): the guide's rows built
    // but not yet on the list take it too, the record button takes the
    // toolbar's colours (or keeps its recording look), the reload button's
    // icon is tinted, then a shown TV guide window takes the new colours.
    QObject::connect(theme, &theme::Theme::paletteChanged, guide, &epg::Guide::on_palette_changed);
    QObject::connect(theme, &theme::Theme::paletteChanged, controls, &controls::Controls::_update_record_button_icon);
    QObject::connect(theme, &theme::Theme::paletteChanged, playlists, &playlists::Playlists::on_palette_changed);
    QObject::connect(theme, &theme::Theme::paletteChanged, menus, &menus::Menus::on_palette_changed);

    // The theme's application style sheet is on (at once, or once a switch
    // has taken its steps): the guide draws its visible rows again with the
    // sheet's sizes.
    QObject::connect(theme, &theme::Theme::styleSheetApplied, guide, &epg::Guide::_refresh_visible_epg);

    // The live guide context of the playing channel changed: the View menu's
    // "TV Guide" is offered exactly while there is one.
    QObject::connect(guide, &epg::Guide::liveContextChanged, &window, &MainWindow::_update_epg_menu_state);

    // A source's guide index was installed (the guide has put the now-playing
    // lines of the visible rows on first): a shown TV guide window of that
    // source draws its grid from it.
    QObject::connect(guide, &epg::Guide::guideReady, menus, &menus::Menus::_on_guide_ready);

    // A source's guide offset was edited (the guide has shifted its live
    // context, rows and side panel first): the TV guide window of that source
    // shows its times with the new offset.
    QObject::connect(guide, &epg::Guide::offsetChanged, menus, &menus::Menus::_on_guide_offset_changed);

    // The manager stored the watch-later list anew (an account's copies
    // followed its edit or removal): the lists read it again and show it
    // again when it is what the sidebar shows.
    QObject::connect(manager, &manager::Manager::watchLaterRewritten, lists, &lists::Lists::on_watch_later_rewritten);

    // A saved playlist or account was stored under a new key: the guide
    // keeps what it holds for it under the new key first, then the open
    // playlist, when it is that one, takes the new name.
    QObject::connect(manager, &manager::Manager::sourceRenamed, guide, &epg::Guide::on_source_renamed);
    QObject::connect(manager, &manager::Manager::sourceRenamed, playlists, &playlists::Playlists::on_source_renamed);

    // The open playlist was renamed: the areas that keep the open source
    // keep it under its new key (the players keep the agent and proxy it was
    // opened with), the title names it anew, and the guide's rows find it under its new key.
    QObject::connect(playlists, &playlists::Playlists::openSourceRenamed, sidebar, &sidebar::Sidebar::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::openSourceRenamed, playback, &playback::Playback::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::openSourceRenamed, lists, &lists::Lists::on_open_source_renamed);
    QObject::connect(playlists, &playlists::Playlists::openSourceRenamed, guide, &epg::Guide::on_open_source_renamed);

    // A saved account was edited (stored, its copies followed, its guide
    // asked for): when it is the open account, its next request uses the
    // new record, opening it again when its login changed.
    QObject::connect(manager, &manager::Manager::accountEdited, xtream, &xtream::Xtream::on_account_edited);

    // A guide download started, finished or failed (its status stored when
    // it ended): the open playlist manager's status lines tell it, its lists
    // filled again first when the guide wrote its members.
    QObject::connect(guide, &epg::Guide::guideStatusChanged, manager, &manager::Manager::on_guide_status_changed);

    // Deinterlacing was set in the preferences and stored: the running
    // players take it while the main player plays.
    QObject::connect(preferences, &preferences::Preferences::deinterlaceChanged, controls,
                     &controls::Controls::on_deinterlace_changed);

    // A saved playlist's cached copy was stored or failed to refresh (its
    // cache members written): the open playlist manager's status line tells it.
    QObject::connect(playlists, &playlists::Playlists::cacheStatusChanged, manager,
                     &manager::Manager::on_cache_status_changed);
}

}  // namespace window
