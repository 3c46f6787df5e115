// The stream report without a player: the track choice and track lists, the
// value formatting tables, the rows, and whole reports built from property
// maps (fallback chains, masking and escaping of what the stream supplies).
#include "streaminfo/report.h"

#include <QtTest>

using namespace streaminfo;

namespace {

const QString NA = QStringLiteral("N/A");

QVariantMap track(const QString& type, qint64 id, const QString& title = {}, const QString& lang = {}) {
    QVariantMap t{{"type", type}, {"id", id}};
    if (!title.isEmpty()) t.insert("title", title);
    if (!lang.isEmpty()) t.insert("lang", lang);
    return t;
}

const QVariantList& tracks() {
    static const QVariantList list = {track("video", 1), track("audio", 1, "Stereo", "eng"), track("audio", 2, {}, "deu"),
                                      track("audio", 3), track("sub", 1, {}, "fre")};
    return list;
}

QString label(const QString& kind, const QVariant& id) {
    return (kind == QLatin1String("audio") ? QStringLiteral("Audio ") : QStringLiteral("Subtitle ")) + id.toString();
}

// A report over fixed properties; `ids` empty means the id reads failed.
QString report(const QVariantMap& props, std::optional<QString> url = std::nullopt,
               std::optional<std::array<QVariant, 3>> ids = std::array<QVariant, 3>{}) {
    ReportContext c;
    c.has_player = true;
    c.current_url = std::move(url);
    c.mpv_prop = [props](const QString& name, const QVariant& fallback) {
        const QVariant v = props.value(name);
        return v.isValid() && !v.isNull() ? v : fallback;
    };
    c.track_ids = [ids] { return ids; };
    c.track_label = label;
    c.pal = {{"accent", "#2b7cff"}, {"text", "#111"}, {"border", "#ccc"}};
    c.code_bg = "#eef2f7";
    c.subhead_color = "#238c2e";
    return build_html(c);
}

// The value shown under a row's label.
QString row(const QString& html, const QString& label, int nth = 0) {
    qsizetype at = -1;
    for (int i = 0; i <= nth; ++i) at = html.indexOf("<b>" + label + "</b><br>", at + 1);
    if (at < 0) return QStringLiteral("<missing>");
    at += label.size() + 11;
    return html.mid(at, html.indexOf("<br><br>", at) - at);
}

}  // namespace

class TestStreamInfoReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pick_track_data() {
        QTest::addColumn<QVariantList>("list");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<qint64>("id");  // 0: the empty record
        QTest::newRow("selected audio") << tracks() << "audio" << "2" << qint64(2);
        QTest::newRow("no selection") << tracks() << "audio" << "" << qint64(1);
        QTest::newRow("unknown id") << tracks() << "audio" << "9" << qint64(1);
        QTest::newRow("leading zero does not match") << tracks() << "audio" << "02" << qint64(1);
        QTest::newRow("video off") << tracks() << "video" << "no" << qint64(1);
        QTest::newRow("no subtitles") << QVariantList{track("video", 1)} << "sub" << "" << qint64(0);
        QTest::newRow("empty list") << QVariantList{} << "audio" << "1" << qint64(0);
    }
    void pick_track() {
        QFETCH(QVariantList, list);
        QFETCH(QString, type);
        QFETCH(QString, tid);
        QFETCH(qint64, id);
        const QVariantMap picked = streaminfo::pick_track(list, type, tid);
        if (id == 0) {
            QVERIFY(picked.isEmpty());
        } else {
            QCOMPARE(picked.value("type").toString(), type);
            QCOMPARE(picked.value("id").toLongLong(), id);
        }
    }

    void track_lists() {
        QCOMPARE(format_track_list(tracks(), "audio", label), QStringLiteral("Stereo / eng, deu, Audio 3"));
        QCOMPARE(format_track_list(tracks(), "sub", label), QStringLiteral("fre"));
        QCOMPARE(format_track_list({track("sub", 4)}, "sub", label), QStringLiteral("Subtitle 4"));
        QCOMPARE(format_track_list({track("video", 1)}, "sub", label), QStringLiteral("None"));
    }

    void bitrates_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QVariant() << NA;
        QTest::newRow("empty text") << QVariant(QString()) << NA;
        QTest::newRow("0") << QVariant(0) << NA;
        QTest::newRow("0.0") << QVariant(0.0) << NA;
        QTest::newRow("false") << QVariant(false) << NA;
        QTest::newRow("text 0") << QVariant("0") << "0 kbps";
        QTest::newRow("500: a tie goes to even") << QVariant(500) << "0 kbps";
        QTest::newRow("1500") << QVariant(1500) << "2 kbps";
        QTest::newRow("2500") << QVariant(2500) << "2 kbps";
        QTest::newRow("128000") << QVariant(128000) << "128 kbps";
        QTest::newRow("999999") << QVariant(999999) << "1000 kbps";
        QTest::newRow("1000000") << QVariant(1000000) << "1.00 Mbps";
        QTest::newRow("4500000") << QVariant(4500000) << "4.50 Mbps";
        QTest::newRow("text 5000000") << QVariant("5000000") << "5.00 Mbps";
        QTest::newRow("text variable") << QVariant("variable") << "variable";
    }
    void bitrates() {
        QFETCH(QVariant, value);
        QFETCH(QString, shown);
        QCOMPARE(fmt_bitrate(value, NA), shown);
    }

    void aspects_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("w");
        QTest::addColumn<QVariant>("h");
        QTest::addColumn<QString>("shown");
        QTest::newRow("16:9 float") << QVariant(1.7777778) << QVariant() << QVariant() << "1.78";
        QTest::newRow("4:3 float") << QVariant(1.3333333) << QVariant() << QVariant() << "1.33";
        QTest::newRow("text number") << QVariant("2.35") << QVariant() << QVariant() << "2.35";
        QTest::newRow("text ratio") << QVariant("16:9") << QVariant() << QVariant() << "16:9";
        QTest::newRow("from the size") << QVariant() << QVariant(1920) << QVariant(1080) << "1.78";
        QTest::newRow("height unknown") << QVariant() << QVariant(1920) << QVariant(QString()) << NA;
        QTest::newRow("value wins over the size") << QVariant(2.0) << QVariant(1920) << QVariant(1080) << "2.00";
    }
    void aspects() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, w);
        QFETCH(QVariant, h);
        QFETCH(QString, shown);
        QCOMPARE(fmt_aspect(value, w, h, NA), shown);
    }

    void dimensions_and_rows() {
        QCOMPARE(fmt_dim(1920, 1080, NA), QStringLiteral("1920x1080"));
        QCOMPARE(fmt_dim(1280.9, 720.0, NA), QStringLiteral("1280x720"));
        QCOMPARE(fmt_dim(0, 720, NA), NA);
        QCOMPARE(fmt_dim(1280, QVariant(), NA), NA);

        QStringList buf;
        add_row(buf, "Codec", "h264", NA);
        add_row(buf, "Codec", QVariant(), NA);
        add_row(buf, "Codec", QString(), NA);
        add_row(buf, "Count", 0, NA);
        add_row(buf, "Title", "<b>bold</b> & co", NA);
        QCOMPARE(buf, (QStringList{"<b>Codec</b><br>h264<br><br>", "<b>Codec</b><br>N/A<br><br>",
                                   "<b>Codec</b><br>N/A<br><br>", "<b>Count</b><br>0<br><br>",
                                   "<b>Title</b><br>&lt;b&gt;bold&lt;/b&gt; &amp; co<br><br>"}));
        QCOMPARE(section("#30b44a", "Video"), QStringLiteral("<span style='color:#30b44a; font-weight:700;'>Video</span><br>"));
    }

    void text_forms() {
        QCOMPARE(text_form(24.0), QStringLiteral("24.0"));
        QCOMPARE(text_form(23.976), QStringLiteral("23.976"));
        QCOMPARE(text_form(qint64(7)), QStringLiteral("7"));
        QCOMPARE(fixed(2.5, 0), QStringLiteral("2"));
        QCOMPARE(fixed(3.5, 0), QStringLiteral("4"));
    }

    // A whole report: the chains fall back in order, stream texts are
    // escaped, the URL is masked.
    void full_report() {
        const QVariantList list = {track("video", 1), track("audio", 1, "Main", "eng"),
                                   QVariantMap{{"type", "sub"}, {"id", 1}, {"codec", "subrip"}, {"default", true}}};
        const QVariantMap props{
            {"track-list", list},
            {"video-params", QVariantMap{{"w", 1920}, {"pixelformat", "yuv420p"}}},
            {"audio-params", QVariantMap{{"samplerate", 48000}, {"layout", "stereo"}}},
            {"demuxer-bitrate", 3000000},
            {"video-codec", "<h264>"},
        };
        const QString html = report(props, QStringLiteral("http://h/live/user/pass/1.ts?token=abc&x=<y>"));
        QVERIFY(html.startsWith("<h3 style='margin-bottom:6px;'>Stream Information</h3>"));
        QVERIFY2(html.contains("http://h/live/***/***/1.ts?token=***&amp;x=&lt;y&gt;"), qPrintable(html));
        QCOMPARE(row(html, "Dimensions"), NA);  // height missing
        QCOMPARE(row(html, "Codec"), QStringLiteral("&lt;h264&gt;"));
        QCOMPARE(row(html, "Average Bitrate", 0), QStringLiteral("3.00 Mbps"));
        QCOMPARE(row(html, "Average Bitrate", 1), QStringLiteral("3.00 Mbps"));
        QCOMPARE(row(html, "Pixel Format"), QStringLiteral("yuv420p"));
        QCOMPARE(row(html, "Bits Per Pixel"), QStringLiteral("12"));
        QCOMPARE(row(html, "Sample Rate"), QStringLiteral("48.0 KHz"));
        QCOMPARE(row(html, "Format"), QStringLiteral("stereo"));
        QCOMPARE(row(html, "All Audio Tracks"), QStringLiteral("Main / eng"));
        QCOMPARE(row(html, "Tracks"), QStringLiteral("Subtitle 1"));
        QCOMPARE(row(html, "Codec", 2), QStringLiteral("subrip"));  // subtitles off: the first track
        QCOMPARE(row(html, "Default"), QStringLiteral("Yes"));
        QCOMPARE(row(html, "Gamma"), NA);

        // Nothing known at all; the id reads fail: every row still there.
        const QString bare = report({{"path", "/tmp/a.ts"}}, std::nullopt, std::nullopt);
        QVERIFY(bare.contains("/tmp/a.ts"));
        QCOMPARE(row(bare, "Tracks"), QStringLiteral("None"));
        QCOMPARE(row(bare, "Codec", 2), NA);
        QCOMPARE(row(bare, "Default"), QStringLiteral("No"));
        QCOMPARE(row(bare, "Sample Rate"), NA);
        QVERIFY(report({}).contains(">N/A</code>"));

        ReportContext none;
        QCOMPARE(build_html(none),
                 QStringLiteral("<h3>No active stream</h3><p>Select a cell with an active stream.</p>"));
    }
};

QTEST_GUILESS_MAIN(TestStreamInfoReport)
#include "test_streaminfo_report.moc"
