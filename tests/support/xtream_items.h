// Xtream category items as a category answer gives them, for tests that
// show or play a list without asking a server for it.
#pragma once

#include "core/json.h"
#include "core/source_key.h"
#include "xtream/records.h"

#include <QString>

namespace support {

// A live item listed under `source` and `category`.
inline xtream::Item live_item(const QString& name, const core::Json& id, const QString& url,
                              const QString& epg_channel_id = {}, const QString& logo = {},
                              const QString& category = {}, const core::SourceKey& source = core::SourceKey::xtream(QStringLiteral("Acc"))) {
    xtream::Item item;
    item.kind = QStringLiteral("live");
    item.channel.source = source;
    item.channel.kind = QStringLiteral("live");
    item.channel.url = url;
    item.channel.id = core::ServerValue::read(id);
    item.channel.name = name;
    item.channel.category = category;
    item.channel.logo = logo;
    item.epg_channel_id = epg_channel_id;
    item.tvg_id = epg_channel_id;
    return item;
}

}  // namespace support
