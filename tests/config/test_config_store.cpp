// The settings store inside one process: loading, typed reads, the write
// path and its debounce, the locked merge save with its failures, and the
// reload and restart broadcast between two stores on one folder.
#include "config_test_util.h"

#include "config/keys.h"
#include "config/sources.h"
#include "config/list_merge.h"
#include "core/pool.h"
#include "support/prompt_recorder.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/time.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace testutil;
using config::ConfigStore;
using config::SaveOutcome;

namespace {

int mode_of(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

// Replaces the settings file the way another player does: whole, by rename.
void replace_settings(const QString& dir, const QByteArray& text) {
    const QString tmp = QDir(dir).filePath(QStringLiteral("other.tmp"));
    QFile f(tmp);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    QVERIFY(::rename(QFile::encodeName(tmp).constData(),
                     QFile::encodeName(QDir(dir).filePath(QStringLiteral("config.json"))).constData()) == 0);
}

// A disk whose first write waits until released, as a busy disk holds a sync.
struct HeldDisk {
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool released = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();

    platform::DataWriteOp op() const {
        return [state = state](QFileDevice& out, QByteArrayView data) -> platform::OsResult {
            {
                std::unique_lock lock(state->mutex);
                if (!state->released) {
                    state->holding = true;
                    state->changed.wait(lock, [&] { return state->released; });
                }
            }
            if (out.write(data.constData(), data.size()) != data.size())
                return std::unexpected(platform::OsError{out.errorString(), EIO, 0});
            return {};
        };
    }
    bool holding() const {
        std::lock_guard lock(state->mutex);
        return state->holding;
    }
    void release() const {
        std::lock_guard lock(state->mutex);
        state->released = true;
        state->changed.notify_all();
    }
};

std::unique_ptr<ConfigStore> store_on(const QString& dir, const HeldDisk& disk) {
    config::StoreOptions options;
    options.secrets = std::make_shared<config::MemorySecretStore>();
    options.write_data = disk.op();
    return std::make_unique<ConfigStore>(dir, options);
}

// A store on `disk` whose debounced save of {"a": 1} is held in its first
// write, and a thread that lets the disk go a moment later.
std::pair<std::unique_ptr<ConfigStore>, std::jthread> save_held_then_released(const QString& dir,
                                                                              const HeldDisk& disk) {
    auto store = store_on(dir, disk);
    store->_update_config_value("a", 1);
    store->_save_in_background();
    (void)QTest::qWaitFor([&] { return disk.holding(); }, 15000);  // the test checks it held
    return {std::move(store), std::jthread([disk] {
                QThread::msleep(300);
                disk.release();
            })};
}

// JSON written with single quotes, so a test table reads without escapes.
QByteArray js(const char* text) { return QByteArray(text).replace('\'', '"'); }

}  // namespace

class ConfigStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString dir_;

private Q_SLOTS:
    // The merge of a shared list: this player's changes since its base go
    // onto the list another player saved.
    void shared_list_merge_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("mine");
        QTest::addColumn<QByteArray>("theirs");
        QTest::addColumn<QByteArray>("merged");
        QTest::newRow("nothing changed here: theirs")
            << u"favorites"_qs << js("[{'url':'a'}]") << js("[{'url':'a'}]")
            << js("[{'url':'a'},{'url':'t'}]") << js("[{'url':'a'},{'url':'t'}]");
        QTest::newRow("renamed here, added there")
            << u"favorites"_qs << js("[{'url':'a','name':'A'}]") << js("[{'url':'a','name':'New'}]")
            << js("[{'url':'a','name':'A'},{'url':'t'}]")
            << js("[{'url':'a','name':'New'},{'url':'t'}]");
        QTest::newRow("added on both sides: once")
            << u"favorites"_qs << js("[]") << js("[{'url':'a','name':'mine'}]")
            << js("[{'url':'t'},{'url':'a','name':'theirs'}]")
            << js("[{'url':'t'},{'url':'a','name':'mine'}]");
        QTest::newRow("removed there, moved here: stays removed")
            << u"favorites"_qs << js("[{'url':'a'},{'url':'b'},{'url':'c'}]")
            << js("[{'url':'c'},{'url':'a'},{'url':'b'}]") << js("[{'url':'a'},{'url':'b'}]")
            << js("[{'url':'a'},{'url':'b'}]");
        QTest::newRow("an older plain entry is the same stream")
            << u"playlistHistory"_qs << js("['http://p']") << js("[]")
            << js("[{'url':'http://p','name':'P'},{'url':'http://q'}]") << js("[{'url':'http://q'}]");
        QTest::newRow("watch later by key")
            << u"watchLater"_qs << js("[{'key':'m:1'},{'key':'s:2'}]") << js("[{'key':'s:2'}]")
            << js("[{'key':'m:1'},{'key':'s:2'},{'key':'m:3'}]")
            << js("[{'key':'s:2'},{'key':'m:3'}]");
        QTest::newRow("starred Xtream categories by kind and id")
            << u"xtreamFavoriteCategories"_qs << js("[]")
            << js("[{'name':'News','kind':'live','category_id':'1'}]")
            << js("[{'name':'News','kind':'vod','category_id':'1'}]")
            << js("[{'name':'News','kind':'live','category_id':'1'},{'name':'News','kind':'vod','category_id':'1'}]");
        QTest::newRow("accounts by id: renamed here, added there")
            << u"xtreamAccounts"_qs << js("[{'id':'a','name':'A'}]") << js("[{'id':'a','name':'Alpha'}]")
            << js("[{'id':'a','name':'A'},{'id':'t','name':'T'}]")
            << js("[{'id':'a','name':'Alpha'},{'id':'t','name':'T'}]");
        QTest::newRow("saved playlists by name: changed and added here, removed there")
            << u"savedPlaylists"_qs << js("{'P':{'value':'p'},'Q':{'value':'q'}}")
            << js("{'P':{'value':'p2'},'Q':{'value':'q'},'N':{'value':'n'}}") << js("{'P':{'value':'p'},'T':{'value':'t'}}")
            << js("{'P':{'value':'p2'},'T':{'value':'t'},'N':{'value':'n'}}");
        QTest::newRow("saved playlists by name: removed here, changed there: removed")
            << u"savedPlaylists"_qs << js("{'P':{'value':'p'},'Q':{'value':'q'}}") << js("{'Q':{'value':'q'}}")
            << js("{'P':{'value':'p3'},'Q':{'value':'q3'}}") << js("{'Q':{'value':'q3'}}");
        QTest::newRow("saved playlists not a map here: written whole")
            << u"savedPlaylists"_qs << js("{'P':{'value':'p'}}") << js("[]") << js("{'P':{'value':'p'}}")
            << js("[]");
        QTest::newRow("not a list here: written whole")
            << u"protectedCategories"_qs << js("['a']") << js("{}") << js("['a','t']")
            << js("{}");
        QTest::newRow("no list in the file: only what was added here")
            << u"favoriteCategories"_qs << js("['a']") << js("['a','b']") << js("null")
            << js("['b']");
    }
    void shared_list_merge() {
        QFETCH(QString, key);
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, mine);
        QFETCH(QByteArray, theirs);
        QFETCH(QByteArray, merged);
        const config::SharedList* list = config::shared_list(key.toStdString());
        QVERIFY(list != nullptr);
        const Json out = config::merge_shared_list(*list, J(base), J(mine), J(theirs));
        QVERIFY2(out == J(merged), out.dump().c_str());
    }

    void init() {
        tmp_ = std::make_unique<QTemporaryDir>();
        dir_ = tmp_->filePath(QStringLiteral("Tavrin"));
    }

    // ---- loading ----

    void load_data() {
        QTest::addColumn<QByteArray>("content");  // "<none>": no file
        QTest::addColumn<QByteArray>("loaded");
        QTest::addColumn<bool>("logged");
        QTest::newRow("no file") << QByteArray("<none>") << QByteArray("{}") << false;
        QTest::newRow("array") << QByteArray("[1, 2]") << QByteArray("{}") << false;
        QTest::newRow("null") << QByteArray("null") << QByteArray("{}") << false;
        QTest::newRow("not json") << QByteArray("settings=1") << QByteArray("{}") << true;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"theme\": \"dark\"}")
                                         << QByteArray("{\"theme\":\"dark\"}") << false;
        // What was readable before the damage is kept.
        QTest::newRow("truncated") << QByteArray("{\n  \"theme\": \"dark\",\n  \"favorites\": [\n    {\"url\": \"h")
                                   << QByteArray("{\"theme\":\"dark\"}") << true;
        QTest::newRow("not utf-8") << QByteArray("{\"volume\": 40, \"x\": \"\xC3\x28\"}")
                                   << QByteArray("{\"volume\":40}") << true;
    }
    void load() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, loaded);
        QFETCH(bool, logged);
        if (content != "<none>") write_settings(dir_, content);
        LogCapture log;
        auto store = make_store(dir_);
        QCOMPARE(QByteArray::fromStdString(store->config.dump()), loaded);
        QCOMPARE(log.has(QStringLiteral("Failed to read config file, using defaults: ")), logged);
        QVERIFY(store->_config_dirty_keys.empty());
        // Loading writes nothing.
        QCOMPARE(QFile::exists(QDir(dir_).filePath(QStringLiteral("config.lock"))), false);
    }

    void wrong_types_load_unchanged_and_read_as_defaults() {
        const QByteArray text =
            "{\"xtreamAccounts\": \"oops\", \"watchLater\": [1, \"x\", {\"account\": 5}], \"proxySettings\": [], "
            "\"savedProxies\": {\"p\": \"str\"}, \"parentalPin\": 1234, \"volume\": \"loud\", \"savedPlaylists\": [], "
            "\"recordEnabled\": {}, \"restartRequest\": \"soon\", \"startupAction\": 3}";
        write_settings(dir_, text);
        auto store = make_store(dir_);
        QCOMPARE(store->config, config::parse_json_text(text).value.value());
        QCOMPARE(store->_get_config_number("volume", 50.0), std::optional<double>(50.0));
        QCOMPARE(store->_get_config_dict("savedPlaylists"), Json::object());
        QCOMPARE(store->_get_config_list("xtreamAccounts"), Json::array());
        QCOMPARE(store->_get_config_bool("recordEnabled", true), false);
        QCOMPARE(store->_seen_restart_request, 0.0);
        QCOMPARE(store->startup_action, QString());
        // A save keeps every value it did not change.
        store->_update_config_value("theme", "dark", true);
        Json expected = config::parse_json_text(text).value.value();
        expected["theme"] = "dark";
        QCOMPARE(file_json(dir_), expected);
    }

    // ---- typed reads ----

    void read_bool_data() {
        QTest::addColumn<QByteArray>("value");  // "<absent>" for a missing key
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("TRUE") << QByteArray("\"TRUE\"") << false << true;
        QTest::newRow("Yes") << QByteArray("\"Yes\"") << false << true;
        QTest::newRow("1 text") << QByteArray("\"1\"") << false << true;
        QTest::newRow("on") << QByteArray("\"on\"") << false << true;
        QTest::newRow("true and blank") << QByteArray("\"true \"") << true << false;
        QTest::newRow("y") << QByteArray("\"y\"") << true << false;
        QTest::newRow("0 text") << QByteArray("\"0\"") << true << false;
        QTest::newRow("off") << QByteArray("\"off\"") << true << false;
        QTest::newRow("empty text") << QByteArray("\"\"") << true << false;
        QTest::newRow("null") << QByteArray("null") << true << false;
        QTest::newRow("one") << QByteArray("1") << false << true;
        QTest::newRow("zero float") << QByteArray("0.0") << true << false;
        QTest::newRow("list") << QByteArray("[0]") << false << true;
        QTest::newRow("empty map") << QByteArray("{}") << true << false;
        QTest::newRow("false") << QByteArray("false") << true << false;
        QTest::newRow("absent, default true") << QByteArray("<absent>") << true << true;
    }
    void read_bool() {
        QFETCH(QByteArray, value);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        Json settings = Json::object();
        if (value != "<absent>") settings["k"] = config::parse_json_text(value).value.value();
        QCOMPARE(config::read_bool(settings, "k", fallback), expected);
    }

    void read_number_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("expected");  // NaN: the default (none) comes back
        QTest::newRow("text") << QByteArray("\"12.5\"") << 12.5;
        QTest::newRow("text with blanks") << QByteArray("\" 7 \"") << 7.0;
        QTest::newRow("integer") << QByteArray("80") << 80.0;
        QTest::newRow("true") << QByteArray("true") << 1.0;
        QTest::newRow("not a number") << QByteArray("\"abc\"") << qQNaN();
        QTest::newRow("null") << QByteArray("null") << qQNaN();
        QTest::newRow("list") << QByteArray("[1]") << qQNaN();
        QTest::newRow("absent") << QByteArray("<absent>") << qQNaN();
    }
    void read_number() {
        QFETCH(QByteArray, value);
        QFETCH(double, expected);
        Json settings = Json::object();
        if (value != "<absent>") settings["k"] = config::parse_json_text(value).value.value();
        const auto got = config::read_number(settings, "k");
        if (qIsNaN(expected)) QCOMPARE(got, std::nullopt);
        else QCOMPARE(got, std::optional<double>(expected));
    }

    void resolved_readers_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("expected");
        const QString agent = QStringLiteral("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)");
        QTest::newRow("offset float") << "offset" << QByteArray("{\"defaultEpgOffset\": 3.9}") << "3";
        QTest::newRow("offset negative float") << "offset" << QByteArray("{\"defaultEpgOffset\": -2.5}") << "-2";
        QTest::newRow("offset text") << "offset" << QByteArray("{\"defaultEpgOffset\": \"5\"}") << "5";
        QTest::newRow("offset text blanks") << "offset" << QByteArray("{\"defaultEpgOffset\": \" -3 \"}") << "-3";
        QTest::newRow("offset fraction text") << "offset" << QByteArray("{\"defaultEpgOffset\": \"5.0\"}") << "0";
        QTest::newRow("offset null") << "offset" << QByteArray("{\"defaultEpgOffset\": null}") << "0";
        QTest::newRow("offset large") << "offset" << QByteArray("{\"defaultEpgOffset\": 99}") << "99";
        QTest::newRow("offset infinite") << "offset" << QByteArray("{\"defaultEpgOffset\": Infinity}") << "0";
        QTest::newRow("agent trimmed") << "agent" << QByteArray("{\"defaultPlaylistUserAgent\": \"  VLC/3 \"}") << "VLC/3";
        QTest::newRow("agent blank") << "agent" << QByteArray("{\"defaultPlaylistUserAgent\": \"   \"}") << agent;
        QTest::newRow("agent absent") << "agent" << QByteArray("{}") << agent;
        QTest::newRow("agent number") << "agent" << QByteArray("{\"defaultPlaylistUserAgent\": 12}") << agent;
        QTest::newRow("epg policy") << "epg" << QByteArray("{\"epgReloadPolicy\": \"6h\"}") << "6h";
        QTest::newRow("epg policy unknown") << "epg" << QByteArray("{\"epgReloadPolicy\": \"weekly\"}") << "24h";
        for (const char* key : {"startup", "6h", "12h", "24h", "manual"})
            QTest::newRow(qPrintable(u"epg policy "_qs + QLatin1String(key)))
                << "epg" << QByteArray("{\"epgReloadPolicy\": \"") + key + "\"}" << QString::fromLatin1(key);
        QTest::newRow("epg policy case differs") << "epg" << QByteArray("{\"epgReloadPolicy\": \"Manual\"}") << "24h";
        QTest::newRow("epg policy number") << "epg" << QByteArray("{\"epgReloadPolicy\": 12}") << "24h";
        QTest::newRow("epg policy null") << "epg" << QByteArray("{\"epgReloadPolicy\": null}") << "24h";
        QTest::newRow("playlist policy") << "playlist" << QByteArray("{\"playlistReloadPolicy\": \"manual\"}")
                                         << "manual";
        QTest::newRow("playlist policy absent") << "playlist" << QByteArray("{}") << "24h";
        QTest::newRow("rate listed") << "rate" << QByteArray("{\"backgroundRateBps\": 524288}") << "524288";
        QTest::newRow("rate unlimited") << "rate" << QByteArray("{\"backgroundRateBps\": 0}") << "0";
        QTest::newRow("rate text") << "rate" << QByteArray("{\"backgroundRateBps\": \"1048576\"}") << "1048576";
        QTest::newRow("rate unlisted") << "rate" << QByteArray("{\"backgroundRateBps\": 1000}") << "2097152";
        QTest::newRow("rate garbage") << "rate" << QByteArray("{\"backgroundRateBps\": \"fast\"}") << "2097152";
        QTest::newRow("rate absent") << "rate" << QByteArray("{}") << "2097152";
        QTest::newRow("rate null") << "rate" << QByteArray("{\"backgroundRateBps\": null}") << "2097152";
        QTest::newRow("rate fraction of a listed rate") << "rate" << QByteArray("{\"backgroundRateBps\": 262144.9}")
                                                        << "262144";
        QTest::newRow("rate text blanks") << "rate" << QByteArray("{\"backgroundRateBps\": \" 524288 \"}") << "524288";
        QTest::newRow("rate fraction text") << "rate" << QByteArray("{\"backgroundRateBps\": \"262144.5\"}")
                                            << "2097152";
        // Taken as Python's int() takes it, as the preferences show it.
        QTest::newRow("rate false") << "rate" << QByteArray("{\"backgroundRateBps\": false}") << "0";
        QTest::newRow("rate true") << "rate" << QByteArray("{\"backgroundRateBps\": true}") << "2097152";
        QTest::newRow("theme absent") << "theme" << QByteArray("{}") << "light";
        QTest::newRow("theme null") << "theme" << QByteArray("{\"theme\": null}") << "light";
        QTest::newRow("theme as stored") << "theme" << QByteArray("{\"theme\": \"Dark\"}") << "Dark";
        QTest::newRow("theme number") << "theme" << QByteArray("{\"theme\": 2}") << "2";
        QTest::newRow("theme list") << "theme" << QByteArray("{\"theme\": [\"dark\"]}") << "";
        QTest::newRow("language absent") << "language" << QByteArray("{}") << "en";
        QTest::newRow("language null") << "language" << QByteArray("{\"language\": null}") << "en";
        QTest::newRow("language") << "language" << QByteArray("{\"language\": \"de\"}") << "de";
        QTest::newRow("language empty") << "language" << QByteArray("{\"language\": \"\"}") << "";
        QTest::newRow("language map") << "language" << QByteArray("{\"language\": {}}") << "en";
        QTest::newRow("live extension absent") << "ext" << QByteArray("{}") << "ts";
        QTest::newRow("live extension") << "ext" << QByteArray("{\"xtreamLiveExtension\": \"m3u8\"}") << "m3u8";
        QTest::newRow("live extension blank") << "ext" << QByteArray("{\"xtreamLiveExtension\": \"  \"}") << "ts";
        QTest::newRow("live extension zero") << "ext" << QByteArray("{\"xtreamLiveExtension\": 0}") << "ts";
        QTest::newRow("live extension false") << "ext" << QByteArray("{\"xtreamLiveExtension\": false}") << "ts";
        // type | url | account name
        QTest::newRow("last source absent") << "last source" << QByteArray("{}") << "playlist||";
        QTest::newRow("last source xtream")
            << "last source"
            << QByteArray("{\"lastPlaylistType\": \"xtream\", \"lastPlaylistURL\": \"http://a/x.m3u\","
                          " \"lastXtreamAccount\": {\"name\": \"Home\", \"server\": \"http://s\"}}")
            << "xtream|http://a/x.m3u|Home";
        QTest::newRow("last source no texts")
            << "last source"
            << QByteArray("{\"lastPlaylistType\": 1, \"lastPlaylistURL\": 12, \"lastXtreamAccount\": [\"Home\"]}")
            << "playlist||";
        // url | name | named
        QTest::newRow("last channel") << "last channel"
                                      << QByteArray("{\"lastChannel\": {\"name\": \"News\", \"url\": \"http://c/1\"}}")
                                      << "http://c/1|News|1";
        QTest::newRow("last channel unnamed") << "last channel" << QByteArray("{\"lastChannel\": {\"url\": \"http://c/1\"}}")
                                              << "http://c/1|http://c/1|0";
        QTest::newRow("last channel number name")
            << "last channel" << QByteArray("{\"lastChannel\": {\"name\": 7, \"url\": \"http://c/1\"}}") << "http://c/1|7|1";
        QTest::newRow("last channel no object") << "last channel" << QByteArray("{\"lastChannel\": \"http://c/1\"}")
                                                << "||0";
        QTest::newRow("startup absent") << "startup" << QByteArray("{}") << "lastPlaylist";
        QTest::newRow("startup older name kept") << "startup" << QByteArray("{\"startupAction\": \"lastStream\"}")
                                                 << "lastStream";
        QTest::newRow("startup not text") << "startup" << QByteArray("{\"startupAction\": 3}") << "";
        // Seconds; none for a value that is no number.
        QTest::newRow("restart absent") << "restart" << QByteArray("{}") << "0";
        QTest::newRow("restart stamp") << "restart" << QByteArray("{\"restartRequest\": 1000.5}") << "1000.5";
        QTest::newRow("restart text") << "restart" << QByteArray("{\"restartRequest\": \" 12 \"}") << "12";
        QTest::newRow("restart false") << "restart" << QByteArray("{\"restartRequest\": false}") << "0";
        QTest::newRow("restart empty text") << "restart" << QByteArray("{\"restartRequest\": \"\"}") << "0";
        QTest::newRow("restart not a number") << "restart" << QByteArray("{\"restartRequest\": \"soon\"}") << "none";
    }
    void resolved_readers() {
        QFETCH(QString, reader);
        QFETCH(QByteArray, settings);
        QFETCH(QString, expected);
        write_settings(dir_, settings);
        auto store = make_store(dir_, {}, nullptr, false);
        // The store answers from the record read in one pass over the file's object.
        const config::GeneralSettings general = config::read_general(J(settings));
        QCOMPARE(store->general(), general);
        QString got;
        if (reader == u"offset") got = QString::number(general.epg_offset);
        else if (reader == u"agent") got = general.playlist_user_agent;
        else if (reader == u"epg") got = general.epg_reload_policy;
        else if (reader == u"playlist") got = general.playlist_reload_policy;
        else if (reader == u"rate") got = QString::number(general.background_rate_limit);
        else if (reader == u"theme") got = general.theme;
        else if (reader == u"language") got = general.language;
        else if (reader == u"ext") got = general.xtream_live_extension;
        else if (reader == u"restart") {
            got = general.restart_request ? QString::number(*general.restart_request, 'g', 17) : u"none"_qs;
            QCOMPARE(store->_seen_restart_request, general.restart_request.value_or(0.0));
        } else if (reader == u"last source") {
            const config::LastSource last = store->last_source();
            got = last.type + u'|' + last.playlist_url + u'|' + last.account.name;
        } else if (reader == u"last channel") {
            const config::LastChannel last = store->last_channel();
            got = last.channel.url + u'|' + last.channel.name + u'|' + (last.named ? u'1' : u'0');
        } else {
            got = general.startup_action;
            QCOMPARE(store->startup_action, general.startup_action);
        }
        QCOMPARE(got, expected);
        if (reader == u"offset") QCOMPARE(store->_get_default_epg_offset(), general.epg_offset);
        else if (reader == u"agent") QCOMPARE(store->_get_default_playlist_user_agent(), general.playlist_user_agent);
        else if (reader == u"epg") QCOMPARE(store->_get_epg_reload_policy(), general.epg_reload_policy);
        else if (reader == u"playlist") QCOMPARE(store->_get_playlist_reload_policy(), general.playlist_reload_policy);
        else if (reader == u"rate") QCOMPARE(store->_background_rate_limit(), general.background_rate_limit);
    }

    void dict_and_list_reads_never_change_the_settings() {
        write_settings(dir_, J(R"({"resumePositions": ["x"], "savedPlaylists": {"A": {"mode": "url"}}})"));
        auto store = make_store(dir_, {}, nullptr, false);
        QCOMPARE(store->_get_config_dict("resumePositions"), Json::object());
        QCOMPARE(store->config["resumePositions"], J(R"(["x"])"));
        Json saved = store->_get_config_dict("savedPlaylists");
        saved["B"] = J(R"({"mode": "file"})");
        // Written back through the write path, the change counts as this player's.
        store->_update_config_value("savedPlaylists", saved);
        QCOMPARE(store->config["savedPlaylists"].size(), size_t(2));
        QVERIFY(store->_config_dirty_keys.contains("savedPlaylists"));
    }

    // ---- the write path and its debounce ----

    void three_changes_make_one_write_after_the_last() {
        auto store = make_store(dir_);
        QElapsedTimer clock;
        clock.start();
        QList<qint64> written_at;
        connect(store.get(), &ConfigStore::configSaved, this, [&] { written_at << clock.elapsed(); });
        QList<qint64> changed_at;
        store->_update_config_value("a", 1);
        changed_at << clock.elapsed();
        QTest::qWait(500);
        store->_update_config_value("b", 2);
        changed_at << clock.elapsed();
        QTest::qWait(500);
        store->_update_config_value("c", 3);
        changed_at << clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(file_json(dir_), J(R"({"a": 1, "b": 2, "c": 3})"), 15000);
        // The store takes the written file in a moment after it is on disk.
        QTRY_VERIFY_WITH_TIMEOUT(!written_at.isEmpty(), 15000);
        // Coarse timers may fire up to 5% early.
        const qint64 quiet = ConfigStore::CONFIG_WRITE_DEBOUNCE_MS * 95 / 100 - 20;
        // Every write came a full quiet time after the change before it (a busy
        // machine only makes it later), and a write between two changes needs
        // them to have been that far apart: usually one write after the last.
        qsizetype long_gaps = 0;
        for (qsizetype i = 1; i < changed_at.size(); ++i)
            if (changed_at[i] - changed_at[i - 1] >= quiet) ++long_gaps;
        QVERIFY2(written_at.size() <= 1 + long_gaps, qPrintable(QString::number(written_at.size())));
        for (const qint64 write : written_at) {
            qint64 before = -1;
            for (const qint64 change : changed_at)
                if (change <= write) before = change;
            QVERIFY2(before >= 0 && write - before >= quiet, "the write came before the quiet time was over");
        }
        const qsizetype writes = written_at.size();
        QTest::qWait(300);
        QCOMPARE(written_at.size(), writes);
    }

    void immediate_write_saves_at_once_and_cancels_the_pending_one() {
        auto store = make_store(dir_);
        QSignalSpy saved(store.get(), &ConfigStore::configSaved);
        store->_update_config_value("pending", 1);
        QVERIFY(store->_config_save_timer && store->_config_save_timer->isActive());
        store->_update_config_value("now", 2, true);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(file_json(dir_), J(R"({"pending": 1, "now": 2})"));
        QVERIFY(!store->_config_save_timer->isActive());
        QTest::qWait(ConfigStore::CONFIG_WRITE_DEBOUNCE_MS + 300);
        QCOMPARE(saved.count(), 1);
    }

    // ---- saving ----

    void save_with_nothing_dirty_touches_nothing() {
        auto store = make_store(dir_);
        QCOMPARE(store->save_config(), SaveOutcome::NothingToDo);
        QVERIFY(!QDir(dir_).exists());
    }

    void first_save_writes_exactly_the_dirty_keys_privately() {
        auto store = make_store(dir_);
        store->config["held"] = "not dirty";
        store->_update_config_value("theme", "dark");
        store->_update_config_value("name", "Caf\xC3\xA9");
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        const QString path = QDir(dir_).filePath(QStringLiteral("config.json"));
        QCOMPARE(file_bytes(path), QByteArray("{\n  \"theme\": \"dark\",\n  \"name\": \"Caf\\u00e9\"\n}"));
        QCOMPARE(mode_of(path), 0600);
        QVERIFY(!QFile::exists(QDir(dir_).filePath(QStringLiteral("config.bak"))));
        QVERIFY(files_matching(dir_, QStringLiteral("config.tmp.*")).isEmpty());
        // The file is the reference for keys this player did not change.
        QVERIFY(!store->config.contains("held"));
        QVERIFY(store->_config_dirty_keys.empty());
        QVERIFY(store->_config_watcher->files().contains(path));
    }

    void merge_keeps_other_players_keys() {
        write_settings(dir_, J(R"({"shared": 0, "a": 0, "b": 0, "gone": 1})"));
        auto a = make_store(dir_, {}, nullptr, false);
        auto b = make_store(dir_, {}, nullptr, false);

        a->_update_config_value("a", 1);
        a->config.erase("gone");
        a->mark_config_dirty("gone");  // a removal is a change too
        a->_update_config_value("shared", "from a");
        b->_update_config_value("b", 2);
        b->_update_config_value("shared", "from b");
        QCOMPARE(a->save_config(), SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"shared": "from a", "a": 1, "b": 0})"));

        QCOMPARE(b->save_config(), SaveOutcome::Saved);
        // The last saver wins a key both changed; every other key survives.
        const Json expected = J(R"({"shared": "from b", "a": 1, "b": 2})");
        QCOMPARE(file_json(dir_), expected);
        // B took over A's changes, the removal included.
        QCOMPARE(b->config, expected);
        QCOMPARE(QDir(dir_).entryList({QStringLiteral("config.bak")}, QDir::Files).size(), qsizetype(1));
        QCOMPARE(mode_of(QDir(dir_).filePath(QStringLiteral("config.bak"))), 0600);
    }

    void full_replace_writes_exactly_the_settings_object() {
        write_settings(dir_, J(R"({"only_in_file": 1, "theme": "light"})"));
        auto store = make_store(dir_, {}, nullptr, false);
        store->config = J(R"({"theme": "dark", "volume": 10.0})");
        store->_config_dirty_keys.clear();
        QCOMPARE(store->save_config(true), SaveOutcome::Saved);
        QCOMPARE(file_bytes(QDir(dir_).filePath(QStringLiteral("config.json"))),
                 QByteArray("{\n  \"theme\": \"dark\",\n  \"volume\": 10.0\n}"));
    }

    void unreadable_file_is_kept_aside_once_and_settings_written_whole() {
        write_settings(dir_, QByteArray("{\"favorites\": [1, 2], \"theme\": \"da"));
        LogCapture log;
        auto store = make_store(dir_, {}, nullptr, false);
        QCOMPARE(store->config, J(R"({"favorites": [1, 2]})"));
        store->_update_config_value("volume", 20);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"favorites": [1, 2], "volume": 20})"));
        // Kept aside, not made the backup: that stays the last readable file.
        QVERIFY(!QFile::exists(QDir(dir_).filePath(QStringLiteral("config.bak"))));
        QStringList aside = files_matching(dir_, QStringLiteral("config.json.broken-*"));
        QCOMPARE(aside.size(), qsizetype(1));
        QCOMPARE(file_bytes(QDir(dir_).filePath(aside.front())), QByteArray("{\"favorites\": [1, 2], \"theme\": \"da"));
        QCOMPARE(mode_of(QDir(dir_).filePath(aside.front())), 0600);
        QVERIFY(log.count(QStringLiteral("Failed to read config file, using defaults: ")) >= 2);

        // The same damage again is not copied twice; new damage is.
        write_settings(dir_, QByteArray("{\"favorites\": [1, 2], \"theme\": \"da"));
        store->_update_config_value("volume", 21);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.json.broken-*")).size(), qsizetype(1));
        write_settings(dir_, QByteArray("[\"not settings\"]"));
        store->_update_config_value("volume", 22);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(files_matching(dir_, QStringLiteral("config.json.broken-*")).size(), qsizetype(2));
        QCOMPARE(file_json(dir_), J(R"({"favorites": [1, 2], "volume": 22})"));
    }

    void lock_held_elsewhere_keeps_keys_dirty_and_retries() {
        write_settings(dir_, J(R"({"theirs": 1})"));
        auto store = make_store(dir_, {}, nullptr, false);
        QLockFile other(QDir(dir_).filePath(QStringLiteral("config.lock")));
        QVERIFY(other.tryLock(0));
        LogCapture log;
        store->_update_config_value("mine", 1);
        store->_flush_config_now();
        QVERIFY(log.has(QStringLiteral("[Config] Could not acquire lock in time")));
        QCOMPARE(file_json(dir_), J(R"({"theirs": 1})"));
        QVERIFY(store->_config_dirty_keys.contains("mine"));
        QVERIFY(store->_config_save_timer && store->_config_save_timer->isActive());
        other.unlock();
        QTRY_COMPARE_WITH_TIMEOUT(file_json(dir_), J(R"({"theirs": 1, "mine": 1})"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(store->_config_dirty_keys.empty(), 15000);
    }

    void final_save_waits_out_a_busy_lock() {
        auto store = make_store(dir_, {}, nullptr, false);
        store->_update_config_value("closing", 1);  // less than 2000 ms before the window closes
        QDir().mkpath(dir_);
        QLockFile other(QDir(dir_).filePath(QStringLiteral("config.lock")));
        QVERIFY(other.tryLock(0));
        std::thread release([&] {
            QThread::msleep(ConfigStore::CONFIG_LOCK_WAIT_MS + 1000);
            other.unlock();
        });
        const SaveOutcome outcome = store->_flush_config_for_exit();
        release.join();
        QCOMPARE(outcome, SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"closing": 1})"));
    }

    void lock_left_by_a_dead_player_does_not_block() {
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForFinished());
        const qint64 dead_pid = gone.processId() ? gone.processId() : 999999;
        QDir().mkpath(dir_);
        const QString lock_path = QDir(dir_).filePath(QStringLiteral("config.lock"));
        {
            QFile lock(lock_path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(dead_pid) + "\nplayer\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        const struct timeval old[2] = {{::time(nullptr) - 20, 0}, {::time(nullptr) - 20, 0}};
        QVERIFY(::utimes(QFile::encodeName(lock_path).constData(), old) == 0);
        auto store = make_store(dir_, {}, nullptr, false);
        store->_update_config_value("k", 1);
        // Not busy: the lock was taken over, not waited for.
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"k": 1})"));
    }

    void failed_save_tells_once_and_keeps_keys() {
        QDir().mkpath(tmp_->path());
        QFile blocker(tmp_->filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString dir = tmp_->filePath(QStringLiteral("file/Tavrin"));  // below a regular file
        support::PromptRecorder prompts;
        LogCapture log;
        auto store = make_store(dir, {}, nullptr, false);
        store->_update_config_value("k", 1);
        QCOMPARE(store->save_config(), SaveOutcome::Failed);
        QVERIFY(log.has(QStringLiteral("Failed to save config: ")));
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
        QCOMPARE(prompts.calls.front().title, QStringLiteral("Config Save Failed"));
        QVERIFY(prompts.calls.front().text.startsWith(QStringLiteral("Could not save settings to:\n") +
                                                      QDir(dir).filePath(QStringLiteral("config.json")) +
                                                      QStringLiteral("\n\nReason: ")));
        QVERIFY(prompts.calls.front().text.endsWith(QStringLiteral("\nFavorites/recents may not persist until this is fixed.")));
        QVERIFY(store->_config_dirty_keys.contains("k"));
        QCOMPARE(store->save_config(), SaveOutcome::Failed);
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
    }

    void failure_after_the_temporary_file_leaves_nothing_behind() {
        write_settings(dir_, J(R"({"a": 1})"));
        auto secrets = std::make_shared<HookedSecretStore>();
        support::PromptRecorder prompts;
        LogCapture log;
        auto store = make_store(dir_, secrets, nullptr, false);
        const QString path = QDir(dir_).filePath(QStringLiteral("config.json"));
        // Mid-save the settings path turns into a folder that cannot be replaced.
        secrets->before_write = [&](const QString&) {
            QFile::remove(path);
            QDir().mkpath(path + QStringLiteral("/inside"));
        };
        store->_update_config_value("parentalPin", "1234");
        store->_update_config_value("b", 2);
        QCOMPARE(store->save_config(), SaveOutcome::Failed);
        QVERIFY(files_matching(dir_, QStringLiteral("config.tmp.*")).isEmpty());
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
        QCOMPARE(store->_config_dirty_keys, (std::set<std::string>{"b", "parentalPin"}));
        QCOMPARE(store->config, J(R"({"a": 1, "parentalPin": "1234", "b": 2})"));
        QVERIFY(!store->_config_saving);
    }

    void failed_backup_is_logged_and_the_save_completes() {
        write_settings(dir_, J(R"({"a": 1})"));
        QDir().mkpath(QDir(dir_).filePath(QStringLiteral("config.bak/x")));
        LogCapture log;
        auto store = make_store(dir_, {}, nullptr, false);
        store->_update_config_value("b", 2);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QVERIFY(log.has(QStringLiteral("Failed to create config backup: ")));
        QCOMPARE(file_json(dir_), J(R"({"a": 1, "b": 2})"));
    }

    void write_during_a_save_survives_it() {
        write_settings(dir_, J(R"({"a": 1})"));
        auto secrets = std::make_shared<HookedSecretStore>();
        auto store = make_store(dir_, secrets, nullptr, false);
        // Between the merge and the adoption another write comes in (as a
        // player's event thread may do).
        secrets->before_write = [&](const QString&) {
            store->_update_config_value("late", 2);
            store->_update_config_value("early", "changed again");
        };
        store->_update_config_value("early", 1);
        store->_update_config_value("parentalPin", "1234");
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"a": 1, "early": 1})"));
        QCOMPARE(store->config, J(R"({"a": 1, "early": "changed again", "parentalPin": "1234", "late": 2})"));
        QCOMPARE(store->_config_dirty_keys, (std::set<std::string>{"early", "late"}));
        QTRY_COMPARE_WITH_TIMEOUT(file_json(dir_), J(R"({"a": 1, "early": "changed again", "late": 2})"), 15000);
    }

    // ---- the debounced save beside the event loop ----

    void debounced_save_writes_while_the_event_loop_runs() {
        write_settings(dir_, J(R"({"theirs": 1})"));
        HeldDisk disk;
        auto store = store_on(dir_, disk);
        LogCapture log;
        QSignalSpy saved(store.get(), &ConfigStore::configSaved);
        store->_update_config_value("a", 1);
        store->_save_in_background();  // as the debounce timer does
        QTRY_VERIFY_WITH_TIMEOUT(disk.holding(), 15000);
        // The disk holds the save; this thread goes on turning and changing settings.
        bool turned = false;
        QTimer::singleShot(0, this, [&] { turned = true; });
        QTRY_VERIFY(turned);
        QVERIFY(store->_background_save_running());
        store->_update_config_value("a", 2);
        store->_update_config_value("b", 3);
        QCOMPARE(file_json(dir_), J(R"({"theirs": 1})"));
        disk.release();
        QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 15000);
        QCOMPARE(file_json(dir_), J(R"({"theirs": 1, "a": 1})"));
        // What changed meanwhile is kept and stays due.
        QCOMPARE(store->config, J(R"({"theirs": 1, "a": 2, "b": 3})"));
        QCOMPARE(store->_config_dirty_keys, (std::set<std::string>{"a", "b"}));
        QTRY_COMPARE_WITH_TIMEOUT(file_json(dir_), J(R"({"theirs": 1, "a": 2, "b": 3})"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(store->_config_dirty_keys.empty() && !store->_background_save_running(), 15000);
        // Its own writes are no other player's: nothing is read back.
        QTest::qWait(ConfigStore::CONFIG_RELOAD_DELAY_MS + 400);
        QVERIFY(!log.has(QStringLiteral("[Config] Reloaded")));
    }

    // A save that ends beside the event loop frees its lock beside it too:
    // removing the file waits for the disk, tens of milliseconds where the
    // disk discards freed blocks at once. Until the pool gets to it the lock
    // stays, and the next save takes it once it is gone.
    void background_save_frees_its_lock_off_the_event_loop() {
        QThreadPool& pool = core::job_pool();
        const int threads = pool.maxThreadCount();
        pool.setMaxThreadCount(1);
        std::promise<void> open;
        std::shared_future<void> opened = open.get_future().share();
        const auto restore = qScopeGuard([&] {
            open.set_value();
            pool.waitForDone();
            pool.setMaxThreadCount(threads);
        });
        HeldDisk disk;
        auto store = store_on(dir_, disk);
        const QString lock = QDir(dir_).filePath(QStringLiteral("config.lock"));
        store->_update_config_value("a", 1);
        store->_save_in_background();
        QTRY_VERIFY_WITH_TIMEOUT(disk.holding(), 15000);
        pool.start([opened] { opened.wait(); });  // the pool's one thread, once the save is written
        disk.release();
        QTRY_VERIFY_WITH_TIMEOUT(!store->_background_save_running(), 15000);
        QCOMPARE(file_json(dir_), J(R"({"a": 1})"));
        QVERIFY2(QFile::exists(lock), "the event loop removed the lock file itself");

        store->_update_config_value("b", 2);
        open.set_value();
        open = std::promise<void>();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(lock), 15000);
        store->_save_in_background();
        QTRY_COMPARE_WITH_TIMEOUT(file_json(dir_), J(R"({"a": 1, "b": 2})"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!store->_background_save_running() && !QFile::exists(lock), 15000);
    }

    void save_asked_for_now_comes_after_the_one_writing() {
        HeldDisk disk;
        auto [store, release] = save_held_then_released(dir_, disk);
        QVERIFY(disk.holding());
        store->_update_config_value("b", 2);
        const SaveOutcome outcome = store->_flush_config_for_exit();
        release.join();
        QCOMPARE(outcome, SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"a": 1, "b": 2})"));
        QVERIFY(store->_config_dirty_keys.empty());
        QVERIFY(!store->_background_save_running());
    }

    void store_closed_during_a_save_lets_it_finish_and_frees_the_lock() {
        HeldDisk disk;
        auto [store, release] = save_held_then_released(dir_, disk);
        QVERIFY(disk.holding());
        store.reset();
        release.join();
        QCOMPARE(file_json(dir_), J(R"({"a": 1})"));
        QVERIFY(!QFile::exists(QDir(dir_).filePath(QStringLiteral("config.lock"))));
        // The save's word back to the store that is gone changes nothing.
        QCoreApplication::processEvents();
        auto again = make_store(dir_, {}, nullptr, false);
        again->_update_config_value("b", 2);
        QCOMPARE(again->save_config(), SaveOutcome::Saved);
        QCOMPARE(file_json(dir_), J(R"({"a": 1, "b": 2})"));
    }

    // ---- following other players ----

    // ---- the sources as records ----

    // The records are read once, kept while nothing changes them, and read
    // again after every kind of change; what a caller holds stays as it was.
    void sources_follow_every_change_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a write of the account list") << QStringLiteral("write");
        QTest::newRow("a write of the saved proxies") << QStringLiteral("proxies");
        QTest::newRow("another player's save taken in") << QStringLiteral("reload");
        QTest::newRow("a save taking in the file's list") << QStringLiteral("merge");
        QTest::newRow("an import") << QStringLiteral("import");
    }
    void sources_follow_every_change() {
        QFETCH(QString, change);
        write_settings(dir_, J(R"({"xtreamAccounts": [{"id": "a", "name": "A", "server": "s", "username": "u"}],
                                   "savedProxies": {}, "volume": 5})"));
        FakeHost host;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, change == u"reload");
        const auto names = [&store] {
            QStringList out;
            for (const config::AccountRecord& a : store->sources()->accounts) out << a.name;
            return out;
        };
        const std::shared_ptr<const config::Sources> before = store->sources();
        QCOMPARE(names(), QStringList{u"A"_qs});
        store->_update_config_value("volume", 6);
        QCOMPARE(store->sources(), before);  // nothing of theirs changed: not read again

        const Json accounts = J(R"([{"id": "b", "name": "B", "server": "t", "username": "v"}])");
        if (change == u"write") {
            store->_update_config_value("xtreamAccounts", accounts);
        } else if (change == u"proxies") {
            store->_update_config_value("savedProxies", J(R"({"Office": {"host": "10.0.0.5", "port": 3128}})"));
        } else if (change == u"reload" || change == u"merge") {
            auto other = make_store(dir_, {}, nullptr, false);
            other->_update_config_value("xtreamAccounts", accounts);
            QCOMPARE(other->save_config(), SaveOutcome::Saved);
            if (change == u"merge") QCOMPARE(store->save_config(), SaveOutcome::Saved);
        } else {
            const QString path = tmp_->filePath(QStringLiteral("in.json"));
            write_settings(tmp_->path(), Json{{"xtreamAccounts", accounts}});
            QVERIFY(QFile::rename(tmp_->filePath(QStringLiteral("config.json")), path));
            host.open_answer = path;
            store->import_config();
            QCOMPARE(prompts.calls.back().text, QStringLiteral("Configuration imported successfully."));
        }
        if (change == u"proxies") {
            QCOMPARE(names(), QStringList{u"A"_qs});
            QCOMPARE(store->network_defaults().saved_proxy_urls.value(QStringLiteral("Office")),
                     QStringLiteral("http://10.0.0.5:3128"));
            QCOMPARE(store->request_identity({std::nullopt, QStringLiteral("Office")}).player_proxy_url,
                     QStringLiteral("http://10.0.0.5:3128"));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(names(), QStringList{u"B"_qs}, 15000);
            QCOMPARE(store->sources()->accounts.front().id, Json("b"));
        }
        QCOMPARE(before->accounts.size(), std::size_t(1));
        QCOMPARE(before->accounts.front().name, u"A"_qs);
        QVERIFY(before->saved_proxies.empty());
    }

    // The general settings follow every kind of change at once, the restart
    // stamp and the start-up action among them.
    void general_follows_every_change_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a write") << QStringLiteral("write");
        QTest::newRow("another player's save taken in") << QStringLiteral("reload");
        QTest::newRow("a save taking in the file's values") << QStringLiteral("merge");
        QTest::newRow("an import") << QStringLiteral("import");
    }
    void general_follows_every_change() {
        QFETCH(QString, change);
        write_settings(dir_, J(R"({"xtreamLiveExtension": "m3u8", "defaultEpgOffset": 2, "volume": 5})"));
        FakeHost host;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, change == u"reload");
        QCOMPARE(store->general().xtream_live_extension, u"m3u8"_qs);
        QCOMPARE(store->_get_default_epg_offset(), 2);
        store->_update_config_value("volume", 6);
        QCOMPARE(store->general().xtream_live_extension, u"m3u8"_qs);

        const Json theirs = J(R"({"xtreamLiveExtension": "mp4", "defaultEpgOffset": "-3", "language": "de",
                                  "epgReloadPolicy": "manual", "startupAction": "none"})");
        if (change == u"write") {
            for (auto it = theirs.begin(); it != theirs.end(); ++it) store->_update_config_value(it.key(), it.value());
        } else if (change == u"reload" || change == u"merge") {
            auto other = make_store(dir_, {}, nullptr, false);
            for (auto it = theirs.begin(); it != theirs.end(); ++it) other->_update_config_value(it.key(), it.value());
            QCOMPARE(other->save_config(), SaveOutcome::Saved);
            if (change == u"merge") QCOMPARE(store->save_config(), SaveOutcome::Saved);
        } else {
            const QString path = tmp_->filePath(QStringLiteral("in.json"));
            write_settings(tmp_->path(), theirs);
            QVERIFY(QFile::rename(tmp_->filePath(QStringLiteral("config.json")), path));
            host.open_answer = path;
            store->import_config();
            QCOMPARE(prompts.calls.back().text, QStringLiteral("Configuration imported successfully."));
        }
        QTRY_COMPARE_WITH_TIMEOUT(store->general().xtream_live_extension, u"mp4"_qs, 15000);
        QCOMPARE(store->general(), config::read_general(store->config));
        QCOMPARE(store->_get_default_epg_offset(), -3);
        QCOMPARE(store->general().language, u"de"_qs);
        QCOMPARE(store->_get_epg_reload_policy(), u"manual"_qs);
        // The start-up action a later start would take is the stored one.
        QCOMPARE(store->general().startup_action, u"none"_qs);
        if (change == u"import") QCOMPARE(store->startup_action, u"none"_qs);
    }

    void reload_takes_others_keys_and_keeps_unsaved_ones() {
        write_settings(dir_, J(R"({"a": 0, "b": 0, "removed": 1, "dirty_removed": 1})"));
        auto mine = make_store(dir_);
        auto other = make_store(dir_, {}, nullptr, false);
        LogCapture log;
        mine->_update_config_value("b", "mine");
        mine->_update_config_value("dirty_removed", "kept");
        other->_update_config_value("a", "theirs");
        other->config.erase("removed");
        other->mark_config_dirty("removed");
        other->config.erase("dirty_removed");
        other->mark_config_dirty("dirty_removed");
        QCOMPARE(other->save_config(), SaveOutcome::Saved);
        QTRY_COMPARE_WITH_TIMEOUT(mine->config.value("a", Json()), Json("theirs"), 15000);
        QVERIFY(log.has(QStringLiteral("[Config] Reloaded after external change (another instance)")));
        QCOMPARE(mine->config, J(R"({"a": "theirs", "b": "mine", "dirty_removed": "kept"})"));
        QCOMPARE(mine->_config_dirty_keys, (std::set<std::string>{"b", "dirty_removed"}));
        // The pending save still writes this player's keys.
        mine->_flush_config_now();
        QCOMPARE(file_json(dir_), J(R"({"a": "theirs", "b": "mine", "dirty_removed": "kept"})"));
    }

    void reload_ignores_files_that_are_no_settings_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("array") << QByteArray("[1]");
        QTest::newRow("garbage") << QByteArray("{\"a\": ");
    }
    void reload_ignores_files_that_are_no_settings() {
        QFETCH(QByteArray, content);
        write_settings(dir_, J(R"({"a": 1, "restartRequest": 5})"));
        FakeHost host;
        auto store = make_store(dir_, {}, &host);
        LogCapture log;
        replace_settings(dir_, content);
        QTest::qWait(ConfigStore::CONFIG_RELOAD_DELAY_MS + 400);
        QCOMPARE(store->config, J(R"({"a": 1, "restartRequest": 5})"));
        QVERIFY(!log.has(QStringLiteral("[Config] Reloaded")));
        // The watch follows the new file.
        replace_settings(dir_, "{\"a\": 2}");
        QTRY_COMPARE_WITH_TIMEOUT(store->config, J(R"({"a": 2})"), 15000);
        QVERIFY(host.calls.isEmpty());
    }

    void restart_follows_a_newer_stamp_once() {
        write_settings(dir_, J(R"({"restartRequest": 1000.5})"));
        FakeHost host;
        auto store = make_store(dir_, {}, &host);
        QCOMPARE(store->_seen_restart_request, 1000.5);
        // A stamp already there at start restarts nothing.
        replace_settings(dir_, "{\"restartRequest\": 1000.5, \"x\": 1}");
        QTRY_COMPARE_WITH_TIMEOUT(store->config.value("x", 0), 1, 15000);
        QVERIFY(host.calls.isEmpty());

        store->_update_config_value("unsaved", "mine");
        Json at_restart;
        host.on_restart = [&] { at_restart = file_json(dir_); };
        replace_settings(dir_, "{\"restartRequest\": 2000.25}");
        QTRY_COMPARE_WITH_TIMEOUT(host.calls, QStringList{QStringLiteral("restart")}, 15000);
        QCOMPARE(store->_seen_restart_request, 2000.25);
        // This player's pending change reached the file before the restart.
        QCOMPARE(at_restart, J(R"({"restartRequest": 2000.25, "unsaved": "mine"})"));

        replace_settings(dir_, "{\"restartRequest\": 2000.25, \"y\": 1}");
        QTRY_COMPARE_WITH_TIMEOUT(store->config.value("y", 0), 1, 15000);
        QCOMPARE(host.calls.size(), qsizetype(1));
    }

    void restart_stamp_that_is_no_number_restarts_nothing() {
        write_settings(dir_, J(R"({"a": 1})"));
        FakeHost host;
        auto store = make_store(dir_, {}, &host);
        LogCapture log;
        replace_settings(dir_, "{\"restartRequest\": \"tomorrow\"}");
        QTRY_VERIFY_WITH_TIMEOUT(log.has(QStringLiteral("[Config] Restart request check failed: ")), 15000);
        QVERIFY(host.calls.isEmpty());
    }

    void broadcast_restarts_every_player_once() {
        write_settings(dir_, J(R"({"a": 1})"));
        FakeHost host_a, host_b;
        auto a = make_store(dir_, {}, &host_a);
        auto b = make_store(dir_, {}, &host_b);
        Json when_a_restarts;
        host_a.on_restart = [&] { when_a_restarts = file_json(dir_); };
        a->_request_restart_all_instances();
        QCOMPARE(host_a.calls, QStringList{QStringLiteral("restart")});
        QVERIFY(when_a_restarts.contains("restartRequest"));
        QCOMPARE(when_a_restarts["restartRequest"].get<double>(), a->_seen_restart_request);
        QTRY_COMPARE_WITH_TIMEOUT(host_b.calls, QStringList{QStringLiteral("restart")}, 15000);
        QTest::qWait(ConfigStore::CONFIG_RELOAD_DELAY_MS + 300);
        QCOMPARE(host_a.calls.size(), qsizetype(1));  // its own write does not restart it again
    }
};

QTEST_MAIN(ConfigStoreTest)
#include "test_config_store.moc"
