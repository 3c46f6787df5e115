// Small drivers shared by the playback tests that run the whole window.
#pragma once

#include "player/mpv_widget.h"
#include "window/main_window.h"
#include "config/config_store.h"
#include "area/ui.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

// The URL the main video widget is playing, or an empty text.
inline QString playing(MainWindow& w) { return w.ui().videoWidget->current_url.value_or(QString()); }

// A drag enters the window, then drops there; true when both were accepted.
inline bool drop_on(MainWindow& w, QMimeData* data) {
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    return drop.isAccepted();
}
