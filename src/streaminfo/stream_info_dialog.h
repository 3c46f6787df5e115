// The "Stream Information" window: a report of the active player's stream
// rebuilt every second, with Copy as plain text. Top-level, non-modal,
// deleted on close; each dialog keeps its own colours and timers. It asks
// its owner for the active player at every build, so it follows a change of
// channel or of the active multi-view cell. GUI thread.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace player {
class MpvPlayer;
}

namespace streaminfo {

// The active player (or null) and its stream URL (or none).
using PlayerInfo = std::pair<player::MpvPlayer*, std::optional<QString>>;

struct DialogLook {
    QMap<QString, QString> pal;  // panel, text, border, accent
    QString code_bg;
    QString subhead_color;
};

class StreamInfoDialog : public QDialog {
    Q_OBJECT

public:
    StreamInfoDialog(std::function<PlayerInfo()> player_info, std::function<QString(const QString&, const QVariant&)> track_label,
                     DialogLook look);

    // One property of `player`, or `fallback` when there is no player or the
    // property has no value.
    static QVariant mpv_prop(player::MpvPlayer* player, const QString& name, const QVariant& fallback = {});

    QString build_html() const;
    void refresh();
    void copy_all();

    QTextBrowser* browser = nullptr;
    QPushButton* copy_btn = nullptr;
    QLabel* copied_label = nullptr;
    QTimer* copy_hide_timer = nullptr;
    QTimer* timer = nullptr;

private:
    std::function<PlayerInfo()> player_info_;
    std::function<QString(const QString&, const QVariant&)> track_label_;
    DialogLook look_;
};

}  // namespace streaminfo
