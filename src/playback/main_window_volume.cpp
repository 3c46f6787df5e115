// Volume and mute of the main player survive a restart: the getters hand the
// stored values to a new player, the savers store every change the player
// reports and keep the floating toolbar in step. GUI thread; a report from
// another thread is carried over to it.
#include "window/main_window.h"

#include <QPushButton>
#include <QThread>

#include <cmath>

std::optional<double> MainWindow::get_saved_volume() { return last_volume; }

bool MainWindow::get_saved_mute() { return _get_config_bool("muted", false); }

void MainWindow::save_volume(double volume) {
    if (QThread::currentThread() != thread()) {
        // Queued calls run in the order they were posted.
        QMetaObject::invokeMethod(this, [this, volume] { save_volume(volume); }, Qt::QueuedConnection);
        return;
    }
    if (!std::isfinite(volume)) return;
    last_volume = volume;
    _update_config_value("volume", volume);
    _update_toolbar_volume(volume);
}

void MainWindow::save_mute(bool muted) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, muted] { save_mute(muted); }, Qt::QueuedConnection);
        return;
    }
    _update_config_value("muted", muted);
    if (!toolbar_mute_btn) return;
    // The button follows the player; its own toggle handler must not send
    // the state back.
    const bool blocked = toolbar_mute_btn->blockSignals(true);
    toolbar_mute_btn->setChecked(muted);
    const auto icon = toolbar_mute_icons.find(muted ? QStringLiteral("muted") : QStringLiteral("normal"));
    toolbar_mute_btn->setIcon(icon == toolbar_mute_icons.end() ? QIcon() : icon->second);
    toolbar_mute_btn->blockSignals(blocked);
}
