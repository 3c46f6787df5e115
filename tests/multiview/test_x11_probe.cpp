// The window probe: its text and answer from a scripted window system, its
// switch-off, and the real thing on the X server the tests run under.
#include "multiview/x11_probe.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

#include <map>
#include <vector>

using namespace multiview;

namespace {

// A window system of a few windows. Each window has its attributes (absent:
// not readable) and its children (absent: tree not readable).
struct FakeX {
    std::map<unsigned long, WA> windows;
    std::map<unsigned long, std::vector<unsigned long>> trees;
    int frees = 0;
    int queries = 0;

    X11Lib lib() {
        X11Lib l;
        l.XGetWindowAttributes = [this](void*, unsigned long w, WA* out) {
            ++queries;
            auto it = windows.find(w);
            if (it == windows.end()) return 0;
            *out = it->second;
            return 1;
        };
        l.XQueryTree = [this](void*, unsigned long w, unsigned long* root, unsigned long* parent, unsigned long** kids,
                              unsigned* n) {
            auto it = trees.find(w);
            if (it == trees.end()) return 0;
            *root = 1;
            *parent = 1;
            *n = unsigned(it->second.size());
            *kids = it->second.empty() ? nullptr : it->second.data();
            return 1;
        };
        l.XFree = [this](void*) {
            ++frees;
            return 1;
        };
        return l;
    }
};

constexpr unsigned long CONTAINER = 0x3a00007;
constexpr unsigned long CHILD = 0x3a0000b;

void use(std::optional<X11Lib> lib, std::function<void(X11Probe&)> loader = {}) {
    X11_PROBE.lib = std::move(lib);
    X11_PROBE.dpy = nullptr;
    X11_PROBE.off = false;
    X11_PROBE.loader = std::move(loader);
}

}  // namespace

class X11ProbeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { use(std::nullopt, &load_qt_xcb); }

    void descriptions_data() {
        QTest::addColumn<int>("container_state");
        QTest::addColumn<QList<int>>("children");  // map state per child; -1: child not readable
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mapped");
        QTest::newRow("viewable with its video")
            << 2 << QList<int>{2} << "container 0x3a00007 640x360 VIEWABLE; video 0x3a0000b 640x360+0+0 VIEWABLE" << true;
        QTest::newRow("no children") << 2 << QList<int>{}
                                     << "container 0x3a00007 640x360 VIEWABLE; NO VIDEO WINDOW INSIDE IT" << true;
        QTest::newRow("unviewable") << 1 << QList<int>{2}
                                    << "container 0x3a00007 640x360 UNVIEWABLE; video 0x3a0000b 640x360+0+0 VIEWABLE"
                                    << false;
        QTest::newRow("unmapped") << 0 << QList<int>{} << "container 0x3a00007 640x360 UNMAPPED; NO VIDEO WINDOW INSIDE IT"
                                  << false;
        QTest::newRow("unknown state") << 3 << QList<int>{} << "container 0x3a00007 640x360 ?; NO VIDEO WINDOW INSIDE IT"
                                       << false;
        // Only the container's own state counts.
        QTest::newRow("viewable, child unmapped")
            << 2 << QList<int>{0} << "container 0x3a00007 640x360 VIEWABLE; video 0x3a0000b 640x360+0+0 UNMAPPED" << true;
        QTest::newRow("one child unreadable")
            << 2 << QList<int>{-1, 2} << "container 0x3a00007 640x360 VIEWABLE; video 0x3a0000c 640x360+0+0 VIEWABLE"
            << true;
        // Children that exist but cannot be read are no "NO VIDEO" case.
        QTest::newRow("no child readable") << 2 << QList<int>{-1} << "container 0x3a00007 640x360 VIEWABLE" << true;
    }
    void descriptions() {
        QFETCH(int, container_state);
        QFETCH(QList<int>, children);
        QFETCH(QString, text);
        QFETCH(bool, mapped);
        FakeX x;
        x.windows[CONTAINER] = WA{0, 0, 640, 360, container_state};
        std::vector<unsigned long>& kids = x.trees[CONTAINER];
        for (int i = 0; i < children.size(); ++i) {
            kids.push_back(CHILD + unsigned(i));
            if (children[i] >= 0) x.windows[CHILD + unsigned(i)] = WA{0, 0, 640, 360, children[i]};
        }
        use(x.lib());
        QCOMPARE(describe_video_window(CONTAINER), text);
        QCOMPARE(window_is_mapped(CONTAINER), mapped);
        // The children array is released once per query, and only when there is one.
        QCOMPARE(x.frees, children.isEmpty() ? 0 : 2);
        QVERIFY(!X11_PROBE.off);
    }

    void child_position_and_ids_in_lower_case_hex() {
        FakeX x;
        x.windows[0x7] = WA{0, 0, 10, 20, 2};
        x.windows[0xABCDEF] = WA{-3, 4, 5, 6, 1};
        x.trees[0x7] = {0xABCDEF};
        use(x.lib());
        QCOMPARE(describe_video_window(0x7), QStringLiteral("container 0x7 10x20 VIEWABLE; video 0xabcdef 5x6+-3+4 UNVIEWABLE"));
    }

    void unreadable_windows_count_as_mapped_and_keep_the_probe_on_data() {
        QTest::addColumn<bool>("container_readable");
        QTest::addColumn<QString>("text");
        QTest::newRow("container") << false << "(container not readable)";
        QTest::newRow("tree") << true << "(could not read the window tree)";
    }
    void unreadable_windows_count_as_mapped_and_keep_the_probe_on() {
        QFETCH(bool, container_readable);
        QFETCH(QString, text);
        FakeX x;
        if (container_readable) x.windows[CONTAINER] = WA{0, 0, 1, 1, 0};
        use(x.lib());
        QCOMPARE(describe_video_window(CONTAINER), text);
        QVERIFY(window_is_mapped(CONTAINER));
        QCOMPARE(x.frees, 0);
        QVERIFY(!X11_PROBE.off);
    }

    void missing_call_is_a_probe_failure_tried_again_next_time() {
        FakeX x;
        x.windows[CONTAINER] = WA{0, 0, 640, 360, 0};
        x.trees[CONTAINER] = {};
        X11Lib lib = x.lib();
        lib.XQueryTree = nullptr;
        use(lib);
        QCOMPARE(describe_video_window(CONTAINER), QStringLiteral("(probe failed: XQueryTree is not available)"));
        QVERIFY(window_is_mapped(CONTAINER));
        QVERIFY(!X11_PROBE.off);
        const int before = x.queries;
        describe_video_window(CONTAINER);
        QVERIFY(x.queries > before);
    }

    void window_id_zero_touches_nothing() {
        int loads = 0;
        use(std::nullopt, [&](X11Probe&) { ++loads; });
        QCOMPARE(describe_video_window(0), QString());
        QVERIFY(window_is_mapped(0));
        QCOMPARE(loads, 0);
        QVERIFY(!X11_PROBE.off);
    }

    void no_library_switches_the_probe_off_for_good() {
        int loads = 0;
        use(std::nullopt, [&](X11Probe&) { ++loads; });
        QCOMPARE(describe_video_window(CONTAINER), QString());
        QVERIFY(X11_PROBE.off);
        QCOMPARE(loads, 1);
        QVERIFY(window_is_mapped(CONTAINER));
        QCOMPARE(describe_video_window(CONTAINER), QString());
        QCOMPARE(loads, 1);
    }

    // On the X server the tests run under, through Qt's own connection.
    void real_windows_on_the_x_server() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs the xcb platform");
        use(std::nullopt, &load_qt_xcb);

        QWidget top;
        top.resize(320, 200);
        auto* video = new QWidget(&top);
        video->setAttribute(Qt::WA_NativeWindow);
        video->setGeometry(10, 10, 160, 90);
        const auto wid = static_cast<unsigned long long>(video->winId());
        QVERIFY(wid != 0);
        // Made but never shown: not viewable.
        QVERIFY(describe_video_window(wid).startsWith(QStringLiteral("container 0x") + QString::number(wid, 16)));
        QVERIFY(!window_is_mapped(wid));

        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QTRY_VERIFY(window_is_mapped(wid));
        const QString text = describe_video_window(wid);
        QVERIFY2(text.startsWith(QStringLiteral("container 0x") + QString::number(wid, 16) + QStringLiteral(" 160x90 VIEWABLE")),
                 qPrintable(text));
        QVERIFY(!X11_PROBE.off);

        // A window that is gone is an error reply, never the end of the process.
        auto* gone = new QWidget(&top);
        gone->setAttribute(Qt::WA_NativeWindow);
        const auto gone_id = static_cast<unsigned long long>(gone->winId());
        delete gone;
        QCOMPARE(describe_video_window(gone_id), QStringLiteral("(container not readable)"));
        QVERIFY(window_is_mapped(gone_id));
        QVERIFY(window_is_mapped(wid));
    }

    void other_platforms_have_no_library() {
        X11Probe probe;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            load_qt_xcb(probe);
            QVERIFY(probe.lib && probe.dpy);
        } else {
            load_qt_xcb(probe);
            QVERIFY(!probe.lib);
        }
    }
};

QTEST_MAIN(X11ProbeTest)
#include "test_x11_probe.moc"
