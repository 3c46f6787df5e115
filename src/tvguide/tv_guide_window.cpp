#include "tvguide/tv_guide_window.h"

namespace tvguide {

TVGuideWindow::TVGuideWindow(QWidget* main_window) : QDialog(main_window) {  // stand-in
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);  // closing only hides: the launcher reuses it
    setWindowTitle(tr("Global TV Guide"));
    if (main_window != nullptr) setGeometry(main_window->geometry());
}

void TVGuideWindow::start_loading() { _initialised = true; }  // stand-in
void TVGuideWindow::refresh_on_reopen() {}                    // stand-in

}  // namespace tvguide
