// Slices of work continued at the next turn of the event loop.
#include "core/next_turn.h"

#include <QtTest>

#include <memory>

class TestNextTurn : public QObject {
    Q_OBJECT
private slots:
    // A slice that starts a timer and continues its work: the timer that
    // fell due first runs first (a posted continuation would have gone
    // ahead of it, and every later link too).
    void a_due_timer_runs_between_two_links() {
        QObject context;
        QStringList order;
        QTimer other;
        other.setSingleShot(true);
        connect(&other, &QTimer::timeout, [&order] { order << QStringLiteral("timer"); });
        core::next_turn(&context, [&] {
            order << QStringLiteral("first");
            other.start(0);
            core::next_turn(&context, [&] { order << QStringLiteral("second"); });
        });
        QTRY_COMPARE(order.size(), 3);
        QCOMPARE(order, QStringList({QStringLiteral("first"), QStringLiteral("timer"), QStringLiteral("second")}));
    }

    void nothing_runs_once_the_context_is_gone() {
        auto context = std::make_unique<QObject>();
        bool ran = false;
        core::next_turn(context.get(), [&ran] { ran = true; });
        context.reset();
        bool later = false;
        QObject guard;
        core::next_turn(&guard, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(TestNextTurn)
#include "test_next_turn.moc"
