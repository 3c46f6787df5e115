// Sources as records: settings files of every shape go through read and
// write unchanged to the byte, a change touches only its member, the account
// list's writers touch only their element, and the one
// network identity rule (own agent and proxy before the defaults) as every
// request door and the players get it.
#include "config_test_util.h"

#include "config/json_text.h"
#include "config/keys.h"
#include "config/sources.h"
#include "lists/entries.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

Json j(const QByteArray& text) {
    auto parsed = config::parse_json_text(text);
    if (!parsed.value) qFatal("bad fixture %s", text.constData());
    return *parsed.value;
}

// A library with a usable proxy, one without host, and a second usable one.
const char* const LIBRARY =
    "{\"Office\": {\"type\": \"http\", \"host\": \"10.0.0.5\", \"port\": 3128, \"username\": \"ann\", "
    "\"password\": \"pw\"}, \"Broken\": {\"type\": \"http\", \"host\": \"  \", \"port\": 1}, "
    "\"home\": {\"host\": \"proxy.example.com\"}}";

// The identity of a request for `entry` under the settings `settings`, as
// the store gives it.
config::RequestIdentity identity(const Json& entry, const Json& settings) {
    return config::identity_for(config::network_identity(config::read_network_choices(entry)),
                                config::network_defaults(config::read_sources(settings),
                                                         config::read_general(settings).playlist_user_agent));
}

}  // namespace

// Settings texts (no "//" inside: moc would read a comment there).
// Files as this version stores them: passwords in the credential store.
const char* const STORED_CURRENT = R"({
  "savedPlaylists": {"Home": {"mode": "url", "value": "h/list.m3u", "userAgent": {"enabled": true, "value": "Mine/1"}, "proxy": {"enabled": true, "name": "Office"}}},
  "xtreamAccounts": [{"id": "a1", "name": "A", "username": "u", "server": "s", "epg_url": "", "epg_auto": true, "epg_offset": 0.5, "proxy": {"enabled": false, "name": ""},
                      "epg_path": "/c/epg_cache/0123456789abcdef.xml", "epg_size": 2048, "epg_last_update": "2026-01-02 03:04:05", "epg_last_attempt": "2026-01-03 03:04:05"},
                     {"id": "b2", "name": "B", "username": "v", "server": "t", "note": {"kept": [1, 2.0]}}],
  "proxySettings": {"enabled": true, "type": "http", "host": "p", "port": 8080, "username": "pu"},
  "savedProxies": {"Office": {"type": "http", "host": "q", "port": 3128, "username": "qu"}},
  "volume": 50
})";
// An earlier version's file: accounts without ids, a plain-text playlist,
// ports as texts, entries that are no records.
const char* const STORED_OLDER = R"({
  "savedPlaylists": {"Plain": "old/list.m3u", "File": {"mode": "file", "path": "/tmp/x.m3u", "epg_size": 12.0, "epg_last_update": "2025-05-01 20:00:00"}, "Odd": 7},
  "xtreamAccounts": [{"name": "A", "username": 12345, "server": "s.example", "epg_offset": "2", "epg_path": "/c/g.xml", "epg_last_error": "timed out"},
                     {"name": "B", "username": "v", "server": "t", "epg_auto": "false"}, "not an account", null],
  "proxySettings": {"host": " p ", "port": "3128"},
  "savedProxies": {"Text port": {"host": "q", "port": " 1080 "}, "Not a record": "x", "Null": null},
  "volume": 50
})";
const char* const CURRENT_SHAPES = R"({
  "savedPlaylists": {"Home": {"mode": "url", "value": "h/list.m3u", "epg_url": "", "userAgent": {"enabled": true, "value": "Mine/1"}, "proxy": {"enabled": true, "name": "Office"},
                              "epg_path": "/c/epg_cache/0123456789abcdef.xml", "epg_size": 2048, "epg_channels": 3, "epg_programmes": 40,
                              "epg_last_update": "2026-01-02 03:04:05", "epg_last_attempt": "2026-01-03 03:04:05", "epg_last_error": "404 Client Error",
                              "cache_size": 1234, "cache_channels": 7, "cache_last_update": "2026-01-02 03:04:05", "cache_last_error": ""}},
  "xtreamAccounts": [{"id": "a1", "name": "A", "username": "u", "server": "s", "epg_url": "", "epg_auto": true, "epg_offset": 0, "userAgent": {"enabled": false, "value": ""}, "proxy": {"enabled": false, "name": ""},
                      "epg_path": "", "epg_size": 0, "epg_channels": 0, "epg_programmes": 0, "epg_last_update": "", "epg_last_error": ""}],
  "proxySettings": {"enabled": true, "type": "http", "host": "p", "port": 8080, "username": "pu"},
  "savedProxies": {"Office": {"type": "http", "host": "q", "port": 3128, "username": "qu"}},
  "favorites": [{"url": "h/1.ts", "name": "One", "category": "News", "logo": "h/1.png"}, {"logo": null, "name": 7, "url": "h/2.ts", "category": ""}],
  "recentChannels": [{"name": "One", "url": "h/1.ts", "category": "Kids", "logo": "h/1.png"}, {"url": "h/3.ts", "name": null}],
  "playlistHistory": [{"url": "h/list.m3u", "name": "Home"}, {"name": "", "url": "/tmp/x.m3u"}],
  "watchLater": [{"key": "movie:5", "type": "movie", "id": "5", "name": "Heat", "meta": {"stream_id": 5, "rating": 7.5}, "ext": "mkv",
                  "account": {"name": "A", "username": "u", "server": "s"}, "category": "Films"},
                 {"type": "series", "series_id": 9, "title": "Dark"}, "not an entry"]
})";
const char* const OLDER_SHAPES = R"({
  "savedPlaylists": {"Plain": "old/list.m3u", "File": {"mode": "file", "path": "/tmp/x.m3u", "epg_size": 12.0, "epg_channels": "7", "epg_path": 5, "epg_last_update": null,
                              "cache_size": 12.0, "cache_channels": "7", "cache_last_error": null}, "Odd": 7},
  "xtreamAccounts": [{"name": "A", "username": 12345, "password": "pw", "server": "s.example", "epg_offset": "2", "epg_size": 1.5, "epg_last_update": "2025-05-01 20:00:00"},
                     {"name": "B", "username": "v", "server": "t", "epg_auto": "false", "extra": {"kept": [1, 2.0]}},
                     "not an account", null],
  "proxySettings": {"host": " p ", "port": "3128"},
  "savedProxies": {"Text port": {"host": "q", "port": " 1080 "}, "Not a record": "x", "Null": null},
  "favorites": [{"url": "h/1.ts", "name": "One", "logo": ""}],
  "recentChannels": [{"url": "h/1.ts", "name": "One"}],
  "watchLater": [{"type": "movie", "stream_id": 5, "name": "Heat", "account": {"name": "A", "username": 12345, "password": "pw", "server": "s"}}]
})";
const char* const WRONG_TYPES = R"({
  "savedPlaylists": {"Home": {"value": "h", "userAgent": "Mine/3", "proxy": ["Office"], "colour": "red"}},
  "xtreamAccounts": {"not": "a list"},
  "proxySettings": "off",
  "savedProxies": [],
  "theme": "dark"
})";
const char* const NO_SOURCES = R"({"volume": 50})";
const char* const TO_CHANGE = R"({
  "savedPlaylists": {"Plain": "old/list.m3u", "Home": {"mode": "url", "value": "h", "colour": "red"}},
  "xtreamAccounts": [{"name": "A", "username": 12345, "server": "s.example", "epg_offset": "2", "extra": 1}],
  "savedProxies": {"Office": {"host": "q", "port": " 1080 ", "note": "x"}}
})";
const char* const CHANGED_ACCOUNT = R"({"name": "A", "username": 12345, "server": "s.example", "epg_offset": "2", "extra": 1,
                       "id": "a1", "proxy": {"enabled": true, "name": "Office"}})";
const char* const CHANGED_PLAYLIST = R"({"mode": "url", "value": "h", "colour": "red", "userAgent": {"enabled": true, "value": "Mine/2"}})";
const char* const CHANGED_PROXY = R"({"host": "q", "port": " 1080 ", "note": "x", "password": "secret"})";
// The account lists after a writer: the others as stored, byte for byte.
const char* const OLDER_WITHOUT_A = R"(
  [{"name": "B", "username": "v", "server": "t", "epg_auto": "false", "extra": {"kept": [1, 2.0]}}, "not an account", null])";
const char* const OLDER_A_EDITED = R"(
  [{"name": "B", "username": "v", "server": "t", "epg_auto": "false", "extra": {"kept": [1, 2.0]}}, "not an account", null,
   {"name": "A", "username": 12345, "password": "pw2", "server": "s.example", "epg_offset": "2", "epg_size": 1.5,
    "epg_last_update": "2025-05-01 20:00:00"}])";
// B, whose password the store did not give, is replaced, not kept beside it.
const char* const OLDER_B_ADDED = R"(
  [{"name": "A", "username": 12345, "password": "pw", "server": "s.example", "epg_offset": "2", "epg_size": 1.5,
    "epg_last_update": "2025-05-01 20:00:00"},
   "not an account", null,
   {"name": "B", "username": "n", "password": "np", "server": "h"}])";
const char* const CURRENT_A_LOADED = R"(
  [{"id": "a1", "name": "A", "username": "u", "server": "s", "epg_url": "", "epg_auto": true, "epg_offset": 0,
    "userAgent": {"enabled": false, "value": ""}, "proxy": {"enabled": false, "name": ""},
    "epg_path": "", "epg_size": 0, "epg_channels": 0, "epg_programmes": 0, "epg_last_update": "", "epg_last_error": "",
    "password": "pw"}])";
const char* const OLDER_A_REPLACED = R"(
  [{"name": "B", "username": "v", "server": "t", "epg_auto": "false", "extra": {"kept": [1, 2.0]}}, "not an account", null,
   {"name": "A", "username": "n", "password": "np", "server": "h"}])";
const char* const OWN_PROXY = R"({"proxy": {"enabled": true, "name": "Office"}})";
const char* const OWN_PROXY_OFF = R"({"proxy": {"enabled": false, "name": "Office"}})";
const char* const PROXY_UNNAMED = R"({"proxy": {"enabled": true, "name": ""}})";
const char* const PROXY_GONE = R"({"proxy": {"enabled": true, "name": "Gone"}})";
const char* const PROXY_NO_HOST = R"({"proxy": {"enabled": true, "name": "Broken"}})";
const char* const PROXY_OTHER_CASE = R"({"proxy": {"enabled": true, "name": "office"}})";
const char* const PROXY_AS_TEXT = R"({"proxy": "Office"})";
const char* const OWN_AGENT = R"({"userAgent": {"enabled": true, "value": " Mine/2 "}})";
const char* const OWN_AGENT_OFF = R"({"userAgent": {"enabled": false, "value": "Mine/2"}})";
const char* const OWN_AGENT_BLANK = R"({"userAgent": {"enabled": true, "value": "  "}})";
const char* const AGENT_AS_TEXT = R"({"userAgent": "Mine/3"})";
const char* const AGENT_ON_AS_TEXT = R"({"userAgent": {"enabled": "true", "value": "Mine/4"}})";
// Sources choosing saved proxies, for a proxy that is removed.
const char* const CHOOSING_PROXIES = R"({
  "savedPlaylists": {"On": {"mode": "url", "value": "a", "proxy": {"enabled": true, "name": "Office"}, "userAgent": {"enabled": true, "value": "Mine/1"}},
                     "Off": {"mode": "url", "value": "b", "proxy": {"enabled": false, "name": "Office", "note": 1}, "colour": "red"},
                     "Case": {"value": "c", "proxy": {"enabled": true, "name": "office"}},
                     "Home": {"value": "d", "proxy": {"enabled": true, "name": "home"}},
                     "Unnamed": {"value": "e", "proxy": {"enabled": true, "name": ""}},
                     "Plain": "old/list.m3u"},
  "xtreamAccounts": [{"name": "A", "username": "u", "server": "s", "password": "p", "proxy": {"enabled": true, "name": "Office"}},
                     {"name": "B", "username": "u", "server": "t", "proxy": {"enabled": true, "name": "home"}, "epg_size": 3},
                     {"name": "No server", "username": "u", "proxy": {"enabled": true, "name": "Office"}},
                     "not an account", null]
})";

class ConfigSourcesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unchanged_sources_write_back_the_same_bytes_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("current shapes") << QByteArray(CURRENT_SHAPES);
        QTest::newRow("older shapes") << QByteArray(OLDER_SHAPES);
        QTest::newRow("unknown members and wrong types") << QByteArray(WRONG_TYPES);
        QTest::newRow("no sources at all") << QByteArray(NO_SOURCES);
    }
    void unchanged_sources_write_back_the_same_bytes() {
        QFETCH(QByteArray, settings);
        const std::string text = config::write_json_text(j(settings));
        Json copy = j(QByteArray::fromStdString(text));
        config::write_sources(config::read_sources(copy), copy);
        // The lists are records too, read with the settings.
        if (copy.contains("favorites")) copy["favorites"] = lists::write_favorites(lists::read_favorites(copy["favorites"]));
        if (copy.contains("recentChannels"))
            copy["recentChannels"] = lists::write_recent_entries(lists::read_recent_entries(copy["recentChannels"], 10));
        if (copy.contains("playlistHistory"))
            copy["playlistHistory"] = lists::write_history(lists::read_history(copy["playlistHistory"]));
        if (copy.contains("watchLater")) copy["watchLater"] = lists::write_watch_later(lists::read_watch_later(copy["watchLater"]));
        QCOMPARE(QByteArray::fromStdString(config::write_json_text(copy)), QByteArray::fromStdString(text));
    }

    // A settings file read by the store, its sources taken as records and put
    // back, and saved (another key changed, so the file is written): the
    // sources come back byte for byte, with their passwords still only in the
    // credential store; a changed proxy password changes the store's item and
    // nothing in the file.
    void sources_through_the_store_keep_the_file_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("with_secrets");   // the passwords sit in the credential store
        QTest::addColumn<QString>("new_password");  // given to the global proxy; empty: none
        QTest::newRow("current shapes") << QByteArray(STORED_CURRENT) << true << QString();
        QTest::newRow("current shapes, proxy password changed") << QByteArray(STORED_CURRENT) << true
                                                                << QStringLiteral("pw-new");
        QTest::newRow("older shapes") << QByteArray(STORED_OLDER) << false << QString();
        QTest::newRow("older shapes, proxy password set") << QByteArray(STORED_OLDER) << false
                                                          << QStringLiteral("pw-new");
        QTest::newRow("unknown members and wrong types") << QByteArray(WRONG_TYPES) << false << QString();
        QTest::newRow("no sources at all") << QByteArray(NO_SOURCES) << false << QString();
    }
    void sources_through_the_store_keep_the_file() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, with_secrets);
        QFETCH(QString, new_password);
        QTemporaryDir dir;
        const std::string text = config::write_json_text(j(settings));
        testutil::write_settings(dir.path(), QByteArray::fromStdString(text));
        auto secrets = std::make_shared<config::MemorySecretStore>();
        if (with_secrets) {
            secrets->write(QStringLiteral("xtream-account:a1"), QStringLiteral("pw-a"));
            secrets->write(QStringLiteral("xtream-account:b2"), QStringLiteral("pw-b"));
            secrets->write(QStringLiteral("proxy-global"), QStringLiteral("pw-g"));
            secrets->write(QStringLiteral("proxy-saved:Office"), QStringLiteral("pw-o"));
        }
        QHash<QString, QString> items = secrets->contents();
        {
            auto store = testutil::make_store(dir.path(), secrets, nullptr, false);
            if (with_secrets) QCOMPARE(store->config["xtreamAccounts"][1]["password"], Json("pw-b"));
            config::Sources sources = config::read_sources(store->config);
            if (!new_password.isEmpty()) sources.global_proxy.password = new_password;
            Json patched = store->config;
            config::write_sources(sources, patched);
            for (const char* key : {"savedPlaylists", "xtreamAccounts", "proxySettings", "savedProxies"})
                if (patched.contains(key)) store->_update_config_value(key, patched[key]);
            store->_update_config_value("volume", 51);
            QCOMPARE(store->save_config(), config::SaveOutcome::Saved);
        }
        Json expected = j(QByteArray::fromStdString(text));
        expected["volume"] = 51;
        // An account stored without an id is given one, last, on the first
        // write of the list; nothing else of it changes.
        const Json file = testutil::file_json(dir.path());
        if (expected.contains("xtreamAccounts") && expected["xtreamAccounts"].is_array()) {
            Json& accounts = expected["xtreamAccounts"];
            for (std::size_t i = 0; i < accounts.size(); ++i) {
                if (!accounts[i].is_object() || accounts[i].contains("id")) continue;
                const Json& given = file["xtreamAccounts"][i]["id"];
                QVERIFY(given.is_string() && !given.get<std::string>().empty());
                accounts[i]["id"] = given;
            }
        }
        QCOMPARE(testutil::file_bytes(QDir(dir.path()).filePath(QStringLiteral("config.json"))),
                 QByteArray::fromStdString(config::write_json_text(expected)));
        if (!new_password.isEmpty()) items.insert(QStringLiteral("proxy-global"), new_password);
        QCOMPARE(secrets->contents(), items);
    }

    // The writers of the account list (add, edit, load, remove) over stored
    // lists of several shapes: the element they write changes, every other
    // one (those the list does not show included) comes back byte for byte,
    // in its place, and so does the rest of the file.
    void list_writers_change_only_their_element_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("writer");  // remove, edit, add
        QTest::addColumn<int>("at");          // the stored position it works on (edit, remove)
        QTest::addColumn<QString>("name");    // of the account added
        QTest::addColumn<QByteArray>("accounts");
        QTest::newRow("older shapes, remove the first") << QByteArray(OLDER_SHAPES) << "remove" << 0 << ""
                                                        << QByteArray(OLDER_WITHOUT_A);
        QTest::newRow("older shapes, edit the first") << QByteArray(OLDER_SHAPES) << "edit" << 0 << ""
                                                      << QByteArray(OLDER_A_EDITED);
        QTest::newRow("older shapes, add under the name of one without its password")
            << QByteArray(OLDER_SHAPES) << "add" << -1 << "B" << QByteArray(OLDER_B_ADDED);
        QTest::newRow("older shapes, add takes a listed name over")
            << QByteArray(OLDER_SHAPES) << "add" << -1 << "A" << QByteArray(OLDER_A_REPLACED);
        QTest::newRow("current shapes, edit keeps the id") << QByteArray(CURRENT_SHAPES) << "edit" << 0 << ""
                                                           << QByteArray(CURRENT_A_LOADED);
    }
    void list_writers_change_only_their_element() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, writer);
        QFETCH(int, at);
        QFETCH(QString, name);
        QFETCH(QByteArray, accounts);
        const Json before = j(settings);
        const std::vector<config::AccountRecord> list = config::read_accounts(before["xtreamAccounts"]);
        std::vector<config::AccountRecord> after;
        if (writer == u"remove") {
            after = config::accounts_without(list, std::size_t(at));
        } else if (writer == u"edit") {
            config::AccountRecord edited = list[std::size_t(at)];
            edited.password = edited.password.isEmpty() ? QStringLiteral("pw") : QStringLiteral("pw2");
            after = config::accounts_with_last(list, std::size_t(at), edited);
        } else {
            config::AccountRecord added;
            added.name = name;
            added.username = QStringLiteral("n");
            added.password = QStringLiteral("np");
            added.server = QStringLiteral("h");
            after = config::accounts_with_last(list, std::nullopt, added);
        }
        Json written = before;
        written["xtreamAccounts"] = config::write_accounts(after);
        Json expected = before;
        expected["xtreamAccounts"] = j(accounts);
        QCOMPARE(QByteArray::fromStdString(config::write_json_text(written)),
                 QByteArray::fromStdString(config::write_json_text(expected)));
    }

    // The list shows an element when it is an object whose server and user
    // name are given; it can log in when its password is given too (one
    // the credential store could not give is missing). The others are kept,
    // never shown.
    void which_elements_are_listed_accounts_data() {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("can_log_in");
        QTest::newRow("complete") << QByteArray(R"({"server": "s", "username": "u", "password": "p"})") << true << true;
        QTest::newRow("user name as a number") << QByteArray(R"({"server": "s", "username": 12345, "password": "p"})")
                                               << true << true;
        QTest::newRow("no password") << QByteArray(R"({"server": "s", "username": "u"})") << true << false;
        QTest::newRow("empty password") << QByteArray(R"({"server": "s", "username": "u", "password": ""})") << true
                                        << false;
        QTest::newRow("empty server") << QByteArray(R"({"server": "", "username": "u", "password": "p"})") << false
                                      << false;
        QTest::newRow("user name zero") << QByteArray(R"({"server": "s", "username": 0, "password": "p"})") << false
                                        << false;
        QTest::newRow("password false") << QByteArray(R"({"server": "s", "username": "u", "password": false})")
                                        << true << false;
        QTest::newRow("a text") << QByteArray(R"("s u p")") << false << false;
        QTest::newRow("null") << QByteArray("null") << false << false;
    }
    void which_elements_are_listed_accounts() {
        QFETCH(QByteArray, element);
        QFETCH(bool, listed);
        QFETCH(bool, can_log_in);
        QCOMPARE(config::read_account(j(element)).listed, listed);
        QCOMPARE(config::read_account(j(element)).can_log_in(), can_log_in);
        // Every element goes back as it was stored.
        QCOMPARE(config::write_accounts(config::read_accounts(Json::array({j(element)}))), Json::array({j(element)}));
    }

    // The automatic guide switch reads alike for a saved playlist and an
    // account: on when it is missing, else by its truth (a null one is off).
    void the_automatic_guide_reads_alike_data() {
        QTest::addColumn<QByteArray>("member");  // what goes after "epg_auto": (empty: none)
        QTest::addColumn<bool>("automatic");
        QTest::newRow("missing") << QByteArray() << true;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("empty text") << QByteArray(R"("")") << false;
        QTest::newRow("text false") << QByteArray(R"("false")") << false;
    }
    void the_automatic_guide_reads_alike() {
        QFETCH(QByteArray, member);
        QFETCH(bool, automatic);
        QByteArray stored = R"({"server": "s", "username": "u", "password": "p", "mode": "url", "value": "h")";
        if (!member.isEmpty()) stored += R"(, "epg_auto": )" + member;
        stored += '}';
        QCOMPARE(config::read_playlist(QStringLiteral("P"), j(stored)).epg_auto, automatic);
        QCOMPARE(config::read_account(j(stored)).epg_auto, automatic);
    }

    // The status members a download writes, read as the status lines show
    // them: a text also from a number or a yes or no, a whole number also
    // from 12.0 or "12"; of any other type a member is unset, and a guide
    // file that is no text is no path.
    void status_members_read_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("missing") << QByteArray("{}") << QStringLiteral("path - readable, size -, update -, error -; cache -, -");
        QTest::newRow("loose forms")
            << QByteArray(R"({"epg_path": "/g.xml", "epg_size": 12.0, "epg_channels": "7", "epg_last_update": 20250501,
                "epg_last_error": false, "cache_size": " 1234 ", "cache_last_error": "timed out"})")
            << QStringLiteral("path /g.xml readable, size 12, update 20250501, error false; cache 1234, timed out");
        QTest::newRow("other types")
            << QByteArray(R"({"epg_path": 5, "epg_size": "big", "epg_channels": true, "epg_last_update": [1],
                "epg_last_error": {"a": 1}, "cache_size": null})")
            << QStringLiteral("path - unreadable, size -, update -, error -; cache -, -");
        QTest::newRow("empty path") << QByteArray(R"({"epg_path": "", "epg_size": "3"})")
                                    << QStringLiteral("path  readable, size 3, update -, error -; cache -, -");
    }

    void status_members_read() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, read);
        const config::PlaylistRecord playlist = config::read_playlist(QStringLiteral("P"), j(stored));
        const auto text = [](const auto& value) {
            if (!value) return QStringLiteral("-");
            if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>) return *value;
            else return QString::number(*value);
        };
        const config::GuideStatus& g = playlist.guide;
        const QString got = QStringLiteral("path %1 %2, size %3, update %4, error %5; cache %6, %7")
                                .arg(text(g.path), g.path_readable ? QStringLiteral("readable") : QStringLiteral("unreadable"),
                                     text(g.size), text(g.last_update), text(g.last_error), text(playlist.cache.size),
                                     text(playlist.cache.last_error));
        QCOMPARE(got, read);
        // Read and written back unchanged, the record keeps its bytes.
        QCOMPARE(config::write_playlist(playlist), j(stored));
    }

    // A change reaches its own member and nothing else of the record.
    void a_change_patches_only_its_member() {
        Json settings = j(TO_CHANGE);
        config::Sources sources = config::read_sources(settings);
        QCOMPARE(sources.accounts[0].username, QStringLiteral("12345"));
        QCOMPARE(sources.accounts[0].epg_offset, Json("2"));
        QVERIFY(sources.accounts[0].id.is_null());
        QCOMPARE(sources.playlists[0].source, QStringLiteral("old/list.m3u"));
        sources.accounts[0].network.proxy = {true, QStringLiteral("Office")};
        sources.accounts[0].id = "a1";
        sources.playlists[1].network.user_agent = {true, QStringLiteral("Mine/2")};
        sources.saved_proxies[0].second.password = QStringLiteral("secret");
        config::write_sources(sources, settings);
        QCOMPARE(settings["xtreamAccounts"][0],
                 j(CHANGED_ACCOUNT));
        QCOMPARE(settings["savedPlaylists"]["Plain"], Json("old/list.m3u"));
        QCOMPARE(settings["savedPlaylists"]["Home"],
                 j(CHANGED_PLAYLIST));
        QCOMPARE(settings["savedProxies"]["Office"], j(CHANGED_PROXY));
    }

    // Own proxy before the global one before none, for requests and players;
    // own agent before the default one.
    void identity_of_a_source_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("global_on");
        QTest::addColumn<QString>("mapping");  // own proxy of requests; empty: none
        QTest::addColumn<QString>("players");  // the players' proxy; empty: none
        QTest::addColumn<QString>("problem");  // name reported as unusable
        QTest::addColumn<QString>("agent");
        const QString office = QStringLiteral("http://ann:pw@10.0.0.5:3128");
        const QString global = QStringLiteral("http://g:9");
        const QString def = QStringLiteral("Default/1.0");
        QTest::newRow("no entry") << QByteArray("null") << true << "" << global << "" << def;
        QTest::newRow("own proxy wins") << QByteArray(OWN_PROXY) << true
                                        << office << office << "" << def;
        QTest::newRow("own proxy without global") << QByteArray(OWN_PROXY)
                                                  << false << office << office << "" << def;
        QTest::newRow("own proxy disabled") << QByteArray(OWN_PROXY_OFF)
                                            << true << "" << global << "" << def;
        QTest::newRow("enabled, nothing chosen") << QByteArray(PROXY_UNNAMED) << true
                                                 << "" << global << "" << def;
        QTest::newRow("deleted proxy is reported") << QByteArray(PROXY_GONE)
                                                   << false << "" << "" << "Gone" << def;
        QTest::newRow("proxy without host is reported")
            << QByteArray(PROXY_NO_HOST) << true << "" << global << "Broken" << def;
        QTest::newRow("name differing in case") << QByteArray(PROXY_OTHER_CASE)
                                                << false << "" << "" << "office" << def;
        QTest::newRow("proxy not an object") << QByteArray(PROXY_AS_TEXT) << true << "" << global << ""
                                             << def;
        QTest::newRow("legacy text entry") << QByteArray("\"http://list\"") << false << "" << "" << "" << def;
        QTest::newRow("own agent, trimmed") << QByteArray(OWN_AGENT)
                                            << false << "" << "" << "" << "Mine/2";
        QTest::newRow("own agent disabled") << QByteArray(OWN_AGENT_OFF)
                                            << false << "" << "" << "" << def;
        QTest::newRow("own agent blank") << QByteArray(OWN_AGENT_BLANK) << false
                                         << "" << "" << "" << def;
        QTest::newRow("agent not an object") << QByteArray(AGENT_AS_TEXT) << false << "" << "" << ""
                                             << def;
        QTest::newRow("enabled as a text") << QByteArray(AGENT_ON_AS_TEXT)
                                           << false << "" << "" << "" << def;
    }
    void identity_of_a_source() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, global_on);
        QFETCH(QString, mapping);
        QFETCH(QString, players);
        QFETCH(QString, problem);
        QFETCH(QString, agent);
        Json settings{{"savedProxies", j(LIBRARY)},
                      {"proxySettings", {{"enabled", global_on}, {"host", "g"}, {"port", 9}}},
                      {"defaultPlaylistUserAgent", " Default/1.0 "}};
        const config::RequestIdentity id = identity(j(entry), settings);
        if (mapping.isEmpty()) {
            QVERIFY(!id.proxies);
        } else {
            QVERIFY(id.proxies);
            QCOMPARE(id.proxies->value(QStringLiteral("http")), mapping);
            QCOMPARE(id.proxies->value(QStringLiteral("https")), mapping);
        }
        QCOMPARE(id.player_proxy_url, players);
        QCOMPARE(id.unusable_proxy.value_or(QString()), problem);
        QCOMPARE(QString::fromUtf8(id.user_agent), agent);

        // On a request: one agent header, replacing any there, and the own proxy.
        core::HttpRequest request;
        request.headers = {{"user-agent", "Old/0"}, {"Accept", "*/*"}};
        request.proxies = core::ProxyMap{{QStringLiteral("http"), QStringLiteral("http://stale:1")}};
        config::apply(id, request);
        QCOMPARE(request.headers.size(), qsizetype(2));
        QCOMPARE(request.headers[0].first, QByteArray("Accept"));
        QCOMPARE(request.headers[1], (std::pair<QByteArray, QByteArray>("User-Agent", agent.toUtf8())));
        QCOMPARE(request.proxies, id.proxies);
    }

    // Which account a name finds, by the rules the doors use. The list
    // holds the cases that made the hand-written look-ups differ: one name
    // stored twice, accounts without a name (found by their server as stored
    // or as the requests spell it), one the credential store gave no
    // password, and elements that are no account.
    void an_account_by_its_name_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stored");   // AccountMatch::Stored: its place, -1 none
        QTest::addColumn<int>("offered");  // AccountMatch::Offered
        QTest::addColumn<int>("keyed");    // AccountMatch::Keyed: whose status a guide download writes
        QTest::newRow("a name") << "Solo" << 0 << 0 << 0;
        QTest::newRow("a name stored twice: the earlier") << "Twice" << 1 << 1 << 1;
        QTest::newRow("names differ in case") << "solo" << -1 << -1 << -1;
        QTest::newRow("nameless by its server as stored") << "plain.example" << -1 << 3 << 3;
        QTest::newRow("nameless by its server as requests spell it") << "http://plain.example" << -1 << 3 << 3;
        QTest::newRow("nameless with its scheme, slash dropped") << "https://tls.example" << -1 << 4 << 4;
        QTest::newRow("a name before a nameless one of that server") << "named.example" << 5 << 5 << 5;
        QTest::newRow("the empty name: the first nameless one") << "" << 3 << 3 << 3;
        QTest::newRow("no password: stored, not offered") << "NoPassword" << 6 << -1 << 6;
        QTest::newRow("a nameless one without a password is not offered") << "locked.example" << -1 << -1 << 7;
        QTest::newRow("no such account") << "Gone" << -1 << -1 << -1;
        QTest::newRow("the text of an element that is no account") << "not an account" << -1 << -1 << -1;
    }
    void an_account_by_its_name() {
        QFETCH(QString, name);
        QFETCH(int, stored);
        QFETCH(int, offered);
        QFETCH(int, keyed);
        const std::vector<config::AccountRecord> accounts = config::read_accounts(j(R"([
            {"name": "Solo", "username": "u", "server": "s0", "password": "p"},
            {"name": "Twice", "username": "u", "server": "s1", "password": "p"},
            {"name": "Twice", "username": "v", "server": "s2", "password": "p"},
            {"name": "", "username": "u", "server": "plain.example", "password": "p"},
            {"username": "u", "server": "https:\/\/tls.example\/", "password": "p"},
            {"name": "named.example", "username": "u", "server": "s5", "password": "p"},
            {"name": "NoPassword", "username": "u", "server": "s6"},
            {"name": "", "username": "u", "server": "locked.example"},
            {"name": "", "username": "u", "server": "named.example", "password": "p"},
            "not an account", null])"));
        const auto place = [](std::optional<std::size_t> at) { return at ? int(*at) : -1; };
        QCOMPARE(place(config::account_at(accounts, name, config::AccountMatch::Stored)), stored);
        QCOMPARE(place(config::account_at(accounts, name, config::AccountMatch::Offered)), offered);
        QCOMPARE(place(config::account_at(accounts, name, config::AccountMatch::Keyed)), keyed);
        // The key of the account offered under a name names that account again.
        if (offered >= 0) {
            const core::SourceKey key = config::source_key(accounts[std::size_t(offered)]);
            QCOMPARE(place(config::account_at(accounts, key.name, config::AccountMatch::Offered)), offered);
            QCOMPARE(place(config::account_at(accounts, key.name, config::AccountMatch::Keyed)), offered);
        }
        const config::AccountRecord* found = config::find_account(accounts, name, config::AccountMatch::Offered);
        QCOMPARE(found == nullptr ? -1 : int(found - accounts.data()), offered);
    }

    // The saved source a key names and the identity of a request for it, as
    // every door asks for it: a playlist by its saved name, an account as it
    // is offered; an unsaved source has the defaults.
    void the_identity_of_a_source_by_its_key_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("proxy");  // the requests' own proxy; empty: none
        const QString office = QStringLiteral("http://ann:pw@10.0.0.5:3128");
        QTest::newRow("saved playlist") << "playlist::Home" << "Mine/1" << office;
        QTest::newRow("playlist not saved") << "playlist::Other" << "Default/1.0" << "";
        QTest::newRow("account by name") << "xtream::A" << "Acc/2" << "";
        QTest::newRow("nameless account by its server") << "xtream::http://s.example" << "Bare/3" << "";
        QTest::newRow("account not saved") << "xtream::Gone" << "Default/1.0" << "";
        QTest::newRow("a playlist's name is no account's") << "xtream::Home" << "Default/1.0" << "";
    }
    void the_identity_of_a_source_by_its_key() {
        QFETCH(QString, key);
        QFETCH(QString, agent);
        QFETCH(QString, proxy);
        const Json settings = j(QByteArray(R"({
            "savedPlaylists": {"Home": {"mode": "url", "value": "h", "userAgent": {"enabled": true, "value": "Mine/1"}, "proxy": {"enabled": true, "name": "Office"}}},
            "xtreamAccounts": [{"name": "A", "username": "u", "server": "s", "password": "p", "userAgent": {"enabled": true, "value": "Acc/2"}},
                               {"name": "", "username": "u", "server": "s.example", "password": "p", "userAgent": {"enabled": true, "value": "Bare/3"}}],
            "defaultPlaylistUserAgent": "Default/1.0",
            "savedProxies": )") + LIBRARY + "}");
        const config::Sources sources = config::read_sources(settings);
        const std::optional<config::SourceKey> parsed = config::SourceKey::parse(key);
        QVERIFY(parsed);
        const config::RequestIdentity id = config::identity_for(
            config::network_identity_of(sources, *parsed),
            config::network_defaults(sources, config::read_general(settings).playlist_user_agent));
        QCOMPARE(QString::fromUtf8(id.user_agent), agent);
        QCOMPARE(id.proxies ? id.proxies->value(QStringLiteral("http")) : QString(), proxy);
    }

    // A saved proxy removed: the sources that chose it, enabled
    // or not, listed or not, choose none; only their proxy member changes,
    // and every other source keeps its bytes.
    void clearing_a_proxy_choice_data() {
        QTest::addColumn<QString>("proxy");
        QTest::addColumn<QStringList>("playlists");  // those that chose it
        QTest::addColumn<QList<int>>("accounts");
        QTest::newRow("chosen by playlists and accounts")
            << "Office" << QStringList{"On", "Off"} << QList<int>{0, 2};
        QTest::newRow("chosen by one of each") << "home" << QStringList{"Home"} << QList<int>{1};
        QTest::newRow("names differ in case") << "office" << QStringList{"Case"} << QList<int>{};
        QTest::newRow("chosen by none") << "Gone" << QStringList{} << QList<int>{};
        QTest::newRow("the empty name names none") << "" << QStringList{} << QList<int>{};
    }
    void clearing_a_proxy_choice() {
        QFETCH(QString, proxy);
        QFETCH(QStringList, playlists);
        QFETCH(QList<int>, accounts);
        const Json stored = j(CHOOSING_PROXIES);
        config::Sources sources = config::read_sources(stored);
        const config::ClearedProxyChoices cleared = config::clear_proxy_choice(sources, proxy);
        QCOMPARE(cleared.playlists, !playlists.isEmpty());
        QCOMPARE(cleared.accounts, !accounts.isEmpty());
        Json settings = stored;
        config::write_sources(sources, settings);
        const auto expected = [](Json entry, bool chosen) {
            if (chosen) entry["proxy"].update(Json{{"enabled", false}, {"name", ""}});
            return entry.dump();
        };
        for (auto it = stored["savedPlaylists"].begin(); it != stored["savedPlaylists"].end(); ++it)
            QCOMPARE(settings["savedPlaylists"][it.key()].dump(),
                     expected(it.value(), playlists.contains(core::qs(it.key()))));
        QCOMPARE(settings["xtreamAccounts"].size(), stored["xtreamAccounts"].size());
        for (int i = 0; i < int(stored["xtreamAccounts"].size()); ++i)
            QCOMPARE(settings["xtreamAccounts"][i].dump(), expected(stored["xtreamAccounts"][i], accounts.contains(i)));
    }

    void default_agent_without_a_setting() {
        const config::RequestIdentity id = identity(nullptr, Json::object());
        QVERIFY(!id.user_agent.isEmpty());
        QVERIFY(!id.proxies);
        QVERIFY(id.player_proxy_url.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConfigSourcesTest)
#include "test_config_sources.moc"
