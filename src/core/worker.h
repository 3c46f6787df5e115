// The worker model shared by every background job. Workers are created on the
// GUI thread, given their whole job in the constructor, report only through
// queued signals (a resultReady/error pair by convention) and fall silent once
// cancelled. A running thread is never destroyed: workers have no Qt parent
// and delete themselves when their job has ended; owners keep QPointers.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <optional>

namespace core {

// A QObject that runs one job on a plain background thread which does not
// hold up the process's exit. It offers the small QThread interface owners
// use (start, isRunning, terminate, wait). terminate only silences the
// worker: the job runs to its end, and its emissions through _emit are
// dropped. Once started, the worker deletes itself (deleteLater, on the
// thread it belongs to) after run has returned, so the owner may drop it at
// any time; a worker that was never started is the owner's to delete. Create
// workers with new: a started one must not live on the stack.
class DaemonWorker : public QObject {
    Q_OBJECT
public:
    DaemonWorker();
    ~DaemonWorker() override;

    // Starts the job on a thread named after the class ("JsonObjectFetcher");
    // a second call does nothing.
    void start();
    // True from the return of start until run has returned.
    bool isRunning() const;
    // Sets _cancelled and nothing else.
    void terminate() { _cancelled.store(true); }
    // Waits for the job to end, at most `msecs` milliseconds (without limit
    // when absent); true when the worker is no longer running.
    bool wait(std::optional<int> msecs = std::nullopt);

    // The class name without namespace: the name of the job's thread.
    QString worker_name() const;

    std::atomic<bool> _cancelled{false};

protected:
    // The job; runs on the background thread. The base has none: it reports a
    // not-implemented failure through the log and emits nothing.
    virtual void run();

    // Emits `signal(args...)` unless the worker was cancelled by now.
    template <class Obj, class... Params, class... Args>
    void _emit(void (Obj::*signal)(Params...), Args&&... args) {
        if (_cancelled.load()) return;
        (static_cast<Obj*>(this)->*signal)(std::forward<Args>(args)...);
    }

private:
    struct ThreadState;
    std::shared_ptr<ThreadState> _thread;  // absent until start
};

// Base of the QThread workers that can be cancelled: cancel sets _cancelled,
// which the job tests at its checkpoints and right before every emission.
class WorkerThread : public QThread {
    Q_OBJECT
public:
    WorkerThread();
    // Owners never delete a running worker; should one do so anyway, the job is
    // cancelled and waited for rather than the process aborted.
    ~WorkerThread() override;

    // Callable from any thread, any number of times; invokable so that
    // owners holding workers as plain QObjects can cancel them by name.
    Q_INVOKABLE void cancel() { _cancelled.store(true); }
    bool is_cancelled() const { return _cancelled.load(); }

    std::atomic<bool> _cancelled{false};
};

// A cancellable job run on a thread of `pool` instead of one of its own,
// for short jobs that come one after another (a detail page's request, its
// artwork). A thread of their own each left the memory the job freed in an
// allocator arena of that thread, up to a few MB a job, and new threads
// kept taking new arenas: browsing a panel's movies grew the process by
// gigabytes. The pool's threads stay, and with them the few arenas they use.
// The contract is a WorkerThread's: cancel sets _cancelled, which the job
// tests at its checkpoints and right before every emission; `finished`
// follows the end of run (cancelled or not), and the worker then deletes
// itself (deleteLater, on the thread it belongs to), so owners keep
// QPointers. A worker that was never started is the owner's to delete.
class PooledWorker : public QObject {
    Q_OBJECT
public:
    PooledWorker();
    ~PooledWorker() override;

    // Queues run on `pool`; a second call does nothing.
    void start(QThreadPool& pool);
    // True from the return of start until run has returned.
    bool isRunning() const;
    // Waits for the job to end, at most `msecs` milliseconds (without limit
    // when absent); true when the worker is no longer running.
    bool wait(std::optional<int> msecs = std::nullopt);

    Q_INVOKABLE void cancel() { _cancelled.store(true); }
    bool is_cancelled() const { return _cancelled.load(); }

    std::atomic<bool> _cancelled{false};

signals:
    // run has returned; emitted from the pool's thread.
    void finished();

protected:
    // The job; runs on a thread of the pool.
    virtual void run() = 0;

private:
    struct RunState;
    std::shared_ptr<RunState> _state;  // absent until start
};

// A pool whose threads never expire, for PooledWorker jobs: a thread that
// ended and a new one in its place would take a new arena again.
// `threads` bounds how many jobs run at once; more wait their turn.
QThreadPool& keeping_pool(QThreadPool& pool, int threads);

// Makes a QThread worker delete itself once it has finished. Owners call it
// before start and keep only a QPointer.
void delete_when_finished(QThread* worker);

// Cancels the workers (WorkerThread::cancel, or terminate on a
// DaemonWorker) and waits for them together at most `msecs` milliseconds.
// Returns true when all have ended; those still running are left to end
// and delete themselves.
bool cancel_and_wait(const QList<QPointer<QObject>>& workers, int msecs);
// The same for an owner's set of running workers.
bool cancel_set_and_wait(const QSet<QObject*>& workers, int msecs);

}  // namespace core
