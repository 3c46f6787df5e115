// The sidebar in the real main window under Xvfb: a playlist from the
// loopback server, category clicks with the PIN gate, Back to the remembered
// scroll position, the chunked fill, the debounced chunked search with its
// limit and footer, wrapping rows and copying a stream URL.
#include "config/sources.h"
#include "window/main_window.h"
#include "config/config_store.h"
#include "playlists/playlists.h"
#include "sidebar/row_positions.h"
#include "sidebar/sidebar.h"
#include "xtream/xtream.h"
#include "area/ui.h"

#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"

#include "core/http_client.h"
#include "sidebar/channel_list.h"
#include "sidebar/channel_row.h"
#include "sidebar/rows.h"
#include "sidebar/search_index.h"

#include "support/event_counter.h"
#include "support/http_server.h"
#include "support/list_rows.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "support/xtream_items.h"
#include "app_base/constants.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

namespace {

using support::texts;
using support::find_row;

m3u::Channel ch(const QString& name, const QString& url, const QString& category, const QString& tvg = {}) {
    return m3u::Channel(name, url, category, QString(), tvg);
}

// A playlist of `per` channels in each of `n` categories, plus what the tests name.
QList<m3u::Channel> playlist(int n, int per) {
    QList<m3u::Channel> out;
    for (int c = 0; c < n; ++c)
        for (int i = 0; i < per; ++i)
            out << ch(QStringLiteral("Chan %1-%2").arg(c).arg(i), QStringLiteral("http://h/live/u/p/%1.ts").arg(10000 + c * per + i),
                      QStringLiteral("Cat %1").arg(c, 2, 10, QLatin1Char('0')));
    return out;
}

}  // namespace

class TestSidebarWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<MainWindow> w_;

    // The window takes the playlist as the playlist loader hands it over.
    void hand_over(const QList<m3u::Channel>& list) {
        w_->playlists()._set_channels(list);
        w_->sidebar().show_categories();
        QTRY_VERIFY(w_->sidebar()._search_index().ready_for(w_->playlists().channels_) != nullptr);
    }

    void click(QListWidgetItem* row) {
        QVERIFY(row);
        w_->ui().sidebar->scrollToItem(row);
        QTest::mouseClick(w_->ui().sidebar->viewport(), Qt::LeftButton, {}, w_->ui().sidebar->visualItemRect(row).center());
    }

    void type(const QString& text) { QTest::keyClicks(w_->ui().searchEdit, text, Qt::NoModifier, 20); }

private Q_SLOTS:
    // The guide window and the channel picker walk the categories in the
    // playlist's own order, the uncategorised channels among them.
    void categories_keep_their_first_appearance() {
        hand_over({ch(u"z1"_qs, u"http://z/1"_qs, u"Zeta"_qs), ch(u"loose"_qs, u"http://l/1"_qs, QString()),
                   ch(u"a1"_qs, u"http://a/1"_qs, u"Alpha"_qs), ch(u"z2"_qs, u"http://z/2"_qs, u"Zeta"_qs)});
        const auto& groups = w_->playlists().channels_by_category();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[0].category, u"Zeta"_qs);
        QCOMPARE(groups[0].channels.size(), 2);
        QCOMPARE(groups[1].category, QString());
        QCOMPARE(groups[2].category, u"Alpha"_qs);
        QCOMPARE(w_->playlists().categories(), (QStringList{u"Zeta"_qs, u"Alpha"_qs}));
        QCOMPARE(w_->playlists().channels_in(u"Zeta"_qs).last().url, u"http://z/2"_qs);
        QVERIFY(w_->playlists().channels_in(u"Nowhere"_qs).isEmpty());
    }

    // Tall, wide and square logos and the placeholder all make icons of the
    // whole logo box, so every row's text starts at the same place.
    void every_row_icon_is_the_whole_logo_box() {
        const QSize box(app::CHANNEL_ICON_W, app::CHANNEL_ICON_H);
        for (const QSize& source : {QSize(20, 100), QSize(400, 40), QSize(64, 64), QSize(10, 6)}) {
            QImage image(source, QImage::Format_ARGB32);
            image.fill(Qt::red);
            const std::optional<QIcon> icon = w_->sidebar()._make_channel_icon(image);
            QVERIFY(icon.has_value());
            QCOMPARE(icon->availableSizes(), QList<QSize>{box});
        }
        const std::optional<QIcon>& placeholder = w_->sidebar().default_icon_;
        QVERIFY(placeholder.has_value());
        QCOMPARE(placeholder->availableSizes(), QList<QSize>{box});
    }

    // One window for the whole run: the tests share it and reset what they touch.
    void initTestCase() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        w_ = support::window_without_video();
        w_->resize(1200, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void init() {
        w_->ui().searchEdit->blockSignals(true);
        w_->ui().searchEdit->clear();
        w_->ui().searchEdit->blockSignals(false);
        w_->sidebar()._search_debounce_timer->stop();
        w_->sidebar()._search_chunk_timer->stop();
        w_->sidebar().current_category_.reset();
        w_->sidebar().showing_favorites_ = w_->sidebar().showing_recent = w_->sidebar().showing_watch_later = false;
        w_->sidebar().search_scope_ = QStringLiteral("all");
        w_->xtream().xtream_mode_ = false;
        w_->xtream().xtream_account_.reset();
        w_->settings().config.erase("parentalPin");
        w_->settings().config.erase("protectedCategories");
        w_->sidebar()._playlist_category_scroll.reset();
    }
    void cleanupTestCase() {
        w_.reset();
        home_.reset();
    }

    void loopback_playlist_lists_categories_and_channels() {
        support::LoopbackServer server;
        server.route(QStringLiteral("/list.m3u"),
                     support::Response::with_body("#EXTM3U\n"
                                                  "#EXTINF:-1 tvg-id=\"bbc.uk\" group-title=\"News\",BBC News\n"
                                                  "http://h/live/u/p/101.ts\n"
                                                  "#EXTINF:-1 group-title=\"Sport\",Sky Sport\n"
                                                  "http://h/live/u/p/202.ts\n"
                                                  "#EXTINF:-1 group-title=\"News\",CNN\n"
                                                  "http://h/live/u/p/303.ts\n",
                                                  "audio/x-mpegurl"));
        core::HttpRequest request;
        request.url = server.url(QStringLiteral("/list.m3u"));
        const auto fetched = core::http_get(request);
        QVERIFY(fetched.has_value());
        hand_over(m3u::parse_m3u(QString::fromUtf8(fetched->body)));
        QCOMPARE(w_->playlists().categories(), (QStringList{"News", "Sport"}));
        QTRY_COMPARE(texts(w_->ui().sidebar),
                     (QStringList{"Favorite Streams", "Recent Streams", "Watch Later", "News", "Sport"}));
        click(find_row(w_->ui().sidebar, QStringLiteral("News")));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"BBC News", "CNN"}));
        QVERIFY(!w_->sidebar().showing_categories_);
        QCOMPARE(w_->sidebar().current_category_, std::optional<QString>(QStringLiteral("News")));
        const QListWidgetItem* row = w_->ui().sidebar->item(0);
        QCOMPARE(row->data(sidebar::ROLE_URL).toString(), QStringLiteral("http://h/live/u/p/101.ts"));
        QCOMPARE(row->data(sidebar::ROLE_NAME).toString(), QStringLiteral("BBC News"));
        QCOMPARE(row->data(sidebar::ROLE_META).value<m3u::Channel>().tvg_id, std::optional<QString>("bbc.uk"));
    }

    void back_returns_to_the_remembered_scroll_position() {
        hand_over(playlist(120, 2));
        QScrollBar* bar = w_->ui().sidebar->verticalScrollBar();
        QTRY_VERIFY2(bar->maximum() > 40, qPrintable(QStringLiteral("max %1 count %2 h %3 mode %4").arg(bar->maximum()).arg(w_->ui().sidebar->count()).arg(w_->ui().sidebar->height()).arg(int(w_->ui().sidebar->verticalScrollMode()))));
        QTRY_VERIFY(!w_->sidebar()._suppress_category_scroll_updates);
        bar->setValue(37);
        QCOMPARE(w_->sidebar()._playlist_category_scroll, std::optional<int>(37));
        click(find_row(w_->ui().sidebar, QStringLiteral("Cat 50")));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"Chan 50-0", "Chan 50-1"}));
        QCOMPARE(w_->sidebar()._playlist_category_scroll, std::optional<int>(bar->value() == 0 ? 37 : 37));
        w_->sidebar().show_categories();  // what Back does
        QTRY_COMPARE(bar->value(), 37);
        QTRY_VERIFY(!w_->sidebar()._suppress_category_scroll_updates);
        QCOMPARE(w_->sidebar()._playlist_category_scroll, std::optional<int>(37));
    }

    void protected_category_asks_for_the_pin() {
        support::PromptRecorder prompts;
        w_->settings().config["parentalPin"] = "1234";  // a plain PIN of an older settings file
        w_->settings().config["protectedCategories"] = Json::array({"Cat 01"});
        hand_over(playlist(3, 2));
        QListWidgetItem* locked = find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Cat 01"));
        QVERIFY(locked);
        QCOMPARE(locked->toolTip(), QStringLiteral("Cat 01 (Protected)"));

        QStringList typed;  // what the user types into each PIN dialog
        QStringList labels;
        prompts.on_dialog = [&](QDialog& dialog) {
            labels << dialog.findChild<QLabel*>(QStringLiteral("parentalPinLabel"))->text();
            while (!typed.isEmpty() && dialog.result() != QDialog::Accepted) {
                dialog.findChild<QLineEdit*>(QStringLiteral("parentalPinField"))->setText(typed.takeFirst());
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            }
        };
        click(locked);  // cancelled
        QCOMPARE(prompts.count(QStringLiteral("dialog")), 1);
        QVERIFY(w_->sidebar().showing_categories_);
        QVERIFY(!w_->sidebar()._search_before_category);

        typed = {QStringLiteral("0000"), QStringLiteral("1234")};  // wrong, asked again
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Cat 01")));
        QCOMPARE(prompts.count(QStringLiteral("dialog")), 2);
        QCOMPARE(labels.last(), QStringLiteral("Enter PIN to access this category:"));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"Chan 1-0", "Chan 1-1"}));

        // Its channels stay out of a search with no category open.
        w_->sidebar().show_categories();
        type(QStringLiteral("chan 1-"));
        QTRY_COMPARE(texts(w_->ui().sidebar).size(), 0 + 0);
        QTest::qWait(400);
        QCOMPARE(texts(w_->ui().sidebar), QStringList{});
    }

    void chunked_fill_and_scroll_restore() {
        hand_over(playlist(1, 1300));
        w_->sidebar().show_channels_for(QStringLiteral("Cat 00"));
        QCOMPARE(w_->ui().sidebar->count(), 500);  // the first chunk before the call returns
        w_->sidebar()._queue_scroll_restore(1000000);  // asked for while the fill runs
        QTRY_COMPARE(w_->ui().sidebar->count(), 1300);
        QScrollBar* bar = w_->ui().sidebar->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());  // applied with all rows in, limited to the range
        QVERIFY(!w_->sidebar()._pending_scroll_restore);

        // Clearing drops a pending restore and stops the fill.
        w_->sidebar().show_channels_for(QStringLiteral("Cat 00"));
        w_->sidebar()._queue_scroll_restore(50);
        w_->sidebar()._clear_sidebar();
        QTest::qWait(50);
        QCOMPARE(w_->ui().sidebar->count(), 0);
        QVERIFY(!w_->sidebar()._pending_scroll_restore);
    }

    // A list longer than a layout batch, filled and scrolled to its end, then
    // one row made taller (as when its guide line comes): the list is laid
    // out again where it stands, its end still reachable.
    void a_filled_long_list_keeps_its_place_when_a_row_grows_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("a large category") << 25000;
        // "All Channels" of a whole large playlist.
        QTest::newRow("a whole large playlist") << 200000;
    }
    void a_filled_long_list_keeps_its_place_when_a_row_grows() {
        QFETCH(int, count);
        hand_over(playlist(1, count));
        w_->sidebar().show_channels_for(QStringLiteral("Cat 00"));
        QListWidget* list = w_->ui().sidebar;
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), count, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(w_->sidebar()._sidebar_fill_items.isEmpty(), 60000);
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // Every batch of the layout done: a row growing meanwhile is laid out
        // with the batches still to come, not moved in place.
        QTRY_VERIFY_WITH_TIMEOUT(!sidebar::row_positions::laying_out(*list), 60000);
        (void)list->visualItemRect(list->item(count - 1));
        bar->setValue(bar->maximum());
        const int bottom = bar->value();
        QVERIFY(bottom > 0);

        QListWidgetItem* row = list->item(count - 10);
        const int height = list->visualItemRect(row).height();
        row->setSizeHint(QSize(list->viewport()->width(), height + 80));
        QTRY_COMPARE(list->visualItemRect(row).height(), height + 80);  // laid out again
        QCOMPARE(bar->value(), bottom);
        list->setCurrentItem(row, QItemSelectionModel::NoUpdate);
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentRow(), count - 1);
        QTRY_COMPARE(bar->value(), bar->maximum());
    }

    // A long list shown in a list that had no vertical scroll bar yet: its
    // rows fit the width left once the bar shows.
    void a_long_list_fits_its_width_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("wrapped");  // some names take two lines
        QTest::newRow("a few screens") << 60 << false;
        QTest::newRow("a few screens, wrapped names") << 60 << true;
        QTest::newRow("measured in the fill") << 300 << false;
        QTest::newRow("measured in the fill, wrapped names") << 300 << true;
    }
    void a_long_list_fits_its_width() {
        QFETCH(int, rows);
        QFETCH(bool, wrapped);
        QList<m3u::Channel> channels = playlist(1, rows);
        if (wrapped) {
            for (int i = 0; i < rows; i += 5)
                // Short words: the first line fills the row to within a few pixels.
                channels[i].name = QStringLiteral("Chan %1 ").arg(i) + QStringLiteral("ab ").repeated(40);
        }
        hand_over(channels);
        QListWidget* list = w_->ui().sidebar;
        QVERIFY(!list->verticalScrollBar()->isVisible());
        w_->sidebar().show_channels_for(QStringLiteral("Cat 00"));
        QTRY_VERIFY(w_->sidebar()._sidebar_fill_items.isEmpty() && list->count() == rows);
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        (void)list->visualItemRect(list->item(rows - 1));  // the layout done
        QTRY_VERIFY(!list->horizontalScrollBar()->isVisible());
        QVERIFY(list->visualItemRect(list->item(0)).right() < list->viewport()->width());
    }

    // A logo arriving on a row of a set size only paints the row again; a
    // size that changes moves the rows below it.
    void a_logo_on_a_row_does_not_lay_the_list_out_again() {
        hand_over(playlist(1, 300));
        w_->sidebar().show_channels_for(QStringLiteral("Cat 00"));
        auto* list = qobject_cast<sidebar::ChannelList*>(w_->ui().sidebar);
        QVERIFY(list != nullptr);
        QTRY_VERIFY(w_->sidebar()._sidebar_fill_items.isEmpty() && list->count() == 300);
        QListWidgetItem* row = list->item(5);
        QVERIFY(row->sizeHint().isValid());
        (void)list->visualItemRect(row);  // the layout done
        const int before = list->layouts_done();
        const auto settled = [] {
            // A layout asked for is done in a turn of the event loop.
            bool turned = false;
            QTimer::singleShot(0, [&turned] { turned = true; });
            QTRY_VERIFY(turned);
        };

        QPixmap logo(list->iconSize());
        logo.fill(Qt::red);
        row->setIcon(QIcon(logo));
        settled();
        QCOMPARE(list->layouts_done(), before);
        QCOMPARE(row->icon().pixmap(list->iconSize()).toImage().pixelColor(2, 2), QColor(Qt::red));

        // A size that changes moves the rows below the row by as much.
        const int height = list->visualItemRect(row).height();
        const int next_top = list->visualItemRect(list->item(6)).top();
        row->setSizeHint(QSize(row->sizeHint().width(), row->sizeHint().height() + 40));
        QTRY_COMPARE(list->visualItemRect(row).height(), height + 40);
        QCOMPARE(list->visualItemRect(list->item(6)).top(), next_top + 40);
    }

    // A fill lays the list out after every chunk, and Qt paints the whole
    // view after every layout: rows going in below the view leave the rows
    // in view as drawn, while a layout that moves rows in view paints them.
    // What the screen shows is what the list draws.
    void rows_added_below_the_view_leave_it_as_drawn() {
        hand_over(playlist(1, 4000));
        auto* list = qobject_cast<sidebar::ChannelList*>(w_->ui().sidebar);
        QVERIFY(list != nullptr);
        // The view less its edges, where the list's rounded frame is drawn over it.
        const auto inner = [list] { return list->viewport()->rect().adjusted(12, 12, -12, -12); };
        const auto on_screen = [list, inner] {
            const QRect r = inner().translated(list->viewport()->mapTo(list->window(), QPoint(0, 0)));
            return list->window()
                ->screen()
                ->grabWindow(list->window()->winId(), r.x(), r.y(), r.width(), r.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto drawn = [list, inner] {
            return list->viewport()->grab(inner()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        support::EventCounter paints(list->viewport(), QEvent::Paint);
        w_->sidebar().show_channels_for(QStringLiteral("Cat 00"));
        QTRY_VERIFY(list->count() > 500);  // the first chunk shown, the others going in
        paints.reset();
        QTRY_VERIFY_WITH_TIMEOUT(w_->sidebar()._sidebar_fill_items.isEmpty() && list->count() == 4000, 30000);
        (void)list->visualItemRect(list->item(3999));  // the last layout done
        QVERIFY2(paints.count() <= 2, qPrintable(QStringLiteral("%1 paints").arg(paints.count())));
        QTRY_COMPARE(on_screen(), drawn());

        // A paint between rows put in and the layout shows the rows.
        list->addItem(QStringLiteral("Added at the end"));
        list->viewport()->repaint();
        (void)list->visualItemRect(list->item(4000));
        QTRY_COMPARE(on_screen(), drawn());

        // A row in view grows: the rows below it move, and the view is painted.
        QListWidgetItem* row = list->item(1);
        const QRect below = list->visualItemRect(list->item(2));
        const QImage before = on_screen();
        row->setSizeHint(QSize(row->sizeHint().width(), row->sizeHint().height() + 40));
        QTRY_COMPARE(list->visualItemRect(list->item(2)).top(), below.top() + 40);
        QTRY_VERIFY(on_screen() != before);
        QTRY_COMPARE(on_screen(), drawn());
    }

    void long_names_wrap_short_ones_keep_the_fixed_size() {
        const QString long_name = QStringLiteral(
            "An exceptionally long channel name that will certainly not fit on a single line of the sidebar list FHD");
        hand_over({ch(QStringLiteral("Short"), "http://h/1.ts", "A"), ch(long_name, "http://h/2.ts", "A")});
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QListWidgetItem* short_row = w_->ui().sidebar->item(0);
        QListWidgetItem* long_row = w_->ui().sidebar->item(1);
        QVERIFY(short_row->sizeHint().isValid());
        QVERIFY(!long_row->sizeHint().isValid());  // measured, and wrapped, by the delegate
        QCOMPARE(long_row->text(), long_name);      // never shortened
        QTRY_VERIFY(w_->ui().sidebar->visualItemRect(long_row).height() > w_->ui().sidebar->visualItemRect(short_row).height());
        QVERIFY(w_->ui().sidebar->visualItemRect(long_row).width() <= w_->ui().sidebar->viewport()->width());
    }

    // A long list's wrapped rows are measured by the fill, a few per chunk,
    // instead of by the layout thousands at a time: the rows come out as the
    // layout measures them itself, and a width change measures them again.
    void long_list_wraps_its_rows_as_the_layout_would() {
        const QString long_name = QStringLiteral(
            "|AR| قناة الجزيرة الرياضية Sport Klub Sports Premier League Ελληνικά ニュース 映画 Fußball Extra Channel 2 FHD");
        const auto rows = [&](int count) {
            QList<m3u::Channel> list;
            for (int i = 0; i < count; ++i)
                list << ch(i % 3 == 0 ? long_name : QStringLiteral("|UK| News %1").arg(i),
                           QStringLiteral("http://h/live/u/p/%1.ts").arg(i), QStringLiteral("A"));
            return list;
        };
        QListWidget* side = w_->ui().sidebar;
        const auto height_of = [side](int row) { return side->visualItemRect(side->item(row)).height(); };

        // A list too short to be measured while filling, long enough to scroll:
        // the layout measures its rows itself.
        hand_over(rows(150));
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QTRY_COMPARE(side->count(), 150);
        QTRY_VERIFY(side->verticalScrollBar()->isVisible());
        QTRY_VERIFY(height_of(0) > height_of(1));
        const int by_layout = height_of(0);

        hand_over(rows(1200));
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QTRY_COMPARE(side->count(), 1200);
        QTRY_VERIFY(side->verticalScrollBar()->isVisible());
        QTRY_COMPARE(height_of(0), by_layout);
        QCOMPARE(height_of(600), by_layout);
        QCOMPARE(side->item(600)->text(), long_name);  // never shortened
        // Each wrapped row carries the size the fill measured, those of the
        // first chunk below the view (measured by the chunks after it) too.
        for (const int row : {0, 3, 300, 498, 600, 1197}) {
            QCOMPARE(side->item(row)->type(), int(sidebar::ChannelRow::ROW_TYPE));
            const std::optional<QSize> size = static_cast<sidebar::ChannelRow*>(side->item(row))->fill_size_hint();
            QVERIFY2(size && size->height() == by_layout, qPrintable(QString::number(row)));
        }

        // Laid out again at a wider width, the long name takes fewer lines:
        // the size the fill measured at the old width is not kept.
        const int min_width = side->minimumWidth();
        side->setMinimumWidth(side->width() + 250);
        QTRY_VERIFY(side->viewport()->width() > min_width + 200);
        side->doItemsLayout();
        QTRY_VERIFY(height_of(0) < by_layout);
        side->setMinimumWidth(min_width);
    }

    // A provider's categories: a name that fits on one line takes the size
    // measured once for all, a long one is measured by the layout; either
    // comes out as the list measures a row of that text by itself.
    void category_rows_are_as_high_as_their_names_need() {
        const QString long_name = QStringLiteral(
            "|AR| قناة الجزيرة الرياضية Sport Klub Sports Premier League Ελληνικά ニュース 映画 Fußball Extra Group");
        QList<m3u::Channel> list;
        for (int i = 0; i < 80; ++i)
            list << ch(QStringLiteral("c%1").arg(i), QStringLiteral("http://h/live/u/p/%1.ts").arg(i),
                       i == 40 ? long_name : QStringLiteral("|UK| Группа %1").arg(i));
        hand_over(list);
        QListWidget* side = w_->ui().sidebar;
        QTRY_VERIFY(side->verticalScrollBar()->isVisible());
        int long_row = -1;
        for (int i = 0; i < side->count(); ++i)
            if (side->item(i)->text().contains(long_name)) long_row = i;
        QVERIFY(long_row >= 0);
        const int short_row = long_row - 1;
        // A plain row of the text, laid out by the list itself.
        const auto measured = [side](const QString& text) {
            auto* probe = new QListWidgetItem(text);
            side->addItem(probe);
            side->doItemsLayout();
            const int height = side->visualItemRect(probe).height();
            delete side->takeItem(side->row(probe));
            return height;
        };
        const auto height_of = [side](int row) { return side->visualItemRect(side->item(row)).height(); };
        const int long_height = measured(side->item(long_row)->text());
        const int short_height = measured(side->item(short_row)->text());
        QVERIFY(long_height > short_height);
        QTRY_COMPARE(height_of(long_row), long_height);
        QCOMPARE(height_of(short_row), short_height);
        QCOMPARE(height_of(0), measured(side->item(0)->text()));
        QVERIFY(side->visualItemRect(side->item(long_row)).right() <= side->viewport()->width());

        // Laid out again once widened, the rows take the new width: the long
        // name needs fewer lines, and no row keeps the old width.
        const int min_width = side->minimumWidth();
        const int narrow = side->viewport()->width();
        side->setMinimumWidth(side->width() + 250);
        QTRY_VERIFY(side->viewport()->width() > narrow + 200);
        side->doItemsLayout();
        QTRY_VERIFY(height_of(long_row) < long_height);
        QCOMPARE(height_of(long_row), measured(side->item(long_row)->text()));
        QCOMPARE(side->visualItemRect(side->item(short_row)).width(), side->visualItemRect(side->item(long_row)).width());
        QVERIFY(side->visualItemRect(side->item(short_row)).width() > narrow + 200);
        side->setMinimumWidth(min_width);
        QTRY_COMPARE(side->viewport()->width(), narrow);
        side->doItemsLayout();
        QTRY_COMPARE(height_of(long_row), long_height);
        QVERIFY(side->visualItemRect(side->item(short_row)).right() <= side->viewport()->width());
    }

    void typing_runs_one_search_after_the_pause() {
        hand_over({ch(QStringLiteral("Sky NEWS"), "http://h/live/u/p/9001.ts", "UK", "sky.uk"),
                   ch(QStringLiteral("Weather"), "http://h/live/u/p/9002.ts", ""),
                   ch(QStringLiteral("Music"), "http://h/live/u/p/777.ts", "Music")});
        const QStringList before = texts(w_->ui().sidebar);
        const int id0 = w_->sidebar()._current_search_id;
        type(QStringLiteral("NEW"));
        QCOMPARE(w_->sidebar()._current_search_id, id0 + 3);  // one step per edit, no search yet
        QCOMPARE(texts(w_->ui().sidebar), before);
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{"Sky NEWS (UK)"});
        QCOMPARE(w_->sidebar()._current_search_id, id0 + 4);  // exactly one debounced run for the burst
        const QListWidgetItem* hit = w_->ui().sidebar->item(0);
        // The hit holds its playlist channel: its guide line and menu read it.
        const m3u::Channel listed = hit->data(sidebar::ROLE_META).value<m3u::Channel>();
        QCOMPARE(listed.url, QStringLiteral("http://h/live/u/p/9001.ts"));
        QCOMPARE(sidebar::row_item(*hit).tvg_id, QStringLiteral("sky.uk"));
        QCOMPARE(sidebar::row_item(*hit).category, std::optional(QStringLiteral("UK")));

        // A three-digit stream id finds its channel; categories come first as folder rows.
        w_->ui().searchEdit->setText(QStringLiteral("777"));
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{"Music (Music)"});
        w_->ui().searchEdit->setText(QStringLiteral("mus"));
        QTRY_COMPARE(texts(w_->ui().sidebar), (QStringList{"\U0001F4C1 Music", "Music (Music)"}));
        QCOMPARE(w_->ui().sidebar->item(0)->toolTip(), QStringLiteral("Category: Music"));

        // Clearing the box brings the category list back.
        w_->ui().searchEdit->setText(QStringLiteral("   "));
        QTRY_COMPARE(texts(w_->ui().sidebar), before);
        QVERIFY(w_->sidebar().showing_categories_);
    }

    // A search's rows too long for one line: those below the view stand at
    // a size of their own for a moment, then every one is as high as the
    // layout measures it.
    void search_rows_below_the_view_end_at_their_measured_height() {
        const QString long_name = QStringLiteral(
            "|AR| Sport Klub Sports Premier League Extra Channel Ελληνικά ニュース 映画 Fußball Highlights Replay "
            "Weekend Edition, the Late Show with Studio Guests, Interviews and Analysis, Channel %1 FHD");
        QList<m3u::Channel> list;
        for (int i = 0; i < 160; ++i)
            list << ch(i % 2 ? long_name.arg(i) : QStringLiteral("Sport %1").arg(i), QStringLiteral("http://h/%1.ts").arg(i), "A");
        hand_over(list);
        QListWidget* side = w_->ui().sidebar;
        w_->ui().searchEdit->setText(QStringLiteral("sport"));
        QTRY_COMPARE(side->count(), 160);
        QTRY_VERIFY(!w_->sidebar()._search_chunk_timer->isActive());
        const auto height_of = [side](int row) { return side->visualItemRect(side->item(row)).height(); };
        const int one_line = height_of(0);
        const int wrapped = height_of(1);  // in view: measured as it went in
        QVERIFY2(wrapped > 2 * one_line, qPrintable(QStringLiteral("%1 against %2").arg(wrapped).arg(one_line)));
        for (const int row : {61, 99, 101, 159}) {
            QCOMPARE(side->item(row)->text().left(4), QStringLiteral("|AR|"));
            QCOMPARE(height_of(row), wrapped);
        }
        w_->ui().searchEdit->clear();
    }

    // The rows a search shows are painted once: laying them out is done
    // before the paint, not inside it, where what the layout asks to be
    // painted is painted again on the next turn.
    void search_rows_in_view_are_painted_once() {
        const QString long_name = QStringLiteral(
            "|PT| Ciné Select Sport Klub ช่อง Gold Belgesel Select Discovery Ταινίες Doku Premium Extra Channel %1 FHD");
        QList<m3u::Channel> list;
        for (int i = 0; i < 150; ++i)
            list << ch(i % 3 ? long_name.arg(i) : QStringLiteral("Sport %1").arg(i), QStringLiteral("http://h/%1.ts").arg(i), "A");
        hand_over(list);
        QListWidget* side = w_->ui().sidebar;
        QTRY_VERIFY(side->count() > 0);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const auto search_done = [this, side] {
            return side->count() == 150 && !w_->sidebar()._search_debounce_timer->isActive() &&
                   !w_->sidebar()._search_chunk_timer->isActive();
        };
        w_->ui().searchEdit->setText(QStringLiteral("sport"));
        QTRY_VERIFY(w_->sidebar()._search_debounce_timer->isActive() || side->count() == 150);
        // How many rows the list held at each paint of its view.
        struct PaintLog : QObject {
            QListWidget* list = nullptr;
            QList<int> rows;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) rows.append(list->count());
                return false;
            }
        } painted;
        painted.list = side;
        side->viewport()->installEventFilter(&painted);
        QTRY_VERIFY(search_done());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        side->viewport()->removeEventFilter(&painted);
        int in_view = 0;
        while (in_view < side->count() && side->visualItemRect(side->item(in_view)).top() < side->viewport()->height())
            ++in_view;
        QVERIFY(in_view > 0 && in_view < side->count());
        // The first paint holds every row in view (never an empty or half-filled
        // view first), and no paint repeats the one before without rows added in
        // between (a layout inside a paint repainted the view on the next turn).
        // A loaded machine may paint the view again once rows below it came in:
        // that is the list changing, not the view painted twice for one change.
        const QString seen = QString::number(in_view) + QStringLiteral(" rows in view; rows at each paint:") +
                             std::accumulate(painted.rows.begin(), painted.rows.end(), QString(),
                                             [](const QString& text, int n) -> QString { return text + u' ' + QString::number(n); });
        QVERIFY2(!painted.rows.isEmpty() && painted.rows.first() >= in_view, qPrintable(seen));
        QVERIFY2(std::adjacent_find(painted.rows.begin(), painted.rows.end(), std::greater_equal<int>()) == painted.rows.end(),
                 qPrintable(seen));
        w_->ui().searchEdit->clear();
    }

    void search_limit_footer_and_chunks() {
        QList<m3u::Channel> list;
        for (int i = 0; i < 501; ++i) list << ch(QStringLiteral("Match %1").arg(i), QStringLiteral("http://h/%1.ts").arg(i), "Big");
        hand_over(list);
        w_->ui().searchEdit->setText(QStringLiteral("match"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        QVERIFY(w_->ui().sidebar->count() <= 100 || w_->ui().sidebar->count() == 501);
        QTRY_COMPARE(w_->ui().sidebar->count(), 501);
        QListWidgetItem* footer = w_->ui().sidebar->item(500);
        QCOMPARE(footer->text(),
                 QStringLiteral("Showing the first 500 of 501 matches. Type more to narrow it down."));
        QCOMPARE(footer->flags(), Qt::NoItemFlags);
        QVERIFY(!footer->data(sidebar::ROLE_URL).isValid());

        // 250 rows: 100 at once, then 100 per 10 ms; an edit stops the render.
        w_->ui().searchEdit->blockSignals(true);
        w_->sidebar().show_search_results(QStringLiteral("match 1"));  // 1, 10-19, 100-199: 111 rows
        QCOMPARE(w_->ui().sidebar->count(), 100);
        QTRY_COMPARE(w_->ui().sidebar->count(), 111);
        w_->sidebar().show_search_results(QStringLiteral("match"));
        QCOMPARE(w_->ui().sidebar->count(), 100);
        w_->sidebar().on_search_text_changed(QStringLiteral("matc"));  // makes the render stale
        w_->sidebar()._search_debounce_timer->stop();
        QTest::qWait(60);
        QCOMPARE(w_->ui().sidebar->count(), 100);
        w_->ui().searchEdit->blockSignals(false);
    }

    void long_list_is_emptied_on_its_own_turn_before_the_search() {
        QList<m3u::Channel> list;
        for (int i = 0; i < 20001; ++i)
            list << ch(QStringLiteral("Row %1").arg(i), QStringLiteral("http://h/live/u/p/%1.ts").arg(100000 + i), "All");
        hand_over(list);
        w_->sidebar().show_all_channels_flat();
        QCOMPARE(w_->ui().sidebar->count(), 500);
        QTRY_COMPARE(w_->ui().sidebar->count(), 20001);
        w_->ui().searchEdit->setText(QStringLiteral("120000"));  // a stream id
        QTRY_COMPARE(texts(w_->ui().sidebar), QStringList{"Row 20000 (All)"});

        // The list is emptied while the user still types, before the pause ends.
        w_->sidebar().show_all_channels_flat();
        QTRY_COMPARE(w_->ui().sidebar->count(), 20001);
        w_->sidebar()._search_debounce_timer->setInterval(600000);
        w_->ui().searchEdit->setText(QStringLiteral("row 2000"));
        QTRY_COMPARE(w_->ui().sidebar->count(), 0);
        QVERIFY(w_->sidebar()._search_debounce_timer->isActive());  // the search itself still waits
        w_->sidebar()._search_debounce_timer->setInterval(sidebar::Sidebar::SEARCH_DEBOUNCE_MS);
        w_->sidebar()._search_debounce_timer->start();
        QTRY_VERIFY(texts(w_->ui().sidebar).contains(QStringLiteral("Row 2000 (All)")));
        w_->ui().searchEdit->blockSignals(true);
        w_->ui().searchEdit->clear();
        w_->ui().searchEdit->blockSignals(false);

        // An edit between the emptying and the search drops that search.
        w_->sidebar().show_all_channels_flat();
        QTRY_COMPARE(w_->ui().sidebar->count(), 20001);
        w_->sidebar().on_search_text_changed(QStringLiteral("row 1"));
        w_->sidebar()._search_debounce_timer->stop();
        w_->sidebar()._execute_debounced_search();
        QCOMPARE(w_->ui().sidebar->count(), 0);
        w_->sidebar().on_search_text_changed(QStringLiteral("row 2"));  // a newer edit, still debouncing
        w_->sidebar()._search_debounce_timer->stop();
        QTest::qWait(30);
        QCOMPARE(w_->ui().sidebar->count(), 0);
    }

    // Back from a whole large playlist's list: the rows go a chunk per
    // turn, the list frozen as it was, and the categories come once they are
    // gone; another list asked for meanwhile ends the emptying at once.
    void going_back_from_a_long_list_empties_it_in_turns() {
        QList<m3u::Channel> list;
        for (int i = 0; i < 85000; ++i)
            list << ch(QStringLiteral("Row %1").arg(i), QStringLiteral("http://h/%1").arg(i), i % 2 ? "Odd" : "Even");
        hand_over(list);
        QListWidget* bar = w_->ui().sidebar;
        w_->sidebar().show_all_channels_flat();
        QTRY_COMPARE_WITH_TIMEOUT(bar->count(), 85000, 60000);

        w_->sidebar().show_categories();
        QCOMPARE(bar->count(), 85000 - sidebar::Sidebar::SIDEBAR_EMPTY_CHUNK);
        QVERIFY(!bar->updatesEnabled());
        QVERIFY(bar->viewport()->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(w_->sidebar().showing_categories());
        const QStringList categories{"Favorite Streams", "Recent Streams", "Watch Later", "Even", "Odd"};
        QTRY_COMPARE(texts(bar), categories);
        QVERIFY(bar->updatesEnabled());
        QVERIFY(!bar->viewport()->testAttribute(Qt::WA_TransparentForMouseEvents));

        w_->sidebar().show_all_channels_flat();
        QTRY_COMPARE_WITH_TIMEOUT(bar->count(), 85000, 60000);
        w_->sidebar().show_categories();
        w_->sidebar().show_channels_for(QStringLiteral("Odd"));
        QCOMPARE(bar->count(), 500);
        QVERIFY(bar->updatesEnabled());
        QVERIFY(!bar->viewport()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The fill's turns pass the ones the emptying would have taken.
        QTRY_COMPARE_WITH_TIMEOUT(bar->count(), 42500, 60000);
        QCOMPARE(bar->item(0)->text(), QStringLiteral("Row 1"));
        QVERIFY(!w_->sidebar().showing_categories());
    }

    void copy_stream_url_puts_exactly_the_url_on_the_clipboard() {
        hand_over({ch(QStringLiteral("Cam"), "rtsp://cam.local/stream1", "A"), ch(QStringLiteral("U"), "udp://239.1.1.1:5000", "A")});
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QMenu menu;
        const QListWidgetItem* row = w_->ui().sidebar->item(0);
        QVERIFY(w_->sidebar()._add_copy_url_action(&menu, row->data(sidebar::ROLE_URL).toString(), sidebar::row_item(*row)));
        QVERIFY(w_->sidebar()._add_copy_title_action(&menu, QStringLiteral("\u2B50 Cam ")));
        QCOMPARE(menu.actions().size(), 2);
        QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Copy Stream URL"));
        menu.actions()[0]->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("rtsp://cam.local/stream1"));
        menu.actions()[1]->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Cam"));
        // udp is not offered; a row of marks only has no title entry.
        QMenu other;
        QVERIFY(!w_->sidebar()._add_copy_url_action(&other, QStringLiteral("udp://239.1.1.1:5000")));
        QVERIFY(!w_->sidebar()._add_copy_title_action(&other, QStringLiteral("\u2B50 \U0001F512 ")));
        QVERIFY(other.actions().isEmpty());

        // An Xtream live row without URL copies the URL built on the open account.
        w_->xtream().xtream_account_ =
            config::read_account(Json{{"server", "http://x.example:8080/"}, {"username", "u"}, {"password", "p w"}});
        QVERIFY(w_->sidebar()._add_copy_url_action(
            &other, QString(), sidebar::row_item(support::live_item(QStringLiteral("X"), Json(1234), QString()))));
        other.actions()[0]->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("http://x.example:8080/live/u/p%20w/1234.ts"));
    }
};

QTEST_MAIN(TestSidebarWindow)
#include "test_sidebar_window.moc"
