#include "lists/entries.h"

#include "config/parental_pin.h"
#include "config/sources.h"


#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace lists {

namespace {

// How a list names the entries it reads back.
enum class Naming {
    Recent,    // the name as stored (an empty or null one stays empty), the address when there is none
    Favorite,  // the name, else the title, else the address
    History,   // the name as stored; none for a plain address
};

// The one reading of a recent stream, a favourite and a history entry: a plain
// text is an address; a map gives its address as a text, its category and
// logo as a channel entry keeps them, and its name by the list's rule. The
// kind a recent entry was played as is not read back.
core::ChannelRef read_listed(const Json& element, Naming naming) {
    core::ChannelRef ref;
    if (element.is_string()) {
        // Kept before categories were: not known to have none.
        ref.url = core::to_qstring(element);
        if (naming != Naming::History) ref.name = ref.url;
        return ref;
    }
    if (!element.is_object()) return ref;
    // An entry stored without a category is not known to have none: the
    // open playlist may still say it is a protected one.
    ref = read_channel_entry(element);
    ref.kind.clear();
    ref.url = core::text_member(element, "url");
    switch (naming) {
    case Naming::Recent:
        ref.name = element.contains("name") ? core::to_qstring(element["name"]) : ref.url;
        break;
    case Naming::Favorite:
        ref.name.clear();
        for (const char* key : {"name", "title"}) {
            if (!core::is_falsy(core::member(element, key))) {
                ref.name = core::to_qstring(element[key]);
                break;
            }
        }
        if (ref.name.isEmpty()) ref.name = ref.url;
        break;
    case Naming::History:
        ref.name = core::to_qstring(core::member(element, "name"));
        break;
    }
    return ref;
}

// Each writer compares the record with what its stored value reads as
// (`was`) and sets only the members that differ; the members a list entry
// always holds are written when missing too.
Json write_recent_entry(const RecentEntry& entry) {
    const core::ChannelRef was = read_listed(entry.rest, Naming::Recent);
    config::RecordPatch out(entry.rest);
    out.keep_only({"name", "url", "resume_key", "type", "epg_ctx", "category", "logo"});
    if (entry.rest.is_null()) {
        // A new entry: {name, url} first, as it has always been written.
        out.ensure("name", entry.channel.name, was.name);
    }
    out.ensure("url", entry.channel.url, was.url);
    out.ensure("name", entry.channel.name, was.name);
    out.put_present("resume_key", entry.resume_key.isEmpty() ? Json(nullptr) : core::js(entry.resume_key));
    out.put_present("type", entry.channel.kind.isEmpty() ? Json(nullptr) : core::js(entry.channel.kind));
    out.put_present("epg_ctx", epg::live_context_json(entry.epg_ctx));
    // The category outlives a restart, so the parental PIN still guards the
    // entry when its playlist is not open; the logo too, so the view shows
    // it without looking for the channel.
    out.put_optional("category", entry.channel.category, was.category);
    out.put_optional("logo", entry.channel.logo.isEmpty() ? std::nullopt : std::optional(entry.channel.logo),
                     was.logo.isEmpty() ? std::nullopt : std::optional(was.logo));
    return std::move(out).value();
}

}  // namespace


Json last_channel_entry(const core::ChannelRef& channel) {
    Json entry{{"name", core::ss(channel.name.isEmpty() ? channel.url : channel.name)}, {"url", core::ss(channel.url)}};
    if (channel.category) entry["category"] = core::ss(*channel.category);
    if (!channel.logo.isEmpty()) entry["logo"] = core::ss(channel.logo);
    return entry;
}

// ---- parental control ------------------------------------------------------------

ParentalSettings read_parental_settings(const Json& settings) {
    ParentalSettings out;
    out.pin = core::to_qstring(core::member(settings, "parentalPin"));
    const Json& names = core::member(settings, "protectedCategories");
    if (names.is_array()) out.protected_names = core::to_qstringlist(names);
    if (is_unreadable_pin(out.pin))
        out.pin_state = PinState::OutOfReach;
    else if (!out.pin.isEmpty())
        out.pin_state = PinState::Set;
    else if (pin_expected(settings))
        out.pin_state = PinState::Gone;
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
                           kind.is_string() ? core::to_qstring(kind) : QString(),
                           core::ServerValue::read(core::member(element, "category_id")), element});
        } else if (element.is_string()) {
            out.push_back({core::to_qstring(element), QString(), {}, nullptr});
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
                           {"category_id", entry.category_id.json()}});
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
        RecentEntry entry{.channel = read_listed(element, Naming::Recent), .resume_key = {}, .epg_ctx = {}, .rest = element};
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
        FavoriteEntry entry{read_listed(element, Naming::Favorite), element};
        // The first of an address wins.
        if (entry.channel.url.isEmpty() || seen.contains(entry.channel.url)) continue;
        seen.insert(entry.channel.url);
        out.push_back(std::move(entry));
    }
    return out;
}

Json write_favorite(const FavoriteEntry& entry) {
    const core::ChannelRef was = read_listed(entry.rest, Naming::Favorite);
    config::RecordPatch out(entry.rest);
    out.keep_only({"url", "name", "category", "logo"});
    out.ensure("url", entry.channel.url, was.url);
    out.ensure("name", entry.channel.name, was.name);
    out.put_optional("category", entry.channel.category, was.category);
    out.ensure("logo", entry.channel.logo, was.logo);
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
        const core::ChannelRef listed = read_listed(element, Naming::History);
        HistoryEntry entry{listed.url, listed.name, element};
        if (entry.url.isEmpty() || seen.contains(entry.url)) continue;
        seen.insert(entry.url);
        out.push_back(std::move(entry));
    }
    return out;
}

Json write_history(const std::vector<HistoryEntry>& entries) {
    Json out = Json::array();
    for (const HistoryEntry& entry : entries) {
        const core::ChannelRef was = read_listed(entry.rest, Naming::History);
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
    for (const core::ServerValue* value : {&series_id, &stream_id, &id})
        if (!value->is_missing()) return value->stored_text();
    return {};
}

core::ChannelRef WatchLaterEntry::channel() const {
    core::ChannelRef ref;
    ref.kind = type;
    ref.id = id;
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
    entry.id = core::ServerValue::read(core::member(stored, "id"));
    entry.stream_id = core::ServerValue::read(core::member(stored, "stream_id"));
    entry.series_id = core::ServerValue::read(core::member(stored, "series_id"));
    for (auto [field, key] : {std::pair{&entry.name, "name"}, {&entry.title, "title"}, {&entry.url, "url"}}) {
        const Json& value = core::member(stored, key);
        if (!core::is_falsy(value)) *field = core::to_qstring(value);
    }
    // Only a text that names a category files the item under it.
    if (const std::optional<QString> category = read_channel_entry(stored).category; category && !category->isEmpty())
        entry.category = category;
    // The copy is a saved account's record, read as the saved ones are.
    if (const Json& copy = core::member(stored, "account"); copy.is_object())
        entry.account = config::read_account(copy);
    return entry;
}

std::vector<WatchLaterEntry> read_watch_later(const Json& stored) {
    std::vector<WatchLaterEntry> out;
    if (!stored.is_array()) return out;
    for (const Json& element : stored) out.push_back(read_watch_later_entry(element));
    return out;
}

Json write_watch_later_entry(const WatchLaterEntry& entry) {
    // An element that is no map (a null one too) goes back as it is stored.
    if (!entry.rest.is_object()) return entry.rest;
    const WatchLaterEntry was = read_watch_later_entry(entry.rest);
    config::RecordPatch out(entry.rest);
    out.put("id", entry.id.json(), was.id.json());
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
