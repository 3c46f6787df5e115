// The window-free rules of playback: recording file names, the pixel-format
// table, the resume store (keys, writes, trim, the resume decision, time
// codes), channel stepping over rows and the meaning of drops.
#include "playback/channel_stepping.h"
#include "sidebar/rows.h"
#include "playback/drop_rules.h"
#include "playback/local_paths.h"
#include "playback/pixel_format.h"
#include "playback/record_naming.h"
#include "playback/resume_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

using playback::RowKind;
using playback::ResumeVerdict;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// An open account's server and user name; none: no account is open.
QStringList account(const char* server, const char* user) { return {QString::fromUtf8(server), QString::fromUtf8(user)}; }

Json record(double pos, double dur, double updated) {
    return Json{{"position", pos}, {"duration", dur}, {"updated", updated}};
}

std::vector<RowKind> rows_of(const QString& pattern) {
    // P playable, N navigation, O other
    std::vector<RowKind> out;
    for (QChar c : pattern)
        out.push_back(c == u'P' ? RowKind::Playable : c == u'N' ? RowKind::Navigation : RowKind::Other);
    return out;
}

}  // namespace

class TestPlaybackRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // ---- recording file names ---------------------------------------
    void sanitize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("null") << QString() << QStringLiteral("channel");
        QTest::newRow("symbols only") << QStringLiteral("***") << QStringLiteral("channel");
        QTest::newRow("slashes and blanks") << QStringLiteral("Sport 1 / HD") << QStringLiteral("Sport_1_HD");
        QTest::newRow("underscores trimmed") << QStringLiteral("__x__") << QStringLiteral("x");
        QTest::newRow("non-ascii runs") << QStringLiteral("Café Télé") << QStringLiteral("Caf_T_l");
        QTest::newRow("brackets") << QStringLiteral("News 24 (HD)") << QStringLiteral("News_24_HD");
        QTest::newRow("underscore inside a run stays") << QStringLiteral("a _ b") << QStringLiteral("a___b");
        QTest::newRow("dots and dashes stay") << QStringLiteral("a.b-c") << QStringLiteral("a.b-c");
        QTest::newRow("emoji is one run") << QStringLiteral("a\U0001F600b") << QStringLiteral("a_b");
        QTest::newRow("path traversal") << QStringLiteral("../../etc/passwd") << QStringLiteral(".._.._etc_passwd");
        QTest::newRow("cut to 80") << QString(100, QLatin1Char('a')) << QString(80, QLatin1Char('a'));
        QTest::newRow("cut may end in _") << (QString(79, QLatin1Char('a')) + QStringLiteral(" b"))
                                          << (QString(79, QLatin1Char('a')) + QLatin1Char('_'));
    }
    void sanitize() {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(playback::sanitize_filename(name), safe);
    }

    void record_file_name_pattern() {
        const QDateTime local(QDate(2024, 3, 5), QTime(21, 7, 9));
        QCOMPARE(playback::record_timestamp(local, 123456), QStringLiteral("20240305_210709_123456"));
        QCOMPARE(playback::record_timestamp(local, 7), QStringLiteral("20240305_210709_000007"));
        const auto when = std::chrono::system_clock::time_point(
            std::chrono::microseconds(local.toMSecsSinceEpoch() * 1000 + 123456));
        QCOMPARE(playback::record_file_name(QStringLiteral("News 24 (HD)"), when),
                 QStringLiteral("News_24_HD_20240305_210709_123456.ts"));
    }

    void record_paths_never_repeat() {
        QTemporaryDir dir;
        std::set<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString path = playback::next_record_path(dir.path(), QStringLiteral("Chan"));
            QVERIFY2(seen.insert(path).second, qPrintable(path));
            QCOMPARE(QFileInfo(path).absolutePath(), dir.path());
            QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Chan_")));
            QVERIFY(path.endsWith(QStringLiteral(".ts")));
        }
    }

    // ---- pixel formats ----------------------------------------------
    void bpp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<int>>("bits");
        QTest::newRow("gray") << QStringLiteral("gray") << std::optional<int>(8);
        QTest::newRow("gbrp is 8") << QStringLiteral("gbrp") << std::optional<int>(8);
        QTest::newRow("NV12 in capitals") << QStringLiteral("NV12") << std::optional<int>(12);
        QTest::newRow("vaapi surface") << QStringLiteral("vaapi") << std::optional<int>(12);
        QTest::newRow("yuyv422") << QStringLiteral("yuyv422") << std::optional<int>(16);
        QTest::newRow("p010be") << QStringLiteral("p010be") << std::optional<int>(24);
        QTest::newRow("bgr24") << QStringLiteral("bgr24") << std::optional<int>(24);
        QTest::newRow("0bgr") << QStringLiteral("0bgr") << std::optional<int>(32);
        QTest::newRow("leading blank") << QStringLiteral(" nv12") << std::optional<int>();
        QTest::newRow("yuv420p10le") << QStringLiteral("yuv420p10le") << std::optional<int>();
        QTest::newRow("nv21") << QStringLiteral("nv21") << std::optional<int>();
        QTest::newRow("rgb0") << QStringLiteral("rgb0") << std::optional<int>();
        QTest::newRow("empty") << QString() << std::optional<int>();
    }
    void bpp() {
        QFETCH(QString, name);
        QFETCH(std::optional<int>, bits);
        QCOMPARE(playback::estimate_bpp_from_pixfmt(name), bits);
    }

    // ---- resume keys ------------------------------------------------
    void resume_keys_data() {
        QTest::addColumn<QStringList>("account");
        QTest::addColumn<Json>("series_id");  // null: a movie
        QTest::addColumn<Json>("id");
        QTest::addColumn<std::optional<QString>>("key");
        const QStringList acct = account(" S ", "U");
        const Json movie = nullptr;
        const auto key = [](const char* text) { return std::optional<QString>(QString::fromLatin1(text)); };
        QTest::newRow("movie, number id") << acct << movie << Json(12) << key("S|U|movie|12");
        QTest::newRow("movie, text id") << acct << movie << Json("4711") << key("S|U|movie|4711");
        QTest::newRow("movie, whole float id") << acct << movie << Json(12.0) << key("S|U|movie|12");
        QTest::newRow("episode") << acct << Json(77) << Json("9") << key("S|U|series|77|ep|9");
        QTest::newRow("episode, text series id") << acct << Json("55") << Json(901) << key("S|U|series|55|ep|901");
        // Server and user are kept as stored, only trimmed.
        QTest::newRow("server as stored") << account("http://H:8080/", " Bob ") << movie << Json(1)
                                          << key("http://H:8080/|Bob|movie|1");
        QTest::newRow("no user") << account("S", "") << movie << Json(12) << std::optional<QString>();
        QTest::newRow("blank server") << account("  ", "U") << movie << Json(12) << std::optional<QString>();
        QTest::newRow("id 0") << acct << movie << Json(0) << std::optional<QString>();
        QTest::newRow("empty id") << acct << movie << Json("") << std::optional<QString>();
        QTest::newRow("no id") << acct << movie << Json(nullptr) << std::optional<QString>();
        QTest::newRow("no account") << QStringList() << movie << Json(12) << std::optional<QString>();
        QTest::newRow("blank account") << account("", "") << movie << Json(12) << std::optional<QString>();
        QTest::newRow("episode without id") << acct << Json(77) << Json(nullptr) << std::optional<QString>();
        QTest::newRow("series 0") << acct << Json(0) << Json(9) << std::optional<QString>();
    }
    void resume_keys() {
        QFETCH(QStringList, account);
        QFETCH(Json, series_id);
        QFETCH(Json, id);
        QFETCH(std::optional<QString>, key);
        const std::optional<playback::ResumeAccount> owner =
            account.isEmpty() ? std::nullopt : playback::resume_account(account[0], account[1]);
        const core::ChannelRef item =
            core::ChannelRef::item(series_id.is_null() ? QStringLiteral("movie") : QStringLiteral("series"),
                                   core::ServerValue::read(id));
        const std::optional<QString> made =
            series_id.is_null() ? playback::resume_key_for_movie(owner, item)
                                : playback::resume_key_for_episode(
                                      owner, core::ChannelRef::item(QStringLiteral("series"), core::ServerValue::read(series_id)), item);
        QCOMPARE(made, key);
    }

    // ---- position reports -------------------------------------------
    void position_reports_move_and_save() {
        playback::ResumeStore store;
        const QString key = QStringLiteral("S|U|movie|1");
        const auto at = [&](const char* member) { return store.stored()["S|U|movie|1"][member].get<double>(); };
        // First report of a key never written: stored and saved at once.
        auto out = store.record_position(key, 600.0, 5400.0, 1000.0);
        QVERIFY(out.replaced && out.save);
        QCOMPARE(at("position"), 600.0);
        // Under one second away: nothing changes, not even `updated`.
        out = store.record_position(key, 600.6, 5400.0, 1003.0);
        QVERIFY(!out.replaced && !out.save);
        QCOMPARE(at("updated"), 1000.0);
        // One second away 3 s after the write: replaced in memory only.
        out = store.record_position(key, 601.0, 0.0, 1003.0);
        QVERIFY(out.replaced && !out.save);
        QCOMPARE(at("position"), 601.0);
        QCOMPARE(at("duration"), 5400.0);  // kept from the previous record
        QCOMPARE(at("updated"), 1003.0);
        // Five seconds after the last write: saved again.
        out = store.record_position(key, 700.0, 5400.0, 1005.0);
        QVERIFY(out.replaced && out.save);
        QCOMPARE(store.last_saved(key), std::optional<double>(1005.0));
    }

    void position_report_on_a_broken_store() {
        playback::ResumeStore store = playback::ResumeStore::read(Json::array({1, 2}));
        QVERIFY(store.stored().is_object() && store.empty());
        const auto out = store.record_position(QStringLiteral("k"), 10.0, 0.0, 50.0);
        QVERIFY(out.save);
        QVERIFY(store.stored().is_object());
        QCOMPARE(store.stored()["k"]["duration"].get<double>(), 0.0);
        // A replaced record keeps its place in the store's order.
        store = playback::ResumeStore::read(Json{{"k", record(10, 0, 50)}, {"other", record(1, 2, 3)}});
        store.record_position(QStringLiteral("k"), 20.0, 0.0, 60.0);
        QCOMPARE(QString::fromStdString(store.stored().begin().key()), QStringLiteral("k"));
    }

    // What an older file holds is written back as it was, record by record:
    // only the record of the item that moved takes the new form.
    void untouched_records_are_written_back_as_read() {
        const QByteArray file = R"({"a":{"position":5,"duration":100,"updated":1,"note":"x"},)"
                                R"("b":{"position":"12.5","duration":null},"c":[1],"S|U|movie|1":{"position":1}})";
        playback::ResumeStore store = playback::ResumeStore::read(Json::parse(file.toStdString()));
        QCOMPARE(QByteArray::fromStdString(store.stored().dump()), file);
        QCOMPARE(int(store.decide(QStringLiteral("b")).verdict), int(ResumeVerdict::Live));  // "12.5" read as 12.5, no duration
        QCOMPARE(store.decide(QStringLiteral("b")).position, 12.5);
        store.record_final_position(QStringLiteral("S|U|movie|1"), 30.0, 0.0, 9.0);
        QCOMPARE(QByteArray::fromStdString(store.stored().dump()),
                 QByteArray(R"({"a":{"position":5,"duration":100,"updated":1,"note":"x"},)"
                            R"("b":{"position":"12.5","duration":null},"c":[1],)"
                            R"("S|U|movie|1":{"position":30.0,"duration":0.0,"updated":9.0}})"));
    }

    // ---- trim --------------------------------------------------------
    void trim_keeps_newest() {
        Json stored = Json::object();
        for (int i = 0; i < 500; ++i) stored["k" + std::to_string(i)] = record(10, 100, 1000 + i);
        playback::ResumeStore store = playback::ResumeStore::read(stored);
        store.trim();
        QCOMPARE(store.stored(), stored);  // at the limit: not even reordered

        stored["old"] = record(10, 100, 1);
        store = playback::ResumeStore::read(stored);
        store.trim();
        QCOMPARE(store.size(), size_t(500));
        QVERIFY(!store.stored().contains("old"));
        QCOMPARE(QString::fromStdString(store.stored().begin().key()), QStringLiteral("k499"));  // newest first

        // A record without `updated` goes before any with a positive one.
        Json small = Json::object();
        small["a"] = record(1, 2, 5);
        small["b"] = Json{{"position", 1}};
        small["c"] = record(1, 2, 6);
        store = playback::ResumeStore::read(small);
        store.trim(2);
        QCOMPARE(store.size(), size_t(2));
        QVERIFY(!store.stored().contains("b"));

        // Equal `updated` at the boundary: the earlier entry stays.
        Json tie = Json::object();
        tie["first"] = record(1, 2, 7);
        tie["second"] = record(1, 2, 7);
        tie["newest"] = record(1, 2, 9);
        store = playback::ResumeStore::read(tie);
        store.trim(2);
        QVERIFY(store.stored().contains("first") && !store.stored().contains("second"));

        store = playback::ResumeStore::read(Json("text"));
        store.trim();
        QVERIFY(store.stored().is_object() && store.empty());
    }

    // ---- resume decision --------------------------------------------
    void decision_data() {
        QTest::addColumn<double>("pos");
        QTest::addColumn<double>("dur");
        QTest::addColumn<int>("verdict");
        QTest::newRow("live") << 50.0 << 0.0 << int(ResumeVerdict::Live);
        QTest::newRow("near end") << 80.0 << 100.0 << int(ResumeVerdict::NearEnd);
        QTest::newRow("just before the end window") << 79.9 << 100.0 << int(ResumeVerdict::Ask);
        QTest::newRow("three seconds") << 3.0 << 100.0 << int(ResumeVerdict::Ask);
        QTest::newRow("under three") << 2.99 << 100.0 << int(ResumeVerdict::TooSmall);
        QTest::newRow("short item") << 3.0 << 23.0 << int(ResumeVerdict::NearEnd);
        QTest::newRow("tiny item") << 5.0 << 10.0 << int(ResumeVerdict::NearEnd);
        QTest::newRow("movie") << 125.9 << 5400.0 << int(ResumeVerdict::Ask);
    }
    void decision() {
        QFETCH(double, pos);
        QFETCH(double, dur);
        QFETCH(int, verdict);
        Json store = Json::object();
        store["k"] = record(pos, dur, 1);
        const auto d = playback::ResumeStore::read(store).decide(QStringLiteral("k"));
        QCOMPARE(int(d.verdict), verdict);
        QCOMPARE(d.position, pos);
    }

    void decision_without_record() {
        Json store = Json::object();
        store["empty"] = Json::object();
        // Null members read as 0: no duration, so start over.
        store["nulls"] = Json{{"position", nullptr}, {"duration", nullptr}};
        const playback::ResumeStore read = playback::ResumeStore::read(store);
        QCOMPARE(int(read.decide(QStringLiteral("missing")).verdict), int(ResumeVerdict::NoEntry));
        QCOMPARE(int(read.decide(QStringLiteral("empty")).verdict), int(ResumeVerdict::NoEntry));
        QCOMPARE(int(playback::ResumeStore::read(Json("x")).decide(QStringLiteral("k")).verdict), int(ResumeVerdict::NoEntry));
        QCOMPARE(int(read.decide(QStringLiteral("nulls")).verdict), int(ResumeVerdict::Live));
    }

    void timecode_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << QStringLiteral("0:00");
        QTest::newRow("59.99") << 59.99 << QStringLiteral("0:59");
        QTest::newRow("61") << 61.0 << QStringLiteral("1:01");
        QTest::newRow("3599") << 3599.0 << QStringLiteral("59:59");
        QTest::newRow("3600") << 3600.0 << QStringLiteral("1:00:00");
        QTest::newRow("3725.7") << 3725.7 << QStringLiteral("1:02:05");
        QTest::newRow("100 h") << 360000.0 << QStringLiteral("100:00:00");
        QTest::newRow("125.9") << 125.9 << QStringLiteral("2:05");
        QTest::newRow("5400") << 5400.0 << QStringLiteral("1:30:00");
    }
    void timecode() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(playback::format_timecode(seconds), text);
    }

    void seconds_text() {
        QCOMPARE(playback::format_seconds(5400.0), QStringLiteral("5400.0"));
        QCOMPARE(playback::format_seconds(125.9), QStringLiteral("125.9"));
        QCOMPARE(playback::format_seconds(0.0), QStringLiteral("0.0"));
        QCOMPARE(playback::format_seconds(2.99), QStringLiteral("2.99"));
    }

    // ---- channel stepping -------------------------------------------
    void stepping_data() {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");  // -1: nothing plays
        QTest::newRow("next") << "PPP" << 0 << 1 << 1;
        QTest::newRow("next wraps") << "PPP" << 2 << 1 << 0;
        QTest::newRow("previous wraps") << "PPP" << 0 << -1 << 2;
        QTest::newRow("one row, next") << "P" << 0 << 1 << 0;
        QTest::newRow("one row, previous") << "P" << 0 << -1 << 0;
        QTest::newRow("nothing played yet, next") << "PPP" << -1 << 1 << 0;
        QTest::newRow("nothing played yet, previous") << "PPP" << -1 << -1 << 2;
        QTest::newRow("shortened list, next") << "PP" << 5 << 1 << 0;
        QTest::newRow("shortened list, previous reaches a row") << "PP" << 2 << -1 << 1;
        QTest::newRow("shortened list, previous beyond") << "PP" << 5 << -1 << -1;
        QTest::newRow("passes a category") << "PNP" << 0 << 1 << 2;
        QTest::newRow("passes a footer and wraps") << "PPO" << 1 << 1 << 0;
        QTest::newRow("previous passes categories") << "NNPNP" << 4 << -1 << 2;
        QTest::newRow("previous wraps past categories") << "NPN" << 1 << -1 << 1;
        QTest::newRow("only navigation rows") << "NNN" << 0 << 1 << -1;
        QTest::newRow("nothing playable from nowhere") << "NON" << -1 << -1 << -1;
        QTest::newRow("empty list") << "" << 0 << 1 << -1;
    }
    void stepping() {
        QFETCH(QString, rows);
        QFETCH(int, current);
        QFETCH(int, direction);
        QFETCH(int, expected);
        const auto kinds = rows_of(rows);
        int asked = 0;
        const auto result = playback::step_to_playable(current, int(kinds.size()), direction, [&](int i) {
            ++asked;
            return kinds.at(size_t(i));
        });
        QCOMPARE(result.index.value_or(-1), expected);
        QVERIFY(asked <= int(kinds.size()));  // one round at most
    }

    void row_values_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("url");
        QTest::newRow("url text") << QVariant(QStringLiteral("http://h/s.ts")) << int(RowKind::Playable)
                                  << QStringLiteral("http://h/s.ts");
        QTest::newRow("empty text") << QVariant(QString()) << int(RowKind::Other) << QString();
        QTest::newRow("none") << QVariant() << int(RowKind::Other) << QString();
        QTest::newRow("category") << QVariant::fromValue(sidebar::category_node(QStringLiteral("News")))
                                  << int(RowKind::Navigation) << QString();
        QTest::newRow("pseudo list") << QVariant::fromValue(sidebar::pseudo_node(QStringLiteral("recent")))
                                     << int(RowKind::Navigation) << QString();
        QTest::newRow("starred Xtream category")
            << QVariant::fromValue(sidebar::starred_category_node(QStringLiteral("live"), core::ServerValue::read(Json(3)),
                                                                  QStringLiteral("Kids")))
            << int(RowKind::Navigation) << QString();
        QTest::newRow("watch-later entry")
            << QVariant::fromValue(lists::read_watch_later_entry(Json{{"type", "movie"}, {"stream_id", 1}}))
            << int(RowKind::Other) << QString();
        QTest::newRow("another value") << QVariant(QVariantMap{{QStringLiteral("type"), QStringLiteral("category")}})
                                       << int(RowKind::Other) << QString();
    }
    void row_values() {
        QFETCH(QVariant, value);
        QFETCH(int, kind);
        QFETCH(QString, url);
        QString got;
        QCOMPARE(int(playback::classify_row_value(value, &got)), kind);
        QCOMPARE(got, url);
    }

    // ---- drops -------------------------------------------------------
    void drop_paths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("label");
        QTest::newRow("playlist") << QStringLiteral("/x/list.m3u") << QStringLiteral(".m3u") << QStringLiteral("list");
        QTest::newRow("capital M3U8") << QStringLiteral("/x/LIST.M3U8") << QStringLiteral(".m3u8")
                                      << QStringLiteral("LIST");
        QTest::newRow("txt") << QStringLiteral("/x/list.m3u.txt") << QStringLiteral(".txt")
                             << QStringLiteral("list.m3u");
        QTest::newRow("no extension") << QStringLiteral("/x/movie") << QString() << QStringLiteral("movie");
        QTest::newRow("hidden file") << QStringLiteral("/x/.m3u") << QString() << QStringLiteral(".m3u");
        QTest::newRow("trailing dot") << QStringLiteral("/x/clip.") << QString() << QStringLiteral("clip.");
        QTest::newRow("folder") << QStringLiteral("/x/Shows/") << QString() << QStringLiteral("Shows");
        QTest::newRow("dot in a folder name") << QStringLiteral("/x.y/clip") << QString() << QStringLiteral("clip");
    }
    void drop_paths() {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, label);
        QCOMPARE(playback::drop_extension(path), extension);
        QCOMPARE(playback::drop_label(path), label);
    }

    void drop_text() {
        QCOMPARE(playback::first_line(QStringLiteral("  http://a/b.ts  \nhttp://c/d.m3u")),
                 QStringLiteral("http://a/b.ts"));
        QCOMPARE(playback::first_line(QStringLiteral("   \n http://x")), QString());
        QCOMPARE(playback::first_line(QStringLiteral("a\r\nb")), QStringLiteral("a"));
        QCOMPARE(playback::file_name_of(QStringLiteral("/x/movie.mkv")), QStringLiteral("movie.mkv"));
    }

    // What a file or link holds, by its first bytes: an HLS stream plays;
    // anything else named like a playlist opens as a channel list, and a
    // link whose path names nothing opens as one only when it is one.
    void hls_or_channel_list_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("hls");
        QTest::addColumn<bool>("list");
        QTest::newRow("HLS media playlist")
            << QByteArray("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n#EXTINF:6.0,\nseg0.ts\n") << true << false;
        QTest::newRow("HLS master playlist")
            << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=640x360\nlow/index.m3u8\n") << true
            << false;
        QTest::newRow("byte-order mark, CRLF, blank lines first")
            << QByteArray("\xEF\xBB\xBF\r\n#EXTM3U\r\n#EXT-X-MEDIA-SEQUENCE:7\r\n") << true << false;
        QTest::newRow("titled HLS entries")
            << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,title=intro\nseg0.ts\n") << true << false;
        QTest::newRow("tag cut off at the end of the head") << QByteArray("#EXTM3U\n#EXT-X-TARG") << true << false;
        QTest::newRow("channel list")
            << QByteArray("#EXTM3U x-tvg-url=\"http://g/x.xml\"\n#EXTINF:-1 tvg-id=\"a\" group-title=\"News\",One\n"
                          "http://h/live/one.m3u8\n")
            << false << true;
        QTest::newRow("channel list without attributes")
            << QByteArray("#EXTM3U\n#EXTINF:-1,One\nhttp://h/one.ts\n") << false << true;
        // A list that borrowed an HLS line is still a list: its entries say so.
        QTest::newRow("channel list with an HLS tag")
            << QByteArray("#EXTM3U\n#EXT-X-SESSION-DATA:DATA-ID=\"x\"\n#EXTINF:-1 tvg-name=\"One\",One\nhttp://h/1.ts\n")
            << false << true;
        // A provider's long list, of which the head holds a part.
        QTest::newRow("channel list cut off inside an entry, CRLF, byte-order mark")
            << QByteArray("\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:-1 tvg-id=\"a\" tvg-name=\"\" group-title=\"Ne")
            << false << true;
        QTest::newRow("header alone") << QByteArray("#EXTM3U\n") << false << false;
        QTest::newRow("HLS tag before the header") << QByteArray("#EXT-X-VERSION:3\n#EXTM3U\n") << false << false;
        QTest::newRow("headerless list") << QByteArray("http://h/one.ts\nhttp://h/two.ts\n") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("HTML error page") << QByteArray("<html><body>#EXT-X-VERSION</body></html>") << false << false;
        QTest::newRow("HTML page quoting a list")
            << QByteArray("<html><body>#EXTM3U\n#EXTINF:-1,One\n</body></html>") << false << false;
        QTest::newRow("JSON answer") << QByteArray("{\"user_info\":{\"auth\":0}}") << false << false;
        QTest::newRow("transport stream") << QByteArray("\x47\x40\x00\x10\x00\x00\xb0\x0d", 8) << false << false;
    }
    void hls_or_channel_list() {
        QFETCH(QByteArray, head);
        QFETCH(bool, hls);
        QFETCH(bool, list);
        QCOMPARE(playback::is_hls_playlist_head(head), hls);
        QCOMPARE(playback::is_channel_list_head(head), list);
    }

    // Which dropped links are read before they are opened: those named like
    // a playlist by their path, the query left out, and web links whose path
    // names no kind of file.
    void dropped_links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("playlist");
        QTest::addColumn<bool>("says_nothing");
        QTest::newRow("list") << QStringLiteral("http://h/list.m3u") << true << false;
        QTest::newRow("capital M3U8") << QStringLiteral("http://h/live.M3U8") << true << false;
        QTest::newRow("list with a token") << QStringLiteral("http://h/list.m3u?token=ab.ts") << true << false;
        QTest::newRow("list with a fragment") << QStringLiteral("https://h/a/list.m3u8#top") << true << false;
        QTest::newRow("provider's get.php")
            << QStringLiteral("http://h:8080/get.php?username=u&password=p&type=m3u_plus&output=ts") << false << true;
        QTest::newRow("script in capitals") << QStringLiteral("http://h/GET.PHP?x=list.m3u") << false << true;
        QTest::newRow("path without extension") << QStringLiteral("https://h/playlist/u/p/m3u_plus") << false << true;
        QTest::newRow("folder") << QStringLiteral("http://h/lists/") << false << true;
        QTest::newRow("bare host with a query") << QStringLiteral("http://h?list=1") << false << true;
        QTest::newRow("stream") << QStringLiteral("http://h/live/u/p/1.ts") << false << false;
        QTest::newRow("film with a token") << QStringLiteral("http://h/movie/u/p/2.mp4?token=1") << false << false;
        QTest::newRow("query named like a list") << QStringLiteral("http://h/play.ts?list=a.m3u") << false << false;
        QTest::newRow("other scheme") << QStringLiteral("rtmp://h/app/stream") << false << false;
        QTest::newRow("plain text") << QStringLiteral("get.php?type=m3u") << false << false;
    }
    void dropped_links() {
        QFETCH(QString, link);
        QFETCH(bool, playlist);
        QFETCH(bool, says_nothing);
        QCOMPARE(playback::is_playlist_link(link), playlist);
        QCOMPARE(playback::link_path_says_nothing(link), says_nothing);
    }

    // ---- local paths --------------------------------------------------
    void same_local_file() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("offline.mp4"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString link = dir.filePath(QStringLiteral("link.mp4"));
        QVERIFY(QFile::link(file, link));
        QVERIFY(playback::is_same_local_file(link, file));
        QVERIFY(playback::is_same_local_file(dir.path() + QStringLiteral("/./offline.mp4"), file));
        QVERIFY(!playback::is_same_local_file(QStringLiteral("file://") + file, file));
        QVERIFY(!playback::is_same_local_file(QStringLiteral("http://h/offline.mp4"), file));
        QVERIFY(!playback::is_same_local_file(QString(), file));
        QCOMPARE(playback::local_parent_dir(link), std::optional<QString>(QFileInfo(dir.path()).canonicalFilePath()));
        QVERIFY(!playback::local_parent_dir(QStringLiteral("/no/such/folder/x.ts")));
    }
};

QTEST_GUILESS_MAIN(TestPlaybackRules)
#include "test_playback_rules.moc"
