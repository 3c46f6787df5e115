// The paints a window's activation change brings to one of its widgets.
// GUI thread.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "support/event_counter.h"

namespace support {

// Sends `window` a deactivation and an activation as the window system's
// focus changes come, delivers the repaints they asked for, and returns how
// many paint events `watched` received meanwhile. Repaints already pending
// are delivered first and not counted.
inline int paints_on_activation_changes(QWidget& window, QWidget& watched) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EventCounter paints(&watched, QEvent::Paint);
    for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent change(type);
        QApplication::sendEvent(&window, &change);
        QCoreApplication::sendPostedEvents();
    }
    return paints.count();
}

}  // namespace support
