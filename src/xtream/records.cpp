#include "xtream/records.h"

#include "core/server_value.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <system_error>
#include <thread>

namespace xtream {

using core::Json;
using core::ServerValue;

namespace {

// A value of an answer in text form: a scalar as ServerValue::text writes it,
// a list or a map (a field some panels send as a list) as compact JSON.
QString answer_text(const Json& value) {
    if (value.is_structured()) return QString::fromStdString(value.dump());
    return ServerValue::read(value).text();
}

// The first value of `keys` in `object` that the server filled in (the
// missing rule of ServerValue: "0" is filled in, 0 and "" are not); null
// when none is.
const Json& first_present(const Json& object, std::initializer_list<std::string_view> keys) {
    static const Json none;
    for (std::string_view key : keys) {
        const Json& value = core::member(object, key);
        if (!core::is_falsy(value)) return value;
    }
    return none;
}

// The payload itself when it is an object, the first element of a list when
// that is an object, else an empty object.
Json dict_from_payload(const Json& payload) {
    if (payload.is_object()) return payload;
    if (payload.is_array() && !payload.empty() && payload.front().is_object()) return payload.front();
    return Json::object();
}

// 9999-12-31 23:59:59 UTC: beyond it no date can be shown.
constexpr double LAST_TIME = 253402300799.0;

std::optional<double> usable_time(double secs) {
    if (!std::isfinite(secs) || secs <= 0 || secs > LAST_TIME) return std::nullopt;
    return secs;
}

// Text that reads as words: no control characters but line breaks and tabs.
bool is_readable(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F) return false;
    }
    return true;
}

// The text that `sent` encodes in Base64, when it is Base64 of UTF-8 text.
std::optional<QString> from_base64_text(const QString& sent) {
    QByteArray compact = sent.toLatin1();
    if (QString::fromLatin1(compact) != sent) return std::nullopt;  // not even ASCII
    compact.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray()).replace('\t', QByteArray());
    if (compact.isEmpty()) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(
        compact, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(decoded.decoded);
    if (utf8.hasError() || !is_readable(text)) return std::nullopt;
    return text;
}

std::optional<double> first_time(const Json& entry, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys)
        if (const std::optional<double> secs = short_epg_time(core::member(entry, key))) return secs;
    return std::nullopt;
}

void append_listing(const Json& entry, ShortEpgListings& out) {
    if (!entry.is_object()) return;
    const std::optional<double> start = first_time(entry, {"start_timestamp", "start"});
    const std::optional<double> stop = first_time(entry, {"stop_timestamp", "end", "stop"});
    if (!start || !stop) return;
    out.push_back(ShortEpgListing{short_epg_text(core::member(entry, "title")),
                                  short_epg_text(core::member(entry, "description")), *start, *stop});
}


// The text of the first candidate the server actually filled in.
std::optional<QString> first_text(std::initializer_list<const Json*> candidates) {
    for (const Json* c : candidates)
        if (!core::is_falsy(*c)) return answer_text(*c);
    return std::nullopt;
}

std::optional<QString> present_text(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return answer_text(value);
}

SentText sent_text(const Json& record, const char* key) {
    SentText out;
    const auto it = record.find(key);
    if (it == record.end()) return out;
    out.sent = true;
    if (!it->is_null()) out.text = core::to_qstring(*it);
    return out;
}

Episode read_episode(const Json& sent) {
    Episode e;
    const Json& title = core::member(sent, "title");
    if (!core::is_falsy(title)) e.title = answer_text(title);
    e.number = answer_text(core::member(sent, "episode_num"));
    e.id = ServerValue::read(core::member(sent, "id"));
    const Json& info = core::member(sent, "info");
    const Json* ext = &core::member(sent, "container_extension");
    if (core::is_falsy(*ext) && info.is_object()) ext = &core::member(info, "container_extension");
    if (!core::is_falsy(*ext)) e.extension = answer_text(*ext);
    if (info.is_object() && !info.empty()) e.duration = present_text(first_present(info, {"duration", "duration_secs"}));
    if (info.is_object()) e.air_date = present_text(first_present(info, {"air_date"}));
    return e;
}

}  // namespace

QString short_epg_text(const Json& value) {
    if (value.is_number()) return ServerValue::read(value).text();
    if (!value.is_string()) return {};
    const QString sent = QString::fromStdString(value.get_ref<const std::string&>()).trimmed();
    if (sent.isEmpty()) return sent;
    return from_base64_text(sent).value_or(sent).trimmed();
}

std::optional<double> short_epg_time(const Json& value) {
    if (value.is_number()) return usable_time(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    QString text = QString::fromStdString(value.get_ref<const std::string&>()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool number = false;
    const double secs = text.toDouble(&number);
    if (number) return usable_time(secs);
    // "2025-05-01 20:00:00", as panels write the start and end beside the stamps.
    if (text.size() > 10 && text[10] == QLatin1Char(' ')) text[10] = QLatin1Char('T');
    QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) return std::nullopt;
    if (when.timeSpec() == Qt::LocalTime) when = QDateTime(when.date(), when.time(), Qt::UTC);
    return usable_time(double(when.toSecsSinceEpoch()));
}

Categories read_categories(const Json& answer) {
    Categories out;
    if (!answer.is_array()) return out;
    out.reserve(answer.size());
    for (const Json& element : answer) {
        Category c;
        c.is_record = element.is_object();
        c.id = ServerValue::read(core::member(element, "category_id"));
        const Json& name = core::member(element, "category_name");
        c.name_sent = c.is_record && element.contains("category_name");
        if (name.is_string() || name.is_number()) c.name = ServerValue::read(name).text();
        out.push_back(std::move(c));
    }
    return out;
}

namespace {
QString listed_id(const Category& c) { return c.id.is_missing() ? QString() : c.id.text().trimmed(); }
}  // namespace

QString listed_name(const Category& category) {
    const QString name = category.name.trimmed();
    return name.isEmpty() ? QStringLiteral("Category ") + listed_id(category) : name;
}

ListedCategories listed_categories(const Categories& categories) {
    ListedCategories out;
    for (const Category& c : categories) {
        if (!c.is_record) continue;
        const QString id = listed_id(c);
        if (id.isEmpty()) continue;
        out.push_back(ListedCategory{id, listed_name(c)});
    }
    return out;
}

LiveStreams read_live_streams(const Json& answer, const std::atomic<bool>* cancel) {
    LiveStreams out;
    if (core::is_falsy(answer)) return out;
    if (!answer.is_array()) {
        out.problem = LiveStreams::Problem::NotList;
        return out;
    }
    out.streams.reserve(answer.size());
    for (const Json& element : answer) {
        if (cancel != nullptr && cancel->load()) return out;
        if (!element.is_object()) {
            out.problem = LiveStreams::Problem::NotRecord;
            return out;
        }
        LiveStream s;
        s.stream_id = ServerValue::read(core::member(element, "stream_id"));
        s.name = sent_text(element, "name");
        s.logo = sent_text(element, "stream_icon");
        s.extension = core::to_qstring(core::member(element, "container_extension"));
        s.epg_channel_id = sent_text(element, "epg_channel_id");
        s.category_id = ServerValue::read(core::member(element, "category_id"));
        out.streams.push_back(std::move(s));
    }
    return out;
}

namespace {

// A detail answer's title fields, each from the answer's `info` first and
// then from the metadata of the row the page was opened from.
struct TitleFields {
    const Json& info;
    const Json& meta;
    const Json* in(const char* key) const { return &core::member(info, key); }
    const Json* row(const char* key) const { return &core::member(meta, key); }
};

// What movie and series pages read alike.
TitleInfo read_title_info(const TitleFields& f) {
    TitleInfo t;
    t.name = answer_text(first_present(f.info, {"name"}));
    t.plot = first_text({f.in("plot"), f.row("plot")});
    t.cast = first_text({f.in("cast"), f.row("cast")});
    t.director = first_text({f.in("director"), f.row("director")});
    t.genre = first_text({f.in("genre"), f.row("genre")});
    t.release = first_text({f.in("releaseDate"), f.in("release_date"), f.row("releaseDate"), f.row("release_date")});
    t.rating = first_text({f.in("rating_5based"), f.in("rating"), f.row("rating_5based"), f.row("rating")});
    return t;
}

}  // namespace

MovieDetail read_vod_info(const Json& answer, const Json& from_list) {
    static const Json no_meta = Json::object();
    const Json& meta = from_list.is_object() ? from_list : no_meta;
    const Json root = dict_from_payload(answer);
    const Json info = dict_from_payload(core::member(root, "info"));
    const Json movie = dict_from_payload(core::member(root, "movie_data"));
    const TitleFields f{info, meta};
    MovieDetail d;
    d.info = read_title_info(f);
    if (!d.info.plot) d.info.plot = first_text({f.row("description")});
    // Many panels spell it "releasedate": read after the usual spellings.
    if (!d.info.release) d.info.release = first_text({f.in("releasedate")});
    d.info.added = first_text({f.in("added"), f.row("added")});
    if (const auto ext = first_text({f.in("container_extension"), &core::member(movie, "container_extension"),
                                     f.row("ext"), f.row("container_extension")}))
        d.extension = *ext;
    d.poster = first_text({f.in("movie_image"), f.row("stream_icon")}).value_or(QString());
    return d;
}

namespace {

// Season keys of a series' "episodes" map: digit-only keys by their value
// first, then the others by text.
QStringList season_keys(const Json& episodes) {
    QStringList keys;
    if (!episodes.is_object()) return keys;
    for (const auto& [key, value] : episodes.items()) keys << QString::fromStdString(key);
    const auto digits = [](const QString& k) {
        return !k.isEmpty() && std::all_of(k.begin(), k.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        const bool da = digits(a), db = digits(b);
        if (da != db) return da;  // numbered seasons first
        if (da) {
            // Compare by value without overflow: strip leading zeros, then length, then text.
            auto strip = [](QString s) {
                while (s.size() > 1 && s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
                return s;
            };
            const QString sa = strip(a), sb = strip(b);
            if (sa.size() != sb.size()) return sa.size() < sb.size();
            return sa < sb;
        }
        return a < b;
    });
    return keys;
}

// A series' "episodes" as a map from season key to its episode list. The map
// form is kept as it is; the list form (a list of season lists, which a
// server sends for seasons numbered from 0) becomes a map in which each
// season is named by its episodes' `season` field, else by its position
// (from 0). Anything else gives an empty map.
Json episodes_by_season(const Json& episodes) {
    if (episodes.is_object()) return episodes;
    Json seasons = Json::object();
    if (!episodes.is_array()) return seasons;
    for (std::size_t position = 0; position < episodes.size(); ++position) {
        const Json& season = episodes[position];
        if (!season.is_array()) continue;
        QString key;
        for (const Json& episode : season) {
            const Json& number = core::member(episode, "season");
            if (number.is_null() || number.is_boolean() || number.is_structured()) continue;
            key = ServerValue::read(number).text().trimmed();
            if (!key.isEmpty()) break;
        }
        if (key.isEmpty()) key = QString::number(position);
        Json& list = seasons[core::ss(key)];
        if (!list.is_array()) list = Json::array();
        for (const Json& episode : season) list.push_back(episode);
    }
    return seasons;
}

}  // namespace

QString Episode::row_text(const QString& episode_label) const {
    if (title && !title->isEmpty()) return *title;
    return QString(episode_label).replace(QStringLiteral("{n}"), number);
}

SeriesDetail read_series_detail(const ServerValue& series_id, const Json& answer, const Json& from_list) {
    static const Json no_meta = Json::object();
    const Json& meta = from_list.is_object() ? from_list : no_meta;
    const Json& raw_info = core::member(answer, "info");
    const Json& info = raw_info.is_object() ? raw_info : no_meta;
    SeriesDetail d;
    d.series_id = series_id;
    d.info = read_title_info(TitleFields{info, meta});
    const Json& backdrops = core::member(info, "backdrop_path");
    if (backdrops.is_array()) {
        for (const Json& url : backdrops) {
            if (d.backdrops.size() == 6) break;
            d.backdrops << answer_text(url);
        }
    }
    // Seasons come as a map of lists, or as a list of lists from servers
    // whose seasons count from 0.
    const Json episodes = episodes_by_season(core::member(answer, "episodes"));
    for (const QString& key : season_keys(episodes)) {
        Season season{key, {}};
        const Json& list = core::member(episodes, core::ss(key));
        if (list.is_array()) {
            season.episodes.reserve(list.size());
            for (const Json& episode : list) season.episodes.push_back(read_episode(episode));
        }
        d.seasons.push_back(std::move(season));
    }
    return d;
}

// ---------------------------------------------------------------- category items

namespace {

QString capitalised(const QString& kind) {
    if (kind.isEmpty()) return kind;
    return kind.left(1).toUpper() + kind.mid(1).toLower();
}

// The kind a channel of this category is named by.
QString channel_kind(const QString& kind) {
    if (kind == QLatin1String("vod")) return QStringLiteral("movie");
    return kind;
}

// What every item of one answer is read with; the texts every item shares
// are made once, so each item holds a reference to them, not a copy.
struct ItemContext {
    const ItemOrigin* origin = nullptr;
    bool live = false;
    QString kind;
    QString ref_kind;
    QString label;  // "Live ", "Vod ", …: the name of an item the server left unnamed
    std::optional<QString> category;
};

void append_item(const Json& element, const ItemContext& context, Items& out) {
    if (!element.is_object()) return;
    // An id sent as a list or a map names nothing: the element is left out.
    const ServerValue id = ServerValue::read(first_present(element, {"stream_id", "series_id"}));
    if (id.is_null()) return;
    Item item;
    item.kind = context.kind;
    core::ChannelRef& channel = item.channel;
    channel.source = context.origin->source;
    channel.kind = context.ref_kind;
    channel.category = context.category;
    channel.id = id;
    const Json& raw_name = core::member(element, "name");
    if (!core::is_falsy(raw_name)) channel.name = answer_text(raw_name).trimmed();
    if (channel.name.isEmpty()) channel.name = context.label + id.text();
    channel.logo = answer_text(first_present(element, {"stream_icon", "cover"}));
    item.extension = answer_text(first_present(element, {"container_extension", "ext"}));
    if (context.live) {
        item.epg_channel_id = answer_text(first_present(element, {"epg_channel_id", "EPG_CHANNEL_ID"}));
        item.tvg_id = answer_text(first_present(element, {"tvg_id", "epg_channel_id", "EPG_CHANNEL_ID"}));
        if (context.origin->live_url) channel.url = context.origin->live_url(id.text(), item.extension);
    }
    out.push_back(std::move(item));
}

// Answers this long are read in slices on a few threads at once; each
// slice has at least this many elements.
constexpr std::size_t READ_SLICE_MIN = 2500;
constexpr unsigned READ_THREADS_MAX = 4;

}  // namespace

Items read_items(const Json& answer, const ItemOrigin& origin) {
    Items out;
    if (!answer.is_array()) return out;
    const Json::array_t& elements = answer.get_ref<const Json::array_t&>();
    ItemContext context;
    context.origin = &origin;
    context.live = origin.kind == QLatin1String("live");
    context.kind = origin.kind;
    context.ref_kind = channel_kind(origin.kind);
    context.label = capitalised(origin.kind) + QLatin1Char(' ');
    context.category = origin.category;
    const std::size_t count = elements.size();
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(
        {READ_THREADS_MAX, std::max(1U, std::thread::hardware_concurrency()), count / READ_SLICE_MIN}));
    if (threads <= 1) {
        out.reserve(count);
        for (const Json& element : elements) append_item(element, context, out);
        return out;
    }
    // A category of tens of thousands of items: its rows wait for all of
    // them, so the slices are read side by side and joined in order.
    std::vector<Items> parts(threads);
    std::vector<std::exception_ptr> failures(threads);
    const auto read_slice = [&](unsigned k) {
        try {
            const std::size_t begin = count * k / threads;
            const std::size_t end = count * (k + 1) / threads;
            parts[k].reserve(end - begin);
            for (std::size_t i = begin; i < end; ++i) append_item(elements[i], context, parts[k]);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (unsigned k = 1; k < threads; ++k) {
        try {
            helpers.emplace_back(read_slice, k);
        } catch (const std::system_error&) {
            read_slice(k);  // no thread to be had: read here
        }
    }
    read_slice(0);
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    std::size_t total = 0;
    for (const Items& part : parts) total += part.size();
    out.reserve(total);
    for (Items& part : parts) std::move(part.begin(), part.end(), std::back_inserter(out));
    return out;
}

Json item_meta(const Item& item) {
    Json meta = Json::object();
    if (item.kind == QLatin1String("live")) {
        meta["stream_id"] = item.id().json();
        meta["ext"] = core::ss(item.extension);
        meta["epg_channel_id"] = core::ss(item.epg_channel_id);
        meta["tvg_id"] = core::ss(item.tvg_id);
        meta["tvg_name"] = core::ss(item.channel.name);
    } else if (item.kind == QLatin1String("vod")) {
        meta["stream_id"] = item.id().json();
        meta["ext"] = core::ss(item.extension);
    } else if (item.kind == QLatin1String("series")) {
        meta["series_id"] = item.id().json();
    }
    return meta;
}

std::optional<QString> login_refusal(const Json& answer) {
    const Json& user = core::member(answer, "user_info");
    if (!user.is_object()) return std::nullopt;
    const QString status = answer_text(core::member(user, "status")).trimmed();
    const Json& auth = core::member(user, "auth");
    const bool refused = auth.is_boolean() ? !auth.get<bool>() : core::loose_int(auth) == 0LL;
    const bool inactive = !status.isEmpty() && status.compare(QLatin1String("Active"), Qt::CaseInsensitive) != 0;
    if (refused || inactive) return status;
    return std::nullopt;
}

AccountInfo read_account_info(const Json& answer) {
    static const Json no_record = Json::object();
    const auto object_at = [&](const char* key) -> const Json& {
        const Json& v = core::member(answer, key);
        return v.is_object() ? v : no_record;
    };
    const Json& user = object_at("user_info");
    const Json& srv = object_at("server_info");
    const auto get = [](const Json& record, const char* key) {
        const auto it = record.find(key);
        return it == record.end() ? ServerValue::from_text(QString()) : ServerValue::read(*it);
    };
    AccountInfo out;
    out.user.username = get(user, "username");
    out.user.status = get(user, "status");
    out.user.message = get(user, "message");
    out.user.auth = get(user, "auth");
    out.user.exp_date = get(user, "exp_date");
    out.user.created_at = get(user, "created_at");
    out.user.active_cons = get(user, "active_cons");
    out.user.max_connections = get(user, "max_connections");
    out.user.is_trial = get(user, "is_trial");
    const Json& formats = core::member(user, "allowed_output_formats");
    if (formats.is_array()) {
        for (const Json& format : formats) out.user.allowed_output_formats.push_back(ServerValue::read(format));
    } else if (const ServerValue alone = ServerValue::read(formats); !alone.is_missing()) {
        out.user.allowed_output_formats.push_back(alone);
    }
    out.server.url = get(srv, "url");
    out.server.port = get(srv, "port");
    out.server.https_port = get(srv, "https_port");
    out.server.rtmp_port = get(srv, "rtmp_port");
    out.server.server_protocol = get(srv, "server_protocol");
    out.server.timestamp_now = get(srv, "timestamp_now");
    out.server.timezone = get(srv, "timezone");
    out.server.time_now = get(srv, "time_now");
    out.refusal = login_refusal(answer);
    return out;
}

ShortEpgListings read_short_epg(const Json& answer) {
    ShortEpgListings out;
    if (!answer.is_object()) return out;
    const Json& listings = core::member(answer, "epg_listings");
    // A list, or a map of its entries in order: both iterate over the entries.
    if (!listings.is_array() && !listings.is_object()) return out;
    out.reserve(listings.size());
    for (const Json& entry : listings) append_listing(entry, out);
    return out;
}

}  // namespace xtream
