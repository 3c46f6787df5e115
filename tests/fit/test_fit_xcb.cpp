// Window fitting on a real X server without a window manager (Xvfb): nothing
// reports a frame there, so the fallback frame must take its place.
#include "fit/screen_fit.h"
#include "fit_widgets.h"

#include <QtTest>

using namespace fit;
using namespace fit_test;

class TestFitXcb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fallback_frame_without_window_manager();
};

void TestFitXcb::fallback_frame_without_window_manager() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the X11 platform");
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QVERIFY(owner.windowHandle()->frameMargins().isNull());
    QCOMPARE(_frame_margins(&owner, nullptr), fallback_frame());

    // A dialog of the owner, larger than the screen, fitted with that frame.
    BoxDialog d({5000, 4000}, {400, 300}, &owner);
    QScreen* screen = owner.screen();
    const QRect available = screen->availableGeometry();
    const QSize expected(available.width() - 2 * SCREEN_MARGIN - 16, available.height() - 2 * SCREEN_MARGIN - 40);
    QCOMPARE(max_client_size(d.dialog), expected);
    fit_window(d.dialog);
    QCOMPARE(d.dialog->size(), expected);

    d.dialog->move(available.right() - 100, available.top() + 50);
    d.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
    QTRY_VERIFY(available.contains(d.dialog->frameGeometry()));
}

QTEST_MAIN(TestFitXcb)
#include "test_fit_xcb.moc"
