// The loose JSON readers on any bytes: core::parse_json (answers, caches)
// never throws, the loose value readers take every value it gives without
// failing and agree with each other, and the settings reader accepts every
// ordinary document it accepts, with the same value.
#include "config/json_text.h"
#include "core/json.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

void check_loose(const Json& v, int depth) {
    const bool truthy = core::is_truthy(v);
    if (truthy) FUZZ_CHECK(!core::is_empty_value(v));
    const std::optional<long long> i = core::loose_int(v);
    const std::optional<double> d = core::loose_double(v);
    if (i) FUZZ_CHECK(d.has_value());
    (void)core::to_qstring(v, QStringLiteral("-"));
    (void)core::to_qstringlist(v);
    if (depth > 64) return;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            FUZZ_CHECK(&core::member(v, it.key()) == &v.at(it.key()));
            check_loose(it.value(), depth + 1);
        }
    } else if (v.is_array()) {
        FUZZ_CHECK(core::member(v, "x").is_null());
        for (const Json& item : v) check_loose(item, depth + 1);
    }
}

int nesting(const Json& v) {
    int deepest = 0;
    if (v.is_structured())
        for (const Json& item : v) deepest = std::max(deepest, 1 + nesting(item));
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> value = core::parse_json(text);
    if (!value) return 0;
    check_loose(*value, 0);
    if (nesting(*value) < 500) {
        const config::ParsedJson settings = config::parse_json_text(text);
        FUZZ_CHECK(settings.value.has_value());
        FUZZ_CHECK(*settings.value == *value);
    }
    return 0;
}
