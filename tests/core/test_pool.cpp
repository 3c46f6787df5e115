// Jobs of ours on a pool thread: their results come back on the GUI thread,
// and while they run, paints do not wait for them.
#include "core/pool.h"

#include "support/pool_hold.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

class TestPool : public QObject {
    Q_OBJECT
private slots:
    // Qt's raster engine hands the pieces of a large blended fill to its
    // global thread pool and waits for them: with every thread of our pool
    // taken by a long job, such a paint still ends at once.
    void long_jobs_hold_up_no_paint() {
        const int threads = core::job_pool().maxThreadCount();
        int done = 0;
        const auto start_job = [&done](std::function<void()> job) {
            core::on_pool_then_gui(
                [job = std::move(job)] {
                    job();
                    return 1;
                },
                [&done](int n) { done += n; });
        };
        QImage image(64, 2000, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const bool ended = support::ends_while_pool_held(threads, start_job, [&image] {
            QPainter painter(&image);
            painter.fillRect(image.rect(), QColor(255, 0, 0, 60));
        });
        QVERIFY2(ended, "the paint waited for our jobs");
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
