// Jobs of ours on a pool thread: their results come back on the GUI thread,
// and while they run, paints do not wait for them.
#include "core/pool.h"

#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

class TestPool : public QObject {
    Q_OBJECT
private slots:
    // Qt's raster engine hands the pieces of a large blended fill to its
    // global thread pool and waits for them: with every thread of our pool
    // taken by a long job, such a paint still ends at once.
    void long_jobs_hold_up_no_paint() {
        const int threads = core::job_pool().maxThreadCount();
        QSemaphore started;
        QSemaphore hold;
        int done = 0;
        for (int i = 0; i < threads; ++i) {
            core::on_pool_then_gui(
                [&] {
                    started.release();
                    hold.acquire();
                    return 1;
                },
                [&done](int n) { done += n; });
        }
        started.acquire(threads);
        // The jobs are let go after at most five seconds, so a paint that
        // waits for them ends the test instead of hanging it.
        std::atomic<bool> painted{false};
        std::atomic<bool> released{false};
        std::thread keeper([&] {
            for (int i = 0; i < 100 && !painted; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            released = true;
            hold.release(threads);
        });

        QImage image(64, 2000, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.fillRect(image.rect(), QColor(255, 0, 0, 60));
        }
        const bool waited = released;
        painted = true;
        keeper.join();
        QVERIFY2(!waited, "the paint waited for our jobs");
        QVERIFY(QColor(image.pixel(10, 1900)).green() < 255);
        QTRY_COMPARE(done, threads);
    }

    void a_freed_value_goes_on_a_pool_thread() {
        struct Marker {
            std::atomic<QThread*>* where;
            bool armed = true;
            Marker(std::atomic<QThread*>* w) : where(w) {}
            Marker(Marker&& o) noexcept : where(o.where) { o.armed = false; }
            ~Marker() {
                if (armed) *where = QThread::currentThread();
            }
        };
        std::atomic<QThread*> where{nullptr};
        core::destroy_on_pool(Marker(&where));
        QTRY_VERIFY(where.load() != nullptr);
        QVERIFY(where.load() != QThread::currentThread());
    }
};

QTEST_MAIN(TestPool)
#include "test_pool.moc"
