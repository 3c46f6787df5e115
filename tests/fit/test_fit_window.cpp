// The window fitter on real windows: two offscreen screens of different sizes
// ("main" 0,25 1920×1055, the primary, and "side" 1920,0 1024×600), screen choice, frame
// margins, sizing, placement, the checks after show and screen following.
#include "fit/screen_fit.h"
#include "fit_widgets.h"
#include "offscreen_screens.h"

#include <QtTest>

using namespace fit;
using namespace fit_test;

namespace {

QScreen* main_screen() {
    return screen_named("main");
}
QScreen* side_screen() {
    return screen_named("side");
}

Fitter* fitter_of(QWidget* w) {
    return w->findChild<Fitter*>(FITTER_NAME, Qt::FindDirectChildrenOnly);
}

// A visible plain top-level window with its frame's top-left at `pos`.
std::unique_ptr<QWidget> shown_at(QPoint pos, Qt::WindowFlags flags = {}) {
    auto w = std::make_unique<QWidget>(nullptr, flags);
    w->resize(300, 200);
    w->move(pos);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

}  // namespace

// Screen changes need the offscreen platform's run-time configuration.
#define RESHAPE_SCREENS(...)                                                    \
    do {                                                                        \
        if (!set_screens(__VA_ARGS__))                                          \
            QSKIP("the offscreen platform cannot be reconfigured here");        \
    } while (false)

class TestFitWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void target_screen_choice();
    void frame_and_max_client_size();
    void lost_anchor_falls_back_to_primary();

    void sizes_hidden_dialog_data();
    void sizes_hidden_dialog();
    void squeezes_tall_scroll_area_and_releases_it();
    void requested_minimum_capped_and_restored();
    void window_without_layout_keeps_its_size();
    void one_fitter_per_window_keeps_or_replaces_anchor();

    void centres_parentless_window_with_anchor();
    void leaves_unplaced_windows_alone();
    void clamps_window_placed_by_owner();

    void check_after_show_pulls_frame_inside();
    void maximised_window_is_left_alone();
    void hidden_or_destroyed_window_ignores_pending_check();
    void show_restarts_late_check();

    void follows_screen_and_grows_back();
    void screen_change_to_none_still_refits();
    void no_screen_changes_nothing();
};

void TestFitWindow::initTestCase() {
    QVERIFY2(main_screen() && side_screen(), "the offscreen screen configuration was not loaded");
    QCOMPARE(main_screen()->availableGeometry(), QRect(0, 25, 1920, 1055));
    QCOMPARE(QGuiApplication::primaryScreen(), main_screen());
}

void TestFitWindow::init() {
    QCursor::setPos(main_screen()->geometry().center());
}

void TestFitWindow::cleanup() {
    set_screens(default_screens());
}

void TestFitWindow::target_screen_choice() {
    auto on_side = shown_at({2000, 100});
    auto on_main = shown_at({100, 100});
    QVERIFY(on_side && on_main);
    QCOMPARE(on_side->screen(), side_screen());

    // A visible window is on its own screen wherever the cursor is.
    QCOMPARE(_target_screen(on_side.get(), on_main.get()), side_screen());

    QDialog child_of_side(on_side.get());
    QCOMPARE(_target_screen(&child_of_side, nullptr), side_screen());
    // The parent is asked before the anchor.
    QDialog child_of_main(on_main.get());
    QCOMPARE(_target_screen(&child_of_main, on_side.get()), main_screen());

    QWidget orphan;
    QCOMPARE(_target_screen(&orphan, on_side.get()), side_screen());
    QCursor::setPos(side_screen()->geometry().center());
    QCOMPARE(_target_screen(&orphan, nullptr), side_screen());
    QCursor::setPos(main_screen()->geometry().center());
    QCOMPARE(_target_screen(&orphan, nullptr), main_screen());

    // A position set by the owner wins over the parent, when it is on a screen.
    child_of_main.resize(400, 300);
    child_of_main.move(2100, 100);
    QCOMPARE(_target_screen(&child_of_main, nullptr), side_screen());
    child_of_main.move(-5000, -5000);
    QCOMPARE(_target_screen(&child_of_main, nullptr), main_screen());
}

void TestFitWindow::frame_and_max_client_size() {
    // Nothing visible to measure: the fallback frame on the usable 1904×1039.
    QWidget hidden;
    QCOMPARE(_frame_margins(&hidden, nullptr), fallback_frame());
    QCOMPARE(max_client_size(&hidden), QSize(1888, 999));
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    QCOMPARE(max_client_size(&frameless), QSize(1904, 1039));

    // A hidden dialog takes the frame its visible parent's window reports.
    auto parent = shown_at({100, 100});
    QVERIFY(parent);
    const QMargins measured = parent->windowHandle()->frameMargins();
    QCOMPARE(measured, QMargins(2, 2, 2, 2));
    QDialog dialog(parent.get());
    QCOMPARE(_frame_margins(&dialog, nullptr), measured);
    QCOMPARE(max_client_size(&dialog), QSize(1900, 1035));
    // The dialog is left untouched.
    QVERIFY(!dialog.testAttribute(Qt::WA_Resized));
    QVERIFY(!dialog.testAttribute(Qt::WA_Moved));

    // A parent reporting no frame at all is passed over for the anchor's window.
    auto bare = shown_at({200, 200}, Qt::FramelessWindowHint);
    QVERIFY(bare);
    QVERIFY(bare->windowHandle()->frameMargins().isNull());
    QDialog under_bare(bare.get());
    QCOMPARE(_frame_margins(&under_bare, nullptr), fallback_frame());
    QCOMPARE(_frame_margins(&under_bare, parent.get()), measured);

    QCursor::setPos(side_screen()->geometry().center());
    QCOMPARE(max_client_size(&hidden), QSize(1008 - 16, 584 - 40));
}

void TestFitWindow::lost_anchor_falls_back_to_primary() {
    // A window that asks more than the side screen gives, anchored there.
    QWidget window;
    window.setMinimumSize(1200, 700);
    auto anchor = shown_at({2000, 100});
    QVERIFY(anchor);
    fit_window(&window, anchor.get());
    QCOMPARE(window.minimumSize(), QSize(1004, 580));

    // Once the anchor is gone the next pass sizes for the primary screen,
    // not for the screen under the cursor.
    anchor.reset();
    QCursor::setPos(side_screen()->geometry().center());
    fitter_of(&window)->fit();
    QCOMPARE(window.minimumSize(), QSize(1200, 700));
}

void TestFitWindow::sizes_hidden_dialog_data() {
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<bool>("on_side");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("natural size") << QSize(600, 500) << false << QSize(600, 500);
    QTest::newRow("larger than the screen") << QSize(2500, 1500) << false << QSize(1888, 999);
    // Parent on the side screen: its measured frame 2,2,2,2 on the usable 1008×584.
    QTest::newRow("parent on side screen") << QSize(2500, 1500) << true << QSize(1004, 580);
}

void TestFitWindow::sizes_hidden_dialog() {
    QFETCH(QSize, hint);
    QFETCH(bool, on_side);
    QFETCH(QSize, expected);
    auto parent = on_side ? shown_at({2000, 100}) : nullptr;
    BoxDialog d(hint, {400, 300}, parent.get());
    QCOMPARE(fit_window(d.dialog), d.dialog.data());
    QCOMPARE(d.dialog->size(), expected);
    QCOMPARE(fitter_of(d.dialog)->last_size(), std::optional(expected));
    QVERIFY(!d.dialog->isVisible());
}

void TestFitWindow::squeezes_tall_scroll_area_and_releases_it() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new Box({700, 1600}, {500, 1400});
    auto* area = new FitScrollArea(page);
    layout->addWidget(area);

    fit_window(&dialog);
    QCOMPARE(area->squeezed(), (Squeeze{false, true}));
    const int bar = area->verticalScrollBar()->sizeHint().width();
    QCOMPARE(dialog.size(), QSize(700 + bar, 999));

    // On a screen where the page fits whole, the next pass lets go again.
    RESHAPE_SCREENS({{"main", QRect(0, 25, 1920, 2000)}, {"side", QRect(1920, 0, 1024, 600)}});
    fitter_of(&dialog)->fit();
    QCOMPARE(area->squeezed(), (Squeeze{false, false}));
}

void TestFitWindow::requested_minimum_capped_and_restored() {
    QCursor::setPos(side_screen()->geometry().center());
    QWidget both;
    both.setMinimumSize(1200, 900);
    QWidget height_only;
    height_only.setMinimumHeight(700);
    fit_window(&both);
    fit_window(&height_only);
    QCOMPARE(both.minimumSize(), QSize(992, 544));
    QCOMPARE(height_only.minimumSize(), QSize(0, 544));

    RESHAPE_SCREENS({{"main", QRect(0, 25, 1920, 1055)}, {"side", QRect(1920, 0, 2560, 1440)}});
    fitter_of(&both)->fit();
    fitter_of(&height_only)->fit();
    QCOMPARE(both.minimumSize(), QSize(1200, 900));
    QCOMPARE(height_only.minimumSize(), QSize(0, 700));
}

void TestFitWindow::window_without_layout_keeps_its_size() {
    // No layout, no size hint: the toolkit's default size stays, never 0×0.
    QCursor::setPos(side_screen()->geometry().center());
    QWidget plain;
    const QSize before = plain.size();
    QVERIFY(before.width() > 0 && before.height() > 0 && before.width() <= 992 && before.height() <= 544);
    fit_window(&plain);
    QCOMPARE(plain.size(), before);
}

void TestFitWindow::one_fitter_per_window_keeps_or_replaces_anchor() {
    QWidget window, a, b;
    fit_window(&window, &a);
    fit_window(&window);
    QCOMPARE(window.findChildren<QObject*>(FITTER_NAME).size(), 1);
    QCOMPARE(fitter_of(&window)->anchor(), &a);
    fit_window(&window, &b);
    QCOMPARE(window.findChildren<QObject*>(FITTER_NAME).size(), 1);
    QCOMPARE(fitter_of(&window)->anchor(), &b);
    QCOMPARE(fitter_of(&window)->requested_min(), QSize(0, 0));
}

void TestFitWindow::centres_parentless_window_with_anchor() {
    // The anchor is hidden, so nothing measures a frame: 816×640 outside.
    QWidget anchor;
    BoxDialog d({800, 600});
    fit_window(d.dialog, &anchor);
    QCOMPARE(d.dialog->size(), QSize(800, 600));
    QCOMPARE(d.dialog->pos(), QPoint(552, 232));
    QVERIFY(d.dialog->testAttribute(Qt::WA_Moved));

    // Shown, the frame the platform draws (2 on each side) lies inside.
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    QTest::qWait(LATE_CHECK_MS + 50);
    QCOMPARE(d.dialog->pos(), QPoint(552, 232));
    QVERIFY(main_screen()->availableGeometry().contains(d.dialog->frameGeometry()));
}

void TestFitWindow::leaves_unplaced_windows_alone() {
    QWidget anchor;
    BoxDialog orphan({800, 600});
    fit_window(orphan.dialog);
    QVERIFY(!orphan.dialog->testAttribute(Qt::WA_Moved));

    auto parent = shown_at({100, 100});
    QVERIFY(parent);
    BoxDialog child({800, 600}, {400, 300}, parent.get());
    fit_window(child.dialog, &anchor);
    QVERIFY(!child.dialog->testAttribute(Qt::WA_Moved));
}

void TestFitWindow::clamps_window_placed_by_owner() {
    QWidget window;
    window.resize(800, 600);
    window.move(1800, 900);
    fit_window(&window);
    QCOMPARE(window.pos(), QPoint(1104, 440));
    QCOMPARE(window.size(), QSize(800, 600));
}

void TestFitWindow::check_after_show_pulls_frame_inside() {
    QWidget window;
    window.resize(812, 636);  // 816×640 with the offscreen frame
    fit_window(&window);
    // No native window before the first show: nothing to follow yet.
    QVERIFY(!fitter_of(&window)->watching());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(fitter_of(&window)->watching());
    QCOMPARE(fitter_of(&window)->watched_screen(), main_screen());

    window.hide();
    window.move(1500, 100);
    window.show();
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(1104, 100));

    // Above the task bar: pulled down to the available area.
    window.hide();
    window.move(300, 0);
    window.show();
    QTRY_COMPARE(window.frameGeometry().topLeft(), QPoint(300, 25));
}

void TestFitWindow::maximised_window_is_left_alone() {
    QWidget window;
    window.resize(800, 600);
    fit_window(&window);
    window.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(LATE_CHECK_MS + 50);
    const QRect before = window.geometry();
    fitter_of(&window)->fit(true);
    QCOMPARE(window.geometry(), before);
    QVERIFY(window.isMaximized());
}

void TestFitWindow::hidden_or_destroyed_window_ignores_pending_check() {
    // Moved by its owner after fitting, so the check would pull it back in.
    QWidget window;
    window.resize(812, 636);
    fit_window(&window);
    window.move(1500, 100);
    window.show();
    window.hide();  // before either check has run
    QTest::qWait(LATE_CHECK_MS + 50);
    QCOMPARE(window.pos(), QPoint(1500, 100));

    auto doomed = std::make_unique<QWidget>();
    doomed->resize(300, 200);
    fit_window(doomed.get());
    doomed->show();
    doomed.reset();
    QTest::qWait(LATE_CHECK_MS + 50);  // the pending checks die with it
}

void TestFitWindow::show_restarts_late_check() {
    QWidget window;
    window.resize(300, 200);
    fit_window(&window);
    QTimer* late = fitter_of(&window)->late_timer();
    window.show();
    QVERIFY(late->isActive());
    QTest::qWait(150);
    window.hide();
    window.show();
    QVERIFY(late->isActive());
    QVERIFY(late->remainingTime() > 110);
}

void TestFitWindow::follows_screen_and_grows_back() {
    BoxDialog d({1200, 700});
    fit_window(d.dialog);
    QCOMPARE(d.dialog->size(), QSize(1200, 700));
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    Fitter* fitter = fitter_of(d.dialog);
    QTRY_COMPARE(fitter->watched_screen(), main_screen());

    // Dragged onto the side screen: shrunk to it on the next turn.
    d.dialog->move(1940, 10);
    QTRY_COMPARE(fitter->watched_screen(), side_screen());
    QTRY_COMPARE(d.dialog->size(), QSize(1004, 580));

    // The old screen's changes no longer concern it: a pass would pull this
    // oversize window back into the side screen's limits.
    QTest::qWait(LATE_CHECK_MS + 50);
    d.dialog->resize(1010, 590);
    RESHAPE_SCREENS({{"main", QRect(0, 25, 1600, 900)}, {"side", QRect(1920, 0, 1024, 600)}});
    QTest::qWait(20);
    QCOMPARE(d.dialog->size(), QSize(1010, 590));
    d.dialog->resize(1004, 580);  // back to the size the fitter gave it

    // Its own screen grows: it returns to its natural size.
    RESHAPE_SCREENS({{"main", QRect(0, 25, 1600, 900)}, {"side", QRect(1920, 0, 1600, 1000)}});
    QTRY_COMPARE(d.dialog->size(), QSize(1200, 700));

    // A size the user chose is kept when the screen changes again.
    d.dialog->resize(1100, 650);
    RESHAPE_SCREENS({{"main", QRect(0, 25, 1600, 900)}, {"side", QRect(1920, 0, 1800, 1100)}});
    QTest::qWait(20);
    QCOMPARE(d.dialog->size(), QSize(1100, 650));
}

void TestFitWindow::screen_change_to_none_still_refits() {
    BoxDialog d({600, 400});
    fit_window(d.dialog);
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    Fitter* fitter = fitter_of(d.dialog);
    QTRY_VERIFY(fitter->watching());
    QTest::qWait(LATE_CHECK_MS + 50);
    // Oversize, so the pass shows by pulling it into the limits.
    d.dialog->resize(2000, 1200);
    fitter->_screen_changed(nullptr);
    QCOMPARE(fitter->watched_screen(), nullptr);
    QTRY_COMPARE(d.dialog->size(), QSize(1900, 1035));
}

void TestFitWindow::no_screen_changes_nothing() {
    BoxDialog d({600, 500});
    d.dialog->resize(300, 200);
    RESHAPE_SCREENS({});
    QCOMPARE(QGuiApplication::primaryScreen(), nullptr);
    QCOMPARE(max_client_size(d.dialog), QSize(NO_SCREEN_EXTENT, NO_SCREEN_EXTENT));
    fit_window(d.dialog);
    QCOMPARE(d.dialog->size(), QSize(300, 200));
    QVERIFY(!fitter_of(d.dialog)->last_size());
}

QTEST_MAIN(TestFitWindow)
#include "test_fit_window.moc"
