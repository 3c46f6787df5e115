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
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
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

    // A playlist became the open source (the account left, the playlist's
    // fields taken): the sidebar, the lists, the guide and playback keep it
    // before the header shows it and the sidebar is filled.
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, sidebar, &sidebar::Sidebar::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, lists, &lists::Lists::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, guide, &epg::Guide::on_source_opened);
    QObject::connect(playlists, &playlists::Playlists::sourceOpened, playback, &playback::Playback::on_source_opened);

    // An account became the open source (stored, its guide asked for, the
    // players given its network settings): the same areas keep it, then the
    // header names it, all before its root list is shown.
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, sidebar, &sidebar::Sidebar::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, lists, &lists::Lists::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, guide, &epg::Guide::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, playback, &playback::Playback::on_source_opened);
    QObject::connect(xtream, &xtream::Xtream::sourceOpened, playlists, &playlists::Playlists::on_source_opened);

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

    // The sidebar went from categories to channels or back (before drawing
    // its rows): the guide, the lists and stepping keep which it shows.
    QObject::connect(sidebar, &sidebar::Sidebar::pageChanged, guide, &epg::Guide::on_sidebar_page_changed);
    QObject::connect(sidebar, &sidebar::Sidebar::pageChanged, lists, &lists::Lists::on_sidebar_page_changed);
    QObject::connect(sidebar, &sidebar::Sidebar::pageChanged, playback, &playback::Playback::on_sidebar_page_changed);

    // A stream was handed to the main player: it becomes the last channel and
    // the newest recent entry and the window title names it, then the
    // sidebar's current row is the one that plays it.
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

    // A recording became active or ended (the menu entry and the badge are
    // the recording's own): the toolbar's record button follows.
    QObject::connect(playback, &playback::Playback::recordingChanged, controls,
                     &controls::Controls::_update_record_button_icon);

    // Fullscreen or picture-in-picture entered or left (the window's chrome,
    // the cursor and the small window are done): the grid keeps the mode,
    // the recording badge is put away in fullscreen, then the toolbar and
    // the bar follow their rules; the controls, the keys, the Xtream pages
    // and the stream information keep the mode.
    QObject::connect(pip, &pip::Pip::viewModeChanged, multiview, &multiview::MultiView::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, playback, &playback::Playback::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, theme, &theme::Theme::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, controls, &controls::Controls::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, help, &help::Help::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, xtream, &xtream::Xtream::on_view_mode_changed);
    QObject::connect(pip, &pip::Pip::viewModeChanged, streaminfo, &streaminfo::StreamInfo::on_view_mode_changed);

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

    // The grid's active cell, the one heard, has another channel or none:
    // the window title names it.
    QObject::connect(multiview, &multiview::MultiView::heardChannelChanged, lists, &lists::Lists::on_heard_channel_changed);

    // A theme was applied (the palette, the style sheet, the toolbar, the
    // buffer bar and the guide panel have taken it): the reload button's
    // icon is tinted, then a shown TV guide window takes the new colours.
    QObject::connect(theme, &theme::Theme::paletteChanged, playlists, &playlists::Playlists::on_palette_changed);
    QObject::connect(theme, &theme::Theme::paletteChanged, menus, &menus::Menus::on_palette_changed);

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
}

}  // namespace window
