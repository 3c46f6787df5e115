// Header wording and look, the speed cap, the opening-road decisions and the
// import checks: the rules of the playlist area that need no window.
#include "net/playlist_fetch.h"
#include "playlists/header_text.h"
#include "playlists/import_rules.h"
#include "playlists/rate_cap.h"
#include "playlists/refresh_rules.h"

#include "json_text.h"

#include <QtTest>

using namespace playlists;

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    void age_wording_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -5.0 << u"Updated just now"_qs;
        QTest::newRow("zero") << 0.0 << u"Updated just now"_qs;
        QTest::newRow("89.9") << 89.9 << u"Updated just now"_qs;
        QTest::newRow("90") << 90.0 << u"Updated 1 minute ago"_qs;
        QTest::newRow("119") << 119.0 << u"Updated 1 minute ago"_qs;
        QTest::newRow("120") << 120.0 << u"Updated 2 minutes ago"_qs;
        QTest::newRow("3599") << 3599.0 << u"Updated 59 minutes ago"_qs;
        QTest::newRow("3600") << 3600.0 << u"Updated 1 hour ago"_qs;
        QTest::newRow("7200") << 7200.0 << u"Updated 2 hours ago"_qs;
        QTest::newRow("48h - 1s") << 48 * 3600.0 - 1 << u"Updated 47 hours ago"_qs;
        QTest::newRow("48h") << 48 * 3600.0 << u"Updated 2 days ago"_qs;
        QTest::newRow("10 days") << 10 * 86400.0 + 5 << u"Updated 10 days ago"_qs;
    }
    void age_wording() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(human_age(seconds), text);
    }

    void error_summary_data() {
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("summary");
        QTest::newRow("empty") << QString() << u"Could not refresh"_qs;
        QTest::newRow("404 status") << u"404 Client Error: Not Found for url: http://h/x"_qs << u"Playlist not found on the server"_qs;
        QTest::newRow("404 inside a number") << u"error 140455"_qs << u"Playlist not found on the server"_qs;
        QTest::newRow("NOT FOUND capitals") << u"FILE NOT FOUND"_qs << u"Playlist not found on the server"_qs;
        QTest::newRow("403") << u"403 Client Error: Forbidden"_qs << u"The server rejected these credentials"_qs;
        QTest::newRow("unauthorized") << u"Unauthorized"_qs << u"The server rejected these credentials"_qs;
        QTest::newRow("time-out before connection") << u"connection timed out"_qs << u"The server did not respond"_qs;
        QTest::newRow("resolve") << u"Could not resolve host: nowhere"_qs << u"Could not reach the server"_qs;
        QTest::newRow("refused") << u"Connection refused"_qs << u"Could not reach the server"_qs;
        // The server answered and the body broke off part-way.
        QTest::newRow("download cut short")
            << u"Connection broken: the connection ended early for url: http://h/get.php (transfer closed with "
               "1893 bytes remaining to read)"_qs
            << u"The connection broke during the download"_qs;
        QTest::newRow("compressed download cut short")
            << u"The compressed playlist ends too early"_qs << u"The connection broke during the download"_qs;
        // A system without its CA file: our side, not an unreachable server.
        QTest::newRow("no CA file")
            << u"The system's CA certificate file /etc/ssl/certs/ca-certificates.crt is missing or unreadable (the "
               "ca-certificates package provides it); no secure request for url: https://h/p.m3u (error setting "
               "certificate file: /etc/ssl/certs/ca-certificates.crt)"_qs
            << u"The system's CA certificates are missing"_qs;
        // A server reached whose certificate does not prove who it is.
        QTest::newRow("self-signed certificate")
            << u"Secure connection failed for url: https://h/p.m3u (SSL certificate problem: self-signed certificate)"_qs
            << u"The server's certificate is not trusted"_qs;
        QTest::newRow("certificate of another host")
            << u"Secure connection failed for url: https://h/p.m3u (SSL: no alternative certificate subject name "
               "matches target host name 'h')"_qs
            << u"The server's certificate is not trusted"_qs;
        QTest::newRow("expired certificate")
            << u"Secure connection failed for url: https://h/p.m3u (SSL certificate problem: certificate has expired)"_qs
            << u"The server's certificate has expired"_qs;
        // A saved file that was removed, whatever words its path holds.
        QTest::newRow("missing file")
            << net::missing_playlist_file_error(u"/home/u/timed out connection 404/list.m3u"_qs)
            << u"The playlist file is missing"_qs;
        QTest::newRow("no playlist") << u"The server did not return a playlist"_qs << u"The server did not return a playlist"_qs;
        QTest::newRow("other") << u"disk full"_qs << u"Could not refresh"_qs;
        // Numbers in the addresses an error names are no status.
        QTest::newRow("time-out from a port holding 401")
            << u"Read timed out (no answer within 1.0s of connecting) for url: http://127.0.0.1:40193/silent.m3u"_qs
            << u"The server did not respond"_qs;
        QTest::newRow("refused, stream 14041")
            << u"Connection refused for url: http://h:8080/live/u/p/14041.ts"_qs << u"Could not reach the server"_qs;
        QTest::newRow("status before its address")
            << u"403 Client Error: Forbidden for url: http://h:4040/get.php"_qs
            << u"The server rejected these credentials"_qs;
    }
    void error_summary() {
        QFETCH(QString, error);
        QFETCH(QString, summary);
        QCOMPARE(playlist_error_summary(error), summary);
    }

    void header_looks() {
        // Account: name shown, age emptied, no button.
        HeaderInputs account{.xtream_mode = true, .has_account = true};
        HeaderLook look = header_look(account);
        QVERIFY(look.visible);
        QCOMPARE(look.name_tooltip, u"\nOpen the playlist manager"_qs);
        QCOMPARE(look.age_text, std::optional<QString>(QString()));
        QVERIFY(!look.button_visible);

        // Xtream mode without an account takes the playlist road: hidden without a name.
        QVERIFY(!header_look(HeaderInputs{.xtream_mode = true}).visible);

        // Local file: name, empty age, no button.
        HeaderInputs local{.playlist_name = u"list"_qs, .source = u"/tmp/list.m3u"_qs, .source_is_local = true};
        look = header_look(local);
        QVERIFY(look.visible);
        QCOMPARE(look.age_text, std::optional<QString>(QString()));
        QVERIFY(!look.button_visible);
        QCOMPARE(look.role, ReloadRole::Reload);

        // URL without a cached copy: reload button shown.
        HeaderInputs uncached{.playlist_name = u"n"_qs, .source = u"http://h/l"_qs};
        QVERIFY(header_look(uncached).button_visible);

        // Cached copy: age wording.
        HeaderInputs cached = uncached;
        cached.age = 600;
        QCOMPARE(header_look(cached).age_text, std::optional<QString>(u"Updated 10 minutes ago"_qs));

        // Refreshing: stop role; a showing message keeps the label.
        HeaderInputs refreshing = cached;
        refreshing.refreshing = true;
        look = header_look(refreshing);
        QCOMPARE(look.age_text, std::optional<QString>(u"Refreshing..."_qs));
        QCOMPARE(look.role, ReloadRole::Stop);
        QCOMPARE(look.button_tooltip, u"Stop refreshing"_qs);
        refreshing.message_showing = true;
        look = header_look(refreshing);
        QVERIFY(!look.age_text.has_value());
        QVERIFY(!look.clear_age_tooltip);
    }

    void rate_in_force() {
        QCOMPARE(refresh_rate_limit(false, 524288), 0);
        QCOMPARE(refresh_rate_limit(true, 524288), 524288);
        QCOMPARE(refresh_rate_limit(std::nullopt, 524288), 524288);  // the test failed: cap stays on
        QCOMPARE(refresh_rate_limit(true, 0), 0);
    }

    void worker_queries() {
        const QString a = u"http://a"_qs, b = u"http://b"_qs;
        const QList<WorkerView> workers{
            {.background = false, .url = a},                                 // foreground opening of a
            {.background = true, .url = a, .cancelled = true},               // stopped refresh winding down
            {.background = true, .url = b, .cancelled = false, .running = false},  // finished, still listed
        };
        QVERIFY(!refresh_already_running(workers, a));  // a stopped refresh does not block a new one
        QVERIFY(!refresh_already_running(workers, b));  // ended: its answer is in, Reload may start another
        QVERIFY(!refresh_running_for(workers, a));
        QVERIFY(!refresh_running_for(workers, b));      // not running any more
        QVERIFY(!refresh_running_for(workers, QString()));
        QCOMPARE(refreshes_to_cancel(workers, a), QList<int>{1});  // cancelled ones are counted again
        QList<WorkerView> live = workers;
        live.append({.background = true, .url = a});
        QVERIFY(refresh_running_for(live, a));
        QVERIFY(refresh_already_running(live, a));
        QCOMPARE(refreshes_to_cancel(live, a), (QList<int>{1, 3}));
    }

    void opening_plans() {
        const UrlOpenPlan none = plan_url_open(false, false);
        QVERIFY(none.download && !none.read_cached_copy && !none.background_refresh);
        const UrlOpenPlan fresh = plan_url_open(true, true);
        QVERIFY(fresh.read_cached_copy && !fresh.download && !fresh.background_refresh);
        const UrlOpenPlan stale = plan_url_open(true, false);
        QVERIFY(stale.read_cached_copy && stale.background_refresh && !stale.download);
    }

    void newest_opening_wins() {
        OpenGenerations gens;
        const quint64 first = gens.begin();
        const quint64 second = gens.begin();
        QVERIFY(!gens.is_current(first));
        QVERIFY(gens.is_current(second));
        QVERIFY(!gens.is_current(0));
    }

    void refresh_place() {
        const QStringList cats{u"News"_qs, u"Sport"_qs};
        QVERIFY(refresh_is_current(u"http://a"_qs, u"http://a"_qs, false));
        QVERIFY(!refresh_is_current(u"http://a"_qs, u"http://a"_qs, true));
        QVERIFY(!refresh_is_current(u"http://a"_qs, u"http://b"_qs, false));
        QCOMPARE(category_to_restore(true, u"Sport"_qs, cats), std::optional<QString>(u"Sport"_qs));
        QVERIFY(!category_to_restore(true, u"Gone"_qs, cats));
        QVERIFY(!category_to_restore(false, u"Sport"_qs, cats));
        QVERIFY(!category_to_restore(true, QString(), cats));
        QVERIFY(!category_to_restore(true, u"sport"_qs, cats));  // names compare exactly
    }

    void file_names() {
        QCOMPARE(file_display_name(u"/x/news.m3u8"_qs, QString()), u"news"_qs);
        QCOMPARE(file_display_name(u"/x/news.m3u8"_qs, u"Mine"_qs), u"Mine"_qs);
        QCOMPARE(file_display_name(u"/x/.m3u"_qs, QString()), u".m3u"_qs);
        QCOMPARE(file_stem(u"/x/a.b.m3u"_qs), u"a.b"_qs);
        QCOMPARE(file_stem(u"/x/news.m3u8"_qs), u"news"_qs);
        QCOMPARE(file_stem(u"/x/.hidden"_qs), u".hidden"_qs);
        QCOMPARE(default_offset_in_range(30), 24);
        QCOMPARE(default_offset_in_range(-99), -24);
    }

    void import_checks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("from_file");
        QTest::addColumn<QString>("warning");
        QTest::newRow("nothing") << "" << "" << "" << false << u"Please enter a playlist name."_qs;
        QTest::newRow("blank name") << "   " << "http://a" << "" << false << u"Please enter a playlist name."_qs;
        QTest::newRow("name only") << "n" << "" << "" << false << u"Please enter an M3U URL."_qs;
        QTest::newRow("blank url") << "n" << "  " << "" << false << u"Please enter an M3U URL."_qs;
        QTest::newRow("file mode without file") << "n" << "http://a" << "" << true << u"Please choose a playlist file."_qs;
        QTest::newRow("url mode ignores the file") << "n" << "http://a" << "/f.m3u" << false << QString();
    }
    void import_checks() {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, file);
        QFETCH(bool, from_file);
        QFETCH(QString, warning);
        const ImportCheck c = check_import({.name = name, .url = url, .file = file, .from_file = from_file});
        QCOMPARE(c.warning, warning);
        QCOMPARE(c.result.has_value(), warning.isEmpty());
    }

    void import_result() {
        ImportInput in{.name = u"  News "_qs, .url = u" http://h/list.m3u "_qs, .epg_url = u" http://g "_qs,
                       .epg_auto = true, .epg_offset = 30,
                       .network = {.user_agent = {true, u"UA"_qs}, .proxy = {true, u"home"_qs}}};
        const std::optional<ImportResult> r = check_import(in).result;
        QVERIFY(r.has_value());
        QCOMPARE(r->name, u"News"_qs);
        QVERIFY(!r->from_file);
        QCOMPARE(r->value, u"http://h/list.m3u"_qs);
        QCOMPARE(r->epg_url, u"http://g"_qs);  // kept although auto is on
        QCOMPARE(r->epg_offset, 24);
        QCOMPARE(r->network.proxy.name, u"home"_qs);
        QCOMPARE(r->network.user_agent.value, u"UA"_qs);

        in.from_file = true;
        in.file = u" /tmp/a.m3u "_qs;
        const std::optional<ImportResult> f = check_import(in).result;
        QVERIFY(f.has_value());
        QVERIFY(f->from_file);
        QCOMPARE(f->value, u"/tmp/a.m3u"_qs);
    }
};

QTEST_GUILESS_MAIN(RulesTest)
#include "test_rules.moc"
