// The reload policies and the one due test of a guide: the intervals and the
// timer of each policy, the stamp's exact form, real cache files of 1024 and
// 1025 bytes, and a failed attempt that counts as a try.
#include "config/sources.h"
#include "playlists/guide_sources.h"
#include "playlists/reload_policy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString FORM = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTime noon() { return QDateTime::fromString(QStringLiteral("2026-03-10 12:00:00"), FORM); }

QString hours_ago(int hours) { return noon().addSecs(-hours * 3600).toString(FORM); }

}  // namespace

class ReloadPolicyTest : public QObject {
    Q_OBJECT
private slots:
    void policies_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("seconds");   // -1: none
        QTest::addColumn<int>("timer_ms");  // -1: stopped
        QTest::addColumn<bool>("sweep");
        QTest::newRow("startup") << "startup" << 86400 << -1 << true;
        QTest::newRow("6h") << "6h" << 21600 << 21600000 << true;
        QTest::newRow("12h") << "12h" << 43200 << 43200000 << true;
        QTest::newRow("24h") << "24h" << 86400 << 86400000 << true;
        QTest::newRow("manual") << "manual" << -1 << -1 << false;
        QTest::newRow("letter case counts") << "Manual" << -1 << -1 << false;
        QTest::newRow("no policy") << "weekly" << -1 << -1 << false;
    }
    void policies() {
        QFETCH(QString, policy);
        QFETCH(int, seconds);
        QFETCH(int, timer_ms);
        QFETCH(bool, sweep);
        QCOMPARE(playlists::reload_policy_interval_seconds(policy).value_or(-1), seconds);
        QCOMPARE(playlists::epg_reload_interval_ms(policy).value_or(-1), timer_ms);
        QCOMPARE(playlists::epg_policy_requires_startup(policy), sweep);
    }

    void guide_due_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("cache_bytes");  // -1: no file; 0: no guide URL (the file is not looked at)
        QTest::addColumn<QString>("last_try");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("cache_missing");
        QTest::newRow("24h, 1025 bytes, fresh") << "24h" << 1025 << hours_ago(23) << false << false;
        QTest::newRow("24h, 1025 bytes, exactly a day") << "24h" << 1025 << hours_ago(24) << true << false;
        QTest::newRow("24h, 1024 bytes counts as missing") << "24h" << 1024 << hours_ago(1) << true << true;
        QTest::newRow("24h, no file") << "24h" << -1 << hours_ago(1) << true << true;
        QTest::newRow("6h, 5 h") << "6h" << 1025 << hours_ago(5) << false << false;
        QTest::newRow("6h, 6 h") << "6h" << 1025 << hours_ago(6) << true << false;
        QTest::newRow("12h, 11 h") << "12h" << 1025 << hours_ago(11) << false << false;
        QTest::newRow("startup, 23 h") << "startup" << 1025 << hours_ago(23) << false << false;
        QTest::newRow("startup, 24 h") << "startup" << 1025 << hours_ago(24) << true << false;
        QTest::newRow("manual, no file, no stamp") << "manual" << -1 << "" << false << false;
        QTest::newRow("manual, 1024 bytes, old stamp") << "manual" << 1024 << hours_ago(100) << false << false;
        QTest::newRow("no URL: the stamp alone") << "24h" << 0 << hours_ago(1) << false << false;
        QTest::newRow("no URL, old stamp") << "24h" << 0 << hours_ago(30) << true << false;
        QTest::newRow("no stamp") << "24h" << 1025 << "" << true << false;
        QTest::newRow("fraction of a second") << "24h" << 1025 << hours_ago(1) + u".5"_qs << true << false;
        QTest::newRow("T separator") << "24h" << 1025 << hours_ago(1).replace(u' ', u'T') << true << false;
        QTest::newRow("zone suffix") << "24h" << 1025 << hours_ago(1) + u"Z"_qs << true << false;
        QTest::newRow("one-digit month") << "24h" << 1025 << u"2026-3-10 11:00:000"_qs << true << false;
        QTest::newRow("future stamp") << "24h" << 1025 << noon().addSecs(3600).toString(FORM) << false << false;
    }
    void guide_due() {
        QFETCH(QString, policy);
        QFETCH(int, cache_bytes);
        QFETCH(QString, last_try);
        QFETCH(bool, due);
        QFETCH(bool, cache_missing);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(u"guide.xml"_qs);
        if (cache_bytes > 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(cache_bytes, 'x'));
        }
        int asked = 0;
        std::function<bool()> present;
        if (cache_bytes != 0) present = [&] { ++asked; return playlists::guide_cache_file_present(path); };
        const playlists::GuideDue answer = playlists::guide_due(last_try, policy, present, noon().toMSecsSinceEpoch());
        QCOMPARE(answer.due, due);
        QCOMPARE(answer.cache_missing, cache_missing);
        // Under a policy without an interval the cache folder is not looked at.
        if (!playlists::reload_policy_interval_seconds(policy)) QCOMPARE(asked, 0);
    }

    // A source whose last download failed an hour ago, after a success two
    // days ago, is tried again only when its interval has passed since the
    // failure: the due test takes the later of the two stamps.
    void a_failed_attempt_waits_its_interval() {
        const Json stored = Json{{"mode", "url"},
                                 {"value", "http://example.invalid/list.m3u"},
                                 {"epg_last_update", core::ss(hours_ago(48))},
                                 {"epg_last_attempt", core::ss(hours_ago(1))},
                                 {"epg_last_error", "404"}};
        const playlists::GuideSource source = playlists::guide_source(config::read_playlist(u"P"_qs, stored));
        const qint64 now = noon().toMSecsSinceEpoch();
        QVERIFY(!playlists::guide_due(source.last_try(), u"6h"_qs, {}, now).due);
        QVERIFY(playlists::guide_due(source.last_try(), u"6h"_qs, {}, now + 5 * 3600 * 1000).due);
        QVERIFY(playlists::guide_due(source.last_update, u"6h"_qs, {}, now).due);
    }
};

QTEST_GUILESS_MAIN(ReloadPolicyTest)
#include "test_reload_policy.moc"
