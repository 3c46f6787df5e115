// Typed records of what an Xtream-style server answers, each read by one
// tolerant function in the worker that received the answer, so nothing after
// it looks into the server's JSON again. Window-free; any thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "core/server_value.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace xtream {

// ---- categories (get_live_categories, get_vod_categories, get_series_categories)

// One element of a category list, as sent.
struct Category {
    core::ServerValue id;  // category_id as sent; none when absent
    // category_name as text (a number as its digits); "" for anything else.
    QString name;
    bool name_sent = false;  // the element has a category_name member at all
    bool is_record = false;  // the element is an object
};
using Categories = std::vector<Category>;

// Every element of a category answer, in the server's order (an element that
// is not an object gives an empty entry, so positions stay those of the
// answer). An answer that is not a list gives none.
Categories read_categories(const core::Json& answer);
// One element of a category answer, read as read_categories reads each.
Category read_category(const core::Json& element);

// A category as the sidebar lists it: its id as text and its shown name.
struct ListedCategory {
    QString id;
    QString name;
    friend bool operator==(const ListedCategory&, const ListedCategory&) = default;
};
using ListedCategories = std::vector<ListedCategory>;

// The categories that can be opened: those whose id is present (trimmed),
// named by listed_name.
ListedCategories listed_categories(const Categories& categories);
// The same for one: nullopt for a category that cannot be opened.
std::optional<ListedCategory> listed_category(const Category& category);
// Whether one element is such a category, and its id as the lists carry it
// (trimmed text).
bool is_listed(const Category& category);
QString listed_id(const Category& category);

// The name a category is known by wherever the program lists it, and the
// one it is protected and starred under: its trimmed name, or else
// "Category <id>" with the trimmed id.
QString listed_name(const Category& category);

// ---- a category's items (get_live_streams, get_vod_streams, get_series)

// One usable element of a category's stream list, read in the worker that
// received the answer; rows, clicks, the guide lines and the detail pages
// read it from here.
struct Item {
    // The item as the program names it everywhere: the account
    // and category it was listed under, its kind ("live", "movie" or "series"),
    // the live stream's address (movies and series have theirs made on their
    // pages), the id as the server sent it (stream_id, else series_id), the
    // name (trimmed; "<Kind> <id>" when the server gave none) and its logo
    // (stream_icon, else cover).
    core::ChannelRef channel;
    QString kind;            // the category's kind: "live", "vod" or "series"
    QString extension;       // container_extension, else ext; "" when none
    QString epg_channel_id;  // live: epg_channel_id, else EPG_CHANNEL_ID; "" when none
    QString tvg_id;          // live: tvg_id, else the guide id above; "" when none

    const core::ServerValue& id() const { return channel.id; }
    bool is_live() const { return kind == QLatin1String("live"); }
};
using Items = std::vector<Item>;

// What every item of one answer is listed under.
struct ItemOrigin {
    QString kind;      // "live", "vod" or "series"
    std::optional<core::SourceKey> source;  // the account
    QString category;  // the name of the category asked for
    // The address of a live item from its id text and extension; a long
    // answer is read in slices on a few threads at once, so it must bear
    // calls from several threads together. None: live items have no address.
    std::function<QString(const QString& id, const QString& ext)> live_url;
};

// The items of a category answer in the server's order. An element that is
// not an object, or has neither a present stream_id nor series_id, or whose
// id is a list or a map, is left out; an answer that is not a list gives none.
Items read_items(const core::Json& answer, const ItemOrigin& origin);

// The items of a category answer read one element at a time, as a list is
// parsed, by the rules of read_items: a list of a few hundred thousand
// streams is never held as a document beside its records.
class ItemReader {
public:
    explicit ItemReader(ItemOrigin origin);
    // The next element of the answer, in the server's order.
    void read(const core::Json& element);
    // The items read so far; the reader starts over empty.
    Items take() { return std::exchange(items_, {}); }

private:
    ItemOrigin origin_;
    QString ref_kind_;
    QString label_;  // "Live ", "Vod ", …: the name of an item the server left unnamed
    std::optional<QString> category_;
    Items items_;
};

// The item's meta map as the lists store it with an entry and the older
// readers of a row take it: live {stream_id, ext, epg_channel_id, tvg_id,
// tvg_name}, vod {stream_id, ext}, series {series_id}; ids as sent.
core::Json item_meta(const Item& item);

// The name a row shows: the item's name, or `unnamed`.
inline QString shown_name(const Item& item, const QString& unnamed) {
    return item.channel.name.isEmpty() ? unnamed : item.channel.name;
}

// ---- a title page as it is opened (a movie or series row, a saved entry)

struct TitleRef {
    QString id;    // the id as text, trimmed: the request, address, resume and watch-later key
    QString name;  // shown as the title when not empty
    // What plays from the page: its account, category and logo; its kind
    // and id are those of the movie or, for a series, of the series.
    core::ChannelRef channel;
    // The item's meta map as the row or the saved entry holds it: the page
    // fills in from it what the answer leaves out, and Watch later stores it
    // again unchanged.
    core::Json meta = core::Json::object();
};

// ---- live streams (get_live_streams) as the picker and the guide window read them

// A member as sent: absent, null, or a value in text form.
struct SentText {
    bool sent = false;
    std::optional<QString> text;  // nullopt when absent or null
    QString or_empty() const { return text.value_or(QString()); }
};

struct LiveStream {
    core::ServerValue stream_id;  // as sent; none when absent
    SentText name;
    SentText logo;          // stream_icon
    QString extension;      // container_extension; "" when none
    SentText epg_channel_id;
    core::ServerValue category_id;  // as sent; none when absent
};

struct LiveStreams {
    enum class Problem { None, NotList, NotRecord };
    std::vector<LiveStream> streams;
    Problem problem = Problem::None;
};

// The streams of a live stream answer in order. A false, empty or null
// answer lists none; an answer that is not a list, or a list holding a value
// that is no object, is a problem (the streams read before it are kept).
// Stops early, with what it has, once `cancel` is set.
LiveStreams read_live_streams(const core::Json& answer, const std::atomic<bool>* cancel = nullptr);

// ---- detail pages (get_vod_info, get_series_info)

// What a detail page shows of a title: each value as the server sent it in
// text form, nullopt when the answer and the list row both leave it out.
struct TitleInfo {
    QString name;  // the answer's own name; "" when none
    std::optional<QString> plot, cast, director, genre, release, rating, added;
};

// A movie's page: get_vod_info read together with the row it was opened from.
struct MovieDetail {
    TitleInfo info;
    QString extension = QStringLiteral("mp4");
    QString poster;  // "" when none
};

// The answer read together with the title as it was opened: the meta of the
// list row (or saved entry) it was opened from fills in what the answer
// leaves out.
MovieDetail read_vod_info(const core::Json& answer, const TitleRef& title);

struct Episode {
    core::ServerValue id;          // as sent; a missing id leaves Watch off
    std::optional<QString> title;  // nullopt when missing
    QString number;               // episode_num as text
    QString extension = QStringLiteral("mp4");
    std::optional<QString> duration, air_date;
    // The row's text: its title, or "Episode <number>" in `episode_label`
    // ("Episode {n}").
    QString row_text(const QString& episode_label) const;
};

struct Season {
    QString key;
    std::vector<Episode> episodes;
};

struct SeriesDetail {
    core::ServerValue series_id;
    TitleInfo info;
    QStringList backdrops;  // at most six addresses, in the answer's order
    std::vector<Season> seasons;  // numbered seasons first, by number
};

// A series' page, read as a movie's is (its series id the title's): seasons
// sent as a map of lists, or as a list of season lists (named by their
// episodes' season field, else by position from 0); episodes without an id
// are kept, unplayable.
SeriesDetail read_series_detail(const core::Json& answer, const TitleRef& title);

// ---- account information (player_api.php asked with the credentials only)

// The account and server descriptions of the answer. Every member keeps the
// JSON kind it was sent in (a count or a time stamp may come as a number or
// as a text; a list or a map is no value); a member its object leaves out
// reads as the empty text, as does every member of a `user_info` or
// `server_info` that is absent or no object, and of an answer that is no
// object.
struct AccountInfo {
    struct User {
        core::ServerValue username, status, message, auth, exp_date, created_at, active_cons, max_connections, is_trial;
        // Each format as sent; one value sent alone counts as a list of it,
        // and a missing one as none.
        std::vector<core::ServerValue> allowed_output_formats;
    } user;
    struct Server {
        core::ServerValue url, port, https_port, rtmp_port, server_protocol, timestamp_now, timezone, time_now;
    } server;
    // The server's word against the login (see login_refusal); nullopt when
    // it says nothing against it.
    std::optional<QString> refusal;
};

// The server's word on the login when an answer carries a `user_info`: the
// status it gave ("" when none) when it refused the login (`auth` 0 or
// false) or the account is not Active; nullopt when the answer says nothing
// against the login.
std::optional<QString> login_refusal(const core::Json& answer);

AccountInfo read_account_info(const core::Json& answer);

// ---- short guide (get_short_epg)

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
QString short_epg_text(const core::ServerValue& value);

// A listing's time: seconds since the epoch as a number or as digits, or a
// date and time ("2025-05-01 20:00:00", ISO 8601 with or without an offset;
// without one it is taken as UTC). nullopt for anything else, and for times
// before 1970 or after the year 9999.
std::optional<double> short_epg_time(const core::ServerValue& value);

}  // namespace xtream

Q_DECLARE_METATYPE(xtream::Item)
