// The theme's window-free rules: palettes and style texts, colour parsing,
// icon tinting, corner radii and masks, the overlay layout, the guide panel's
// place, the hover band, the buffer bar's visibility and its label texts.
#include "theme/overlay_geometry.h"
#include "theme/palette.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <optional>

using namespace theme;

namespace {

// A black disc on transparent ground, anti-aliased along its edge.
QIcon disc_icon(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRectF(2, 2, side - 4, side - 4));
    painter.end();
    return QIcon(pixmap);
}

QImage image_of(const QIcon& icon, const QSize& size) {
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestThemeRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theme_names_other_than_dark_are_light_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dark") << "dark" << "dark";
        QTest::newRow("light") << "light" << "light";
        QTest::newRow("capital") << "Dark" << "light";
        QTest::newRow("empty") << "" << "light";
        QTest::newRow("unknown") << "blue" << "light";
    }
    void theme_names_other_than_dark_are_light() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(normalized_theme(name), expected);
        QCOMPARE(epg_theme_colors(name).at(QStringLiteral("panel_bg")),
                 expected == u"dark" ? QStringLiteral("#1e1f23") : QStringLiteral("#f5f7fb"));
    }

    void palettes_hold_the_seven_colours() {
        const Palette dark = palette_for(QStringLiteral("dark"));
        const Palette light = palette_for(QStringLiteral("light"));
        QCOMPARE(dark.size(), std::size_t(7));
        QCOMPARE(light.size(), std::size_t(7));
        QCOMPARE(dark.at(QStringLiteral("accent")), QStringLiteral("#4da3ff"));
        QCOMPARE(light.at(QStringLiteral("progress_track")), QStringLiteral("#dfe7f6"));
        QCOMPARE(rgb_of(QStringLiteral("#2b7cff")), QStringLiteral("43, 124, 255"));
        QCOMPARE(rgb_of(QStringLiteral("##2b7cff")), QStringLiteral("43, 124, 255"));
    }

    void hex_colours_split_into_components_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("bg") << "#1e1f23" << 30 << 31 << 35;
        QTest::newRow("panel") << "#2b2d33" << 43 << 45 << 51;
        QTest::newRow("upper case") << "#4DA3FF" << 77 << 163 << 255;
        QTest::newRow("no hash") << "1e1f23" << 30 << 31 << 35;
        QTest::newRow("two hashes") << "##1e1f23" << 30 << 31 << 35;
        QTest::newRow("short form") << "#abc" << 34 << 34 << 34;
        QTest::newRow("eight digits") << "#1e1f23ff" << 34 << 34 << 34;
        QTest::newRow("empty") << "" << 34 << 34 << 34;
        QTest::newRow("not hex") << "#zzzzzz" << 34 << 34 << 34;
        QTest::newRow("trailing blank") << "#1e1f23 " << 34 << 34 << 34;
        QTest::newRow("sign in a pair") << "#+1ffff" << 34 << 34 << 34;
    }
    void hex_colours_split_into_components() {
        QFETCH(QString, text);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QCOMPARE(hex_to_rgb(text), (std::array<int, 3>{r, g, b}));
    }

    void application_stylesheet_follows_the_palette() {
        const QString dark = application_stylesheet(QStringLiteral("dark"), palette_for(QStringLiteral("dark")));
        QVERIFY(dark.contains(QStringLiteral("QWidget { background-color: #1e1f23; color: #f2f4f8; font-size: 14px; }")));
        QVERIFY(dark.contains(QStringLiteral("#playlistNameLabel:pressed { background: rgba(77, 163, 255, 0.30);")));
        QVERIFY(dark.contains(QStringLiteral("[busy=\"true\"]:hover { background: rgba(255, 107, 107, 0.32); border: 1px solid rgba(255, 107, 107, 0.60); }")));
        // Disabled menu items and widgets read as disabled; actions take no style.
        QVERIFY(dark.contains(QStringLiteral("QMenu::item:disabled")));
        QVERIFY(dark.contains(QStringLiteral("QLineEdit:disabled")));
        QVERIFY(!dark.contains(QStringLiteral("QAction")));
        // The progress rules close the sheet.
        QVERIFY(dark.endsWith(progress_bar_stylesheet(QStringLiteral("dark"), palette_for(QStringLiteral("dark")))));
        const QString light = application_stylesheet(QStringLiteral("light"), palette_for(QStringLiteral("light")));
        QVERIFY(light.contains(QStringLiteral("#reloadPlaylistButton[busy=\"true\"] { background: rgba(229, 72, 77, 0.16);")));
    }

    void subtitles_clear_the_overlays_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("top");  // -1: no overlay up
        QTest::addColumn<int>("position");
        QTest::newRow("nothing up") << 720 << -1 << 100;
        QTest::newRow("bar 140 px over the bottom") << 700 << 560 << 80;
        QTest::newRow("a part of a percent rounds up") << 1000 << 995 << 99;
        QTest::newRow("overlay above the top") << 300 << -20 << 0;
        QTest::newRow("no height") << 0 << 10 << 100;
    }
    void subtitles_clear_the_overlays() {
        QFETCH(int, height);
        QFETCH(int, top);
        QFETCH(int, position);
        QCOMPARE(subtitle_position(height, top == -1 ? std::nullopt : std::optional<int>(top)), position);
    }

    void progress_rules_have_their_own_defaults() {
        const QString light = progress_bar_stylesheet(QStringLiteral("light"), {});
        QVERIFY(light.contains(QStringLiteral("background-color: #dfe7f6; border: 1px solid #d9dce3;")));
        QVERIFY(light.contains(QStringLiteral("QProgressBar::chunk { background-color: #2b7cff;")));
        const QString dark = progress_bar_stylesheet(QStringLiteral("dark"), {});
        QVERIFY(dark.contains(QStringLiteral("background-color: #2f3340; border: 1px solid #3a3c44;")));
        QVERIFY(dark.contains(QStringLiteral("QProgressBar::chunk { background-color: #2b7cff;")));
    }

    void toolbar_sheet_without_a_palette_uses_the_dark_defaults() {
        const QString css = toolbar_stylesheet({}, 5);
        QVERIFY(css.startsWith(QStringLiteral(
            "#floatingToolbar { background: rgba(43, 45, 51, 0.92); border: 1px solid #3a3c44; border-radius: 5px; }")));
        QVERIFY(css.contains(QStringLiteral("background: rgba(30, 31, 35, 0.9); color: #f2f4f8;")));
        // A malformed panel colour gives 34, 34, 34.
        QVERIFY(toolbar_stylesheet({{QStringLiteral("panel"), QStringLiteral("#abc")}}, 5)
                    .contains(QStringLiteral("rgba(34, 34, 34, 0.92)")));
    }

    void buffer_bar_and_label_styles_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("fill");
        QTest::newRow("dark 24") << "dark" << 24
                                 << "background: rgba(255,255,255,0.05);border: 2px solid rgba(255,255,255,0.75);border-radius: 4px;"
                                 << "background: rgba(255,255,255,0.55);border-radius: 3px;";
        QTest::newRow("light 23") << "light" << 23 << "background: rgba(0,0,0,0.05);border: 2px solid #d9dce3;border-radius: 3px;"
                                  << "background: rgba(255,255,255,0.85);border-radius: 2px;";
        QTest::newRow("capital dark 0") << "Dark" << 0
                                        << "background: rgba(0,0,0,0.05);border: 2px solid #d9dce3;border-radius: 3px;"
                                        << "background: rgba(255,255,255,0.85);border-radius: 2px;";
    }
    void buffer_bar_and_label_styles() {
        QFETCH(QString, theme);
        QFETCH(int, height);
        QFETCH(QString, bar);
        QFETCH(QString, fill);
        // The dark border is white whatever the palette says.
        const BufferBarStyle style = buffer_bar_style(theme, {{QStringLiteral("border"), QStringLiteral("#d9dce3")}}, height);
        QCOMPARE(style.bar, bar);
        QCOMPARE(style.cache_fill, fill);
        QCOMPARE(buffer_label_stylesheet(QStringLiteral("dark"), 5),
                 QStringLiteral("color: #f8f9fb;background: rgba(0,0,0,0.55);border-radius: 5px;padding: 4px 8px;"
                                "font-size: 13px;font-weight: 600;"));
        QCOMPARE(buffer_label_shadow(QStringLiteral("light")).alpha(), 120);
    }

    void guide_colours_are_a_fresh_copy_and_rows_follow_them() {
        EpgColours first = epg_theme_colors(QStringLiteral("dark"));
        QCOMPARE(first.size(), std::size_t(21));
        first[QStringLiteral("text")] = QStringLiteral("#000000");
        QCOMPARE(epg_theme_colors(QStringLiteral("dark")).at(QStringLiteral("text")), QStringLiteral("#f2f4f8"));
        const EpgRowStyle current = epg_row_style(epg_theme_colors(QStringLiteral("dark")), true);
        QCOMPARE(current.row, QStringLiteral("background: #3d5a80;border: 1px solid #5a7da8;border-radius: 6px;"));
        QVERIFY(current.labels[0].contains(QStringLiteral("color: #ffffff;")));
        QVERIFY(current.labels[2].startsWith(QStringLiteral("color: #d0d4db;")));
        const EpgRowStyle other = epg_row_style(epg_theme_colors(QStringLiteral("dark")), false);
        QCOMPARE(other.row, QStringLiteral("background: transparent;"));
        QVERIFY(other.labels[1].contains(QStringLiteral("color: #f2f4f8;")));
        QVERIFY(other.labels[2].startsWith(QStringLiteral("color: #a0a4ab;")));
    }

    void corner_radii_follow_the_height_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("toolbar");
        QTest::addColumn<int>("bar");
        QTest::newRow("0") << 0 << 4 << 3;
        QTest::newRow("23") << 23 << 4 << 3;
        QTest::newRow("24") << 24 << 4 << 4;
        QTest::newRow("39") << 39 << 4 << 4;
        QTest::newRow("40") << 40 << 5 << 4;
        QTest::newRow("44") << 44 << 5 << 4;
        QTest::newRow("47") << 47 << 5 << 4;
        QTest::newRow("48") << 48 << 6 << 4;
        QTest::newRow("200") << 200 << 6 << 4;
    }
    void corner_radii_follow_the_height() {
        QFETCH(int, height);
        QFETCH(int, toolbar);
        QFETCH(int, bar);
        QCOMPARE(toolbar_radius(height), toolbar);
        QCOMPARE(buffer_label_radius(height, QSize()), height > 0 ? toolbar : 4);
        QCOMPARE(buffer_bar_radius(height), bar);
    }

    void label_without_height_takes_its_size_hint() {
        QCOMPARE(buffer_label_radius(0, QSize()), 4);          // height 18
        QCOMPARE(buffer_label_radius(0, QSize(30, 50)), 6);
        QCOMPARE(buffer_label_radius(-3, QSize(30, 40)), 5);
    }

    void mask_is_the_rounded_rectangle_less_its_last_row() {
        const QRegion mask = rounded_mask(QRect(0, 0, 120, 44), 5);
        QCOMPARE(mask.boundingRect(), QRect(0, 0, 119, 43));
        QVERIFY(mask.contains(QPoint(60, 22)));
        QVERIFY(mask.contains(QPoint(0, 22)));
        QVERIFY(mask.contains(QPoint(60, 0)));
        QVERIFY(!mask.contains(QPoint(0, 0)));    // the corners are cut
        QVERIFY(!mask.contains(QPoint(118, 42)));
        QVERIFY(!mask.contains(QPoint(119, 22)));  // the last column is outside
        QCOMPARE(rounded_mask(QRect(0, 0, 120, 44), 5), mask);
    }

    void overlays_are_placed_by_hand_data() {
        QTest::addColumn<QRect>("container");
        QTest::addColumn<QSize>("toolbar");  // invalid: no toolbar
        QTest::addColumn<QPoint>("toolbar_at");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<int>("label_y");
        QTest::newRow("1280x720") << QRect(0, 0, 1280, 720) << QSize(600, 44) << QPoint(340, 658)
                                  << QRect(340, 580, 600, 24) << 620;
        QTest::newRow("no toolbar") << QRect(0, 0, 1280, 720) << QSize() << QPoint() << QRect(224, 624, 832, 24) << 664;
        QTest::newRow("narrow toolbar") << QRect(0, 0, 1280, 720) << QSize(50, 44) << QPoint(615, 658)
                                        << QRect(615, 580, 80, 24) << 620;
        QTest::newRow("narrower container") << QRect(0, 0, 500, 720) << QSize(600, 44) << QPoint(0, 658)
                                            << QRect(0, 580, 600, 24) << 620;
        QTest::newRow("low container") << QRect(0, 0, 1280, 40) << QSize(600, 44) << QPoint(340, 0)
                                       << QRect(340, -100, 600, 24) << -60;
        QTest::newRow("51 wide no toolbar") << QRect(0, 0, 51, 720) << QSize() << QPoint() << QRect(-15, 624, 80, 24) << 664;
    }
    void overlays_are_placed_by_hand() {
        QFETCH(QRect, container);
        QFETCH(QSize, toolbar);
        QFETCH(QPoint, toolbar_at);
        QFETCH(QRect, bar);
        QFETCH(int, label_y);
        OverlayInput in;
        in.container = container;
        if (toolbar.isValid()) {
            in.toolbar_hint = toolbar;
            in.toolbar_height = toolbar.height();
        }
        in.has_bar = true;
        in.left_hint = QSize(40, 26);
        in.cache_hint = QSize(100, 26);
        in.right_hint = QSize(60, 26);
        const OverlayPlacement place = place_overlays(in);
        QCOMPARE(place.toolbar.has_value(), toolbar.isValid());
        if (toolbar.isValid()) QCOMPARE(*place.toolbar, toolbar_at);
        QCOMPARE(place.bar.value(), bar);
        QCOMPARE(*place.left, QPoint(bar.x(), label_y));
        QCOMPARE(*place.right, QPoint(bar.x() + bar.width() - 60, label_y));
        QCOMPARE(*place.cache, QPoint(bar.x() + int(std::floor((bar.width() - 100) / 2.0)), label_y));
        QVERIFY(!place.progress_fill);  // a hidden bar keeps its fills
    }

    void fills_take_their_share_of_the_bar_data() {
        QTest::addColumn<double>("progress");
        QTest::addColumn<double>("cache");
        QTest::addColumn<bool>("cache_enabled");
        QTest::addColumn<int>("progress_w");
        QTest::addColumn<int>("cache_w");
        QTest::newRow("full") << 100.0 << 100.0 << true << 594 << 594;
        QTest::newRow("1 percent") << 1.0 << 0.5 << true << 0 << 0;
        QTest::newRow("a third") << 33.3 << 50.0 << true << 193 << 294;
        QTest::newRow("out of range") << -5.0 << 150.0 << true << 0 << 594;
        QTest::newRow("cache fill off") << 50.0 << 80.0 << false << 294 << 0;
    }
    void fills_take_their_share_of_the_bar() {
        QFETCH(double, progress);
        QFETCH(double, cache);
        QFETCH(bool, cache_enabled);
        QFETCH(int, progress_w);
        QFETCH(int, cache_w);
        OverlayInput in;
        in.container = QRect(0, 0, 1280, 720);
        in.toolbar_hint = QSize(600, 44);
        in.has_bar = true;
        in.bar_visible = true;
        in.progress_percent = progress;
        in.fill_percent = cache;
        in.cache_fill_enabled = cache_enabled;
        const OverlayPlacement place = place_overlays(in);
        QCOMPARE(*place.progress_fill, QRect(3, 3, progress_w, 18));
        QCOMPARE(*place.cache_fill, QRect(3, 3, cache_w, 18));
        QCOMPARE(place.cache_fill_visible, cache_enabled);
    }

    void guide_panel_sits_top_right_data() {
        QTest::addColumn<QSize>("container");
        QTest::addColumn<QRect>("panel");
        QTest::newRow("1280x720") << QSize(1280, 720) << QRect(907, 14, 358, 690);
        QTest::newRow("600x400") << QSize(600, 400) << QRect(325, 14, 260, 370);
        QTest::newRow("low") << QSize(600, 210) << QRect(325, 14, 260, 200);
        QTest::newRow("narrow") << QSize(200, 400) << QRect(-75, 14, 260, 370);
    }
    void guide_panel_sits_top_right() {
        QFETCH(QSize, container);
        QFETCH(QRect, panel);
        QCOMPARE(epg_panel_geometry(QRect(QPoint(0, 0), container)), panel);
    }

    void guide_title_leaves_room_for_logo_and_close_button() {
        QCOMPARE(epg_title_max_width(358, std::nullopt, 26), 304);
        QCOMPARE(epg_title_max_width(358, 28, 26), 268);
        QCOMPARE(epg_title_max_width(100, 28, 26), 140);
    }

    void hover_band_at_the_bottom_data() {
        QTest::addColumn<int>("toolbar");
        QTest::addColumn<bool>("fullscreen");
        QTest::addColumn<int>("band");  // its height
        QTest::newRow("window, no toolbar") << 0 << false << 280;
        QTest::newRow("fullscreen, no toolbar") << 0 << true << 220;
        QTest::newRow("window, toolbar") << 44 << false << 324;
        QTest::newRow("fullscreen, toolbar") << 44 << true << 264;
    }
    void hover_band_at_the_bottom() {
        QFETCH(int, toolbar);
        QFETCH(bool, fullscreen);
        QFETCH(int, band);
        const QRect rect(0, 0, 800, 600);
        const int top = rect.bottom() - band;
        QVERIFY(hover_band_contains(rect, QPoint(400, top), toolbar, fullscreen, {}));
        QVERIFY(!hover_band_contains(rect, QPoint(400, top - 1), toolbar, fullscreen, {}));
        QVERIFY(hover_band_contains(rect, QPoint(0, rect.bottom()), toolbar, fullscreen, {}));
        QVERIFY(!hover_band_contains(rect, QPoint(400, rect.bottom() + 1), toolbar, fullscreen, {}));
        QVERIFY(!hover_band_contains(rect, QPoint(800, rect.bottom()), toolbar, fullscreen, {}));
        // A container lower than the band is all band.
        QVERIFY(hover_band_contains(QRect(0, 0, 800, 100), QPoint(10, 0), toolbar, fullscreen, {}));
    }

    void buffer_bar_visibility_first_rule_wins_data() {
        QTest::addColumn<bool>("has_bar");
        QTest::addColumn<bool>("multiview");
        QTest::addColumn<bool>("pip");
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<bool>("buffering");
        QTest::addColumn<bool>("hover");
        QTest::addColumn<int>("expected");
        QTest::newRow("no bar") << false << true << true << true << true << true << int(BarVisibility::Untouched);
        QTest::newRow("multiview over pip") << true << true << true << false << true << true << int(BarVisibility::HiddenMultiview);
        QTest::newRow("pip") << true << false << true << true << false << false << int(BarVisibility::ShownPip);
        // The grid's active cell has a bar of its own as the single view has.
        QTest::newRow("multiview, hover") << true << true << false << false << false << true << int(BarVisibility::Shown);
        QTest::newRow("multiview, away") << true << true << false << false << false << false << int(BarVisibility::Hidden);
        QTest::newRow("idle") << true << false << false << true << true << true << int(BarVisibility::HiddenIdle);
        QTest::newRow("buffering") << true << false << false << false << true << false << int(BarVisibility::Shown);
        QTest::newRow("hover") << true << false << false << false << false << true << int(BarVisibility::Shown);
        QTest::newRow("neither") << true << false << false << false << false << false << int(BarVisibility::Hidden);
    }
    void buffer_bar_visibility_first_rule_wins() {
        QFETCH(bool, has_bar);
        QFETCH(bool, multiview);
        QFETCH(bool, pip);
        QFETCH(bool, placeholder);
        QFETCH(bool, buffering);
        QFETCH(bool, hover);
        QFETCH(int, expected);
        QCOMPARE(int(buffer_bar_visibility({has_bar, multiview, pip, placeholder, buffering, hover})), expected);
    }

    void buffer_labels_read_position_cache_and_rest_data() {
        QTest::addColumn<double>("pos");
        QTest::addColumn<double>("dur");
        QTest::addColumn<std::optional<double>>("cache");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("right");
        QTest::newRow("start, live, no cache") << 0.0 << 0.0 << std::optional<double>() << "0:00" << "Cache: --" << "Live";
        QTest::newRow("live with cache") << 59.99 << 0.0 << std::optional<double>(12.4) << "0:59" << "Cache: 12s" << "-0:12";
        QTest::newRow("movie") << 754.0 << 3725.0 << std::optional<double>(7.9) << "12:34" << "Cache: 7s" << "-49:31";
        QTest::newRow("past the end") << 610.0 << 600.0 << std::optional<double>(0.0) << "10:10" << "Cache: 0s" << "-0:00";
        QTest::newRow("hours") << 3725.0 << 7200.0 << std::optional<double>() << "1:02:05" << "Cache: --" << "-57:55";
        QTest::newRow("negative") << -4.0 << 600.0 << std::optional<double>() << "0:00" << "Cache: --" << "-10:00";
        QTest::newRow("not a number") << qQNaN() << qQNaN() << std::optional<double>(qQNaN()) << "0:00" << "Cache: --" << "Live";
        // A stream the player plays live reads its cache on the right (or
        // "Live" without one), whatever length the player reports for what
        // has arrived so far.
        QTest::newRow("live stream with a growing length")
            << 65.0 << 67.0 << std::optional<double>(2.0) << "1:05" << "Cache: 2s" << "-0:02!";
        QTest::newRow("live stream with cache") << 59.99 << 0.0 << std::optional<double>(12.4) << "0:59" << "Cache: 12s"
                                                << "-0:12!";
        QTest::newRow("live stream without cache") << 65.0 << 67.0 << std::optional<double>() << "1:05" << "Cache: --"
                                                   << "Live!";
    }
    void buffer_labels_read_position_cache_and_rest() {
        QFETCH(double, pos);
        QFETCH(double, dur);
        QFETCH(std::optional<double>, cache);
        QFETCH(QString, left);
        QFETCH(QString, middle);
        QFETCH(QString, right);
        // A "!" marks the rows of a stream the player says is live.
        const bool live = right.endsWith(u'!');
        if (live) right.chop(1);
        const BufferLabelTexts t = buffer_label_texts(pos, dur, cache, {}, live);
        QCOMPARE(t.left, left);
        QCOMPARE(t.cache, middle);
        QCOMPARE(t.right, right);
    }

    // Every translucent accent of the style sheets shows as the theme means
    // it, the accent at an opacity: Qt reads "#rrggbbaa" alpha first, and
    // "#4da3ff33" showed an olive green at 0x4d.
    void translucent_accents_show_the_accent_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("sheet");  // "application", "toolbar" or "guide panel"
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("alpha");
        for (const char* theme : {"light", "dark"}) {
            const auto row = [theme](const char* what) { return QStringLiteral("%1: %2").arg(QLatin1String(theme), QLatin1String(what)); };
            QTest::newRow(qPrintable(row("menu bar entry"))) << theme << "application" << "QMenuBar::item:selected" << "background" << 0x22;
            QTest::newRow(qPrintable(row("menu entry"))) << theme << "application" << "QMenu::item:selected" << "background" << 0x22;
            QTest::newRow(qPrintable(row("selected row"))) << theme << "application" << "QListWidget::item:selected" << "background" << 0x33;
            QTest::newRow(qPrintable(row("selected row's edge"))) << theme << "application" << "QListWidget::item:selected" << "border" << 0x66;
            QTest::newRow(qPrintable(row("hovered button"))) << theme << "toolbar" << "#floatingToolbar QPushButton:hover" << "background" << 0x22;
            QTest::newRow(qPrintable(row("pressed button"))) << theme << "toolbar" << "#floatingToolbar QPushButton:pressed" << "background" << 0x33;
            QTest::newRow(qPrintable(row("guide panel row"))) << theme << "guide panel" << "QListWidget::item:selected" << "background" << 0x33;
            QTest::newRow(qPrintable(row("guide panel row's edge"))) << theme << "guide panel" << "QListWidget::item:selected" << "border" << 0x66;
        }
    }
    void translucent_accents_show_the_accent() {
        QFETCH(QString, theme);
        QFETCH(QString, sheet);
        QFETCH(QString, selector);
        QFETCH(QString, property);
        QFETCH(int, alpha);
        const Palette palette = palette_for(theme);
        const QString css = sheet == u"application" ? application_stylesheet(theme, palette)
                            : sheet == u"toolbar"   ? toolbar_stylesheet(palette, 5)
                                                    : epg_panel_style(epg_theme_colors(theme)).list;
        const qsizetype start = css.indexOf(u'\n' + selector + QStringLiteral(" { "));
        QVERIFY2(start >= 0 || css.startsWith(selector + QStringLiteral(" { ")), qPrintable(selector));
        const QString body = css.mid(start + 1, css.indexOf(u'}', start + 1) - start - 1);
        const qsizetype at = body.indexOf(u' ' + property + QStringLiteral(": "));
        QVERIFY2(at >= 0, qPrintable(body));
        QString value = body.mid(at + property.size() + 3);
        value = value.left(value.indexOf(u';')).split(u' ').last();
        // As Qt reads the sheet.
        const QColor shown(value);
        QVERIFY2(shown.isValid(), qPrintable(value));
        QCOMPARE(shown.name(), palette.at(QStringLiteral("accent")));
        QCOMPARE(shown.alpha(), alpha);
    }

    void theme_colours_carry_their_opacity_last_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<int>("alpha");
        QTest::newRow("opaque") << "#4da3ff" << "#4da3ff" << 255;
        QTest::newRow("alpha last") << "#4da3ff33" << "#4da3ff" << 0x33;
        QTest::newRow("upper case") << "#2B7CFF66" << "#2b7cff" << 0x66;
        QTest::newRow("named") << "white" << "#ffffff" << 255;
        QTest::newRow("bad alpha") << "#4da3ffzz" << "" << 0;
    }
    void theme_colours_carry_their_opacity_last() {
        QFETCH(QString, text);
        QFETCH(QString, rgb);
        QFETCH(int, alpha);
        const QColor c = theme_colour(text);
        QCOMPARE(c.isValid(), !rgb.isEmpty());
        if (!c.isValid()) return;
        QCOMPARE(c.name(), rgb);
        QCOMPARE(c.alpha(), alpha);
        // Into a sheet and read back by Qt, the same colour.
        QCOMPARE(QColor(sheet_colour(c)), c);
    }

    // What is drawn on a selection reads on it (the 4.5:1 of WCAG AA): the
    // selection is the accent at 0x33 of full opacity laid once over the
    // list, which in the light theme is the white #ffffff and in the dark
    // the panel's #2b2d33. 20 % of #2b7cff and 80 % of #ffffff give
    // #d5e5ff; 20 % of #4da3ff and 80 % of #2b2d33 give #32455c. The
    // guide window's selected cell showed #d7ffc1 and #689833, and a
    // playing row's programme title #4da3ff on #4f6c33 was 2.27:1.
    void selections_show_the_accent_and_what_is_on_them_reads_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("cell_text");
        QTest::newRow("light") << "light" << "#d5e5ff" << "#1a1c1f";
        QTest::newRow("dark") << "dark" << "#32455c" << "#f2f4f8";
    }
    void selections_show_the_accent_and_what_is_on_them_reads() {
        QFETCH(QString, theme);
        QFETCH(QString, fill);
        QFETCH(QString, cell_text);
        // Within a step of rounding of what the screen shows.
        const QColor want(fill);
        const auto near = [&want](const QColor& c) {
            return std::abs(c.red() - want.red()) <= 1 && std::abs(c.green() - want.green()) <= 1 &&
                   std::abs(c.blue() - want.blue()) <= 1;
        };
        const Palette palette = palette_for(theme);
        const auto readable = [](const QColor& text, const QColor& ground) {
            return qPrintable(QStringLiteral("%1 on %2: %3:1")
                                  .arg(text.name(), ground.name())
                                  .arg(contrast_ratio(text, ground), 0, 'f', 2));
        };

        // The TV guide window's selected cell.
        const SelectedCell cell = guide_selected_cell(epg_theme_colors(theme));
        QVERIFY2(near(cell.fill), qPrintable(cell.fill.name()));
        QCOMPARE(cell.text.name(), cell_text);
        QVERIFY2(contrast_ratio(cell.text, cell.fill) >= READABLE_CONTRAST, readable(cell.text, cell.fill));

        // The sidebar's playing row, and the lines on it: channel name,
        // programme title, times.
        const ListRowColours rows = list_row_colours(palette);
        QCOMPARE(rows.ground.name(), palette.at(QStringLiteral("panel")));
        QVERIFY2(near(rows.selected), qPrintable(rows.selected.name()));
        for (const QColor& text : {QColor(palette.at(QStringLiteral("text"))), QColor(palette.at(QStringLiteral("subtext"))), rows.title})
            for (const QColor& ground : {rows.ground, rows.selected})
                QVERIFY2(contrast_ratio(text, ground) >= READABLE_CONTRAST, readable(text, ground));
        // The title keeps the accent's look: nearer the accent than the text.
        const QColor accent(palette.at(QStringLiteral("accent")));
        const QColor text(palette.at(QStringLiteral("text")));
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        QVERIFY2(distance(rows.title, accent) < distance(rows.title, text), qPrintable(rows.title.name()));
    }

    void contrast_ratios() {
        QCOMPARE(qRound(contrast_ratio(QColor(Qt::black), QColor(Qt::white)) * 10), 210);
        QCOMPARE(contrast_ratio(QColor(Qt::white), QColor(Qt::black)), contrast_ratio(QColor(Qt::black), QColor(Qt::white)));
        QCOMPARE(contrast_ratio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        QVERIFY(qAbs(contrast_ratio(QColor(0x76, 0x76, 0x76), QColor(Qt::white)) - 4.54) < 0.01);
    }

    void translation_keeps_the_number_token() {
        BufferLabelTemplates german;
        german.cache = QStringLiteral("Puffer {n} s ({n})");
        QCOMPARE(buffer_label_texts(0, 0, 3.5, german).cache, QStringLiteral("Puffer 3 s (3)"));
    }

    void tinting_keeps_shape_and_opacity_only() {
        const QSize size(26, 26);
        const QIcon glyph = disc_icon(26);
        const QImage before = image_of(glyph, size);
        const QImage tinted = image_of(tint_icon(glyph, QStringLiteral("#f2f4f8"), size), size);
        QCOMPARE(tinted.size(), before.size());
        int edge_pixels = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QColor was = before.pixelColor(x, y);
                const QColor now = tinted.pixelColor(x, y);
                QVERIFY2(std::abs(was.alpha() - now.alpha()) <= 1, qPrintable(QStringLiteral("alpha at %1,%2").arg(x).arg(y)));
                if (now.alpha() == 255) QCOMPARE(now.name(), QStringLiteral("#f2f4f8"));
                if (now.alpha() > 0 && now.alpha() < 255) ++edge_pixels;
            }
        }
        QVERIFY(edge_pixels > 0);  // the anti-aliased edge kept its partial opacity
        // Tinting a tinted icon gives the second colour only, and the same
        // tint twice gives the same pixels.
        const QIcon red = tint_icon(tint_icon(glyph, QStringLiteral("#f2f4f8"), size), QStringLiteral("#ff0000"), size);
        const QImage red_image = image_of(red, size);
        QCOMPARE(red_image.pixelColor(red_image.width() / 2, red_image.height() / 2).name(), QStringLiteral("#ff0000"));
        QCOMPARE(image_of(tint_icon(glyph, QStringLiteral("#1a1c1f"), size), size),
                 image_of(tint_icon(glyph, QStringLiteral("#1a1c1f"), size), size));
    }

    void tinting_null_icons_gives_them_back() {
        QVERIFY(tint_icon(QIcon(), QStringLiteral("#ffffff"), QSize(16, 16)).isNull());
        const QIcon glyph = disc_icon(16);
        QCOMPARE(tint_icon(glyph, QStringLiteral("#ffffff"), QSize(0, 0)).cacheKey(), glyph.cacheKey());
    }

    // The test runs at device pixel ratio 2 (QT_SCALE_FACTOR).
    void tinting_keeps_the_device_pixel_ratio() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QPixmap hi(52, 52);
        hi.setDevicePixelRatio(2.0);
        hi.fill(Qt::black);
        QIcon icon;
        icon.addPixmap(hi);
        const QPixmap base = icon.pixmap(QSize(26, 26));
        const QIcon tinted = tint_icon(icon, QStringLiteral("#ffffff"), QSize(26, 26));
        const QList<QSize> sizes = tinted.availableSizes();
        QCOMPARE(sizes.size(), 1);
        const QPixmap out = tinted.pixmap(QSize(26, 26));
        QCOMPARE(out.size(), QSize(52, 52));
        QCOMPARE(out.size(), base.size());
        QCOMPARE(out.devicePixelRatio(), base.devicePixelRatio());
    }
};

QTEST_MAIN(TestThemeRules)
#include "test_theme_rules.moc"
