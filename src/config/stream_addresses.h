// The stream addresses of a saved Xtream account carry its password as a path
// segment (server/live/user/password/42.ts). Whatever the player remembers
// about a stream (last and recent channels, favourites, watch later, the
// saved multi-view, resume positions, ...) is written to the settings file
// with that segment left empty (server/live/user//42.ts) and gets the
// account's password back when the file is read, so the password stays in
// the credential store alone. One rule for every key: it runs over the whole
// settings object, member names included. Plain functions, any thread.
#pragma once

#include "config/sources_fwd.h"
#include "core/json.h"

#include <vector>

namespace config {

// `settings` as it goes to the file: every text and member name that is a
// stream address of one of `accounts` (the saved accounts with their
// passwords) holding that account's password loses the password segment.
// `changed`, when given, tells whether anything was taken out.
Json stream_addresses_for_file(const Json& settings, const std::vector<AccountRecord>& accounts,
                               bool* changed = nullptr);

// The reverse, in place: an address of one of `accounts` with an empty
// password segment gets the account's password back. An account without a
// password (no credential store this session) leaves its addresses as they
// are.
void restore_stream_addresses(Json& settings, const std::vector<AccountRecord>& accounts);

}  // namespace config
