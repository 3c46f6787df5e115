// A playlist's channels grouped by category, as the sidebar lists them. Made
// where the list is read (the playlist worker) so that handing a large list
// to the window does not group it on the GUI thread. Plain data, any thread.
#pragma once

#include "m3u/m3u_parser.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace m3u {

struct CategoryChannels {
    QString category;
    QList<Channel> channels;
};

struct ChannelGroups {
    // One group per category, in the order of first appearance (the
    // uncategorised channels under an empty name among them).
    QList<CategoryChannels> by_category;
    QHash<QString, qsizetype> index;  // position in by_category
    QStringList categories;           // the named categories, in the same order
};

ChannelGroups group_by_category(const QList<Channel>& channels);

}  // namespace m3u
