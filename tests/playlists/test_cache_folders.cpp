// The playlist and guide cache folders: keys, ages, freshness, sizes,
// clearing, the two prune passes and the background run.
#include "cache_fixture.h"
#include "config/sources.h"
#include "playlists/cache_folder.h"
#include "playlists/guide_cache.h"
#include "support/fake_clock.h"

#include <QTemporaryDir>
#include "json_text.h"

#include <QtTest>

using namespace playlists;
using fixture::make_file;
using fixture::names;

namespace {
constexpr double DAY = 86400.0;

struct LogLines {
    QStringList lines;
    Log fn() {
        return [this](const QString& s) { lines << s; };
    }
    int count_starting(const QString& prefix) const {
        int n = 0;
        for (const auto& l : lines) n += l.startsWith(prefix);
        return n;
    }
};
}  // namespace

class CacheFoldersTest : public QObject {
    Q_OBJECT
    support::FakeClock clock_;
    support::ScopedClock scoped_{clock_};

private slots:
    void keys_and_paths() {
        QCOMPARE(cache_key(QStringLiteral("http://example.com/list.m3u")), u"a95c81027eeabba1"_qs);
        QCOMPARE(cache_key(QString()), u"da39a3ee5e6b4b0d"_qs);
        QCOMPARE(playlist_cache_path(u"/cfg"_qs, u"http://example.com/list.m3u"_qs, false),
                 u"/cfg/playlist_cache/a95c81027eeabba1.m3u"_qs);
        QVERIFY(playlist_cache_path(u"/cfg"_qs, QString(), false).isEmpty());
        QVERIFY(playlist_cache_path(u"/cfg"_qs, u"/home/u/list.m3u"_qs, true).isEmpty());
    }

    void freshness_data() {
        QTest::addColumn<double>("age");
        QTest::addColumn<int>("interval");  // -1: none ("manual")
        QTest::addColumn<bool>("fresh");
        QTest::newRow("6h, just below") << 21599.0 << 21600 << true;
        QTest::newRow("6h, at the limit") << 21600.0 << 21600 << false;
        QTest::newRow("24h, an hour old") << 3600.0 << 86400 << true;
        QTest::newRow("24h, two days old") << 2 * DAY << 86400 << false;
        QTest::newRow("manual, a year old") << 365 * DAY << -1 << true;
    }
    void freshness() {
        QFETCH(double, age);
        QFETCH(int, interval);
        QFETCH(bool, fresh);
        QTemporaryDir dir;
        const QString path = make_file(dir.path(), u"k.m3u"_qs, age);
        const auto measured = file_age_secs(path, clock_.now_secs());
        QVERIFY(measured.has_value());
        QVERIFY(qAbs(*measured - age) < 1.0);
        QCOMPARE(is_fresh(measured, interval < 0 ? std::nullopt : std::optional<int>(interval)), fresh);
    }

    void missing_or_future_copies() {
        QTemporaryDir dir;
        QVERIFY(!file_age_secs(dir.filePath(u"none.m3u"_qs), clock_.now_secs()));
        QVERIFY(!file_age_secs(QString(), clock_.now_secs()));
        QVERIFY(!is_fresh(std::nullopt, std::nullopt));  // no copy is never fresh, even "manual"
        const QString future = make_file(dir.path(), u"f.m3u"_qs, -3600);
        QCOMPARE(*file_age_secs(future, clock_.now_secs()), 0.0);
        QVERIFY(is_fresh(file_age_secs(future, clock_.now_secs()), 21600));
    }

    void size_counts_direct_files_only() {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(u"playlist_cache"_qs);
        QCOMPARE(folder_file_size(dir), 0);
        make_file(dir, u"a.m3u"_qs, 10, 100);
        make_file(dir, u"b.tmp"_qs, 10, 20);
        make_file(dir, u".hidden"_qs, 10, 3);
        make_file(dir + u"/sub"_qs, u"c.m3u"_qs, 10, 1000);
        QCOMPARE(folder_file_size(dir), 123);
    }

    void clearing_recreates_the_folder() {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(u"playlist_cache"_qs);
        make_file(dir, u"a.m3u"_qs, 10);
        make_file(dir + u"/sub"_qs, u"b"_qs, 10);
        LogLines log;
        clear_folder(dir, u"Failed to clear playlist cache: "_qs, log.fn());
        QVERIFY(QFileInfo(dir).isDir());
        QVERIFY(QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QCOMPARE(QFile::permissions(dir) & 0x0fff, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QVERIFY(log.lines.isEmpty());
    }

    void delete_logs_the_outcome() {
        QTemporaryDir tmp;
        const QString path = make_file(tmp.path(), u"abc.xml"_qs, 0, 2048);
        LogLines log;
        QVERIFY(delete_cache_file(path, u"guide"_qs, log.fn()));
        QCOMPARE(log.lines.value(0), u"[CACHE] Removed guide cache abc.xml (2.0 KB)"_qs);
        QVERIFY(!delete_cache_file(path, u"guide"_qs, log.fn()));
        QVERIFY(log.lines.value(1).startsWith(u"[CACHE] Could not remove "_qs + path + u": "_qs));
    }

    // The saved URL playlists and the last opened one keep their caches.
    void live_keys_data() {
        QTest::addColumn<QString>("last");  // lastPlaylistURL; "<local>" for a local file
        QTest::addColumn<bool>("kept");     // whether it has a key of its own
        QTest::newRow("no last playlist") << QString() << false;
        QTest::newRow("last playlist is unsaved") << u"http://last/list.m3u"_qs << true;
        QTest::newRow("last playlist is saved too") << u"http://a/list"_qs << true;
        QTest::newRow("last playlist is a local file") << u"<local>"_qs << false;
    }
    void live_keys() {
        QFETCH(QString, last);
        QFETCH(bool, kept);
        QTemporaryDir tmp;
        const QString local = make_file(tmp.path(), u"local.m3u"_qs, 0);
        if (last == u"<local>"_qs) last = local;
        const Json saved = JP(J("{'A':{'value':'http://a/list'},'B':'http://b/legacy',\n"
"            'C':{'value':'%1'},'D':{'value':''},'E':{'value':'','url':'http://e/x'}}").arg(local));
        const auto is_file = [](const QString& s) { return QFileInfo(s).isFile(); };
        const QSet<QString> own = kept ? QSet<QString>{cache_key(last)} : QSet<QString>{};
        const QSet<QString> saved_keys{cache_key(u"http://a/list"_qs), cache_key(u"http://b/legacy"_qs),
                                       cache_key(u"http://e/x"_qs)};
        QCOMPARE(playlist_live_keys(config::read_sources(Json{{"savedPlaylists", saved}}).playlists, last, is_file),
                 own + saved_keys);
        QCOMPARE(playlist_live_keys({}, last, is_file), own);  // no saved playlists at all
    }

    // A second player starting prunes with its own view of the settings: the
    // playlist the first one has open, unsaved, keeps its cache.
    void prune_keeps_the_last_opened_playlist() {
        QTemporaryDir tmp;
        const QString dir = playlist_cache_dir(tmp.path());
        const QString last = u"http://provider/get.php?username=u&password=p"_qs;
        make_file(dir, cache_key(last) + u".m3u"_qs, 3600);
        make_file(dir, cache_key(u"http://earlier/list"_qs) + u".m3u"_qs, 3600);
        LogLines log;
        const auto keys = playlist_live_keys({}, last, [](const QString&) { return false; });
        prune_playlist_cache(dir, keys, clock_.now_secs(), log.fn());
        QCOMPARE(names(dir), QStringList{cache_key(last) + u".m3u"_qs});
    }

    void playlist_prune_by_age_liveness_and_temporaries() {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(u"playlist_cache"_qs);
        const QString live = cache_key(u"http://live"_qs), old_live = cache_key(u"http://old"_qs);
        make_file(dir, live + u".m3u"_qs, 7 * DAY - 1);          // stays: live, within seven days
        make_file(dir, old_live + u".m3u"_qs, 7 * DAY + 5);      // goes: expired although live
        make_file(dir, u"0123456789abcdef.m3u"_qs, 60);          // goes: no saved playlist
        make_file(dir, live + u".m3u.1.tmp"_qs, 3599);           // stays: download may be running
        make_file(dir, u"x.tmp"_qs, 3605);                       // goes: stale temporary
        make_file(dir + u"/sub"_qs, u"whatever"_qs, 100 * DAY);  // sub-folders are never touched
        LogLines log;
        prune_playlist_cache(dir, {live, old_live}, clock_.now_secs(), log.fn());
        QCOMPARE(names(dir), (QStringList{live + u".m3u"_qs, live + u".m3u.1.tmp"_qs}));
        QVERIFY(QFileInfo::exists(dir + u"/sub/whatever"_qs));
        QCOMPARE(log.count_starting(u"[CACHE] Removed playlist cache "_qs), 3);
    }

    void playlist_prune_size_cap_data() {
        QTest::addColumn<qint64>("cap");
        QTest::addColumn<QStringList>("left");
        // a: oldest (100 B); b and c share a time, c the smaller (50 B, 80 B); d newest (10 B).
        QTest::newRow("exactly at the cap") << qint64(240) << QStringList{u"a.m3u"_qs, u"b.m3u"_qs, u"c.m3u"_qs, u"d.m3u"_qs};
        QTest::newRow("one byte over") << qint64(239) << QStringList{u"b.m3u"_qs, u"c.m3u"_qs, u"d.m3u"_qs};
        QTest::newRow("equal times, smaller first") << qint64(100) << QStringList{u"b.m3u"_qs, u"d.m3u"_qs};
        QTest::newRow("everything but the newest") << qint64(10) << QStringList{u"d.m3u"_qs};
    }
    void playlist_prune_size_cap() {
        QFETCH(qint64, cap);
        QFETCH(QStringList, left);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(u"playlist_cache"_qs);
        make_file(dir, u"a.m3u"_qs, 400, 100);
        make_file(dir, u"b.m3u"_qs, 300, 80);
        make_file(dir, u"c.m3u"_qs, 300, 50);
        make_file(dir, u"d.m3u"_qs, 100, 10);
        make_file(dir, u"e.tmp"_qs, 10, 5000);  // temporaries never count toward the cap
        LogLines log;
        prune_playlist_cache(dir, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}, clock_.now_secs(), log.fn(), cap);
        left.append(u"e.tmp"_qs);
        left.sort();
        QCOMPARE(names(dir), left);
    }

    void guide_path_lookup() {
        QTemporaryDir tmp;
        const QString url = u"http://g/guide.xml"_qs;
        QVERIFY(epg_cached_path_for_url(tmp.path(), QString()).isEmpty());
        make_file(epg_cache_dir(tmp.path()), cache_key(url) + u".index.json"_qs, 0);
        QVERIFY(epg_cached_path_for_url(tmp.path(), url).isEmpty());  // an index alone is no guide
        const QString xml = make_file(epg_cache_dir(tmp.path()), cache_key(url) + u".xml"_qs, 0);
        QCOMPARE(epg_cached_path_for_url(tmp.path(), url), xml);
        QCOMPARE(epg_file_key(u"abc.index.json.tmp"_qs), u"abc"_qs);
        QCOMPARE(epg_file_key(u"nodot"_qs), u"nodot"_qs);
    }

    void guide_live_keys() {
        const auto detect = [](const QString& source, const QString& user, const QString& pass) -> QString {
            if (!user.isEmpty()) return source + u"/xmltv.php?u="_qs + user + u"&p="_qs + pass;
            return source.contains(u"username="_qs) ? source + u"#guide"_qs : QString();
        };
        const Json saved = JP(J("{\n"
"            'manual': {'value':'http://p/get.php?username=u&password=p', 'epg_url':'http://g/manual.xml', 'epg_auto':true},\n"
"            'auto': {'value':'http://p/get.php?username=u&password=p'},\n"
"            'off': {'value':'http://x', 'epg_auto':false, 'epg_path':'/c/epg_cache/pathkey.xml'},\n"
"            'offnothing': {'value':'http://y', 'epg_auto':false},\n"
"            'badoffset': {'value':'http://p/get.php?username=u', 'epg_url':'http://g/stored.xml', 'epg_offset':'abc'},\n"
"            'legacy': 'http://p/get.php?username=z&password=z'\n"
"        }"));
        const Json accounts = JP(J("[\n"
"            {'name':'acc','server':'http://s','username':'a','password':'b','epg_url':'http://g/acc-manual.xml','epg_auto':true},\n"
"            {'name':'acc2','server':'http://s2','username':'c','password':'d','epg_url':'http://g/acc2.xml','epg_auto':false}\n"
"        ]"));
        const config::Sources sources =
            config::read_sources(Json{{"savedPlaylists", saved}, {"xtreamAccounts", accounts}});
        const LiveKeys live = epg_live_keys(guide_sources(sources), detect);
        QVERIFY(live.error.isEmpty());
        const QSet<QString> expected{
            cache_key(u"http://g/manual.xml"_qs),
            cache_key(u"http://p/get.php?username=u&password=p#guide"_qs),
            u"pathkey"_qs,
            cache_key(u"http://g/stored.xml"_qs),
            cache_key(u"http://s/xmltv.php?u=a&p=b"_qs),
            cache_key(u"http://g/acc2.xml"_qs),
        };
        QCOMPARE(live.keys, expected);

        const Json path_no_text = JP(J("{'savedPlaylists':{'a':{'epg_path':5}}}"));
        const LiveKeys broken = epg_live_keys(guide_sources(config::read_sources(path_no_text)), detect);
        QVERIFY(!broken.error.isEmpty());
    }

    void guide_prune() {
        QTemporaryDir tmp;
        const QString dir = epg_cache_dir(tmp.path());
        make_file(dir, u"live.xml"_qs, 30 * DAY - 1, 100);       // stays: live, within 30 days
        make_file(dir, u"liveold.xml"_qs, 30 * DAY + 5, 100);    // goes: expired although live
        make_file(dir, u"orphan.xml"_qs, 8 * DAY, 100);          // goes: orphaned
        make_file(dir, u"orphan.index.json"_qs, 6 * DAY, 100);   // stays until a later pass
        make_file(dir, u"young"_qs, 7 * DAY - 1, 100);           // stays: young orphan, no dot
        make_file(dir, u"future.xml"_qs, -40 * DAY, 100);        // never removed
        LogLines log;
        prune_epg_cache(dir, LiveKeys{{u"live"_qs, u"liveold"_qs}, {}}, clock_.now_secs(), log.fn());
        QCOMPARE(names(dir), (QStringList{u"future.xml"_qs, u"live.xml"_qs, u"orphan.index.json"_qs, u"young"_qs}));
        QCOMPARE(log.lines.last(), u"[CACHE] Guide cache prune freed 200 B"_qs);

        // Only empty files removed: no "freed" line.
        LogLines quiet;
        make_file(dir, u"empty.xml"_qs, 9 * DAY, 0);
        prune_epg_cache(dir, LiveKeys{{u"live"_qs}, {}}, clock_.now_secs(), quiet.fn());
        QCOMPARE(quiet.count_starting(u"[CACHE] Guide cache prune freed"_qs), 0);
        QCOMPARE(quiet.count_starting(u"[CACHE] Removed guide cache empty.xml"_qs), 1);

        // Unusable live keys remove nothing.
        LogLines failed;
        prune_epg_cache(dir, LiveKeys{{}, u"boom"_qs}, clock_.now_secs(), failed.fn());
        QCOMPARE(failed.lines, QStringList{u"[CACHE] Guide cache prune failed: boom"_qs});
        QVERIFY(QFileInfo::exists(dir + u"/orphan.index.json"_qs));
    }

    void background_run_data() {
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("rotations");
        QTest::addColumn<QString>("logs_line");
        QTest::newRow("development run") << false << 3 << 0 << QString();
        QTest::newRow("packaged, nothing old") << true << 0 << 1 << QString();
        QTest::newRow("packaged, two removed") << true << 2 << 1 << u"[LOGS] Removed 2 stderr log(s) older than 7 days"_qs;
    }
    void background_run() {
        QFETCH(bool, standalone);
        QFETCH(int, removed);
        QFETCH(int, rotations);
        QFETCH(QString, logs_line);
        QTemporaryDir tmp;
        const QString stale = make_file(playlist_cache_dir(tmp.path()), u"0000000000000000.m3u"_qs, 60);
        const QString guide = make_file(epg_cache_dir(tmp.path()), u"gone.xml"_qs, 31 * DAY);
        std::atomic<int> calls{0};
        auto lines = std::make_shared<QStringList>();
        auto mutex = std::make_shared<QMutex>();
        CachePruneJob job;
        job.config_dir = tmp.path();
        job.standalone = standalone;
        job.rotate_stderr_logs = [&calls, removed] { ++calls; return removed; };
        job.log = [lines, mutex](const QString& s) { QMutexLocker lock(mutex.get()); *lines << s; };
        QPointer<CachePruneThread> thread = CachePruneThread::launch(job);
        QCOMPARE(thread->objectName(), u"cache-prune"_qs);
        QTRY_VERIFY(thread.isNull());  // it ends and deletes itself
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(!QFileInfo::exists(guide));
        QCOMPARE(calls.load(), rotations);
        QMutexLocker lock(mutex.get());
        const bool has_logs_line = std::ranges::any_of(*lines, [](const QString& l) { return l.startsWith(u"[LOGS]"_qs); });
        QCOMPARE(has_logs_line, !logs_line.isEmpty());
        if (!logs_line.isEmpty()) QVERIFY(lines->contains(logs_line));
    }
};

QTEST_GUILESS_MAIN(CacheFoldersTest)
#include "test_cache_folders.moc"
