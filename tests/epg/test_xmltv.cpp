// Reading XMLTV guides into an index and the index cache file, without a
// window. Runs with TZ=Europe/London, so local times cross a daylight-saving
// change (last Sunday of March and of October).
#include "core/clock.h"
#include "epg/index_cache.h"
#include "epg/workers.h"
#include "epg/xmltv.h"
#include "support/fake_clock.h"

#include <QDateTime>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace epg;

namespace {

double utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return double(QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC).toSecsSinceEpoch());
}

QString write(const QString& dir, const QString& name, const QByteArray& text) {
    const QString path = dir + u'/' + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(text);
    return path;
}

void set_mtime(const QString& path, const QDateTime& when) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Times well after any history cut the tests' clock gives.
constexpr const char* T0 = "20240115180000 +0000";
constexpr const char* T1 = "20240115190000 +0000";
constexpr const char* T2 = "20240115200000 +0000";

QByteArray guide(const QByteArray& body) { return "<?xml version=\"1.0\"?>\n<tv>\n" + body + "</tv>\n"; }

QByteArray prog(const QByteArray& channel, const char* start, const char* stop, const QByteArray& inner) {
    return "<programme channel=\"" + channel + "\" start=\"" + start + "\" stop=\"" + stop + "\">" + inner +
           "</programme>\n";
}

const std::atomic<bool> not_cancelled{false};

IndexData build(const QByteArray& text, double cut = 0) {
    QTemporaryDir dir;
    const QString path = write(dir.path(), QStringLiteral("g.xml"), text);
    auto r = build_index(path, cut, not_cancelled);
    if (!r || !*r) qFatal("build failed: %s", r ? "cancelled" : qPrintable(r.error().message));
    return std::move(**r);
}

const ProgrammeList& list_of(const IndexData& d, const QString& key) {
    const ProgrammeListPtr* p = d.index->find(key);
    if (p == nullptr) qFatal("no key %s", qPrintable(key));
    return **p;
}

// Same keys in the same order with equal programme lists.
bool same_content(const EpgIndex& a, const EpgIndex& b) {
    if (a.size() != b.size()) return false;
    auto ia = a.begin();
    for (auto ib = b.begin(); ib != b.end(); ++ia, ++ib)
        if (ia->first != ib->first || !ia->second || !ib->second || *ia->second != *ib->second) return false;
    return true;
}

// The tests' guides lie in January 2024; the clock stands just after them.
struct GuideClock {
    support::FakeClock clock{qint64(utc(2024, 1, 15, 12, 0)) * 1000};
    support::ScopedClock scoped{clock};
};

QStringList titles(const ProgrammeList& l) {
    QStringList out;
    for (const EpgProgramme& p : l) out << QString::fromStdString(p.title);
    return out;
}

}  // namespace

class TestXmltv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qgetenv("TZ"), QByteArray("Europe/London")); }

    void parse_ts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");  // NaN: nothing
        const double none = qQNaN();
        QTest::newRow("digits, blank, zone") << "20240115183000 +0100" << utc(2024, 1, 15, 17, 30);
        QTest::newRow("digits, no zone: local winter") << "20240115183000" << utc(2024, 1, 15, 18, 30);
        QTest::newRow("digits, no zone: local summer") << "20240715183000" << utc(2024, 7, 15, 17, 30);
        QTest::newRow("zone attached") << "20240115183000+0100" << utc(2024, 1, 15, 17, 30);
        QTest::newRow("Z") << "20240115183000Z" << utc(2024, 1, 15, 18, 30);
        QTest::newRow("zone with colon") << "20240115183000 +01:00" << utc(2024, 1, 15, 17, 30);
        QTest::newRow("negative zone, blanks around") << "  20240115183000   -0530 " << utc(2024, 1, 16, 0, 0);
        QTest::newRow("dashed, minutes") << "2024-01-15 18:30" << utc(2024, 1, 15, 18, 30);
        QTest::newRow("dashed, seconds, summer") << "2024-07-15 18:30:05" << utc(2024, 7, 15, 17, 30, 5);
        QTest::newRow("zone name ignored") << "20240115183000 BST" << utc(2024, 1, 15, 18, 30);
        QTest::newRow("spaces inside the digits") << "2024 0115 183000 xyz" << utc(2024, 1, 15, 18, 30);
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blank") << "   " << none;
        QTest::newRow("garbage") << "tomorrow" << none;
        QTest::newRow("30 February") << "20240230120000 +0000" << none;
        QTest::newRow("month 13") << "20241301120000 +0000" << none;
        QTest::newRow("hour 24") << "20240115240000 +0000" << none;
        // Grabbers that stop at the minute, hour or day.
        QTest::newRow("minutes, blank, zone") << "200607171900 +0100" << utc(2006, 7, 17, 18, 0);
        QTest::newRow("minutes, zone attached") << "202401151830-0100" << utc(2024, 1, 15, 19, 30);
        QTest::newRow("minutes, no zone: local summer") << "202407151830" << utc(2024, 7, 15, 17, 30);
        QTest::newRow("hours, Z") << "2024011518 Z" << utc(2024, 1, 15, 18, 0);
        QTest::newRow("day, no zone: local winter") << "20240115" << utc(2024, 1, 15, 0, 0);
        QTest::newRow("day, zone") << "20240715 +0200" << utc(2024, 7, 14, 22, 0);
        QTest::newRow("minute 60") << "202401151860 +0000" << none;
        QTest::newRow("minutes, zone name") << "202401151830 BST" << none;
        QTest::newRow("eleven digits") << "20240115183 +0000" << none;
        QTest::newRow("thirteen digits") << "2024011518300 +0000" << none;
    }
    void parse_ts() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const auto got = _parse_ts(text.toStdString());
        if (qIsNaN(expected)) {
            QVERIFY2(!got, qPrintable(QString::number(got.value_or(0), 'f', 0)));
        } else {
            QVERIFY(got);
            QCOMPARE(*got, expected);
        }
    }

    // Local times are read through a cache of each local hour; whatever the
    // order they come in, they must come out as Qt's own local time gives
    // them, on either side of a change of offset and inside its gap or its
    // repeated stretch, in zones that change by whole and by half hours.
    void local_times_match_the_system_zone_across_changes_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");  // the day of a change
        QTest::newRow("London, spring") << QByteArray("Europe/London") << QDate(2026, 3, 29);
        QTest::newRow("London, autumn") << QByteArray("Europe/London") << QDate(2026, 10, 25);
        QTest::newRow("New York, spring") << QByteArray("America/New_York") << QDate(2026, 3, 8);
        QTest::newRow("New York, autumn") << QByteArray("America/New_York") << QDate(2026, 11, 1);
        QTest::newRow("Lord Howe, spring (half an hour)") << QByteArray("Australia/Lord_Howe") << QDate(2026, 10, 4);
        QTest::newRow("Lord Howe, autumn (half an hour)") << QByteArray("Australia/Lord_Howe") << QDate(2026, 4, 5);
    }
    void local_times_match_the_system_zone_across_changes() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        const auto restore = qScopeGuard([&] { qputenv("TZ", before); });
        // The day before, the day itself and the day after, every 7 minutes
        // and 13 seconds of the wall clock (times in a gap included):
        // forwards, backwards and from a fresh cache each.
        struct Wall {
            QDate d;
            int h, m, s;
        };
        QList<Wall> times;
        for (int k = -1; k <= 1; ++k)
            for (int secs = 0; secs < 86400; secs += 7 * 60 + 13)
                times.append({day.addDays(k), secs / 3600, secs / 60 % 60, secs % 60});
        const auto want = [](const Wall& w) {
            return double(QDateTime(w.d, QTime(w.h, w.m, w.s), Qt::LocalTime).toSecsSinceEpoch());
        };
        // A wall-clock time the clock shows twice may be read as either
        // instant (the C library's choice depends on what it was asked
        // before); any other one as the system reads it.
        const auto check = [&](const Wall& w, double got) {
            QList<double> instants;
            const qint64 as_utc = QDateTime(w.d, QTime(w.h, w.m, w.s), Qt::UTC).toSecsSinceEpoch();
            for (int off = -14 * 3600; off <= 14 * 3600; off += 900) {
                const QDateTime t = QDateTime::fromSecsSinceEpoch(as_utc - off, Qt::LocalTime);
                if (t.date() == w.d && t.time() == QTime(w.h, w.m, w.s)) instants << double(as_utc - off);
            }
            if (instants.size() > 1) return instants.contains(got);
            return got == want(w);
        };
        LocalTimes forwards, backwards;
        for (const Wall& w : times)
            QVERIFY2(check(w, forwards.seconds(w.d.year(), w.d.month(), w.d.day(), w.h, w.m, w.s)),
                     qPrintable(QStringLiteral("%1 %2:%3:%4").arg(w.d.toString()).arg(w.h).arg(w.m).arg(w.s)));
        for (auto it = times.crbegin(); it != times.crend(); ++it) {
            const Wall& w = *it;
            QVERIFY(check(w, backwards.seconds(w.d.year(), w.d.month(), w.d.day(), w.h, w.m, w.s)));
            LocalTimes fresh;
            QVERIFY(check(w, fresh.seconds(w.d.year(), w.d.month(), w.d.day(), w.h, w.m, w.s)));
        }
        // Every minute of the hours around the change, as a guide without
        // zones states them.
        for (int h = 0; h < 5; ++h)
            for (int m = 0; m < 60; ++m) {
                const QByteArray stamp = day.toString(QStringLiteral("yyyyMMdd")).toLatin1() +
                                         QByteArray::number(h).rightJustified(2, '0') +
                                         QByteArray::number(m).rightJustified(2, '0') + "00";
                QVERIFY(check(Wall{day, h, m, 0}, _parse_ts(stamp.toStdString(), forwards).value_or(-1)));
            }
    }

    // A guide without zones keeps the programmes a zoned copy of it keeps,
    // at the same times, across a change of offset.
    void zoneless_guide_indexes_as_its_zoned_copy() {
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        const auto restore = qScopeGuard([&] { qputenv("TZ", before); });
        QByteArray zoned, zoneless;
        // Hourly from 22:00 local on 7 March 2026 (UTC-5) over the change at
        // 02:00 on the 8th (then UTC-4).
        for (int i = 0; i < 8; ++i) {
            const qint64 start = qint64(utc(2026, 3, 8, 3, 0)) + i * 3600;
            const QDateTime local = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime);
            const QDateTime local_stop = QDateTime::fromSecsSinceEpoch(start + 3600, Qt::LocalTime);
            const auto zone_of = [](const QDateTime& t) -> QByteArray {
                return t.offsetFromUtc() == -5 * 3600 ? " -0500" : " -0400";
            };
            const QByteArray s = local.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
            const QByteArray e = local_stop.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
            const QByteArray zs = s + zone_of(local), ze = e + zone_of(local_stop);
            const QByteArray title = "<title>P" + QByteArray::number(i) + "</title>";
            zoned += prog("c", zs.constData(), ze.constData(), title);
            zoneless += prog("c", s.constData(), e.constData(), title);
        }
        const IndexData a = build(guide(zoned)), b = build(guide(zoneless));
        QCOMPARE(list_of(b, QStringLiteral("c")).size(), size_t(8));
        QVERIFY(same_content(*a.index, *b.index));
    }

    void history_cut_is_local_midnight_yesterday_data() {
        QTest::addColumn<double>("now");
        QTest::addColumn<double>("cut");
        // The day summer time begins: yesterday's midnight was still GMT.
        QTest::newRow("spring change") << utc(2024, 3, 31, 12, 0) << utc(2024, 3, 30, 0, 0);
        // The day after summer time ends: yesterday's midnight was BST.
        QTest::newRow("autumn change") << utc(2024, 10, 28, 12, 0) << utc(2024, 10, 26, 23, 0);
        // Just after local midnight in summer, which is still yesterday in UTC.
        QTest::newRow("after local midnight") << utc(2024, 7, 14, 23, 30) << utc(2024, 7, 13, 23, 0);
    }
    void history_cut_is_local_midnight_yesterday() {
        QFETCH(double, now);
        QFETCH(double, cut);
        support::FakeClock clock(qint64(now * 1000));
        support::ScopedClock scoped(clock);
        QCOMPARE(history_cut(), cut);
    }

    void channel_keys_share_one_list_with_names_and_logos() {
        const IndexData d = build(guide(
            "<channel id=\" BBC1.uk \"><display-name>BBC One</display-name><display-name lang=\"x\"> BBC 1 "
            "</display-name><display-name>  </display-name><icon src=\"  \"/><icon src=\"http://l/1.png\"/></channel>\n"
            "<channel id=\"quiet\"><display-name>Quiet</display-name><icon src=\"http://l/q.png\"/></channel>\n"
            "<channel id=\"ABC1\"><display-name>Alpha</display-name></channel>\n" +
            prog("BBC1.uk", T1, T2, "<title>Second</title>") + prog("BBC1.uk", T0, T1, "<title>First</title>") +
            prog("abc1", T0, T1, "<title>Lower</title>") + prog("ghost", T0, T1, "<title>Undeclared</title>")));
        // id, both names; "quiet" has no programme; ABC1 is not abc1.
        QCOMPARE(d.index->size(), 5);
        const ProgrammeListPtr* id = d.index->find(QStringLiteral("bbc1.uk"));
        QVERIFY(id != nullptr);
        QCOMPARE(d.index->find(QStringLiteral("bbc one"))->get(), id->get());
        QCOMPARE(d.index->find(QStringLiteral("bbc 1"))->get(), id->get());
        QCOMPARE(titles(**id), (QStringList{"First", "Second"}));
        QCOMPARE(*d.channel_names.find(QStringLiteral("bbc1.uk")), QStringLiteral("BBC One"));
        QCOMPARE(*d.channel_logos.find(QStringLiteral("bbc1.uk")), QStringLiteral("http://l/1.png"));
        QVERIFY(!d.index->contains(QStringLiteral("quiet")));
        QVERIFY(!d.channel_names.contains(QStringLiteral("quiet")));
        QVERIFY(!d.channel_logos.contains(QStringLiteral("quiet")));
        QVERIFY(!d.index->contains(QStringLiteral("alpha")));
        QVERIFY(!d.channel_names.contains(QStringLiteral("abc1")));
        QCOMPARE(titles(list_of(d, QStringLiteral("abc1"))), QStringList{"Lower"});
        QCOMPARE(titles(list_of(d, QStringLiteral("ghost"))), QStringList{"Undeclared"});
        QCOMPARE(d.channel_names.size(), 1);
    }

    void programmes_kept_and_dropped_data() {
        QTest::addColumn<QByteArray>("programme");
        QTest::addColumn<bool>("kept");
        QTest::newRow("stop equals start") << prog("c", T0, T0, "") << false;
        QTest::newRow("stop on the cut") << prog("c", "20240114230000 +0000", "20240115000000 +0000", "") << true;
        QTest::newRow("ended a second before the cut")
            << prog("c", "20240114230000 +0000", "20240114235959 +0000", "") << false;
        QTest::newRow("began before the cut, ends after") << prog("c", "20240110000000 +0000", T1, "") << true;
        QTest::newRow("no stop") << QByteArray("<programme channel=\"c\" start=\"20240115180000 +0000\"/>") << false;
        QTest::newRow("unreadable start") << prog("c", "soon", T1, "") << false;
        QTest::newRow("empty channel") << prog("  ", T0, T1, "") << false;
    }
    void programmes_kept_and_dropped() {
        QFETCH(QByteArray, programme);
        QFETCH(bool, kept);
        const IndexData d = build(guide(programme), utc(2024, 1, 15, 0, 0));
        QCOMPARE(d.index->contains(QStringLiteral("c")), kept);
    }

    // Many grabbers give no stop: each programme runs until the next one of
    // its channel starts, and the last one only as long as its <length> says.
    void programmes_without_stop_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");  // "title hhmm-hhmm" (UTC) per channel "a", then "b"
        auto p = [](const char* ch, const char* start, const char* title, const QByteArray& inner = {}) -> QByteArray {
            return "<programme channel=\"" + QByteArray(ch) + "\" start=\"" + start + "\"><title>" + title + "</title>" +
                   inner + "</programme>\n";
        };
        QTest::newRow("minutes and no stops: the last one goes")
            << p("a", "202401151800 +0000", "News") + p("a", "202401151900 +0000", "Film") +
                   p("a", "202401152030 +0000", "Late")
            << QStringList{"a: News 1800-1900, Film 1900-2030"};
        QTest::newRow("the last one keeps its length")
            << p("a", "20240115180000 +0000", "News") +
                   p("a", "20240115190000 +0000", "Film", "<length units=\"minutes\">45</length>") +
                   p("b", "20240115180000 +0000", "Talk", "<length units=\"hours\">2</length>") +
                   p("b", "20240115200000 +0000", "Quiz", "<length units=\"seconds\">900</length>")
            << QStringList{"a: News 1800-1900, Film 1900-1945", "b: Talk 1800-2000, Quiz 2000-2015"};
        QTest::newRow("a length in other units is no length")
            << p("a", "20240115180000 +0000", "News", "<length units=\"episodes\">1</length>") << QStringList{};
        QTest::newRow("file out of order, stops mixed in, other channels apart")
            << p("a", "20240115190000 +0000", "Second") + p("b", "20240115183000 +0000", "Elsewhere") +
                   prog("a", "20240115200000 +0000", "20240115210000 +0000", "<title>Third</title>") +
                   p("a", "20240115180000 +0000", "First") + p("b", "20240115190000 +0000", "Open end")
            << QStringList{"a: First 1800-1900, Second 1900-2000, Third 2000-2100", "b: Elsewhere 1830-1900"};
        QTest::newRow("equal starts end together")
            << p("a", "20240115180000 +0000", "One") + p("a", "20240115180000 +0000", "Two") +
                   p("a", "20240115190000 +0000", "Three", "<length units=\"minutes\">30</length>")
            << QStringList{"a: One 1800-1900, Two 1800-1900, Three 1900-1930"};
        // The cut is 2024-01-15 00:00 UTC.
        QTest::newRow("ended before the cut by its successor")
            << p("a", "20240114200000 +0000", "Old") +
                   prog("a", "20240114210000 +0000", "20240114220000 +0000", "<title>Gone</title>") +
                   p("a", "20240114230000 +0000", "Night") + p("a", "20240115010000 +0000", "Early") +
                   prog("a", "20240115020000 +0000", "20240115030000 +0000", "<title>Kept</title>")
            << QStringList{"a: Night 2300-0100, Early 0100-0200, Kept 0200-0300"};
        QTest::newRow("a stop given wins over a length")
            << prog("a", T0, T1, "<title>Given</title><length units=\"minutes\">5</length>")
            << QStringList{"a: Given 1800-1900"};
    }
    void programmes_without_stop() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        const IndexData d = build(guide(body), utc(2024, 1, 15, 0, 0));
        QStringList got;
        for (const char* ch : {"a", "b"}) {
            const ProgrammeListPtr* l = d.index->find(QString::fromLatin1(ch));
            if (l == nullptr) continue;
            QStringList items;
            for (const EpgProgramme& p : **l) {
                const auto hhmm = [](double t) {
                    return QDateTime::fromSecsSinceEpoch(qint64(t), Qt::UTC).toString(QStringLiteral("HHmm"));
                };
                items << QString::fromStdString(p.title) + u' ' + hhmm(p.start) + u'-' + hhmm(p.stop);
            }
            got << QString::fromLatin1(ch) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
        }
        QCOMPARE(got, expected);
    }

    void titles_and_descriptions_data() {
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("desc");
        QTest::newRow("both") << QByteArray("<title> T </title><desc> D </desc>") << "T" << "D";
        QTest::newRow("desc from title") << QByteArray("<title>T</title>") << "T" << "T";
        QTest::newRow("sub-title stands in") << QByteArray("<sub-title>Sub</sub-title>") << "Sub" << "Sub";
        QTest::newRow("neither") << QByteArray("<category>x</category>") << "" << "";
        QTest::newRow("first non-blank language")
            << QByteArray("<title lang=\"de\"> </title><title lang=\"en\">English</title>") << "English" << "English";
        QTest::newRow("nested title when the child is blank")
            << QByteArray("<title></title><extra><title>Deep</title></extra>") << "Deep" << "Deep";
        QTest::newRow("namespaced and capitals")
            << QByteArray("<x:Title xmlns:x=\"u\">NS</x:Title><x:DESC xmlns:x=\"u\">Said</x:DESC>") << "NS" << "Said";
        QTest::newRow("non-ASCII") << QByteArray("<title>Caf\xc3\xa9 \xf0\x9f\x93\xba</title>")
                                   << QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x93\xba") << QString::fromUtf8("Caf\xc3\xa9 \xf0\x9f\x93\xba");
    }
    void titles_and_descriptions() {
        QFETCH(QByteArray, inner);
        QFETCH(QString, title);
        QFETCH(QString, desc);
        const IndexData d = build(guide(prog("c", T0, T1, inner)));
        const ProgrammeList& l = list_of(d, QStringLiteral("c"));
        QCOMPARE(l.size(), size_t(1));
        QCOMPARE(QString::fromStdString(l[0].title), title);
        QCOMPARE(QString::fromStdString(l[0].desc), desc);
    }

    void order_duplicates_and_collisions() {
        const IndexData d = build(guide(
            "<channel id=\"a\"><display-name>Same</display-name></channel>"
            "<channel id=\"b\"><display-name>Same</display-name></channel>" +
            prog("b", T0, T1, "<title>B</title>") + prog("a", T1, T2, "<title>A1</title>") +
            prog("a", T0, T1, "<title>A2</title>") + prog("a", T0, T1, "<title>A3</title>") +
            prog("a", T0, T1, "<title>A3</title>")));
        // Equal starts keep the file's order; duplicates stay.
        QCOMPARE(titles(list_of(d, QStringLiteral("a"))), (QStringList{"A2", "A3", "A3", "A1"}));
        // "a" came later in the file (its first programme did): it takes the shared name.
        QCOMPARE(d.index->find(QStringLiteral("same"))->get(), d.index->find(QStringLiteral("a"))->get());
    }

    // Texts and lists share large blocks: many of them cross from block to
    // block, one is larger than a block, and copies taken out live on after
    // the index and after the cache read that made them.
    void texts_outlive_their_index() {
        QByteArray body;
        const int n = 3000;
        auto desc = [](int i) -> QByteArray { return QByteArray(400 + i % 700, char('a' + i % 26)) + QByteArray::number(i); };
        const QByteArray huge = QByteArray(3 << 20, 'h') + "\xd0\xb6";  // 3 MiB, then one Cyrillic letter
        for (int i = 0; i < n; ++i)
            body += prog("c" + QByteArray::number(i % 7), T0, T1,
                         "<title>T" + QByteArray::number(i) + "</title><desc>" + (i == 1234 ? huge : desc(i)) + "</desc>");
        std::vector<EpgProgramme> kept;
        {
            QTemporaryDir dir;
            const QString xml = write(dir.path(), QStringLiteral("g.xml"), guide(body));
            const IndexData d = build(guide(body));
            QVERIFY(write_index_cache(xml, *d.index, d.channel_names, d.channel_logos));
            auto back = load_index_cache(xml);
            QVERIFY(back);
            QVERIFY(same_content(*back->index, *d.index));
            for (int c = 0; c < 7; ++c) {
                for (const EpgProgramme& p : list_of(d, QString::number(c).prepend(u'c'))) kept.push_back(p);
                for (const EpgProgramme& p : **back->index->find(QString::number(c).prepend(u'c'))) kept.push_back(p);
            }
        }
        QCOMPARE(kept.size(), size_t(2 * n));
        for (const EpgProgramme& p : kept) {
            const int i = std::stoi(std::string(p.title).substr(1));
            QCOMPARE(QByteArray(p.desc.data(), qsizetype(p.desc.size())), i == 1234 ? huge : desc(i));
        }
    }

    void namespaced_guide_has_programmes_but_no_names() {
        const IndexData d = build(
            "<x:tv xmlns:x=\"urn:g\"><x:channel id=\"c\"><x:display-name>C</x:display-name><x:icon src=\"i\"/>"
            "</x:channel><x:programme channel=\"c\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\">"
            "<x:title>T</x:title></x:programme></x:tv>");
        QCOMPARE(titles(list_of(d, QStringLiteral("c"))), QStringList{"T"});
        QVERIFY(d.channel_names.empty());
        QVERIFY(d.channel_logos.empty());
    }

    void broken_documents_give_an_error_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray whole = guide(prog("c", T0, T1, "<title>T</title>") + prog("c", T1, T2, "<title>U</title>"));
        QTest::newRow("cut off") << whole.left(whole.size() - 40);
        QTest::newRow("not well-formed") << QByteArray("<tv><programme></tv>");
        QTest::newRow("not XML") << QByteArray("{\"json\": true}");
        QTest::newRow("entity bomb") << QByteArray(
            "<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
            "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
            "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
            "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
            "<tv><programme channel=\"c\" start=\"20240115180000 +0000\" stop=\"20240115190000 +0000\">"
            "<title>&f;</title></programme></tv>");
    }
    void broken_documents_give_an_error() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = write(dir.path(), QStringLiteral("g.xml"), text);
        EPGIndexThread worker(path, QStringLiteral("playlist::P"));
        QSignalSpy results(&worker, &EPGIndexThread::resultReady);
        QSignalSpy errors(&worker, &EPGIndexThread::error);
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(results.size(), 0);
        QCOMPARE(errors.size(), 1);
        QVERIFY(!errors[0][0].value<core::Error>().message.isEmpty());
        QVERIFY(!QFile::exists(index_cache_path(path)));
    }

    void external_entities_are_never_loaded() {
        QTemporaryDir dir;
        const QString secret = write(dir.path(), QStringLiteral("secret.txt"), "SECRET");
        const IndexData d = build("<?xml version=\"1.0\"?><!DOCTYPE tv [<!ENTITY x SYSTEM \"file://" +
                                  secret.toUtf8() + "\">]><tv>" + prog("c", T0, T1, "<title>A&x;B</title>") + "</tv>");
        QCOMPARE(titles(list_of(d, QStringLiteral("c"))), QStringList{"AB"});
    }

    void index_worker_writes_the_cache_and_hands_over() {
        GuideClock clock;
        QTemporaryDir dir;
        const QString path = write(dir.path(), QStringLiteral("abcd.xml"),
                                   guide("<channel id=\"c\"><display-name>Cee</display-name></channel>" +
                                         prog("c", T0, T1, "<title>T</title>")));
        EPGIndexThread worker(path, QStringLiteral("xtream::a::b"));
        QSignalSpy results(&worker, &EPGIndexThread::resultReady);
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(results.size(), 1);
        const auto r = results[0][0].value<EpgIndexResult>();
        QCOMPARE(r.key, QStringLiteral("xtream::a::b"));
        QCOMPARE(r.path, path);
        QCOMPARE(r.index->size(), 2);
        QCOMPARE(index_cache_path(path), dir.path() + QStringLiteral("/abcd.index.json"));
        QVERIFY(QFile::exists(index_cache_path(path)));
        QVERIFY(!QFile::exists(index_cache_temp_path(path)));
        const auto back = load_index_cache(path);
        QVERIFY(back);
        QVERIFY(same_content(*back->index, *r.index));
    }

    void cancelled_while_parsing_emits_and_writes_nothing() {
        QTemporaryDir dir;
        QByteArray body;
        for (int i = 0; i < 20000; ++i) body += prog("c" + QByteArray::number(i % 50), T0, T1, "<title>T</title>");
        const QString path = write(dir.path(), QStringLiteral("g.xml"), guide(body));
        EPGIndexThread worker(path, QStringLiteral("playlist::P"));
        QSignalSpy results(&worker, &EPGIndexThread::resultReady);
        QSignalSpy errors(&worker, &EPGIndexThread::error);
        worker.cancel();
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(results.size() + errors.size(), 0);
        QVERIFY(!QFile::exists(index_cache_path(path)));
    }

    // Compact UTF-8, each list once: the name's key names the id's key
    // instead of repeating its programmes.
    void cache_text_is_compact() {
        const IndexData d = build(guide("<channel id=\"C\"><display-name>N\xc3\xa9</display-name>"
                                        "<icon src=\"L\"/></channel>" +
                                        prog("C", T0, T1, "<title>\"q\"\\ \xf0\x9f\x93\xba</title><desc>d&#9;e</desc>")));
        const QByteArray text = index_cache_text(*d.index, d.channel_names, d.channel_logos);
        const QByteArray list = "[[1705341600.0,1705345200.0,\"\\\"q\\\"\\\\ \xf0\x9f\x93\xba\",\"d\\te\"]]";
        QCOMPARE(text, "{\"version\":2,\"shared_lists\":{\"n\xc3\xa9\":\"c\"},\"index\":{\"c\":" + list +
                           ",\"n\xc3\xa9\":[]},\"channel_names\":{\"c\":\"N\xc3\xa9\"},\"channel_logos\":{\"c\":\"L\"}}");
        const auto back = parse_index_cache(text.constData(), text.size());
        QVERIFY(back);
        QVERIFY(same_content(*back->index, *d.index));
        // The name's key shares the id's list again.
        QCOMPARE(back->index->find(QString::fromUtf8("n\xc3\xa9"))->get(), back->index->find(QStringLiteral("c"))->get());
        QCOMPARE(back->channel_names, d.channel_names);
        QCOMPARE(back->channel_logos, d.channel_logos);
    }

    // Simulcasts (SD, HD, FHD, UHD) carry the same programmes: equal lists,
    // written one after another, that stay four channels after a restart.
    void simulcasts_stay_apart_through_the_cache() {
        GuideClock clock;
        QByteArray body;
        const QByteArray kinds[] = {"SD", "HD", "FHD", "UHD"};
        for (const QByteArray& k : kinds)
            body += "<channel id=\"one." + k.toLower() + "\"><display-name>One " + k + "</display-name></channel>\n";
        for (const QByteArray& k : kinds)
            body += prog("one." + k.toLower(), T0, T1, "<title>News</title>") +
                    prog("one." + k.toLower(), T1, T2, "<title>Film</title>");
        QTemporaryDir dir;
        const QString xml = write(dir.path(), QStringLiteral("g.xml"), guide(body));
        const IndexData d = build(guide(body));
        QVERIFY(write_index_cache(xml, *d.index, d.channel_names, d.channel_logos));
        const auto back = load_index_cache(xml);
        QVERIFY(back);
        QVERIFY(same_content(*back->index, *d.index));
        QSet<const void*> lists;
        for (const QByteArray& k : kinds) {
            const ProgrammeListPtr* id = back->index->find(QString::fromLatin1("one." + k.toLower()));
            const ProgrammeListPtr* name = back->index->find(QString::fromLatin1("one " + k.toLower()));
            QVERIFY(id && name);
            QCOMPARE(name->get(), id->get());  // one channel's keys still share
            lists.insert(id->get());
        }
        QCOMPARE(lists.size(), 4);

        // A cache file that does not say which keys share is built again from
        // the guide, not guessed from equal text.
        QByteArray text = index_cache_text(*d.index, d.channel_names, d.channel_logos);
        const qsizetype from = text.indexOf("\"shared_lists\"");
        text.remove(from, text.indexOf("\"index\"") - from);
        bool recorded = true;
        int version = 0;
        const auto old = parse_index_cache(text.constData(), text.size(), &recorded, &version);
        QVERIFY(old);
        QVERIFY(!recorded);
        QCOMPARE(version, INDEX_CACHE_VERSION);
        write(dir.path(), QStringLiteral("g.index.json"), text);
        QVERIFY(!load_index_cache(xml));
    }

    void any_valid_json_of_the_right_shape_reads() {
        const QByteArray text = " { \"extra\" : [1, {\"x\": null}],\n \"index\" : { \"k\" : [ [ 1e3 , 2000 , \"t\\u00e9\" , \"\\/d\" ] ] } ,"
                                "\"channel_names\":{}, \"channel_logos\" : {} } \n";
        const auto back = parse_index_cache(text.constData(), text.size());
        QVERIFY2(back, back ? "" : qPrintable(back.error().message));
        const ProgrammeList& l = **back->index->find(QStringLiteral("k"));
        QCOMPARE(l.size(), size_t(1));
        QCOMPARE(l[0].start, 1000.0);
        QCOMPARE(l[0].stop, 2000.0);
        QCOMPARE(QString::fromStdString(l[0].title), QString::fromUtf8("t\xc3\xa9"));
        QCOMPARE(QString::fromStdString(l[0].desc), QStringLiteral("/d"));
    }

    void wrong_shapes_are_unreadable_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("top level list") << QByteArray("[]");
        QTest::newRow("index is a list") << QByteArray("{\"index\":[]}");
        QTest::newRow("start is a text") << QByteArray("{\"index\":{\"k\":[[\"1\",2,\"t\",\"d\"]]}}");
        QTest::newRow("three values") << QByteArray("{\"index\":{\"k\":[[1,2,\"t\"]]}}");
        QTest::newRow("five values") << QByteArray("{\"index\":{\"k\":[[1,2,\"t\",\"d\",5]]}}");
        QTest::newRow("programme list is a map") << QByteArray("{\"index\":{\"k\":{}}}");
        QTest::newRow("name is a number") << QByteArray("{\"index\":{},\"channel_names\":{\"k\":1}}");
        QTest::newRow("cut off") << QByteArray("{\"index\":{\"k\":[[1,2,\"t\",\"d\"]");
        QTest::newRow("not JSON") << QByteArray("<tv/>");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"index\":{\"\xff\":[]}}");
        QTest::newRow("trailing garbage") << QByteArray("{\"index\":{}} x");
    }
    void wrong_shapes_are_unreadable() {
        QFETCH(QByteArray, text);
        QVERIFY(!parse_index_cache(text.constData(), text.size()));
    }

    void cache_file_is_used_only_while_current() {
        QTemporaryDir dir;
        const QString xml = write(dir.path(), QStringLiteral("g.xml"), guide(prog("c", T0, T1, "<title>T</title>")));
        const QString cache = index_cache_path(xml);
        QVERIFY(!load_index_cache(xml));  // none yet
        const IndexData d = build(guide(prog("c", T0, T1, "<title>T</title>")));
        QVERIFY(write_index_cache(xml, *d.index, d.channel_names, d.channel_logos));
        const QDateTime t = QDateTime::currentDateTime().addSecs(-100);
        set_mtime(xml, t);
        set_mtime(cache, t);
        QVERIFY(load_index_cache(xml));  // equal times count as current
        set_mtime(cache, t.addMSecs(-1000));
        QVERIFY(!load_index_cache(xml));  // older by any amount
        set_mtime(cache, t);
        QFile::remove(xml);
        QVERIFY(!load_index_cache(xml));  // no guide file: refused
    }

    void failed_cache_write_keeps_the_earlier_file() {
        QTemporaryDir dir;
        const QString xml = write(dir.path(), QStringLiteral("g.xml"), QByteArray("<tv/>"));
        const IndexData d = build(guide(prog("c", T0, T1, "<title>T</title>")));
        QVERIFY(write_index_cache(xml, *d.index, d.channel_names, d.channel_logos));
        const QByteArray before = [&] {
            QFile f(index_cache_path(xml));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // A folder where the temporary file should go makes the write fail.
        QVERIFY(QDir().mkpath(index_cache_temp_path(xml)));
        QVERIFY(!write_index_cache(xml, EpgIndex{}, {}, {}));
        QFile f(index_cache_path(xml));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void cache_first_worker_reads_the_cache_file() {
        GuideClock clock;
        QTemporaryDir dir;
        const QString xml = write(dir.path(), QStringLiteral("g.xml"), guide(prog("c", T0, T1, "<title>Built</title>")));
        // A cache file that differs from the guide shows which one was read.
        const IndexData other = build(guide(prog("c", T0, T1, "<title>Cached</title>")));
        QVERIFY(write_index_cache(xml, *other.index, {}, {}));
        EPGIndexThread worker(xml, QStringLiteral("playlist::P"), true);
        QSignalSpy results(&worker, &EPGIndexThread::resultReady);
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(results.size(), 1);
        const auto r = results[0][0].value<EpgIndexResult>();
        QVERIFY(r.from_cache);
        QCOMPARE(titles(**r.index->find(QStringLiteral("c"))), QStringList{"Cached"});
    }

    // A cache file of another layout is no error and loses nothing: the
    // index comes from the guide file again and the cache is rewritten.
    void caches_of_other_versions_are_built_again_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray lists = "\"shared_lists\":{},\"index\":{\"c\":[[1705341600.0,1705345200.0,\"Cached\",\"Cached\"]]},"
                                 "\"channel_names\":{},\"channel_logos\":{}}";
        QTest::newRow("no version (each list under every key, text escaped)") << "{" + lists;
        QTest::newRow("version 1") << "{\"version\":1," + lists;
        QTest::newRow("a later version") << "{\"version\":3," + lists;
    }
    void caches_of_other_versions_are_built_again() {
        QFETCH(QByteArray, text);
        GuideClock clock;
        QTemporaryDir dir;
        const QString xml = write(dir.path(), QStringLiteral("g.xml"), guide(prog("c", T0, T1, "<title>Built</title>")));
        write(dir.path(), QStringLiteral("g.index.json"), text);
        bool sharing = false;
        QVERIFY(parse_index_cache(text.constData(), text.size(), &sharing));  // readable, yet not used
        QVERIFY(!load_index_cache(xml));
        EPGIndexThread worker(xml, QStringLiteral("playlist::P"), true);
        QSignalSpy results(&worker, &EPGIndexThread::resultReady);
        QSignalSpy errors(&worker, &EPGIndexThread::error);
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(errors.size(), 0);
        QCOMPARE(results.size(), 1);
        const auto r = results[0][0].value<EpgIndexResult>();
        QVERIFY(!r.from_cache);
        QCOMPARE(titles(**r.index->find(QStringLiteral("c"))), QStringList{"Built"});
        const auto again = load_index_cache(xml);
        QVERIFY(again);
        QCOMPARE(titles(**again->index->find(QStringLiteral("c"))), QStringList{"Built"});
    }
};

QTEST_GUILESS_MAIN(TestXmltv)
#include "test_xmltv.moc"
