// The marker of the guide row widget that the guide display puts on a
// channel row of the sidebar: the logo queue draws a channel's logo into
// such a widget instead of the row. A dynamic property, so that a widget of
// any class can carry it; and the row giving up its own icon to it. GUI thread.
#pragma once

#include <QListWidgetItem>
#include <QVariant>
#include <QWidget>

namespace sidebar {

inline constexpr const char* GUIDE_ROW_MARKER = "_is_epg_widget";

inline void mark_guide_row_widget(QWidget* widget) {
    if (widget != nullptr) widget->setProperty(GUIDE_ROW_MARKER, true);
}

// False for no widget and for a widget without the marker.
inline bool is_guide_row_widget(const QWidget* widget) {
    return widget != nullptr && widget->property(GUIDE_ROW_MARKER).toBool();
}

// The row's own icon goes once its guide line draws the logo: it would show
// beside the line.
inline void take_row_icon(QListWidgetItem* item) {
    item->setIcon(QIcon());
    item->setData(Qt::DecorationRole, QVariant());
}

}  // namespace sidebar
