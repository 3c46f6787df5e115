// Volume and mute of the main player survive a restart: the getters hand the
// stored values to a new player, the savers store every change the player
// reports and announce it (the floating toolbar keeps in step). GUI thread; a report from
// another thread is carried over to it.
#include "playback/playback.h"
#include "area/ui.h"

#include <QPushButton>
#include <QThread>

#include <cmath>

namespace playback {

std::optional<double> Playback::get_saved_volume() { return last_volume_; }

bool Playback::get_saved_mute() { return _get_config_bool("muted", false); }

void Playback::save_volume(double volume) {
    if (QThread::currentThread() != thread()) {
        // Queued calls run in the order they were posted.
        QMetaObject::invokeMethod(this, [this, volume] { save_volume(volume); }, Qt::QueuedConnection);
        return;
    }
    if (!std::isfinite(volume)) return;
    last_volume_ = volume;
    _update_config_value("volume", volume);
    Q_EMIT volumeChanged(volume);
}

void Playback::save_mute(bool muted) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, muted] { save_mute(muted); }, Qt::QueuedConnection);
        return;
    }
    _update_config_value("muted", muted);
    Q_EMIT muteChanged(muted);
}

}  // namespace playback
