// Every area-to-area connection, one block per event. Within a block the
// followers are connected in the order their effects must happen: a signal
// calls its direct connections in the order they were made. A follower does
// its own part in its own slot and opens no dialog or nested event loop; a
// question to the user belongs to the command that emits, before it emits.
#include "window/wiring.h"

#include "epg/guide.h"
#include "menus/menus.h"
#include "window/main_window.h"

namespace window {

void wire_areas(MainWindow& window) {
    epg::Guide* guide = &window.guide();
    menus::Menus* menus = &window.menus();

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
