// What the guide keeps per source, as records: settings files of every shape
// keep their bytes when a status equal to the stored one goes back, a new
// status touches only its own members, and the readers take the current
// and the older shapes of a source alike.
#include "config/json_text.h"
#include "config/sources.h"
#include "json_text.h"
#include "playlists/guide_sources.h"

#include <QtTest>

using namespace playlists;

namespace {

// As this version stores them.
// Addresses escape their slashes (a JSON escape): moc takes two slashes in a
// raw string for a comment.
const char* const CURRENT = R"({
  "savedPlaylists": {"Home": {"mode": "url", "value": "http:\/\/h/get.php?username=u&password=p", "epg_url": "", "epg_auto": true, "epg_offset": 2,
                              "userAgent": {"enabled": false, "value": ""}, "epg_path": "/c/epg_cache/0123456789abcdef.xml", "epg_size": 2048,
                              "epg_channels": 3, "epg_programmes": 40, "epg_last_update": "2026-01-02 03:04:05",
                              "epg_last_attempt": "2026-01-03 03:04:05", "epg_last_error": "404 Client Error"}},
  "xtreamAccounts": [{"id": "a1", "name": "A", "username": "u", "server": "http:\/\/s", "password": "p", "epg_url": "", "epg_auto": true,
                      "epg_offset": -1, "epg_path": "", "epg_size": 0, "epg_channels": 0, "epg_programmes": 0,
                      "epg_last_update": "", "epg_last_error": ""}],
  "volume": 50
})";
// Earlier versions' and hand-edited files: a playlist kept as its address,
// members of other types, numbers written as fractions, no status at all.
const char* const OLDER = R"({
  "savedPlaylists": {"Plain": "http:\/\/old/list.m3u", "File": {"mode": "file", "path": "/tmp/x.m3u", "epg_offset": "3"},
                     "Odd": {"value": "v", "epg_size": 12.0, "epg_channels": "7", "epg_path": 5, "epg_last_update": null,
                             "epg_auto": "false", "colour": "red"}, "Number": 7},
  "xtreamAccounts": [{"name": "A", "username": 12345, "password": "p", "server": "s.example", "epg_offset": "2", "epg_size": 1.5},
                     {"name": "B", "username": "v", "password": "w", "server": "t"}, "not an account", null],
  "volume": 50
})";
const char* const NO_SOURCES = R"({"volume": 50})";

Json parsed(const char* text) {
    auto p = config::parse_json_text(QByteArray(text));
    if (!p.value) qFatal("bad fixture");
    return *p.value;
}

}  // namespace

class GuideSourcesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void an_unchanged_status_keeps_the_bytes_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("current shapes") << QByteArray(CURRENT);
        QTest::newRow("older shapes") << QByteArray(OLDER);
        QTest::newRow("no sources") << QByteArray(NO_SOURCES);
    }
    void an_unchanged_status_keeps_the_bytes() {
        QFETCH(QByteArray, settings);
        const std::string text = config::write_json_text(parsed(settings.constData()));
        Json copy = *config::parse_json_text(text).value;
        config::Sources sources = config::read_sources(copy);
        bool changed = false;
        for (const GuideSource& s : guide_sources(sources)) {
            if (s.is_account()) {
                for (const config::AccountRecord& a : sources.accounts)
                    if (a.rest.is_object() && a.name == s.name) {
                        const GuideStatus own = a.guide;
                        changed |= set_account_guide_status(sources.accounts, s.name, own);
                        break;
                    }
            } else if (const config::PlaylistRecord* p = config::find_playlist(sources, s.name)) {
                const GuideStatus own = p->guide;
                changed |= set_playlist_guide_status(sources.playlists, s.name, own);
            }
        }
        QVERIFY(!changed);
        config::write_sources(sources, copy);
        QCOMPARE(QByteArray::fromStdString(config::write_json_text(copy)), QByteArray::fromStdString(text));
    }

    // A status reaches its own members, in their fixed order when new, and
    // nothing else of the record; a plain address becomes a record first.
    void a_status_patches_only_its_members_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("success");  // else a failure
        QTest::addColumn<QString>("before");  // the stored collection
        QTest::addColumn<QString>("after");   // empty: unchanged
        QTest::newRow("success on a record with its own members")
            << "playlist" << "P" << true
            << J("{'P':{'value':'v','colour':'red','epg_size':12.0,'epg_last_error':'old'}}")
            << J("{'P':{'value':'v','colour':'red','epg_size':9,'epg_last_error':'','epg_path':'/g.xml','epg_channels':2,"
                 "'epg_programmes':5,'epg_last_update':'T','epg_last_attempt':'T'}}");
        QTest::newRow("failure keeps the last good guide")
            << "playlist" << "P" << false
            << J("{'P':{'value':'v','epg_path':'/g.xml','epg_size':9,'epg_last_update':'S'}}")
            << J("{'P':{'value':'v','epg_path':'/g.xml','epg_size':9,'epg_last_update':'S','epg_last_attempt':'T',"
                 "'epg_last_error':'E'}}");
        QTest::newRow("plain address becomes a record")
            << "playlist" << "P" << false << J("{'Q':'q','P':'http://old/list.m3u'}")
            << J("{'Q':'q','P':{'mode':'url','value':'http://old/list.m3u','epg_last_attempt':'T','epg_last_error':'E'}}");
        QTest::newRow("the stored status again")
            << "playlist" << "P" << false << J("{'P':{'value':'v','epg_last_attempt':'T','epg_last_error':'E'}}") << QString();
        QTest::newRow("members of older types that read the same")
            << "playlist" << "P" << true
            << J("{'P':{'value':'v','epg_path':'/g.xml','epg_size':9.0,'epg_channels':'2','epg_programmes':5,"
                 "'epg_last_update':'T','epg_last_attempt':'T','epg_last_error':''}}")
            << QString();
        QTest::newRow("playlist gone") << "playlist" << "Gone" << true << J("{'P':{'value':'v'}}") << QString();
        QTest::newRow("first account of the name")
            << "xtream" << "A" << false
            << J("[{'name':'B','x':1},{'name':'A','id':7},{'name':'A','id':8}]")
            << J("[{'name':'B','x':1},{'name':'A','id':7,'epg_last_attempt':'T','epg_last_error':'E'},{'name':'A','id':8}]");
        QTest::newRow("account gone") << "xtream" << "C" << false << J("[{'name':'A'}, 'text']") << QString();
    }
    void a_status_patches_only_its_members() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, success);
        QFETCH(QString, before);
        QFETCH(QString, after);
        GuideStatus status{.last_attempt = QStringLiteral("T"), .last_error = QStringLiteral("E")};
        if (success)
            status = GuideStatus{.path = QStringLiteral("/g.xml"), .size = 9, .channels = 2, .programmes = 5,
                                 .last_update = QStringLiteral("T"), .last_attempt = QStringLiteral("T"),
                                 .last_error = QString()};
        Json stored = JP(before);
        const bool account = kind == u"xtream";
        config::Sources sources = config::read_sources(Json{{account ? "xtreamAccounts" : "savedPlaylists", stored}});
        const bool changed = account ? set_account_guide_status(sources.accounts, name, status)
                                     : set_playlist_guide_status(sources.playlists, name, status);
        QCOMPARE(changed, !after.isEmpty());
        stored = account ? config::write_accounts(sources.accounts) : config::write_playlists(sources.playlists);
        const Json expected = after.isEmpty() ? JP(before) : JP(after);
        QCOMPARE(QByteArray::fromStdString(config::write_json_text(stored)),
                 QByteArray::fromStdString(config::write_json_text(expected)));
    }

    void sources_are_read_from_every_shape() {
        const Json settings = parsed(OLDER);
        const std::vector<GuideSource> sources = guide_sources(config::read_sources(settings));
        QStringList seen;
        for (const GuideSource& s : sources) seen << s.id().kind_text() + u':' + s.id().name;
        QCOMPARE(seen, (QStringList{"playlist:Plain", "playlist:File", "playlist:Odd", "playlist:Number", "xtream:A",
                                    "xtream:B"}));
        const GuideSource& plain = sources[0];
        QVERIFY(!plain.record && plain.usable);
        QCOMPARE(plain.source, QStringLiteral("http://old/list.m3u"));
        QVERIFY(plain.automatic);
        const GuideSource& file = sources[1];
        QCOMPARE(file.source, QStringLiteral("/tmp/x.m3u"));
        QCOMPARE(file.offset_hours, 3);
        const GuideSource& odd = sources[2];
        QVERIFY(!odd.automatic);
        QVERIFY(!odd.path_readable);
        QCOMPARE(odd.last_update, QString());
        QVERIFY(!sources[3].usable && !sources[3].record);
        const GuideSource& a = sources[4];
        // A number where a text belongs reads as the login reads it: the
        // guide address of the account is the one its server knows, on the
        // server as the requests spell it.
        QCOMPARE(a.username, QStringLiteral("12345"));
        QCOMPARE(a.source, QStringLiteral("http://s.example"));
        QCOMPARE(a.offset_hours, 2);
        // The later of the last update and the last attempt.
        GuideSource tried;
        QCOMPARE(tried.last_try(), QString());
        tried.last_update = QStringLiteral("2026-01-02 03:04:05");
        QCOMPARE(tried.last_try(), tried.last_update);
        tried.last_attempt = QStringLiteral("2026-01-01 00:00:00");
        QCOMPARE(tried.last_try(), tried.last_update);
        tried.last_attempt = QStringLiteral("2026-01-03 00:00:00");
        QCOMPARE(tried.last_try(), tried.last_attempt);
    }
};

QTEST_GUILESS_MAIN(GuideSourcesTest)
#include "test_guide_sources.moc"
