// The lists' window-free rules: the cleaned account and folder readers, the
// stored forms of recent channels, favourites, history and watch later, the
// sort orders, the window title, where Back leads, and the PIN's protection.
#include "config/sources.h"
#include "lists/entries.h"
#include "lists/list_rules.h"
#include "lists/parental_gate.h"
#include "config/parental_pin.h"
#include "lists/sorting.h"
#include "lists/view_rules.h"
#include "lists/watch_later_rules.h"
#include "support/fixed_random.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(Json)

namespace {

Json j(const char* text) { return Json::parse(text); }

// A settings text written with single quotes, which hold no quote of their own.
QByteArray Q(const char* text) { return QByteArray(text).replace('\'', '"'); }

}  // namespace

class ListRulesTest : public QObject {
    Q_OBJECT
private slots:
    // ---- readers ----
    void last_local_dir() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("media/films")));
        QFile file(home.filePath(QStringLiteral("media/clip.ts")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString h = home.path();
        QCOMPARE(lists::last_local_dir(Json("~/media/films"), h), h + QStringLiteral("/media/films"));
        QCOMPARE(lists::last_local_dir(Json("~"), h), h);
        QCOMPARE(lists::last_local_dir(core::js(h + QStringLiteral("/media")), h), h + QStringLiteral("/media"));
        QCOMPARE(lists::last_local_dir(Json("~/media/clip.ts"), h), h);  // a file
        QCOMPARE(lists::last_local_dir(Json("~/media/gone"), h), h);
        QCOMPARE(lists::last_local_dir(Json("~media"), h), h);  // another user's home is not ours
        QCOMPARE(lists::last_local_dir(Json(nullptr), h), h);
        QCOMPARE(lists::last_local_dir(Json(42), h), h);
        QCOMPARE(lists::last_local_dir(Json(""), h), h);
    }

    void friendly_label_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("name wins") << "http://h/list.m3u" << "Mine" << "Mine";
        QTest::newRow("name untrimmed") << "" << " Mine " << " Mine ";
        QTest::newRow("url host") << "http://example.org/list.m3u" << "" << "example.org";
        QTest::newRow("url host and port") << "http://example.org:8080/x" << "" << "example.org:8080";
        QTest::newRow("user info left out") << "http://joe:secret@example.org:81/x" << "" << "example.org:81";
        QTest::newRow("no location") << "file:///tmp/tv.m3u" << "" << "file:///tmp/tv.m3u";
        QTest::newRow("file name") << "/tmp/lists/tv.m3u" << "" << "tv.m3u";
        QTest::newRow("nothing") << "" << "" << "Playlist";
    }
    void friendly_label() {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(lists::friendly_source_label(source, name), label);
    }

    // ---- recent channels ----
    void recent_channels_read_back() {
        // The text form comes first and wins; the rest is dropped.
        auto recent = lists::read_recent_entries(
            j("[\"u1\", {\"url\": \"u1\", \"name\": \"A\"}, {\"url\": \"\"}, 5, {\"name\": \"x\"}]"), 10);
        QCOMPARE(recent.size(), std::size_t(1));
        QCOMPARE(recent[0].channel.url, QStringLiteral("u1"));
        QCOMPARE(recent[0].channel.name, QStringLiteral("u1"));
        QCOMPARE(lists::write_recent_entries(recent), j("[{\"url\": \"u1\", \"name\": \"u1\"}]"));
        // An empty or null name stays empty and is shown as the URL; no name
        // at all is the URL; the extra fields of a running session are not
        // read back, nor written again.
        const Json stored = j("[{\"url\": \"a\", \"name\": \"\"}, {\"url\": \"b\", \"name\": null}, "
            "{\"url\": \"c\", \"resume_key\": \"k\", \"type\": \"movie\", \"epg_ctx\": {\"x\": 1}}]");
        recent = lists::read_recent_entries(stored, 10);
        QCOMPARE(recent[0].channel.name, QString());
        QCOMPARE(recent[0].shown_name(), QStringLiteral("a"));
        QCOMPARE(recent[1].channel.name, QString());
        QCOMPARE(recent[2].channel.name, QStringLiteral("c"));
        QVERIFY(recent[2].resume_key.isEmpty() && !recent[2].epg_ctx.present && recent[2].channel.kind.isEmpty());
        QCOMPARE(lists::write_recent_entries(recent),
                 j("[{\"url\": \"a\", \"name\": \"\"}, {\"url\": \"b\", \"name\": null}, {\"url\": \"c\", \"name\": \"c\"}]"));
        QVERIFY(lists::read_recent_entries(j("{\"url\": \"a\"}"), 10).empty());
        // The category stays: the parental PIN guards the entry after a restart.
        recent = lists::read_recent_entries(j("[{\"url\": \"a\", \"name\": \"A\", \"category\": \"Adult\"}]"), 10);
        QCOMPARE(recent[0].channel.category, std::optional<QString>(QStringLiteral("Adult")));
        Json many = Json::array();
        for (int i = 0; i < 14; ++i) many.push_back("u" + std::to_string(i));
        QCOMPARE(int(lists::read_recent_entries(many, lists::RECENT_CHANNELS_LIMIT).size()),
                 lists::RECENT_CHANNELS_LIMIT);
    }

    void recent_channels_move_to_front_and_stay_bounded() {
        std::vector<lists::RecentEntry> recent;
        for (int i = 0; i < 11; ++i) {
            recent = lists::push_recent_channel(
                recent, lists::make_recent_entry(core::ChannelRef::address(QStringLiteral("u%1").arg(i)), {}, {}, {}));
        }
        QCOMPARE(int(recent.size()), lists::RECENT_CHANNELS_LIMIT);
        QCOMPARE(lists::write_recent_entries(recent)[0], j("{\"name\": \"u10\", \"url\": \"u10\"}"));  // no name: the URL
        QCOMPARE(recent.back().channel.url, QStringLiteral("u1"));  // the eleventh pushed the oldest out
        recent = lists::push_recent_channel(
            recent, lists::make_recent_entry(core::ChannelRef::address(QStringLiteral("u5"), QStringLiteral("again")),
                                             QStringLiteral("k"), QStringLiteral("movie"), {}));
        QCOMPARE(int(recent.size()), lists::RECENT_CHANNELS_LIMIT);
        QCOMPARE(lists::write_recent_entries(recent)[0],
                 j("{\"name\": \"again\", \"url\": \"u5\", \"resume_key\": \"k\", \"type\": \"movie\"}"));
        QCOMPARE(std::ranges::count_if(recent, [](const auto& e) { return e.channel.url == u"u5"; }), 1);
    }

    void recent_channels_are_stored_without_passwords() {
        // A guide context that came with its account whole (for its offset)
        // is kept and stored naming the account alone.
        const epg::LiveContext ctx = epg::read_live_context(
            j("{\"stream_id\": 7, \"channel_name\": \"N\", \"offset\": 1, "
              "\"account\": {\"name\": \"A\", \"server\": \"s\", \"username\": \"u\", \"password\": \"p\", \"epg_offset\": 2}}"));
        QVERIFY(ctx.account && ctx.account->password == u"p");
        core::ChannelRef channel = core::ChannelRef::address(QStringLiteral("u"), QStringLiteral("N"));
        channel.category = QStringLiteral("News");
        const std::vector<lists::RecentEntry> recent{
            lists::make_recent_entry(channel, QStringLiteral("s|u|movie|7"), QStringLiteral("live"), ctx)};
        QCOMPARE(recent[0].epg_ctx.account_name, QStringLiteral("A"));
        QVERIFY(!recent[0].epg_ctx.account);
        const Json stored = lists::write_recent_entries(recent);
        QCOMPARE(QString::fromStdString(stored.dump()),
                 QStringLiteral(R"([{"name":"N","url":"u","resume_key":"s|u|movie|7","type":"live",)"
                                R"("epg_ctx":{"stream_id":7,"account":{"name":"A"},"tvg_id":null,"channel_name":"N",)"
                                R"("logo":null,"offset":1},"category":"News"}])"));
        // Written again unchanged, read back without what a past session played it with.
        QCOMPARE(lists::write_recent_entries(recent), stored);
        QCOMPARE(QString::fromStdString(lists::write_recent_entries(lists::read_recent_entries(stored, 10)).dump()),
                 QStringLiteral(R"([{"name":"N","url":"u","category":"News"}])"));
    }

    // ---- favourites and history ----
    void favorites_read_back() {
        const Json stored = j("[\"u1\", {\"url\": \"u1\", \"name\": \"Other\"}, "
            "{\"url\": \"u2\", \"title\": \"T\", \"extra\": 1}, 5, null, {\"url\": \"\"}, {\"name\": \"x\"}, {\"url\": 3}]");
        const Json want = j("[{\"url\": \"u1\", \"name\": \"u1\", \"logo\": \"\"}, "
            "{\"url\": \"u2\", \"name\": \"T\", \"logo\": \"\"}]");
        const std::vector<lists::FavoriteEntry> favorites = lists::read_favorites(stored);
        QCOMPARE(lists::write_favorites(favorites), want);
        // A favourite stored without a category is not known to have none.
        QCOMPARE(favorites[0].channel.category, std::nullopt);
        QCOMPARE(favorites[1].channel.category, std::nullopt);
        QVERIFY(lists::read_favorites(j("{\"url\": \"u\"}")).empty());
        const auto label = [](const char* text) { return lists::favorite_label(lists::read_favorites(j(text))[0]); };
        QCOMPARE(label("[{\"url\": \"u\", \"name\": \"BBC\", \"category\": \"  News \"}]"), QStringLiteral("BBC (News)"));
        QCOMPARE(label("[{\"url\": \"u\", \"name\": \"BBC\", \"category\": \"  \"}]"), QStringLiteral("BBC"));
        QCOMPARE(label("[{\"url\": \"u\", \"name\": \"\"}]"), QStringLiteral("u"));
    }

    void history_read_back_and_added() {
        const Json stored = j("[\"T\", 4, {\"name\": \"x\"}, {\"url\": \"T\", \"name\": \"n\"}, "
            "{\"url\": \"P\", \"name\": \"B\", \"more\": 1}]");
        QCOMPARE(lists::write_history(lists::read_history(stored)),
                 j("[{\"url\": \"T\", \"name\": \"\"}, {\"url\": \"P\", \"name\": \"B\"}]"));
        QVERIFY(lists::read_history(j("{\"url\": \"T\"}")).empty());
        Json stored_many = Json::array();
        for (int i = 0; i < 15; ++i) stored_many.push_back(Json{{"url", "s" + std::to_string(i)}, {"name", ""}});
        std::vector<lists::HistoryEntry> history = lists::read_history(stored_many);
        QCOMPARE(history.size(), std::size_t(15));  // no limit on reading
        history = lists::push_history(history, QStringLiteral("s3"), QStringLiteral("again"));
        QCOMPARE(int(history.size()), lists::HISTORY_LIMIT);
        QCOMPARE(lists::write_history(history)[0], j("{\"url\": \"s3\", \"name\": \"again\"}"));
        QCOMPARE(std::ranges::count_if(history, [](const auto& e) { return e.url == u"s3"; }), 1);
        QCOMPARE(lists::history_menu_text({QStringLiteral("u"), QStringLiteral("Tom & Jerry")}),
                 QStringLiteral("Tom && Jerry"));
        QCOMPARE(lists::history_menu_text({QStringLiteral("http://h/x"), QString()}), QStringLiteral("http://h/x"));
    }

    // The lists read from a settings file and written back: today's
    // entries come back to the byte, whatever members they hold in whatever
    // order; older forms are written in today's form.
    void list_entries_write_back_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("written");  // empty: the same bytes
        QTest::newRow("favourites today") << "favorites"
            << QByteArray(Q("[{'url':'http://h/1','name':'One','category':'News','logo':'http://l/1'},"
                          "{'logo':null,'category':'','name':7,'url':'http://h/2'}]")) << QByteArray();
        QTest::newRow("favourites, older forms") << "favorites"
            << QByteArray(Q("['http://h/1',{'url':'http://h/2','title':'T','extra':1},{'url':'http://h/3','name':'Three'}]"))
            << QByteArray(Q("[{'url':'http://h/1','name':'http://h/1','logo':''},"
                          "{'url':'http://h/2','name':'T','logo':''},{'url':'http://h/3','name':'Three','logo':''}]"));
        QTest::newRow("recent today") << "recentChannels"
            << QByteArray(Q("[{'name':'One','url':'http://h/1','category':'Kids','logo':'http://l/1'},"
                          "{'url':'http://h/2','name':''},{'name':null,'url':'http://h/3'}]")) << QByteArray();
        QTest::newRow("recent, older forms") << "recentChannels"
            << QByteArray(Q("['http://h/1',{'name':'Two','url':'http://h/2','resume_key':'k','type':'movie',"
                          "'epg_ctx':{'x':1},'more':2},{'url':'http://h/1','name':'again'}]"))
            << QByteArray(Q("[{'url':'http://h/1','name':'http://h/1'},{'name':'Two','url':'http://h/2'}]"));
        QTest::newRow("history today") << "playlistHistory"
            << QByteArray(Q("[{'url':'http://h/a.m3u','name':'A'},{'name':null,'url':'/tmp/b.m3u'}]")) << QByteArray();
        QTest::newRow("history, older forms") << "playlistHistory"
            << QByteArray(Q("['http://h/a.m3u',{'url':'/tmp/b.m3u','name':'B','more':1}]"))
            << QByteArray(Q("[{'url':'http://h/a.m3u','name':''},{'url':'/tmp/b.m3u','name':'B'}]"));
        QTest::newRow("watch later, every shape") << "watchLater"
            << QByteArray(Q("[{'key':'movie:5','type':'movie','id':'5','name':'Heat','meta':{'stream_id':5,'rating':7.5},"
                          "'ext':'mkv','account':{'name':'A','username':12345,'password':'p','server':'s'},'category':'Films'},"
                          "{'type':'series','series_id':9,'title':'Dark'},'not an entry',null,{'id':3,'future':[1,2.0]}]"))
            << QByteArray();
        QTest::newRow("playlist stars, every shape") << "favoriteCategories"
            << QByteArray(Q("['News',5,null,'',{'name':'Kids'},'Film']")) << QByteArray();
        QTest::newRow("playlist stars, not a list") << "favoriteCategories" << QByteArray(Q("'News'")) << QByteArray("[]");
        QTest::newRow("starred categories today") << "xtreamFavoriteCategories"
            << QByteArray(Q("[{'name':'Sports','kind':'live','category_id':'3'},{'kind':'vod','name':1990,'more':1},"
                          "{'name':'Films','kind':'vod','category_id':12}]"))
            << QByteArray();
        QTest::newRow("starred categories, older forms") << "xtreamFavoriteCategories"
            << QByteArray(Q("['Movies HD',7,null,{'name':'Kids','kind':'live','category_id':''}]"))
            << QByteArray(Q("[{'name':'Movies HD','kind':null,'category_id':null},{'name':'Kids','kind':'live','category_id':''}]"));
        QTest::newRow("starred categories, not a list") << "xtreamFavoriteCategories"
            << QByteArray(Q("{'name':'Sports'}")) << QByteArray("[]");
    }
    void list_entries_write_back() {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, written);
        const Json value = *core::parse_json(stored);
        Json back;
        if (key == u"favorites") back = lists::write_favorites(lists::read_favorites(value));
        else if (key == u"recentChannels") back = lists::write_recent_entries(lists::read_recent_entries(value, 10));
        else if (key == u"playlistHistory") back = lists::write_history(lists::read_history(value));
        else if (key == u"favoriteCategories") back = lists::write_starred_names(lists::read_starred_names(value));
        else if (key == u"xtreamFavoriteCategories")
            back = lists::write_starred_categories(lists::read_starred_categories(value));
        else back = lists::write_watch_later(lists::read_watch_later(value));
        const QByteArray want = written.isEmpty() ? stored : written;
        QCOMPARE(QByteArray::fromStdString(back.dump()), QByteArray::fromStdString(core::parse_json(want)->dump()));
    }

    // A category is starred by a text name alone, whatever its kind; a name
    // stored as a number, or a name differing in case or spaces, stars nothing.
    void starred_categories_by_name_alone() {
        const auto stars = lists::read_starred_categories(
            *core::parse_json(Q("[{'name':'Sports','kind':'vod'},'Movies HD',{'name':1990,'kind':'live'},{'kind':'live'}]")));
        QVERIFY(lists::is_starred(stars, QStringLiteral("Sports")));
        QVERIFY(lists::is_starred(stars, QStringLiteral("Movies HD")));
        QVERIFY(!lists::is_starred(stars, QStringLiteral("sports")));
        QVERIFY(!lists::is_starred(stars, QStringLiteral("Sports ")));
        QVERIFY(!lists::is_starred(stars, QStringLiteral("1990")));
        QVERIFY(!lists::is_starred(stars, QString()));
        // A playlist's stars go by the same rule: a number stars no category,
        // so the row, its menu and Unstar agree; unstarring keeps it stored.
        std::vector<lists::StarredName> names =
            lists::read_starred_names(*core::parse_json(Q("['News',5,{'name':'Kids'},'Film']")));
        QCOMPARE(lists::starred_names(names), (QStringList{"News", "Film"}));
        std::erase_if(names, [](const lists::StarredName& e) { return e.name == u"News"; });
        names.push_back({QStringLiteral("Kids")});
        QCOMPARE(QByteArray::fromStdString(lists::write_starred_names(names).dump()),
                 Q("[5,{'name':'Kids'},'Film','Kids']"));
    }

    // A change reaches its own member and nothing else of the entry.
    void a_changed_entry_patches_only_its_member() {
        std::vector<lists::FavoriteEntry> favorites =
            lists::read_favorites(*core::parse_json(Q("[{'logo':null,'name':7,'url':'http://h/2','colour':'red'}]")));
        favorites[0].channel.category = QStringLiteral("News");
        QCOMPARE(QByteArray::fromStdString(lists::write_favorites(favorites).dump()),
                 Q("[{'logo':null,'name':7,'url':'http://h/2','category':'News'}]"));  // no member beyond the four
        std::vector<lists::WatchLaterEntry> later =
            lists::read_watch_later(*core::parse_json(Q("[{'type':'movie','stream_id':5,'meta':{'a':1.0}}]")));
        later[0].key = lists::watch_later_made_key(later[0]);  // given when first shown
        QCOMPARE(QByteArray::fromStdString(lists::write_watch_later(later).dump()),
                 Q("[{'type':'movie','stream_id':5,'meta':{'a':1.0},'key':'movie:5'}]"));
    }

    void playlist_names_resolve() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sports.m3u"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const Json saved = j("{\"Mine\": {\"mode\": \"url\", \"value\": \"http://h/a.m3u\"}, \"Old\": \"http://h/old.m3u\"}");
        const std::vector<lists::HistoryEntry> history{{QStringLiteral("http://h/b.m3u"), QString()},
                                                       {QStringLiteral("http://h/b.m3u"), QStringLiteral("Bee")}};
        const std::vector<config::PlaylistRecord> playlists =
            config::read_sources(Json{{"savedPlaylists", saved}}).playlists;
        const auto resolve = [&](const QString& s, const QString& n) {
            return lists::resolve_playlist_name(s, n, playlists, history);
        };
        QCOMPARE(resolve(QStringLiteral("http://h/a.m3u"), QStringLiteral("  Given ")), QStringLiteral("Given"));
        QCOMPARE(resolve(QStringLiteral("http://h/a.m3u"), QString()), QStringLiteral("Mine"));
        QCOMPARE(resolve(QStringLiteral("http://h/old.m3u"), QString()), QStringLiteral("Old"));
        QCOMPARE(resolve(QStringLiteral("http://h/b.m3u"), QString()), QStringLiteral("Bee"));
        QCOMPARE(resolve(file, QString()), QStringLiteral("sports"));
        QCOMPARE(resolve(dir.filePath(QStringLiteral("gone.m3u")), QString()), QString());
        QCOMPARE(resolve(QStringLiteral("http://h/new.m3u"), QString()), QString());
    }

    // ---- watch later ----
    void watch_later_adding() {
        const auto item = [](const char* text) { return lists::read_watch_later_entry(j(text)); };
        const auto stored = [](const std::vector<lists::WatchLaterEntry>& list) { return lists::write_watch_later(list); };
        QVERIFY(!lists::watch_later_with({}, item("{\"type\": \"movie\", \"name\": \"x\"}")));
        QVERIFY(!lists::watch_later_with({}, item("[5]")));  // no map
        const auto series = lists::watch_later_with({}, item("{\"type\": \"series\", \"series_id\": 12}"));
        QVERIFY(series);
        QCOMPARE(stored(*series)[0], j("{\"type\": \"series\", \"series_id\": 12, \"id\": \"12\", \"key\": \"series:12\"}"));
        // A detail page's item keeps all it gives: its metadata, extension and
        // account copy go to the settings untouched.
        const char* movie = "{\"key\": \"movie:7\", \"type\": \"movie\", \"id\": 7, \"name\": \"Heat\", "
                            "\"meta\": {\"stream_id\": 7, \"rating\": 7.5}, \"ext\": \"mkv\", "
                            "\"account\": {\"name\": \"A\", \"username\": \"u\", \"password\": \"p\", \"server\": \"s\"}}";
        Json kept = j(movie);
        kept["id"] = "7";
        QCOMPARE(stored(*lists::watch_later_with({}, item(movie)))[0], kept);
        QCOMPARE(item(movie).account->server, QStringLiteral("s"));
        // What a detail page keeps, in the stored order of its members; a
        // series has no extension.
        const config::AccountRecord account =
            config::read_account(j("{\"name\": \"A\", \"username\": \"u\", \"password\": \"p\", \"server\": \"s\"}"));
        const lists::WatchLaterEntry page = lists::watch_later_entry({.type = QStringLiteral("movie"), .id = QStringLiteral("7"),
                                                                      .name = QStringLiteral("Heat"),
                                                                      .meta = j("{\"stream_id\": 7, \"rating\": 7.5}"),
                                                                      .ext = QStringLiteral("mkv"), .account = account});
        QCOMPARE(stored(*lists::watch_later_with({}, page))[0].dump(), kept.dump());
        const lists::WatchLaterEntry show = lists::watch_later_entry(
            {.type = QStringLiteral("series"), .id = QStringLiteral("12"), .name = QStringLiteral("Dark"), .meta = Json::object(),
             .ext = std::nullopt, .account = account});
        QCOMPARE(stored(*lists::watch_later_with({}, show))[0].dump(),
                 j("{\"key\": \"series:12\", \"type\": \"series\", \"id\": \"12\", \"name\": \"Dark\", \"meta\": {}, "
                   "\"account\": {\"name\": \"A\", \"username\": \"u\", \"password\": \"p\", \"server\": \"s\"}}").dump());
        // An id stored as no scalar is none: the next id names the item.
        const auto odd = lists::watch_later_with({}, item("{\"type\": \"movie\", \"stream_id\": {\"x\": 1}, \"id\": 8}"));
        QCOMPARE(stored(*odd)[0], j("{\"type\": \"movie\", \"stream_id\": {\"x\": 1}, \"id\": \"8\", \"key\": \"movie:8\"}"));
        const auto untyped = lists::watch_later_with({}, item("{\"id\": 5}"));
        QCOMPARE(stored(*untyped)[0], j("{\"id\": \"5\", \"key\": \"item:5\", \"type\": \"movie\"}"));
        // The same movie again: one entry, at the front, with the newer fields.
        std::vector<lists::WatchLaterEntry> list =
            *lists::watch_later_with({}, item("{\"type\": \"movie\", \"stream_id\": 1, \"name\": \"old\"}"));
        list = *lists::watch_later_with(list, item("{\"type\": \"movie\", \"stream_id\": 2}"));
        list = *lists::watch_later_with(list, item("{\"type\": \"movie\", \"stream_id\": 1, \"name\": \"new\"}"));
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(list[0].name, QStringLiteral("new"));
        for (int i = 10; i < 70; ++i)
            list = *lists::watch_later_with(list, lists::read_watch_later_entry(Json{{"type", "movie"}, {"stream_id", i}}));
        QCOMPARE(int(list.size()), lists::WATCH_LATER_LIMIT);
        QCOMPARE(list[0].key, QStringLiteral("movie:69"));
        QCOMPARE(lists::watch_later_without(list, QStringLiteral("movie:69")).size(), std::size_t(49));
        QCOMPARE(lists::watch_later_without(list, QStringLiteral("movie:1")).size(), std::size_t(50));
    }

    void watch_later_opens_the_saved_account() {
        const std::vector<lists::AccountLogin> saved{
            {QStringLiteral("Home"), QStringLiteral("u"), QStringLiteral("new"), QStringLiteral("s1")},
            {QStringLiteral("Work"), QStringLiteral("w"), QStringLiteral("pw"), QStringLiteral("s2")}};
        const auto same = [](const lists::AccountLogin& a, const lists::AccountLogin& b) {
            return a.name == b.name && a.username == b.username && a.password == b.password && a.server == b.server;
        };
        // Same name: the saved account, with the password the user set since.
        const lists::AccountLogin by_name{QStringLiteral("Home"), QStringLiteral("u"), QStringLiteral("old"),
                                          QStringLiteral("old")};
        QVERIFY(same(lists::watch_later_account(by_name, saved), saved[0]));
        // Renamed since: found by server and user name.
        const lists::AccountLogin by_login{QStringLiteral("Office"), QStringLiteral("w"), QStringLiteral("x"),
                                           QStringLiteral("s2")};
        QVERIFY(same(lists::watch_later_account(by_login, saved), saved[1]));
        // No longer saved: the entry's own copy.
        const lists::AccountLogin gone{QStringLiteral("Gone"), QStringLiteral("g"), QStringLiteral("p"),
                                       QStringLiteral("s9")};
        QVERIFY(same(lists::watch_later_account(gone, saved), gone));
        QVERIFY(same(lists::watch_later_account(gone, {}), gone));
    }

    void watch_later_row_text_data() {
        QTest::addColumn<Json>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("title stands in") << j("{\"type\": \"movie\", \"title\": \"Heat\"}") << "Heat (Movie)";
        QTest::newRow("series alone") << j("{\"type\": \"series\"}") << "Series";
        QTest::newRow("item") << j("{}") << "Item";
        QTest::newRow("other type") << j("{\"type\": \"clip\", \"name\": \"N\"}") << "N (clip)";
        QTest::newRow("name holding the pattern") << j("{\"type\": \"movie\", \"name\": \"{type}\"}") << "{type} (Movie)";
    }
    void watch_later_row_text() {
        QFETCH(Json, entry);
        QFETCH(QString, text);
        QCOMPARE(lists::watch_later_row_text(lists::read_watch_later_entry(entry), lists::WatchLaterTexts{}), text);
    }

    // ---- sort orders ----
    void sort_orders_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("want");
        const QStringList channels{"Channel 10", "Channel 2", "channel 1"};
        QTest::newRow("natural") << channels << "natural_asc" << QStringList{"channel 1", "Channel 2", "Channel 10"};
        QTest::newRow("a-z") << channels << "asc" << QStringList{"channel 1", "Channel 10", "Channel 2"};
        QTest::newRow("z-a") << channels << "desc" << QStringList{"Channel 2", "Channel 10", "channel 1"};
        QTest::newRow("natural z-a") << channels << "natural_desc" << QStringList{"Channel 10", "Channel 2", "channel 1"};
        QTest::newRow("playlist") << channels << "playlist" << channels;
        QTest::newRow("unknown order") << channels << "alphabetical" << channels;
        QTest::newRow("empty") << QStringList{} << "asc" << QStringList{};
        QTest::newRow("code points, not locale") << QStringList{"Émile", "Zeta"} << "asc" << QStringList{"Zeta", "Émile"};
        QTest::newRow("beyond the BMP") << QStringList{"\U0001F600", "\uFF21"} << "asc"
                                        << QStringList{"\uFF21", "\U0001F600"};
        QTest::newRow("ties stable ascending") << QStringList{"apple", "Apple"} << "asc" << QStringList{"apple", "Apple"};
        QTest::newRow("ties stable descending") << QStringList{"Apple", "apple"} << "desc" << QStringList{"Apple", "apple"};
        QTest::newRow("leading zeros tie") << QStringList{"ch2", "ch02"} << "natural_asc" << QStringList{"ch2", "ch02"};
        QTest::newRow("leading zeros tie desc") << QStringList{"ch2", "ch02"} << "natural_desc" << QStringList{"ch2", "ch02"};
        QTest::newRow("digits first in natural") << QStringList{" space", "-dash", "9 Movies", "10 Movies"} << "natural_asc"
                                                 << QStringList{"9 Movies", "10 Movies", " space", "-dash"};
        QTest::newRow("space first in a-z") << QStringList{"9 Movies", " space"} << "asc" << QStringList{" space", "9 Movies"};
        QTest::newRow("prefix first") << QStringList{"News 2", "News"} << "natural_asc" << QStringList{"News", "News 2"};
        QTest::newRow("thirty digits")
            << QStringList{"x 100000000000000000000000000000", "x 99999999999999999999999999999", "x 100000000000000000000000000001"}
            << "natural_asc"
            << QStringList{"x 99999999999999999999999999999", "x 100000000000000000000000000000", "x 100000000000000000000000000001"};
        // Arabic-Indic three is the number 3, between 2 and 10.
        QTest::newRow("other scripts' digits") << QStringList{"ch 10", "ch \u0663", "ch 2"} << "natural_asc"
                                               << QStringList{"ch 2", "ch \u0663", "ch 10"};
        // Mathematical bold four (outside the BMP) is 4.
        QTest::newRow("digits beyond the BMP") << QStringList{"ch 5", "ch \U0001D7D2"} << "natural_asc"
                                               << QStringList{"ch \U0001D7D2", "ch 5"};
    }
    void sort_orders() {
        QFETCH(QStringList, items);
        QFETCH(QString, order);
        QFETCH(QStringList, want);
        QCOMPARE(lists::_sort_list(items, order), want);
    }

    // The fast sort against the plain stable sort over make_sort_key's keys,
    // in all four orders, on names where the two could part: scripts,
    // other scripts' digits, case, ties, surrogates, long shared prefixes
    // and keys ending where the fast sort's windows of units end.
    void fast_sort_is_the_stable_sort_data() {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("mixed scripts") << QStringList{"Первый канал", "ПЕРВЫЙ", "قناة 2", "Ελληνικά", "ελληνικα", "日本 1",
                                                      "ニュース", "Télé 5", "tele 5", "Zeta", "ζήτα", "Ωmega"};
        QTest::newRow("other scripts' digits")
            << QStringList{"ch \u0663", "ch 3", "ch \uFF13", "ch \u0969", "ch \U0001D7D1", "ch 03", "ch \uFF10\uFF13",
                           "ch \u0661\u0660", "ch 10", "ch \uFF11", "ch", "ch \u0660"};
        QTest::newRow("case and ties") << QStringList{"apple", "Apple", "APPLE", "b", "B", "apple", "", "", "a", "A"};
        QTest::newRow("surrogate pairs")
            << QStringList{"\U0001F600", "\uFF21", "\U0001F601", "\uFFFD", "x\U0001F600", "x\uE000", "x\uD7FF", "\U00010400",
                           "\U00010428", "\U0001F600a"};
        QTest::newRow("lone surrogates") << QStringList{QString(QChar(0xD800)), QString(QChar(0xDC00)), "\uE000", "a",
                                                        QString(QChar(0xD800)) + "a", QString(QChar(0xDBFF)) + "1"};
        // The dotted capital I lower-cases to two units.
        QTest::newRow("lower-casing of another length") << QStringList{"\u0130stanbul", "istanbul", "i\u0307stanbul",
                                                                        "\u0130", "i", "\u0130 2", "\u0130 10"};
        QTest::newRow("numbers") << QStringList{"x 007", "x 7", "x 0", "x 00", "x", "x 70", "x 7a", "x 7 1", "x 7 01",
                                                "7", "0", "x 99999999999999999999", "x 100000000000000000000"};
        QTest::newRow("long shared prefixes")
            << QStringList{"|RU| Sport Klub Sports 2 SD", "|RU| Sport Klub Sports 2 HD", "|RU| Sport Klub Sports 10 SD",
                           "|RU| Sport Klub Sports", "|RU| Sport Klub Sports 2 SD", "|ru| sport klub sports 2 sd",
                           "|RU| Sport Klub", "|RU| Sport Klub Sports 2", "|RU| Sport Klub Sports 2 S", "|RU|"};
        // Keys of 6, 7, 8, 13, 14 and 15 units, and a NUL inside a name.
        const QString nul(QChar(0));
        QTest::newRow("window edges") << QStringList{"abcdefg", "abcdef", "abcdefgh", "abcdefghijklmn", "abcdefghijklm",
                                                     "abcdefghijklmno", "abcdefg" + nul, "abcdefg" + nul + "1",
                                                     "abcdefG", "abcdefghijklmN"};
    }
    void fast_sort_is_the_stable_sort() {
        QFETCH(QStringList, names);
        const std::vector<QString> texts(names.begin(), names.end());
        for (const char* order : {"asc", "desc", "natural_asc", "natural_desc"}) {
            const QString o = QString::fromLatin1(order);
            QCOMPARE(lists::sorted_positions(texts, o), lists::_stable_sorted_positions(texts, o));
        }
    }

    // Many names built from few pieces: long runs of equal windows and of
    // equal keys, at every depth.
    void fast_sort_is_the_stable_sort_on_generated_names() {
        static const char* const pieces[] = {"|RU| ", "|ar| ", "Sport", "sport", " ", "Klub", "Канал", "канал", "2", "02",
                                             "10", "\u0663", "\uFF12", "HD", "hd", "\U0001F600", "\u0130", "\u00C9", "e\u0301",
                                             "x"};
        support::Lcg rng(42);
        std::vector<QString> texts;
        for (int i = 0; i < 4000; ++i) {
            QString name;
            for (int n = rng.below(9); n > 0; --n) name += QString::fromUtf8(pieces[rng.below(int(std::size(pieces)))]);
            texts.push_back(name);
        }
        for (const char* order : {"asc", "desc", "natural_asc", "natural_desc"}) {
            const QString o = QString::fromLatin1(order);
            QCOMPARE(lists::sorted_positions(texts, o), lists::_stable_sorted_positions(texts, o));
        }
    }

    // The sort's working room is shared and kept: sorts on several threads at
    // once, a room made ready ahead, and short lists after long ones all
    // keep the order.
    void fast_sort_keeps_its_order_whoever_holds_its_room() {
        static const char* const pieces[] = {"|RU| ", "Sport", "sport", " ", "Klub", "Канал", "2", "02", "10", "\u0130", "x"};
        support::Lcg rng(7);
        std::vector<QString> texts;
        for (int i = 0; i < 3000; ++i) {
            QString name;
            for (int n = rng.below(7); n > 0; --n) name += QString::fromUtf8(pieces[rng.below(int(std::size(pieces)))]);
            texts.push_back(name);
        }
        lists::prepare_sort_room(texts.size() / 2);
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&texts, &wrong, t] {
                for (int round = 0; round < 6; ++round) {
                    const std::vector<QString> part(texts.begin(), texts.begin() + qsizetype(texts.size() >> ((round + t) % 4)));
                    for (const char* order : {"asc", "natural_desc"}) {
                        const QString o = QString::fromLatin1(order);
                        if (lists::sorted_positions(part, o) != lists::_stable_sorted_positions(part, o)) ++wrong;
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        QCOMPARE(wrong.load(), 0);
    }

    // The fast keys are make_sort_key's for every code point there is (lone
    // surrogates included), each before a digit.
    void fast_keys_for_every_code_point() {
        for (const bool natural : {false, true}) {
            QString text;
            for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
                text += QString::fromUcs4(&cp, 1) + QStringLiteral("1x");
                if (cp % 4096 != 4095) continue;
                std::u16string fast;
                lists::_append_sort_key(fast, text, natural);
                const bool same = fast == lists::make_sort_key(text, natural).packed;
                text.clear();
                if (same) continue;
                // Narrowed down to the code point.
                for (char32_t c = cp - 4095; c <= cp; ++c) {
                    const QString one = QString::fromUcs4(&c, 1) + QStringLiteral("1x");
                    std::u16string key;
                    lists::_append_sort_key(key, one, natural);
                    QVERIFY2(key == lists::make_sort_key(one, natural).packed,
                             qPrintable(QStringLiteral("U+%1, natural %2").arg(uint(c), 4, 16, QLatin1Char('0')).arg(natural)));
                }
                QFAIL("the keys of a stretch differ, those of its code points alone do not");
            }
        }
    }

    void natural_key_pieces() {
        QCOMPARE(lists::_natural_sort_key(QStringLiteral("Ch 10 HD")).pieces,
                 (std::vector<QString>{"ch ", "10", " hd"}));
        QCOMPARE(lists::_natural_sort_key(QStringLiteral("24 Hours")).pieces, (std::vector<QString>{"", "24", " hours"}));
        QCOMPARE(lists::_natural_sort_key(QStringLiteral("News")).pieces, (std::vector<QString>{"news"}));
        QCOMPARE(lists::_natural_sort_key(QStringLiteral("007")).pieces, (std::vector<QString>{"", "7", ""}));
        QCOMPARE(lists::_natural_sort_key(QStringLiteral("x000")).pieces, (std::vector<QString>{"x", "0", ""}));
    }

    void playlist_order_is_the_given_list() {
        const QStringList items{"b", "a"};
        const QStringList same = lists::_sort_list(items, QStringLiteral("playlist"));
        QVERIFY(same.constData() == items.constData());  // shared, not copied
        const QStringList sorted = lists::_sort_list(items, QStringLiteral("asc"));
        QCOMPARE(items, (QStringList{"b", "a"}));
        QCOMPARE(sorted, (QStringList{"a", "b"}));
    }

    // ---- window title ----
    void window_title_data() {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QString>("detail_title");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<QString>("title");
        QTest::newRow("nothing") << "" << "" << false << "" << "" << "Quarvo Player";
        QTest::newRow("extra wins") << "News" << "BBC" << true << "Heat" << "List" << "News";
        QTest::newRow("channel") << "" << "BBC" << true << "Heat" << "List" << "BBC";
        QTest::newRow("detail page") << "" << "" << true << "Heat" << "List" << "Heat";
        QTest::newRow("detail title empty") << "" << "" << true << "" << "List" << "List";
        QTest::newRow("detail not shown") << "" << "" << false << "Heat" << "List" << "List";
    }
    void window_title() {
        QFETCH(QString, extra);
        QFETCH(QString, channel);
        QFETCH(bool, detail);
        QFETCH(QString, detail_title);
        QFETCH(QString, playlist);
        QFETCH(QString, title);
        lists::TitleInputs in{extra, channel, detail, detail_title, playlist, QStringLiteral("Quarvo Player")};
        QCOMPARE(lists::window_title(in), title);
    }

    // ---- Back: every row of where one press leads ----
    void back_data() {
        using lists::BackTarget;
        QTest::addColumn<int>("row");
        QTest::newRow("detail page, then up from the items") << 0;
        QTest::newRow("category opened from search (playlist)") << 1;
        QTest::newRow("category opened from search (xtream)") << 2;
        QTest::newRow("xtream items, cached") << 3;
        QTest::newRow("xtream items, not cached") << 4;
        QTest::newRow("xtream categories") << 5;
        QTest::newRow("xtream root or special view") << 6;
        QTest::newRow("favourites from search") << 7;
        QTest::newRow("recent from a category") << 8;
        QTest::newRow("watch later from the category list") << 9;
        QTest::newRow("watch later, single-category playlist") << 10;
        QTest::newRow("search results") << 11;
        QTest::newRow("channels of a category") << 12;
        QTest::newRow("category list") << 13;
        QTest::newRow("flat list") << 14;
        QTest::newRow("remembered search gone stale") << 15;
    }
    void back() {
        using lists::BackTarget;
        QFETCH(int, row);
        lists::BackInputs in;
        in.xtream_level = QStringLiteral("root");
        const auto state = [](const char* category, const char* text) {
            return lists::EnteredFrom{.category = category ? std::optional(QString::fromUtf8(category)) : std::nullopt,
                                        .search_text = QString::fromUtf8(text)};
        };
        lists::BackPlan p;
        switch (row) {
        case 0:
            in = {.showing_detail = true, .xtream_mode = true, .xtream_level = "items", .xtream_current_kind = "vod",
                  .kind_categories_cached = true};
            p = lists::plan_back(in);
            QVERIFY(p.show_video_page);
            QCOMPARE(p.target, std::optional(BackTarget::XtreamCategoriesCached));
            QCOMPARE(p.kind, QStringLiteral("vod"));
            break;
        case 1:
            in.search_before_category = QStringLiteral("bbc");
            in.current_category = QStringLiteral("News");
            in.xtream_level = QStringLiteral("root");
            p = lists::plan_back(in);
            QVERIFY(p.restored && p.consume_search_before && p.leave_category);
            QVERIFY(!p.target);  // the channels stay until the search replaces them
            QCOMPARE(p.search_text, std::optional<QString>(QStringLiteral("bbc")));
            break;
        case 2:
            in = {.search_before_category = "spo", .xtream_mode = true, .xtream_level = "items",
                  .xtream_current_kind = "live", .kind_categories_cached = true};
            p = lists::plan_back(in);
            QVERIFY(p.restored);
            QCOMPARE(p.target, std::optional(BackTarget::XtreamCategoriesCached));
            QCOMPARE(p.search_text, std::optional<QString>(QStringLiteral("spo")));
            break;
        case 3:
        case 4:
            in = {.xtream_mode = true, .xtream_level = "items", .xtream_current_kind = "series",
                  .kind_categories_cached = row == 3};
            p = lists::plan_back(in);
            QCOMPARE(p.target, std::optional(row == 3 ? BackTarget::XtreamCategoriesCached : BackTarget::XtreamCategoriesFetch));
            QVERIFY(!p.search_text);
            break;
        case 5:
        case 6:
            in = {.xtream_mode = true, .xtream_level = row == 5 ? "category_list" : "root", .showing_favorites = row == 6,
                  .previous_view_state = state("News", "")};
            p = lists::plan_back(in);
            QCOMPARE(p.target, std::optional(BackTarget::XtreamRoot));
            QVERIFY(!p.clear_previous_view_state);  // a special view from the root keeps it
            break;
        case 7:
            in.showing_favorites = true;
            in.previous_view_state = state("News", "bb");
            p = lists::plan_back(in);
            QVERIFY(p.clear_list_views && p.clear_previous_view_state);
            QVERIFY(!p.target);
            QCOMPARE(p.search_text, std::optional<QString>(QStringLiteral("bb")));
            break;
        case 8:
            in.showing_recent = true;
            in.previous_view_state = state("News", "");
            p = lists::plan_back(in);
            QCOMPARE(p.target, std::optional(BackTarget::Channels));
            QCOMPARE(p.category, QStringLiteral("News"));
            QVERIFY(p.clear_previous_view_state);
            break;
        case 9:
        case 10:
            in.showing_watch_later = true;
            in.only_default_category = row == 10;
            in.previous_view_state = state(nullptr, "");
            p = lists::plan_back(in);
            QCOMPARE(p.target, std::optional(row == 9 ? BackTarget::Categories : BackTarget::Flat));
            QVERIFY(p.clear_list_views && p.clear_previous_view_state);
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            in.current_category = row == 12 ? std::optional<QString>(QStringLiteral("News")) : std::nullopt;
            in.only_default_category = row == 14;
            p = lists::plan_back(in);
            QCOMPARE(p.target, std::optional(row == 14 ? BackTarget::Flat : BackTarget::Categories));
            QVERIFY(!p.search_text && !p.show_video_page);
            break;
        case 15:
            // The remembered search of a category no longer open is used up
            // without bringing anything back.
            in.search_before_category = QStringLiteral("bbc");
            p = lists::plan_back(in);
            QVERIFY(p.consume_search_before && !p.restored);
            QCOMPARE(p.target, std::optional(BackTarget::Categories));
            break;
        }
    }

    // ---- parental PIN ----
    void pin_protection() {
        const std::optional<QString> stored = lists::protect_pin(QStringLiteral("1234"));
        QVERIFY(stored);
        QVERIFY(lists::is_protected_pin(*stored));
        QVERIFY(!stored->contains(QStringLiteral("1234")));
        QVERIFY(*lists::protect_pin(QStringLiteral("1234")) != *stored);  // a fresh salt each time
        QCOMPARE(lists::check_pin(QStringLiteral("1234"), *stored), lists::PinMatch::Match);
        QCOMPARE(lists::check_pin(QStringLiteral("1235"), *stored), lists::PinMatch::NoMatch);
        QCOMPARE(lists::check_pin(QStringLiteral(""), *stored), lists::PinMatch::NoMatch);
        // A plain PIN of an older settings file.
        QCOMPARE(lists::check_pin(QStringLiteral("4321"), QStringLiteral("4321")), lists::PinMatch::LegacyMatch);
        QCOMPARE(lists::check_pin(QStringLiteral("432"), QStringLiteral("4321")), lists::PinMatch::NoMatch);
        QCOMPARE(lists::check_pin(QStringLiteral("4321"), QString()), lists::PinMatch::NoMatch);
    }

    void channel_open_to_the_parental_pin_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("pin_set");
        QTest::addColumn<QString>("unlocked");  // empty: none
        QTest::addColumn<bool>("open");
        QTest::newRow("protected, locked") << "Adult" << true << "" << false;
        QTest::newRow("protected, another category open") << "Adult" << true << "News" << false;
        QTest::newRow("protected, its category open") << "Adult" << true << "Adult" << true;
        QTest::newRow("names compare exactly") << "adult" << true << "" << true;
        QTest::newRow("not protected") << "News" << true << "" << true;
        QTest::newRow("category unknown") << "" << true << "" << true;
        QTest::newRow("no PIN set") << "Adult" << false << "" << true;
    }
    void channel_open_to_the_parental_pin() {
        QFETCH(QString, category);
        QFETCH(bool, pin_set);
        QFETCH(QString, unlocked);
        QFETCH(bool, open);
        lists::ParentalState state;
        state.protected_names = {QStringLiteral("Adult"), QStringLiteral("Kids")};
        state.pin_set = pin_set;
        if (!unlocked.isEmpty()) state.unlocked_category = unlocked;
        QCOMPARE(lists::channel_open(state, category), open);
        // A listing leaves out exactly the names that are locked.
        QCOMPARE(lists::locked_categories(state).contains(category), !open);
    }

    void a_channel_of_unknown_category_is_not_taken_for_open_data() {
        QTest::addColumn<bool>("pin_set");
        QTest::addColumn<QString>("unlocked");
        QTest::addColumn<int>("access");
        using A = lists::ChannelAccess;
        QTest::newRow("a category locked") << true << "" << int(A::Unknown);
        QTest::newRow("one of two unlocked") << true << "Adult" << int(A::Unknown);
        QTest::newRow("no PIN set") << false << "" << int(A::Open);
    }
    void a_channel_of_unknown_category_is_not_taken_for_open() {
        QFETCH(bool, pin_set);
        QFETCH(QString, unlocked);
        QFETCH(int, access);
        lists::ParentalState state;
        state.protected_names = {QStringLiteral("Adult"), QStringLiteral("Kids")};
        state.pin_set = pin_set;
        if (!unlocked.isEmpty()) state.unlocked_category = unlocked;
        QCOMPARE(int(lists::channel_access(state, std::nullopt)), access);
        // A known category is answered as channel_open answers it, none too.
        for (const QString& known : {QStringLiteral("Adult"), QStringLiteral("News"), QString()})
            QCOMPARE(lists::channel_access(state, known) == lists::ChannelAccess::Open,
                     lists::channel_open(state, known));
        lists::ParentalState none;
        none.pin_set = true;
        QCOMPARE(lists::channel_access(none, std::nullopt), lists::ChannelAccess::Open);
    }

    // Stored channel entries of every shape the settings file has held.
    void stored_channel_entries_read_tolerantly_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("category");  // invalid: not known
        QTest::addColumn<QString>("logo");
        QTest::newRow("today's favourite")
            << QByteArray("{\"url\":\"http://h/1\",\"name\":\"One\",\"category\":\"News\",\"logo\":\"http://l/1\"}")
            << "http://h/1" << "One" << QVariant(QStringLiteral("News")) << "http://l/1";
        QTest::newRow("known to have none")
            << QByteArray("{\"url\":\"http://h/1\",\"name\":\"One\",\"category\":\"\"}") << "http://h/1" << "One"
            << QVariant(QString()) << "";
        QTest::newRow("older, without a category") << QByteArray("{\"url\":\"http://h/1\",\"name\":\"One\"}")
                                                   << "http://h/1" << "One" << QVariant() << "";
        QTest::newRow("null category") << QByteArray("{\"url\":\"http://h/1\",\"category\":null}") << "http://h/1"
                                       << "http://h/1" << QVariant() << "";
        QTest::newRow("numbers as sent") << QByteArray("{\"url\":\"http://h/2\",\"name\":7,\"category\":5}")
                                         << "http://h/2" << "7" << QVariant(QStringLiteral("5")) << "";
        QTest::newRow("a list where a text belongs")
            << QByteArray("{\"url\":\"http://h/3\",\"name\":[\"A\"],\"category\":{\"x\":1},\"logo\":[1]}") << "http://h/3"
            << "http://h/3" << QVariant() << "";
        QTest::newRow("not an object") << QByteArray("\"http://h/4\"") << "" << "" << QVariant() << "";
    }
    void stored_channel_entries_read_tolerantly() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, url);
        QFETCH(QString, name);
        QFETCH(QVariant, category);
        QFETCH(QString, logo);
        const Json entry = *core::parse_json(stored);
        const core::ChannelRef channel = lists::read_channel_entry(entry);
        QCOMPARE(channel.url, url);
        QCOMPARE(channel.name, name);
        QCOMPARE(channel.category.has_value(), category.isValid());
        if (category.isValid()) QCOMPARE(*channel.category, category.toString());
        QCOMPARE(channel.logo, logo);
    }

    void stored_channel_entries_keep_todays_shape() {
        core::ChannelRef channel = core::ChannelRef::address(QStringLiteral("http://h/1"), QStringLiteral("One"));
        // Known only by its address: the last channel is {name, url} as before.
        const std::string bare = "{\"name\":\"One\",\"url\":\"http://h/1\"}";
        QCOMPARE(lists::last_channel_entry(channel).dump(), bare);
        channel.category = QStringLiteral("Kids");
        channel.logo = QStringLiteral("http://l/1");
        const std::string filed =
            "{\"name\":\"One\",\"url\":\"http://h/1\",\"category\":\"Kids\",\"logo\":\"http://l/1\"}";
        QCOMPARE(lists::last_channel_entry(channel).dump(), filed);
        // A recent entry keeps its category and logo too.
        const Json recent =
            lists::write_recent_entries({lists::make_recent_entry(channel, {}, QStringLiteral("live"), {})})[0];
        const std::string kept = "{\"name\":\"One\",\"url\":\"http://h/1\",\"type\":\"live\",\"category\":\"Kids\",\"logo\":\"http://l/1\"}";
        QCOMPARE(recent.dump(), kept);
        // Read back, it names the same channel.
        const core::ChannelRef back = lists::read_channel_entry(recent);
        QCOMPARE(back.category, channel.category);
        QCOMPARE(back.logo, channel.logo);
        QCOMPARE(back.kind, QStringLiteral("live"));
    }

    void unreadable_pin_opens_nothing() {
        const QString stored = QString::fromLatin1(lists::UNREADABLE_PIN);
        QVERIFY(lists::is_unreadable_pin(stored) && !lists::is_protected_pin(stored));
        for (const QString& typed : {QString(), QStringLiteral("1234"), stored})
            QCOMPARE(lists::check_pin(typed, stored), lists::PinMatch::NoMatch);
    }

    void new_pin_digits_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << "0042" << true;
        QTest::newRow("three") << "123" << false;
        QTest::newRow("five") << "12345" << false;
        QTest::newRow("a letter") << "12a4" << false;
        QTest::newRow("a space") << "12 4" << false;
        QTest::newRow("arabic-indic") << "\u0661\u0662\u0663\u0664" << true;
        QTest::newRow("superscript digits") << "\u00B9\u00B2\u00B3\u2074" << true;
        QTest::newRow("beyond the BMP") << "\U0001D7CF\U0001D7D0\U0001D7D1\U0001D7D2" << true;
        QTest::newRow("a fraction") << "12\u00BD4" << false;
    }
    void new_pin_digits() {
        QFETCH(QString, pin);
        QFETCH(bool, valid);
        QCOMPARE(lists::is_valid_new_pin(pin), valid);
    }
};

QTEST_GUILESS_MAIN(ListRulesTest)
#include "test_list_rules.moc"
