// The layout table and where a layout thumbnail draws its cells.
#include "multiview/layouts.h"

#include <QtTest>

using namespace multiview;

namespace {

using Span = MultiViewCellSpan;

QString spans_text(const QList<Span>& cells) {
    QStringList out;
    for (const Span& s : cells) out << QStringLiteral("%1,%2,%3,%4").arg(s.row).arg(s.col).arg(s.rowspan).arg(s.colspan);
    return out.join(QLatin1Char(' '));
}

QString rects_text(const QList<ThumbnailCell>& cells) {
    QStringList out;
    for (const ThumbnailCell& c : cells)
        out << QStringLiteral("%1:%2,%3,%4,%5%6")
                   .arg(c.label)
                   .arg(c.rect.x())
                   .arg(c.rect.y())
                   .arg(c.rect.width())
                   .arg(c.rect.height())
                   .arg(c.brush == QColor(QStringLiteral("#4a7c59")) ? QStringLiteral("g") : QString());
    return out.join(QLatin1Char(' '));
}

}  // namespace

class LayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void table_in_presentation_order() {
        QCOMPARE(MULTIVIEW_LAYOUT_ORDER,
                 QStringList({"1x2_horizontal", "1x2_vertical", "2x2", "1+2_left", "1+2_top", "1+3", "3x2", "3x3", "4x3"}));
        QStringList ids;
        for (const MultiViewLayout& layout : MULTIVIEW_LAYOUTS) ids << layout.id;
        QCOMPARE(ids, MULTIVIEW_LAYOUT_ORDER);
        QVERIFY(!MULTIVIEW_LAYOUTS.find(QStringLiteral("2x3")));
        QVERIFY(!MULTIVIEW_LAYOUTS.find(QString()));
    }

    void layouts_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QString>("cells");
        QTest::newRow("1x2_horizontal") << "1x2_horizontal" << "1+1 Horizontal" << 1 << 2 << "0,0,1,1 0,1,1,1";
        QTest::newRow("1x2_vertical") << "1x2_vertical" << "1+1 Vertical" << 2 << 1 << "0,0,1,1 1,0,1,1";
        QTest::newRow("2x2") << "2x2" << "2x2 Grid" << 2 << 2 << "0,0,1,1 0,1,1,1 1,0,1,1 1,1,1,1";
        QTest::newRow("1+2_left") << "1+2_left" << "1+2 Left" << 2 << 2 << "0,0,2,1 0,1,1,1 1,1,1,1";
        QTest::newRow("1+2_top") << "1+2_top" << "1+2 Top" << 2 << 2 << "0,0,1,2 1,0,1,1 1,1,1,1";
        QTest::newRow("1+3") << "1+3" << "1+3" << 3 << 2 << "0,0,3,1 0,1,1,1 1,1,1,1 2,1,1,1";
        QTest::newRow("3x2") << "3x2" << "3x2 Grid" << 2 << 3 << "0,0,1,1 0,1,1,1 0,2,1,1 1,0,1,1 1,1,1,1 1,2,1,1";
        QTest::newRow("3x3") << "3x3" << "3x3 Grid" << 3 << 3
                             << "0,0,1,1 0,1,1,1 0,2,1,1 1,0,1,1 1,1,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1";
        QTest::newRow("4x3") << "4x3" << "4x3 Grid" << 3 << 4
                             << "0,0,1,1 0,1,1,1 0,2,1,1 0,3,1,1 1,0,1,1 1,1,1,1 1,2,1,1 1,3,1,1 "
                                "2,0,1,1 2,1,1,1 2,2,1,1 2,3,1,1";
    }
    void layouts() {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QString, cells);
        const MultiViewLayout* layout = MULTIVIEW_LAYOUTS.find(id);
        QVERIFY(layout);
        QCOMPARE(layout->id, id);
        QCOMPARE(layout->name, name);
        QCOMPARE(layout->grid_rows, rows);
        QCOMPARE(layout->grid_cols, cols);
        QCOMPARE(spans_text(layout->cells), cells);

        // Every grid square is covered by exactly one cell.
        QList<int> covered(rows * cols, 0);
        for (const Span& s : layout->cells)
            for (int r = s.row; r < s.row + s.rowspan; ++r)
                for (int c = s.col; c < s.col + s.colspan; ++c) {
                    QVERIFY(r < rows && c < cols);
                    ++covered[r * cols + c];
                }
        QCOMPARE(covered, QList<int>(rows * cols, 1));
    }

    // At the thumbnail's fixed 100 x 70; a trailing "g" marks a green cell.
    void thumbnail_rects_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("rects");
        QTest::newRow("2x2") << "2x2" << "1:8,8,40,25 2:52,8,40,25 3:8,37,40,25 4:52,37,40,25";
        QTest::newRow("1+3") << "1+3" << "1:8,8,40,54g 2:52,8,40,15 3:52,27,40,15 4:52,46,40,15";
        QTest::newRow("1+2_top") << "1+2_top" << "1:8,8,84,25g 2:8,37,40,25 3:52,37,40,25";
        QTest::newRow("1+2_left") << "1+2_left" << "1:8,8,40,54g 2:52,8,40,25 3:52,37,40,25";
        // Fractions are cut, not rounded: cell_w 76/3, cell_h 46/3.
        QTest::newRow("3x3") << "3x3"
                             << "1:8,8,25,15 2:37,8,25,15 3:66,8,25,15 4:8,27,25,15 5:37,27,25,15 6:66,27,25,15 "
                                "7:8,46,25,15 8:37,46,25,15 9:66,46,25,15";
        QTest::newRow("4x3") << "4x3"
                             << "1:8,8,18,15 2:30,8,18,15 3:52,8,18,15 4:74,8,18,15 5:8,27,18,15 6:30,27,18,15 "
                                "7:52,27,18,15 8:74,27,18,15 9:8,46,18,15 10:30,46,18,15 11:52,46,18,15 12:74,46,18,15";
    }
    void thumbnail_rects() {
        QFETCH(QString, id);
        QFETCH(QString, rects);
        QCOMPARE(rects_text(thumbnail_cells(*MULTIVIEW_LAYOUTS.find(id), 100, 70)), rects);
    }

    void thumbnail_of_a_layout_without_cells_draws_none() {
        QVERIFY(thumbnail_cells(MultiViewLayout{QStringLiteral("none"), QString(), 2, 2, {}}, 100, 70).isEmpty());
        QVERIFY(thumbnail_cells(MultiViewLayout{QStringLiteral("bad"), QString(), 0, 0, {{0, 0, 1, 1}}}, 100, 70).isEmpty());
    }
};

QTEST_GUILESS_MAIN(LayoutsTest)
#include "test_layouts.moc"
