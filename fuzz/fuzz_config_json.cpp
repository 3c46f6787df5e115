// The settings file reader on any bytes: a text it accepts writes back in the
// settings layout and reads back to the same value (with either line end);
// one it refuses says why, and what it salvaged from a broken top-level
// object survives the same round trip.
#include "config/json_text.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

void check_round_trip(const Json& value) {
    const std::string text = config::write_json_text(value, "\n");
    const config::ParsedJson again = config::parse_json_text(text);
    FUZZ_CHECK(again.value.has_value());
    FUZZ_CHECK(config::write_json_text(*again.value, "\n") == text);

    const config::ParsedJson crlf = config::parse_json_text(config::write_json_text(value, "\r\n"));
    FUZZ_CHECK(crlf.value.has_value());
    FUZZ_CHECK(config::write_json_text(*crlf.value, "\n") == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const config::ParsedJson parsed = config::parse_json_text(text);
    if (parsed.value) {
        FUZZ_CHECK(parsed.error.isEmpty());
        FUZZ_CHECK(parsed.salvaged.is_null());
        check_round_trip(*parsed.value);
        return 0;
    }
    FUZZ_CHECK(!parsed.error.isEmpty());
    FUZZ_CHECK(parsed.salvaged.is_null() || parsed.salvaged.is_object());
    if (parsed.salvaged.is_object()) check_round_trip(parsed.salvaged);
    return 0;
}
