// A row prepared for the chunked renderer of the sidebar: the list item, not
// yet in the list, and the logo to load once it is. GUI thread.
#pragma once

#include <QListWidgetItem>
#include <QString>

#include <memory>

namespace sidebar {

struct PendingSidebarRow {
    std::unique_ptr<QListWidgetItem> item;  // handed to the list when its chunk comes
    QString logo;                           // empty: no logo
};

}  // namespace sidebar
