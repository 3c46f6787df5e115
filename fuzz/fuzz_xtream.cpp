// The Xtream answer readers on any bytes a server may send: what decodes is
// read as categories, as items of each kind, as a detail payload and as a
// series' seasons without failing; items always carry a name and an id (and
// only live items an address), listed categories an id, and server text
// made safe for rich text never carries markup.
#include "fuzz_check.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include <cstdint>
#include <string_view>

namespace {

QString live_url(const QString& id, const QString& ext) {
    return QStringLiteral("http://h/live/u/p/") + id + QLatin1Char('.') + ext;
}

void check_text(const Json& value) {
    const QString html = xtream::server_text_html(xtream::value_text(value));
    FUZZ_CHECK(!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('>')));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> answer = core::parse_json(bytes);
    if (!answer) return 0;

    // Every element keeps its place; what can be opened has an id and a name.
    const xtream::Categories categories = xtream::read_categories(*answer);
    FUZZ_CHECK(categories.empty() || answer->is_array());
    for (const xtream::ListedCategory& c : xtream::listed_categories(categories))
        FUZZ_CHECK(!c.id.trimmed().isEmpty());

    for (const char* kind : {"live", "vod", "series"}) {
        const xtream::ItemOrigin origin{.kind = QString::fromLatin1(kind), .source = {}, .category = {}, .live_url = live_url};
        const xtream::Items items = xtream::read_items(*answer, origin);
        for (const xtream::Item& item : items) {
            FUZZ_CHECK(!item.channel.name.isEmpty());
            FUZZ_CHECK(!item.id().is_null());
            FUZZ_CHECK(item.is_live() || item.channel.url.isEmpty());
        }
    }

    const Json detail = xtream::dict_from_payload(*answer);
    FUZZ_CHECK(detail.is_object());
    for (const auto& [key, value] : detail.items()) check_text(value);
    const Json& episodes = core::member(detail, "episodes");
    const QStringList seasons = xtream::season_keys(episodes);
    for (const QString& season : seasons) FUZZ_CHECK(episodes.is_object() && episodes.contains(season.toStdString()));
    check_text(*answer);
    return 0;
}
