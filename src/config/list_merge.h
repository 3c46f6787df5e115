// Lists that several running players change at once (favourites, recent
// streams, history, watch later, starred and protected categories, Xtream
// accounts, saved playlists). A player
// does not write such a list whole over the one in the file: what it added,
// removed, changed and moved since it last agreed with the file (its base) is
// applied to the list it finds there, so the other players' changes stay.
// Pure functions; any thread.
#pragma once

#include "core/json.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace config {

// How the entries of a shared list are known apart.
enum class Naming {
    // By the members of `identity`.
    Members,
    // A map from name to entry (saved playlists) rather than a list: the
    // names tell the entries apart, and `identity` is unused.
    Name,
    // Accounts, by their identity: one without an id of its own is known by
    // the one it is given when the list is written, so the list read from an
    // older file and the same list with the ids filled in name the same
    // accounts.
    Account,
};

// How the entries of one shared list are known apart and how long it may grow.
struct SharedList {
    std::string_view key;
    // Members whose values together name an entry (unused places null); an
    // entry that is a plain text is named by the text (older settings files
    // store such entries), and so is one with only a text member.
    std::array<const char*, 2> identity{};
    std::size_t max_entries = 0;  // 0: no cap
    Naming naming = Naming::Members;
};

// Every shared list, and the one stored under `key` (null for any other key).
std::span<const SharedList> shared_lists();
const SharedList* shared_list(std::string_view key);

// The list made by applying mine's changes against `base` onto `theirs`.
// `base` and `theirs` that are not lists count as empty lists; `mine` that is
// not a list is returned as it is (a value of another kind is written whole).
// For a list kept by name, read "map" for "list".
Json merge_shared_list(const SharedList& list, const Json& base, const Json& mine, const Json& theirs);

}  // namespace config
