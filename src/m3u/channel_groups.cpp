#include "m3u/channel_groups.h"

namespace m3u {

ChannelGroups group_by_category(const QList<Channel>& channels) {
    ChannelGroups out;
    for (const Channel& ch : channels) {
        const QString cat = ch.category.value_or(QString());
        auto it = out.index.constFind(cat);
        if (it == out.index.cend()) {
            it = out.index.insert(cat, out.by_category.size());
            out.by_category.append({cat, {}});
            if (!cat.isEmpty()) out.categories.append(cat);
        }
        out.by_category[*it].channels.append(ch);
    }
    return out;
}

}  // namespace m3u
