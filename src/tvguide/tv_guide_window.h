// The TV guide window. Not built yet: a stand-in top-level window with the
// real one's title, lifetime and entry points, so the launcher's single-window
// rules hold. // stand-in
#pragma once

#include <QDialog>

namespace tvguide {

class TVGuideWindow : public QDialog {  // stand-in
    Q_OBJECT

public:
    explicit TVGuideWindow(QWidget* main_window);
    void start_loading();       // stand-in
    void refresh_on_reopen();   // stand-in
    bool initialised() const { return _initialised; }

private:
    bool _initialised = false;
};

}  // namespace tvguide
