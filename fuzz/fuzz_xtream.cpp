// The Xtream answer readers on any bytes a server may send: what decodes is
// read as categories, as items of each kind, as live streams, as a movie's
// and a series' page, as account information and as a short guide without
// failing; items always carry a name and an id (and only live items an
// address), listed categories an id, a series page at most six backdrops, and
// server text made safe for rich text never carries markup.
#include "fuzz_check.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include <cstdint>
#include <string_view>

namespace {

QString live_url(const QString& id, const QString& ext) {
    return QStringLiteral("http://h/live/u/p/") + id + QLatin1Char('.') + ext;
}

void check_text(const QString& text) {
    const QString html = xtream::server_text_html(text);
    FUZZ_CHECK(!html.contains(QLatin1Char('<')) && !html.contains(QLatin1Char('>')));
}

void check_info(const xtream::TitleInfo& info) {
    check_text(info.name);
    for (const std::optional<QString>& value :
         {info.plot, info.cast, info.director, info.genre, info.release, info.rating, info.added})
        if (value) check_text(*value);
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

    const xtream::LiveStreams live = xtream::read_live_streams(*answer);
    FUZZ_CHECK(live.streams.empty() || answer->is_array());

    const xtream::TitleRef title{.id = QStringLiteral("7"), .name = QStringLiteral("Title"), .channel = {}};
    check_info(xtream::read_vod_info(*answer, title).info);
    const xtream::SeriesDetail series = xtream::read_series_detail(*answer, title);
    check_info(series.info);
    FUZZ_CHECK(series.backdrops.size() <= 6);
    for (const xtream::Season& season : series.seasons)
        for (const xtream::Episode& episode : season.episodes)
            if (episode.title) check_text(*episode.title);

    (void)xtream::read_account_info(*answer);
    for (const xtream::ShortEpgListing& listing : xtream::read_short_epg(*answer)) {
        check_text(listing.title);
        check_text(listing.description);
    }
    if (answer->is_string()) check_text(QString::fromStdString(answer->get<std::string>()));
    return 0;
}
