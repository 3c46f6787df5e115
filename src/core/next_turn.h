// Work cut into slices goes on at the next turn of the event loop through
// here rather than through a posted call (QTimer::singleShot(0)): the event
// loop runs every posted call before the timers that fell due meanwhile, so
// a slice that posts the next one lets two slices run back to back before a
// waiting timer. Continued from a zero-interval timer, the next slice comes
// in due order with the other timers.
#pragma once

#include <QObject>
#include <QTimer>

#include <utility>

namespace core {

// Calls `f` on `context`'s thread from a zero-interval timer; never once
// `context` is gone.
template <typename F>
void next_turn(QObject* context, F&& f) {
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, context, [timer, f = std::forward<F>(f)]() mutable {
        timer->deleteLater();
        f();
    });
    timer->start(0);
}

}  // namespace core
