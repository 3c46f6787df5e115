// The window-free rules of the player controls: the buffer figures worked
// out from the player's answers (live streams included), where the buffer
// bar seeks to, track labels, selection texts and the subtitle ring, the
// drop-up placement table and the reading of filter chains.
#include "controls/buffer_state.h"
#include "controls/dropup_placement.h"
#include "controls/filter_rules.h"
#include "controls/osd_text.h"
#include "controls/track_rules.h"

#include <QPointF>
#include <QtTest>

#include <algorithm>
#include <cmath>

using controls::BufferState;

Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

using Ranges = QList<QPointF>;

QVariantMap cache_state(std::initializer_list<std::pair<QString, QVariant>> entries) {
    QVariantMap m;
    for (const auto& [k, v] : entries) m.insert(k, v);
    return m;
}

QVariantList pair(double a, double b) { return QVariantList{a, b}; }

QVariantMap track(const QVariant& id, const QString& title = {}, const QString& lang = {}, const QString& codec = {},
                  bool is_default = false) {
    QVariantMap t{{QStringLiteral("id"), id}, {QStringLiteral("type"), QStringLiteral("sub")}};
    if (!title.isNull()) t.insert(QStringLiteral("title"), title);
    if (!lang.isNull()) t.insert(QStringLiteral("lang"), lang);
    if (!codec.isNull()) t.insert(QStringLiteral("codec"), codec);
    if (is_default) t.insert(QStringLiteral("default"), true);
    return t;
}

Ranges ranges_of(const BufferState& s) {
    Ranges out;
    for (const auto& [a, b] : s._buffer_seekable_ranges) out << QPointF(a, b);
    return out;
}

}  // namespace

class TestControlsRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The screenshot message keeps its words and fits across the video; a
    // long folder is shortened in its middle, so both ends stay readable.
    void screenshot_message_fits_the_video_data() {
        QTest::addColumn<QSize>("video");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("whole");
        const QString deep = QStringLiteral("/home/someone/Pictures/Tavrin/Screenshots/with/a/very/deep/folder/tree/end");
        QTest::newRow("short path, wide video") << QSize(1280, 720) << QStringLiteral("/tmp/shots") << true;
        QTest::newRow("long path, wide video") << QSize(1280, 720) << deep << false;
        QTest::newRow("long path, small 4:3 cell") << QSize(320, 240) << deep << false;
        QTest::newRow("no size yet") << QSize(0, 0) << deep << true;
        // Hardly wider than tall: the words alone nearly fill it.
        QTest::newRow("long path, square video") << QSize(640, 640) << deep << false;
        QTest::newRow("short path, square video") << QSize(640, 640) << QStringLiteral("/tmp/shots") << false;
    }
    void screenshot_message_fits_the_video() {
        QFETCH(QSize, video);
        QFETCH(QString, path);
        QFETCH(bool, whole);
        const QString message = QStringLiteral("Screenshot saved to %s");
        const QString shown = controls::fit_osd_message(message, path, video);
        QVERIFY(shown.startsWith(QStringLiteral("Screenshot saved to ")));
        if (whole) {
            QCOMPARE(shown, QStringLiteral("Screenshot saved to ") + path);
            return;
        }
        QVERIFY(shown.contains(QChar(0x2026)));
        // The folder's own name always stays.
        QVERIFY2(shown.endsWith(QLatin1Char('/') + path.section(QLatin1Char('/'), -1)), qPrintable(shown));
        if (video.width() > video.height() * 5 / 4)
            QVERIFY2(controls::osd_text_width(shown) <= controls::osd_room(video), qPrintable(shown));
        if (video.width() >= 1280) {  // room enough for both ends of the path
            QVERIFY(shown.endsWith(QStringLiteral("end")));
            QVERIFY(shown.contains(QStringLiteral("saved to /home")));
        }
    }

    // ---- buffer poll -------------------------------------------------------
    void poll_data() {
        QTest::addColumn<QVariantMap>("props");
        QTest::addColumn<bool>("fill_enabled");
        QTest::addColumn<double>("previous_duration");
        QTest::addColumn<double>("pos");
        QTest::addColumn<double>("duration");
        QTest::addColumn<QVariant>("cache");  // null: no figure
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("fill");

        const QVariant none;
        QTest::newRow("nothing answered") << QVariantMap{} << true << 0.0 << 0.0 << 0.0 << none << Ranges{} << 0.0 << 0.0;
        QTest::newRow("reader to cache end")
            << QVariantMap{{"demuxer-cache-state", cache_state({{"reader-pts", 10.0}, {"cache-end", 25.5}})}} << true
            << 0.0 << 0.0 << 0.0 << QVariant(15.5) << Ranges{} << 0.0 << 0.0;
        QTest::newRow("bounded by the read-ahead")
            << QVariantMap{{"demuxer-cache-state", cache_state({{"reader-pts", 10.0}, {"cache-end", 25.5}})},
                           {"cache-secs", 10.0}}
            << true << 0.0 << 0.0 << 0.0 << QVariant(10.0) << Ranges{} << 0.0 << 0.0;
        QTest::newRow("a zero length counts, ranges unused")
            << QVariantMap{{"time-pos", 5.0},
                           {"demuxer-cache-state",
                            cache_state({{"cache-duration", 0}, {"seekable-ranges", QVariantList{pair(0, 10)}}})}}
            << true << 0.0 << 5.0 << 0.0 << QVariant(0.0) << Ranges{{0, 10}} << 0.0 << 0.0;
        QTest::newRow("the player's cache length wins")
            << QVariantMap{{"demuxer-cache-state", cache_state({{"reader-pts", 10.0}, {"cache-end", 25.5}})},
                           {"demuxer-cache-duration", 7.0}}
            << true << 0.0 << 0.0 << 0.0 << QVariant(7.0) << Ranges{} << 0.0 << 0.0;
        // A live channel's cache time is a timestamp ten hours in, not ten
        // hours of cache.
        QTest::newRow("cache time is a timestamp")
            << QVariantMap{{"time-pos", 36002.0}, {"demuxer-cache-time", 36012.5}} << true << 0.0 << 36002.0 << 0.0
            << QVariant(10.5) << Ranges{} << 0.0 << 0.0;
        QTest::newRow("cache time without a position")
            << QVariantMap{{"demuxer-cache-time", 36012.5}} << true << 0.0 << 0.0 << 0.0 << none << Ranges{} << 0.0
            << 0.0;
        QTest::newRow("cache state before cache time")
            << QVariantMap{{"time-pos", 36002.0},
                           {"demuxer-cache-state", cache_state({{"reader-pts", 36002.0}, {"cache-end", 36014.0}})},
                           {"demuxer-cache-time", 36050.0}}
            << true << 0.0 << 36002.0 << 0.0 << QVariant(12.0) << Ranges{} << 0.0 << 0.0;
        QTest::newRow("negative length clamps")
            << QVariantMap{{"demuxer-cache-duration", -3}} << true << 0.0 << 0.0 << 0.0 << QVariant(0.0) << Ranges{}
            << 0.0 << 0.0;
        QTest::newRow("ranges of every shape")
            << QVariantMap{{"demuxer-cache-state",
                            cache_state({{"cache-duration", 1},
                                         {"seekable-ranges",
                                          QVariantList{pair(0, 10), pair(20, 15), QStringLiteral("text"),
                                                       QVariantList{5.0}, pair(30, 40),
                                                       QVariantMap{{"start", 100.0}, {"end", 130.0}},
                                                       QVariantMap{{"start", 1.0}}}}})}}
            << true << 0.0 << 0.0 << 0.0 << QVariant(1.0) << Ranges{{0, 10}, {30, 40}, {100, 130}} << 0.0 << 0.0;
        const QVariantList two = {pair(0, 10), pair(30, 40)};
        QTest::newRow("buffered to the end of the range")
            << QVariantMap{{"time-pos", 32.0}, {"demuxer-cache-state", cache_state({{"seekable-ranges", two}})}}
            << true << 0.0 << 32.0 << 0.0 << QVariant(8.0) << Ranges{{0, 10}, {30, 40}} << 0.0 << 0.0;
        QTest::newRow("outside every range: the longest")
            << QVariantMap{{"time-pos", 50.0}, {"demuxer-cache-state", cache_state({{"seekable-ranges", two}})}}
            << true << 0.0 << 50.0 << 0.0 << QVariant(10.0) << Ranges{{0, 10}, {30, 40}} << 0.0 << 0.0;
        QTest::newRow("an empty range gives nothing")
            << QVariantMap{{"time-pos", 50.0},
                           {"demuxer-cache-state", cache_state({{"seekable-ranges", QVariantList{pair(5, 5)}}})}}
            << true << 0.0 << 50.0 << 0.0 << none << Ranges{{5, 5}} << 0.0 << 0.0;
        QTest::newRow("cache state of the wrong shape")
            << QVariantMap{{"demuxer-cache-state", QStringLiteral("broken")}} << true << 0.0 << 0.0 << 0.0 << none
            << Ranges{} << 0.0 << 0.0;
        QTest::newRow("ranges of the wrong shape")
            << QVariantMap{{"demuxer-cache-state", cache_state({{"seekable-ranges", 7}})}} << true << 0.0 << 0.0
            << 0.0 << none << Ranges{} << 0.0 << 0.0;
        QTest::newRow("past the end") << QVariantMap{{"time-pos", 150.0}, {"duration", 100.0}} << true << 0.0 << 150.0
                                      << 100.0 << none << Ranges{} << 100.0 << 100.0;
        QTest::newRow("buffered ahead")
            << QVariantMap{{"time-pos", 50.0}, {"duration", 100.0}, {"demuxer-cache-duration", 20.0}} << true << 0.0
            << 50.0 << 100.0 << QVariant(20.0) << Ranges{} << 50.0 << 70.0;
        QTest::newRow("buffered to the end")
            << QVariantMap{{"time-pos", 90.0}, {"duration", 100.0}, {"demuxer-cache-duration", 20.0}} << true << 0.0
            << 90.0 << 100.0 << QVariant(20.0) << Ranges{} << 90.0 << 100.0;
        QTest::newRow("no buffered figure") << QVariantMap{{"time-pos", 50.0}, {"duration", 100.0}} << true << 0.0
                                            << 50.0 << 100.0 << none << Ranges{} << 50.0 << 50.0;
        QTest::newRow("local file: no cache fill")
            << QVariantMap{{"time-pos", 50.0}, {"duration", 100.0}, {"demuxer-cache-duration", 20.0}} << false << 0.0
            << 50.0 << 100.0 << QVariant(20.0) << Ranges{} << 50.0 << 0.0;
        QTest::newRow("texts that read as numbers")
            << QVariantMap{{"time-pos", QStringLiteral("25")}, {"duration", QStringLiteral(" 100.0 ")}} << true << 0.0
            << 25.0 << 100.0 << none << Ranges{} << 25.0 << 25.0;
        QTest::newRow("NaN duration keeps the last one")
            << QVariantMap{{"time-pos", 21.0}, {"duration", std::nan("")}} << true << 42.0 << 21.0 << 42.0 << none
            << Ranges{} << 50.0 << 50.0;
        QTest::newRow("negative duration is none")
            << QVariantMap{{"time-pos", 21.0}, {"duration", -5.0}} << true << 42.0 << 21.0 << 0.0 << none << Ranges{}
            << 0.0 << 0.0;
    }
    void poll() {
        QFETCH(QVariantMap, props);
        QFETCH(bool, fill_enabled);
        QFETCH(double, previous_duration);
        BufferState state;
        state._buffer_duration = previous_duration;
        state._buffer_seekable_ranges = {{1, 2}};
        state._buffer_cache_seconds = 99.0;
        int fill_asked = 0;
        controls::poll_buffer_state(
            state, [&props](const QString& name) { return props.value(name); },
            [&] {
                ++fill_asked;
                return fill_enabled;
            });
        QTEST(state._buffer_play_pos, "pos");
        QTEST(state._buffer_duration, "duration");
        QFETCH(QVariant, cache);
        QCOMPARE(state._buffer_cache_seconds.has_value(), !cache.isNull());
        if (!cache.isNull()) QCOMPARE(*state._buffer_cache_seconds, cache.toDouble());
        QTEST(ranges_of(state), "ranges");
        QTEST(state._buffer_progress_percent, "progress");
        QTEST(state._buffer_fill_percent, "fill");
        QCOMPARE(fill_asked, state._buffer_duration > 0 ? 1 : 0);
    }

    // ---- seeking from the bar ----------------------------------------------
    void seek_target_data() {
        QTest::addColumn<double>("duration");
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("can_seek");
        QTest::addColumn<QVariant>("target");  // null: no seek
        QTest::addColumn<double>("progress_after");

        const Ranges gappy{{100, 130}, {140, 160}};
        QTest::newRow("share of the duration") << 600.0 << gappy << 0.25 << true << QVariant(150.0) << 25.0;
        QTest::newRow("below the bar") << 600.0 << Ranges{} << -0.5 << true << QVariant(0.0) << 0.0;
        QTest::newRow("beyond the bar") << 600.0 << Ranges{} << 1.7 << true << QVariant(600.0) << 100.0;
        QTest::newRow("live: across the gap") << 0.0 << gappy << 0.6 << true << QVariant(136.0) << 7.0;
        QTest::newRow("live: nothing cached") << 0.0 << Ranges{} << 0.5 << false << QVariant() << 7.0;
        QTest::newRow("live: an empty span") << 0.0 << Ranges{{50, 50}} << 0.5 << true << QVariant() << 7.0;
        QTest::newRow("not a number") << 600.0 << Ranges{} << std::nan("") << true << QVariant(0.0) << 0.0;
    }
    void seek_target() {
        QFETCH(double, duration);
        QFETCH(Ranges, ranges);
        QFETCH(double, ratio);
        BufferState state;
        state._buffer_duration = duration;
        state._buffer_progress_percent = 7.0;
        for (const QPointF& r : ranges) state._buffer_seekable_ranges.emplace_back(r.x(), r.y());
        QTEST(controls::buffer_bar_can_seek(state), "can_seek");
        QFETCH(QVariant, target);
        const auto got = controls::buffer_seek_target(state, ratio);
        QCOMPARE(got.has_value(), !target.isNull());
        if (!got) return;
        QCOMPARE(*got, target.toDouble());
        controls::apply_seek(state, *got);
        QCOMPARE(state._buffer_play_pos, *got);
        QTEST(state._buffer_progress_percent, "progress_after");
    }

    // ---- tracks --------------------------------------------------------------
    void track_label_data() {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("title and language") << track(1, "Commentary", "eng") << "audio" << "Commentary / eng";
        QTest::newRow("language alone, as written") << track(1, {}, "DEU") << "audio" << "DEU";
        QTest::newRow("title alone") << track(1, "Signs") << "sub" << "Signs";
        QTest::newRow("codec alone") << track(1, {}, {}, "subrip") << "sub" << "subrip";
        QTest::newRow("codec never joins") << track(1, "Signs", {}, "subrip") << "sub" << "Signs";
        QTest::newRow("empty texts count as missing") << track(2, "", "", "") << "audio" << "Audio 2";
        QTest::newRow("generic subtitle") << track(2) << "Sub" << "Subtitle 2";
        QTest::newRow("generic subtitle, long kind") << track(2) << "SUBTITLE" << "Subtitle 2";
        QTest::newRow("generic video") << track(2) << "Video" << "Video 2";
        QTest::newRow("other kind: the number") << track(2) << "data" << "2";
        QTest::newRow("no kind: the number") << track(2) << "" << "2";
        QTest::newRow("default around a name") << track(1, {}, "fra", {}, true) << "sub" << "fra (default)";
        QTest::newRow("default around the generic") << track(3, {}, {}, {}, true) << "audio" << "Audio 3 (default)";
        QTest::newRow("missing id") << QVariantMap{{"type", "sub"}} << "sub" << "Subtitle ";
    }
    void track_label() {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, kind);
        QTEST(controls::_format_track_label(entry, kind), "label");
    }

    void selection_text_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("off");
        QTest::newRow("missing") << QVariant() << "" << true;
        QTest::newRow("false flag") << QVariant(false) << "" << true;
        QTest::newRow("zero") << QVariant(qint64(0)) << "" << true;
        QTest::newRow("no") << QVariant(QStringLiteral("no")) << "no" << true;
        QTest::newRow("NO") << QVariant(QStringLiteral("NO")) << "NO" << true;
        QTest::newRow("id") << QVariant(qint64(2)) << "2" << false;
        QTest::newRow("auto") << QVariant(QStringLiteral("auto")) << "auto" << false;
    }
    void selection_text() {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(controls::selection_text(value), text);
        QTEST(controls::is_off_selection(text), "off");
    }

    void tracks_of_type_skip_what_cannot_be_chosen() {
        const QVariantList list = {
            QVariantMap{{"type", "sub"}, {"id", qint64(1)}}, QVariantMap{{"type", "sub"}},  // no id
            QVariantMap{{"type", "audio"}, {"id", qint64(1)}}, QStringLiteral("junk"),
            QVariantMap{{"type", "sub"}, {"id", QStringLiteral("x")}}, QVariantMap{{"type", "sub"}, {"id", qint64(3)}}};
        const QVariantList subs = controls::tracks_of_type(list, QStringLiteral("sub"));
        QCOMPARE(controls::subtitle_cycle_list(subs), (QStringList{"no", "1", "3"}));
        QVERIFY(controls::tracks_of_type(QStringLiteral("not a list"), QStringLiteral("sub")).isEmpty());
    }

    void osd_label_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("label");
        QVariantMap video = track(1, "Main", "eng", "h264");
        video["type"] = "video";
        QTest::newRow("video: title only") << "video" << video << "Main";
        video.remove("title");
        QTest::newRow("video: codec, never the language") << "video" << video << "h264";
        QTest::newRow("sub: joined name") << "sub" << track(1, "Signs", "fra", "subrip", true) << "Signs / fra";
        QTest::newRow("sub: nothing better") << "sub" << track(1) << "generic";
    }
    void osd_label() {
        QFETCH(QString, type);
        QFETCH(QVariantMap, entry);
        QTEST(controls::osd_track_label(QVariantList{entry}, type, QStringLiteral("1"), QStringLiteral("generic")),
              "label");
        QCOMPARE(controls::osd_track_label(QVariantList{entry}, type, QStringLiteral("9"), QStringLiteral("generic")),
                 QStringLiteral("generic"));
    }

    void subtitle_ring_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("next");
        QTest::newRow("off, forward") << "" << 1 << "1";
        QTest::newRow("no, forward") << "no" << 1 << "1";
        QTest::newRow("first, forward") << "1" << 1 << "2";
        QTest::newRow("last, forward: off") << "3" << 1 << "no";
        QTest::newRow("off, backward: last") << "no" << -1 << "3";
        QTest::newRow("first, backward: off") << "1" << -1 << "no";
        QTest::newRow("unknown, forward: first") << "7" << 1 << "1";
        QTest::newRow("unknown, backward: last") << "auto" << -1 << "3";
        QTest::newRow("zero counts as off") << "0" << 1 << "1";
    }
    void subtitle_ring() {
        QFETCH(QString, current);
        QFETCH(int, direction);
        const QStringList ring{"no", "1", "2", "3"};
        QTEST(controls::subtitle_cycle_next(ring, current, direction), "next");
        // One track: on and off again.
        QCOMPARE(controls::subtitle_cycle_next({"no", "4"}, "no", 1), QStringLiteral("4"));
        QCOMPARE(controls::subtitle_cycle_next({"no", "4"}, "4", 1), QStringLiteral("no"));
    }

    // ---- drop-up placement --------------------------------------------------------
    void dropup_data() {
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QSize>("hint");
        QTest::addColumn<std::optional<QRect>>("area");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("max_height");

        const std::optional<QRect> screen = QRect(0, 0, 1920, 1040);
        const int def = controls::DROPUP_DEFAULT_GAP;
        QTest::newRow("fits above, 2 px over the button") << QPoint(100, 900) << QSize(200, 300) << screen << def
                                                          << QPoint(100, 602) << 902;
        QTest::newRow("edges meet with gap 0") << QPoint(100, 900) << QSize(200, 300) << screen << 0 << QPoint(100, 600)
                                               << 900;
        QTest::newRow("a gap leaves room") << QPoint(100, 900) << QSize(200, 300) << screen << 10 << QPoint(100, 590)
                                           << 890;
        QTest::newRow("too tall: the room above") << QPoint(100, 200) << QSize(200, 500) << screen << def
                                                  << QPoint(100, 0) << 202;
        QTest::newRow("under a top bar") << QPoint(100, 100) << QSize(200, 300) << std::optional<QRect>(QRect(0, 30, 1920, 1010))
                                         << def << QPoint(100, 30) << 72;
        QTest::newRow("no room above: the whole height") << QPoint(100, -10) << QSize(200, 500) << screen << def
                                                         << QPoint(100, 0) << 1040;
        QTest::newRow("right edge") << QPoint(1850, 900) << QSize(200, 300) << screen << def << QPoint(1720, 602)
                                    << 902;
        QTest::newRow("wider than the screen") << QPoint(300, 900) << QSize(2500, 300) << screen << def
                                               << QPoint(0, 602) << 902;
        QTest::newRow("second screen, left of it") << QPoint(1900, 900) << QSize(200, 300)
                                                   << std::optional<QRect>(QRect(1920, 0, 1280, 1024)) << def
                                                   << QPoint(1920, 602) << 902;
        QTest::newRow("no screen: unclamped") << QPoint(100, 100) << QSize(200, 300) << std::optional<QRect>() << def
                                              << QPoint(100, -198) << 300;
    }
    void dropup() {
        QFETCH(QPoint, button);
        QFETCH(QSize, hint);
        QFETCH(std::optional<QRect>, area);
        QFETCH(int, gap);
        const controls::DropupPlan plan = controls::plan_dropup(button, hint.width(), hint.height(), area, gap);
        QTEST(plan.max_height, "max_height");
        // A menu limited in height reports the limit as its height.
        const int limited = std::min(hint.height(), plan.max_height);
        QTEST(QPoint(plan.x, controls::dropup_top(plan, limited, area)), "pos");
    }

    // ---- filters -------------------------------------------------------------------
    void deinterlace_value_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("yes") << QVariant("yes") << true;
        QTest::newRow("YES") << QVariant("YES") << true;
        QTest::newRow("on") << QVariant("on") << true;
        QTest::newRow("true") << QVariant("true") << true;
        QTest::newRow("1") << QVariant("1") << true;
        QTest::newRow("true flag") << QVariant(true) << true;
        QTest::newRow("false flag") << QVariant(false) << false;
        QTest::newRow("no") << QVariant("no") << false;
        QTest::newRow("auto") << QVariant("auto") << false;
        QTest::newRow("missing") << QVariant() << false;
    }
    void deinterlace_value() {
        QFETCH(QVariant, value);
        QTEST(controls::deinterlace_value_on(value), "on");
    }

    void filter_chains_data() {
        QTest::addColumn<QVariant>("chain");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("extrastereo");
        const QVariantMap labelled{{"name", "extrastereo"}, {"label", "extrastereo"}, {"enabled", true}};
        const QVariantMap plain{{"name", "lavfi"}, {"params", QVariantMap{{"graph", "[dynaudnorm]"}}}};
        QTest::newRow("structured") << QVariant(QVariantList{plain, labelled})
                                    << QStringList{"lavfi=graph=[dynaudnorm]", "@extrastereo:extrastereo"} << true;
        QTest::newRow("filter syntax, blanks after commas")
            << QVariant("lavfi=[bs2b],  @extrastereo:extrastereo ,") << QStringList{"lavfi=[bs2b]", "@extrastereo:extrastereo"}
            << true;
        QTest::newRow("unlabelled") << QVariant("extrastereo=m=2") << QStringList{"extrastereo=m=2"} << true;
        QTest::newRow("empty list") << QVariant(QVariantList{}) << QStringList{} << false;
        QTest::newRow("empty text") << QVariant("") << QStringList{} << false;
        QTest::newRow("none") << QVariant() << QStringList{} << false;
        QTest::newRow("other filters") << QVariant(QVariantList{plain}) << QStringList{"lavfi=graph=[dynaudnorm]"} << false;
    }
    void filter_chains() {
        QFETCH(QVariant, chain);
        QTEST(controls::filter_entries(chain), "entries");
        QTEST(controls::filter_chain_contains(chain, QStringLiteral("extrastereo")), "extrastereo");
    }
};

QTEST_MAIN(TestControlsRules)
#include "test_controls_rules.moc"
