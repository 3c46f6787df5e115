// The guide on screen inside the real main window under Xvfb, from a cached
// fixture guide and a fixed clock: the now-playing lines of the rows in view
// (title, times and progress, shifted by the playlist's offset), rows that
// come into view after a scroll, rows turning plain when their programme
// ends, the side panel of a live Xtream channel opened from View > TV Guide,
// the two boxes, the server's short guide for a live Xtream channel the
// index has nothing for (against the loopback Xtream server, late answers
// dropped), and no account password in config.json after a restart.
// Runs with TZ=Europe/London.
#include "config/sources.h"
#include "window/main_window.h"

#include "config/config_store.h"
#include "epg/guide.h"
#include "epg/sidebar_epg_widget.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "player/mpv_widget.h"
#include "playlists/playlists.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "support/credential_store.h"
#include "support/fake_clock.h"
#include "support/list_rows.h"
#include "support/open_source.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "support/xtream_items.h"
#include "support/xtream_server.h"
#include "support/xmltv_gen.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int LONG = 60000;
constexpr int CHANNELS = 60;
// 2025-05-01 08:00 UTC: the guide's first programme; the clock stands at 10:20.
constexpr qint64 GUIDE_START = 1746086400;
constexpr qint64 NOW = GUIDE_START + 2 * 3600 + 1200;

QByteArray playlist_text() {
    QByteArray out = "#EXTM3U\n";
    for (int i = 0; i < CHANNELS; ++i)
        out += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(i) + ".example\" group-title=\"G\",Channel " +
               QByteArray::number(i) + "\nhttp://example.invalid/live/u/p/" + QByteArray::number(i) + ".ts\n";
    return out;
}

// The programme whose shifted times hold the moment, by walking the list.
const epg::EpgProgramme* on_air(const epg::ProgrammeList& list, double now, int offset) {
    for (const epg::EpgProgramme& p : list)
        if (epg::shifted_time(p.start, offset) <= now && now <= epg::shifted_time(p.stop, offset)) return &p;
    return nullptr;
}

}  // namespace

class TestGuideDisplay : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::FakeClock> clock_;
    std::unique_ptr<support::ScopedClock> scoped_;
    std::unique_ptr<MainWindow> w_;
    QString guide_path_;

    void open_window() {
        w_ = support::window_without_video();
        // Nothing plays here: a start is never declared failed during a test.
        w_->ui().videoWidget->start_timeout_ms = 3600000;
        w_->resize(1200, 800);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }

    void open_playlist(int offset, const QByteArray& text = playlist_text()) {
        w_->settings()._update_config_value("epgReloadPolicy", Json("manual"));
        w_->settings()._update_config_value(
            "savedPlaylists", Json{{"Fixture",
                                    {{"mode", "url"}, {"value", "http://example.invalid/list.m3u"}, {"epg_url", ""},
                                     {"epg_auto", false}, {"epg_offset", offset}, {"epg_path", core::ss(guide_path_)}}}});
        w_->playlists()._load_playlist_data(QString::fromUtf8(text),
                                            QStringLiteral("http://example.invalid/list.m3u"), QStringLiteral("Fixture"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->guide().state()._epg_indices.contains(QStringLiteral("playlist::Fixture")), LONG);
        w_->sidebar().show_channels_for(QStringLiteral("G"));
        QTRY_COMPARE(w_->ui().sidebar->count(), int(text.count("#EXTINF")));
    }

    epg::SidebarEpgWidget* line(int row) {
        QListWidget* list = w_->ui().sidebar;
        return qobject_cast<epg::SidebarEpgWidget*>(list->itemWidget(list->item(row)));
    }

    // Every row from `first` to `last` has a now-playing line.
    bool lined(int first, int last) {
        for (int row = first; row <= last; ++row)
            if (line(row) == nullptr) return false;
        return true;
    }

    // Every row from `first` to `last` shows the programme on air for its channel.
    void check_rows(int first, int last, int offset) {
        epg::Guide& g = w_->guide();
        for (int row = first; row <= last; ++row) {
            const QString id = QStringLiteral("ch%1.example").arg(row);
            const epg::ProgrammeList* list = g._match_epg_programmes(QString(), id, QString());
            QVERIFY(list != nullptr);
            const epg::EpgProgramme* p = on_air(*list, double(NOW), offset);
            QVERIFY(p != nullptr);
            epg::SidebarEpgWidget* wl = line(row);
            QVERIFY2(wl != nullptr, qPrintable(QStringLiteral("row %1 has no now-playing line").arg(row)));
            // A line is made and shown out of view before it goes on its row: on it, it stands on the row.
            QListWidgetItem* item = w_->ui().sidebar->item(row);
            QTRY_VERIFY2(wl->isVisible() && wl->geometry().left() >= 0 &&
                             wl->geometry().intersects(w_->ui().sidebar->visualItemRect(item)),
                         qPrintable(QStringLiteral("row %1's line stands off its row").arg(row)));
            // The row leaves the line the height it asks for at its width (its
            // wrapped texts' lines): a squeezed line cuts its programme title
            // at the bottom.
            QTRY_VERIFY2(wl->height() >= wl->heightForWidth(wl->width()),
                         qPrintable(QStringLiteral("row %1's line is %2 high of the %3 it needs")
                                        .arg(row)
                                        .arg(wl->height())
                                        .arg(wl->heightForWidth(wl->width()))));
            // The line draws the channel's logo; the row's own icon would show beside it.
            QVERIFY2(w_->ui().sidebar->item(row)->icon().isNull(), qPrintable(QStringLiteral("row %1 shows two icons").arg(row)));
            QCOMPARE(wl->channelLabel->text(), QStringLiteral("Channel %1").arg(row));
            QCOMPARE(wl->eventLabel->text(), QString::fromStdString(p->title));
            QCOMPARE(wl->startLabel->text(), epg::clock_text(epg::shifted_time(p->start, offset)));
            QCOMPARE(wl->endLabel->text(), epg::clock_text(epg::shifted_time(p->stop, offset)));
            const double moment = double(NOW) - offset * 3600.0;
            QCOMPARE(wl->progress->value(), int((moment - p->start) / (p->stop - p->start) * 100.0));
        }
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        clock_ = std::make_unique<support::FakeClock>(NOW * 1000);
        scoped_ = std::make_unique<support::ScopedClock>(*clock_);
        guide_path_ = home_->file(QStringLiteral("guides/fixture.xml"));
        QDir().mkpath(home_->file(QStringLiteral("guides")));
        QFile out(guide_path_);
        QVERIFY(out.open(QIODevice::WriteOnly));
        support::GuideShape shape;
        shape.channels = CHANNELS;
        shape.days = 1;
        shape.first_start = GUIDE_START;
        shape.desc_chars = 40;
        support::write_generated_guide(out, shape);
        out.close();
        open_window();
    }
    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        scoped_.reset();
        clock_.reset();
        home_.reset();
    }

    void rows_in_view_show_the_programme_on_air_data() {
        QTest::addColumn<int>("offset");
        QTest::newRow("no offset") << 0;
        QTest::newRow("playlist offset +1") << 1;
    }
    void rows_in_view_show_the_programme_on_air() {
        QFETCH(int, offset);
        open_playlist(offset);
        epg::Guide& g = w_->guide();
        // Filled rows are taller, so fewer fit: the rows in view are those of
        // the list once its lines are in (a slow pass sees the change).
        int first = 0;
        int last = -1;
        QTRY_VERIFY_WITH_TIMEOUT((std::tie(first, last) = g._visible_row_range(), last > first && lined(first, last)), LONG);
        check_rows(first, last, offset);
        // Rows far below the view are left alone.
        QVERIFY(line(CHANNELS - 1) == nullptr);

        // Scrolled to the end, the new rows fill once the list rests 120 ms
        // (after the list's own move to the top, queued when it was shown).
        QCoreApplication::processEvents();
        w_->ui().sidebar->verticalScrollBar()->setValue(w_->ui().sidebar->verticalScrollBar()->maximum());
        QVERIFY(w_->ui()._epg_scroll_timer->isActive());
        QCOMPARE(w_->ui()._epg_scroll_timer->interval(), 120);
        QTRY_VERIFY((first = g._visible_row_range().first, first > 0 && lined(first, CHANNELS - 1)));
        check_rows(first, CHANNELS - 1, offset);
        // The lines left far above the view have turned plain again.
        QTRY_VERIFY(line(0) == nullptr);
        QCOMPARE(w_->ui().sidebar->item(0)->text(), QStringLiteral("Channel 0"));
    }

    // A line taken off its row is kept and put on the next row that gets
    // one, showing that row's channel and programme, not the one it showed.
    void lines_taken_off_are_put_on_other_rows() {
        open_playlist(0);
        epg::Guide& g = w_->guide();
        int first = 0;
        int last = -1;
        QTRY_VERIFY_WITH_TIMEOUT((std::tie(first, last) = g._visible_row_range(), last > first && lined(first, last)), LONG);
        std::vector<QPointer<epg::SidebarEpgWidget>> before;
        for (int row = first; row <= last; ++row) before.emplace_back(line(row));

        // Scrolled to the end: the rows at the top go plain, and the rows at
        // the end get the lines they gave up.
        QScrollBar* bar = w_->ui().sidebar->verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_VERIFY((first = g._visible_row_range().first, first > last && lined(first, CHANNELS - 1)));
        QTRY_VERIFY(line(0) == nullptr);
        int reused = 0;
        for (int row = first; row <= CHANNELS - 1; ++row)
            if (std::find(before.begin(), before.end(), line(row)) != before.end()) ++reused;
        QVERIFY(reused > 0);
        check_rows(first, CHANNELS - 1, 0);

        // A kept line comes back as built.
        epg::SidebarEpgWidget* spare = g._make_sidebar_epg_widget();
        QVERIFY(spare != nullptr);
        QVERIFY(spare->iconLabel->pixmap().isNull());
        QVERIFY(spare->channelLabel->text().isEmpty() && spare->eventLabel->text().isEmpty());
        QCOMPARE(spare->startLabel->text(), QStringLiteral("--:--"));
        QCOMPARE(spare->endLabel->text(), QStringLiteral("--:--"));
        QCOMPARE(spare->progress->value(), spare->progress->minimum() - 1);
        QVERIFY(!spare->isVisible());
        delete spare;
    }

    // A line is as wide as the list was when it was made. The list narrowed
    // (the sidebar dragged narrower, a scroll bar come), a line left wider
    // runs under the list's right edge, where a right-to-left title begins:
    // its first letters were cut off. The lines follow the list's width, in
    // a category and in search results.
    void lines_follow_the_list_when_it_narrows_data() {
        QTest::addColumn<QString>("search");
        QTest::newRow("category") << QString();
        QTest::newRow("search results") << QStringLiteral("Channel 1");
    }
    void lines_follow_the_list_when_it_narrows() {
        QFETCH(QString, search);
        QSplitter* splitter = w_->ui().splitter;
        QVERIFY(splitter != nullptr && splitter->count() >= 2);
        // The sidebar's width is set by the splitter, at most to what the list allows.
        const auto sidebar_to = [splitter](int width) {
            QList<int> sizes = splitter->sizes();
            sizes[1] += sizes[0] - width;
            sizes[0] = width;
            splitter->setSizes(sizes);
        };
        sidebar_to(620);
        open_playlist(0);
        if (!search.isEmpty()) {
            w_->ui().searchEdit->setText(search);
            QTRY_VERIFY_WITH_TIMEOUT(w_->ui().sidebar->count() > 0 && w_->ui().sidebar->count() != CHANNELS, LONG);
        }
        epg::Guide& g = w_->guide();
        QListWidget* list = w_->ui().sidebar;
        int first = 0;
        int last = -1;
        QTRY_VERIFY_WITH_TIMEOUT((std::tie(first, last) = g._visible_row_range(), last > first && lined(first, last)), LONG);
        const int before = list->viewport()->width();
        sidebar_to(list->minimumWidth());
        QTRY_VERIFY(list->viewport()->width() < before - 100);
        const auto within = [&] {
            const int right = list->viewport()->width();
            std::tie(first, last) = g._visible_row_range();
            if (!(last > first && lined(first, last))) return false;
            for (int row = first; row <= last; ++row) {
                const epg::SidebarEpgWidget* wl = line(row);
                if (wl->geometry().right() >= right) return false;
                if (wl->eventLabel->mapTo(list->viewport(), QPoint(wl->eventLabel->width(), 0)).x() > right)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY2(within(), qPrintable(QStringLiteral("a line of row %1 is %2 wide in a view %3 wide")
                                              .arg(first)
                                              .arg(line(first) != nullptr ? line(first)->width() : -1)
                                              .arg(list->viewport()->width())));
    }

    // A long channel name wraps onto as many lines as it needs and its row
    // is as tall as they are: in a narrow sidebar a name of three lines had
    // the room of one, its first and last lines cut. No row is wider than
    // the list, at its widest and its narrowest.
    void long_names_show_whole_at_any_width_data() {
        QTest::addColumn<bool>("narrowest");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("lines");  // at least, in the narrowest sidebar
        const QByteArray two = "Channel 8 Regional News, Weather and Traffic for the Northern Coast";
        const QByteArray five = "Channel 8 Regional News, Weather and Traffic for the Northern Coast, the Islands "
                                "Beyond and the Mountain Villages of the Upper Valley";
        QTest::newRow("wide sidebar") << false << five << 0;
        QTest::newRow("narrowest sidebar, two lines") << true << two << 2;
        QTest::newRow("narrowest sidebar, five lines") << true << five << 5;
    }
    void long_names_show_whole_at_any_width() {
        QFETCH(bool, narrowest);
        QFETCH(QByteArray, name);
        QFETCH(int, lines);
        QSplitter* splitter = w_->ui().splitter;
        QVERIFY(splitter != nullptr && splitter->count() >= 2);
        QListWidget* list = w_->ui().sidebar;
        QList<int> sizes = splitter->sizes();
        const int width = narrowest ? list->minimumWidth() : 620;
        sizes[1] += sizes[0] - width;
        sizes[0] = width;
        splitter->setSizes(sizes);
        // Rows that fit the view while plain and not with their lines (the
        // scroll bar comes with them), one of them without a guide.
        const int rows = std::max(8, list->viewport()->height() / 55);
        QByteArray text = "#EXTM3U\n";
        for (int i = 0; i < rows; ++i)
            text += "#EXTINF:-1" + (i == 2 ? QByteArray() : " tvg-id=\"ch" + QByteArray::number(i) + ".example\"") +
                    " group-title=\"G\"," + (i == 1 ? name : "Row " + QByteArray::number(i)) +
                    "\nhttp://example.invalid/live/u/p/" + QByteArray::number(i) + ".ts\n";
        open_playlist(0, text);
        QTRY_VERIFY_WITH_TIMEOUT(line(0) != nullptr && line(1) != nullptr && line(3) != nullptr, LONG);
        const auto whole = [&]() -> QString {
            const epg::SidebarEpgWidget* wl = line(1);
            if (wl == nullptr || !wl->isVisible()) return QStringLiteral("no line shown");
            const QLabel* label = wl->channelLabel;
            const int needed = label->heightForWidth(label->width());
            if (label->height() < needed)
                return QStringLiteral("the name has %1 px of the %2 it needs (line %3 of %4, row %5)")
                    .arg(label->height())
                    .arg(needed)
                    .arg(wl->height())
                    .arg(wl->heightForWidth(wl->width()))
                    .arg(list->visualItemRect(list->item(1)).height());
            const QRect row = list->visualItemRect(list->item(1));
            if (!row.contains(wl->geometry())) return QStringLiteral("the line runs out of its row");
            for (int i = 0; i < list->count(); ++i)
                if (list->visualItemRect(list->item(i)).right() >= list->viewport()->width())
                    return QStringLiteral("row %1 is wider than the list").arg(i);
            if (list->horizontalScrollBar()->maximum() > 0) return QStringLiteral("the list scrolls across");
            return QString();
        };
        QString shown;
        QTRY_VERIFY2((shown = whole()).isEmpty(), qPrintable(shown));
        QVERIFY2(list->verticalScrollBar()->isVisible(), "the rows fit the view: no scroll bar came");
        const QLabel* label = line(1)->channelLabel;
        QVERIFY2(label->height() >= lines * label->fontMetrics().height(), qPrintable(QString::number(label->height())));
    }

    void rows_turn_plain_when_nothing_is_on_air() {
        open_playlist(0);
        QTRY_VERIFY_WITH_TIMEOUT(line(0) != nullptr, LONG);
        QListWidgetItem* item = w_->ui().sidebar->item(0);
        QVERIFY(item->text().isEmpty());  // the line shows the name
        // A day later the guide has ended: the minute's refresh puts the rows back.
        clock_->advance_ms(qint64(2) * 86400 * 1000);
        w_->guide()._on_visible_epg_refresh_timer();
        QVERIFY(line(0) == nullptr);
        QCOMPARE(item->text(), QStringLiteral("Channel 0"));
        QVERIFY(!item->sizeHint().isValid());
        QCOMPARE(item->icon().isNull(), !w_->sidebar().default_icon().has_value());
    }

    // A channel without a guide among channels with one: every row starts
    // its logo and its name at the same x, plain or with its line (the
    // plain row's logo stood 9 px and its name 11 px further left), playing
    // (highlighted) or not (the playing plain row's stood 7 px further
    // right), in both themes; and every logo is drawn in its own colours
    // (the playing row's was tinted with the selection's).
    void rows_with_and_without_a_line_line_up_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("playing");  // the highlighted row, -1: none
        for (const char* theme : {"light", "dark"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, none playing").arg(QLatin1String(theme)))) << theme << -1;
            QTest::newRow(qPrintable(QStringLiteral("%1, the plain row playing").arg(QLatin1String(theme)))) << theme << 2;
            QTest::newRow(qPrintable(QStringLiteral("%1, a lined row playing").arg(QLatin1String(theme)))) << theme << 1;
        }
    }
    void rows_with_and_without_a_line_line_up() {
        QFETCH(QString, theme);
        QFETCH(int, playing);
        w_->theme().set_theme(theme);
        QByteArray text = "#EXTM3U\n";
        for (int i = 0; i < 4; ++i) {
            const QByteArray id = i == 2 ? QByteArray() : " tvg-id=\"ch" + QByteArray::number(i) + ".example\"";
            text += "#EXTINF:-1" + id + " group-title=\"G\",Row " + QByteArray::number(i) +
                    "\nhttp://example.invalid/live/u/p/" + QByteArray::number(i) + ".ts\n";
        }
        open_playlist(0, text);
        QTRY_VERIFY_WITH_TIMEOUT(line(1) != nullptr && line(3) != nullptr, LONG);
        QVERIFY(line(2) == nullptr);
        QListWidget* list = w_->ui().sidebar;
        // The same logo on both: a block of one colour no theme uses.
        QPixmap logo(48, 28);
        logo.fill(QColor(255, 0, 255));
        list->item(2)->setIcon(QIcon(logo));
        w_->guide()._set_sidebar_epg_icon(line(1), std::nullopt, logo);
        w_->guide()._set_sidebar_epg_icon(line(3), std::nullopt, logo);
        if (playing >= 0) list->setCurrentRow(playing);
        QCOMPARE(list->currentRow(), playing);
        list->doItemsLayout();
        QImage shown;
        const auto is_logo = [](QRgb c) { return qRed(c) > 230 && qGreen(c) < 30 && qBlue(c) > 230; };
        struct Starts {
            int logo = -1;
            int name = -1;
            bool own_colours = false;  // every pixel of the logo is the logo's
        };
        const auto starts = [&](int row) {
            const QRect r = list->visualItemRect(list->item(row)).intersected(shown.rect());
            Starts out;
            int logo_right = -1;
            for (int x = r.left(); x <= r.right() && out.logo < 0; ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (is_logo(shown.pixel(x, y))) {
                        out.logo = x;
                        break;
                    }
            int logo_top = -1;
            for (int x = std::max(out.logo, r.left()); x <= r.right(); ++x)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    if (is_logo(shown.pixel(x, y))) {
                        logo_right = std::max(logo_right, x);
                        if (logo_top < 0 || y < logo_top) logo_top = y;
                    }
            if (out.logo >= 0) {
                out.own_colours = logo_right - out.logo + 1 == logo.width();
                for (int x = out.logo; x <= logo_right; ++x)
                    for (int y = logo_top; y < logo_top + logo.height() && y <= r.bottom(); ++y)
                        if (shown.pixel(x, y) != qRgb(255, 0, 255)) out.own_colours = false;
            }
            // The name's first ink right of the logo: far from the row's own
            // background, taken at its right end.
            const QColor background(shown.pixel(r.right() - 2, r.top() + 2));
            for (int x = logo_right + 1; x <= r.right() && out.name < 0; ++x)
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    const QColor c(shown.pixel(x, y));
                    if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                            std::abs(c.blue() - background.blue()) > 150) {
                        out.name = x;
                        break;
                    }
                }
            return out;
        };
        // Once the lines stand on their rows and are painted.
        std::array<Starts, 3> rows;  // rows 1 (lined), 2 (plain), 3 (lined)
        const auto take = [&] {
            shown = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int i = 0; i < 3; ++i) rows[size_t(i)] = starts(i + 1);
            return std::all_of(rows.begin(), rows.end(), [&](const Starts& s) { return s.logo == rows[0].logo; });
        };
        const auto where = [&](int i) {
            const Starts& row = rows[size_t(i)];
            return QStringLiteral("row %1: logo at %2, name at %3 (row 1: %4, %5)")
                .arg(i + 1).arg(row.logo).arg(row.name).arg(rows[0].logo).arg(rows[0].name);
        };
        QTRY_VERIFY2(line(1)->isVisible() && line(3)->isVisible() && take(),
                     qPrintable(where(0) + QStringLiteral("; ") + where(1) + QStringLiteral("; ") + where(2)));
        for (int i = 0; i < 3; ++i) {
            const Starts& row = rows[size_t(i)];
            QVERIFY2(row.logo >= 0, qPrintable(where(i)));
            QVERIFY2(row.own_colours, qPrintable(QStringLiteral("row %1's logo is not in its own colours").arg(i + 1)));
            QVERIFY2(row.name > row.logo && std::abs(row.name - rows[0].name) <= 1, qPrintable(where(i)));
        }
    }

    void tv_guide_shows_the_live_channel_in_the_side_panel() {
        // An Xtream account with a guide offset of 2 hours, its live list open.
        const Json account{{"name", "Acc"},          {"server", "http://example.invalid"}, {"username", "user"},
                           {"password", "s3cret-pw"}, {"epg_offset", 2},                    {"epg_path", core::ss(guide_path_)}};
        w_->settings()._update_config_value("xtreamAccounts", Json::array({account}));
        xtream::Xtream& xt = w_->xtream();
        xt.xtream_mode_ = true;
        support::announce_account(*w_, QStringLiteral("Acc"));
        xt.xtream_account_ = config::read_account(account);
        xt.xtream_current_kind_ = QStringLiteral("live");
        const QString url = QStringLiteral("http://example.invalid/live/user/s3cret-pw/3.ts");
        xt.set_current_items({support::live_item(QStringLiteral("Channel 3"), Json(3), url, QStringLiteral("ch3.example"))});
        epg::Guide& g = w_->guide();
        g._ensure_epg_index_loaded(QStringLiteral("xtream::Acc"));
        QTRY_VERIFY_WITH_TIMEOUT(g.state()._epg_indices.contains(QStringLiteral("xtream::Acc")), LONG);

        support::PromptRecorder prompts;
        const xtream::Item listed = xt.current_items()[0];
        w_->playback()._play_channel(url, QStringLiteral("Channel 3"), &listed);
        QVERIFY(g.live_context().present);
        QCOMPARE(g.live_context().offset_hours, 2);
        QVERIFY(w_->ui().tvGuideAction->isEnabled());
        w_->ui().tvGuideAction->trigger();
        QVERIFY(prompts.calls.isEmpty());
        QTRY_VERIFY(w_->ui().epgPanel->isVisible());

        QListWidget* list = w_->ui().epgList;
        const epg::ProgrammeList* programmes = g._match_epg_programmes(QString(), QStringLiteral("ch3.example"), QString());
        QCOMPARE(list->count(), int(programmes->size()));
        QCOMPARE(w_->ui().epgStatus->text(), QStringLiteral("%1 programmes (cached)").arg(programmes->size()));
        QCOMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Channel 3"));
        const epg::EpgProgramme* p = on_air(*programmes, double(NOW), 2);
        QVERIFY(p != nullptr);
        // The programme on air stands at the top, marked, its times shifted by 2 hours.
        QTRY_VERIFY(list->itemAt(4, 4) != nullptr);
        QWidget* top = list->itemWidget(list->itemAt(4, 4));
        QVERIFY(top != nullptr);
        QCOMPARE(top->objectName(), QStringLiteral("epg_current_item"));
        const QList<QLabel*> labels = top->findChildren<QLabel*>();
        QVERIFY(labels.size() >= 2);
        QCOMPARE(labels[0]->text(),
                 epg::panel_time_line(epg::shifted_time(p->start, 2), epg::shifted_time(p->stop, 2)));
        QCOMPARE(labels[1]->text(), QString::fromStdString(p->title));
        // The rows out of view are built a slice at a time.
        QTRY_VERIFY([list] {
            for (int i = 0; i < list->count(); ++i)
                if (list->itemWidget(list->item(i)) == nullptr) return false;
            return true;
        }());
        for (int i = 0; i < list->count(); ++i) {
            QWidget* row = list->itemWidget(list->item(i));
            QCOMPARE(row->objectName() == QStringLiteral("epg_current_item"), &(*programmes)[size_t(i)] == p);
            QCOMPARE(list->item(i)->sizeHint().height(), row->sizeHint().height() + 8);
        }
        // Filled again, the panel takes its old rows out of sight at once,
        // where scrolling the new rows cannot bring them back, deletes them
        // later, a slice at a time, and builds all the new ones.
        std::vector<QPointer<QWidget>> old_rows;
        for (int i = 0; i < list->count(); ++i) old_rows.emplace_back(list->itemWidget(list->item(i)));
        w_->ui().tvGuideAction->trigger();
        QCOMPARE(list->count(), int(programmes->size()));
        const auto out_of_sight = [&old_rows, list] {
            for (const QPointer<QWidget>& row : old_rows)
                if (row && row->isVisible() && row->geometry().intersects(list->viewport()->rect())) return false;
            return true;
        };
        QVERIFY(out_of_sight());
        list->scrollToBottom();
        QVERIFY(out_of_sight());
        list->scrollToTop();
        QVERIFY(out_of_sight());
        QTRY_VERIFY(std::all_of(old_rows.begin(), old_rows.end(), [](const QPointer<QWidget>& row) { return row.isNull(); }));
        QTRY_VERIFY([list] {
            for (int i = 0; i < list->count(); ++i)
                if (list->itemWidget(list->item(i)) == nullptr) return false;
            return true;
        }());
        QVERIFY(list->itemWidget(list->itemAt(4, 4)) != nullptr);
        QCOMPARE(list->itemWidget(list->itemAt(4, 4))->objectName(), QStringLiteral("epg_current_item"));

        // The close button hides it; the rows stay.
        w_->ui().epgCloseButton->click();
        QVERIFY(!w_->ui().epgPanel->isVisible());
        QCOMPARE(list->count(), int(programmes->size()));
    }

    // A long channel's panel is filled a batch of rows at a time: a theme
    // change and a refill in the middle of a fill leave every row on the
    // list, in order, in the new theme, and no row of an older fill behind.
    void a_long_panel_fills_in_batches_through_a_theme_change_and_a_refill() {
        QFile out(guide_path_);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<channel id=\"ch3.example\">"
                       "<display-name>Channel 3</display-name></channel>\n";
        for (int n = 0; n < 7 * 48; ++n) {
            const qint64 t = GUIDE_START - 3 * 86400 + qint64(n) * 1800;
            x += "<programme start=\"" + support::xmltv_stamp(t) + "\" stop=\"" + support::xmltv_stamp(t + 1800) +
                 "\" channel=\"ch3.example\"><title>Programme " + QByteArray::number(n) + "</title><desc>" +
                 QByteArray(40 + (n % 4) * 50, 'd') + "</desc></programme>\n";
        }
        out.write(x + "</tv>\n");
        out.close();
        open_playlist(0);
        epg::Guide& g = w_->guide();
        QListWidget* list = w_->ui().epgList;
        const epg::ProgrammeList* programmes = g._match_epg_programmes(QString(), QStringLiteral("ch3.example"), QString());
        QVERIFY(programmes != nullptr);
        const epg::EpgProgramme* now = on_air(*programmes, double(NOW), 0);
        QVERIFY(now != nullptr);
        g._set_current_live_epg(epg::read_live_context(Json{{"tvg_id", "ch3.example"}, {"channel_name", "Channel 3"}}));

        const auto all_on_list = [list] {
            for (int i = 0; i < list->count(); ++i)
                if (list->itemWidget(list->item(i)) == nullptr) return false;
            return list->count() > 0;
        };
        const auto check_rows = [&](const QString& theme_name) {
            QCOMPARE(list->count(), int(programmes->size()));
            const theme::EpgColours colours = theme::epg_theme_colors(theme_name);
            for (int i = 0; i < list->count(); ++i) {
                QWidget* row = list->itemWidget(list->item(i));
                const bool current = &(*programmes)[size_t(i)] == now;
                QCOMPARE(row->objectName() == QStringLiteral("epg_current_item"), current);
                const QList<QLabel*> labels = row->findChildren<QLabel*>();
                QVERIFY(labels.size() >= 2);
                QCOMPARE(labels[1]->text(), QString::fromStdString((*programmes)[size_t(i)].title));
                const QString text = colours.at(current ? QStringLiteral("current_text") : QStringLiteral("text"));
                QVERIFY2(labels[1]->styleSheet().contains(QStringLiteral("color: ") + text),
                         qPrintable(QStringLiteral("row %1: %2").arg(i).arg(labels[1]->styleSheet())));
                QCOMPARE(list->item(i)->sizeHint().height(), row->sizeHint().height() + 8);
            }
            // Every widget on the viewport is a row on the list: none of a
            // fill before, none built and left beside it.
            QTRY_VERIFY(g._retired_panel_rows.empty());
            QCOMPARE(list->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), qsizetype(list->count()));
        };

        QVERIFY(g._show_epg_from_index(g.live_context()));
        // Rows built but not on the list yet take the new theme as well.
        QTRY_VERIFY(!g._panel_built.empty());
        w_->theme().set_theme(QStringLiteral("dark"));
        QTRY_VERIFY(all_on_list());
        check_rows(QStringLiteral("dark"));
        QCOMPARE(list->itemWidget(list->itemAt(4, 4))->objectName(), QStringLiteral("epg_current_item"));

        // Filled again in the middle of a fill, and once more at a new width.
        QVERIFY(g._show_epg_from_index(g.live_context()));
        QTRY_VERIFY(!g._panel_built.empty());
        QVERIFY(g._show_epg_from_index(g.live_context()));
        QTRY_VERIFY(!g._panel_built.empty());
        w_->ui().epgPanel->resize(w_->ui().epgPanel->width() + 60, w_->ui().epgPanel->height());
        g._relayout_epg_items();
        QTRY_VERIFY(all_on_list());
        check_rows(QStringLiteral("dark"));
        const int width = epg::panel_widths(list->viewport()->width()).item;
        for (int i = 0; i < list->count(); ++i) QCOMPARE(list->itemWidget(list->item(i))->maximumWidth(), width);
        QCOMPARE(list->itemWidget(list->itemAt(4, 4))->objectName(), QStringLiteral("epg_current_item"));
    }

    void context_is_derived_for_the_playing_live_stream() {
        const Json account{{"name", "Acc"}, {"server", "http://example.invalid"}, {"username", "user"},
                           {"password", "pw"}, {"epg_offset", 1}};
        xtream::Xtream& xt = w_->xtream();
        xt.xtream_mode_ = true;
        support::announce_account(*w_, QStringLiteral("Acc"));
        xt.xtream_account_ = config::read_account(account);
        xt.xtream_current_kind_ = QStringLiteral("live");
        const QString url = QStringLiteral("http://example.invalid/live/user/pw/4.ts");
        w_->ui().videoWidget->play(url, std::nullopt, {});
        epg::Guide& g = w_->guide();

        // The first live item with the playing URL has no stream id: nothing is derived.
        xt.set_current_items({support::live_item(QStringLiteral("First"), Json(), url),
                              support::live_item(QString(), Json(4), url)});
        g._ensure_current_live_epg();
        QVERIFY(!g.live_context().present);

        xt.set_current_items(
            {support::live_item(QString(), Json(4), url, QString(), QStringLiteral("http://logos.example/4.png"))});
        w_->playback().current_channel_name_ = QStringLiteral("Four");
        g._ensure_current_live_epg();
        QVERIFY(g.live_context().present);
        const epg::LiveContext& ctx = g.live_context();
        QCOMPARE(core::loose_int(ctx.stream_id.json()).value_or(0), 4);
        QCOMPARE(ctx.channel_name, QStringLiteral("Four"));
        QCOMPARE(ctx.tvg_name, QStringLiteral("Four"));
        QCOMPARE(ctx.logo, QStringLiteral("http://logos.example/4.png"));
        QCOMPARE(ctx.offset_hours, 1);
        QCOMPARE(QString::fromStdString(epg::live_context_json(ctx)["account"].dump()), QStringLiteral(R"({"name":"Acc"})"));
        // A context already set is kept.
        xt.set_current_items({support::live_item(QString(), Json(5), url)});
        g._ensure_current_live_epg();
        QCOMPARE(core::loose_int(g.live_context().stream_id.json()).value_or(0), 4);
    }

    void header_logo_and_row_logos() {
        open_playlist(0);
        QTRY_VERIFY_WITH_TIMEOUT(line(7) != nullptr, LONG);
        epg::Guide& g = w_->guide();
        // A wide logo fits the 48 x 28 box at 48 x 24; a given pixmap wins over an icon.
        QPixmap wide(200, 100);
        wide.fill(Qt::red);
        QPixmap small(16, 16);
        small.fill(Qt::blue);
        g._set_sidebar_epg_icon(line(7), QIcon(small), wide);
        QCOMPARE(line(7)->iconLabel->pixmap().size(), QSize(48, 24));
        g._set_sidebar_epg_icon(line(7), std::nullopt, QPixmap());  // nothing given: kept
        QCOMPARE(line(7)->iconLabel->pixmap().size(), QSize(48, 24));

        // The current row lends its logo only to its own channel.
        QListWidget* bar = w_->ui().sidebar;
        bar->setCurrentRow(7);
        const Json seven{{"tvg_id", "ch7.example"}, {"channel_name", "Channel 7"}};
        g._update_epg_header_logo(epg::read_live_context(seven));
        QVERIFY(!w_->ui().epgLogo->isHidden());
        QCOMPARE(w_->ui().epgLogo->pixmap().size(), QSize(28, 14));
        g._update_epg_header_logo(epg::read_live_context(Json{{"tvg_id", "ch8.example"}, {"channel_name", "Channel 8"}}));
        QVERIFY(w_->ui().epgLogo->isHidden());
        // A loaded logo of the channel itself is used whichever row is current.
        w_->sidebar().channel_icons[QStringLiteral("http://logos.example/8.png")] = QIcon(small);
        g._update_epg_header_logo(epg::read_live_context(
            Json{{"tvg_id", "ch8.example"}, {"channel_name", "Channel 8"}, {"logo", "http://logos.example/8.png"}}));
        QVERIFY(!w_->ui().epgLogo->isHidden());
        QCOMPARE(w_->ui().epgLogo->pixmap().size(), QSize(28, 28));
        g._update_epg_header_logo();
        QVERIFY(w_->ui().epgLogo->isHidden());
    }

    // A live Xtream channel clicked in the channel list comes without its
    // guide identity: "TV Guide" is offered as soon as it starts all the same.
    void tv_guide_entry_follows_a_starting_live_channel() {
        const Json account{{"name", "Acc"}, {"server", "http://example.invalid"}, {"username", "user"},
                           {"password", "pw"}};
        xtream::Xtream& xt = w_->xtream();
        xt.xtream_mode_ = true;
        support::announce_account(*w_, QStringLiteral("Acc"));
        xt.xtream_account_ = config::read_account(account);
        xt.xtream_current_kind_ = QStringLiteral("live");
        const QString url = QStringLiteral("http://example.invalid/live/user/pw/5.ts");
        xt.set_current_items({support::live_item(QStringLiteral("Channel 5"), Json(5), url)});
        epg::Guide& g = w_->guide();
        g._set_current_live_epg({});
        QVERIFY(!w_->ui().tvGuideAction->isEnabled());
        w_->playback()._play_channel(url, QStringLiteral("Channel 5"));
        QVERIFY(g.live_context().present);
        QCOMPARE(g.live_context().stream_id.json(), Json(5));
        QVERIFY(w_->ui().tvGuideAction->isEnabled());
        // A playlist channel played next takes the entry away again.
        xt.xtream_mode_ = false;
        support::announce_playlist(*w_, QStringLiteral("Fixture"));
        w_->playback()._play_channel(QStringLiteral("http://example.invalid/other.ts"), QStringLiteral("Other"));
        QVERIFY(!w_->ui().tvGuideAction->isEnabled());
    }

    void tv_guide_entry_follows_a_playlist_channel_with_a_guide() {
        open_playlist(1);
        epg::Guide& g = w_->guide();
        QVERIFY(!w_->ui().tvGuideAction->isEnabled());
        w_->playback()._play_channel(QStringLiteral("http://example.invalid/live/u/p/3.ts"), QStringLiteral("Channel 3"));
        QVERIFY(g.live_context().present);
        QVERIFY(w_->ui().tvGuideAction->isEnabled());
        QCOMPARE(g.live_context().tvg_id, QStringLiteral("ch3.example"));
        QCOMPARE(g.live_context().offset_hours, 1);
        // The menu-bar entry opens the playing channel's guide, as its row's menu does.
        support::PromptRecorder prompts;
        w_->ui().tvGuideAction->trigger();
        QVERIFY(prompts.calls.isEmpty());
        QTRY_VERIFY(w_->ui().epgPanel->isVisible());
        QCOMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Channel 3"));
        // An address of no listed channel has no guide: the entry goes away again.
        w_->playback()._play_channel(QStringLiteral("http://example.invalid/elsewhere.ts"), QStringLiteral("Elsewhere"));
        QVERIFY(!g.live_context().present);
        QVERIFY(!w_->ui().tvGuideAction->isEnabled());
    }

    void the_boxes_say_why_there_is_no_guide() {
        open_playlist(0);
        support::PromptRecorder prompts;
        epg::Guide& g = w_->guide();
        g._set_current_live_epg({});
        w_->ui().tvGuideAction->setEnabled(true);
        w_->ui().tvGuideAction->trigger();
        QCOMPARE(prompts.count(QStringLiteral("information")), 1);
        QCOMPARE(prompts.calls.last().title, QStringLiteral("TV Guide"));
        QCOMPARE(prompts.calls.last().text, QStringLiteral("EPG is only available for live Xtream API streams."));

        // A playlist row's guide opens; then a channel the guide lacks leaves it as it was.
        g._set_current_live_epg(epg::read_live_context(Json{{"stream_id", nullptr}, {"account", nullptr}, {"tvg_id", "ch7.example"},
                                     {"channel_name", "Channel 7"}, {"logo", nullptr}}));
        g._open_epg_for_current();
        QCOMPARE(prompts.calls.size(), 1);
        QTRY_VERIFY(w_->ui().epgPanel->isVisible());
        const int rows = w_->ui().epgList->count();
        g._set_current_live_epg(epg::read_live_context(Json{{"tvg_id", "nowhere"}, {"channel_name", "Unknown"}}));
        g._open_epg_for_current();
        QCOMPARE(prompts.calls.size(), 2);
        QCOMPARE(prompts.calls.last().text,
                 QStringLiteral("No cached TV guide entries for this channel. Update the TV guide from Manage Playlists "
                                "to refresh the cache."));
        QVERIFY(w_->ui().epgPanel->isVisible());
        QCOMPARE(w_->ui().epgList->count(), rows);
        QCOMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Channel 7"));
        // Clearing the context hides the panel.
        g._set_current_live_epg(epg::read_live_context(Json::object()));
        QVERIFY(!g.live_context().present);
        QVERIFY(!w_->ui().epgPanel->isVisible());
    }

    // A live Xtream channel that the open account's guide index has no
    // programmes for gets its server's short guide in the side panel: asked
    // for with the account's credentials and user agent, shown with the
    // account's offset, its texts as plain text; a channel in the index is
    // shown from it without asking; one the server has nothing for gets the
    // box. An answer that comes after another channel was asked for, or
    // after the panel was closed, is dropped.
    void the_side_panel_shows_the_server_short_guide() {
        const QString user = QStringLiteral("us er");
        const QString password = QStringLiteral("p&w/#1");
        support::XtreamServer server(user, password);
        server.load_sample();
        server.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("3"),
                           Json::array({{{"stream_id", 11}, {"name", "Eleven"}, {"epg_channel_id", "nowhere.example"}},
                                        {{"stream_id", 12}, {"name", "Twelve"}},
                                        {{"stream_id", 13}, {"name", "Channel 3"}, {"epg_channel_id", "ch3.example"}},
                                        {{"stream_id", 14}, {"name", "Fourteen"}}}));
        // 08:00 to 11:00 UTC; with the offset of 1 hour, 09:00 to 10:00 is on air at 10:20.
        const qint64 eight = GUIDE_START;
        server.set_short_epg(QStringLiteral("11"),
                             {{QStringLiteral("Before"), QString(), eight, eight + 3600},
                              {QStringLiteral("<b>Early</b> & co"), QStringLiteral("Told <i>plainly</i>"), eight + 3600,
                               eight + 7200},
                              {QStringLiteral("Later"), QString(), eight + 7200, eight + 10800}});
        server.set_short_epg(QStringLiteral("12"), {{QStringLiteral("Twelve news"), QString(), eight, eight + 3600}});
        w_->settings()._update_config_value("epgReloadPolicy", Json("manual"));
        w_->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({{{"name", "Acc"}, {"server", core::ss(server.base_url())}, {"username", core::ss(user)},
                          {"password", core::ss(password)}, {"epg_url", ""}, {"epg_auto", false}, {"epg_offset", 1},
                          {"epg_path", core::ss(guide_path_)},
                          {"userAgent", {{"enabled", true}, {"value", "ShortGuideTest/2"}}}}}));
        xtream::Xtream& xt = w_->xtream();
        epg::Guide& g = w_->guide();
        xt.load_xtream_account(QStringLiteral("Acc"), user, password, server.base_url());
        QTRY_VERIFY_WITH_TIMEOUT(g.state()._epg_indices.contains(QStringLiteral("xtream::Acc")), LONG);
        QListWidget* bar = w_->ui().sidebar;
        const auto click = [bar](const QString& name) {
            QListWidgetItem* row = nullptr;
            for (int i = 0; i < bar->count() && row == nullptr; ++i)
                if (bar->item(i)->text() == name || bar->item(i)->data(sidebar::ROLE_NAME).toString() == name)
                    row = bar->item(i);
            QVERIFY2(row != nullptr, qPrintable(name));
            bar->scrollToItem(row);
            QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, bar->visualItemRect(row).center());
        };
        QTRY_VERIFY(support::find_row(bar, QStringLiteral("LIVE TV")) != nullptr);
        click(QStringLiteral("LIVE TV"));
        QTRY_COMPARE(xt.xtream_level(), QStringLiteral("category_list"));
        QTRY_VERIFY(support::find_row(bar, QStringLiteral("Sports")) != nullptr);
        click(QStringLiteral("Sports"));
        QTRY_COMPARE(xt.xtream_level(), QStringLiteral("items"));
        QTRY_COMPARE(bar->count(), 4);
        const auto short_guide_requests = [&server] {
            QList<QList<QPair<QString, QString>>> out;
            for (const auto& params : server.api_requests())
                if (params.contains({QStringLiteral("action"), QStringLiteral("get_short_epg")})) out << params;
            return out;
        };
        const auto play_and_open = [&](const QString& name, int stream_id) {
            click(name);
            QTRY_VERIFY(g.live_context().present &&
                        core::loose_int(g.live_context().stream_id.json()).value_or(0) == stream_id);
            w_->ui().tvGuideAction->setEnabled(true);
            w_->ui().tvGuideAction->trigger();
        };
        support::PromptRecorder prompts;
        QListWidget* list = w_->ui().epgList;

        play_and_open(QStringLiteral("Eleven"), 11);
        QTRY_VERIFY(w_->ui().epgPanel->isVisible());
        QVERIFY(prompts.calls.isEmpty());
        QCOMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Eleven"));
        QCOMPARE(w_->ui().epgStatus->text(), QStringLiteral("3 programmes (from the server)"));
        QCOMPARE(list->count(), 3);
        const QList<QPair<QString, QString>> asked{{QStringLiteral("username"), user},
                                                   {QStringLiteral("password"), password},
                                                   {QStringLiteral("action"), QStringLiteral("get_short_epg")},
                                                   {QStringLiteral("stream_id"), QStringLiteral("11")}};
        const QList<QList<QPair<QString, QString>>> received{asked};
        QCOMPARE(short_guide_requests(), received);
        bool own_agent = false;
        for (const support::Request& r : server.http().requests())
            if (r.query.contains("get_short_epg")) own_agent = r.headers.value("user-agent") == "ShortGuideTest/2";
        QVERIFY(own_agent);
        // The programme on air marked, its times shifted by the hour; the
        // server's markup stays text.
        QTRY_VERIFY(list->itemWidget(list->item(0)) != nullptr && list->itemWidget(list->item(1)) != nullptr &&
                    list->itemWidget(list->item(2)) != nullptr);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list->itemWidget(list->item(i))->objectName() == QStringLiteral("epg_current_item"), i == 1);
        const QList<QLabel*> labels = list->itemWidget(list->item(1))->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels[0]->text(), epg::panel_time_line(double(eight + 7200), double(eight + 10800)));
        QCOMPARE(labels[1]->text(), QStringLiteral("<b>Early</b> & co"));
        QCOMPARE(labels[2]->text(), QStringLiteral("Told <i>plainly</i>"));
        for (QLabel* label : labels) QCOMPARE(label->textFormat(), Qt::PlainText);

        // In the index: shown from it, nothing asked of the server.
        play_and_open(QStringLiteral("Channel 3"), 13);
        QTRY_COMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Channel 3"));
        QVERIFY(w_->ui().epgStatus->text().endsWith(QStringLiteral("programmes (cached)")));
        QCOMPARE(short_guide_requests().size(), 1);

        // Nothing from the server either: the box, and the panel keeps Channel 3.
        play_and_open(QStringLiteral("Fourteen"), 14);
        QTRY_COMPARE(prompts.count(QStringLiteral("information")), 1);
        QCOMPARE(prompts.calls.last().text,
                 QStringLiteral("No cached TV guide entries for this channel. Update the TV guide from Manage Playlists "
                                "to refresh the cache."));
        QCOMPARE(short_guide_requests().size(), 2);
        QCOMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Channel 3"));
        QVERIFY(g._short_epg_workers.isEmpty());

        // Eleven's answer comes after Twelve's: Twelve stays.
        server.hold(QStringLiteral("get_short_epg"), QStringLiteral("11"));
        play_and_open(QStringLiteral("Eleven"), 11);
        QTRY_COMPARE(server.held_waiting(), 1);
        play_and_open(QStringLiteral("Twelve"), 12);
        QTRY_COMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Twelve"));
        QCOMPARE(w_->ui().epgStatus->text(), QStringLiteral("1 programme (from the server)"));
        server.release(QStringLiteral("get_short_epg"), QStringLiteral("11"));
        QTRY_VERIFY(g._short_epg_workers.isEmpty());
        QCOMPARE(w_->ui().epgTitle->text(), QStringLiteral("TV Guide - Twelve"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(prompts.calls.size(), 1);

        // Closed while the answer is on its way, the panel stays closed.
        server.hold(QStringLiteral("get_short_epg"), QStringLiteral("12"));
        w_->ui().tvGuideAction->trigger();
        QTRY_COMPARE(server.held_waiting(), 1);
        w_->ui().epgCloseButton->click();
        server.release(QStringLiteral("get_short_epg"), QStringLiteral("12"));
        QTRY_VERIFY(g._short_epg_workers.isEmpty());
        QVERIFY(!w_->ui().epgPanel->isVisible());
        QCOMPARE(prompts.calls.size(), 1);
    }

    void no_password_in_the_settings_after_a_restart() {
        // The PIN (the password) is kept in the desktop's credential store.
        SUPPORT_NEED_CREDENTIAL_STORE();
        const Json account{{"name", "Acc"},          {"server", "http://example.invalid"}, {"username", "user"},
                           {"password", "s3cret-pw"}, {"epg_offset", -3}};
        w_->settings()._update_config_value("xtreamAccounts", Json::array({account}));
        xtream::Xtream& xt = w_->xtream();
        xt.xtream_mode_ = true;
        support::announce_account(*w_, QStringLiteral("Acc"));
        xt.xtream_account_ = config::read_account(account);
        xt.xtream_current_kind_ = QStringLiteral("live");
        const QString url = QStringLiteral("http://example.invalid/live/user/pw/9.ts");
        const xtream::Item listed = support::live_item(QStringLiteral("Nine"), Json(9), url, QStringLiteral("nine"));
        w_->playback()._play_channel(url, QStringLiteral("Nine"), &listed);
        w_->close();
        w_.reset();
        open_window();
        w_->close();
        const QByteArray text = support::read_file(QDir(w_->settings().config_dir).filePath(QStringLiteral("config.json")));
        QVERIFY(text.contains("recentChannels"));
        QVERIFY(!text.contains("s3cret-pw"));
        // The stored context keeps the account's name and the offset it was played with.
        const std::optional<Json> stored = core::parse_json(text);
        QVERIFY(stored.has_value());
        const Json ctx = core::member(core::member(*stored, "recentChannels")[0], "epg_ctx");
        QCOMPARE(QString::fromStdString(ctx["account"].dump()), QStringLiteral(R"({"name":"Acc"})"));
        QCOMPARE(core::loose_int(ctx["offset"]).value_or(0), -3);

        // Replayed without an offset, the account is found again by its name.
        w_->guide()._set_current_live_epg(epg::read_live_context(Json{{"channel_name", "Nine"}, {"account", {{"name", "Acc"}}}}));
        QCOMPARE(w_->guide().live_context().offset_hours, -3);
    }
};

QTEST_MAIN(TestGuideDisplay)
#include "test_guide_display_window.moc"
