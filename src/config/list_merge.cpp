#include "config/list_merge.h"

#include "config/secrets.h"
#include "config/sources.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace config {

namespace {

std::vector<std::string> account_names(const Json& list) {
    std::vector<std::string> out;
    for (const QString& id : account_ids(read_accounts(list))) out.push_back(id.toStdString());
    return out;
}

const std::array<SharedList, 9> SHARED_LISTS{{
    {"favorites", {"url"}, 0},
    {"recentChannels", {"url"}, 10},
    {"playlistHistory", {"url"}, 10},
    {"watchLater", {"key"}, 0},
    {"favoriteCategories", {}, 0},
    {"xtreamFavoriteCategories", {"kind", "category_id"}, 0},
    {"protectedCategories", {}, 0},
    // An account keeps its id through a rename and a reorder.
    {"xtreamAccounts", {"id"}, 0, Naming::Account},
    {"savedPlaylists", {}, 0, Naming::Name},
}};

std::string identity_of(const SharedList& list, const Json& entry) {
    if (entry.is_string()) return "t:" + entry.get<std::string>();
    const std::size_t members = std::size_t(std::count_if(list.identity.begin(), list.identity.end(),
                                                          [](const char* m) { return m != nullptr; }));
    if (entry.is_object() && members > 0) {
        std::string id = "o:";
        bool any = false;
        for (const char* member : list.identity) {
            if (member == nullptr) continue;
            auto it = entry.find(member);
            if (it == entry.end() || it->is_null()) {
                id += '\x1f';
                continue;
            }
            any = true;
            // A url-named entry and an older plain-text one name the same thing.
            if (members == 1 && it->is_string()) return "t:" + it->get<std::string>();
            id += it->dump() + '\x1f';
        }
        if (any) return id;
    }
    return "v:" + entry.dump();
}

struct Named {
    std::string id;
    const Json* entry;
};

std::vector<Named> named(const SharedList& list, const Json& value) {
    std::vector<Named> out;
    if (!value.is_array()) return out;
    std::set<std::string> seen;
    const std::vector<std::string> given =
        list.naming == Naming::Account ? account_names(value) : std::vector<std::string>();
    for (std::size_t i = 0; i < value.size(); ++i) {
        const Json& entry = value[i];
        std::string id = i < given.size() ? "n:" + given[i] : identity_of(list, entry);
        if (seen.insert(id).second) out.push_back({std::move(id), &entry});
    }
    return out;
}

// Theirs, with what this player added, changed and removed since its base.
// Names this player added go at the end, in its order; the others keep the
// places they hold in theirs.
Json merge_by_name(const Json& base, const Json& mine, const Json& theirs) {
    static const Json no_map = Json::object();
    const Json& b = base.is_object() ? base : no_map;
    Json out = theirs.is_object() ? theirs : Json::object();
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!mine.contains(it.key())) out.erase(it.key());
    for (auto it = mine.begin(); it != mine.end(); ++it) {
        auto was = b.find(it.key());
        if (was == b.end() || *was != it.value()) out[it.key()] = it.value();
    }
    return out;
}

}  // namespace

std::span<const SharedList> shared_lists() { return SHARED_LISTS; }

const SharedList* shared_list(std::string_view key) {
    for (const SharedList& list : SHARED_LISTS)
        if (list.key == key) return &list;
    return nullptr;
}

Json merge_shared_list(const SharedList& list, const Json& base, const Json& mine, const Json& theirs) {
    if (list.naming == Naming::Name) return mine.is_object() ? merge_by_name(base, mine, theirs) : mine;
    if (!mine.is_array()) return mine;
    const std::vector<Named> b = named(list, base);
    const std::vector<Named> m = named(list, mine);
    std::map<std::string, const Json*> in_base;
    for (const Named& n : b) in_base.emplace(n.id, n.entry);
    std::set<std::string> in_mine;
    for (const Named& n : m) in_mine.insert(n.id);

    // Theirs without what this player removed; entries it changed carry its value.
    std::vector<std::string> ids;
    std::vector<Json> entries;
    for (const Named& t : named(list, theirs)) {
        if (in_base.contains(t.id) && !in_mine.contains(t.id)) continue;
        ids.push_back(t.id);
        entries.push_back(*t.entry);
    }
    const auto position = [&ids](const std::string& id) {
        return std::size_t(std::find(ids.begin(), ids.end(), id) - ids.begin());
    };
    for (const Named& n : m) {
        auto was = in_base.find(n.id);
        if (was == in_base.end() || *was->second == *n.entry) continue;
        if (const std::size_t at = position(n.id); at < ids.size()) entries[at] = *n.entry;
    }

    // A move here: the entries both this player and the file still hold take
    // the places they hold in the file, in this player's order.
    std::vector<std::string> kept_mine, kept_base;
    for (const Named& n : m)
        if (in_base.contains(n.id)) kept_mine.push_back(n.id);
    for (const Named& n : b)
        if (in_mine.contains(n.id)) kept_base.push_back(n.id);
    if (kept_mine != kept_base) {
        std::map<std::string, std::size_t> rank;
        for (std::size_t i = 0; i < kept_mine.size(); ++i) rank[kept_mine[i]] = i;
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (rank.contains(ids[i])) places.push_back(i);
        std::vector<std::pair<std::string, Json>> moving;
        for (std::size_t slot : places) moving.emplace_back(ids[slot], entries[slot]);
        std::stable_sort(moving.begin(), moving.end(),
                         [&rank](const auto& x, const auto& y) { return rank[x.first] < rank[y.first]; });
        for (std::size_t i = 0; i < places.size(); ++i) {
            ids[places[i]] = moving[i].first;
            entries[places[i]] = std::move(moving[i].second);
        }
    }

    // Additions: after the entry that precedes them here, or first.
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (in_base.contains(m[i].id)) continue;
        if (const std::size_t at = position(m[i].id); at < ids.size()) {
            entries[at] = *m[i].entry;  // the other player added it too
            continue;
        }
        std::size_t insert_at = 0;
        for (std::size_t j = i; j-- > 0;) {
            if (const std::size_t at = position(m[j].id); at < ids.size()) {
                insert_at = at + 1;
                break;
            }
        }
        ids.insert(ids.begin() + std::ptrdiff_t(insert_at), m[i].id);
        entries.insert(entries.begin() + std::ptrdiff_t(insert_at), *m[i].entry);
    }

    if (list.max_entries > 0 && entries.size() > list.max_entries) entries.resize(list.max_entries);
    Json out = Json::array();
    for (Json& entry : entries) out.push_back(std::move(entry));
    return out;
}

}  // namespace config
