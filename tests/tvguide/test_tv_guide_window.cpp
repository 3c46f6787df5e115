// The TV guide window inside the real main window under Xvfb, fed by a
// loopback server (playlist, Xtream live streams, logos) and a guide file
// indexed by the real guide area, with a fixed clock: sources, the loading
// flow, spanned cells without losses, the now line, day steps, the search
// reaching a row not built yet, logos, playback from the grid, details and
// tooltips that show guide text literally, focus changes and re-theming.
// Runs with TZ=Europe/London.
#include "window/main_window.h"

#include "config/config_store.h"
#include "app_base/translations.h"
#include "epg/guide.h"
#include "epg/sidebar_epg_widget.h"
#include "playlists/playlists.h"
#include "menus/menus.h"
#include "playback/playback.h"
#include "player/mpv_widget.h"
#include "sidebar/now_marker_overlay.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "support/activation_paints.h"
#include "support/combo_text.h"
#include "support/fake_clock.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "tvguide/guide_cells.h"
#include "tvguide/tv_guide_window.h"
#include "area/ui.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int LONG = 60000;
constexpr int CHANNELS = 120;
constexpr int NEEDLE_CHANNEL = 110;

qint64 day0() { return QDateTime(QDate(2025, 5, 1), QTime(0, 0)).toSecsSinceEpoch(); }
qint64 at(int h, int m = 0) { return day0() + h * 3600 + m * 60; }
QByteArray stamp(qint64 secs) {
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           " +0000";
}
QByteArray id_of(int c) { return "ch" + QByteArray::number(c) + ".example"; }

// Hourly shows from the day before to the day after, plus the cases under test.
QByteArray guide_xml() {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    for (int c = 0; c < CHANNELS; ++c)
        x += "<channel id=\"" + id_of(c) + "\"><display-name>Channel " + QByteArray::number(c) +
             "</display-name></channel>\n";
    const auto programme = [&](int c, qint64 start, qint64 stop, const QByteArray& title) {
        x += "<programme start=\"" + stamp(start) + "\" stop=\"" + stamp(stop) + "\" channel=\"" + id_of(c) +
             "\"><title>" + title + "</title><desc>About " + title + "</desc></programme>\n";
    };
    for (int c = 0; c < CHANNELS; ++c) {
        for (qint64 t = at(-24); t < at(48); t += 3600) {
            const int hour = int((t - day0()) / 3600);
            if (c == 0 && hour == 10) {
                // Two half-hour-offset programmes whose slots overlap.
                programme(c, at(10, 15), at(10, 45), "Alpha");
                programme(c, at(10, 45), at(11, 15), "Beta");
                continue;
            }
            if (c == 0 && hour == 11) continue;
            // Nothing at 9:00 on the next day: a cell left from today shows there.
            if ((c == 2 || c == NEEDLE_CHANNEL) && hour == 33) continue;
            QByteArray title = "Show " + QByteArray::number(c) + "-" + QByteArray::number(hour);
            if (c == 1 && hour == 9) title = "&lt;b&gt;Bold&lt;/b&gt; &amp; Co";
            if (c == NEEDLE_CHANNEL && hour == 15) title = "Needle";
            programme(c, t, t + 3600, title);
        }
    }
    return x + "</tv>\n";
}

// A guide whose display names sort before their channel ids.
QByteArray named_guide_xml(const QString& logo_url) {
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n"
                   "<channel id=\"zz.one\"><display-name>Alpha One</display-name><icon src=\"" +
                   logo_url.toUtf8() +
                   "\"/></channel>\n"
                   "<channel id=\"zz.two\"><display-name>Beta Two</display-name></channel>\n";
    for (const QByteArray& id : {QByteArray("zz.one"), QByteArray("zz.two")})
        for (qint64 t = at(0); t < at(24); t += 3600)
            x += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + 3600) + "\" channel=\"" + id +
                 "\"><title>" + id + "</title></programme>\n";
    return x + "</tv>\n";
}

QByteArray png(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class TestTvGuideWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::FakeClock> clock_;
    std::unique_ptr<support::ScopedClock> scoped_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<MainWindow> w_;
    QPointer<tvguide::TVGuideWindow> guide_;

    void serve() {
        server_ = std::make_unique<support::LoopbackServer>();
        QByteArray list = "#EXTM3U\n";
        for (int c = 0; c < CHANNELS; ++c)
            list += "#EXTINF:-1 tvg-id=\"" + id_of(c) + "\" tvg-logo=\"" +
                    server_->url(QStringLiteral("/logo/%1.png").arg(c)).toUtf8() + "\",Channel " +
                    QByteArray::number(c) + "\nhttp://127.0.0.1:9/stream/" + QByteArray::number(c) + ".ts\n";
        server_->route(QStringLiteral("/list.m3u"), support::Response::with_body(list, "audio/x-mpegurl"));
        const QByteArray logo = png(64, 32);
        for (int c = 0; c < CHANNELS; ++c)
            server_->route(QStringLiteral("/logo/%1.png").arg(c), support::Response::with_body(logo, "image/png"));
        Json streams = Json::array();
        for (int c = 0; c < CHANNELS; ++c) {
            if (c == 1) continue;  // no stream: its programmes open the details box
            streams.push_back(Json{{"epg_channel_id", id_of(c).toUpper().toStdString()},
                                   {"stream_id", 1000 + c},
                                   {"name", "Live " + std::to_string(c)}});
        }
        server_->route(QStringLiteral("/player_api.php"),
                       support::Response::with_body(QByteArray::fromStdString(streams.dump()), "application/json"));
    }

    tvguide::TVGuideWindow& open_guide() {
        w_->menus()._show_global_tv_guide();
        guide_ = w_->menus().tv_guide_dialog();
        [&] { QVERIFY(guide_ != nullptr); }();
        return *guide_;
    }

    // Waits for a grid of `rows` rows whose fill is then held, so only the
    // rows in view (and the buffer) are built.
    void wait_for_grid(tvguide::TVGuideWindow& g, size_t rows) {
        QTRY_VERIFY2_WITH_TIMEOUT(g._channels.size() == rows && !g.status_label->isVisible(),
                                  qPrintable(g.status_label->text()), LONG);
        g._populate_tables();
        g._fill_timer->stop();
        g._scroll_to_now();
        // The grid paints again after a short pause of its own; a test that
        // counts or grabs paints starts once that is behind it.
        QTRY_VERIFY(!g._hand_over_waiting && !g._paint_timer->isActive() && g.timeline_table->updatesEnabled());
    }

    // Scrolled to the bottom, each channel stands beside its own programmes.
    void check_aligned_at_the_bottom(tvguide::TVGuideWindow& g) {
        QScrollBar* bar = g.timeline_table->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTRY_COMPARE(g.channel_table->verticalScrollBar()->value(), bar->value());
        const int last = CHANNELS - 1;
        g._build_row(last);
        const auto bottom_of = [](QTableWidget* table, int row, int col) {
            const QRect r = table->visualRect(table->model()->index(row, col));
            return table->viewport()->mapToGlobal(r.bottomLeft()).y();
        };
        QTRY_COMPARE(bottom_of(g.channel_table, last, 0), bottom_of(g.timeline_table, last, 20));
        QCOMPARE(bottom_of(g.channel_table, last / 2, 0), bottom_of(g.timeline_table, last / 2, 20));
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        clock_ = std::make_unique<support::FakeClock>(at(10, 20) * 1000);
        scoped_ = std::make_unique<support::ScopedClock>(*clock_);
        serve();
        const QString guide_path = home_->file(QStringLiteral("guides/fixture.xml"));
        QDir().mkpath(home_->file(QStringLiteral("guides")));
        QFile out(guide_path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(guide_xml());
        out.close();

        w_ = support::window_without_video();
        w_->ui().videoWidget->start_timeout_ms = 3600000;
        config::ConfigStore& s = w_->settings();
        s._update_config_value("epgReloadPolicy", Json("manual"));
        s._update_config_value("savedPlaylists",
                               Json{{"Fixture",
                                     {{"mode", "url"},
                                      {"value", core::ss(server_->url(QStringLiteral("/list.m3u")))},
                                      {"epg_url", ""},
                                      {"epg_auto", false},
                                      {"epg_path", core::ss(guide_path)}}}});
        s._update_config_value("xtreamAccounts", Json::array({Json{{"name", "Acc"},
                                                                   {"server", core::ss(server_->base_url())},
                                                                   {"username", "user"},
                                                                   {"password", "p@ss word"},
                                                                   {"epg_url", ""},
                                                                   {"epg_auto", false},
                                                                   {"epg_path", core::ss(guide_path)}}}));
        w_->resize(1000, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void cleanup() {
        if (guide_) guide_->close();
        if (w_) w_->close();
        w_.reset();
        server_.reset();
        scoped_.reset();
        clock_.reset();
        home_.reset();
    }

    // Every source's name reads whole in the Source list, in every language:
    // the list is as wide as its longest entry.
    void source_names_read_whole_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }
    void source_names_read_whole() {
        QFETCH(QString, language);
        app::TranslationSources catalogues = app::TranslationSources::current();
        catalogues.folder = QStringLiteral(PROGRAM_CATALOGUES);
        QVERIFY(app::load_translation(QCoreApplication::instance(), language, catalogues));
        const auto english_again = qScopeGuard([] { app::load_translation(QCoreApplication::instance(), QStringLiteral("en")); });
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved["Walk Through the Evening"] = Json{{"mode", "url"}, {"value", core::ss(server_->url(QStringLiteral("/list.m3u")))}};
        w_->settings()._update_config_value("savedPlaylists", saved);
        tvguide::TVGuideWindow& g = open_guide();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTRY_COMPARE(g.source_combo->count(), 3);
        for (int i = 0; i < g.source_combo->count(); ++i) {
            g.source_combo->setCurrentIndex(i);
            const QString text = g.source_combo->itemText(i);
            QTRY_VERIFY2(support::combo_shows_whole(*g.source_combo, text),
                         qPrintable(text + QStringLiteral(" in %1 px").arg(support::combo_text_room(*g.source_combo))));
        }
    }

    void playlist_day_grid_search_logos_and_play() {
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        QCOMPARE(g.source_combo->itemText(0), QStringLiteral("Playlist: Fixture"));
        QCOMPARE(g.source_combo->itemText(1), QStringLiteral("Xtream API: Acc"));
        QCOMPARE(g.source_combo->currentIndex(), 0);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(g._channels[0].name, QStringLiteral("Channel 0"));
        QCOMPARE(g.timeline_table->columnCount(), 48);
        QCOMPARE(g.timeline_table->horizontalHeaderItem(20)->text(), QStringLiteral("10:00"));

        // Row 0: the overlapping pair both show, the first spanning two slots.
        QCOMPARE(g.timeline_table->item(0, 20)->text(), QStringLiteral("Alpha"));
        QCOMPARE(g.timeline_table->columnSpan(0, 20), 2);
        QCOMPARE(g.timeline_table->item(0, 22)->text(), QStringLiteral("Beta"));
        QCOMPARE(g.timeline_table->columnSpan(0, 22), 1);
        QCOMPARE(g.timeline_table->columnSpan(0, 24), 2);  // hourly shows span two slots
        // Markup in a title is shown as text.
        QTableWidgetItem* bold = g.timeline_table->item(1, 18);
        QCOMPARE(bold->text(), QStringLiteral("<b>Bold</b> & Co"));
        QVERIFY(bold->toolTip().startsWith(QStringLiteral("<b>&lt;b&gt;Bold&lt;/b&gt; &amp; Co</b><br>09:00 - 10:00")));

        // The now line stands at 10:20 less the scroll.
        QTRY_VERIFY(g.now_marker->isVisible());
        QCOMPARE(g.now_marker->x() + g.now_marker->position(), 1860 - g.timeline_table->horizontalScrollBar()->value());
        QCOMPARE(g.now_marker->height(), g.timeline_table->viewport()->height());
        QVERIFY(g.timeline_table->horizontalScrollBar()->value() > 0);  // scrolled toward now

        // The search finds a title in a row that is not built yet and shows it.
        QVERIFY(!g._built_rows.contains(NEEDLE_CHANNEL));
        g.search_input->setText(QStringLiteral("  needle "));
        QTest::keyClick(g.search_input, Qt::Key_Return);
        QVERIFY(g._built_rows.contains(NEEDLE_CHANNEL));
        QCOMPARE(g.timeline_table->currentRow(), NEEDLE_CHANNEL);
        QCOMPARE(g.timeline_table->currentColumn(), 30);
        QVERIFY(g.timeline_table->verticalScrollBar()->value() > 0);
        QTRY_COMPARE(g.channel_table->verticalScrollBar()->value(), g.timeline_table->verticalScrollBar()->value());
        QVERIFY(g.footer_label->text().contains(QStringLiteral("Channel 110: Needle</b> (15:00-16:00)")));

        // Logos arrive for the rows, fitted to 32 pixels.
        QTRY_VERIFY_WITH_TIMEOUT(g._icon_cache.size() == CHANNELS, LONG);
        QCOMPARE(g._icon_cache.value(server_->url(QStringLiteral("/logo/0.png"))).size(), QSize(32, 16));
        QVERIFY(!g.channel_table->item(NEEDLE_CHANNEL, 0)->icon().isNull());
        QTRY_VERIFY(g._icon_loaders.isEmpty());

        // Next day and back: the grid follows the day, the line only today.
        const QString today = g.date_label->text();
        QCOMPARE(today, QStringLiteral("Thursday, May 01, 2025"));
        QTest::mouseClick(g.next_btn, Qt::LeftButton);
        QCOMPARE(g.date_label->text(), QStringLiteral("Friday, May 02, 2025"));
        QTRY_COMPARE(g._pop_day_start.value_or(0), double(at(24)));
        // Handed over in two turns (the old day's spans, then the fill), the
        // grid paints again once filled.
        QTRY_VERIFY(g.timeline_table->updatesEnabled());
        QVERIFY(!g.now_marker->isVisible());
        QCOMPARE(g._channels.size(), size_t(CHANNELS));
        QCOMPARE(g.timeline_table->item(0, 20)->text(), QStringLiteral("Show 0-34"));
        // The new day's grid starts afresh: the cell the search picked is not
        // picked any more, and no cell or span of today is left in a row,
        // whether it was built in view or later by the fill.
        QCOMPARE(g.timeline_table->currentRow(), -1);
        QVERIFY(g.timeline_table->selectedItems().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(g._built_rows.size(), qsizetype(CHANNELS), LONG);
        for (const int row : {2, NEEDLE_CHANNEL}) {
            QVERIFY(g.timeline_table->item(row, 18) == nullptr);
            QCOMPARE(g.timeline_table->columnSpan(row, 18), 1);
            QCOMPARE(g.timeline_table->item(row, 20)->text(), QStringLiteral("Show %1-34").arg(row));
            QCOMPARE(g.timeline_table->columnSpan(row, 20), 2);
        }
        QTest::mouseClick(g.prev_btn, Qt::LeftButton);
        QTRY_COMPARE(g._pop_day_start.value_or(0), double(day0()));
        QCOMPARE(g.date_label->text(), today);
        QVERIFY(g.now_marker->isVisible());
        QCOMPARE(g.timeline_table->item(0, 22)->text(), QStringLiteral("Beta"));
        QCOMPARE(g.timeline_table->columnSpan(0, 22), 1);
        QCOMPARE(g.timeline_table->item(2, 18)->text(), QStringLiteral("Show 2-9"));

        // A double click on a programme plays its channel and raises the main window.
        g.activateWindow();
        QTRY_VERIFY(g.isActiveWindow());
        g.timeline_table->scrollToItem(g.timeline_table->item(3, 20));
        const QPoint cell = g.timeline_table->visualItemRect(g.timeline_table->item(3, 20)).center();
        QTest::mousePress(g.timeline_table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(g.timeline_table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(g.timeline_table->viewport(), Qt::LeftButton, {}, cell);
        QTRY_COMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Channel 3"));
        QTRY_VERIFY(w_->isActiveWindow());
        QVERIFY(g.isVisible());
    }

    void xtream_rows_take_names_and_streams_once() {
        support::PromptRecorder prompts;
        // The account used last is the one shown first.
        w_->settings()._update_config_value("lastPlaylistType", Json("xtream"));
        w_->settings()._update_config_value("lastXtreamAccount", Json{{"name", "Acc"}});
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        QCOMPARE(g.source_combo->currentIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(g._current_key == core::SourceKey::xtream(QStringLiteral("Acc")) && g._pending_day == std::nullopt &&
                                     !g._channels.empty() && g._channels[0].channel &&
                                     g._channels[0].channel->kind == u"live",
                                 LONG);
        QCOMPARE(g._channels.size(), size_t(CHANNELS));
        // Rows in key order, one per channel, named by their stream.
        QCOMPARE(g._channels[0].id, QStringLiteral("ch0.example"));
        QCOMPARE(g._channels[0].name, QStringLiteral("Live 0"));
        QCOMPARE(g._channels[1].id, QStringLiteral("ch1.example"));
        QCOMPARE(g._channels[1].name, QStringLiteral("Channel 1"));  // no stream: the guide's name
        QCOMPARE(g._channels[0].channel->url, server_->base_url() + QStringLiteral("/live/user/p%40ss%20word/1000.ts"));
        QCOMPARE(server_->hits(QStringLiteral("/player_api.php")), 1);

        // A day step renders from the same stream list.
        g._next_day();
        QTRY_COMPARE(g._pop_day_start.value_or(0), double(at(24)));
        QTRY_VERIFY(!g._pending_day);
        QTRY_VERIFY(g.timeline_table->updatesEnabled());
        QCOMPARE(g._channels[0].name, QStringLiteral("Live 0"));
        QCOMPARE(server_->hits(QStringLiteral("/player_api.php")), 1);
        g._prev_day();
        QTRY_COMPARE(g._pop_day_start.value_or(0), double(day0()));

        // The channel column plays the stream under its name.
        g._on_channel_double_clicked(0, 0);
        QTRY_COMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Live 0"));

        // A channel without a stream shows the programme's details, literally.
        g._on_cell_double_clicked(1, 18);
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls[0].kind, QStringLiteral("information"));
        QCOMPARE(prompts.calls[0].title, QStringLiteral("Program Details"));
        QVERIFY(prompts.calls[0].text.startsWith(
            QStringLiteral("<b>&lt;b&gt;Bold&lt;/b&gt; &amp; Co</b><br><br>Channel: Channel 1<br>Time: 09:00 - 10:00")));
        // On an empty slot of that channel nothing opens.
        g._on_cell_double_clicked(1, 47 + 1);
        QCOMPARE(prompts.calls.size(), 1);
    }

    // A guide-only row may be a channel of a locked category: it is left out
    // while the account holds one, and kept when its categories are known to
    // hold none of the locked ones (the protected name is another source's).
    void guide_only_rows_stay_while_the_account_holds_no_locked_category() {
        // Protected, with a PIN the credential store lost: locked.
        w_->settings()._update_config_value("protectedCategories", Json::array({"Kids"}));
        w_->settings()._update_config_value("parentalPinSet", Json(true));
        w_->settings()._update_config_value("lastPlaylistType", Json("xtream"));
        w_->settings()._update_config_value("lastXtreamAccount", Json{{"name", "Acc"}});
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_VERIFY_WITH_TIMEOUT(g._current_key == core::SourceKey::xtream(QStringLiteral("Acc")) && !g._pending_day &&
                                     g._channels.size() == size_t(CHANNELS),
                                 LONG);
        QCOMPARE(g._channels[1].name, QStringLiteral("Channel 1"));
        QVERIFY(!g._channels[1].channel);
        // The stream list and, the category being locked, the categories.
        QCOMPARE(server_->hits(QStringLiteral("/player_api.php")), 2);
    }

    // The playlist and the account share one guide, so their rows have the
    // same ids; channel 1 has a playlist stream and no server stream. Shown
    // after the playlist, the account's rows play only the server's streams,
    // whether its stream list comes or fails.
    void a_source_switch_plays_only_the_shown_sources_streams_data() {
        QTest::addColumn<bool>("streams_fail");
        QTest::newRow("stream list") << false;
        QTest::newRow("stream list refused") << true;
    }
    void a_source_switch_plays_only_the_shown_sources_streams() {
        QFETCH(bool, streams_fail);
        support::PromptRecorder prompts;
        if (streams_fail)
            server_->route(QStringLiteral("/player_api.php"),
                           support::Response::with_body(R"({"user_info":{"auth":0}})", "application/json"));
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(g._current_key, core::SourceKey::playlist(QStringLiteral("Fixture")));
        // The playlist's (red) logos are in before the switch.
        QTRY_VERIFY_WITH_TIMEOUT(g._icon_cache.size() == CHANNELS && g._icon_loaders.isEmpty(), LONG);
        const auto shows_red = [&g](int row) {
            QTableWidgetItem* item = g.channel_table->item(row, 0);
            if (item == nullptr || item->icon().isNull()) return false;
            const QImage shown = item->icon().pixmap(QSize(32, 32)).toImage();
            return QColor(shown.pixel(shown.width() / 2, shown.height() / 2)) == QColor(Qt::red);
        };
        QVERIFY(shows_red(0));

        g.source_combo->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(g._current_key == core::SourceKey::xtream(QStringLiteral("Acc")) && !g._pending_day &&
                                     g._channels.size() == size_t(CHANNELS) &&
                                     server_->hits(QStringLiteral("/player_api.php")) == 1,
                                 LONG);
        QCOMPARE(g._channels[1].id, QStringLiteral("ch1.example"));
        // The account gives these channels no logo: its rows do not wear the
        // playlist's logos of the same channel ids.
        g._built_rows.clear();
        for (const int row : {0, 1}) {
            g._build_row(row);
            QVERIFY2(!shows_red(row), qPrintable(QString::number(row)));
        }
        const auto played = [&] { return w_->ui().videoWidget->current_url.value_or(QString()); };
        g._on_channel_double_clicked(1, 0);  // the server has no stream for it
        QCOMPARE(played(), QString());
        g._on_channel_double_clicked(0, 0);
        QCOMPARE(played(), streams_fail ? QString()
                                        : server_->base_url() + QStringLiteral("/live/user/p%40ss%20word/1000.ts"));
        // A programme of a channel the account has no stream for shows its
        // details instead.
        g._built_rows.clear();
        g._build_row(1);
        g._on_cell_double_clicked(1, 18);
        QVERIFY(!played().contains(QStringLiteral("/stream/")));
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(prompts.calls[0].title, QStringLiteral("Program Details"));

        // Back on the playlist, its rows play its own streams again.
        g.source_combo->setCurrentIndex(0);
        // (The account's row of channel 1 plays nothing, so the first play
        // comes from the playlist's row.)
        QTRY_COMPARE_WITH_TIMEOUT((g._on_channel_double_clicked(1, 0), played()),
                                  QStringLiteral("http://127.0.0.1:9/stream/1.ts"), LONG);
        QCOMPARE(g._current_key, core::SourceKey::playlist(QStringLiteral("Fixture")));
    }

    void a_close_cuts_a_waiting_render_and_the_reopen_loads_again() {
        // The live streams never come: the render waits behind the overlay.
        support::Response stall;
        stall.stall = true;
        server_->route(QStringLiteral("/player_api.php"), stall);
        w_->settings()._update_config_value("lastPlaylistType", Json("xtream"));
        w_->settings()._update_config_value("lastXtreamAccount", Json{{"name", "Acc"}});
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_VERIFY_WITH_TIMEOUT(g._pending_day.has_value(), LONG);
        QVERIFY(g._channels.empty());
        g.close();
        QTRY_VERIFY(!g.isVisible());
        QVERIFY(g._reload_on_reopen);

        serve();  // a server that answers
        w_->settings()._update_config_value(
            "xtreamAccounts", Json::array({Json{{"name", "Acc"}, {"server", core::ss(server_->base_url())},
                                                {"username", "user"}, {"password", "p@ss word"},
                                                {"epg_url", ""}, {"epg_auto", false},
                                                {"epg_path", w_->settings()._get_config_list("xtreamAccounts")[0]["epg_path"]}}}));
        w_->menus()._show_global_tv_guide();
        QTRY_VERIFY_WITH_TIMEOUT(g._channels.size() == size_t(CHANNELS) && !g._pending_day, LONG);
        QCOMPARE(g._channels[0].name, QStringLiteral("Live 0"));
        QVERIFY(!g.status_label->isVisible());
    }

    // The guide file on disk is what the window shows: no download starts for
    // a source whose file is usable, and one that runs (its server silent) puts
    // no overlay over the grid drawn from the file.
    void cached_guide_shows_at_once_while_its_server_is_silent() {
        support::Response stall;
        stall.stall = true;
        server_->route(QStringLiteral("/guide.xml"), stall);
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved["Fixture"]["epg_url"] = core::ss(server_->url(QStringLiteral("/guide.xml")));
        w_->settings()._update_config_value("savedPlaylists", saved);
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_VERIFY_WITH_TIMEOUT(g._channels.size() == size_t(CHANNELS) && !g.status_label->isVisible(), LONG);
        QCOMPARE(server_->hits(QStringLiteral("/guide.xml")), 0);
        QVERIFY(w_->guide().state()._epg_inflight.isEmpty());

        // The index leaves memory while a background update hangs on the
        // silent server; choosing the source again reads the file.
        const QString key = QStringLiteral("playlist::Fixture");
        w_->guide().state().drop_index(key);
        w_->guide()._trigger_playlist_epg_background(QStringLiteral("Fixture"));
        QTRY_COMPARE(server_->hits(QStringLiteral("/guide.xml")), 1);
        g._channels.clear();
        g._load_epg_data(core::SourceKey::playlist(QStringLiteral("Fixture")));
        QTRY_VERIFY_WITH_TIMEOUT(g._channels.size() == size_t(CHANNELS) && !g.status_label->isVisible(), LONG);
        QVERIFY(w_->guide().state()._epg_inflight.contains(core::SourceKey::playlist(QStringLiteral("Fixture"))));
        // Several polls later nothing covers the grid.
        QTest::qWait(2000);
        QVERIFY(!g.status_label->isVisible());
        QCOMPARE(server_->hits(QStringLiteral("/guide.xml")), 1);
    }

    void a_source_without_guide_says_why_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("expected");
        QTest::newRow("download fails") << QStringLiteral("/missing.xml")
                                        << QStringLiteral("The TV guide could not be downloaded:\n404 Client Error");
        QTest::newRow("no guide URL") << QString() << QStringLiteral("No TV guide URL configured for this playlist.");
    }
    void a_source_without_guide_says_why() {
        QFETCH(QString, route);
        QFETCH(QString, expected);
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved["Fixture"]["epg_path"] = "";
        saved["Fixture"]["epg_url"] = route.isEmpty() ? std::string() : core::ss(server_->url(route));
        w_->settings()._update_config_value("savedPlaylists", saved);
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_VERIFY_WITH_TIMEOUT(g.status_label->text().startsWith(expected), LONG);
        QVERIFY(g.status_label->isVisible());
        QVERIFY(g._channels.empty());
        if (!route.isEmpty()) QVERIFY(g.status_label->text().contains(server_->url(route)));
    }

    // Two accounts without a name on two servers each show their own guide,
    // whether their servers were stored with a scheme or as typed without
    // one: the download, its status, the index and the window all know such
    // an account by its server, as the selector names it.
    void nameless_accounts_each_show_their_own_guide_data() {
        QTest::addColumn<bool>("scheme");
        QTest::newRow("stored with http://") << true;
        QTest::newRow("stored as typed, without a scheme") << false;
    }
    void nameless_accounts_each_show_their_own_guide() {
        QFETCH(bool, scheme);
        support::LoopbackServer other;
        const auto guide_of = [](const QByteArray& id) -> QByteArray {
            QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<channel id=\"" + id +
                           "\"><display-name>" + id + "</display-name></channel>\n";
            for (qint64 t = at(-24); t < at(48); t += 3600)
                x += "<programme start=\"" + stamp(t) + "\" stop=\"" + stamp(t + 3600) + "\" channel=\"" + id +
                     "\"><title>" + id + "</title></programme>\n";
            return x + "</tv>\n";
        };
        server_->route(QStringLiteral("/xmltv.php"), support::Response::with_body(guide_of("first.example"), "application/xml"));
        other.route(QStringLiteral("/xmltv.php"), support::Response::with_body(guide_of("second.example"), "application/xml"));
        other.route(QStringLiteral("/player_api.php"), support::Response::with_body("[]", "application/json"));
        const QStringList bases{server_->base_url(), other.base_url()};
        Json accounts = Json::array();
        for (const QString& base : bases)
            accounts.push_back(Json{{"server", core::ss(scheme ? base : base.mid(int(qstrlen("http://"))))},
                                    {"username", "user"},
                                    {"password", "pw"}});
        w_->settings()._update_config_value("xtreamAccounts", accounts);

        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 3);
        const QList<QByteArray> ids{"first.example", "second.example"};
        for (int i = 0; i < 2; ++i) {
            const core::SourceKey key = core::SourceKey::xtream(bases[i]);
            const int row = g.source_combo->findData(key.text());
            QVERIFY2(row >= 0, qPrintable(key.text()));
            QCOMPARE(g.source_combo->itemText(row), QStringLiteral("Xtream API: ") + bases[i]);
            g.source_combo->setCurrentIndex(row);
            QTRY_VERIFY2_WITH_TIMEOUT(g._current_key == key && !g._pending_day && !g._channels.empty() &&
                                          g._channels[0].id == QString::fromLatin1(ids[i]),
                                      qPrintable(g.status_label->text()), LONG);
            // Each download went to its own server, and its status to its own account.
            QCOMPARE(core::member(w_->settings().config["xtreamAccounts"][i], "epg_channels"), Json(1));
        }
        QCOMPARE(server_->hits(QStringLiteral("/xmltv.php")), 1);
        QCOMPARE(other.hits(QStringLiteral("/xmltv.php")), 1);
    }

    // One offset rule for every view: with the playlist's offset, the channel
    // list's line, the side panel's marked row and the grid's running cell
    // name the same programme, the grid placing it at its shifted time.
    void the_guide_offset_is_the_same_everywhere_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("on_air");
        QTest::newRow("none") << 0 << QStringLiteral("Show 3-10");
        QTest::newRow("two hours") << 2 << QStringLiteral("Show 3-8");
        QTest::newRow("minus one") << -1 << QStringLiteral("Show 3-11");
    }
    void the_guide_offset_is_the_same_everywhere() {
        QFETCH(int, offset);
        QFETCH(QString, on_air);
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved["Fixture"]["epg_offset"] = offset;
        w_->settings()._update_config_value("savedPlaylists", saved);
        QByteArray list = "#EXTM3U\n";
        for (int c = 0; c < 5; ++c)
            list += "#EXTINF:-1 tvg-id=\"" + id_of(c) + "\" group-title=\"G\",Channel " + QByteArray::number(c) +
                    "\nhttp://127.0.0.1:9/stream/" + QByteArray::number(c) + ".ts\n";
        w_->playlists()._load_playlist_data(QString::fromUtf8(list), server_->url(QStringLiteral("/list.m3u")),
                                            QStringLiteral("Fixture"));
        epg::Guide& guide = w_->guide();
        QTRY_VERIFY_WITH_TIMEOUT(guide.state()._epg_indices.contains(QStringLiteral("playlist::Fixture")), LONG);

        // The channel list's door.
        const int source_offset = guide._source_offset_hours(guide._current_epg_key());
        QCOMPARE(source_offset, offset);
        const std::optional<epg::EpgNowInfo> line =
            guide._epg_now_info(QStringLiteral("Channel 3"), QString::fromLatin1(id_of(3)), {}, source_offset);
        QVERIFY(line.has_value());
        QCOMPARE(line->title, on_air);

        // The side panel's door.
        guide._set_current_live_epg(epg::read_live_context(Json{{"tvg_id", id_of(3).toStdString()}, {"channel_name", "Channel 3"}}));
        QVERIFY(guide._show_epg_from_index(guide.live_context()));
        QListWidget* panel = w_->ui().epgList;
        QString marked;
        for (int i = 0; i < panel->count(); ++i) {
            QWidget* row = panel->itemWidget(panel->item(i));
            if (row != nullptr && row->objectName() == QStringLiteral("epg_current_item"))
                marked = row->findChildren<QLabel*>().value(1)->text();
        }
        QCOMPARE(marked, on_air);

        // The grid's door: the running cell is the one under the now line
        // (10:20, column 20), its tooltip and footer giving the shifted times.
        tvguide::TVGuideWindow& g = open_guide();
        wait_for_grid(g, 5);
        if (QTest::currentTestFailed()) return;
        QTableWidgetItem* cell = g.timeline_table->item(3, 20);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(), on_air);
        QCOMPARE(cell->background().color(), QColor(g._colors[QStringLiteral("current_bg")]));
        QVERIFY(cell->toolTip().contains(QStringLiteral("10:00 - 11:00")));
        QCOMPARE(QString::fromStdString(g._program_at(3, 20)->title), on_air);
        g._on_cell_clicked(3, 20);
        QVERIFY(g.footer_label->text().contains(on_air + QStringLiteral("</b> (10:00-11:00)")));
    }

    // An edited offset reaches the open window at once: the running cell,
    // and a footer that showed a programme with the old offset is cleared.
    // Another source chosen clears the footer too.
    void an_edited_offset_and_another_source_reach_the_open_window() {
        QByteArray list = "#EXTM3U\n";
        for (int c = 0; c < 5; ++c)
            list += "#EXTINF:-1 tvg-id=\"" + id_of(c) + "\" group-title=\"G\",Channel " + QByteArray::number(c) +
                    "\nhttp://127.0.0.1:9/stream/" + QByteArray::number(c) + ".ts\n";
        w_->playlists()._load_playlist_data(QString::fromUtf8(list), server_->url(QStringLiteral("/list.m3u")),
                                            QStringLiteral("Fixture"));
        epg::Guide& guide = w_->guide();
        QTRY_VERIFY_WITH_TIMEOUT(guide.state()._epg_indices.contains(QStringLiteral("playlist::Fixture")), LONG);
        w_->playback()._play_channel(QStringLiteral("http://127.0.0.1:9/stream/3.ts"), QStringLiteral("Channel 3"));
        QCOMPARE(guide.live_context().offset_hours, 0);
        tvguide::TVGuideWindow& g = open_guide();
        wait_for_grid(g, 5);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(g.timeline_table->item(3, 20)->text(), QStringLiteral("Show 3-10"));
        g._on_cell_clicked(3, 20);
        QVERIFY(g.footer_label->text().contains(QStringLiteral("Show 3-10</b> (10:00-11:00)")));

        // The guide shifts its own live context first, then the window follows.
        QStringList effects;
        connect(&guide, &epg::Guide::liveContextChanged, &g, [&](const epg::LiveContext& c) {
            effects << QStringLiteral("live context %1").arg(c.offset_hours);
        });
        connect(&guide, &epg::Guide::offsetChanged, &g, [&](const QString& key) {
            const bool followed = !g.footer_label->text().contains(QStringLiteral("Show"));
            effects << key + (followed ? QStringLiteral(" window followed") : QStringLiteral(" window behind"));
        });
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved["Fixture"]["epg_offset"] = 2;
        w_->settings()._update_config_value("savedPlaylists", saved);
        guide.reread_offset(QStringLiteral("playlist::Fixture"));
        QCOMPARE(effects, (QStringList{"live context 2", "playlist::Fixture window followed"}));
        QCOMPARE(guide.live_context().offset_hours, 2);
        QCOMPARE(g.footer_label->text(), QStringLiteral("Select a program to see details"));
        QTRY_VERIFY(g.timeline_table->item(3, 20) != nullptr &&
                    g.timeline_table->item(3, 20)->text() == QStringLiteral("Show 3-8"));
        g._on_cell_clicked(3, 20);
        QVERIFY(g.footer_label->text().contains(QStringLiteral("Show 3-8</b> (10:00-11:00)")));

        g.source_combo->setCurrentIndex(1);
        QCOMPARE(g.footer_label->text(), QStringLiteral("Select a program to see details"));
    }

    // A channel played from the guide that the sidebar lists becomes its
    // current row, and the next channel is the one after it there; one the
    // sidebar does not list leaves no row to step from.
    void playing_from_the_guide_moves_the_sidebar_row() {
        QByteArray list = "#EXTM3U\n";
        for (int c = 0; c < 5; ++c)
            list += "#EXTINF:-1 tvg-id=\"" + id_of(c) + "\" group-title=\"" + (c < 4 ? "G" : "H") + "\",Channel " +
                    QByteArray::number(c) + "\nhttp://127.0.0.1:9/stream/" + QByteArray::number(c) + ".ts\n";
        w_->playlists()._load_playlist_data(QString::fromUtf8(list), server_->url(QStringLiteral("/list.m3u")),
                                            QStringLiteral("Fixture"));
        w_->sidebar().show_channels_for(QStringLiteral("G"));
        QListWidget* rows = w_->ui().sidebar;
        const auto row_of = [rows](int c) {
            const QString url = QStringLiteral("http://127.0.0.1:9/stream/%1.ts").arg(c);
            for (int i = 0; i < rows->count(); ++i)
                if (rows->item(i)->data(sidebar::ROLE_URL).toString() == url) return i;
            return -1;
        };
        QTRY_VERIFY(row_of(3) >= 0);
        rows->scrollToItem(rows->item(row_of(1)));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(row_of(1))).center());
        QCOMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Channel 1"));
        QCOMPARE(rows->currentRow(), row_of(1));

        tvguide::TVGuideWindow& g = open_guide();
        wait_for_grid(g, 5);
        if (QTest::currentTestFailed()) return;
        g._on_channel_double_clicked(3, 0);
        QCOMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Channel 3"));
        QCOMPARE(rows->currentRow(), row_of(3));
        w_->playback().play_next_channel();
        QCOMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Channel 0"));
        QCOMPARE(rows->currentRow(), row_of(0));
        // A channel of another category leaves no row highlighted, and the
        // next channel starts at the top, not after the row played before.
        g._on_channel_double_clicked(4, 0);
        QCOMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Channel 4"));
        QCOMPARE(rows->currentRow(), -1);
        QVERIFY(rows->selectedItems().isEmpty());
        w_->playback().play_next_channel();
        QCOMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Channel 0"));
        QCOMPARE(rows->currentRow(), row_of(0));
    }

    // Xtream rows are the guide's channels by id, named as the guide names
    // them; their streams play, also once a bad stream list has been
    // followed by a good one.
    void xtream_rows_by_channel_id_play_and_recover_from_a_bad_answer() {
        const QString path = home_->file(QStringLiteral("guides/named.xml"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(named_guide_xml(server_->url(QStringLiteral("/logo/1.png"))));
        out.close();
        w_->settings()._update_config_value(
            "xtreamAccounts", Json::array({Json{{"name", "Acc"}, {"server", core::ss(server_->base_url())},
                                                {"username", "user"}, {"password", "pw"}, {"epg_url", ""},
                                                {"epg_auto", false}, {"epg_path", core::ss(path)}}}));
        w_->settings()._update_config_value("lastPlaylistType", Json("xtream"));
        w_->settings()._update_config_value("lastXtreamAccount", Json{{"name", "Acc"}});
        // The server refuses the first time.
        server_->route(QStringLiteral("/player_api.php"),
                       support::Response::with_body(R"({"user_info":{"auth":0}})", "application/json"));
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_VERIFY_WITH_TIMEOUT(g._current_key == core::SourceKey::xtream(QStringLiteral("Acc")) && !g._pending_day &&
                                     g._channels.size() == 2 && !g.status_label->isVisible(),
                                 LONG);
        QCOMPARE(server_->hits(QStringLiteral("/player_api.php")), 1);
        QCOMPARE(g._channels[0].id, QStringLiteral("zz.one"));
        QCOMPARE(g._channels[0].name, QStringLiteral("Alpha One"));
        QCOMPARE(g._channels[0].logo, server_->url(QStringLiteral("/logo/1.png")));
        QCOMPARE(g._channels[1].name, QStringLiteral("Beta Two"));
        g._on_channel_double_clicked(0, 0);
        QVERIFY(!w_->playback().current_channel_name().has_value());

        const Json streams = Json::array({Json{{"epg_channel_id", "ZZ.ONE"}, {"stream_id", 501}},
                                          Json{{"epg_channel_id", "zz.two"}, {"stream_id", 502}, {"name", "Two Live"}}});
        server_->route(QStringLiteral("/player_api.php"),
                       support::Response::with_body(QByteArray::fromStdString(streams.dump()), "application/json"));
        // The next render asks again.
        g._next_day();
        QTRY_VERIFY_WITH_TIMEOUT(g._day_offset == 1 && !g._pending_day &&
                                     server_->hits(QStringLiteral("/player_api.php")) == 2, LONG);
        QCOMPARE(server_->hits(QStringLiteral("/player_api.php")), 2);
        g._prev_day();
        QTRY_VERIFY_WITH_TIMEOUT(!g._pending_day && g._channels.size() == 2, LONG);
        QCOMPARE(g._channels[0].name, QStringLiteral("Alpha One"));  // the stream has no name
        QCOMPARE(g._channels[1].name, QStringLiteral("Two Live"));
        QVERIFY(g._channels[0].channel && g._channels[1].channel);
        QCOMPARE(server_->hits(QStringLiteral("/player_api.php")), 2);  // a good list is kept

        // A double click on the grid plays the channel's stream.
        g._built_rows.clear();
        g._build_row(0);
        g._on_cell_double_clicked(0, 20);
        QTRY_COMPARE(w_->playback().current_channel_name().value_or(QString()), QStringLiteral("Alpha One"));
        QCOMPARE(w_->ui().videoWidget->current_url.value_or(QString()),
                 server_->base_url() + QStringLiteral("/live/user/pw/501.ts"));
    }

    // Scrolled to the bottom, each channel stands beside its own programmes.
    void channel_column_stays_aligned_at_the_bottom() {
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        check_aligned_at_the_bottom(g);
    }

    // The guide losing and regaining the focus (the main window or a dialog
    // in front and back) repaints the grid only when the palette gives an
    // inactive window other colours: the theme's does not.
    void focus_changes_repaint_the_grid_only_for_other_colours_data() {
        QTest::addColumn<bool>("inactive_differs");
        QTest::newRow("the theme's colours") << false;
        QTest::newRow("inactive selection in another colour") << true;
    }
    void focus_changes_repaint_the_grid_only_for_other_colours() {
        QFETCH(bool, inactive_differs);
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        if (inactive_differs) {
            QPalette palette = g.timeline_table->palette();
            palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(Qt::red));
            g.timeline_table->setPalette(palette);
        }
        QTRY_VERIFY(g.timeline_table->item(0, 20) != nullptr);
        const int paints = support::paints_on_activation_changes(g, *g.timeline_table->viewport());
        if (inactive_differs)
            QVERIFY(paints > 0);
        else
            QCOMPARE(paints, 0);
    }

    // The grid's cells as painted: a programme on now in the theme's colour,
    // the picked one in the selection's as Qt's own item painting lays it,
    // each title inside its own cell.
    void cells_paint_their_colours_and_titles() {
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        QTableWidget* t = g.timeline_table;
        QTableWidgetItem* on_now = t->item(0, 20);  // Alpha, 10:15-10:45
        QTableWidgetItem* picked = t->item(3, 22);  // Show 3-11
        QTableWidgetItem* plain = t->item(4, 22);   // Show 4-11
        QVERIFY(on_now && picked && plain);
        t->setCurrentItem(picked);
        const QImage image = t->viewport()->grab().toImage();
        // Right of the title, clear of the now line.
        const auto fill_of = [&](const QImage& shown, QTableWidgetItem* item) {
            const QRect r = t->visualItemRect(item);
            return QColor(shown.pixel(r.right() - 6, r.center().y()));
        };
        const auto colour = [&](const char* key) { return QColor(g._colors.at(QString::fromLatin1(key))); };
        QCOMPARE(fill_of(image, on_now), colour("current_bg"));
        QCOMPARE(fill_of(image, plain), colour("list_bg"));
        QVERIFY(fill_of(image, picked) != colour("list_bg"));
        {
            QAbstractItemDelegate* own = t->itemDelegate();
            QStyledItemDelegate qt_own;
            t->setItemDelegate(&qt_own);
            const QImage reference = t->viewport()->grab().toImage();
            t->setItemDelegate(own);
            for (QTableWidgetItem* item : {on_now, picked, plain})
                QCOMPARE(fill_of(image, item), fill_of(reference, item));
        }
        // Each title's ink lies in its cell's left part.
        const auto inked = [&](QTableWidgetItem* item, int from, int to) {
            const QRect r = t->visualItemRect(item);
            const QRgb background = image.pixel(r.right() - 6, r.center().y());
            int n = 0;
            for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
                for (int x = r.left() + from; x < r.left() + to; ++x) n += image.pixel(x, y) != background;
            return n;
        };
        QVERIFY(inked(plain, 3, 45) > 20);
        QVERIFY(inked(picked, 3, 45) > 20);
        QVERIFY(inked(on_now, 3, 45) > 20);
    }

    // The picked programme's title reads on its selection in both themes:
    // the painted text against the painted fill has at least the 4.5:1
    // contrast of WCAG AA (white on the light theme's pale selection had
    // about 1.1:1, on the dark theme's 3.1:1), and so has the picked
    // channel's name. The fill is the theme's accent at 0x33 of full
    // opacity laid once over the list: 20 % of #2b7cff over #ffffff, 20 %
    // of #4da3ff over #2b2d33 (it showed a green, #d7ffc1 and #689833).
    void selected_cells_read_in_both_themes_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("selection");
        QTest::newRow("light") << QStringLiteral("light") << QStringLiteral("#d5e5ff");
        QTest::newRow("dark") << QStringLiteral("dark") << QStringLiteral("#32455c");
    }
    void selected_cells_read_in_both_themes() {
        QFETCH(QString, theme);
        QFETCH(QString, selection);
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        w_->theme().set_theme(theme);
        g._fill_timer->stop();  // the restyle laid the grid out again
        for (int row = 0; row < 4; ++row) g._build_row(row);
        // The strongest ink in the left part of the cell against its fill
        // at the right end, clear of the text.
        QColor selected_fill;
        const auto text_contrast = [&](QTableWidget* t, QTableWidgetItem* item) {
            t->setCurrentItem(item);
            const QImage image = t->viewport()->grab().toImage();
            const QRect r = t->visualItemRect(item);
            const QColor fill(image.pixel(r.right() - 4, r.center().y()));
            selected_fill = fill;
            double best = 1.0;
            for (int y = r.top() + 2; y < r.bottom() - 2; ++y)
                for (int x = r.left() + 3; x < std::min(r.right() - 8, r.left() + 80); ++x)
                    best = std::max(best, theme::contrast_ratio(QColor(image.pixel(x, y)), fill));
            return best;
        };
        QTableWidgetItem* picked = g.timeline_table->item(3, 22);  // Show 3-11
        QTableWidgetItem* on_now = g.timeline_table->item(0, 20);  // on now, in its own colours
        QTableWidgetItem* channel = g.channel_table->item(3, 0);
        QVERIFY(picked && on_now && channel);
        for (auto [table, item] : {std::pair{g.timeline_table, picked}, std::pair{g.timeline_table, on_now},
                                   std::pair{g.channel_table, channel}}) {
            const double shown = text_contrast(table, item);
            QVERIFY2(shown >= theme::READABLE_CONTRAST, qPrintable(QStringLiteral("%1: %2:1").arg(item->text()).arg(shown)));
            if (item == on_now) continue;  // in its own colours
            // Within a step of rounding.
            const QColor want(selection);
            QVERIFY2(std::abs(selected_fill.red() - want.red()) <= 1 && std::abs(selected_fill.green() - want.green()) <= 1 &&
                         std::abs(selected_fill.blue() - want.blue()) <= 1,
                     qPrintable(QStringLiteral("%1 shows %2").arg(item->text(), selected_fill.name())));
        }
    }

    // A cell's text on one line: whole where it fits, cut with an ellipsis to
    // the cell's width where not, laid out again for another text or font.
    void cell_texts_fit_their_cells() {
        const auto glyphs = [](const tvguide::CellText& text) {
            qsizetype n = 0;
            for (const QGlyphRun& run : text.glyphs) n += run.glyphIndexes().size();
            return n;
        };
        // How far right the text's ink reaches, drawn as the grid draws it.
        const auto width = [](const tvguide::CellText& text) {
            QImage image(400, 60, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setPen(Qt::black);
                for (const QGlyphRun& run : text.glyphs) painter.drawGlyphRun(QPointF(0, 0), run);
            }
            int right = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = right; x < image.width(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255)) right = x + 1;
            return right;
        };
        QFont font = QApplication::font();
        QCOMPARE(glyphs(tvguide::lay_out_cell_text(QStringLiteral("News"), font, 200)), 4);
        const QString title = QStringLiteral("A programme title far too long for one cell");
        const tvguide::CellText cut = tvguide::lay_out_cell_text(title, font, 80);
        QVERIFY(glyphs(cut) > 1 && glyphs(cut) < title.size());
        QVERIFY(width(cut) <= 80);
        const QString arabic = QStringLiteral("مباراة تاريخ نهائي تاريخ مس وثائقي أخبار");
        QVERIFY(width(tvguide::lay_out_cell_text(arabic, font, 80)) <= 80);

        tvguide::ProgrammeCell cell(QStringLiteral("News"), nullptr, 0);
        QCOMPARE(glyphs(cell.laid_out(font, 200)), 4);
        cell.setText(QStringLiteral("Weather"));
        QCOMPARE(glyphs(cell.laid_out(font, 200)), 7);
        const int small = width(cell.laid_out(font, 200));
        font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 2 : 30);
        QVERIFY(width(cell.laid_out(font, 200)) > small);
    }

    void theme_close_and_reopen() {
        tvguide::TVGuideWindow& g = open_guide();
        QTRY_COMPARE(g.source_combo->count(), 2);
        wait_for_grid(g, CHANNELS);
        if (QTest::currentTestFailed()) return;
        // The grid paints its own background: the list colour of the theme
        // shows behind a programme that is not on now (11:00, in view).
        const auto background_shown = [&g] {
            g._build_row(5);
            const QRect cell = g.timeline_table->visualItemRect(g.timeline_table->item(5, 22));
            const QImage image = g.timeline_table->viewport()->grab().toImage();
            return QColor(image.pixel(cell.right() - 4, cell.center().y()));
        };
        const auto list_colour = [&g] { return QColor(g._colors.at(QStringLiteral("list_bg"))); };
        QCOMPARE(background_shown(), list_colour());
        w_->theme().set_theme(QStringLiteral("dark"));
        g._fill_timer->stop();  // the restyle laid the grid out again
        QCOMPARE(g.now_marker->color(), QColor(QStringLiteral("#5a7da8")));
        QVERIFY(g.styleSheet().contains(QStringLiteral("#1e1f23")));
        QCOMPARE(background_shown(), list_colour());

        // Closed: hidden, timers stopped; a theme change waits for the next show.
        g.close();
        QTRY_VERIFY(!g.isVisible());
        QVERIFY(g._closing);
        QVERIFY(!g._fill_timer->isActive());
        w_->theme().set_theme(QStringLiteral("light"));
        QCOMPARE(g.now_marker->color(), QColor(QStringLiteral("#5a7da8")));
        const size_t rows = g._channels.size();
        w_->menus()._show_global_tv_guide();
        QTRY_VERIFY(g.isVisible());
        QVERIFY(!g._closing);
        QCOMPARE(g._channels.size(), rows);
        QVERIFY(g._fill_timer->isActive());  // the fill resumes
        QTRY_COMPARE(g._built_rows.size(), qsizetype(CHANNELS));
        // Shown again, it wears the theme chosen while it was closed, and its
        // channel column still lines up with the grid at the bottom.
        QVERIFY(!g.styleSheet().contains(QStringLiteral("#1e1f23")));
        QVERIFY(g.now_marker->color() != QColor(QStringLiteral("#5a7da8")));
        QCOMPARE(background_shown(), list_colour());
        check_aligned_at_the_bottom(g);
    }
};

QTEST_MAIN(TestTvGuideWindow)
#include "test_tv_guide_window.moc"
