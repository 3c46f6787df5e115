// The guide state without a window: the index store and its eviction, the
// programme lookup, downloads through the queue into the store against the
// loopback server (shared guide URLs, broken downloads, gzip files), the
// queue order, and the reload policy's sweep and due test with a fake clock.
// Runs with TZ=Europe/London.
#include "config/sources.h"
#include "core/clock.h"
#include "epg/autodetect.h"
#include "xtream/guide_url.h"
#include "epg/guide_state.h"
#include "playlists/reload_policy.h"
#include "epg/index_cache.h"
#include "epg/workers.h"
#include "support/fake_clock.h"
#include "support/http_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace epg;

namespace {

// The window's side of the guide state, with the settings in memory.
class FakeHost final : public GuideHost {
public:
    explicit FakeHost(const QString& cache_dir) : cache_dir_(cache_dir) {}

    Json saved = Json::object();
    Json accounts = Json::array();
    std::optional<QString> open_key;
    OpenSource open;
    QString policy = QStringLiteral("24h");
    QStringList installed;    // keys, in the order their indices came in
    QStringList files_asked;  // guide URLs, in the order their files were looked at
    int status_refreshes = 0;

    std::vector<playlists::GuideSource> guide_sources() override {
        return playlists::guide_sources(
            config::read_sources(Json{{"savedPlaylists", saved}, {"xtreamAccounts", accounts}}));
    }
    void store_guide_status(const core::SourceKey& source, const playlists::GuideStatus& status) override {
        config::Sources sources = config::read_sources(Json{{"savedPlaylists", saved}, {"xtreamAccounts", accounts}});
        if (source.is_xtream()) {
            if (playlists::set_account_guide_status(sources.accounts, source.name, status))
                accounts = config::write_accounts(sources.accounts);
        } else if (playlists::set_playlist_guide_status(sources.playlists, source.name, status)) {
            saved = config::write_playlists(sources.playlists);
        }
    }
    std::optional<QString> current_epg_key() override { return open_key; }
    OpenSource open_source() override { return open; }
    QString guide_file_for_url(const QString& url) override {
        if (files_asked.isEmpty() || files_asked.last() != url) files_asked.append(url);
        const QByteArray hex = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex();
        return cache_dir_ + u'/' + QString::fromLatin1(hex.left(16)) + QStringLiteral(".xml");
    }
    QString reload_policy() override { return policy; }
    qint64 rate_limit() override { return 0; }
    void add_rate_worker(QObject* w, std::function<void(qint64)>) override { rate_workers.insert(w); }
    void remove_rate_worker(QObject* w) override { rate_workers.remove(w); }
    core::RequestIdentity identity_for(const core::SourceKey&) override {
        core::RequestIdentity id;
        id.user_agent = "tests";
        return id;
    }
    void index_installed(const QString& key) override { installed.append(key); }
    void statuses_changed(bool) override { ++status_refreshes; }
    void manual_update_failed(const core::SourceKey& source, const QString& error) override {
        told.append(source.kind_text() + u'/' + source.name + QStringLiteral(": ") + error);
    }
    QStringList told;  // failures of updates asked for by hand, as told

    QSet<QObject*> rate_workers;

private:
    QString cache_dir_;
};

QByteArray guide(const QByteArray& title, int channels = 2) {
    QByteArray out = "<?xml version=\"1.0\"?>\n<tv>\n";
    for (int c = 0; c < channels; ++c)
        out += "<channel id=\"ch" + QByteArray::number(c) + "\"><display-name>Channel " + QByteArray::number(c) +
               "</display-name></channel>\n";
    for (int c = 0; c < channels; ++c)
        out += "<programme channel=\"ch" + QByteArray::number(c) +
               "\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\"><title>" + title + "</title>"
               "<desc>" + QByteArray(1200, 'd') + "</desc></programme>\n";
    return out + "</tv>\n";
}

Json playlist_entry(const QString& epg_url) {
    return Json{{"mode", "url"}, {"value", "http://example.invalid/list.m3u"}, {"epg_url", epg_url.toStdString()},
                {"epg_auto", false}, {"epg_offset", 0}};
}

std::shared_ptr<const EpgIndex> one_channel_index(const QString& key, const QString& title) {
    auto index = std::make_shared<EpgIndex>();
    index->insert_or_assign(key, std::make_shared<const ProgrammeList>(
                                     ProgrammeList{EpgProgramme{1.0, 2.0, title.toStdString(), title.toStdString()}}));
    return index;
}

QString title_of(GuideState& s, const QString& key, const QString& channel) {
    const auto it = s._epg_indices.constFind(key);
    if (it == s._epg_indices.constEnd()) return QStringLiteral("<no index>");
    const ProgrammeListPtr* l = (*it)->find(channel);
    return l ? QString::fromStdString((**l)[0].title) : QStringLiteral("<no channel>");
}

// The tests' guides lie in January 2024; the clock stands just after them.
qint64 jan_15_noon_ms() { return QDateTime(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(); }

void touch(const QString& path, qint64 size, const QDateTime& when = QDateTime::currentDateTime()) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
    f.close();
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

}  // namespace

class TestGuideState : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qgetenv("TZ"), QByteArray("Europe/London")); }

    void eviction_data() {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("remember");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("open source protected") << "A" << QStringList{"A", "B"} << "C" << QStringList{"C", "A"}
                                               << QStringList{"A", "C"};
        QTest::newRow("nothing open") << "" << QStringList{"A", "B"} << "C" << QStringList{"B", "C"}
                                      << QStringList{"B", "C"};
        QTest::newRow("known key moves") << "" << QStringList{"A", "B"} << "A" << QStringList{"B", "A"}
                                         << QStringList{"A", "B"};
    }
    void eviction() {
        QFETCH(QString, open);
        QFETCH(QStringList, before);
        QFETCH(QString, remember);
        QFETCH(QStringList, after);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        if (!open.isEmpty()) host.open_key = open;
        GuideState s(host);
        for (const QString& k : before + QStringList{remember}) s._epg_indices.insert(k, one_channel_index("c", k));
        s._epg_index_order = before;
        s._remember_epg_index(remember);
        QCOMPARE(s._epg_index_order, after);
        QStringList in_memory = s._epg_indices.keys();
        in_memory.sort();
        QCOMPARE(in_memory, kept);
    }

    void a_newer_guide_file_makes_the_index_stale() {
        QTemporaryDir dir;
        FakeHost host(dir.path());
        GuideState s(host);
        const QString xml = dir.filePath(QStringLiteral("g.xml"));
        const QDateTime t = QDateTime::currentDateTime().addSecs(-600);
        touch(xml, 10, t);
        s.install(QStringLiteral("playlist::P"), one_channel_index("c", "T"), {}, {}, xml);
        QVERIFY(!s._epg_index_is_stale(QStringLiteral("playlist::P")));
        touch(xml, 10, t.addSecs(5));
        QVERIFY(s._epg_index_is_stale(QStringLiteral("playlist::P")));
        QVERIFY(!s._epg_indices.contains(QStringLiteral("playlist::P")));
        QVERIFY(!s._epg_index_sources.contains(QStringLiteral("playlist::P")));
        QCOMPARE(s._epg_index_order, QStringList{"playlist::P"});
        // A guide file that went away keeps its index in use.
        s.install(QStringLiteral("playlist::Q"), one_channel_index("c", "T"), {}, {}, xml);
        QFile::remove(xml);
        QVERIFY(!s._epg_index_is_stale(QStringLiteral("playlist::Q")));
        QVERIFY(s._epg_indices.contains(QStringLiteral("playlist::Q")));
    }

    void lookup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tvg_id");
        QTest::addColumn<QString>("tvg_name");
        QTest::addColumn<QString>("expected");  // title of the list found; empty: none
        QTest::newRow("id with blanks and capitals") << "x" << "  ID.One " << "" << "by id";
        QTest::newRow("id wins over the name") << "Name One" << "id.one" << "" << "by id";
        QTest::newRow("unknown tvg name, channel name decides") << "Name One" << "" << "nobody" << "by name";
        QTest::newRow("empty list is no match") << "Name One" << "empty" << "" << "by name";
        QTest::newRow("nothing matches") << "a" << "b" << "c" << "";
    }
    void lookup() {
        QFETCH(QString, name);
        QFETCH(QString, tvg_id);
        QFETCH(QString, tvg_name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.open_key = QStringLiteral("playlist::P");
        GuideState s(host);
        auto index = std::make_shared<EpgIndex>();
        index->insert_or_assign("id.one", std::make_shared<const ProgrammeList>(ProgrammeList{{1, 2, "by id", ""}}));
        index->insert_or_assign("name one", std::make_shared<const ProgrammeList>(ProgrammeList{{1, 2, "by name", ""}}));
        index->insert_or_assign("empty", std::make_shared<const ProgrammeList>());
        s.install(QStringLiteral("playlist::P"), index, {}, {}, QString());
        const ProgrammeList* l = s._match_epg_programmes(name, tvg_id, tvg_name);
        QCOMPARE(l ? QString::fromStdString((*l)[0].title) : QString(), expected);
        host.open_key.reset();
        QVERIFY(!s._match_epg_programmes(name, tvg_id, tvg_name));
    }

    // The update of one playlist reaches the other that shares its guide URL:
    // one download, both statuses written, both indexed, both unmarked.
    void shared_guide_url_downloads_once_for_both() {
        support::FakeClock clock(jan_15_noon_ms());
        support::ScopedClock scoped(clock);
        support::LoopbackServer server;
        support::Response slow = support::Response::with_body(guide("News"), "application/xml");
        slow.drip_bytes = 512;
        slow.drip_interval_ms = 20;
        server.route(QStringLiteral("/guide.xml"), slow);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        const QString url = server.url(QStringLiteral("/guide.xml"));
        host.saved["P1"] = playlist_entry(url);
        host.saved["P2"] = playlist_entry(url);
        GuideState s(host);
        QCOMPARE(s.update_playlist(QStringLiteral("P1"), true), GuideState::Handover::Started);
        QCOMPARE(s.update_playlist(QStringLiteral("P2"), false), GuideState::Handover::Started);
        QCOMPARE(s.running_downloads(), 1);
        QCOMPARE(s._epg_inflight.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_inflight.isEmpty(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(s._epg_indices.size(), 2, 60000);
        QCOMPARE(server.hits(QStringLiteral("/guide.xml")), 1);
        // One build, one index object for both.
        QCOMPARE(s._epg_indices.value(QStringLiteral("playlist::P1")).get(),
                 s._epg_indices.value(QStringLiteral("playlist::P2")).get());
        QCOMPARE(host.installed, (QStringList{"playlist::P1", "playlist::P2"}));
        for (const char* name : {"P1", "P2"}) {
            const Json& e = host.saved[name];
            QCOMPARE(e["epg_path"].get<std::string>(), host.guide_file_for_url(url).toStdString());
            QCOMPARE(e["epg_channels"].get<qint64>(), 2);
            QCOMPARE(e["epg_programmes"].get<qint64>(), 2);
            QCOMPARE(e["epg_size"].get<qint64>(), guide("News").size());
            QCOMPARE(e["epg_last_update"].get<std::string>(), local_time_text().toStdString());
            QCOMPARE(e["epg_last_error"].get<std::string>(), std::string());
            QCOMPARE(title_of(s, QStringLiteral("playlist::") + name, QStringLiteral("channel 1")), QStringLiteral("News"));
        }
        QVERIFY(QFile::exists(index_cache_path(host.guide_file_for_url(url))));
        QTRY_VERIFY(s._epg_workers.isEmpty());
        QVERIFY(host.rate_workers.isEmpty());
    }

    void a_broken_download_keeps_the_last_good_guide_data() {
        QTest::addColumn<support::Response>("broken");
        QTest::addColumn<bool>("manual");  // asked for by hand: the failure is told
        QTest::addColumn<QString>("error");  // how the stored error begins
        support::Response cut = support::Response::with_body(guide("New", 400), "application/xml");
        cut.close_after_bytes = 100000;
        QTest::newRow("connection cut") << cut << true << "";
        const QByteArray whole = guide("New", 400);
        QTest::newRow("document cut") << support::Response::with_body(whole.left(whole.size() / 2), "application/xml")
                                      << false << "The TV guide is incomplete or damaged";
        QTest::newRow("error page") << support::Response::with_body("<html><body>busy</body></html>" + QByteArray(100, ' '),
                                                                    "text/html")
                                    << true << "The server did not return a TV guide";
        QTest::newRow("no programme")
            << support::Response::with_body("<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"ch0\"><display-name>Channel 0"
                                            "</display-name></channel>\n</tv>\n",
                                            "application/xml")
            << true
                                      << "The TV guide holds no programmes";
        // 64 bytes every 5 s: ends at the minimum average rate, not never.
        support::Response drip = support::Response::with_body(whole, "application/xml");
        drip.drip_bytes = 64;
        drip.drip_interval_ms = 5000;
        QTest::newRow("drip") << drip << true << "Read timed out";
        // 733 KB of gzip members that unpack to 734 MB.
        const QByteArray pad = support::LoopbackServer::gzip(QByteArray(1 << 20, ' '));
        QByteArray bomb = support::LoopbackServer::gzip("<?xml version=\"1.0\"?>\n<tv>\n" + QByteArray(1 << 20, ' '));
        bomb.reserve(pad.size() * 734);
        for (int i = 1; i < 734; ++i) bomb += pad;
        QTest::newRow("gzip bomb") << support::Response::with_body(bomb, "application/gzip") << false
                                   << "The TV guide is larger than 512 MiB";
    }
    void a_broken_download_keeps_the_last_good_guide() {
        QFETCH(support::Response, broken);
        QFETCH(bool, manual);
        QFETCH(QString, error);
        support::FakeClock clock(jan_15_noon_ms());
        support::ScopedClock scoped(clock);
        support::LoopbackServer server;
        server.route(QStringLiteral("/g.xml"), support::Response::with_body(guide("Old"), "application/xml"));
        QTemporaryDir dir;
        FakeHost host(dir.path());
        const QString url = server.url(QStringLiteral("/g.xml"));
        host.saved["P"] = playlist_entry(url);
        host.open_key = QStringLiteral("playlist::P");
        GuideState s(host);
        s.update_playlist(QStringLiteral("P"), true);
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_indices.contains(QStringLiteral("playlist::P")), 60000);
        QTRY_VERIFY(s._epg_workers.isEmpty());
        const Json good = host.saved["P"];
        const QString file = host.guide_file_for_url(url);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good_bytes = f.readAll();
        f.close();

        server.route(QStringLiteral("/g.xml"), broken);
        clock.advance_ms(60000);
        s.update_playlist(QStringLiteral("P"), manual);
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_inflight.isEmpty(), 120000);
        QTRY_VERIFY(s._epg_workers.isEmpty());
        QCOMPARE(s.running_downloads(), 0);
        const Json& e = host.saved["P"];
        const QString stored = QString::fromStdString(e["epg_last_error"].get<std::string>());
        QVERIFY2(!stored.isEmpty() && stored.startsWith(error), qPrintable(stored));
        // Told in full only when asked for by hand.
        QCOMPARE(host.told, manual ? QStringList{"playlist/P: " + stored} : QStringList{});
        // Nothing of the failed download stays in the guide cache.
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        left.removeOne(QFileInfo(host.guide_file_for_url(url)).fileName());
        left.removeOne(QFileInfo(index_cache_path(host.guide_file_for_url(url))).fileName());
        QCOMPARE(left, QStringList{});
        // The last update is still the one that brought the guide kept; the
        // failed attempt has a time of its own.
        QCOMPARE(e["epg_last_update"], good["epg_last_update"]);
        QVERIFY(e["epg_last_attempt"].is_string());
        QVERIFY(e["epg_last_attempt"] != good["epg_last_attempt"]);
        for (const char* k : {"epg_path", "epg_size", "epg_channels", "epg_programmes"}) QCOMPARE(e[k], good[k]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), good_bytes);
        QCOMPARE(title_of(s, QStringLiteral("playlist::P"), QStringLiteral("ch0")), QStringLiteral("Old"));
        QCOMPARE(host.installed, QStringList{"playlist::P"});
    }

    void a_gzip_guide_file_is_indexed() {
        support::FakeClock clock(jan_15_noon_ms());
        support::ScopedClock scoped(clock);
        support::LoopbackServer server;
        server.route(QStringLiteral("/guide.xml.gz"),
                     support::Response::with_body(support::LoopbackServer::gzip(guide("Packed")), "application/gzip"));
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.saved["P"] = playlist_entry(server.url(QStringLiteral("/guide.xml.gz")));
        GuideState s(host);
        s.update_playlist(QStringLiteral("P"), false);
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_indices.contains(QStringLiteral("playlist::P")), 60000);
        QCOMPARE(title_of(s, QStringLiteral("playlist::P"), QStringLiteral("ch1")), QStringLiteral("Packed"));
        QCOMPARE(host.saved["P"]["epg_size"].get<qint64>(), guide("Packed").size());
    }

    void index_loads_from_the_cache_file_after_a_restart() {
        support::FakeClock clock(jan_15_noon_ms());
        support::ScopedClock scoped(clock);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        const QString url = QStringLiteral("http://guides.invalid/g.xml");
        host.saved["P"] = playlist_entry(url);  // no epg_path yet
        const QString xml = host.guide_file_for_url(url);
        touch(xml, 0);
        {
            QFile f(xml);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(guide("FromXml"));
        }
        GuideState s(host);
        s._ensure_epg_index_loaded(QStringLiteral("playlist::P"));
        // The path is recorded, and a second request while the build runs adds nothing.
        QCOMPARE(host.saved["P"]["epg_path"].get<std::string>(), xml.toStdString());
        s._ensure_epg_index_loaded(QStringLiteral("playlist::P"));
        QCOMPARE(s.running_index_builds(), 1);
        QVERIFY(s._epg_index_queue.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_indices.contains(QStringLiteral("playlist::P")), 60000);
        QTRY_VERIFY(s._epg_workers.isEmpty());

        GuideState restarted(host);
        restarted._ensure_epg_index_loaded(QStringLiteral("playlist::P"));
        QTRY_VERIFY_WITH_TIMEOUT(restarted._epg_indices.contains(QStringLiteral("playlist::P")), 60000);
        QCOMPARE(title_of(restarted, QStringLiteral("playlist::P"), QStringLiteral("channel 0")), QStringLiteral("FromXml"));
        // Unknown sources and keys of no kind do nothing.
        restarted._ensure_epg_index_loaded(QStringLiteral("playlist::nobody"));
        restarted._ensure_epg_index_loaded(QStringLiteral("other::x"));
        QVERIFY(restarted._epg_workers.isEmpty());
    }

    void download_queue_order() {
        support::LoopbackServer server;
        support::Response stall;
        stall.stall = true;
        for (const char* p : {"/1", "/2", "/3", "/4", "/5"}) server.route(QString::fromLatin1(p), stall);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.open_key = QStringLiteral("playlist::Open");
        GuideState s(host);
        auto ctx = [](const char* name) { return FetchContext{.source = core::SourceKey::playlist(QString::fromUtf8(name))}; };
        s._start_epg_xml_fetch(server.url("/1"), ctx("A"));
        s._start_epg_xml_fetch(server.url("/2"), ctx("B"));
        s._start_epg_xml_fetch(server.url("/3"), ctx("C"));
        s._start_epg_xml_fetch(server.url("/3"), ctx("D"));  // same URL: waits on C's download
        s._start_epg_xml_fetch(server.url("/4"), ctx("Open"));
        s._start_epg_xml_fetch(server.url("/5"), ctx("Open"));
        s._start_epg_xml_fetch(server.url("/1"), ctx("E"));  // running URL: never a second download
        s._start_epg_xml_fetch(QString(), ctx("F"));
        QCOMPARE(s.running_downloads(), 2);
        QStringList waiting;
        for (const auto& [url, c] : s._epg_download_queue) waiting << url.section(u'/', -1);
        QCOMPARE(waiting, (QStringList{"5", "4", "3"}));
        QCOMPARE(s._epg_url_waiters.value(server.url("/3")).size(), 1);
        QCOMPARE(s._epg_url_waiters.value(server.url("/1")).size(), 1);
        s._epg_download_queue.clear();
        s.cancel_workers(30000);
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_workers.isEmpty(), 30000);
    }

    // Emptying the guide cache cancels everything: queued downloads never
    // start, running ones end, no answer still on its way writes a status
    // or a file, and no source stays marked as updating.
    void cancel_all_work_leaves_nothing_behind() {
        support::LoopbackServer server;
        support::Response stall;
        stall.stall = true;
        for (const char* p : {"/1", "/2", "/3"}) server.route(QString::fromLatin1(p), stall);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.saved["A"] = playlist_entry(server.url("/1"));
        GuideState s(host);
        auto ctx = [](const char* name) { return FetchContext{.source = core::SourceKey::playlist(QString::fromUtf8(name))}; };
        s._start_epg_xml_fetch(server.url("/1"), ctx("A"));
        s._start_epg_xml_fetch(server.url("/2"), ctx("B"));
        s._start_epg_xml_fetch(server.url("/3"), ctx("C"));
        s._start_epg_xml_fetch(server.url("/1"), ctx("D"));
        QVERIFY(!s._epg_download_queue.isEmpty());
        const Json before = host.saved;
        s.cancel_all_work();
        QVERIFY(s._epg_download_queue.isEmpty());
        QVERIFY(s._epg_inflight.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_workers.isEmpty(), 30000);
        QCoreApplication::processEvents();
        QCOMPARE(host.saved, before);
        QCOMPARE(server.hits(QStringLiteral("/3")), 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    void index_queue_one_build_at_a_time() {
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.open_key = QStringLiteral("playlist::Open");
        GuideState s(host);
        const QString xml = dir.filePath(QStringLiteral("g.xml"));
        touch(xml, 0);
        s._start_epg_index(xml, QStringLiteral("playlist::A"));
        s._start_epg_index(xml, QStringLiteral("playlist::B"));
        s._start_epg_index(dir.filePath(QStringLiteral("other.xml")), QStringLiteral("playlist::B"));  // dropped
        s._start_epg_index(xml, QStringLiteral("playlist::A"));  // queued again behind the running one
        s._start_epg_index(xml, QStringLiteral("playlist::Open"));
        s._start_epg_index(QString(), QStringLiteral("playlist::C"));
        // Another source of the same file rides along with the waiting build.
        s._start_epg_index(xml, QStringLiteral("playlist::B"), false, {QStringLiteral("playlist::Shared")});
        QCOMPARE(s.running_index_builds(), 1);
        QStringList keys;
        for (const auto& r : s._epg_index_queue) keys << r.key;
        QCOMPARE(keys, (QStringList{"playlist::Open", "playlist::B", "playlist::A"}));
        QCOMPARE(s._epg_index_queue[1].path, xml);
        QCOMPARE(s._epg_index_queue[1].also, QStringList{"playlist::Shared"});
        // Failed builds (an empty file) still let the queue drain.
        QTRY_VERIFY_WITH_TIMEOUT(s._epg_workers.isEmpty() && s._epg_index_queue.isEmpty(), 60000);
        QVERIFY(s._epg_indices.isEmpty());
    }

    void due_test_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("last_update");
        QTest::addColumn<qint64>("cache_bytes");  // -1: no cache file
        QTest::addColumn<bool>("due");
        // The clock: 2024-10-27 12:00 UTC, hours after summer time ended (12:00 GMT).
        QTest::newRow("manual never") << "manual" << "" << qint64(-1) << false;
        QTest::newRow("no cache file") << "24h" << "2024-10-27 11:00:00" << qint64(-1) << true;
        QTest::newRow("cache file of 1024 bytes") << "24h" << "2024-10-27 11:00:00" << qint64(1024) << true;
        QTest::newRow("fresh") << "24h" << "2024-10-27 11:00:00" << qint64(1025) << false;
        QTest::newRow("empty stamp") << "24h" << "" << qint64(2000) << true;
        QTest::newRow("stamp of another form") << "24h" << "27/10/2024 11:00" << qint64(2000) << true;
        // 23 hours on the wall clock, 24 real hours: the change gave an hour back.
        QTest::newRow("a day across the change") << "24h" << "2024-10-26 13:00:00" << qint64(2000) << true;
        QTest::newRow("a second short of a day") << "24h" << "2024-10-26 13:00:01" << qint64(2000) << false;
        QTest::newRow("startup policy: a day") << "startup" << "2024-10-26 13:00:00" << qint64(2000) << true;
        QTest::newRow("6h: six hours") << "6h" << "2024-10-27 06:00:00" << qint64(2000) << true;
        QTest::newRow("6h: not yet") << "6h" << "2024-10-27 06:00:01" << qint64(2000) << false;
        QTest::newRow("a stamp in the future") << "6h" << "2024-10-27 12:30:00" << qint64(2000) << false;
        // Local midnight was still summer time: 13 real hours ago.
        QTest::newRow("12h from before the change") << "12h" << "2024-10-27 00:00:00" << qint64(2000) << true;
    }
    void due_test() {
        QFETCH(QString, policy);
        QFETCH(QString, last_update);
        QFETCH(qint64, cache_bytes);
        QFETCH(bool, due);
        support::FakeClock clock(QDateTime(QDate(2024, 10, 27), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
        support::ScopedClock scoped(clock);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        GuideState s(host);
        const QString url = QStringLiteral("http://guides.invalid/g.xml");
        if (cache_bytes >= 0) touch(host.guide_file_for_url(url), cache_bytes);
        QCOMPARE(s._epg_due_for_update(last_update, policy, url), due);
    }

    // However a guide's last update falls against the reload timer (the
    // start-up sweep's download, a playlist opened late, an update by hand,
    // one from before the window opened), each tick of the timer that follows
    // downloads it again at most ten minutes after its interval is up, and
    // never before, cycle after cycle.
    void a_due_guide_waits_at_most_ten_minutes_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("stamp_s");  // seconds after the timer started
        QTest::newRow("6h, in step") << "6h" << 0;
        QTest::newRow("6h, start-up sweep") << "6h" << 20;
        QTest::newRow("6h, ten minutes out") << "6h" << 600;
        QTest::newRow("6h, just over ten minutes out") << "6h" << 601;
        QTest::newRow("6h, an hour out") << "6h" << 3600;
        QTest::newRow("6h, just before a full tick") << "6h" << 6 * 3600 - 1;
        QTest::newRow("6h, before the window opened") << "6h" << -5 * 3600 - 123;
        QTest::newRow("12h, seven hours out") << "12h" << 7 * 3600 + 17;
        QTest::newRow("24h, half a day out") << "24h" << 12 * 3600 + 599;
    }
    void a_due_guide_waits_at_most_ten_minutes() {
        QFETCH(QString, policy);
        QFETCH(int, stamp_s);
        const qint64 timer_start = jan_15_noon_ms();
        support::FakeClock clock(timer_start + qint64(stamp_s) * 1000);
        support::ScopedClock scoped(clock);
        support::LoopbackServer server;
        server.route(QStringLiteral("/g.xml"), support::Response::with_body(guide("Late"), "application/xml"));
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.policy = policy;
        const QString url = server.url(QStringLiteral("/g.xml"));
        Json entry = playlist_entry(url);
        entry["epg_last_update"] = core::ss(local_time_text());
        host.saved["P"] = entry;
        touch(host.guide_file_for_url(url), 2000);
        GuideState s(host);
        s._restart_reload_checks();

        const qint64 interval_ms = qint64(*playlists::reload_policy_interval_seconds(policy)) * 1000;
        const std::optional<int> tick_ms = GuideState::_epg_reload_check_ms(policy);
        QVERIFY(tick_ms.has_value());
        qint64 due_ms = clock.now_ms() + interval_ms;
        qint64 at = timer_start;
        for (int cycle = 1; cycle <= 3; ++cycle) {
            qint64 fetched_ms = -1;
            while (fetched_ms < 0 && at <= due_ms + interval_ms) {
                at += *tick_ms;
                clock.set_now_ms(at);
                s._on_reload_check();
                if (s._epg_inflight.isEmpty()) continue;
                fetched_ms = at;
                clock.advance_ms(30000);  // the download takes its time
                QTRY_VERIFY_WITH_TIMEOUT(s._epg_inflight.isEmpty() && s._epg_workers.isEmpty(), 60000);
            }
            QCOMPARE(server.hits(QStringLiteral("/g.xml")), cycle);
            QVERIFY2(fetched_ms >= due_ms, qPrintable(QString::number((due_ms - fetched_ms) / 1000) +
                                                      QStringLiteral(" s early in cycle ") + QString::number(cycle)));
            QVERIFY2(fetched_ms - due_ms <= 10 * 60 * 1000,
                     qPrintable(QString::number((fetched_ms - due_ms) / 1000) + QStringLiteral(" s late in cycle ") +
                                QString::number(cycle)));
            // The download is stamped with the moment it was asked for.
            due_ms = fetched_ms + interval_ms;
        }
    }

    // A guide that keeps failing before it ever had a cache file is tried
    // once an interval, on the timer's full ticks, not at every tick.
    void a_guide_that_keeps_failing_is_tried_once_an_interval() {
        const qint64 timer_start = jan_15_noon_ms();
        support::FakeClock clock(timer_start);
        support::ScopedClock scoped(clock);
        support::LoopbackServer server;
        support::Response gone;
        gone.status = 404;
        server.route(QStringLiteral("/g.xml"), gone);
        QTemporaryDir dir;
        FakeHost host(dir.path());
        host.policy = QStringLiteral("6h");
        host.saved["P"] = playlist_entry(server.url(QStringLiteral("/g.xml")));
        GuideState s(host);
        s._restart_reload_checks();
        QList<qint64> tried_s;  // seconds after the timer started
        auto note = [&] {
            if (s._epg_inflight.isEmpty()) return;
            tried_s.append((clock.now_ms() - timer_start) / 1000);
            QTRY_VERIFY_WITH_TIMEOUT(s._epg_inflight.isEmpty() && s._epg_workers.isEmpty(), 60000);
        };
        clock.advance_ms(20000);
        s._auto_update_due_epg(QStringLiteral("startup"));
        note();
        const int tick_ms = *GuideState::_epg_reload_check_ms(host.policy);
        for (qint64 at = timer_start + tick_ms; at <= timer_start + 2 * 21600 * 1000; at += tick_ms) {
            clock.set_now_ms(at);
            s._on_reload_check();
            note();
        }
        QCOMPARE(tried_s, (QList<qint64>{20, 21600, 43200}));
        QCOMPARE(server.hits(QStringLiteral("/g.xml")), 3);
        QVERIFY(!core::to_qstring(host.saved["P"]["epg_last_error"]).isEmpty());
    }

    void autodetect_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("expected");
        QTest::newRow("server and account") << "http://tv.example:8080" << "u" << "p"
                                            << "http://tv.example:8080/xmltv.php?username=u&password=p";
        QTest::newRow("no scheme") << "tv.example:8080" << "u" << "p" << "";
        QTest::newRow("playlist link") << "https://tv.example:8443/get.php?username=a&password=b&type=m3u_plus&output=ts"
                                       << "" << "" << "https://tv.example:8443/xmltv.php?username=a&password=b";
        QTest::newRow("no password") << "http://h/get.php?username=a&type=m3u" << "" << "" << "";
        QTest::newRow("empty password") << "http://h/get.php?username=a&password=" << "" << "" << "";
        QTest::newRow("first non-empty value counts") << "http://h/get.php?password=&username=a&password=b&password=c"
                                                      << "" << "" << "http://h/xmltv.php?username=a&password=b";
        QTest::newRow("path dropped") << "http://h/some/path/" << "u" << "p" << "http://h/xmltv.php?username=u&password=p";
        QTest::newRow("user information kept") << "http://x:y@h:80/get.php?username=a&password=b" << "" << ""
                                               << "http://x:y@h:80/xmltv.php?username=a&password=b";
        // Decoded from the link, and encoded again for the guide URL.
        QTest::newRow("escapes and plus") << "http://h/get.php?username=a&password=p%40ss+word" << "" << ""
                                          << "http://h/xmltv.php?username=a&password=p%40ss%20word";
        QTest::newRow("account credentials encoded") << "http://h" << "me&you" << "p&w=1#"
                                                     << "http://h/xmltv.php?username=me%26you&password=p%26w%3D1%23";
        QTest::newRow("local file") << "/home/me/list.m3u" << "" << "" << "";
        QTest::newRow("empty source") << "" << "u" << "p" << "";
        QTest::newRow("arguments win") << "http://h/get.php?username=a&password=b" << "U" << "" << "http://h/xmltv.php?username=U&password=b";
        QTest::newRow("scheme lower-cased") << "HTTP://Host" << "u" << "p" << "http://Host/xmltv.php?username=u&password=p";
        QTest::newRow("unbalanced bracket") << "http://[::1/get.php?username=a&password=b" << "" << "" << "";
    }
    void autodetect() {
        QFETCH(QString, source);
        QFETCH(QString, user);
        QFETCH(QString, pass);
        QFETCH(QString, expected);
        QCOMPARE(xtream::compute_autodetect_epg_url(source, user, pass), expected);
    }

    void guide_url_choice_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("expected");
        const QString detected = QStringLiteral("http://s:1/xmltv.php?username=u&password=p");
        const QByteArray account = "\"server\":\"http://s:1\",\"username\":\"u\",\"password\":\"p\"";
        QTest::newRow("account, automatic, own URL ignored") << "xtream" << "{" + account + ",\"epg_url\":\"http://own\"}" << detected;
        QTest::newRow("account, own URL") << "xtream" << "{" + account + ",\"epg_auto\":false,\"epg_url\":\" http://own \"}"
                                          << " http://own ";
        QTest::newRow("account, no own URL") << "xtream" << "{" + account + ",\"epg_auto\":false,\"epg_url\":\"\"}" << detected;
        QTest::newRow("playlist, own URL wins") << "playlist" << QByteArray("{\"value\":\"http://s:1/get.php?username=u&password=p\",\"epg_url\":\" http://own \"}")
                                                << "http://own";
        QTest::newRow("playlist, detected from the link") << "playlist" << QByteArray("{\"value\":\"http://s:1/get.php?username=u&password=p\",\"epg_url\":\"  \"}")
                                                          << detected;
        QTest::newRow("playlist, automatic off") << "playlist" << QByteArray("{\"value\":\"http://s:1/get.php?username=u&password=p\",\"epg_auto\":false}")
                                                 << "";
        QTest::newRow("playlist, plain link") << "playlist" << QByteArray("{\"value\":\"http://s:1/list.m3u\"}") << "";
        QTest::newRow("legacy text entry") << "playlist" << QByteArray("\"http://s:1/get.php?username=u&password=p\"") << detected;
    }
    void guide_url_choice() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, entry);
        QFETCH(QString, expected);
        const Json e = *core::parse_json(entry);
        QCOMPARE(guide_url(kind == u"xtream" ? playlists::guide_source(config::read_account(e))
                                             : playlists::guide_source(config::read_playlist(QStringLiteral("P"), e))),
                 expected);
    }

    // One reading of a stored offset for playlists and accounts alike.
    void offsets_are_whole_hours_or_nothing_data() {
        QTest::addColumn<QByteArray>("offset");  // the stored member; empty: none
        QTest::addColumn<int>("hours");
        QTest::newRow("negative number") << QByteArray("-2") << -2;
        QTest::newRow("digits") << QByteArray("\"3\"") << 3;
        QTest::newRow("fraction cut toward zero") << QByteArray("-2.7") << -2;
        QTest::newRow("text of a fraction") << QByteArray("\" 1.5 \"") << 1;
        QTest::newRow("no number") << QByteArray("\"soon\"") << 0;
        QTest::newRow("null") << QByteArray("null") << 0;
        QTest::newRow("a list") << QByteArray("[5]") << 0;
        QTest::newRow("huge") << QByteArray("1e300") << 1000000;
        QTest::newRow("missing") << QByteArray() << 0;
    }
    void offsets_are_whole_hours_or_nothing() {
        QFETCH(QByteArray, offset);
        QFETCH(int, hours);
        Json entry = Json{{"value", "http://s/list.m3u"}, {"server", "http://s"}, {"username", "u"}, {"password", "p"}};
        if (!offset.isEmpty()) entry["epg_offset"] = *core::parse_json(offset);
        QCOMPARE(playlists::guide_source(config::read_playlist(QStringLiteral("P"), entry)).offset_hours, hours);
        QCOMPARE(playlists::guide_source(config::read_account(entry)).offset_hours, hours);
        QCOMPARE(shifted_time(1000.0, -2), 1000.0 - 7200.0);
    }

    // The timer ticks under every policy with a reload timer, none else.
    void policy_tables() {
        QCOMPARE(GuideState::_epg_reload_check_ms(QStringLiteral("24h")), std::optional<int>(EPG_RELOAD_CHECK_MS));
        QCOMPARE(GuideState::_epg_reload_check_ms(QStringLiteral("startup")), std::nullopt);
        QCOMPARE(GuideState::_epg_reload_check_ms(QStringLiteral("manual")), std::nullopt);
    }

    void sweep_order_and_skips() {
        support::FakeClock clock(jan_15_noon_ms());
        support::ScopedClock scoped(clock);
        support::LoopbackServer server;
        support::Response stall;
        stall.stall = true;
        QTemporaryDir dir;
        FakeHost host(dir.path());
        auto url = [&](const char* name) { return server.url(QStringLiteral("/") + QLatin1String(name)); };
        for (const char* n : {"A", "B", "C", "X", "Y", "Z", "Y2"}) server.route(QStringLiteral("/") + QLatin1String(n), stall);
        host.saved["A"] = playlist_entry(url("A"));
        host.saved["B"] = playlist_entry(url("B"));
        host.saved["C"] = playlist_entry(url("C"));
        host.saved["NoUrl"] = playlist_entry(QString());
        host.saved["Busy"] = playlist_entry(url("A"));
        auto account = [&](const char* name, const char* guide_url) {
            return Json{{"name", name}, {"server", "http://s.invalid"}, {"username", "u"}, {"password", "p"},
                        {"epg_auto", false}, {"epg_url", guide_url}, {"epg_offset", "not a number"}};
        };
        host.accounts = Json::array({account("X", url("X").toUtf8().constData()), account("Y", url("Y").toUtf8().constData()),
                                     account("", url("Z").toUtf8().constData()), account("Z", url("Z").toUtf8().constData()),
                                     account("Y", url("Y2").toUtf8().constData())});
        host.open = {QStringLiteral("B"), QString()};
        GuideState s(host);
        s._epg_inflight.insert(core::SourceKey::playlist(QStringLiteral("Busy")));
        s._auto_update_due_epg(QStringLiteral("startup"));
        QCOMPARE(host.files_asked, (QStringList{url("B"), url("A"), url("C"), url("X"), url("Y"), url("Z")}));
        // The account without a name is a source of its own, known by its
        // server: it waits on the download of Z's address, which it shares.
        QCOMPARE(s._epg_inflight.size(), 1 + 7);
        QVERIFY(s._epg_inflight.contains(core::SourceKey::xtream(QStringLiteral("http://s.invalid"))));
        QCOMPARE(host.status_refreshes, 1);

        // The same with an account open: playlists first all the same, then
        // the open account's entries, then the others.
        host.files_asked.clear();
        host.open = {QString(), QStringLiteral("Y")};
        GuideState t(host);
        t._auto_update_due_epg(QStringLiteral("timer"));
        QCOMPARE(host.files_asked, (QStringList{url("A"), url("B"), url("C"), url("A"), url("Y"), url("X"), url("Z")}));
        // A second sweep finds everything in flight and hands nothing over.
        host.status_refreshes = 0;
        t._auto_update_due_epg(QStringLiteral("timer"));
        QCOMPARE(host.status_refreshes, 0);
        host.policy = QStringLiteral("manual");
        host.files_asked.clear();
        GuideState u(host);
        u._auto_update_due_epg(QStringLiteral("timer"));
        QVERIFY(host.files_asked.isEmpty());
        for (GuideState* g : {&s, &t}) {
            g->_epg_download_queue.clear();
            g->cancel_workers(30000);
            QTRY_VERIFY_WITH_TIMEOUT(g->_epg_workers.isEmpty(), 30000);
        }
    }
};

QTEST_GUILESS_MAIN(TestGuideState)
#include "test_guide_state.moc"
