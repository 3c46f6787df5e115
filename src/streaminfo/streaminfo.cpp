#include "streaminfo/streaminfo.h"

#include "controls/controls.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "multiview/multiview.h"
#include "player/mpv_widget.h"
#include "theme/theme.h"
#include "area/ui.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace streaminfo {

StreamInfo::StreamInfo(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services) {}

// The dialog has no parent window; it must not outlive the players it reads.
StreamInfo::~StreamInfo() { delete _stream_info_dialog.data(); }

PlayerInfo StreamInfo::get_current_player_info() const {
    multiview::MultiView& mv = services().multiview();
    if (multiview_on_ && mv.has_multiview_widget()) {
        // The cell's video widget plays the cell's stream URL.
        const player::MPVWidget* cell = mv.active_cell_widget();
        if (cell == nullptr) return {nullptr, std::nullopt};
        return {cell->player, cell->current_url};
    }
    const player::MPVWidget* video = ui().videoWidget;
    if (video == nullptr) return {nullptr, std::nullopt};
    return {video->player, video->current_url};
}

void StreamInfo::_show_stream_info_dialog() {
    const PlayerInfo info = get_current_player_info();
    if (info.first == nullptr) {
        const QString text = multiview_on_
                                 ? QCoreApplication::translate("MainWindow", "No active stream in selected cell.")
                                 : QCoreApplication::translate("MainWindow", "No active stream.");
        core::prompts().information(window_widget(), QCoreApplication::translate("MainWindow", "Stream Info"), text);
        return;
    }
    if (StreamInfoDialog* existing = _stream_info_dialog; existing != nullptr && existing->isVisible()) {
        if (existing->windowState() & Qt::WindowMinimized) existing->showNormal();
        existing->raise();
        existing->activateWindow();
        return;
    }

    const QString theme_name = services().theme().current_theme();
    const bool dark = theme_name == QLatin1String("dark");
    DialogLook look;
    const std::map<QString, QString> palette = services().theme().palette();
    if (!palette.empty()) {
        for (const auto& [key, value] : palette) look.pal.insert(key, value);
    } else {
        look.pal = {{QStringLiteral("panel"), QStringLiteral("#ffffff")},
                    {QStringLiteral("text"), QStringLiteral("#1a1c1f")},
                    {QStringLiteral("border"), QStringLiteral("#d9dce3")},
                    {QStringLiteral("accent"), QStringLiteral("#2b7cff")}};
    }
    look.code_bg = dark ? QStringLiteral("#2f333b") : QStringLiteral("#eef2f7");
    look.subhead_color = dark ? QStringLiteral("#30b44a") : QStringLiteral("#238c2e");

    const QPointer<StreamInfo> self(this);
    auto* dialog = new StreamInfoDialog(
        [self]() -> PlayerInfo { return self ? self->get_current_player_info() : PlayerInfo{nullptr, std::nullopt}; },
        [self](const QString& kind, const QVariant& id) {
            return self ? self->services().controls()._track_number_label(kind, id.toString()) : id.toString();
        },
        std::move(look));
    _stream_info_dialog = dialog;

    QScreen* screen = window_widget()->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        dialog->resize(int(0.3 * available.width()), int(0.8 * available.height()));
    }
    fit::fit_window(dialog, window_widget());
    dialog->show();
}

void StreamInfo::close_dialog() {
    if (_stream_info_dialog) _stream_info_dialog->close();
}

}  // namespace streaminfo
