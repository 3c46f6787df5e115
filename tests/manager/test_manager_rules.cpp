// The playlist manager's window-free rules: list order by code points, how
// a saved playlist is opened, which account a row stands for after the list
// changed, the records add and edit store and how the account's copies
// follow, the status lines, the account information lines, and the
// information query against a loopback server.
#include "manager/account_info.h"
#include "manager/manager_rules.h"

#include "support/http_server.h"

#include <QSignalSpy>
#include <QtTest>

using manager::AccountForm;
using manager::OpenRoute;

namespace {

Json parse(const char* text) { return *core::parse_json(std::string_view(text)); }

manager::Accounts records(const char* text) { return config::read_accounts(parse(text)); }
config::AccountRecord record_of(const char* text) { return config::read_account(parse(text)); }
Json stored(const manager::Accounts& accounts) { return config::write_accounts(accounts); }
// The saved playlists of a stored savedPlaylists value, in stored order.
std::vector<config::PlaylistRecord> saved_playlists(const Json& saved) {
    return config::read_sources(Json{{"savedPlaylists", saved}}).playlists;
}

QString http_normalize(const QString& server) {
    QString s = server.trimmed();
    while (s.endsWith(QLatin1Char('/'))) s.chop(1);
    if (s.isEmpty()) return s;
    return s.startsWith(QLatin1String("http://")) || s.startsWith(QLatin1String("https://")) ? s : u"http://"_qs + s;
}

}  // namespace

class ManagerRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playlists_sort_by_whole_code_points();

    void open_route_data();
    void open_route();

    void removal_unloads_the_open_playlist_only();

    void editing_a_playlist_writes_seven_fields_and_keeps_its_place_on_a_clash();

    void a_row_finds_its_account_after_the_list_changed();

    void add_and_edit_build_new_records_and_append_them();

    void copies_of_an_account_follow_its_edit_and_removal();

    void status_lines_data();
    void status_lines();

    void fmt_epoch_data();
    void fmt_epoch();

    void info_lines_of_a_rejected_login_fall_back_everywhere();

    void info_lines_show_server_values_escaped_and_as_sent();

    void info_lines_show_a_list_as_its_text_data();
    void info_lines_show_a_list_as_its_text();

    void the_query_sends_encoded_credentials_and_the_accounts_agent();

    void failures_come_back_without_the_password();

};

void ManagerRulesTest::playlists_sort_by_whole_code_points() {
    // U+FF5E sorts before U+1F600 by code point, after it by UTF-16 units.
    const Json saved = parse(R"({"b": 1, "Sport 2": 1, "a": 1, "\ud83d\ude00": 1, "A": 1, "\uff5e": 1, "Sport 10": 1})");
    QCOMPARE(manager::playlist_names_in_order(saved_playlists(saved)),
             QStringList({u"A"_qs, u"Sport 10"_qs, u"Sport 2"_qs, u"a"_qs, u"b"_qs, QString(QChar(0xFF5E)),
                          QString::fromUcs4(U"\U0001F600")}));
    QVERIFY(manager::playlist_names_in_order(saved_playlists(Json::array())).isEmpty());
}

void ManagerRulesTest::open_route_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("route");
    QTest::newRow("existing file") << u"/tmp/x.m3u"_qs << true << int(OpenRoute::File);
    QTest::newRow("web address") << u"http://h/x.m3u"_qs << false << int(OpenRoute::Url);
    QTest::newRow("https any case") << u"HTTPS://h/x"_qs << false << int(OpenRoute::Url);
    QTest::newRow("stored copy gone") << u"/home/u/.config/playlists/x.m3u"_qs << false << int(OpenRoute::Missing);
    QTest::newRow("other scheme") << u"file:///tmp/x.m3u"_qs << false << int(OpenRoute::Missing);
    QTest::newRow("no source") << QString() << false << int(OpenRoute::Missing);
}

void ManagerRulesTest::open_route() {
    QFETCH(QString, source);
    QFETCH(bool, exists);
    QFETCH(int, route);
    QCOMPARE(int(manager::open_route(source, exists)), route);
}

void ManagerRulesTest::removal_unloads_the_open_playlist_only() {
    QVERIFY(manager::removal_unloads(u"A"_qs, u"http://h/a"_qs, u"http://h/a"_qs, std::nullopt));
    QVERIFY(manager::removal_unloads(u"A"_qs, u"http://h/a"_qs, QString(), u"A"_qs));
    QVERIFY(!manager::removal_unloads(u"A"_qs, u"http://h/a"_qs, u"http://h/b"_qs, u"B"_qs));
    // An entry without a source is not "the last opened" empty address.
    QVERIFY(!manager::removal_unloads(u"A"_qs, QString(), QString(), std::nullopt));
}

void ManagerRulesTest::editing_a_playlist_writes_seven_fields_and_keeps_its_place_on_a_clash() {
    manager::PlaylistEdit edit;
    edit.name = u"New"_qs;
    edit.source = u"http://h/n.m3u"_qs;
    edit.epg_url = u"http://h/g.xml"_qs;
    edit.epg_auto = true;
    edit.epg_offset = -3;
    edit.network.user_agent = {true, u"UA"_qs};
    const Json old = parse(R"({"mode": "file", "value": "/p", "epg_size": 5, "cache_size": 7, "url": "x"})");
    const config::PlaylistRecord entry = manager::edited_playlist_entry(config::read_playlist(u"Old"_qs, old), edit);
    const QString want1 = uR"({"mode":"file","value":"http://h/n.m3u","epg_url":"http://h/g.xml","epg_auto":true,"epg_offset":-3,"userAgent":{"enabled":true,"value":"UA"},"proxy":{"enabled":false,"name":""}})"_qs;
    QCOMPARE(core::qs(config::write_playlist(entry).dump()),
             want1);
    QCOMPARE(entry.name, u"New"_qs);
    // The same address keeps what is known of its cached copy (the status
    // line showed "Updated just now" without its size after an edit).
    const Json same = parse(R"({"mode": "url", "value": "http://h/n.m3u", "epg_size": 5, "cache_size": 38912,
                                "cache_channels": 12, "cache_last_update": "2025-05-01 10:00:00"})");
    const config::PlaylistRecord kept = manager::edited_playlist_entry(config::read_playlist(u"Old"_qs, same), edit);
    QCOMPARE(kept.cache.size, std::optional<qint64>(38912));
    QCOMPARE(kept.cache.channels, std::optional<qint64>(12));
    QVERIFY(!kept.guide.size);
    QVERIFY(core::qs(config::write_playlist(kept).dump()).contains(u"\"cache_size\":38912"_qs));
    const config::PlaylistRecord legacy =
        manager::edited_playlist_entry(config::read_playlist(u"Old"_qs, Json("http://legacy")), edit);
    QCOMPARE(legacy.mode, u"url"_qs);
    const QString want_legacy = uR"({"mode":"url","value":"http://h/n.m3u","epg_url":"http://h/g.xml","epg_auto":true,"epg_offset":-3,"userAgent":{"enabled":true,"value":"UA"},"proxy":{"enabled":false,"name":""}})"_qs;
    QCOMPARE(core::qs(config::write_playlist(legacy).dump()), want_legacy);

    const auto saved = saved_playlists(parse(R"({"A": 1, "B": 2, "C": 3})"));
    const config::PlaylistRecord nine = config::read_playlist(u"X"_qs, 9);
    const QString want2 = uR"({"B":2,"C":3,"A":9})"_qs;
    QCOMPARE(core::qs(config::write_playlists(manager::saved_after_edit(saved, u"A"_qs, u"A"_qs, nine)).dump()), want2);
    const QString want3 = uR"({"A":9,"B":2})"_qs;
    QCOMPARE(core::qs(config::write_playlists(manager::saved_after_edit(saved, u"C"_qs, u"A"_qs, nine)).dump()), want3);
    // A new entry replaces one of its name in place, else goes last.
    const QString want5 = uR"({"A":1,"B":9,"C":3})"_qs;
    config::PlaylistRecord b = nine;
    b.name = u"B"_qs;
    QCOMPARE(core::qs(config::write_playlists(manager::saved_with(saved, b)).dump()), want5);
    b.name = u"D"_qs;
    QCOMPARE(core::qs(config::write_playlists(manager::saved_with(saved, b)).dump()), uR"({"A":1,"B":2,"C":3,"D":9})"_qs);
    // A rename onto a name not stored yet goes last.
    const QString want4 = uR"({"A":1,"C":3,"D":9})"_qs;
    QCOMPARE(core::qs(config::write_playlists(manager::saved_after_edit(saved, u"B"_qs, u"D"_qs, nine)).dump()), want4);
}

void ManagerRulesTest::a_row_finds_its_account_after_the_list_changed() {
    const manager::Accounts before = records(R"([{"name": "", "server": "s1", "username": "u", "password": "p"},
                                   {"name": "Same", "server": "s2", "username": "u", "password": "p"},
                                   {"name": "Same", "server": "s3", "username": "u", "password": "p"}])");
    const manager::AccountRef unnamed = manager::account_ref(before, 0);
    const manager::AccountRef second_same = manager::account_ref(before, 2);
    QCOMPARE(manager::resolve_account(before, unnamed), 0);
    QCOMPARE(manager::resolve_account(before, second_same), 2);
    // Moved: found again by its identity, not by a name shared with another.
    const manager::Accounts after = manager::accounts_after_remove(before, 0);
    QCOMPARE(manager::resolve_account(after, second_same), 1);
    QCOMPARE(manager::resolve_account(after, unnamed), -1);
    QCOMPARE(manager::account_row_text(before[0], u"Account"_qs), u"s1"_qs);
    QCOMPARE(manager::account_row_text(config::AccountRecord{}, u"Account"_qs), u"Account"_qs);

    // Rows stand for listed accounts at their stored positions; an element
    // the list does not show is never one, nor taken for one of its name.
    // An account whose password the credential store could not give is one.
    const manager::Accounts mixed = records(R"(["not an account", {"name": "Same", "username": "u"},
                                                 {"name": "Same", "server": "s2", "username": "u", "password": "p"}])");
    QCOMPARE(manager::account_ref(mixed, 0).index, -1);
    QCOMPARE(manager::account_ref(mixed, 1).index, -1);
    QCOMPARE(manager::account_ref(records(R"([{"name": "Kept", "server": "s", "username": "u"}])"), 0).index, 0);
    QCOMPARE(manager::resolve_account(mixed, manager::account_ref(mixed, 2)), 2);
    QVERIFY(!manager::account_name_taken(mixed, u"Same"_qs, 2));
    const manager::Accounts removed = manager::accounts_after_remove(mixed, 2);
    Json kept = stored(mixed);
    kept.erase(2);
    QCOMPARE(stored(removed), kept);
}

void ManagerRulesTest::add_and_edit_build_new_records_and_append_them() {
    AccountForm form;
    form.username = u"u"_qs;
    form.password = u"p"_qs;
    form.server = u"host:8080"_qs;
    form.epg_offset = 2;
    QVERIFY(manager::account_form_complete(form));
    const config::AccountRecord record = manager::account_record(form);
    const QString want4 = uR"({"name":"http://host:8080","username":"u","password":"p","server":"http://host:8080","epg_url":"","epg_auto":true,"epg_offset":2,"userAgent":{"enabled":false,"value":""},"proxy":{"enabled":false,"name":""}})"_qs;
    QCOMPARE(core::qs(config::write_account(record).dump()),
             want4);
    form.password.clear();
    QVERIFY(!manager::account_form_complete(form));

    const manager::Accounts list = records(R"([{"name": "http://host:8080", "server": "s", "username": "u", "password": "p", "epg_size": 9},
                                                {"name": "B", "server": "s", "username": "u", "password": "p"},
                                                {"name": "C", "server": "s", "username": "u", "password": "p"}])");
    QVERIFY(manager::account_name_taken(list, u"B"_qs));
    QVERIFY(!manager::account_name_taken(list, u"B"_qs, 1));
    QCOMPARE(core::qs(stored(manager::accounts_after_add(list, record)).dump()).count(u"host:8080"_qs), 2);
    QCOMPARE(manager::accounts_after_add(list, record)[0].name, u"B"_qs);
    const manager::Accounts edited = manager::accounts_after_edit(list, 1, record_of(R"({"name": "C"})"));
    const QString want6 = uR"([{"name":"http://host:8080","server":"s","username":"u","password":"p","epg_size":9},{"name":"C"}])"_qs;
    QCOMPARE(core::qs(stored(edited).dump()), want6);
    // The edited account keeps its identity (its password's own item) through
    // a rename; an added one takes none over.
    const manager::Accounts with_ids = records(R"([{"name": "A", "id": "id-a"}, {"name": "B", "id": "id-b"}])");
    form.name = u"C"_qs;
    form.password = u"p"_qs;
    QCOMPARE(manager::accounts_after_edit(with_ids, 1, manager::account_record(form, with_ids[1])).back().id,
             Json("id-b"));
    QVERIFY(manager::accounts_after_add(with_ids, manager::account_record(form)).back().id.is_null());
}

void ManagerRulesTest::copies_of_an_account_follow_its_edit_and_removal() {
    const config::AccountRecord old = record_of(R"({"name": "Acc", "server": "host:1", "username": "u", "password": "old"})");
    const config::AccountRecord last =
        record_of(R"({"name": "Acc", "server": "http://host:1", "username": "u", "password": "old", "epg_path": "/g"})");
    const Json stored = parse(R"([{"key": "movie:1", "account": {"name": "Acc", "server": "http://host:1/", "username": "u", "password": "old"}, "name": "Heat"},
                                   {"key": "movie:2", "account": {"name": "X", "server": "http://other", "username": "u", "password": "o"}},
                                   {"key": "movie:3"}, null])");
    const std::vector<lists::WatchLaterEntry> later = lists::read_watch_later(stored);
    const config::AccountRecord updated = record_of(R"({"name": "Acc2", "server": "host:1", "username": "u", "password": "new"})");

    const manager::AccountCopies edited =
        manager::follow_account_copies(last, later, old, &updated, {}, http_normalize);
    QVERIFY(edited.last_account_changed && edited.watch_later_changed);
    QCOMPARE(edited.last_account.password, u"new"_qs);
    QCOMPARE(edited.last_account.name, u"Acc2"_qs);
    QCOMPARE(edited.last_account.guide.path, u"/g"_qs);
    const Json written = lists::write_watch_later(edited.watch_later);
    QCOMPARE(edited.watch_later[0].account->password, u"new"_qs);
    QCOMPARE(core::to_qstring(written[0]["account"]["password"]), u"new"_qs);
    // The copy takes its stored place; the other entries go back as stored.
    QStringList members;
    for (auto it = written[0].begin(); it != written[0].end(); ++it) members << QString::fromStdString(it.key());
    QCOMPARE(members, (QStringList{u"key"_qs, u"account"_qs, u"name"_qs}));
    QCOMPARE(written.size(), size_t(4));
    for (size_t i : {1, 2, 3}) QCOMPARE(written[i], stored[i]);

    // A removal leaves them all as they are stored: the entries still open
    // their titles.
    const manager::AccountCopies removed =
        manager::follow_account_copies(last, later, old, nullptr, {}, http_normalize);
    QVERIFY(!removed.last_account_changed && !removed.watch_later_changed);
    QCOMPARE(config::write_account(removed.last_account), last.rest);
    QCOMPARE(lists::write_watch_later(removed.watch_later), stored);

    // No last account stored: none appears.
    const manager::AccountCopies none =
        manager::follow_account_copies(config::read_account(Json()), later, old, &updated, {}, http_normalize);
    QVERIFY(!none.last_account_changed && none.watch_later_changed);
    QCOMPARE(config::write_account(none.last_account), Json());

    // Another stored account with the same login keeps the copies alive.
    const manager::Accounts twin = records(R"([{"name": "Twin", "server": "http://host:1", "username": "u", "password": "old"}])");
    const manager::AccountCopies kept = manager::follow_account_copies(last, later, old, nullptr, twin, http_normalize);
    QVERIFY(!kept.last_account_changed && !kept.watch_later_changed);

    QCOMPARE(lists::write_watch_later(kept.watch_later), stored);
}

void ManagerRulesTest::status_lines_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<QString>("age");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("expected");
    const QString dot = u" \u2022 "_qs;
    QTest::newRow("no row") << "xtream" << "null" << false << "" << false << "TV guide not updated";
    QTest::newRow("never downloaded") << "xtream" << "{}" << false << "" << false << "TV guide not updated";
    QTest::newRow("updating") << "xtream" << R"({"epg_last_update": "t"})" << true << "" << false << "Updating TV guide...";
    QTest::newRow("success") << "xtream" << R"({"epg_last_update": "2026-01-02 03:04:05", "epg_size": 12582912})"
                             << false << "" << false << u"Last TV guide update: 2026-01-02 03:04:05"_qs + dot + u"12.0 MB"_qs;
    QTest::newRow("failure") << "xtream" << R"({"epg_last_update": "T", "epg_size": 1024, "epg_last_error": "boom"})"
                             << false << "" << false << u"Last TV guide update: T"_qs + dot + u"1.0 KB"_qs + dot + u"Error: boom"_qs;
    // A failed attempt after a success: the line names the success, never the attempt.
    QTest::newRow("failure after a success")
        << "xtream"
        << R"({"epg_last_update": "2026-01-02 03:04:05", "epg_last_attempt": "2026-01-03 03:04:05", "epg_last_error": "404"})"
        << false << "" << false << u"Last TV guide update: 2026-01-02 03:04:05"_qs + dot + u"Error: 404"_qs;
    // Earlier versions wrote some numbers as fractions or texts.
    QTest::newRow("older number forms") << "playlist" << R"({"value": "http://h/l", "epg_last_update": "T", "epg_size": 1024.0, "cache_size": "2048"})"
                                        << false << "Updated just now" << false
                                        << u"Last TV guide update: T"_qs + dot + u"1.0 KB\nPlaylist: Updated just now"_qs + dot + u"2.0 KB"_qs;
    QTest::newRow("cached, no guide") << "playlist" << R"({"mode": "url", "value": "http://h/l", "cache_size": 1258291})"
                                      << false << "Updated 5 minutes ago" << false
                                      << u"Playlist: Updated 5 minutes ago"_qs + dot + u"1.2 MB"_qs;
    QTest::newRow("guide and cache") << "playlist" << R"({"value": "http://h/l", "epg_last_update": "T", "cache_last_error": "404"})"
                                     << false << "Updated just now" << false
                                     << u"Last TV guide update: T\nPlaylist: Updated just now"_qs + dot + u"Error: 404"_qs;
    QTest::newRow("not cached") << "playlist" << R"({"value": "http://h/l"})" << false << "" << false << "Playlist: Not cached";
    QTest::newRow("local file") << "playlist" << R"({"mode": "file", "value": "/p.m3u"})" << false << "" << true
                                << "TV guide not updated";
    QTest::newRow("legacy text") << "playlist" << R"("http://h/l")" << false << "" << false << "Playlist: Not cached";
    QTest::newRow("playlist updating") << "playlist" << R"({"value": "http://h/l"})" << true << "x" << false
                                       << "Updating TV guide...";
}

void ManagerRulesTest::status_lines() {
    QFETCH(QString, kind);
    QFETCH(QString, entry);
    QFETCH(bool, updating);
    QFETCH(QString, age);
    QFETCH(bool, local);
    QFETCH(QString, expected);
    const Json e = parse(entry.toUtf8().constData());
    const manager::StatusTexts texts;
    const config::AccountRecord account = config::read_account(e);
    const config::PlaylistRecord playlist = config::read_playlist(u"L"_qs, e);
    const QString got = kind == u"xtream" ? manager::xtream_status_text(e.is_null() ? nullptr : &account, updating, texts)
                                          : manager::playlist_status_text(e.is_null() ? nullptr : &playlist, updating,
                                                                          age.isEmpty() ? std::nullopt : std::optional(age),
                                                                          local, texts);
    QCOMPARE(got, expected);
}

void ManagerRulesTest::fmt_epoch_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("number") << "1700000000" << "2023-11-14 22:13:20 UTC";
    QTest::newRow("text") << R"(" 1700000000 ")" << "2023-11-14 22:13:20 UTC";
    QTest::newRow("fraction") << "1700000000.9" << "2023-11-14 22:13:20 UTC";
    QTest::newRow("null") << "null" << "Unknown";
    QTest::newRow("text zero") << R"("0")" << "Unknown";
    QTest::newRow("negative") << "-5" << "Unknown";
    QTest::newRow("absent") << R"("")" << "";
    QTest::newRow("written date") << R"("2024-01-01")" << "2024-01-01";
    QTest::newRow("past year 9999") << "253402300800" << "253402300800";
}

void ManagerRulesTest::fmt_epoch() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(manager::fmt_epoch(core::ServerValue::read(parse(value.toUtf8().constData())), u"Unknown"_qs), expected);
}

void ManagerRulesTest::info_lines_of_a_rejected_login_fall_back_everywhere() {
    const QStringList lines = manager::account_info_lines(xtream::read_account_info(parse(R"({"user_info": {"auth": 0}})")), u"me"_qs,
                                                          u"http://h:1"_qs, manager::InfoLabels());
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], u"<b>Username:</b> me"_qs);
    QCOMPARE(lines[1], u"<b>Password:</b> "_qs + QString(8, QChar(0x2022)));
    QCOMPARE(lines[4], u"<b>Auth:</b> -"_qs);
    QCOMPARE(lines[5], u"<b>Expires:</b> "_qs);
    QCOMPARE(lines[10], u"<b>Allowed Formats:</b> -"_qs);
    // The rule between the account and the server is drawn, not an <hr>
    // the box would give no width.
    QCOMPARE(lines[11], QString(32, QChar(0x2500)));
    QCOMPARE(lines[12], u"<b>URL:</b> http://h:1"_qs);
    QCOMPARE(lines[17], u"<b>Server Time:</b>  (UTC)"_qs);
    QCOMPARE(manager::account_info_lines(xtream::read_account_info(Json::array({1})), u"me"_qs, u"s"_qs, {}).size(), 18);
}

void ManagerRulesTest::info_lines_show_server_values_escaped_and_as_sent() {
    const Json reply = parse(R"({"user_info": {"username": "<i>x</i>", "password": "secret", "status": "Active",
                                 "is_trial": "0", "max_connections": 0, "auth": true, "exp_date": null,
                                 "allowed_output_formats": ["m3u8", "ts", "rtmp"]},
                                 "server_info": {"url": "srv&co", "port": 80, "time_now": "now", "timestamp_now": 1,
                                 "timezone": "Europe/Paris"}})");
    const QStringList lines = manager::account_info_lines(xtream::read_account_info(reply), u"me"_qs, u"s"_qs, manager::InfoLabels());
    QCOMPARE(lines[0], u"<b>Username:</b> &lt;i&gt;x&lt;/i&gt;"_qs);
    QVERIFY(!lines.join(QString()).contains(u"secret"_qs));
    QCOMPARE(lines[4], u"<b>Auth:</b> True"_qs);
    QCOMPARE(lines[5], u"<b>Expires:</b> Unknown"_qs);
    QCOMPARE(lines[8], u"<b>Max Connections:</b> -"_qs);
    QCOMPARE(lines[9], u"<b>Trial:</b> 0"_qs);
    QCOMPARE(lines[10], u"<b>Allowed Formats:</b> m3u8, ts, rtmp"_qs);
    QCOMPARE(lines[12], u"<b>URL:</b> srv&amp;co"_qs);
    QCOMPARE(lines[13], u"<b>Port:</b> 80"_qs);
    QCOMPARE(lines[17], u"<b>Server Time:</b> now (Europe/Paris)"_qs);
}

// A field some panels send as a list or a map: shown as its compact text
// when filled in, "-" (or no date) when empty, like any other field.
void ManagerRulesTest::info_lines_show_a_list_as_its_text_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("status list") << "user_info" << "status" << R"(["Active", "Trial"])" << 2
                                 << "<b>Status:</b> [&quot;Active&quot;,&quot;Trial&quot;]";
    QTest::newRow("message map") << "user_info" << "message" << R"({"en": "Hi"})" << 3
                                 << "<b>Message:</b> {&quot;en&quot;:&quot;Hi&quot;}";
    QTest::newRow("connections list") << "user_info" << "max_connections" << "[2]" << 8 << "<b>Max Connections:</b> [2]";
    QTest::newRow("empty list") << "user_info" << "active_cons" << "[]" << 7 << "<b>Active Connections:</b> -";
    QTest::newRow("empty map") << "server_info" << "port" << "{}" << 13 << "<b>Port:</b> -";
    QTest::newRow("ports list") << "server_info" << "https_port" << "[443, 8443]" << 14 << "<b>HTTPS Port:</b> [443,8443]";
    QTest::newRow("expiry list") << "user_info" << "exp_date" << "[1700000000]" << 5 << "<b>Expires:</b> [1700000000]";
}

void ManagerRulesTest::info_lines_show_a_list_as_its_text() {
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(QString, sent);
    QFETCH(int, line);
    QFETCH(QString, shown);
    Json reply = Json::object();
    reply[record.toStdString()][field.toStdString()] = parse(sent.toUtf8().constData());
    const QStringList lines = manager::account_info_lines(xtream::read_account_info(reply), u"me"_qs, u"s"_qs, {});
    QCOMPARE(lines[line], shown);
}

void ManagerRulesTest::the_query_sends_encoded_credentials_and_the_accounts_agent() {
    support::LoopbackServer server;
    // With the byte-order mark some panels put in front of their JSON.
    server.route(u"/player_api.php"_qs,
                 support::Response::with_body("\xEF\xBB\xBF" R"({"user_info": {"auth": 1}})", "application/json"));
    manager::AccountInfoQuery query;
    query.server = server.base_url() + u"/"_qs;
    query.username = u"us er"_qs;
    query.password = u"p&ss"_qs;
    query.identity.user_agent = "Own/1.0";
    auto* worker = new manager::AccountInfoWorker(query);
    QSignalSpy ready(worker, &manager::AccountInfoWorker::resultReady);
    worker->start();
    QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 20000);
    const xtream::AccountInfo info = ready[0][0].value<xtream::AccountInfo>();
    QCOMPARE(info.user.auth.json(), Json(1));
    QVERIFY(!info.refusal);
    const support::Request req = server.requests().first();
    QCOMPARE(req.query, QByteArray("username=us%20er&password=p%26ss"));
    QCOMPARE(req.headers.value("user-agent"), QByteArray("Own/1.0"));
}

void ManagerRulesTest::failures_come_back_without_the_password() {
    support::LoopbackServer server;
    support::Response denied;
    denied.status = 401;
    server.route(u"/player_api.php"_qs, denied);
    server.route(u"/bad/player_api.php"_qs, support::Response::with_body("<html>", "text/html"));
    manager::AccountInfoQuery query;
    query.server = server.base_url();
    query.username = u"me"_qs;
    query.password = u"hunter2"_qs;
    auto failed = manager::fetch_account_info(query);
    QVERIFY(!failed);
    QVERIFY2(failed.error().message.contains(u"401"_qs), qPrintable(failed.error().message));
    QCOMPARE(failed.error().status, 401);
    QVERIFY(!failed.error().message.contains(u"hunter2"_qs));
    query.server = server.base_url() + u"/bad"_qs;
    failed = manager::fetch_account_info(query);
    QVERIFY(!failed);
    QVERIFY(!failed.error().message.contains(u"hunter2"_qs));
}

QTEST_GUILESS_MAIN(ManagerRulesTest)
#include "test_manager_rules.moc"
