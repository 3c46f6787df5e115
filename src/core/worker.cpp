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

struct DaemonWorker::ThreadState {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
};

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
        try {
            run();
        } catch (const std::exception& e) {
            core::debug_print(QStringLiteral("[Worker]"), name, QStringLiteral("failed:"), QString::fromUtf8(e.what()));
        } catch (...) {
            core::debug_print(QStringLiteral("[Worker]"), name, QStringLiteral("failed"));
        }
        deleteLater();
        {
            std::lock_guard lock(state->mutex);
            state->done = true;
        }
        state->done_cv.notify_all();
    });
    thread.detach();
}

bool DaemonWorker::isRunning() const {
    if (!_thread) return false;
    std::lock_guard lock(_thread->mutex);
    return !_thread->done;
}

bool DaemonWorker::wait(std::optional<int> msecs) {
    if (!_thread) return true;
    std::unique_lock lock(_thread->mutex);
    if (msecs)
        _thread->done_cv.wait_for(lock, std::chrono::milliseconds(std::max(0, *msecs)), [this] { return _thread->done; });
    else
        _thread->done_cv.wait(lock, [this] { return _thread->done; });
    return _thread->done;
}

void DaemonWorker::run() {
    core::debug_print(QStringLiteral("[Worker]"), worker_name(), QStringLiteral("failed: run is not implemented"));
}

struct PooledWorker::RunState {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
};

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
        try {
            run();
        } catch (const std::exception& e) {
            core::debug_print(QStringLiteral("[Worker]"), QString::fromLatin1(metaObject()->className()),
                              QStringLiteral("failed:"), QString::fromUtf8(e.what()));
        } catch (...) {
            core::debug_print(QStringLiteral("[Worker]"), QString::fromLatin1(metaObject()->className()),
                              QStringLiteral("failed"));
        }
        Q_EMIT finished();
        {
            std::lock_guard lock(state->mutex);
            state->done = true;
        }
        state->done_cv.notify_all();
        // Nothing but this deletes a started worker, so it still stands here.
        deleteLater();
    });
}

bool PooledWorker::isRunning() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return !_state->done;
}

bool PooledWorker::wait(std::optional<int> msecs) {
    if (!_state) return true;
    const std::shared_ptr<RunState> state = _state;  // the worker may go once done
    std::unique_lock lock(state->mutex);
    if (msecs)
        state->done_cv.wait_for(lock, std::chrono::milliseconds(std::max(0, *msecs)), [&] { return state->done; });
    else
        state->done_cv.wait(lock, [&] { return state->done; });
    return state->done;
}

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
