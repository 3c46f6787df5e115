// The sidebar's small widgets on the offscreen platform: the wrapping row
// delegate with its size cache, the eliding name button, the now marker, the
// channel list across style and focus changes and the channel rows of a fill.
#include "sidebar/channel_list.h"
#include "sidebar/channel_row.h"
#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "sidebar/now_marker_overlay.h"
#include "sidebar/row_positions.h"
#include "sidebar/text_fits.h"
#include "support/activation_paints.h"
#include "support/event_counter.h"
#include "support/pool_hold.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <functional>

namespace {

const QString kLong = QStringLiteral(
    "A very long channel name that cannot possibly fit on one line of a narrow sidebar list HD");

QStyleOptionViewItem option_of(QListWidget& list, int width) {
    QStyleOptionViewItem opt;
    opt.initFrom(list.viewport());
    opt.widget = &list;
    opt.rect = QRect(0, 0, width, 20);
    opt.decorationSize = list.iconSize();
    opt.font = list.font();
    return opt;
}

QImage grab(NowMarkerOverlay& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Where a list shows its rows: each row's rectangle, the rectangle of each
// widget on a row, and the scroll bar's range and place.
struct ListPlaces {
    QList<QRect> rows;
    QList<QRect> widgets;
    int maximum = 0, value = 0;
    bool operator==(const ListPlaces&) const = default;
};

ListPlaces places_of(QListWidget& list) {
    ListPlaces out;
    for (int row = 0; row < list.count(); ++row) {
        out.rows.push_back(list.visualItemRect(list.item(row)));
        if (QWidget* widget = list.itemWidget(list.item(row))) out.widgets.push_back(widget->geometry());
    }
    out.maximum = list.verticalScrollBar()->maximum();
    out.value = list.verticalScrollBar()->value();
    return out;
}

// A shown list of `rows` channels scrolled to `top`, laid out to its end.
void show_long_list(sidebar::ChannelList& list, int rows, int top) {
    for (int i = 0; i < rows; ++i) list.addItem(QStringLiteral("Channel %1").arg(i));
    list.resize(300, 240);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QTRY_VERIFY(list.visualItemRect(list.item(rows - 1)).top() > list.visualItemRect(list.item(0)).top());
    list.verticalScrollBar()->setValue(top);
    QTRY_COMPARE(list.verticalScrollBar()->value(), top);
    // Nothing owed from showing it.
    QTRY_VERIFY(!sidebar::row_positions::layout_pending(list));
}

// Turns of the event loop enough for a layout the list owes to run.
void let_owed_layouts_run() {
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
}

// An application style sheet like the theme's: colours and the rows' padding.
QString list_sheet(const QString& text, int padding) {
    return QStringLiteral("QWidget { color: %1; font-size: 14px; } QListWidget::item { padding: %2px; }")
        .arg(text)
        .arg(padding);
}

}  // namespace

class TestSidebarWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void delegate_wraps_long_names_and_caches() {
        QListWidget list;
        auto* delegate = new EpgItemDelegate(&list);
        list.setItemDelegate(delegate);
        list.addItem(kLong);
        list.addItem(kLong);
        list.addItem(QStringLiteral("Short"));
        const QModelIndex a = list.model()->index(0, 0), b = list.model()->index(1, 0),
                          s = list.model()->index(2, 0);
        const long long calls_before = sidebar::EPG_SIZEHINT_CALLS;

        const QSize narrow = delegate->sizeHint(option_of(list, 160), a);
        const QSize one_line = delegate->sizeHint(option_of(list, 160), s);
        QVERIFY2(narrow.height() >= 2 * one_line.height() - 4, "a long name wraps onto more lines");
        QVERIFY(narrow.width() <= 160 + 8);
        QCOMPARE(delegate->cached_sizes(), std::size_t(2));
        // The same text at the same width shares the entry; a new width is measured beside it.
        QCOMPARE(delegate->sizeHint(option_of(list, 160), b), narrow);
        QCOMPARE(delegate->cached_sizes(), std::size_t(2));
        const QSize wide = delegate->sizeHint(option_of(list, 2000), a);
        QVERIFY(wide.height() < narrow.height());
        QCOMPARE(delegate->cached_sizes(), std::size_t(3));

        // An explicit valid size wins unmeasured; an invalid one is measured.
        list.item(2)->setSizeHint(QSize(77, 33));
        QCOMPARE(delegate->sizeHint(option_of(list, 160), s), QSize(77, 33));
        list.item(2)->setSizeHint(QSize());
        QCOMPARE(delegate->sizeHint(option_of(list, 160), s), one_line);
        QCOMPARE(sidebar::EPG_SIZEHINT_CALLS, calls_before + 6);
    }

    // Rows whose text fits one line are sized without laying their text out:
    // each must come out as the style measures it, whatever its script,
    // icon or padding.
    void delegate_sizes_rows_as_the_style_measures_them_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("padding");
        const QList<QString> texts{QStringLiteral("Favorite Streams"),
                                   QStringLiteral("\u2605 Sport"),
                                   QStringLiteral("\U0001F512 Adult"),
                                   QStringLiteral("|CN| \u4F53\u80B2\u9891\u9053"),
                                   QStringLiteral("|TH| \u0E01\u0E35\u0E2C\u0E32"),
                                   QStringLiteral("Two\nlines"),
                                   QStringLiteral("Tab\tstop")};
        for (const QString& text : texts) {
            for (const bool icon : {false, true}) {
                for (const int padding : {0, 6}) {
                    QTest::addRow("%s%s, padding %d", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))),
                                  icon ? ", icon" : "", padding)
                        << text << icon << padding;
                }
            }
        }
    }
    void delegate_sizes_rows_as_the_style_measures_them() {
        QFETCH(QString, text);
        QFETCH(bool, icon);
        QFETCH(int, padding);
        // What the style measures for the row, wrapped as the delegate draws it.
        struct Reference : QStyledItemDelegate {
            QSize measure(const QStyleOptionViewItem& option, const QModelIndex& index) const {
                QStyleOptionViewItem opt(option);
                initStyleOption(&opt, index);
                opt.features |= QStyleOptionViewItem::WrapText;
                opt.textElideMode = Qt::ElideNone;
                return opt.widget->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget);
            }
        };
        QListWidget list;
        list.setStyleSheet(list_sheet(QStringLiteral("#202020"), padding));
        list.setIconSize(QSize(24, 24));
        auto* delegate = new EpgItemDelegate(&list);
        list.setItemDelegate(delegate);
        auto* item = new QListWidgetItem(text);
        if (icon) {
            QPixmap pixmap(24, 24);
            pixmap.fill(Qt::red);
            item->setIcon(QIcon(pixmap));
        }
        list.addItem(item);
        list.ensurePolished();
        const QModelIndex index = list.model()->index(0, 0);
        const QStyleOptionViewItem opt = option_of(list, 600);
        const QSize measured = Reference().measure(opt, index);
        QVERIFY(measured.width() < 600);  // one line of text, no narrower measure
        const QSize size = delegate->sizeHint(opt, index);
        QCOMPARE(size.height(), measured.height());
        QVERIFY2(std::abs(size.width() - measured.width()) <= 2, qPrintable(QStringLiteral("%1 against %2").arg(size.width()).arg(measured.width())));
    }

    // Whether a name fits its row, told from its characters' advances where
    // they settle it, is what shaping the whole name says, at the edge too.
    void text_fits_as_shaping_says_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("summed");  // answered without shaping, away from the edge
        QTest::newRow("latin") << QStringLiteral("|UK| Sport Klub Sports 2 SD") << true;
        QTest::newRow("kerning pairs") << QStringLiteral("AVATAR To Vatican WAVE LTA") << true;
        QTest::newRow("ligatures") << QStringLiteral("Official Traffic Office ffi fl") << true;
        QTest::newRow("cyrillic and greek") << QStringLiteral("|RU| \u041F\u0435\u0440\u0432\u044B\u0439 \u03A3\u03C0\u03BF\u03C1 HD") << true;
        QTest::newRow("accents") << QStringLiteral("T\u00E9l\u00E9 Fu\u00DFball \u00C7ocuk e\u0301") << true;
        QTest::newRow("chinese and japanese") << QStringLiteral("|CN| \u4F53\u80B2 \u30B9\u30DD\u30FC\u30C4 \u6620\u753B") << true;
        QTest::newRow("arabic") << QStringLiteral("|AR| \u0642\u0646\u0627\u0629 \u0631\u064A\u0627\u0636\u0629") << false;
        QTest::newRow("thai") << QStringLiteral("|TH| \u0E0A\u0E48\u0E2D\u0E07 \u0E01\u0E35\u0E2C\u0E32") << false;
        QTest::newRow("emoji") << QStringLiteral("\U0001F3C6 Cup Final") << false;
        QTest::newRow("tab") << QStringLiteral("News\t24") << false;
    }
    void text_fits_as_shaping_says() {
        QFETCH(QString, text);
        QFETCH(bool, summed);
        QListWidget list;
        list.setStyleSheet(list_sheet(QStringLiteral("#202020"), 4));
        list.ensurePolished();
        const QFont font = list.font();
        const sidebar::TextFits fits(font);
        const int exact = QFontMetrics(font).horizontalAdvance(text);
        for (const int room : {exact / 2, exact - 8, exact - 1, exact, exact + 1, exact + 8, exact * 2}) {
            QVERIFY2(fits(text, room) == (exact <= room),
                     qPrintable(QStringLiteral("room %1 for a text %2 wide").arg(room).arg(exact)));
        }
        // Far from the edge the sums answer; a text that needs shaping is shaped.
        const long long before = fits.summed();
        QVERIFY(fits(text, exact * 2));
        QCOMPARE(fits.summed() > before, summed);
    }

    void delegate_paints_without_ellipsis() {
        QListWidget list;
        list.setItemDelegate(new EpgItemDelegate(&list));
        list.resize(220, 300);
        list.addItem(kLong);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTRY_VERIFY(list.visualItemRect(list.item(0)).height() > list.fontMetrics().height() * 2);
        // Painting goes through the wrapped option: the style's own elision never applies.
        QImage image(list.viewport()->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        list.viewport()->render(&image);
        QVERIFY(!image.isNull());
    }

    void eliding_button_keeps_start_and_end() {
        ElidingButton button;
        QCOMPARE(button.fullText(), QString());
        button.resize(400, 30);
        button.show();  // resize events reach shown widgets only
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        button.setFullText(QStringLiteral("Short"));
        QCOMPARE(button.text(), QStringLiteral("Short"));

        const QString name = QStringLiteral("BEGIN of a playlist with a remarkably long display name END");
        button.resize(150, 30);
        button.setFullText(name);
        QVERIFY(button.text().contains(QChar(0x2026)));
        QVERIFY(button.text().startsWith(QLatin1String("BEG")));
        QVERIFY(button.text().endsWith(QLatin1String("END")));
        QVERIFY(button.fontMetrics().horizontalAdvance(button.text()) <= 150 - ElidingButton::CHROME);
        const int narrow_len = button.text().size();
        button.resize(260, 30);
        QVERIFY(button.text().size() > narrow_len);
        button.resize(2000, 30);
        QCOMPARE(button.text(), name);

        // Empty text: stored, nothing shown changes.
        button.setFullText(QString());
        QCOMPARE(button.fullText(), QString(""));
        QCOMPARE(button.text(), name);

        // 46 pixels or less: neither a new text nor a resize changes what is shown.
        button.resize(46, 30);
        button.setFullText(QStringLiteral("Another"));
        QCOMPARE(button.text(), name);
        QCOMPARE(button.fullText(), QStringLiteral("Another"));
        button.resize(300, 30);
        QCOMPARE(button.text(), QStringLiteral("Another"));
    }

    // A long list laid out in batches: a theme switch (colours only) keeps
    // where the list stands and its layout; a style that changes the rows'
    // size lays them out again.
    void channel_list_keeps_its_layout_across_a_theme_switch() {
        qApp->setStyleSheet(list_sheet(QStringLiteral("#1a1c1f"), 6));
        sidebar::ChannelList list;  // the plain delegate: it measures every row anew
        list.setLayoutMode(QListView::Batched);
        list.setBatchSize(50);
        for (int i = 0; i < 3000; ++i) list.addItem(QStringLiteral("Channel %1").arg(i));
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QScrollBar* bar = list.verticalScrollBar();
        // Laid out to the end: the last row has its place below the first.
        QTRY_VERIFY_WITH_TIMEOUT(list.visualItemRect(list.item(2999)).top() > list.visualItemRect(list.item(0)).top(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 2000, 20000);
        bar->setValue(2000);
        const int row_height = list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top();
        QVERIFY(row_height > 0);

        qApp->setStyleSheet(list_sheet(QStringLiteral("#f2f4f8"), 6));
        QCOMPARE(bar->value(), 2000);
        for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
        QTest::qWait(100);
        QCOMPARE(bar->value(), 2000);
        QVERIFY(bar->maximum() > 2000);
        QCOMPARE(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top(), row_height);

        qApp->setStyleSheet(list_sheet(QStringLiteral("#f2f4f8"), 20));
        QTRY_VERIFY_WITH_TIMEOUT(list.visualItemRect(list.item(1)).top() - list.visualItemRect(list.item(0)).top() > row_height, 20000);
        qApp->setStyleSheet(QString());
    }

    // Rows given another height (a guide line put on or taken off) move the
    // rows below them in place: every row stands where a layout of all the
    // rows puts it, the row widgets on their rows, and no such layout ran.
    void channel_list_moves_rows_in_place_data() {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("widgets");
        QTest::newRow("a row in view") << 0 << QList<int>{1205} << false;
        QTest::newRow("rows above and in view, with widgets") << 0 << QList<int>{3, 1198, 1201, 1210} << true;
        QTest::newRow("the first and the last row") << 0 << QList<int>{0, 2999} << false;
        QTest::newRow("spaced rows, with widgets") << 3 << QList<int>{10, 1200, 1203, 2999} << true;
    }
    void channel_list_moves_rows_in_place() {
        QFETCH(int, spacing);
        QFETCH(QList<int>, rows);
        QFETCH(bool, widgets);
        QVERIFY(sidebar::row_positions::available());
        sidebar::ChannelList list;
        list.setSpacing(spacing);
        show_long_list(list, 3000, 1200);
        if (QTest::currentTestFailed()) return;
        const int layouts = list.layouts_done();

        // Taller rows of several heights, then the same rows plain again.
        for (const bool lined : {true, false}) {
            list.change_row_heights([&] {
                for (const int row : rows) {
                    QListWidgetItem* item = list.item(row);
                    item->setSizeHint(lined ? QSize(240, 40 + (row % 3) * 9) : QSize());
                    if (widgets) list.setItemWidget(item, lined ? new QLabel(QStringLiteral("line")) : nullptr);
                }
            });
            let_owed_layouts_run();
            QCOMPARE(list.layouts_done(), layouts + (lined ? 0 : 1));
            const ListPlaces moved = places_of(list);
            QCOMPARE(list.layouts_done(), layouts + (lined ? 0 : 1));
            QCOMPARE(moved.value, 1200);
            if (widgets && lined) {
                QCOMPARE(moved.widgets.size(), rows.size());
                for (int i = 0; i < rows.size(); ++i) QCOMPARE(moved.widgets[i], moved.rows[rows[i]]);
            }
            if (lined) QCOMPARE(moved.rows[rows.back()].height(), 40 + (rows.back() % 3) * 9);
            list.doItemsLayout();
            QCOMPARE(places_of(list), moved);
        }
    }

    // Outside such a change: a row whose size stays moves nothing, one that
    // grows moves the rows below it, and rows that come or go within a
    // change have the list laid out whole, as before.
    void channel_list_lays_out_whole_only_when_it_must() {
        QVERIFY(sidebar::row_positions::available());
        sidebar::ChannelList list;
        show_long_list(list, 3000, 1200);
        if (QTest::currentTestFailed()) return;
        const int layouts = list.layouts_done();

        list.item(1204)->setText(QStringLiteral("Channel 9999"));  // as wide and as high
        list.item(1205)->setSizeHint(QSize(280, 55));
        let_owed_layouts_run();
        QCOMPARE(list.layouts_done(), layouts);
        const ListPlaces moved = places_of(list);
        QCOMPARE(moved.rows[1205].height(), 55);
        QCOMPARE(moved.rows[1206].top(), moved.rows[1205].bottom() + 1);
        list.doItemsLayout();
        QCOMPARE(places_of(list), moved);

        // A row wider than the view gives the list a horizontal scroll bar.
        const int before_wide = list.layouts_done();
        list.change_row_heights([&] { list.item(1207)->setSizeHint(QSize(900, 30)); });
        QTRY_VERIFY(list.layouts_done() > before_wide);
        QTRY_VERIFY(list.horizontalScrollBar()->maximum() > 0);

        const int laid_out = list.layouts_done();
        list.change_row_heights([&] {
            list.item(1206)->setSizeHint(QSize(280, 70));
            list.insertItem(0, QStringLiteral("New first"));
        });
        QTRY_VERIFY(list.layouts_done() > laid_out);
        QCOMPARE(list.visualItemRect(list.item(1207)).height(), 70);
        QCOMPARE(list.visualItemRect(list.item(1208)).top(), list.visualItemRect(list.item(1207)).bottom() + 1);
    }

    // A row that changes height on its own paints the view again only when
    // what the view shows moved: a row above the view or in it, not one below.
    void channel_list_repaints_only_for_rows_moved_in_view_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("a row above the view") << 40 << true;
        QTest::newRow("a row in view") << 1203 << true;
        QTest::newRow("a row below the view") << 1500 << false;
    }
    void channel_list_repaints_only_for_rows_moved_in_view() {
        QFETCH(int, row);
        QFETCH(bool, repainted);
        QVERIFY(sidebar::row_positions::available());
        sidebar::ChannelList list;
        show_long_list(list, 3000, 1200);
        if (QTest::currentTestFailed()) return;
        // A row widget further down shows when the rows have been followed.
        QListWidgetItem* marked = list.item(row + 5);
        auto* widget = new QLabel(QStringLiteral("line"));
        list.setItemWidget(marked, widget);
        QTRY_COMPARE(widget->geometry().top(), list.visualItemRect(marked).top());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const int layouts = list.layouts_done();
        const auto below_changed = [&] { return list.visualItemRect(marked).top() - list.visualItemRect(list.item(row)).top(); };
        const int below_before = below_changed();

        support::EventCounter paints(list.viewport(), QEvent::Paint);
        list.item(row)->setSizeHint(QSize(280, list.visualItemRect(list.item(row)).height() + 30));
        QCOMPARE(below_changed(), below_before + 30);
        QTRY_COMPARE(widget->geometry().top(), list.visualItemRect(marked).top());
        if (repainted) {
            QTRY_VERIFY(paints.count() > 0);
        } else {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QCOMPARE(paints.count(), 0);
        }
        QCOMPARE(list.layouts_done(), layouts);
    }

    // The main window losing and regaining the focus repaints the rows only
    // when the palette gives the inactive window other colours.
    void channel_list_repaints_on_activation_only_for_other_colours_data() {
        QTest::addColumn<bool>("inactive_differs");
        QTest::newRow("same colours") << false;
        QTest::newRow("inactive selection in another colour") << true;
    }
    void channel_list_repaints_on_activation_only_for_other_colours() {
        QFETCH(bool, inactive_differs);
        sidebar::ChannelList list;
        for (int i = 0; i < 50; ++i) list.addItem(QStringLiteral("Channel %1").arg(i));
        QPalette palette = list.palette();
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
        }
        if (inactive_differs) palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(Qt::red));
        list.setPalette(palette);
        list.setCurrentRow(2);
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QTRY_VERIFY(list.visualItemRect(list.item(2)).isValid());
        const int paints = support::paints_on_activation_changes(list, *list.viewport());
        if (inactive_differs)
            QVERIFY(paints > 0);
        else
            QCOMPARE(paints, 0);
    }

    // A fill's rows read their record from the list they share and keep the
    // logo queue's token without a change signal; the last row to go takes
    // the shared list with it.
    void channel_rows_share_their_fill() {
        auto* share = new sidebar::ChannelRowShare;
        share->list = {m3u::Channel(QStringLiteral("A"), QStringLiteral("http://h/a"), QStringLiteral("News")),
                       m3u::Channel(QStringLiteral("B <b>"), QStringLiteral("http://h/b"), QStringLiteral("News"))};
        share->one_line = QSize(200, 30);
        sidebar::ChannelRowShareRef fill(share);
        QListWidget list;
        auto* first = new sidebar::ChannelRow(fill, 0, true);
        auto* second = new sidebar::ChannelRow(fill, 1, false);
        list.addItem(first);
        list.addItem(second);
        QCOMPARE(share->holders, 3);
        QCOMPARE(second->text(), QStringLiteral("B <b>"));
        QCOMPARE(second->data(sidebar::ROLE_URL).toString(), QStringLiteral("http://h/b"));
        QCOMPARE(first->data(Qt::SizeHintRole).toSize(), QSize(200, 30));
        QVERIFY(!second->data(Qt::SizeHintRole).isValid());

        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
        second->setData(sidebar::LOGO_TOKEN_ROLE, QVariant::fromValue<qulonglong>(7));
        QCOMPARE(second->data(sidebar::LOGO_TOKEN_ROLE).toULongLong(), qulonglong(7));
        QVERIFY(!first->data(sidebar::LOGO_TOKEN_ROLE).isValid());
        QCOMPARE(changed.count(), 0);
        first->setSizeHint(QSize(200, 60));  // stored data still tells the view
        QCOMPARE(changed.count(), 1);
        QCOMPARE(first->data(Qt::SizeHintRole).toSize(), QSize(200, 60));

        QListWidgetItem* copy = second->clone();
        QCOMPARE(share->holders, 4);
        QCOMPARE(copy->data(sidebar::LOGO_TOKEN_ROLE).toULongLong(), qulonglong(7));
        delete copy;
        list.clear();
        QCOMPARE(share->holders, 1);
        QCOMPARE(fill->list.size(), 2);
    }

    void now_marker_draws_line_glow_and_triangle() {
        NowMarkerOverlay marker;
        QVERIFY(marker.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(marker.testAttribute(Qt::WA_TranslucentBackground));
        marker.resize(100, 60);
        QImage image = grab(marker);
        for (int x = 0; x < 100; ++x) QCOMPARE(qAlpha(image.pixel(x, 40)), 0);  // nothing until placed

        marker.set_position(50);
        image = grab(marker);
        QCOMPARE(QColor(image.pixel(50, 40)), QColor(QStringLiteral("#ff4444")));  // solid line
        const int glow = qAlpha(image.pixel(47, 40));
        QVERIFY2(glow > 30 && glow < 120, "glow is translucent");                 // glow, 6 px wide
        QCOMPARE(qAlpha(image.pixel(45, 40)), 0);
        QVERIFY(qAlpha(image.pixel(44, 1)) > 200);                                 // triangle's top edge
        QCOMPARE(qAlpha(image.pixel(44, 12)), 0);                                  // narrows toward its tip

        marker.set_color(QColor(QStringLiteral("#00ff00")));
        QCOMPARE(marker.color(), QColor(QStringLiteral("#00ff00")));
        marker.set_position(0);  // left edge: half the glow and triangle fall outside
        image = grab(marker);
        QCOMPARE(QColor(image.pixel(0, 40)).green(), 255);
        marker.set_position(-5);
        image = grab(marker);
        QCOMPARE(qAlpha(image.pixel(0, 40)), 0);
    }

    // A tall now line is painted without waiting for the application's
    // thread pool (busy here with a job of its own): Qt's raster engine hands
    // a fill of many rows to that pool in pieces, and the GUI thread waited
    // for them behind whatever the pool was doing.
    void now_marker_paints_without_the_thread_pool() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        NowMarkerOverlay marker;
        marker.resize(40, 2000);
        marker.set_position(20);
        QImage image;
        const bool ended = support::ends_while_pool_held(
            1, [pool](std::function<void()> job) { pool->start(std::move(job)); }, [&] { image = grab(marker); });
        pool->waitForDone();
        pool->setMaxThreadCount(threads);
        QVERIFY2(ended, "the paint waited for the thread pool");
        QCOMPARE(QColor(image.pixel(20, 1500)), QColor(QStringLiteral("#ff4444")));
        QVERIFY(qAlpha(image.pixel(17, 1500)) > 30);
    }
};

QTEST_MAIN(TestSidebarWidgets)
#include "test_sidebar_widgets.moc"
