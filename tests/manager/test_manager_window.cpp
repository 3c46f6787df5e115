// The playlist manager in the real main window under Xvfb, with loopback
// servers: Ctrl+P opens it; a playlist added from a file is stored as a copy,
// opened, edited, reopened by double-click and removed while open; removing
// a playlist while another one opens leaves that opening going, and removing
// the one being opened drops it; a stored copy that is gone is never
// downloaded; an account is added with its guide status, edited (its copies
// follow), asked for its information and removed with its password gone from
// the file and the credential store; accounts without a name can be edited
// and removed; every writer of the lists changes its own entry only.
#include "config/sources.h"
#include "window/main_window.h"

#include "config/config_store.h"
#include "config/secret_store.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "manager/playlist_edit_form.h"
#include "manager/playlist_manager_dialog.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "support/http_server.h"
#include "support/list_rows.h"
#include "manager_dialogs.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/xtream_server.h"
#include "area/ui.h"
#include "area/window_support.h"
#include "xtream/xtream.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using support::texts;

constexpr int LONG = 30000;

QString config_file() { return QDir(window::config_dir()).filePath(QStringLiteral("config.json")); }

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using support::click_ok;
using support::find;

const char* const MANY_SOURCES = R"({"savedPlaylists": {"b": "http://h/b", "Sport 2": "http://h/2", "A": "http://h/a",
                        "Sport 10": "http://h/10"},
                        "xtreamAccounts": [{"name": "Z", "server": "http://z", "username": "u", "password": "p"},
                                           {"name": "Y", "server": "http://y", "username": "u", "password": ""},
                                           {"name": "", "server": "http://x", "username": "u", "password": "p"}]})";
const char* const GONE_COPY = R"({"savedPlaylists": {"Gone": {"mode": "file", "value": "/nonexistent/gone.m3u"}},
                                   "lastPlaylistURL": "/nonexistent/gone.m3u"})";
const char* const ACCOUNT_INFO_REPLY = R"({"user_info": {"username": "me", "status": "Active",
                           "exp_date": "1700000000", "allowed_output_formats": ["m3u8", "ts"]},
                           "server_info": {"url": "example", "port": "80", "timezone": "UTC"}})";
const char* const UNNAMED_ACCOUNTS = R"({"xtreamAccounts": [{"name": "", "server": "http://a", "username": "u1", "password": "p1"},
                                           {"server": "http://b", "username": "u2", "password": "p2"}]})";
const char* const NAMED_ACCOUNT = R"({"xtreamAccounts": [{"name": "Named", "server": "http://a", "username": "u1", "password": "p1"}]})";

// Settings of older and newer shapes at once: a plain playlist text, an
// entry that is no record, an older source member, members this version does
// not know (also inside a choice), accounts the list does not show (no
// record, no server, null) between the ones it shows, a user name stored as
// a number, an offset stored as text, guide and cache status.
const char* const MIXED_SOURCES = R"({"savedPlaylists": {"Plain": "http://h/plain.m3u",
    "Home": {"mode": "url", "value": "http://h/home.m3u", "epg_size": 5, "cache_size": 7, "colour": "red",
             "userAgent": {"enabled": true, "value": "Mine/1", "note": 1}},
    "Odd": 7, "Old": {"mode": "url", "url": "http://h/old.m3u"}},
  "xtreamAccounts": ["not an account",
    {"id": "a1", "name": "A", "server": "http://127.0.0.1:9", "username": "u", "password": "p", "note": {"kept": [1, 2.0]}},
    {"id": "b2", "name": "B", "server": "http://127.0.0.1:9", "username": 12345, "password": "p", "epg_offset": "2",
     "epg_size": 9, "epg_last_update": "2026-01-01 10:00:00", "extra": true},
    {"id": "c3", "name": "C", "username": "u"},
    null,
    {"id": "d4", "name": "D", "server": "http://127.0.0.1:9", "username": "u", "password": "p"}]})";
const char* const MIXED_PLAYLISTS = R"({"Plain": "http://h/plain.m3u",
    "Home": {"mode": "url", "value": "http://h/home.m3u", "epg_size": 5, "cache_size": 7, "colour": "red",
             "userAgent": {"enabled": true, "value": "Mine/1", "note": 1}},
    "Odd": 7, "Old": {"mode": "url", "url": "http://h/old.m3u"}})";
const char* const MIXED_ACCOUNTS = R"(["not an account",
    {"id": "a1", "name": "A", "server": "http://127.0.0.1:9", "username": "u", "password": "p", "note": {"kept": [1, 2.0]}},
    {"id": "b2", "name": "B", "server": "http://127.0.0.1:9", "username": 12345, "password": "p", "epg_offset": "2",
     "epg_size": 9, "epg_last_update": "2026-01-01 10:00:00", "extra": true},
    {"id": "c3", "name": "C", "username": "u"},
    null,
    {"id": "d4", "name": "D", "server": "http://127.0.0.1:9", "username": "u", "password": "p"}])";
const char* const ACCOUNTS_WITHOUT_A = R"(["not an account",
    {"id": "b2", "name": "B", "server": "http://127.0.0.1:9", "username": 12345, "password": "p", "epg_offset": "2",
     "epg_size": 9, "epg_last_update": "2026-01-01 10:00:00", "extra": true},
    {"id": "c3", "name": "C", "username": "u"},
    null,
    {"id": "d4", "name": "D", "server": "http://127.0.0.1:9", "username": "u", "password": "p"}])";
const char* const ACCOUNTS_B_EDITED = R"(["not an account",
    {"id": "a1", "name": "A", "server": "http://127.0.0.1:9", "username": "u", "password": "p", "note": {"kept": [1, 2.0]}},
    {"id": "c3", "name": "C", "username": "u"},
    null,
    {"id": "d4", "name": "D", "server": "http://127.0.0.1:9", "username": "u", "password": "p"},
    {"id": "b2", "name": "B", "server": "http://127.0.0.1:9", "username": "12345", "password": "p2", "epg_offset": 2,
     "extra": true, "epg_url": "", "epg_auto": true, "userAgent": {"enabled": false, "value": ""},
     "proxy": {"enabled": false, "name": ""}}])";
const char* const ACCOUNTS_A_ADDED = R"(["not an account",
    {"id": "b2", "name": "B", "server": "http://127.0.0.1:9", "username": 12345, "password": "p", "epg_offset": "2",
     "epg_size": 9, "epg_last_update": "2026-01-01 10:00:00", "extra": true},
    {"id": "c3", "name": "C", "username": "u"},
    null,
    {"id": "d4", "name": "D", "server": "http://127.0.0.1:9", "username": "u", "password": "p"},
    {"name": "A", "username": "n", "password": "np", "server": "http://127.0.0.1:9", "epg_url": "", "epg_auto": true,
     "epg_offset": 0, "userAgent": {"enabled": false, "value": ""}, "proxy": {"enabled": false, "name": ""}, "id": "a1"}])";
const char* const ACCOUNTS_A_OPENED = R"(["not an account",
    {"id": "b2", "name": "B", "server": "http://127.0.0.1:9", "username": 12345, "password": "p", "epg_offset": "2",
     "epg_size": 9, "epg_last_update": "2026-01-01 10:00:00", "extra": true},
    {"id": "c3", "name": "C", "username": "u"},
    null,
    {"id": "d4", "name": "D", "server": "http://127.0.0.1:9", "username": "u", "password": "p"},
    {"id": "a1", "name": "A", "server": "http://127.0.0.1:9", "username": "u", "password": "p", "note": {"kept": [1, 2.0]},
     "epg_url": "", "epg_auto": true, "epg_offset": 0, "epg_path": "", "userAgent": {"enabled": false, "value": ""},
     "proxy": {"enabled": false, "name": ""}}])";
const char* const PLAYLISTS_HOME_EDITED = R"({"Plain": "http://h/plain.m3u", "Odd": 7,
    "Old": {"mode": "url", "url": "http://h/old.m3u"},
    "Home": {"mode": "url", "value": "http://h/home.m3u", "colour": "red",
             "userAgent": {"enabled": true, "value": "Mine/1", "note": 1}, "epg_url": "", "epg_auto": true,
             "epg_offset": 0, "proxy": {"enabled": false, "name": ""}, "cache_size": 7}})";
const char* const PLAYLISTS_OLD_EDITED = R"({"Plain": "http://h/plain.m3u",
    "Home": {"mode": "url", "value": "http://h/home.m3u", "epg_size": 5, "cache_size": 7, "colour": "red",
             "userAgent": {"enabled": true, "value": "Mine/1", "note": 1}},
    "Odd": 7,
    "Old": {"mode": "url", "value": "http://h/old.m3u", "epg_url": "", "epg_auto": true, "epg_offset": 0,
            "userAgent": {"enabled": false, "value": ""}, "proxy": {"enabled": false, "name": ""}}})";
const char* const PLAYLISTS_WITHOUT_PLAIN = R"({
    "Home": {"mode": "url", "value": "http://h/home.m3u", "epg_size": 5, "cache_size": 7, "colour": "red",
             "userAgent": {"enabled": true, "value": "Mine/1", "note": 1}},
    "Odd": 7, "Old": {"mode": "url", "url": "http://h/old.m3u"}})";

const char* const TWO_PLAYLISTS = "{\"savedPlaylists\": {\"A\": \"http://h/a\", \"B\": \"http://h/b\"}}";

const QByteArray PLAYLIST = "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://s/1\n"
                            "#EXTINF:-1 group-title=\"Sport\",Two\nhttp://s/2\n";
const QByteArray OTHER_PLAYLIST = "#EXTM3U\n#EXTINF:-1 group-title=\"Films\",Three\nhttp://s/3\n";

}  // namespace

class TestManagerWindow : public QObject {
    Q_OBJECT
    std::shared_ptr<config::MemorySecretStore> secrets_;
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<MainWindow> w_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    // Answers the forms opened inside the manager: fills them and says how
    // they end (QDialog::Accepted or Rejected).
    std::function<int(QDialog&)> form_;

    void make_window(const QByteArray& config) {
        support::write_file(config_file(), config);
        w_ = std::make_unique<MainWindow>();
        if (w_->ui().videoPlaceholderVideo != nullptr) w_->ui().videoPlaceholderVideo->cleanup();
        w_->ui().videoWidget->cleanup();
        w_->resize(1000, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void answer_dialogs(const support::ManagerAction& act) { support::answer_manager_dialogs(*prompts_, act, form_); }
    // Opens the manager and lets `act` work in it while it runs.
    void with_manager(const support::ManagerAction& act) {
        support::with_manager(*prompts_, form_, act, [this] { w_->manager().show_playlist_manager(); });
    }
    Json config_value(const char* key) { return core::member(w_->settings().config, key); }
    bool loaded(const QString& name) const {
        return w_->playlists().current_playlist_key() == std::optional<QString>(name) &&
               w_->ui().sidebar->count() > 0;
    }
    QString last_prompt(const QString& kind) const {
        for (auto it = prompts_->calls.crbegin(); it != prompts_->calls.crend(); ++it)
            if (it->kind == kind) return it->title + u" | "_qs + it->text;
        return {};
    }

private Q_SLOTS:
    void initTestCase() {
        secrets_ = std::make_shared<config::MemorySecretStore>();
        MainWindow::use_secret_store(secrets_);
    }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(u"rec"_qs));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(u"shots"_qs));
        server_ = std::make_unique<support::LoopbackServer>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        support::hold_stdin();
    }
    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        prompts_.reset();
        server_.reset();
        home_.reset();
    }

    void ctrl_p_opens_the_manager_with_both_lists() {
        make_window(MANY_SOURCES);
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        bool seen = false;
        answer_dialogs([&](manager::PlaylistManagerDialog& d) {
            seen = true;
            QCOMPARE(d.windowTitle(), u"Manage Playlists"_qs);
            QCOMPARE(find<QTabWidget>(d, "tabs")->currentIndex(), 0);
            QCOMPARE(texts(find<QListWidget>(d, "playlist_list")),
                     QStringList({u"A"_qs, u"Sport 10"_qs, u"Sport 2"_qs, u"b"_qs}));
            // Y's password is not there (a credential store that could not
            // give it): Y is listed still, to take it again.
            QCOMPARE(texts(find<QListWidget>(d, "xtream_list")), QStringList({u"Z"_qs, u"Y"_qs, u"http://x"_qs}));
            // No row chosen: the lines tell of no source (a guide may well be loaded).
            QCOMPARE(find<QLabel>(d, "playlist_epg_status")->text(), QString());
            QCOMPARE(find<QLabel>(d, "xtream_epg_status")->text(), QString());
            QVERIFY(w_->manager().playlist_manager() == &d);
            // Nothing selected: every button that acts on a row only warns.
            find<QPushButton>(d, "remove_button")->click();
            QCOMPARE(last_prompt(u"warning"_qs), u"No Selection | Please select a playlist to remove."_qs);
            find<QPushButton>(d, "info_xtream_button")->click();
            QCOMPARE(last_prompt(u"warning"_qs), u"No Selection | Please select an account to view info."_qs);
            // A URL playlist without a cached copy.
            find<QListWidget>(d, "playlist_list")->setCurrentRow(0);
            QCOMPARE(find<QLabel>(d, "playlist_epg_status")->text(), u"Playlist: Not cached"_qs);
        });
        QTest::keyClick(w_.get(), Qt::Key_P, Qt::ControlModifier);
        prompts_->on_dialog = {};
        QVERIFY(seen);
        QVERIFY(w_->manager().playlist_manager() == nullptr);
    }

    void a_playlist_from_a_file_is_stored_opened_edited_and_removed_while_open() {
        make_window("{}");
        const QString original = home_->file(u"chosen/My list.m3u"_qs);
        support::write_file(original, PLAYLIST);

        // Add from the file.
        form_ = [&](QDialog& d) {
            if (d.windowTitle() != u"Add Playlist"_qs) return int(QDialog::Rejected);
            find<QLineEdit>(d, "playlist_name_input")->setText(u"Mine"_qs);
            find<QCheckBox>(d, "import_file_checkbox")->setChecked(true);
            find<QLineEdit>(d, "playlist_file_input")->setText(original);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QPushButton>(d, "add_button")->click();
            QCOMPARE(texts(find<QListWidget>(d, "playlist_list")), QStringList({u"Mine"_qs}));
        });
        const QString stored = core::to_qstring(config_value("savedPlaylists")["Mine"]["value"]);
        QCOMPARE(QFileInfo(stored).absolutePath(), QDir(window::config_dir()).filePath(u"playlists"_qs));
        QCOMPARE(read_all(stored), PLAYLIST);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Mine"_qs), LONG);

        // Edit: the seven fields, the mode kept, the guide's status and the
        // older source fields gone; the cached copy's status stays with its
        // unchanged address.
        Json saved = config_value("savedPlaylists");
        saved["Mine"]["epg_size"] = 5;
        saved["Mine"]["cache_last_error"] = "x";
        saved["Mine"]["url"] = "http://old";
        w_->settings()._update_config_value("savedPlaylists", saved);
        form_ = [&](QDialog& d) {
            if (d.windowTitle() != u"Edit Playlist"_qs) return int(QDialog::Rejected);
            if (find<QLineEdit>(d, "playlist_url_input")->text() != stored) return int(QDialog::Rejected);
            find<QSpinBox>(d, "epg_offset_spin")->setValue(5);
            find<QCheckBox>(d, "epg_auto_checkbox")->setChecked(false);
            find<QLineEdit>(d, "epg_url_input")->setText(u"  http://g/x.xml  "_qs);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "playlist_list")->setCurrentRow(0);
            find<QPushButton>(d, "edit_button")->click();
        });
        const Json entry = config_value("savedPlaylists")["Mine"];
        QStringList keys;
        for (auto it = entry.begin(); it != entry.end(); ++it) keys << core::qs(it.key());
        QCOMPARE(keys, QStringList({u"mode"_qs, u"value"_qs, u"epg_url"_qs, u"epg_auto"_qs, u"epg_offset"_qs,
                                    u"userAgent"_qs, u"proxy"_qs, u"cache_last_error"_qs}));
        QCOMPARE(entry["cache_last_error"], Json("x"));
        QCOMPARE(core::to_qstring(entry["mode"]), u"file"_qs);
        QCOMPARE(core::to_qstring(entry["epg_url"]), u"http://g/x.xml"_qs);
        QCOMPARE(entry["epg_offset"], Json(5));
        QCOMPARE(entry["epg_auto"], Json(false));

        // A double-click opens it again from its stored copy.
        w_->playlists().unload_playlist();
        QVERIFY(!loaded(u"Mine"_qs));
        int result = -1;
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "playlist_list");
            Q_EMIT list->itemDoubleClicked(list->item(0));
            result = d.result();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Mine"_qs), LONG);
        QCOMPARE(w_->playlists().current_playlist_name(), u"Mine"_qs);

        // Removing it while open unloads it and says so; the copy stays.
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "playlist_list")->setCurrentRow(0);
            find<QPushButton>(d, "remove_button")->click();
            QCOMPARE(find<QListWidget>(d, "playlist_list")->count(), 0);
            QCOMPARE(find<QLabel>(d, "playlist_epg_status")->text(), QString());
        });
        QCOMPARE(last_prompt(u"question"_qs), u"Confirm Remove | Remove playlist 'Mine'?"_qs);
        QCOMPARE(last_prompt(u"information"_qs),
                 u"Playlist Removed | The playlist was removed and unloaded from the player."_qs);
        // The sidebar shows the start state, whose lists still work.
        const QStringList start{u"Favorite Streams"_qs, u"Recent Streams"_qs, u"Watch Later"_qs};
        QTRY_COMPARE(texts(w_->ui().sidebar), start);
        w_->sidebar().on_sidebar_clicked(w_->ui().sidebar->item(1));
        QVERIFY(w_->sidebar().is_showing_recent());
        QVERIFY(texts(w_->ui().sidebar) != start);
        w_->lists().on_back_clicked();
        QVERIFY(!w_->sidebar().is_showing_recent());
        QTRY_COMPARE(texts(w_->ui().sidebar), start);
        QVERIFY(!config_value("savedPlaylists").contains("Mine"));
        QCOMPARE(core::to_qstring(config_value("lastPlaylistURL")), QString());
        QVERIFY(!w_->playlists().current_playlist_key().has_value());
        QVERIFY(w_->playlists().channels().isEmpty());
        QVERIFY(!w_->windowTitle().contains(u"Mine"_qs));
        QVERIFY(QFileInfo::exists(stored));
    }

    // A file's path typed where the address goes opens at once, as a file
    // chosen with Browse does, and is kept as typed.
    void a_file_path_typed_as_the_address_opens_at_once() {
        make_window("{}");
        const QString typed = home_->file(u"typed/Typed list.m3u"_qs);
        support::write_file(typed, PLAYLIST);
        form_ = [&](QDialog& d) {
            if (d.windowTitle() != u"Add Playlist"_qs) return int(QDialog::Rejected);
            find<QLineEdit>(d, "playlist_name_input")->setText(u"Typed"_qs);
            find<QLineEdit>(d, "playlist_url_input")->setText(u"  "_qs + typed + u" "_qs);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) { find<QPushButton>(d, "add_button")->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Typed"_qs), LONG);
        QCOMPARE(last_prompt(u"warning"_qs), QString());
        QCOMPARE(core::to_qstring(config_value("savedPlaylists")["Typed"]["value"]), typed);
        QCOMPARE(w_->playlists().current_playlist_source(), typed);
    }

    // A playlist added while another is open, then a removal before the new
    // one's download is in: removing the open one leaves the opening going
    // (it opens, or tells why it could not); removing the one being opened
    // drops that opening and keeps the open one.
    void removing_a_playlist_while_another_opens_data() {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<int>("status");  // what the added playlist's server answers
        QTest::newRow("the open one; the added one opens") << "First" << 200;
        QTest::newRow("the open one; the added one fails") << "First" << 404;
        QTest::newRow("the one being opened") << "Second" << 200;
    }
    void removing_a_playlist_while_another_opens() {
        QFETCH(QString, removed);
        QFETCH(int, status);
        // The added playlist's answer waits until the removal is done.
        auto go = std::make_shared<std::atomic<bool>>(false);
        server_->route(u"/first.m3u"_qs, support::Response::with_body(PLAYLIST, "audio/x-mpegurl"));
        server_->route(u"/second.m3u"_qs, support::Handler([go, status](const support::Request&) {
            for (int i = 0; i < 3000 && !go->load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            support::Response r = support::Response::with_body(OTHER_PLAYLIST, "audio/x-mpegurl");
            r.status = status;
            return r;
        }));
        const QString first = server_->url(u"/first.m3u"_qs);
        const QString second = server_->url(u"/second.m3u"_qs);
        Json config = Json::object();
        config["savedPlaylists"] = Json{{"First", Json{{"mode", "url"}, {"value", core::ss(first)}}}};
        make_window(QByteArray::fromStdString(config.dump()));
        w_->playlists().load_playlist_from_url(first, u"First"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"First"_qs), LONG);
        QCOMPARE(core::to_qstring(config_value("lastPlaylistURL")), first);

        form_ = [&](QDialog& d) {
            if (d.windowTitle() != u"Add Playlist"_qs) return int(QDialog::Rejected);
            find<QLineEdit>(d, "playlist_name_input")->setText(u"Second"_qs);
            find<QLineEdit>(d, "playlist_url_input")->setText(second);
            click_ok(d);
            return d.result();
        };
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QPushButton>(d, "add_button")->click();
            auto* list = find<QListWidget>(d, "playlist_list");
            QCOMPARE(texts(list), QStringList({u"First"_qs, u"Second"_qs}));
            QTRY_VERIFY_WITH_TIMEOUT(server_->hits(u"/second.m3u"_qs) == 1, LONG);
            list->setCurrentRow(int(texts(list).indexOf(removed)));
            find<QPushButton>(d, "remove_button")->click();
        });
        QVERIFY(!config_value("savedPlaylists").contains(core::ss(removed)));
        // While the added one is still on its way, the overlay says so.
        QCOMPARE(w_->ui().loadingOverlay->isVisible(), removed == u"First"_qs);
        go->store(true);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), LONG);
        QTRY_VERIFY_WITH_TIMEOUT(!w_->ui().loadingOverlay->isVisible(), LONG);

        if (removed == u"Second"_qs) {
            QVERIFY(loaded(u"First"_qs));
            QCOMPARE(core::to_qstring(config_value("lastPlaylistURL")), first);
            QCOMPARE(prompts_->count(u"information"_qs), 0);
            QCOMPARE(prompts_->count(u"warning"_qs), 0);
            return;
        }
        QCOMPARE(last_prompt(u"information"_qs),
                 u"Playlist Removed | The playlist was removed and unloaded from the player."_qs);
        if (status == 200) {
            QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Second"_qs), LONG);
            QCOMPARE(w_->playlists().current_playlist_source(), second);
            QCOMPARE(core::to_qstring(config_value("lastPlaylistURL")), second);
            QVERIFY(w_->windowTitle().contains(u"Second"_qs));
        } else {
            QVERIFY2(last_prompt(u"warning"_qs).startsWith(u"Error | Failed to download playlist:\n"_qs),
                     qPrintable(last_prompt(u"warning"_qs)));
            QVERIFY(!w_->playlists().current_playlist_key().has_value());
            QTRY_COMPARE(texts(w_->ui().sidebar),
                         (QStringList{u"Favorite Streams"_qs, u"Recent Streams"_qs, u"Watch Later"_qs}));
            QCOMPARE(core::to_qstring(config_value("lastPlaylistURL")), QString());
        }
    }

    void a_stored_copy_that_is_gone_is_never_downloaded() {
        make_window(GONE_COPY);
        int result = -1;
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "playlist_list");
            list->setCurrentRow(0);
            Q_EMIT list->itemDoubleClicked(list->item(0));
            result = d.result();
            find<QPushButton>(d, "reload_button")->click();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(prompts_->count(u"warning"_qs), 2);
        QCOMPARE(last_prompt(u"warning"_qs),
                 u"Reload Playlist | Failed to read playlist file:\n/nonexistent/gone.m3u"_qs);
        QStringList warnings;
        for (const support::PromptCall& c : prompts_->calls)
            if (c.kind == u"warning") warnings << c.text;
        QCOMPARE(warnings.first(), u"The playlist file is missing.\n/nonexistent/gone.m3u"_qs);
        QVERIFY(!w_->playlists().current_playlist_key().has_value());

        // Nor by the next start, which opens the last playlist: the file is
        // named as missing, never taken for an address.
        prompts_->calls.clear();
        w_->settings()._run_startup_action();
        QCOMPARE(last_prompt(u"warning"_qs), u"Error | The playlist file is missing.\n/nonexistent/gone.m3u"_qs);
        QVERIFY(!w_->playlists().current_playlist_key().has_value());
        QCOMPARE(server_->requests().size(), 0);
    }

    void an_account_is_added_edited_informed_and_removed() {
        server_->route(u"/player_api.php"_qs,
                       support::Response::with_body(ACCOUNT_INFO_REPLY,
                                                    "application/json"));
        make_window("{}");
        const QString host = server_->base_url();

        // Add.
        form_ = [&](QDialog& d) {
            if (d.windowTitle() != u"Xtream API Account"_qs) return int(QDialog::Rejected);
            auto* pass = find<QLineEdit>(d, "pass_input");
            if (pass->echoMode() != QLineEdit::Password) return int(QDialog::Rejected);
            find<QLineEdit>(d, "name_input")->setText(u"Acc"_qs);
            find<QLineEdit>(d, "user_input")->setText(u"me"_qs);
            pass->setText(u" s3cret! "_qs);
            find<QLineEdit>(d, "server_input")->setText(host);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QPushButton>(d, "add_xtream_button")->click();
            auto* list = find<QListWidget>(d, "xtream_list");
            QCOMPARE(texts(list), QStringList({u"Acc"_qs}));
            list->setCurrentRow(0);
            // The background guide download fails (no guide here): the status
            // line says why, and names no last update, since none brought a guide.
            QTRY_VERIFY_WITH_TIMEOUT(find<QLabel>(d, "xtream_epg_status")->text().startsWith(u"Error: "_qs), LONG);
            QVERIFY(!find<QLabel>(d, "xtream_epg_status")->text().contains(u"Last TV guide update"_qs));
        });
        QCOMPARE(core::to_qstring(config_value("xtreamAccounts")[0]["password"]), u"s3cret!"_qs);

        // Its copies elsewhere, as loading and watch later leave them.
        Json copy = config_value("xtreamAccounts")[0];
        w_->settings()._update_config_value("lastXtreamAccount", copy);
        w_->settings()._update_config_value("watchLater", Json::array({Json{{"key", "movie:1"}, {"type", "movie"},
                                                                            {"id", "1"}, {"account", copy}}}));
        w_->settings()._flush_config_now();
        QVERIFY(secrets_->contents().values().contains(u"s3cret!"_qs));

        // Edit: masked on opening with the stored values; a new password and agent.
        form_ = [&](QDialog& d) {
            if (find<QLineEdit>(d, "name_input")->text() != u"Acc"_qs ||
                find<QLineEdit>(d, "pass_input")->text() != u"s3cret!"_qs ||
                find<QLineEdit>(d, "pass_input")->echoMode() != QLineEdit::Password ||
                find<QPushButton>(d, "toggle_pass_btn")->toolTip() != u"Show password"_qs)
                return int(QDialog::Rejected);
            find<QPushButton>(d, "toggle_pass_btn")->setChecked(true);
            if (find<QLineEdit>(d, "pass_input")->echoMode() != QLineEdit::Normal) return int(QDialog::Rejected);
            find<QLineEdit>(d, "pass_input")->setText(u"n3w"_qs);
            find<QCheckBox>(d, "ua_checkbox")->setChecked(true);
            find<QLineEdit>(d, "ua_input")->setText(u"Own/2.0"_qs);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "xtream_list");
            list->setCurrentRow(0);
            find<QPushButton>(d, "edit_xtream_button")->click();
            QCOMPARE(texts(list), QStringList({u"Acc"_qs}));

            // Information: in a worker, with the account's own agent.
            list->setCurrentRow(0);
            find<QPushButton>(d, "info_xtream_button")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!last_prompt(u"information"_qs).isEmpty(), LONG);
        });
        const Json account = config_value("xtreamAccounts")[0];
        QCOMPARE(core::to_qstring(account["password"]), u"n3w"_qs);
        QCOMPARE(core::to_qstring(account["userAgent"]["value"]), u"Own/2.0"_qs);
        QCOMPARE(core::to_qstring(config_value("lastXtreamAccount")["password"]), u"n3w"_qs);
        QCOMPARE(core::to_qstring(config_value("watchLater")[0]["account"]["password"]), u"n3w"_qs);

        const support::PromptCall info = prompts_->calls.last();
        QCOMPARE(info.title, u"Xtream API Account Info"_qs);
        const QStringList lines = info.text.split(u"<br>"_qs);
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines[1], u"<b>Password:</b> "_qs + QString(8, QChar(0x2022)));
        QCOMPARE(lines[5], u"<b>Expires:</b> 2023-11-14 22:13:20 UTC"_qs);
        QVERIFY(!info.text.contains(u"n3w"_qs));
        QList<support::Request> asked;
        for (const support::Request& r : server_->requests())
            if (r.path == "/player_api.php") asked << r;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].query, QByteArray("username=me&password=n3w"));
        QCOMPARE(asked[0].headers.value("user-agent"), QByteArray("Own/2.0"));

        // Remove: the account is gone; its copies stay as they were (the
        // watch-later entry still opens its movie), sharing the account's one
        // credential item, and no password reaches the file.
        const Json last_before = config_value("lastXtreamAccount");
        const Json later_before = config_value("watchLater");
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "xtream_list")->setCurrentRow(0);
            find<QPushButton>(d, "remove_xtream_button")->click();
            QCOMPARE(find<QListWidget>(d, "xtream_list")->count(), 0);
        });
        QCOMPARE(last_prompt(u"question"_qs), u"Confirm Remove | Remove account 'Acc'?"_qs);
        QCOMPARE(config_value("xtreamAccounts"), Json::array());
        QCOMPARE(config_value("lastXtreamAccount"), last_before);
        QCOMPARE(config_value("watchLater"), later_before);
        w_->settings()._flush_config_now();
        const QByteArray file = read_all(config_file());
        QVERIFY(!file.isEmpty());
        QVERIFY(!file.contains("n3w") && !file.contains("s3cret"));
        QCOMPARE(secrets_->contents().values().count(u"n3w"_qs), 1);
        QVERIFY(!secrets_->contents().values().contains(u"s3cret!"_qs));
        // Read again at the next start, the entry has what it needs to play.
        w_.reset();
        make_window(read_all(config_file()));
        QCOMPARE(core::to_qstring(config_value("watchLater")[0]["account"]["password"]), u"n3w"_qs);
        QCOMPARE(core::to_qstring(config_value("watchLater")[0]["account"]["server"]), host);
    }

    void accounts_without_a_name_can_be_edited_and_removed() {
        make_window(UNNAMED_ACCOUNTS);
        form_ = [&](QDialog& d) {
            if (!find<QLineEdit>(d, "name_input")->text().isEmpty() ||
                find<QLineEdit>(d, "server_input")->text() != u"http://a"_qs)
                return int(QDialog::Rejected);
            find<QLineEdit>(d, "name_input")->setText(u"Named"_qs);
            click_ok(d);
            return d.result();
        };
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "xtream_list");
            QCOMPARE(texts(list), QStringList({u"http://a"_qs, u"http://b"_qs}));
            list->setCurrentRow(0);
            find<QPushButton>(d, "edit_xtream_button")->click();
            QCOMPARE(texts(list), QStringList({u"http://b"_qs, u"Named"_qs}));
            list->setCurrentRow(0);
            find<QPushButton>(d, "remove_xtream_button")->click();
            QCOMPARE(texts(list), QStringList({u"Named"_qs}));
        });
        const Json accounts = config_value("xtreamAccounts");
        QCOMPARE(accounts.size(), size_t(1));
        QCOMPARE(core::to_qstring(accounts[0]["name"]), u"Named"_qs);
        QCOMPARE(core::to_qstring(accounts[0]["password"]), u"p1"_qs);
        QCOMPARE(prompts_->count(u"warning"_qs), 0);
    }

    // "Update TV Guide" on the row of an account without a name (listed
    // under its server) updates that account's guide.
    void a_nameless_accounts_guide_is_updated_from_its_row() {
        support::Response guide = support::Response::with_body(
            "<tv><channel id='a'><display-name>A</display-name></channel><programme channel='a' "
            "start='20300101000000 +0000' stop='20300101010000 +0000'><title>T</title></programme></tv>\n" +
                QByteArray(2000, ' '),
            "application/xml");
        server_->route(u"/xmltv.php"_qs, guide);
        const QString host = server_->base_url();
        const Json nameless{{"server", core::ss(host)}, {"username", "u"}, {"password", "p"}};
        make_window(QByteArray::fromStdString(Json{{"xtreamAccounts", Json::array({nameless})}}.dump()));
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "xtream_list");
            QCOMPARE(texts(list), QStringList({host}));
            list->setCurrentRow(0);
            find<QPushButton>(d, "update_xtream_epg_button")->click();
            QCOMPARE(prompts_->count(u"warning"_qs), 0);
            QTRY_VERIFY2_WITH_TIMEOUT(find<QLabel>(d, "xtream_epg_status")->text().startsWith(u"Last TV guide update: "_qs),
                                      qPrintable(find<QLabel>(d, "xtream_epg_status")->text()), LONG);
        });
        QCOMPARE(server_->hits(u"/xmltv.php"_qs), 1);
    }

    // Correcting the password of the open account reaches its next request:
    // the account is opened again with what was saved.
    void an_edited_open_account_uses_its_new_password() {
        support::XtreamServer xt(u"me"_qs, u"right"_qs);
        xt.load_sample();
        const QString base = xt.base_url();
        make_window(QByteArray("{\"xtreamAccounts\": [{\"name\": \"Acc\", \"server\": \"") + base.toUtf8() +
                    "\", \"username\": \"me\", \"password\": \"wrong\"}]}");
        w_->xtream().load_xtream_account(u"Acc"_qs, u"me"_qs, u"wrong"_qs, base);
        QTRY_VERIFY_WITH_TIMEOUT(last_prompt(u"warning"_qs).contains(u"refused the login"_qs), LONG);
        form_ = [&](QDialog& d) {
            find<QLineEdit>(d, "pass_input")->setText(u"right"_qs);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "xtream_list")->setCurrentRow(0);
            find<QPushButton>(d, "edit_xtream_button")->click();
        });
        QCOMPARE(w_->xtream().xtream_account()->password, u"right"_qs);
        w_->xtream().load_xtream_categories(u"live"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(w_->xtream().xtream_level(), u"category_list"_qs, LONG);
        QStringList shown = texts(w_->ui().sidebar);
        shown.sort();
        QCOMPARE(shown, QStringList({u"Kids"_qs, u"News"_qs, u"Sports"_qs}));
        QCOMPARE(xt.api_requests().last().at(1).second, u"right"_qs);
        QCOMPARE(config_value("xtreamAccounts").size(), size_t(1));

        // A new user agent alone applies in place: the list stays where it is.
        form_ = [&](QDialog& d) {
            find<QCheckBox>(d, "ua_checkbox")->setChecked(true);
            find<QLineEdit>(d, "ua_input")->setText(u"Own/3.0"_qs);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "xtream_list")->setCurrentRow(0);
            find<QPushButton>(d, "edit_xtream_button")->click();
        });
        QCOMPARE(w_->xtream().xtream_level(), u"category_list"_qs);
        w_->xtream().load_xtream_categories(u"vod"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(texts(w_->ui().sidebar), QStringList({u"Films"_qs}), LONG);
        QByteArray agent;
        for (const support::Request& r : xt.http().requests())
            if (r.query.contains("get_vod_categories")) agent = r.headers.value("user-agent");
        QCOMPARE(agent, QByteArray("Own/3.0"));
    }

    // Opening an account stored without a name names it after its server in
    // its place; a second opening finds that same record.
    void opening_an_unnamed_account_never_duplicates_it() {
        support::XtreamServer xt(u"me"_qs, u"pw"_qs);
        const QString base = xt.base_url();
        make_window(QByteArray("{\"xtreamAccounts\": [{\"name\": \"\", \"server\": \"") + base.toUtf8() +
                    "/\", \"username\": \"me\", \"password\": \"pw\"}, {\"name\": \"Other\", \"server\": "
                    "\"http://o\", \"username\": \"u\", \"password\": \"p\"}]}");
        for (int round = 0; round < 2; ++round) {
            int result = -1;
            with_manager([&](manager::PlaylistManagerDialog& d) {
                auto* list = find<QListWidget>(d, "xtream_list");
                QCOMPARE(list->count(), 2);
                Q_EMIT list->itemDoubleClicked(list->item(round == 0 ? 0 : 1));
                result = d.result();
            });
            QCOMPARE(result, int(QDialog::Accepted));
            QVERIFY(w_->xtream().xtream_mode());
            const Json accounts = config_value("xtreamAccounts");
            QCOMPARE(accounts.size(), size_t(2));
            QCOMPARE(core::to_qstring(accounts[0]["name"]), u"Other"_qs);
            QCOMPARE(core::to_qstring(accounts[1]["name"]), base);
            QCOMPARE(core::to_qstring(accounts[1]["password"]), u"pw"_qs);
        }
    }

    // The information box says a refused login in words before the rows.
    void the_information_box_tells_a_refused_login_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("account_status");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        const int none = int(support::XtreamFault::None);
        QTest::newRow("wrong password") << "wrong" << "Active" << none << "information" << "none given";
        QTest::newRow("disabled account") << "pw" << "Disabled" << none << "information" << "Disabled";
        QTest::newRow("HTTP 401") << "pw" << "Active" << int(support::XtreamFault::Unauthorized) << "warning"
                                  << "HTTP 401";
    }
    void the_information_box_tells_a_refused_login() {
        QFETCH(QString, password);
        QFETCH(QString, account_status);
        QFETCH(int, fault);
        QFETCH(QString, kind);
        QFETCH(QString, status);
        support::XtreamServer xt(u"me"_qs, u"pw"_qs);
        xt.set_account_status(account_status);
        xt.set_fault(static_cast<support::XtreamFault>(fault));
        make_window(QByteArray("{\"xtreamAccounts\": [{\"name\": \"Acc\", \"server\": \"") + xt.base_url().toUtf8() +
                    "\", \"username\": \"me\", \"password\": \"" + password.toUtf8() + "\"}]}");
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "xtream_list")->setCurrentRow(0);
            find<QPushButton>(d, "info_xtream_button")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!last_prompt(kind).isEmpty(), LONG);
        });
        const QString refused = u"The server refused the login or the account is not active (status: %1)."_qs.arg(status);
        const QString shown = last_prompt(kind);
        if (kind == u"information") {
            QVERIFY2(shown.startsWith(u"Xtream API Account Info | <b>"_qs + refused + u"</b><br>"_qs), qPrintable(shown));
        } else {
            QVERIFY2(shown.startsWith(u"Xtream API Info | Failed to fetch info:\n"_qs + refused + u"\n"_qs),
                     qPrintable(shown));
        }
        QVERIFY(!shown.contains(password == u"wrong"_qs ? u"wrong"_qs : u"=pw"_qs));
    }

    void adding_under_a_name_in_use_asks_first() {
        make_window(NAMED_ACCOUNT);
        const auto fill = [&](QDialog& d) {
            find<QLineEdit>(d, "name_input")->setText(u"Named"_qs);
            find<QLineEdit>(d, "user_input")->setText(u"u9"_qs);
            find<QLineEdit>(d, "pass_input")->setText(u"p9"_qs);
            find<QLineEdit>(d, "server_input")->setText(u"http://z"_qs);
            click_ok(d);
            return d.result();
        };
        form_ = fill;
        prompts_->question_answers.enqueue(QMessageBox::No);
        with_manager([&](manager::PlaylistManagerDialog& d) { find<QPushButton>(d, "add_xtream_button")->click(); });
        QCOMPARE(last_prompt(u"question"_qs), u"Xtream API | An account named \"Named\" already exists. Replace it?"_qs);
        QCOMPARE(core::to_qstring(config_value("xtreamAccounts")[0]["username"]), u"u1"_qs);
        QCOMPARE(config_value("xtreamAccounts").size(), size_t(1));

        // Yes: the new account takes the name over, and the old one's copy follows it.
        w_->settings()._update_config_value("lastXtreamAccount", config_value("xtreamAccounts")[0]);
        form_ = fill;
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) { find<QPushButton>(d, "add_xtream_button")->click(); });
        QCOMPARE(config_value("xtreamAccounts").size(), size_t(1));
        QCOMPARE(core::to_qstring(config_value("xtreamAccounts")[0]["username"]), u"u9"_qs);
        QCOMPARE(core::to_qstring(config_value("lastXtreamAccount")["username"]), u"u9"_qs);
        QCOMPARE(core::to_qstring(config_value("lastXtreamAccount")["password"]), u"p9"_qs);
    }
    void the_account_form_opens_masked_and_hands_back_trimmed_values() {
        make_window("{}");
        manager::PlaylistManagerDialog dialog(*w_, w_.get());
        manager::AccountForm initial;
        initial.epg_offset = 30;
        initial.epg_url = u"http://g"_qs;
        QStringList seen;
        form_ = [&](QDialog& d) {
            auto* pass = find<QLineEdit>(d, "pass_input");
            auto* eye = find<QPushButton>(d, "toggle_pass_btn");
            auto* url = find<QLineEdit>(d, "epg_url_input");
            auto* automatic = find<QCheckBox>(d, "epg_auto_checkbox");
            seen << find<QSpinBox>(d, "epg_offset_spin")->text() << QString::number(url->isEnabled())
                 << QString::number(pass->echoMode() == QLineEdit::Password) << eye->toolTip();
            eye->setChecked(true);
            seen << QString::number(pass->echoMode() == QLineEdit::Normal) << eye->toolTip();
            automatic->setChecked(false);
            seen << QString::number(url->isEnabled());
            url->setText(u"  http://typed  "_qs);
            automatic->setChecked(true);
            find<QLineEdit>(d, "user_input")->setText(u"  a b  "_qs);
            pass->setText(u"  pw  "_qs);
            click_ok(d);
            return d.result();
        };
        answer_dialogs({});
        const std::optional<manager::AccountForm> got = dialog._prompt_xtream_fields(initial);
        QCOMPARE(seen, QStringList({u"24 h"_qs, u"0"_qs, u"1"_qs, u"Show password"_qs, u"1"_qs, u"Hide password"_qs,
                                    u"1"_qs}));
        QVERIFY(got.has_value());
        QCOMPARE(got->username, u"a b"_qs);
        QCOMPARE(got->password, u"pw"_qs);
        QCOMPARE(got->epg_url, u"http://typed"_qs);
        QVERIFY(got->epg_auto);
        QCOMPARE(got->epg_offset, 24);
        QCOMPARE(got->network.proxy.name, QString());

        // The next form opens masked again; Cancel hands back nothing.
        form_ = [&](QDialog& d) {
            seen = {QString::number(find<QLineEdit>(d, "pass_input")->echoMode() == QLineEdit::Password)};
            return int(QDialog::Rejected);
        };
        QVERIFY(!dialog._prompt_xtream_fields().has_value());
        QCOMPARE(seen, QStringList({u"1"_qs}));
        prompts_->on_dialog = {};
    }

    void reload_downloads_a_web_playlist_once_and_never_a_local_file() {
        // Slow enough that the second click finds the first download running.
        support::Response slow = support::Response::with_body(PLAYLIST, "audio/x-mpegurl");
        slow.drip_bytes = 16;
        slow.drip_interval_ms = 100;
        server_->route(u"/list.m3u"_qs, slow);
        const QString local = home_->file(u"local.m3u"_qs);
        support::write_file(local, PLAYLIST);
        Json config = Json::object();
        config["savedPlaylists"] = Json{{"Web", Json{{"mode", "url"}, {"value", core::ss(server_->url(u"/list.m3u"_qs))}}},
                                        {"Local", Json{{"mode", "file"}, {"value", core::ss(local)}}}};
        make_window(QByteArray::fromStdString(config.dump()));
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "playlist_list");
            QCOMPARE(texts(list), QStringList({u"Local"_qs, u"Web"_qs}));
            list->setCurrentRow(0);
            find<QPushButton>(d, "reload_button")->click();
            QCOMPARE(last_prompt(u"information"_qs),
                     u"Reload Playlist | This playlist is a local file, so there is nothing to download."_qs);
            QCOMPARE(find<QLabel>(d, "playlist_epg_status")->text(), u"TV guide not updated"_qs);
            list->setCurrentRow(1);
            find<QPushButton>(d, "reload_button")->click();
            find<QPushButton>(d, "reload_button")->click();
            // The finished download shows as the cached copy's line.
            QTRY_VERIFY_WITH_TIMEOUT(find<QLabel>(d, "playlist_epg_status")->text().startsWith(u"Playlist: Updated"_qs),
                                     LONG);
        });
        QCOMPARE(server_->hits(u"/list.m3u"_qs), 1);
    }

    // Typing meant for the switched-off guide address never renames the
    // playlist: a click on that field takes the focus from the name field.
    void typing_after_a_click_on_the_disabled_guide_field_renames_nothing() {
        make_window(TWO_PLAYLISTS);
        manager::PlaylistEdit initial;
        initial.name = u"Test TV"_qs;
        initial.source = u"http://h/a"_qs;
        initial.epg_auto = true;
        manager::PlaylistEditForm form(*w_, initial, w_.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* name = find<QLineEdit>(form, "playlist_name_input");
        auto* guide = find<QLineEdit>(form, "epg_url_input");
        QVERIFY(!guide->isEnabled());
        form.activateWindow();
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QTest::mouseClick(guide, Qt::LeftButton, {}, guide->rect().center());
        QTRY_VERIFY(!name->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), u"http://g/x.xml"_qs);
        QCOMPARE(form.values().name, u"Test TV"_qs);
        QCOMPARE(form.values().epg_url, QString());
    }

    void a_guide_update_by_hand_that_fails_says_why_in_full() {
        const QString guide_url = server_->url(u"/provider/guides/full-listing-for-all-countries/guide.xml"_qs);
        Json config = Json::object();
        config["savedPlaylists"] = Json{{"G", Json{{"mode", "url"}, {"value", core::ss(server_->url(u"/list.m3u"_qs))},
                                                   {"epg_url", core::ss(guide_url)}}}};
        make_window(QByteArray::fromStdString(config.dump()));
        const QString why = u"404 Client Error: Not Found for url: "_qs + guide_url;
        with_manager([&](manager::PlaylistManagerDialog& d) {
            d.resize(500, d.height());
            find<QListWidget>(d, "playlist_list")->setCurrentRow(0);
            find<QPushButton>(d, "update_epg_button")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!last_prompt(u"warning"_qs).isEmpty(), LONG);
            QCOMPARE(last_prompt(u"warning"_qs),
                     u"TV Guide | The TV guide of the playlist \"G\" could not be updated.\n\n"_qs + why);
            // Over the manager the user asked from, not behind it.
            const auto warned = std::find_if(prompts_->calls.crbegin(), prompts_->calls.crend(),
                                             [](const support::PromptCall& c) { return c.kind == u"warning"_qs; });
            QCOMPARE(warned->parent.data(), static_cast<QWidget*>(&d));
            // The status line keeps the whole text: wrapped, and whole in its tooltip.
            auto* status = find<QLabel>(d, "playlist_epg_status");
            QVERIFY2(status->text().contains(u"Error: "_qs + why), qPrintable(status->text()));
            QVERIFY(status->wordWrap());
            QCOMPARE(status->toolTip(), status->text());
        });
    }

    // Each writer of the source lists changes its own entry and nothing else:
    // every other element comes back as stored (unknown members, the
    // elements the list does not show, the order), and the entry it writes
    // keeps its identity and the members this version does not know.
    void every_writer_changes_only_its_own_entry_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("row");  // the row it works on
        QTest::addColumn<QByteArray>("accounts");
        QTest::addColumn<QByteArray>("playlists");
        QTest::newRow("edit account") << u"edit_xtream_button"_qs << u"B"_qs << QByteArray(ACCOUNTS_B_EDITED)
                                      << QByteArray(MIXED_PLAYLISTS);
        QTest::newRow("add account under a name in use")
            << u"add_xtream_button"_qs << u"A"_qs << QByteArray(ACCOUNTS_A_ADDED) << QByteArray(MIXED_PLAYLISTS);
        QTest::newRow("remove account") << u"remove_xtream_button"_qs << u"A"_qs << QByteArray(ACCOUNTS_WITHOUT_A)
                                        << QByteArray(MIXED_PLAYLISTS);
        QTest::newRow("open account") << u"xtream_list"_qs << u"A"_qs << QByteArray(ACCOUNTS_A_OPENED)
                                      << QByteArray(MIXED_PLAYLISTS);
        QTest::newRow("edit playlist") << u"edit_button"_qs << u"Home"_qs << QByteArray(MIXED_ACCOUNTS)
                                       << QByteArray(PLAYLISTS_HOME_EDITED);
        QTest::newRow("edit playlist of an older shape")
            << u"edit_button"_qs << u"Old"_qs << QByteArray(MIXED_ACCOUNTS) << QByteArray(PLAYLISTS_OLD_EDITED);
        QTest::newRow("remove playlist") << u"remove_button"_qs << u"Plain"_qs << QByteArray(MIXED_ACCOUNTS)
                                         << QByteArray(PLAYLISTS_WITHOUT_PLAIN);
    }
    void every_writer_changes_only_its_own_entry() {
        QFETCH(QString, writer);
        QFETCH(QString, row);
        QFETCH(QByteArray, accounts);
        QFETCH(QByteArray, playlists);
        make_window(MIXED_SOURCES);
        QCOMPARE(config_value("xtreamAccounts"), *core::parse_json(std::string_view(MIXED_ACCOUNTS)));
        form_ = [&](QDialog& d) {
            if (d.windowTitle() == u"Xtream API Account"_qs) {
                if (writer == u"add_xtream_button"_qs) {
                    find<QLineEdit>(d, "name_input")->setText(u"A"_qs);
                    find<QLineEdit>(d, "user_input")->setText(u"n"_qs);
                    find<QLineEdit>(d, "pass_input")->setText(u"np"_qs);
                    find<QLineEdit>(d, "server_input")->setText(u"http://127.0.0.1:9"_qs);
                } else {
                    find<QLineEdit>(d, "pass_input")->setText(u"p2"_qs);
                }
            }
            click_ok(d);
            return d.result();
        };
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            const bool account = writer.contains(u"xtream"_qs);
            auto* list = find<QListWidget>(d, account ? "xtream_list" : "playlist_list");
            QCOMPARE(texts(list), account ? QStringList({u"A"_qs, u"B"_qs, u"D"_qs})
                                          : QStringList({u"Home"_qs, u"Odd"_qs, u"Old"_qs, u"Plain"_qs}));
            const QList<QListWidgetItem*> found = list->findItems(row, Qt::MatchExactly);
            QCOMPARE(found.size(), qsizetype(1));
            list->setCurrentItem(found[0]);
            if (writer == u"xtream_list"_qs)
                Q_EMIT list->itemDoubleClicked(found[0]);
            else
                find<QPushButton>(d, writer.toLatin1().constData())->click();
        });
        // The guide download the writer starts may write its status into the
        // entry it wrote, at any time: that entry is compared without it.
        const auto without_status = [](Json entry) {
            for (const char* key : {"epg_size", "epg_channels", "epg_programmes", "epg_last_update",
                                    "epg_last_attempt", "epg_last_error"})
                if (entry.is_object()) entry.erase(key);
            return entry;
        };
        Json got_accounts = config_value("xtreamAccounts");
        const Json want_accounts = *core::parse_json(std::string_view(accounts.constData(), accounts.size()));
        const bool writes_an_account = writer != u"remove_xtream_button"_qs && writer.contains(u"xtream"_qs);
        if (writes_an_account && !got_accounts.empty()) got_accounts.back() = without_status(got_accounts.back());
        QCOMPARE(got_accounts, want_accounts);
        Json got_playlists = config_value("savedPlaylists");
        if (got_playlists.contains(core::ss(row)) && writer == u"edit_button"_qs)
            got_playlists[core::ss(row)] = without_status(got_playlists[core::ss(row)]);
        QCOMPARE(got_playlists, *core::parse_json(std::string_view(playlists.constData(), playlists.size())));
    }

    // A new name for a playlist or an account takes its downloaded guide
    // along: its index, its guide file and status under the new key, and no
    // download. The open playlist stays open under the new name: its rows
    // find their programmes and the header names it.
    void a_renamed_source_keeps_its_guide_without_a_download_data() {
        QTest::addColumn<bool>("account");
        QTest::newRow("open playlist") << false;
        QTest::newRow("account") << true;
    }
    void a_renamed_source_keeps_its_guide_without_a_download() {
        QFETCH(bool, account);
        const QByteArray xml = "<tv><channel id='one'><display-name>One</display-name></channel><programme channel='one' "
                               "start='20300101000000 +0000' stop='20300101010000 +0000'><title>T</title></programme></tv>\n" +
                               QByteArray(2000, ' ');
        const QString guide_path = account ? u"/xmltv.php"_qs : u"/guide.xml"_qs;
        server_->route(guide_path, support::Response::with_body(xml, "application/xml"));
        server_->route(u"/list.m3u"_qs,
                       support::Response::with_body("#EXTM3U\n#EXTINF:-1 tvg-id=\"one\",One\nhttp://s/1\n", "audio/x-mpegurl"));
        Json config = Json::object();
        if (account) {
            config["xtreamAccounts"] = Json::array({Json{{"name", "Old"}, {"server", core::ss(server_->base_url())},
                                                         {"username", "u"}, {"password", "p"}}});
        } else {
            config["savedPlaylists"] = Json{{"Old", Json{{"mode", "url"},
                                                         {"value", core::ss(server_->url(u"/list.m3u"_qs))},
                                                         {"epg_url", core::ss(server_->url(u"/guide.xml"_qs))},
                                                         {"epg_auto", false}}}};
        }
        make_window(QByteArray::fromStdString(config.dump()));
        const auto key = [account](const QString& name) {
            return (account ? core::SourceKey::xtream(name) : core::SourceKey::playlist(name)).text();
        };
        epg::GuideState& state = w_->guide().state();
        if (!account) {
            w_->playlists().load_playlist_from_url(server_->url(u"/list.m3u"_qs), u"Old"_qs);
            QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Old"_qs), LONG);
            w_->guide().trigger_playlist_epg_update(u"Old"_qs);
        } else {
            w_->guide().trigger_xtream_epg_update(u"Old"_qs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(state._epg_indices.contains(key(u"Old"_qs)) && state._epg_inflight.isEmpty(), LONG);
        QCOMPARE(server_->hits(guide_path), 1);

        form_ = [&](QDialog& d) {
            find<QLineEdit>(d, account ? "name_input" : "playlist_name_input")->setText(u"New"_qs);
            click_ok(d);
            return d.result();
        };
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, account ? "xtream_list" : "playlist_list");
            list->setCurrentRow(0);
            find<QPushButton>(d, account ? "edit_xtream_button" : "edit_button")->click();
            QCOMPARE(texts(list), QStringList({u"New"_qs}));
            list->setCurrentRow(0);
            const QString status = find<QLabel>(d, account ? "xtream_epg_status" : "playlist_epg_status")->text();
            QVERIFY2(status.startsWith(u"Last TV guide update: "_qs), qPrintable(status));
        });
        // Nothing was asked for: no download runs or waits.
        QVERIFY(state._epg_inflight.isEmpty());
        QCOMPARE(state.running_downloads(), 0);
        QVERIFY(state._epg_download_queue.isEmpty());
        QVERIFY(state._epg_indices.contains(key(u"New"_qs)));
        QVERIFY(!state._epg_indices.contains(key(u"Old"_qs)));
        const Json stored = account ? config_value("xtreamAccounts")[0] : config_value("savedPlaylists")["New"];
        QVERIFY(!core::to_qstring(core::member(stored, "epg_path")).isEmpty());
        QCOMPARE(core::member(stored, "epg_channels"), Json(1));
        if (!account) {
            QCOMPARE(w_->playlists().current_playlist_key(), std::optional<QString>(u"New"_qs));
            QCOMPARE(w_->playlists().current_playlist_name(), u"New"_qs);
            QCOMPARE(w_->guide()._current_epg_key(), key(u"New"_qs));
            QVERIFY(w_->guide()._match_epg_programmes(u"One"_qs, u"one"_qs, QString()) != nullptr);
            QVERIFY(w_->ui().playlistNameLabel->toolTip().contains(u"New"_qs));
            QVERIFY(!w_->ui().playlistNameLabel->toolTip().contains(u"Old"_qs));
        }
        QCOMPARE(server_->hits(guide_path), 1);
    }

    // A removed account is stored again by no road: its watch-later entry
    // opens its film from the entry's copy for this session, and neither the
    // account list nor the last account takes it back.
    void a_removed_account_comes_back_by_no_road() {
        support::XtreamServer xt(u"joe"_qs, u"pw-joe"_qs);
        xt.load_sample();
        const Json joe{{"id", "j1"}, {"name", "Joe"}, {"server", core::ss(xt.base_url())}, {"username", "joe"},
                       {"password", "pw-joe"}};
        Json config = Json::object();
        config["xtreamAccounts"] = Json::array({joe});
        config["lastPlaylistType"] = "playlist";
        config["watchLater"] = Json::array({Json{{"key", "movie:7"}, {"type", "movie"}, {"stream_id", 7},
                                                 {"name", "Great Film"}, {"account", joe}}});
        make_window(QByteArray::fromStdString(config.dump()));
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "xtream_list")->setCurrentRow(0);
            find<QPushButton>(d, "remove_xtream_button")->click();
        });
        QCOMPARE(config_value("xtreamAccounts"), Json::array());
        const Json last_before = config_value("lastXtreamAccount");

        w_->lists().show_watch_later();
        QCOMPARE(texts(w_->ui().sidebar), QStringList({u"Great Film (Movie)"_qs}));
        w_->sidebar().on_sidebar_clicked(w_->ui().sidebar->item(0));
        // The film's page is asked for with the entry's login.
        const auto asked_for_the_film = [&] {
            for (const auto& request : xt.api_requests()) {
                bool info = false, password = false;
                for (const auto& [name, value] : request) {
                    info |= name == u"action"_qs && value == u"get_vod_info"_qs;
                    password |= name == u"password"_qs && value == u"pw-joe"_qs;
                }
                if (info && password) return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(asked_for_the_film(), LONG);
        QVERIFY(w_->xtream().xtream_mode());
        QCOMPARE(w_->xtream().xtream_account()->name, u"Joe"_qs);
        QCOMPARE(config_value("xtreamAccounts"), Json::array());
        QCOMPARE(config_value("lastXtreamAccount"), last_before);
        QCOMPARE(core::to_qstring(config_value("lastPlaylistType")), u"playlist"_qs);
        with_manager([&](manager::PlaylistManagerDialog& d) { QCOMPARE(find<QListWidget>(d, "xtream_list")->count(), 0); });
        w_->settings()._flush_config_now();
        const Json on_disk = core::parse_json(read_all(config_file())).value_or(Json::object());
        QCOMPARE(core::member(on_disk, "xtreamAccounts"), Json::array());
    }

    void renaming_a_playlist_onto_another_asks_first() {
        make_window(TWO_PLAYLISTS);
        form_ = [&](QDialog& d) {
            find<QLineEdit>(d, "playlist_name_input")->setText(u"B"_qs);
            click_ok(d);
            return d.result();
        };
        prompts_->question_answers.enqueue(QMessageBox::No);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QListWidget>(d, "playlist_list")->setCurrentRow(0);
            find<QPushButton>(d, "edit_button")->click();
        });
        QCOMPARE(last_prompt(u"question"_qs), u"Edit Playlist | A playlist named \"B\" already exists. Replace it?"_qs);
        QCOMPARE(core::to_qstring(config_value("savedPlaylists")["B"]), u"http://h/b"_qs);
        QVERIFY(config_value("savedPlaylists").contains("A"));
    }

};

QTEST_MAIN(TestManagerWindow)
#include "test_manager_window.moc"
