// A row prepared for the chunked renderer of the sidebar: the list item, not
// yet in the list, and the logo to load once it is. GUI thread.
#pragma once

#include <QListWidgetItem>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

namespace sidebar {

struct PendingSidebarRow {
    std::unique_ptr<QListWidgetItem> item;  // handed to the list when its chunk comes
    QString logo;                           // empty: no logo
};

// Builds the row at a position when its chunk comes, so a long list costs
// nothing per row before its first rows show.
using PendingRowBuilder = std::function<PendingSidebarRow(std::size_t position)>;

}  // namespace sidebar
