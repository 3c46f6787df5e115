// Reading JSON from outside (server answers, caches, signed blocks, saved
// files): the depth limit every reader shares and the linear-time object
// filler. core::parse_json (json.h) is parse_json_checked without the reason.
#pragma once

#include "core/json.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <expected>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

// Documents from outside nest no deeper than this. Copying a value recurses
// once per level, so a server's answer nested a few hundred thousand levels
// deep would overflow a thread's stack; no real answer or file comes near.
inline constexpr int MAX_JSON_DEPTH = 512;

// Why a text was not taken as JSON, as a phrase to follow "The answer ...":
// "is not valid JSON", "nests deeper than 512 levels".
struct JsonFault {
    QString reason;
};

// Parses without throwing. Refuses what is not JSON and what nests deeper
// than MAX_JSON_DEPTH. Members of an object keep their order; a repeated key
// replaces the earlier value in place. Time grows linearly with the text,
// however many members an object has.
std::expected<Json, JsonFault> parse_json_checked(std::string_view text);

// The same for a document that may be a long list: its elements are handed
// to `element` one by one as the parse reaches each one's end, and the list
// itself stays empty, so the whole document never stands in memory beside
// what is read from it. A document that is no list comes back whole. A
// fault found after some elements were handed over still fails the parse.
//
// With `passed`, the parse tells how far it has read, in bytes from the
// start, each time it has read another `passed_step` bytes: text behind it
// is never read again, and a caller holding a long text in a mapped file
// can let those pages go.
std::expected<Json, JsonFault> parse_json_elements(std::string_view text, const std::function<void(Json&&)>& element,
                                                   const std::function<void(std::size_t)>& passed = {},
                                                   std::size_t passed_step = 4 << 20);

// Fills one object member by member in time linear in the member count.
// `Json::operator[]` searches the members of an ordered object one by one, so
// building an object of n members that way takes n²/2 comparisons (minutes
// for the 200,000 members of a hostile answer). A repeated key still lands on
// the earlier member, in place, as operator[] would. Nothing else may change
// the object while the filler lives.
class JsonObjectFiller {
public:
    explicit JsonObjectFiller(Json& object);
    // The value of `key`: the existing member's or a new null member at the
    // end. Valid until the next call.
    Json& slot(std::string&& key);

private:
    Json::object_t* members_;
    // Hash of a key to the positions of members with that hash; built once
    // the object outgrows a short linear search.
    std::unordered_multimap<std::size_t, std::size_t> index_;
};

}  // namespace core
