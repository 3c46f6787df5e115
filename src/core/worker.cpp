#include "core/worker.h"

#include "core/diagnostics.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace core {

namespace worker_detail {

// The end of a job as its owner sees it: set once run has returned.
class JobEnd {
public:
    void mark() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
    }
    bool done() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    // At most `msecs` milliseconds, or without limit; true once ended.
    bool wait(std::optional<int> msecs) {
        std::unique_lock lock(mutex_);
        if (msecs)
            done_cv_.wait_for(lock, std::chrono::milliseconds(std::max(0, *msecs)), [this] { return done_; });
        else
            done_cv_.wait(lock, [this] { return done_; });
        return done_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
};

// Runs a worker's job: no failure leaves its thread, each is logged.
template <class Job>
void run_caught(const QString& name, Job&& job) {
    try {
        job();
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[Worker]"), name, QStringLiteral("failed:"), QString::fromUtf8(e.what()));
    } catch (...) {
        core::debug_print(QStringLiteral("[Worker]"), name, QStringLiteral("failed"));
    }
}

}  // namespace worker_detail

struct DaemonWorker::ThreadState : worker_detail::JobEnd {};

DaemonWorker::DaemonWorker() : QObject(nullptr) {}

DaemonWorker::~DaemonWorker() {
    if (isRunning()) qWarning("DaemonWorker %s destroyed while its job runs", qPrintable(worker_name()));
}

QString DaemonWorker::worker_name() const {
    QString name = QString::fromLatin1(metaObject()->className());
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

void DaemonWorker::start() {
    if (_thread) return;  // one job per worker
    auto state = std::make_shared<ThreadState>();
    _thread = state;
    const QString name = worker_name();
    // The thread holds the worker until run has returned; the worker then goes
    // through deleteLater on its own thread, never while the job still runs.
    std::thread thread([this, state, name] {
        QThread::currentThread()->setObjectName(name);
        pthread_setname_np(pthread_self(), name.left(15).toUtf8().constData());
        worker_detail::run_caught(name, [this] { run(); });
        deleteLater();
        state->mark();
    });
    thread.detach();
}

bool DaemonWorker::isRunning() const { return _thread && !_thread->done(); }

bool DaemonWorker::wait(std::optional<int> msecs) { return !_thread || _thread->wait(msecs); }

void DaemonWorker::run() {
    core::debug_print(QStringLiteral("[Worker]"), worker_name(), QStringLiteral("failed: run is not implemented"));
}

struct PooledWorker::RunState : worker_detail::JobEnd {};

PooledWorker::PooledWorker() : QObject(nullptr) {}

PooledWorker::~PooledWorker() {
    // Only deleteLater after the job, or an owner's never started worker.
    if (isRunning()) qWarning("PooledWorker %s destroyed while its job runs", metaObject()->className());
}

void PooledWorker::start(QThreadPool& pool) {
    if (_state) return;  // one job per worker
    auto state = std::make_shared<RunState>();
    _state = state;
    // The job holds the worker until run has returned; the worker then goes
    // through deleteLater on its own thread, never while the job still runs.
    pool.start([this, state] {
        worker_detail::run_caught(QString::fromLatin1(metaObject()->className()), [this] { run(); });
        Q_EMIT finished();
        state->mark();
        // Nothing but this deletes a started worker, so it still stands here.
        deleteLater();
    });
}

bool PooledWorker::isRunning() const { return _state && !_state->done(); }

bool PooledWorker::wait(std::optional<int> msecs) { return !_state || _state->wait(msecs); }

QThreadPool& keeping_pool(QThreadPool& pool, int threads) {
    pool.setMaxThreadCount(threads);
    pool.setExpiryTimeout(-1);
    return pool;
}

WorkerThread::WorkerThread() : QThread(nullptr) {}

WorkerThread::~WorkerThread() {
    if (isRunning()) {
        cancel();
        wait();
    }
}

void delete_when_finished(QThread* worker) {
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
}

bool cancel_and_wait(const QList<QPointer<QObject>>& workers, int msecs) {
    for (const auto& w : workers) {
        if (auto* t = qobject_cast<WorkerThread*>(w.data())) t->cancel();
        else if (auto* p = qobject_cast<PooledWorker*>(w.data())) p->cancel();
        else if (auto* d = qobject_cast<DaemonWorker*>(w.data())) d->terminate();
    }
    const QDeadlineTimer deadline(msecs);
    bool all = true;
    for (const auto& w : workers) {
        const int left = int(std::max<qint64>(0, deadline.remainingTime()));
        if (auto* t = qobject_cast<QThread*>(w.data())) {
            if (t->isRunning() && !t->wait(QDeadlineTimer(left))) all = false;
        } else if (auto* d = qobject_cast<DaemonWorker*>(w.data())) {
            if (!d->wait(left)) all = false;
        } else if (auto* p = qobject_cast<PooledWorker*>(w.data())) {
            if (!p->wait(left)) all = false;
        }
    }
    return all;
}

bool cancel_set_and_wait(const QSet<QObject*>& workers, int msecs) {
    QList<QPointer<QObject>> guarded;
    for (QObject* w : workers) guarded.append(QPointer<QObject>(w));
    return cancel_and_wait(guarded, msecs);
}

}  // namespace core
