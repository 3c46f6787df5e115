#include "xtream/records.h"

#include "core/server_value.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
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

// A value of an answer in text form: a scalar read as a ServerValue and
// written as its text(), a list or a map (a field some panels send as a list)
// as compact JSON.
QString answer_text(const Json& sent) {
    if (sent.is_structured()) return QString::fromStdString(sent.dump());
    return ServerValue::read(sent).text();
}

// The first value of `keys` in `object` that the server filled in (the
// missing rule of ServerValue: "0" is filled in, 0 and "" are not, nor is an
// empty list or map); null when none is.
const Json& first_present(const Json& object, std::initializer_list<std::string_view> keys) {
    static const Json none;
    for (std::string_view key : keys) {
        const Json& value = core::member(object, key);
        if (!core::is_falsy(value)) return value;
    }
    return none;
}

// The text of the first of `keys` in `object` that the server filled in;
// nullopt when it filled in none.
std::optional<QString> first_text(const Json& object, std::initializer_list<std::string_view> keys) {
    const Json& value = first_present(object, keys);
    if (value.is_null()) return std::nullopt;
    return answer_text(value);
}

// The payload itself when it is an object, the first element of a list when
// that is an object, else an empty object.
const Json& dict_from_payload(const Json& payload) {
    static const Json none = Json::object();
    if (payload.is_object()) return payload;
    if (payload.is_array() && !payload.empty() && payload.front().is_object()) return payload.front();
    return none;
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

// One entry of a short guide's listings; none when it is no object or its
// start or end cannot be read.
std::optional<ShortEpgListing> read_listing(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto first_time = [&entry](std::initializer_list<std::string_view> keys) -> std::optional<double> {
        for (std::string_view key : keys) {
            const std::optional<double> secs = short_epg_time(ServerValue::read(core::member(entry, key)));
            if (secs) return secs;
        }
        return std::nullopt;
    };
    const std::optional<double> start = first_time({"start_timestamp", "start"});
    const std::optional<double> stop = first_time({"stop_timestamp", "end", "stop"});
    if (!start || !stop) return std::nullopt;
    return ShortEpgListing{short_epg_text(ServerValue::read(core::member(entry, "title"))),
                           short_epg_text(ServerValue::read(core::member(entry, "description"))), *start, *stop};
}

Episode read_episode(const Json& sent) {
    Episode e;
    e.title = first_text(sent, {"title"});
    e.number = answer_text(core::member(sent, "episode_num"));
    e.id = ServerValue::read(core::member(sent, "id"));
    // The container is the episode's own, else the one its info names.
    const Json& info = core::member(sent, "info");
    std::optional<QString> ext = first_text(sent, {"container_extension"});
    if (!ext) ext = first_text(info, {"container_extension"});
    if (ext) e.extension = *ext;
    e.duration = first_text(info, {"duration", "duration_secs"});
    e.air_date = first_text(info, {"air_date"});
    return e;
}

}  // namespace

QString short_epg_text(const ServerValue& value) {
    const Json& sent = value.json();
    if (sent.is_number()) return value.text();
    if (!sent.is_string()) return {};
    const QString text = value.text().trimmed();
    if (text.isEmpty()) return text;
    return from_base64_text(text).value_or(text).trimmed();
}

std::optional<double> short_epg_time(const ServerValue& value) {
    const Json& sent = value.json();
    if (sent.is_number()) return usable_time(sent.get<double>());
    if (!sent.is_string()) return std::nullopt;
    QString text = value.text().trimmed();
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

Category read_category(const Json& element) {
    Category c;
    c.is_record = element.is_object();
    c.id = ServerValue::read(core::member(element, "category_id"));
    const Json& name = core::member(element, "category_name");
    c.name_sent = c.is_record && element.contains("category_name");
    if (name.is_string() || name.is_number()) c.name = ServerValue::read(name).text();
    return c;
}

Categories read_categories(const Json& answer) {
    Categories out;
    if (!answer.is_array()) return out;
    out.reserve(answer.size());
    for (const Json& element : answer) out.push_back(read_category(element));
    return out;
}

QString listed_id(const Category& c) { return c.id.is_missing() ? QString() : c.id.text().trimmed(); }

bool is_listed(const Category& c) { return c.is_record && !listed_id(c).isEmpty(); }

QString listed_name(const Category& category) {
    const QString name = category.name.trimmed();
    return name.isEmpty() ? QStringLiteral("Category ") + listed_id(category) : name;
}

std::optional<ListedCategory> listed_category(const Category& category) {
    if (!is_listed(category)) return std::nullopt;
    return ListedCategory{listed_id(category), listed_name(category)};
}

ListedCategories listed_categories(const Categories& categories) {
    ListedCategories out;
    for (const Category& c : categories)
        if (std::optional<ListedCategory> listed = listed_category(c)) out.push_back(std::move(*listed));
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
        // A text member as the lists store it: whether it was sent at all, and
        // its stored text unless it was sent as null.
        const auto sent = [&element](const char* key) {
            SentText member;
            const auto it = element.find(key);
            if (it == element.end()) return member;
            member.sent = true;
            if (!it->is_null()) member.text = ServerValue::read(*it).stored_text();
            return member;
        };
        LiveStream s;
        s.stream_id = ServerValue::read(core::member(element, "stream_id"));
        s.name = sent("name");
        s.logo = sent("stream_icon");
        s.extension = ServerValue::read(core::member(element, "container_extension")).stored_text();
        s.epg_channel_id = sent("epg_channel_id");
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
    // The first of `keys` the info filled in, else the first the row did.
    std::optional<QString> text(std::initializer_list<std::string_view> keys) const {
        if (std::optional<QString> found = first_text(info, keys)) return found;
        return first_text(meta, keys);
    }
};

// What movie and series pages read alike.
TitleInfo read_title_info(const TitleFields& f) {
    TitleInfo t;
    t.name = first_text(f.info, {"name"}).value_or(QString());
    t.plot = f.text({"plot"});
    t.cast = f.text({"cast"});
    t.director = f.text({"director"});
    t.genre = f.text({"genre"});
    t.release = f.text({"releaseDate", "release_date"});
    t.rating = f.text({"rating_5based", "rating"});
    return t;
}

}  // namespace

MovieDetail read_vod_info(const Json& answer, const TitleRef& title) {
    static const Json no_meta = Json::object();
    const Json& meta = title.meta.is_object() ? title.meta : no_meta;
    const Json& root = dict_from_payload(answer);
    const Json& info = dict_from_payload(core::member(root, "info"));
    const Json& movie = dict_from_payload(core::member(root, "movie_data"));
    const TitleFields f{info, meta};
    MovieDetail d;
    d.info = read_title_info(f);
    if (!d.info.plot) d.info.plot = first_text(meta, {"description"});
    // Many panels spell it "releasedate": read after the usual spellings.
    if (!d.info.release) d.info.release = first_text(info, {"releasedate"});
    d.info.added = f.text({"added"});
    std::optional<QString> ext = first_text(info, {"container_extension"});
    if (!ext) ext = first_text(movie, {"container_extension"});
    if (!ext) ext = first_text(meta, {"ext", "container_extension"});
    if (ext) d.extension = *ext;
    std::optional<QString> poster = first_text(info, {"movie_image"});
    if (!poster) poster = first_text(meta, {"stream_icon"});
    d.poster = poster.value_or(QString());
    return d;
}

namespace {

// Season keys in the order a page lists them: digit-only keys by their value
// first, then the others by text.
bool season_before(const QString& a, const QString& b) {
    const auto digits = [](const QString& k) {
        return !k.isEmpty() && std::all_of(k.begin(), k.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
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
}

// A series' seasons from its "episodes", in the order a page lists them. The
// map form names each season by its key (a season that is no list has no
// episodes); the list form (a list of season lists, which a server sends for
// seasons numbered from 0) names each season by its episodes' `season`
// field, else by its position (from 0), and lists of one name make one
// season. Anything else gives none.
std::vector<Season> read_seasons(const Json& episodes) {
    std::vector<Season> seasons;
    if (episodes.is_object()) {
        seasons.reserve(episodes.size());
        for (const auto& [key, list] : episodes.items()) {
            Season& season = seasons.emplace_back(Season{core::qs(key), {}});
            if (!list.is_array()) continue;
            season.episodes.reserve(list.size());
            for (const Json& episode : list) season.episodes.push_back(read_episode(episode));
        }
    } else if (episodes.is_array()) {
        QHash<QString, std::size_t> named;  // a season's key to its place in `seasons`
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
            const std::size_t at = named.value(key, seasons.size());
            if (at == seasons.size()) {
                named.insert(key, at);
                seasons.push_back(Season{key, {}});
            }
            std::vector<Episode>& into = seasons[at].episodes;
            for (const Json& episode : season) into.push_back(read_episode(episode));
        }
    }
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const Season& a, const Season& b) { return season_before(a.key, b.key); });
    return seasons;
}

}  // namespace

QString Episode::row_text(const QString& episode_label) const {
    if (title && !title->isEmpty()) return *title;
    return QString(episode_label).replace(QStringLiteral("{n}"), number);
}

SeriesDetail read_series_detail(const Json& answer, const TitleRef& title) {
    static const Json no_meta = Json::object();
    const Json& meta = title.meta.is_object() ? title.meta : no_meta;
    const Json& raw_info = core::member(answer, "info");
    const Json& info = raw_info.is_object() ? raw_info : no_meta;
    SeriesDetail d;
    d.series_id = ServerValue::from_text(title.id);
    d.info = read_title_info(TitleFields{info, meta});
    const Json& backdrops = core::member(info, "backdrop_path");
    if (backdrops.is_array()) {
        for (const Json& url : backdrops) {
            if (d.backdrops.size() == 6) break;
            d.backdrops << answer_text(url);
        }
    }
    d.seasons = read_seasons(core::member(answer, "episodes"));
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
    const QString* ref_kind = nullptr;
    const QString* label = nullptr;  // "Live ", "Vod ", …: the name of an item the server left unnamed
    const std::optional<QString>* category = nullptr;
    bool live() const { return origin->kind == QLatin1String("live"); }
};

void append_item(const Json& element, const ItemContext& context, Items& out) {
    if (!element.is_object()) return;
    // An id sent as a list or a map names nothing: the element is left out.
    const ServerValue id = ServerValue::read(first_present(element, {"stream_id", "series_id"}));
    if (id.is_null()) return;
    Item item;
    item.kind = context.origin->kind;
    core::ChannelRef& channel = item.channel;
    channel.source = context.origin->source;
    channel.kind = *context.ref_kind;
    channel.category = *context.category;
    channel.id = id;
    channel.name = first_text(element, {"name"}).value_or(QString()).trimmed();
    if (channel.name.isEmpty()) channel.name = *context.label + id.text();
    channel.logo = first_text(element, {"stream_icon", "cover"}).value_or(QString());
    item.extension = first_text(element, {"container_extension", "ext"}).value_or(QString());
    if (context.live()) {
        item.epg_channel_id = first_text(element, {"epg_channel_id", "EPG_CHANNEL_ID"}).value_or(QString());
        // Without a tvg_id of its own the guide id is its tvg id: the one
        // text is shared, not held twice.
        const std::optional<QString> own_tvg = first_text(element, {"tvg_id"});
        item.tvg_id = own_tvg ? *own_tvg : item.epg_channel_id;
        if (context.origin->live_url) channel.url = context.origin->live_url(id.text(), item.extension);
    }
    out.push_back(std::move(item));
}

// Answers this long are read in slices on a few threads at once; each
// slice has at least this many elements.
constexpr std::size_t READ_SLICE_MIN = 2500;
constexpr unsigned READ_THREADS_MAX = 4;

}  // namespace

ItemReader::ItemReader(ItemOrigin origin)
    : origin_(std::move(origin)),
      ref_kind_(channel_kind(origin_.kind)),
      label_(capitalised(origin_.kind) + QLatin1Char(' ')),
      category_(origin_.category) {}

void ItemReader::read(const Json& element) {
    append_item(element, ItemContext{&origin_, &ref_kind_, &label_, &category_}, items_);
}

Items read_items(const Json& answer, const ItemOrigin& origin) {
    Items out;
    if (!answer.is_array()) return out;
    const Json::array_t& elements = answer.get_ref<const Json::array_t&>();
    const QString ref_kind = channel_kind(origin.kind);
    const QString label = capitalised(origin.kind) + QLatin1Char(' ');
    const std::optional<QString> category = origin.category;
    const ItemContext context{&origin, &ref_kind, &label, &category};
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
    const Json& user = core::member(answer, "user_info");
    const Json& srv = core::member(answer, "server_info");
    // A member of a record as sent; the empty text when it is absent, as is
    // every member of a record that is absent or no object. A list or a map
    // the server filled in is shown as its text, as the detail pages show
    // one; an empty one is as good as none.
    const auto get = [](const Json& record, const char* key) {
        const auto it = record.find(key);
        if (it == record.end()) return ServerValue::from_text(QString());
        if (it->is_structured()) return it->empty() ? ServerValue() : ServerValue::from_text(answer_text(*it));
        return ServerValue::read(*it);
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
    for (const Json& entry : listings)
        if (std::optional<ShortEpgListing> listing = read_listing(entry)) out.push_back(std::move(*listing));
    return out;
}

}  // namespace xtream
