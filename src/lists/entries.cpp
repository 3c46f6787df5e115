#include "lists/entries.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace lists {

namespace {

std::optional<QString> known_category(const Json& entry) {
    const Json& category = core::member(entry, "category");
    if (category.is_string() || category.is_number()) return core::to_qstring(category);
    return std::nullopt;
}

RecentEntry read_recent_entry(const Json& element) {
    RecentEntry entry;
    entry.rest = element;
    if (element.is_object()) {
        const core::ChannelRef filed = read_channel_entry(element);
        entry.channel.url = core::text_member(element, "url");
        // An empty or null name stays empty; no name at all is the address.
        entry.channel.name = element.contains("name") ? core::to_qstring(element["name"]) : entry.channel.url;
        entry.channel.category = filed.category;
        entry.channel.logo = filed.logo;
    } else if (element.is_string()) {
        entry.channel.url = entry.channel.name = core::to_qstring(element);
    }
    return entry;
}

FavoriteEntry read_favorite(const Json& element) {
    FavoriteEntry entry;
    entry.rest = element;
    core::ChannelRef& channel = entry.channel;
    if (element.is_string()) {
        // Kept before categories were: not known to have none.
        channel.url = channel.name = core::to_qstring(element);
    } else if (element.is_object()) {
        channel.url = core::text_member(element, "url");
        for (const char* key : {"name", "title"}) {
            if (!core::is_falsy(core::member(element, key))) {
                channel.name = core::to_qstring(element[key]);
                break;
            }
        }
        if (channel.name.isEmpty()) channel.name = channel.url;
        // A favourite stored without a category is not known to have none:
        // the open playlist may still say it is a protected one.
        channel.category = known_category(element);
        channel.logo = core::scalar_text_member(element, "logo");
    }
    return entry;
}

HistoryEntry read_history_entry(const Json& element) {
    HistoryEntry entry;
    entry.rest = element;
    if (element.is_string()) {
        entry.url = core::to_qstring(element);
    } else if (element.is_object()) {
        entry.url = core::text_member(element, "url");
        entry.name = core::to_qstring(core::member(element, "name"));
    }
    return entry;
}

// Each writer compares the record with what its stored value reads as
// (`was`) and sets only the members that differ; the members a list entry
// always holds are written when missing too.
Json write_recent_entry(const RecentEntry& entry) {
    const RecentEntry was = read_recent_entry(entry.rest);
    config::RecordPatch out(entry.rest);
    out.keep_only({"name", "url", "resume_key", "type", "epg_ctx", "category", "logo"});
    if (entry.rest.is_null()) {
        // A new entry: {name, url} first, as it has always been written.
        out.ensure("name", entry.channel.name, was.channel.name);
    }
    out.ensure("url", entry.channel.url, was.channel.url);
    out.ensure("name", entry.channel.name, was.channel.name);
    out.put_present("resume_key", entry.resume_key.isEmpty() ? Json(nullptr) : core::js(entry.resume_key));
    out.put_present("type", entry.channel.kind.isEmpty() ? Json(nullptr) : core::js(entry.channel.kind));
    out.put_present("epg_ctx", epg::live_context_json(entry.epg_ctx));
    // The category outlives a restart, so the parental PIN still guards the
    // entry when its playlist is not open; the logo too, so the view shows
    // it without looking for the channel.
    out.put_optional("category", entry.channel.category, was.channel.category);
    out.put_optional("logo", entry.channel.logo.isEmpty() ? std::nullopt : std::optional(entry.channel.logo),
                     was.channel.logo.isEmpty() ? std::nullopt : std::optional(was.channel.logo));
    return std::move(out).value();
}

}  // namespace


Json last_channel_entry(const core::ChannelRef& channel) {
    Json entry{{"name", core::ss(channel.name.isEmpty() ? channel.url : channel.name)}, {"url", core::ss(channel.url)}};
    if (channel.category) entry["category"] = core::ss(*channel.category);
    return entry;
}

// ---- parental control ------------------------------------------------------------

ParentalSettings read_parental_settings(const Json& settings) {
    ParentalSettings out;
    out.pin = core::to_qstring(core::member(settings, "parentalPin"));
    const Json& names = core::member(settings, "protectedCategories");
    if (names.is_array()) out.protected_names = core::to_qstringlist(names);
    return out;
}

// ---- starred playlist categories -----------------------------------------------------

std::vector<StarredName> read_starred_names(const Json& stored) {
    std::vector<StarredName> out;
    if (!stored.is_array()) return out;
    for (const Json& element : stored)
        out.push_back({element.is_string() ? core::to_qstring(element) : QString(), element});
    return out;
}

Json write_starred_names(const std::vector<StarredName>& entries) {
    Json out = Json::array();
    for (const StarredName& entry : entries) out.push_back(entry.rest ? *entry.rest : core::js(entry.name));
    return out;
}

QStringList starred_names(const std::vector<StarredName>& entries) {
    QStringList out;
    for (const StarredName& entry : entries)
        if (!entry.name.isEmpty()) out << entry.name;
    return out;
}

// ---- starred Xtream categories -------------------------------------------------------

std::vector<StarredCategory> read_starred_categories(const Json& stored) {
    std::vector<StarredCategory> out;
    if (!stored.is_array()) return out;
    for (const Json& element : stored) {
        if (element.is_object()) {
            const Json& name = core::member(element, "name");
            const Json& kind = core::member(element, "kind");
            out.push_back({name.is_string() ? core::to_qstring(name) : QString(),
                           kind.is_string() ? core::to_qstring(kind) : QString(), core::member(element, "category_id"),
                           element});
        } else if (element.is_string()) {
            out.push_back({core::to_qstring(element), QString(), nullptr, nullptr});
        }
    }
    return out;
}

Json write_starred_categories(const std::vector<StarredCategory>& entries) {
    Json out = Json::array();
    for (const StarredCategory& entry : entries) {
        if (entry.rest.is_object()) {
            out.push_back(entry.rest);
            continue;
        }
        out.push_back(Json{{"name", core::ss(entry.name)},
                           {"kind", entry.kind.isEmpty() ? Json(nullptr) : core::js(entry.kind)},
                           {"category_id", entry.category_id}});
    }
    return out;
}

bool is_starred(const std::vector<StarredCategory>& entries, const QString& name) {
    // A record whose name is no text has an empty one; it stars nothing.
    return !name.isEmpty() &&
           std::ranges::any_of(entries, [&](const StarredCategory& entry) { return entry.name == name; });
}

// ---- recent streams --------------------------------------------------------------

QString RecentEntry::shown_name() const { return (channel.name.isEmpty() ? channel.url : channel.name).trimmed(); }

std::vector<RecentEntry> read_recent_entries(const Json& stored, int limit) {
    std::vector<RecentEntry> out;
    if (!stored.is_array()) return out;
    QSet<QString> seen;
    for (const Json& element : stored) {
        RecentEntry entry = read_recent_entry(element);
        if (entry.channel.url.isEmpty() || seen.contains(entry.channel.url)) continue;
        seen.insert(entry.channel.url);
        out.push_back(std::move(entry));
        if (std::ssize(out) >= limit) break;
    }
    return out;
}

Json write_recent_entries(const std::vector<RecentEntry>& entries) {
    Json out = Json::array();
    for (const RecentEntry& entry : entries) out.push_back(write_recent_entry(entry));
    return out;
}

// ---- favourites --------------------------------------------------------------------

std::vector<FavoriteEntry> read_favorites(const Json& stored) {
    std::vector<FavoriteEntry> out;
    if (!stored.is_array()) return out;
    QSet<QString> seen;
    for (const Json& element : stored) {
        FavoriteEntry entry = read_favorite(element);
        // The first of an address wins.
        if (entry.channel.url.isEmpty() || seen.contains(entry.channel.url)) continue;
        seen.insert(entry.channel.url);
        out.push_back(std::move(entry));
    }
    return out;
}

Json write_favorite(const FavoriteEntry& entry) {
    const FavoriteEntry was = read_favorite(entry.rest);
    config::RecordPatch out(entry.rest);
    out.keep_only({"url", "name", "category", "logo"});
    out.ensure("url", entry.channel.url, was.channel.url);
    out.ensure("name", entry.channel.name, was.channel.name);
    out.put_optional("category", entry.channel.category, was.channel.category);
    out.ensure("logo", entry.channel.logo, was.channel.logo);
    return std::move(out).value();
}

Json write_favorites(const std::vector<FavoriteEntry>& entries) {
    Json out = Json::array();
    for (const FavoriteEntry& entry : entries) out.push_back(write_favorite(entry));
    return out;
}

// ---- playlist history ----------------------------------------------------------------

std::vector<HistoryEntry> read_history(const Json& stored) {
    std::vector<HistoryEntry> out;
    if (!stored.is_array()) return out;
    QSet<QString> seen;
    for (const Json& element : stored) {
        HistoryEntry entry = read_history_entry(element);
        if (entry.url.isEmpty() || seen.contains(entry.url)) continue;
        seen.insert(entry.url);
        out.push_back(std::move(entry));
    }
    return out;
}

Json write_history(const std::vector<HistoryEntry>& entries) {
    Json out = Json::array();
    for (const HistoryEntry& entry : entries) {
        const HistoryEntry was = read_history_entry(entry.rest);
        config::RecordPatch kept(entry.rest);
        kept.keep_only({"url", "name"});
        kept.ensure("url", entry.url, was.url);
        kept.ensure("name", entry.name, was.name);
        out.push_back(std::move(kept).value());
    }
    return out;
}

// ---- watch later -----------------------------------------------------------------------

QString WatchLaterEntry::any_id() const {
    for (const Json* value : {&series_id, &stream_id, &id})
        if (!core::is_falsy(*value)) return core::to_qstring(*value);
    return {};
}

core::ChannelRef WatchLaterEntry::channel() const {
    core::ChannelRef ref;
    ref.kind = type;
    ref.id = core::ServerValue::read(id);
    ref.name = name;
    ref.category = category;
    return ref;
}

WatchLaterEntry read_watch_later_entry(const Json& stored) {
    WatchLaterEntry entry;
    entry.rest = stored;
    if (!stored.is_object()) return entry;
    entry.key = core::to_qstring(core::member(stored, "key"));
    entry.type = core::to_qstring(core::member(stored, "type"));
    entry.has_type = stored.contains("type");
    entry.id = core::member(stored, "id");
    entry.stream_id = core::member(stored, "stream_id");
    entry.series_id = core::member(stored, "series_id");
    for (auto [field, key] : {std::pair{&entry.name, "name"}, {&entry.title, "title"}, {&entry.url, "url"}}) {
        const Json& value = core::member(stored, key);
        if (!core::is_falsy(value)) *field = core::to_qstring(value);
    }
    // Only a text that names a category files the item under it.
    if (const std::optional<QString> category = known_category(stored); category && !category->isEmpty())
        entry.category = category;
    // The copy is a saved account's record, read as the saved ones are.
    if (const Json& copy = core::member(stored, "account"); copy.is_object()) {
        const config::AccountRecord account = config::read_account(copy);
        entry.account = AccountLogin{account.name, account.username, account.password, account.server};
    }
    return entry;
}

std::vector<WatchLaterEntry> read_watch_later(const Json& stored) {
    std::vector<WatchLaterEntry> out;
    if (!stored.is_array()) return out;
    for (const Json& element : stored) out.push_back(read_watch_later_entry(element));
    return out;
}

Json write_watch_later_entry(const WatchLaterEntry& entry) {
    if (!entry.rest.is_null() && !entry.rest.is_object()) return entry.rest;
    const WatchLaterEntry was = read_watch_later_entry(entry.rest);
    config::RecordPatch out(entry.rest);
    out.put("id", entry.id, was.id);
    if (!entry.key.isEmpty()) out.ensure("key", entry.key, was.key);
    if (!entry.type.isEmpty()) out.ensure("type", entry.type, was.type);
    out.put_set("category", entry.category, was.category);
    return std::move(out).value();
}

Json write_watch_later(const std::vector<WatchLaterEntry>& entries) {
    Json out = Json::array();
    for (const WatchLaterEntry& entry : entries) out.push_back(write_watch_later_entry(entry));
    return out;
}

WatchLaterEntry watch_later_entry(const SavedTitle& title) {
    Json stored{{"key", core::ss(title.type + QLatin1Char(':') + title.id)},
                {"type", core::ss(title.type)},
                {"id", core::ss(title.id)},
                {"name", core::ss(title.name)},
                {"meta", title.meta}};
    if (title.ext) stored["ext"] = core::ss(*title.ext);
    stored["account"] = title.account ? config::write_account(*title.account) : Json::object();
    return read_watch_later_entry(stored);
}

}  // namespace lists
