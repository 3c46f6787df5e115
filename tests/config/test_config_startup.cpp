// What a player opens by itself at start, and the import and export of the
// whole settings object, against a window stand-in that records its calls.
#include "config_test_util.h"

#include "support/prompt_recorder.h"
#include "support/temp_home.h"

#include <QElapsedTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace testutil;

namespace {

bool same_content(const Json& a, const Json& b) {
    return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump());
}

// Playlist fixtures; "\/" keeps the slashes of the URLs JSON-escaped.
const QByteArray SAVED = R"("savedPlaylists": {"News": {"mode": "url", "value": "http:\/\/a\/news.m3u"},
                                               "Copy": {"mode": "url", "url": "http:\/\/a\/news.m3u"},
                                               "Old": "http:\/\/a\/old.m3u",
                                               "Local": {"mode": "file", "value": "\/data\/local.m3u"}})";
const QByteArray ACCOUNT = R"({"name": "Acc", "server": "http:\/\/x", "username": "u", "password": "p"})";

}  // namespace

class ConfigStartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    QString dir_;

private Q_SLOTS:
    void init() {
        home_.reset();  // the previous one restores the environment first
        home_ = std::make_unique<support::TempHome>();
        dir_ = home_->file(QStringLiteral("data/Tavrin"));
    }

    void startup_action_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("box");            // title of an information box, if any
        QTest::addColumn<QByteArray>("written");     // key written back, "" for none
        QTest::newRow("no choice stored opens the last playlist")
            << "{" + SAVED + R"(, "lastPlaylistURL": "http:\/\/a\/news.m3u"})"
            << QStringList{"url http://a/news.m3u News"} << "" << QByteArray();
        QTest::newRow("older last stream plays the channel")
            << QByteArray(R"({"startupAction": "lastStream", "lastChannel": {"name": "One", "url": "http:\/\/c\/1"},
                             "lastPlaylistURL": "http:\/\/a\/news.m3u"})")
            << QStringList{"play http://c/1 One"} << "" << QByteArray();
        QTest::newRow("channel without a name")
            << QByteArray(R"({"startupAction": "lastChannel", "lastChannel": {"url": "http:\/\/c\/1"}})")
            << QStringList{"play http://c/1 Stream"} << "" << QByteArray();
        QTest::newRow("channel named by its address keeps that name")
            << QByteArray(R"({"startupAction": "lastChannel",
                             "lastChannel": {"name": "http:\/\/c\/1", "url": "http:\/\/c\/1"}})")
            << QStringList{"play http://c/1 http://c/1"} << "" << QByteArray();
        // The parental check at the door needs the category it was saved with.
        QTest::newRow("channel with its category")
            << QByteArray(R"({"startupAction": "lastChannel",
                             "lastChannel": {"name": "Cartoons", "url": "http:\/\/c\/1", "category": "Kids"}})")
            << QStringList{"play http://c/1 Cartoons in Kids"} << "" << QByteArray();
        QTest::newRow("no last channel plays nothing")
            << "{" + SAVED + R"(, "startupAction": "lastChannel", "lastPlaylistURL": "http:\/\/a\/news.m3u"})"
            << QStringList{} << "" << QByteArray();
        QTest::newRow("nothing chosen")
            << "{" + SAVED + R"(, "startupAction": "none", "lastPlaylistURL": "http:\/\/a\/news.m3u"})"
            << QStringList{} << "" << QByteArray();
        QTest::newRow("hand-edited choice")
            << "{" + SAVED + R"(, "startupAction": "always", "lastPlaylistURL": "http:\/\/a\/news.m3u"})"
            << QStringList{} << "" << QByteArray();
        QTest::newRow("saved multi-view")
            << QByteArray(R"({"startupAction": "lastMultiView"})")
            << QStringList{"multiview {\"layout_id\":\"2x2\"}"} << "" << QByteArray();
        QTest::newRow("xtream account still saved")
            << R"({"lastPlaylistType": "xtream", "lastXtreamAccount": )" + ACCOUNT + R"(, "xtreamAccounts": [)" +
                   ACCOUNT + "]}"
            << QStringList{"xtream Acc u p http://x"} << "" << QByteArray();
        QTest::newRow("xtream account deleted stays deleted")
            << R"({"lastPlaylistType": "xtream", "lastXtreamAccount": )" + ACCOUNT + R"(, "xtreamAccounts": []})"
            << QStringList{} << "Playlist Not Found" << QByteArray("lastXtreamAccount");
        QTest::newRow("xtream without server falls back to the playlist")
            << "{" + SAVED +
                   R"(, "lastPlaylistType": "xtream", "lastXtreamAccount": {"name": "Acc"}, "lastPlaylistURL": "http:\/\/a\/news.m3u"})"
            << QStringList{"url http://a/news.m3u News"} << "" << QByteArray();
        QTest::newRow("older plain entry")
            << "{" + SAVED + R"(, "lastPlaylistURL": "http:\/\/a\/old.m3u"})"
            << QStringList{"url http://a/old.m3u Old"} << "" << QByteArray();
        QTest::newRow("stored local file")
            << "{" + SAVED + R"(, "lastPlaylistURL": "\/data\/local.m3u"})"
            << QStringList{"file /data/local.m3u Local"} << "" << QByteArray();
        QTest::newRow("unsaved url opens as it was")
            << "{" + SAVED + R"(, "lastPlaylistURL": "http:\/\/a\/dropped.m3u"})"
            << QStringList{"url http://a/dropped.m3u "} << "" << QByteArray();
        QTest::newRow("unsaved file opens as it was")
            << "{" + SAVED + R"(, "lastPlaylistURL": "\/data\/dropped.m3u"})"
            << QStringList{"file /data/dropped.m3u "} << "" << QByteArray();
        QTest::newRow("unsaved file that is gone")
            << "{" + SAVED + R"(, "lastPlaylistURL": "\/data\/gone.m3u"})"
            << QStringList{} << "Playlist Not Found" << QByteArray("lastPlaylistURL");
        QTest::newRow("empty last playlist") << "{" + SAVED + "}" << QStringList{} << "" << QByteArray();
    }
    void startup_action() {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, calls);
        QFETCH(QString, box);
        QFETCH(QByteArray, written);
        write_settings(dir_, J(settings));
        FakeHost host;
        host.local_files << QStringLiteral("/data/local.m3u") << QStringLiteral("/data/dropped.m3u");
        host.multiview_state = J(R"({"layout_id": "2x2"})");
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        store->_run_startup_action();
        QCOMPARE(host.calls, calls);
        QCOMPARE(prompts.calls.size(), qsizetype(box.isEmpty() ? 0 : 1));
        if (!box.isEmpty()) {
            QCOMPARE(prompts.calls.front().kind, QStringLiteral("information"));
            QCOMPARE(prompts.calls.front().title, box);
            QCOMPARE(prompts.calls.front().text, QStringLiteral("The last loaded playlist has been removed. "
                                                                "Please select a new playlist from Manage Playlists."));
        }
        QCOMPARE(store->_config_dirty_keys.size(), size_t(written.isEmpty() ? 0 : 1));
        if (written == "lastPlaylistURL") QCOMPARE(store->config["lastPlaylistURL"], Json(""));
        if (written == "lastXtreamAccount") QCOMPARE(store->config["lastXtreamAccount"], Json::object());
    }

    void startup_log_lines() {
        write_settings(dir_, J("{" + SAVED + R"(, "lastPlaylistURL": "http:\/\/a\/news.m3u"})"));
        FakeHost host;
        LogCapture log;
        auto store = make_store(dir_, {}, &host, false);
        store->_run_startup_action();
        QCOMPARE(log.lines(), (QStringList{
                                  "[STARTUP] Action: lastPlaylist",
                                  "[STARTUP] lastPlaylistType: playlist, lastPlaylistURL: http://a/news.m3u...",
                                  "[STARTUP] Loading last playlist: http://a/news.m3u",
                                  "[STARTUP] Saved playlists: ['News', 'Copy', 'Old', 'Local']",
                                  "[STARTUP] Found playlist 'News' - loading...",
                              }));
    }

    void scheduled_after_start_up() {
        write_settings(dir_, J(R"({"startupAction": "lastChannel", "lastChannel": {"name": "One", "url": "x"}})"));
        // Records when the pruning was asked for.
        struct TimedHost : FakeHost {
            QElapsedTimer since;
            qint64 pruned_at = -1;
            void _prune_caches_background() override {
                pruned_at = since.elapsed();
                FakeHost::_prune_caches_background();
            }
        } host;
        auto store = make_store(dir_, {}, &host, false);
        host.since.start();
        store->schedule_startup_action();
        QVERIFY(host.calls.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!host.calls.isEmpty(), 15000);
        QCOMPARE(host.calls.first(), QStringLiteral("play x One"));
        // The pruning comes last, a good while later (coarse timers may fire up to 5% early).
        QTRY_VERIFY_WITH_TIMEOUT(host.pruned_at >= 0, 30000);
        QVERIFY2(host.pruned_at >= config::ConfigStore::CACHE_PRUNE_DELAY_MS * 95 / 100 - 20,
                 qPrintable(QString::number(host.pruned_at)));
        QCOMPARE(host.calls, (QStringList{QStringLiteral("play x One"), QStringLiteral("prune")}));
    }

    void set_startup_action_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("stored");
        QTest::newRow("older name") << "lastStream" << "lastChannel";
        QTest::newRow("unknown") << "sometimes" << "none";
        QTest::newRow("multi-view") << "lastMultiView" << "lastMultiView";
        QTest::newRow("none") << "none" << "none";
    }
    void set_startup_action() {
        QFETCH(QString, mode);
        QFETCH(QString, stored);
        auto store = make_store(dir_, {}, nullptr, false);
        store->set_startup_action(mode);
        QCOMPARE(store->startup_action, stored);
        QCOMPARE(store->config["startupAction"], Json(stored.toStdString()));
        QVERIFY(store->_config_dirty_keys.contains("startupAction"));
    }

    // ---- export and import ----

    void export_then_import_changes_nothing() {
        const Json settings = J(R"({"theme": "dark", "volume": 42.5, "name": "Caf\u00e9", "favorites": [],
                                   "xtreamAccounts": [{"name": "A", "server": "s", "username": "u", "password": "pw"}]})");
        write_settings(dir_, settings);
        FakeHost host;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        const QString path = home_->file(QStringLiteral("Documents/export.json"));
        QDir().mkpath(home_->file(QStringLiteral("Documents")));
        host.save_answer = path;
        store->export_config();
        QCOMPARE(host.calls.front(), QStringLiteral("save-dialog Export Config ") + home_->file(QStringLiteral("Documents/config.json")));
        QCOMPARE(prompts.calls.back().title, QStringLiteral("Export Config"));
        QCOMPARE(prompts.calls.back().text, QStringLiteral("Configuration exported to:\n") + path);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        // The export is in the settings file's own form, passwords included.
        QCOMPARE(file_bytes(path), QByteArray::fromStdString(config::write_json_text(store->config)));

        host.calls.clear();
        host.open_answer = path;
        store->import_config();
        QCOMPARE(host.calls.front(), QStringLiteral("open-dialog Import Config ") + home_->file(QStringLiteral("Documents")));
        QCOMPARE(prompts.calls.back().title, QStringLiteral("Import Config"));
        QCOMPARE(prompts.calls.back().text, QStringLiteral("Configuration imported successfully."));
        QVERIFY(same_content(store->config, settings));
    }

    void import_replaces_the_whole_settings_and_reapplies_them() {
        write_settings(dir_, J(R"({"only_here": 1, "theme": "light"})"));
        const QString path = home_->file(QStringLiteral("in.json"));
        support::write_file(path, R"({"volume": 55, "lowLatencyRecording": false, "recordEnabled": "yes",
                                     "resumePositions": {"m": {"position": 5}}, "theme": "dark", "muted": 1,
                                     "favoriteCategories": ["News"], "startupAction": "lastStream"})");
        FakeHost host;
        host.open_answer = path;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        host.settings = &store->config;
        store->_update_config_value("unsaved", true);
        store->import_config();
        QCOMPARE(host.calls.mid(1), (QStringList{"history", "volume 55", "floating-toolbar", "low-latency 0",
                                                 "record-enabled 1", "resume {\"m\":{\"position\":5}}",
                                                 "record-toggled 1", "last-local-dir", "favorites", "theme dark",
                                                 "muted 1", "favorite-categories [\"News\"]", "recent",
                                                 "watch-later", "epg-reload 1"}));
        QCOMPARE(store->startup_action, QStringLiteral("lastChannel"));
        // No merge: the file is the imported object, this player's unsaved key is gone.
        QCOMPARE(file_json(dir_), J(file_bytes(path)));
        QVERIFY(!store->config.contains("unsaved"));
        QVERIFY(store->_config_dirty_keys.empty());
    }

    void import_of_an_empty_object_falls_back_to_defaults() {
        const QString path = home_->file(QStringLiteral("empty.json"));
        support::write_file(path, "{}");
        FakeHost host;
        host.open_answer = path;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        store->import_config();
        QVERIFY(host.calls.contains(QStringLiteral("volume none")));
        QVERIFY(host.calls.contains(QStringLiteral("low-latency 1")));
        QVERIFY(host.calls.contains(QStringLiteral("record-enabled 0")));
        QVERIFY(host.calls.contains(QStringLiteral("theme light")));
        QCOMPARE(store->startup_action, QStringLiteral("lastPlaylist"));
        QCOMPARE(file_bytes(QDir(dir_).filePath(QStringLiteral("config.json"))), QByteArray("{}"));
    }

    void import_refuses_what_is_no_settings_object_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("array") << QByteArray("[1, 2]") << "Config file must contain a JSON object.";
        QTest::newRow("text") << QByteArray("\"settings\"") << "Config file must contain a JSON object.";
        QTest::newRow("number") << QByteArray("42") << "Config file must contain a JSON object.";
        QTest::newRow("not json") << QByteArray("{\"a\": ") << "Expecting value: line 1 column 7 (char 6)";
        QTest::newRow("missing") << QByteArray("<none>") << "No such file or directory";
    }
    void import_refuses_what_is_no_settings_object() {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        write_settings(dir_, J(R"({"theme": "dark"})"));
        const QByteArray before = file_bytes(QDir(dir_).filePath(QStringLiteral("config.json")));
        const QString path = home_->file(QStringLiteral("in.json"));
        if (content != "<none>") support::write_file(path, content);
        FakeHost host;
        host.open_answer = path;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        store->_update_config_value("unsaved", 1);
        store->import_config();
        QCOMPARE(prompts.calls.size(), qsizetype(1));
        QCOMPARE(prompts.calls.front().kind, QStringLiteral("warning"));
        QCOMPARE(prompts.calls.front().title, QStringLiteral("Import Failed"));
        QCOMPARE(prompts.calls.front().text, QStringLiteral("Could not import configuration:\n") + reason);
        QCOMPARE(store->config, J(R"({"theme": "dark", "unsaved": 1})"));
        QVERIFY(store->_config_dirty_keys.contains("unsaved"));
        QCOMPARE(file_bytes(QDir(dir_).filePath(QStringLiteral("config.json"))), before);
        QCOMPARE(host.calls.size(), qsizetype(1));  // only the dialog
    }

    void cancelled_dialogs_change_nothing() {
        FakeHost host;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        store->_update_config_value("k", 1);
        store->export_config();
        store->import_config();
        QCOMPARE(host.calls.size(), qsizetype(2));
        QVERIFY(prompts.calls.isEmpty());
        QCOMPARE(store->config, J(R"({"k": 1})"));
        QVERIFY(!QFile::exists(QDir(dir_).filePath(QStringLiteral("config.json"))));
    }

    void failed_export_is_reported() {
        FakeHost host;
        host.save_answer = home_->file(QStringLiteral("no/such/folder/out.json"));
        support::PromptRecorder prompts;
        auto store = make_store(dir_, {}, &host, false);
        store->export_config();
        QCOMPARE(prompts.calls.size(), qsizetype(1));
        QCOMPARE(prompts.calls.front().title, QStringLiteral("Export Failed"));
        QVERIFY(prompts.calls.front().text.startsWith(QStringLiteral("Could not export configuration:\n")));
    }
};

QTEST_MAIN(ConfigStartupTest)
#include "test_config_startup.moc"
