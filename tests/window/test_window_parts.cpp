// The window's small parts on their own: the recording badge and the guard
// that keeps menu entries from moving into the macOS application menu.
#include "window/menu_role_guard.h"
#include "area/recording_indicator.h"

#include <QAction>
#include <QBitmap>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class TestWindowParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void painted_dot_is_a_red_disc_with_clear_corners() {
        const QImage dot = RecordingIndicator::painted_dot();
        QCOMPARE(dot.size(), QSize(20, 20));
        QCOMPARE(dot.pixelColor(10, 10), QColor(255, 0, 0));
        for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)}) {
            QCOMPARE(dot.pixelColor(corner).alpha(), 0);
        }
    }

    void badge_mask_is_the_dot() {
        QWidget parent;
        RecordingIndicator badge(&parent);
        QCOMPARE(badge.size(), QSize(20, 20));
        QVERIFY(badge.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!badge.autoFillBackground());
        QVERIFY(badge.hasScaledContents());
        QVERIFY(!badge.pixmap().isNull());
        const QRegion mask = badge.mask();
        QVERIFY(!mask.isEmpty());
        QVERIFY(mask.contains(QPoint(10, 10)));
        QVERIFY(mask.contains(QPoint(10, 1)));
        for (const QPoint corner : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)}) {
            QVERIFY2(!mask.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        }
        // The mask never reaches beyond the badge itself.
        QVERIFY(QRect(0, 0, 20, 20).contains(mask.boundingRect()));
    }

    void painted_dot_mask_matches_its_alpha() {
        const QImage dot = RecordingIndicator::painted_dot();
        const QRegion mask(QBitmap::fromImage(dot.createAlphaMask()));
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const int alpha = dot.pixelColor(x, y).alpha();
                if (alpha == 255) {
                    QVERIFY(mask.contains(QPoint(x, y)));
                } else if (alpha == 0) {
                    QVERIFY(!mask.contains(QPoint(x, y)));
                }
            }
        }
    }

    void guard_settles_existing_and_later_actions() {
        QMenuBar bar;
        QMenu* file = bar.addMenu(QStringLiteral("File"));
        QAction* quit = file->addAction(QStringLiteral("Quit"));
        auto* guard = new MacMenuRoleGuard(&bar);
        QCOMPARE(guard->parent(), &bar);
        QCOMPARE(quit->menuRole(), QAction::NoRole);
        QVERIFY(file->property(MacMenuRoleGuard::MARK).toBool());

        // Actions and sub-menus added later are settled as they come.
        QAction* about = file->addAction(QStringLiteral("About"));
        QCOMPARE(about->menuRole(), QAction::NoRole);
        QMenu* sub = file->addMenu(QStringLiteral("More"));
        QVERIFY(sub->property(MacMenuRoleGuard::MARK).toBool());
        QAction* prefs = sub->addAction(QStringLiteral("Preferences..."));
        QCOMPARE(prefs->menuRole(), QAction::NoRole);
        QMenu* later = bar.addMenu(QStringLiteral("Help"));
        QAction* about_qt = later->addAction(QStringLiteral("About Qt"));
        QCOMPARE(about_qt->menuRole(), QAction::NoRole);
    }

    void guard_keeps_explicit_roles_and_passes_events() {
        QMenuBar bar;
        auto* guard = new MacMenuRoleGuard(&bar);
        QMenu* view = bar.addMenu(QStringLiteral("View"));
        QAction* prefs = new QAction(QStringLiteral("Preferences"), &bar);
        prefs->setMenuRole(QAction::PreferencesRole);
        view->addAction(prefs);
        view->addAction(QStringLiteral("Other"));
        QCOMPARE(prefs->menuRole(), QAction::PreferencesRole);
        // A role set back to the heuristic one after adding stays until the
        // next addition to that menu.
        prefs->setMenuRole(QAction::TextHeuristicRole);
        QCOMPARE(prefs->menuRole(), QAction::TextHeuristicRole);
        view->addAction(QStringLiteral("Third"));
        QCOMPARE(prefs->menuRole(), QAction::NoRole);
        QEvent event(QEvent::ActionAdded);
        QVERIFY(!guard->eventFilter(view, &event));
    }

    void watching_twice_installs_one_filter() {
        struct CountingGuard : MacMenuRoleGuard {
            using MacMenuRoleGuard::MacMenuRoleGuard;
            int added = 0;
            bool eventFilter(QObject* obj, QEvent* event) override {
                added += event->type() == QEvent::ActionAdded;
                return MacMenuRoleGuard::eventFilter(obj, event);
            }
        };
        QMenuBar bar;
        QMenu* menu = bar.addMenu(QStringLiteral("Play"));
        auto* guard = new CountingGuard(&bar);
        // Reached through the menu bar already, and twice more by hand.
        guard->watch(menu);
        guard->watch(menu);
        guard->added = 0;
        menu->addAction(QStringLiteral("Pause"));
        QCOMPARE(guard->added, 1);
    }
};

QTEST_MAIN(TestWindowParts)
#include "test_window_parts.moc"
