// The now-playing line laid over a channel row of the sidebar: the channel's
// logo and name, the title of the programme on air, and its start, progress
// and end. Built without a parent; the list takes it over. GUI thread.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace epg {

class SidebarEpgWidget : public QWidget {
    Q_OBJECT
public:
    explicit SidebarEpgWidget(QWidget* parent = nullptr);

    // Back to what it shows when built: no logo, no texts, no times, the
    // bar without a value (a line kept to be put on another row).
    void clear();

    QLabel* iconLabel = nullptr;
    QLabel* channelLabel = nullptr;
    QLabel* eventLabel = nullptr;
    QLabel* startLabel = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* endLabel = nullptr;
};

// Sets a style sheet only when it changes: every refresh restyles its rows,
// and an unchanged sheet would still make Qt polish the widget again.
void set_style_sheet_if_changed(QWidget* widget, const QString& sheet);

}  // namespace epg
