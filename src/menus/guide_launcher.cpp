// The launcher of the TV guide window: one window per main window, created on
// the first launch and brought back (shown, restored, raised, refreshed) on
// every later one. The guarded reference reads as nothing once the window
// object is gone, so a destroyed window is never touched.
#include "menus/menus.h"

#include "core/diagnostics.h"
#include "tvguide/tv_guide_window.h"

#include <QMenu>

namespace menus {

tvguide::TVGuideWindow* Menus::tv_guide_dialog() const { return _tv_guide_dialog; }

void Menus::_show_global_tv_guide() {
    if (tvguide::TVGuideWindow* existing = _tv_guide_dialog) {
        existing->_apply_theme();  // a theme changed while it was closed
        if (existing->windowState() & Qt::WindowMinimized)
            existing->showMaximized();
        else
            existing->show();
        existing->raise();
        existing->activateWindow();
        existing->refresh_on_reopen();
        return;
    }
    auto* window = new tvguide::TVGuideWindow(services(), window_widget());
    _tv_guide_dialog = window;
    connect(window, &QObject::destroyed, this, [this] { _tv_guide_dialog = nullptr; });
    window->showMaximized();
    window->raise();
    window->activateWindow();
    window->start_loading();
}

void Menus::_on_guide_ready(const QString& source_key) {
    if (_tv_guide_dialog && _tv_guide_dialog->isVisible()) _tv_guide_dialog->_on_epg_data_updated(source_key);
}

void Menus::_on_guide_offset_changed(const QString& source_key) {
    if (_tv_guide_dialog) _tv_guide_dialog->_on_offset_changed(source_key);
}

void Menus::_restyle_visible_tv_guide() {
    // A hidden guide keeps its old look until a theme change finds it shown.
    if (_tv_guide_dialog && _tv_guide_dialog->isVisible()) _tv_guide_dialog->_apply_theme();
}

}  // namespace menus
