#include "epg/guide.h"

#include "app/constants.h"
#include "core/worker.h"
#include "playlists/playlists.h"
#include "window/ui.h"
#include "xtream/xtream.h"

#include <QTimer>
#include <QWidget>

namespace epg {

Guide::Guide(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    // The guide reload timer and its start-up flag belong to the reload
    // policies (preferences::Preferences), which call _on_epg_auto_timer.
    _visible_epg_refresh_timer = new QTimer(this);
    _visible_epg_refresh_timer->setInterval(60000);
    connect(_visible_epg_refresh_timer, &QTimer::timeout, this, &Guide::_on_visible_epg_refresh_timer);
    _visible_epg_refresh_timer->start();

    if (app::STALL_WATCHDOG) _start_stall_watchdog();
}

void Guide::_on_epg_auto_timer() {}             // stand-in
void Guide::_on_visible_epg_refresh_timer() {}  // stand-in
void Guide::_start_stall_watchdog() {}          // stand-in
void Guide::_on_sidebar_scroll_epg(int) {}      // stand-in
void Guide::_refresh_visible_epg() {}           // stand-in
void Guide::_relayout_epg_items() {}            // stand-in
void Guide::_ensure_current_live_epg() {}       // stand-in
void Guide::_open_epg_for_current() {}          // stand-in
void Guide::_ensure_epg_index_loaded(const QString&) {}  // stand-in
void Guide::_maybe_run_startup_epg_reload() {}           // stand-in
QString Guide::_compute_autodetect_epg_url(const QString&, const QString&, const QString&) { return {}; }  // stand-in
void Guide::_set_sidebar_epg_icon(QWidget*, const std::optional<QIcon>&, const std::optional<QPixmap>&) {}  // stand-in

void Guide::_hide_epg_panel() {  // stand-in
    if (ui().epgPanel != nullptr) ui().epgPanel->hide();
}

void Guide::_set_current_live_epg(const Json& ctx) {
    if (ctx.is_null()) {
        _current_live_epg.reset();
    } else {
        _current_live_epg = ctx;
    }
    _hide_epg_panel();
    services()._update_epg_menu_state();
}

// The guide source of what is open: "playlist::" and the saved playlist's
// name; none for an Xtream account until its guide is built.
QString Guide::_current_epg_key() {  // stand-in
    if (services().xtream().xtream_mode()) return {};
    const QString key = services().playlists().current_playlist_key().value_or(QString());
    return key.isEmpty() ? QString() : QStringLiteral("playlist::") + key;
}

void Guide::cancel_workers(int wait_ms) { core::cancel_set_and_wait(_epg_workers, wait_ms); }

}  // namespace epg
