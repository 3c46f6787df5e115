// Sidebar row payloads as test tables write them: a text is a row's address,
// a map with a navigation "type" ("category", "pseudo", "xtream-root",
// "xtream-cat", "xtream-fav-category") the level the row opens, another map a
// watch-later entry, anything else nothing.
#pragma once

#include "core/json.h"
#include "lists/entries.h"
#include "sidebar/rows.h"

namespace support {

inline sidebar::RowTarget row_target(const Json& payload) {
    sidebar::RowTarget out;
    if (payload.is_string()) {
        out.url = core::to_qstring(payload);
        out.text = true;
        return out;
    }
    if (!payload.is_object()) return out;
    const auto text = [&](const char* key) { return core::to_qstring(core::member(payload, key)); };
    const QString type = text("type");
    if (type == u"category") {
        out.node = sidebar::category_node(text("value"));
    } else if (type == u"pseudo") {
        out.node = sidebar::pseudo_node(text("value"));
    } else if (type == u"xtream-root") {
        out.node = sidebar::xtream_root_node(text("kind"));
    } else if (type == u"xtream-cat") {
        // The id as the table gives it.
        out.node = sidebar::xtream_category_node(text("kind"), QString(), text("name"));
        out.node->category_id = core::ServerValue::read(core::member(payload, "id"));
    } else if (type == u"xtream-fav-category") {
        out.node = sidebar::starred_category_node(text("kind"), core::ServerValue::read(core::member(payload, "category_id")),
                                                  text("category_name"));
    } else {
        out.later = lists::read_watch_later_entry(payload);
    }
    return out;
}

}  // namespace support
