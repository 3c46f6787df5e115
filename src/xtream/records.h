// Typed records of what an Xtream-style server answers, each read by one
// tolerant function in the worker that received the answer, so nothing after
// it looks into the server's JSON again. Window-free; any thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace xtream {

// One programme of a channel's short guide (the get_short_epg answer).
// Texts are plain text, never markup; times are seconds since the epoch as
// the server states them (the source's guide offset is applied where they
// are shown).
struct ShortEpgListing {
    QString title;
    QString description;
    double start = 0;
    double stop = 0;
    friend bool operator==(const ShortEpgListing&, const ShortEpgListing&) = default;
};
using ShortEpgListings = std::vector<ShortEpgListing>;

// The listings under "epg_listings", in the server's order. An answer that is
// not an object, or holds no listings there, gives none; a map of listings
// (the form some panels send for a list) counts as their list. An entry that
// is not an object, or whose start or end cannot be read, is left out; the
// others stay. The start is the first readable of `start_timestamp` and
// `start`, the end of `stop_timestamp`, `end` and `stop`.
ShortEpgListings read_short_epg(const core::Json& answer);

// A listing's text: the UTF-8 text its Base64 form encodes. A value that is
// not Base64 of text (a panel that sends its titles plain) is taken as sent;
// anything but a text or a number gives "". Surrounding blanks are removed.
QString short_epg_text(const core::Json& value);

// A listing's time: seconds since the epoch as a number or as digits, or a
// date and time ("2025-05-01 20:00:00", ISO 8601 with or without an offset;
// without one it is taken as UTC). nullopt for anything else, and for times
// before 1970 or after the year 9999.
std::optional<double> short_epg_time(const core::Json& value);

}  // namespace xtream
