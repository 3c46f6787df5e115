// The window's Qt handlers (close, resize, keys, drops, the event filter):
// each hands the event to the areas that own what it touches.
#include "window/main_window.h"

#include "config/config_store.h"
#include "core/diagnostics.h"
#include "controls/controls.h"
#include "epg/guide.h"
#include "help/help.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "streaminfo/streaminfo.h"
#include "theme/theme.h"
#include "xtream/xtream.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "area/window_support.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>

// ---- Qt handlers --------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!_help->_handle_key_event(event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool MainWindow::eventFilter(QObject* obj, QEvent* event) {
    // Pointer movement shows the cursor again in fullscreen, before the
    // overlays' hover handling sees it.
    if (event->type() == QEvent::MouseMove) _pip->_note_cursor_activity();
    if (event->type() == QEvent::Resize && ui_.video_container != nullptr &&
        (obj == ui_.video_container || obj == ui_.videoWidget)) {
        // The container's resize arrives before its layout moves the video
        // widget; the widget's own resize follows with the final geometry.
        _pip->_update_placeholder_geometry();
        _theme->_layout_epg_panel();
    }
    // The filter is installed before the areas exist.
    if (_help != nullptr && _help->filter_event(obj, event)) return true;
    if (_controls != nullptr && _controls->eventFilter(obj, event)) return true;
    return QMainWindow::eventFilter(obj, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime != nullptr && (mime->hasUrls() || mime->hasText())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    bool handled = false;
    if (mime != nullptr && mime->hasUrls()) {
        handled = _playback->_handle_dropped_urls(mime->urls());
    } else if (mime != nullptr && mime->hasText()) {
        handled = _playback->_handle_url_drop(mime->text().trimmed());
    }
    if (handled) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dropEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    _pip->_update_loading_overlay_geometry();
    _pip->_update_placeholder_geometry();
    _theme->_layout_overlays();
    _theme->_update_floating_toolbar_visibility();
    _multiview->fit_to_container();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A film's place goes into the settings written just below.
    _playback->_store_resume_position_now();
    // Waits for a lock another player holds instead of leaving keys unsaved.
    _config_store->_flush_config_for_exit();
    // The dialog reads the players; it goes before they are cleaned up.
    _streaminfo->close_dialog();
    _pip->_close_pip_on_exit();
    _multiview->_close_multiview_on_exit();
    _sidebar->stop_search_timers();
    _playback->cancel_drop_check();
    // Workers that are threads get a moment to stop before the players go.
    _playlists->cancel_workers(1000);
    _guide->cancel_workers(1000);
    _xtream->cancel_workers(1000);
    _sidebar->shutdown_logos(100);
    if (ui_.videoPlaceholderVideo != nullptr) ui_.videoPlaceholderVideo->cleanup();
    // The main player ends like the grid's ones, on a thread of their own
    // (the grid's after the grid is left): a player busy or stuck in its
    // core holds no close. The native windows they draw into go as soon as
    // this close is accepted, and a player whose window has gone fails in
    // the X server's hands (which ends the process): each has ended before.
    if (ui_.videoWidget != nullptr) ui_.videoWidget->abandon_player();
    if (!_multiview->end_players_now(PLAYERS_END_WAIT)) {
        // One is stuck (inside its audio output, for one) and may never end:
        // the window leaves the screen with its native windows kept, and the
        // program ends without the player (see app::run).
        core::debug_print(QStringLiteral("[Exit] A video player did not end in time; ending without it"));
        hide();
        event->ignore();
        Q_EMIT closeUnfinished();
        return;
    }
    QMainWindow::closeEvent(event);
}
