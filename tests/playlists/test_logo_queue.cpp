// The channel-logo queue driven by loaders the test releases one by one:
// the limit of five, sharing one loader per URL, the memory cache, the
// default icon, clearing while loaders run and the self-stopping timer.
#include "sidebar/logo_queue.h"

#include <QPixmap>
#include <QSemaphore>
#include <QtTest>

#include <memory>

using namespace sidebar;

// A loader that reports only when the test releases it. Like the real one
// it hands on the logo decoded: "bad" stands for a file that is no image.
class FakeLoader final : public QThread {
    Q_OBJECT
public:
    explicit FakeLoader(QString url) : url_(std::move(url)) {}
    void release(const QString& path) {
        path_ = path;
        gate_.release();
    }
Q_SIGNALS:
    void iconReady(const QString& url, const QString& path, const QImage& image);

protected:
    void run() override {
        gate_.acquire();
        QImage image;
        if (!path_.isEmpty() && path_ != u"bad"_qs) {
            image = QImage(48, 28, QImage::Format_ARGB32);
            image.fill(Qt::red);
        }
        Q_EMIT iconReady(url_, path_, image);
    }

private:
    QString url_;
    QString path_;
    QSemaphore gate_;
};

namespace {

QIcon solid_icon(Qt::GlobalColor colour) {
    QPixmap pm(48, 28);
    pm.fill(colour);
    return QIcon(pm);
}

struct Harness {
    std::map<QString, QIcon> icons;
    QList<QPointer<FakeLoader>> loaders;  // in the order they were made
    QStringList started;                  // URLs, in the order loaders were made
    QList<QPair<LogoRow, qint64>> applied;  // (row, icon cache key)
    QIcon good = solid_icon(Qt::red);
    QIcon fallback = solid_icon(Qt::gray);
    std::unique_ptr<LogoQueue> queue;

    Harness() {
        queue = std::make_unique<LogoQueue>(
            icons,
            [this](const QString& url, const core::RequestIdentity&, QObject* context, LogoQueue::Deliver deliver) -> QThread* {
                auto* loader = new FakeLoader(url);
                QObject::connect(loader, &FakeLoader::iconReady, context,
                                 [deliver](const QString& u, const QString& p, const QImage& i) { deliver(u, p, i); });
                loaders.append(loader);
                started.append(url);
                return loader;
            },
            [this](const LogoRow& row, const QIcon& icon, bool) { applied.append({row, icon.cacheKey()}); },
            [this](const QImage& image) -> std::optional<QIcon> {
                if (image.isNull()) return std::nullopt;
                return good;
            },
            [] { return core::RequestIdentity{}; });
        queue->default_icon = fallback;
    }
    ~Harness() {
        // Let every loader end so no thread outlives the test.
        for (const auto& l : std::as_const(loaders))
            if (l && l->isRunning()) l->release(QString());
        for (const auto& l : std::as_const(loaders))
            if (l) l->wait(2000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FakeLoader* loader_for(const QString& url) {
        const int i = started.lastIndexOf(url);
        return i < 0 ? nullptr : loaders[i].data();
    }
    void finish(const QString& url, const QString& path) {
        FakeLoader* l = loader_for(url);
        QVERIFY(l);
        QPointer<FakeLoader> guard(l);
        l->release(path);
        QTRY_VERIFY(guard.isNull() || guard->isFinished());
        QTRY_VERIFY(!queue->active_loaders.contains(url));
    }
    int applied_to(quint64 token) const {
        int n = 0;
        for (const auto& a : applied) n += a.first.token == token;
        return n;
    }
};

LogoRow row(int i) { return LogoRow{i, quint64(1000 + i)}; }
QString url(int i) { return QStringLiteral("http://logos/%1.png").arg(i); }

}  // namespace

class LogoQueueTest : public QObject {
    Q_OBJECT
private slots:
    void empty_url_is_ignored() {
        Harness h;
        h.queue->queue_icon(QString(), row(1));
        h.queue->start_icon_queue();
        QVERIFY(h.queue->icon_queue.isEmpty());
        QVERIFY(h.queue->pending_items.empty());
        QVERIFY(!h.queue->icon_queue_timer.isActive());
    }

    void at_most_five_loaders_in_order() {
        Harness h;
        for (int i = 0; i < 12; ++i) h.queue->queue_icon(url(i), row(i));
        QVERIFY(h.started.isEmpty());  // nothing loads before the first tick
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 5);
        QCOMPARE(h.started, (QStringList{url(0), url(1), url(2), url(3), url(4)}));
        QTest::qWait(120);  // further ticks start nothing while five run
        QCOMPARE(h.started.size(), 5);

        h.finish(url(2), u"ok"_qs);
        QTRY_COMPARE(h.started.size(), 6);
        QCOMPARE(h.started.last(), url(5));
        QCOMPARE(h.applied_to(row(2).token), 1);
        QVERIFY(h.icons.contains(url(2)));
    }

    void one_loader_serves_every_waiting_row() {
        Harness h;
        h.queue->queue_icon(url(1), row(1));
        h.queue->queue_icon(url(1), row(2));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 1);
        h.queue->queue_icon(url(1), row(3));  // joins while the loader runs
        h.queue->start_icon_queue();
        QTest::qWait(80);
        QCOMPARE(h.started.size(), 1);
        h.finish(url(1), u"ok"_qs);
        for (int i : {1, 2, 3}) QCOMPARE(h.applied_to(row(i).token), 1);
        for (const auto& a : h.applied) QCOMPARE(a.second, h.good.cacheKey());
        QTRY_VERIFY(!h.queue->icon_queue_timer.isActive());  // stops once nothing is left
    }

    void cached_logo_is_set_at_once() {
        Harness h;
        h.icons[url(7)] = h.good;
        h.queue->queue_icon(url(7), row(7));
        QCOMPARE(h.applied_to(row(7).token), 1);
        QVERIFY(h.queue->icon_queue.isEmpty());
        h.queue->start_icon_queue();
        QVERIFY(!h.queue->icon_queue_timer.isActive());
    }

    void failure_gives_the_default_and_is_retried() {
        Harness h;
        h.queue->queue_icon(url(1), row(1));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 1);
        h.finish(url(1), u"bad"_qs);  // a file that is no image
        QCOMPARE(h.applied.size(), 1);
        QCOMPARE(h.applied[0].second, h.fallback.cacheKey());
        QVERIFY(!h.icons.contains(url(1)));

        h.queue->queue_icon(url(1), row(2));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 2);  // a new loader tries again
        h.finish(url(1), QString());        // the loader could not get it
        QCOMPARE(h.applied_to(row(2).token), 1);
    }

    void clearing_detaches_running_loaders() {
        Harness h;
        for (int i = 0; i < 7; ++i) h.queue->queue_icon(url(i), row(i));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 5);
        h.queue->clear_icon_queue();
        QVERIFY(!h.queue->icon_queue_timer.isActive());
        QVERIFY(h.queue->icon_queue.isEmpty());
        QVERIFY(h.queue->pending_items.empty());
        QVERIFY(h.queue->active_loaders.empty());
        QCOMPARE(h.queue->abandoned_loaders.size(), 5);

        for (int i : {0, 1}) h.loader_for(url(i))->release(u"ok"_qs);
        QTRY_COMPARE(h.queue->abandoned_loaders.size(), 3);  // the finished two were released
        // Their results went nowhere.
        QVERIFY(h.applied.isEmpty());
        QVERIFY(h.icons.empty());

        // A new loader for a URL whose abandoned loader still runs starts normally.
        h.queue->queue_icon(url(3), row(30));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 6);
        h.loader_for(url(3))->release(u"ok"_qs);
        QTRY_COMPARE(h.applied_to(row(30).token), 1);
    }

    // A whole large playlist queues a row for nearly every channel, several
    // rows for some logos, in any order: each logo serves its own rows in the
    // order they came, and a queue that long is emptied at once and works
    // again afterwards.
    void a_long_queue_serves_each_logos_rows_in_order_and_empties() {
        Harness h;
        h.queue->max_concurrent_loaders = 1;
        constexpr int URLS = 3000;
        for (int i = 0; i < URLS; ++i) {
            h.queue->queue_icon(url(i), row(i));
            if (i % 3 == 0) h.queue->queue_icon(url(0), row(URLS + i));  // url(0) shared by many rows
        }
        QCOMPARE(h.queue->icon_queue.size(), URLS);
        QCOMPARE(h.queue->pending_items.size(), std::size_t(URLS));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 1);
        h.finish(url(0), u"ok"_qs);
        QList<quint64> tokens;
        for (const auto& a : std::as_const(h.applied)) tokens.append(a.first.token);
        QList<quint64> expected{row(0).token};
        for (int i = 0; i < URLS; i += 3) expected.append(row(URLS + i).token);
        QCOMPARE(tokens, expected);

        QTRY_COMPARE(h.started.size(), 2);
        h.queue->clear_icon_queue();
        QVERIFY(h.queue->icon_queue.isEmpty());
        QVERIFY(h.queue->pending_items.empty());
        h.applied.clear();
        h.queue->queue_icon(url(5), row(7));
        h.queue->queue_icon(url(5), row(8));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 3);
        h.finish(url(5), u"ok"_qs);
        QTRY_COMPARE(h.applied.size(), 2);
        QCOMPARE(h.applied[0].first, row(7));
        QCOMPARE(h.applied[1].first, row(8));
    }

    void shutdown_waits_for_detached_loaders() {
        Harness h;
        h.queue->queue_icon(url(1), row(1));
        h.queue->start_icon_queue();
        QTRY_COMPARE(h.started.size(), 1);
        QElapsedTimer t;
        t.start();
        h.queue->shutdown(50);
        QVERIFY(t.elapsed() < 1000);
        QVERIFY(!h.queue->icon_queue_timer.isActive());
        QCOMPARE(h.queue->abandoned_loaders.size(), 1);
    }
};

QTEST_MAIN(LogoQueueTest)
#include "test_logo_queue.moc"
