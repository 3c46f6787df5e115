#include "lists/watch_later_rules.h"

#include "lists/list_rules.h"

namespace lists {

namespace {

QString first_id(const Json& entry, std::initializer_list<const char*> fields) {
    for (const char* field : fields) {
        const Json& value = core::member(entry, field);
        if (!is_falsy(value)) return core::to_qstring(value);
    }
    return {};
}

}  // namespace

QString watch_later_add_id(const Json& entry) {
    const QString type = core::to_qstring(core::member(entry, "type"));
    if (type == u"series") return first_id(entry, {"series_id", "id"});
    if (type == u"movie") return first_id(entry, {"stream_id", "id"});
    return first_id(entry, {"id", "stream_id", "series_id"});
}

QString watch_later_made_key(const Json& entry) {
    QString type = core::to_qstring(core::member(entry, "type"));
    if (type.isEmpty()) type = QStringLiteral("item");
    return type + QLatin1Char(':') + first_id(entry, {"series_id", "stream_id", "id"});
}

std::optional<Json> watch_later_with(const Json& list, Json entry) {
    if (!entry.is_object()) return std::nullopt;
    const QString id = watch_later_add_id(entry);
    if (id.isEmpty()) return std::nullopt;
    entry["id"] = core::ss(id);
    QString key = core::to_qstring(core::member(entry, "key"));
    if (key.isEmpty()) {
        QString type = core::to_qstring(core::member(entry, "type"));
        if (type.isEmpty()) type = QStringLiteral("item");
        key = type + QLatin1Char(':') + id;
    }
    entry["key"] = core::ss(key);
    if (core::to_qstring(core::member(entry, "type")).isEmpty()) entry["type"] = "movie";
    Json out = Json::array({entry});
    if (list.is_array()) {
        for (const Json& old : list) {
            if (static_cast<int>(out.size()) >= WATCH_LATER_LIMIT) break;
            if (core::to_qstring(core::member(old, "key")) != key) out.push_back(old);
        }
    }
    return out;
}

Json watch_later_without(const Json& list, const QString& key) {
    Json out = Json::array();
    if (!list.is_array()) return out;
    for (const Json& entry : list) {
        if (core::to_qstring(core::member(entry, "key")) != key) out.push_back(entry);
    }
    return out;
}

Json watch_later_account(const Json& copy, const Json& saved_accounts) {
    if (!saved_accounts.is_array()) return copy;
    const QString name = core::to_qstring(core::member(copy, "name"));
    if (!name.isEmpty()) {
        for (const Json& account : saved_accounts) {
            if (core::to_qstring(core::member(account, "name")) == name) return account;
        }
    }
    for (const Json& account : saved_accounts) {
        if (core::member(account, "server") == core::member(copy, "server") &&
            core::member(account, "username") == core::member(copy, "username")) {
            return account;
        }
    }
    return copy;
}

QString watch_later_row_text(const Json& entry, const WatchLaterTexts& texts) {
    QString name;
    for (const char* field : {"name", "title", "url", "key"}) {
        const Json& value = core::member(entry, field);
        if (!is_falsy(value)) {
            name = core::to_qstring(value);
            break;
        }
    }
    const Json& type_value = core::member(entry, "type");
    const QString type = core::to_qstring(type_value);
    const QString type_label = type == u"movie" ? texts.movie : type == u"series" ? texts.series : type;
    if (!name.isEmpty()) {
        // One pass, so a name that holds "{type}" is shown as it is.
        QString text;
        const QString& pattern = texts.pattern;
        for (qsizetype i = 0; i < pattern.size();) {
            if (pattern.mid(i, 6) == u"{name}") {
                text += name;
                i += 6;
            } else if (pattern.mid(i, 6) == u"{type}") {
                text += type_label;
                i += 6;
            } else {
                text += pattern[i++];
            }
        }
        return text;
    }
    return entry.is_object() && entry.contains("type") ? type_label : texts.item;
}

}  // namespace lists
