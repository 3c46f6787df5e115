#include "config/secret_store.h"

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <chrono>
#include <condition_variable>

namespace config {

// ---- MemorySecretStore -------------------------------------------------

core::Result<std::optional<QString>> MemorySecretStore::read(const QString& key) {
    std::lock_guard lock(mutex_);
    if (!available_) return core::fail(QStringLiteral("No credential store available"));
    ++reads_;
    auto it = secrets_.constFind(key);
    if (it == secrets_.constEnd()) return std::optional<QString>();
    return std::optional<QString>(*it);
}

core::Result<void> MemorySecretStore::write(const QString& key, const QString& secret) {
    std::lock_guard lock(mutex_);
    if (!available_) return core::fail(QStringLiteral("No credential store available"));
    secrets_.insert(key, secret);
    ++writes_;
    return {};
}

core::Result<void> MemorySecretStore::remove(const QString& key) {
    std::lock_guard lock(mutex_);
    if (!available_) return core::fail(QStringLiteral("No credential store available"));
    if (secrets_.remove(key)) ++writes_;
    return {};
}

void MemorySecretStore::set_available(bool available) {
    std::lock_guard lock(mutex_);
    available_ = available;
}

QHash<QString, QString> MemorySecretStore::contents() const {
    std::lock_guard lock(mutex_);
    return secrets_;
}

int MemorySecretStore::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

int MemorySecretStore::reads() const {
    std::lock_guard lock(mutex_);
    return reads_;
}

// ---- RememberingSecretStore --------------------------------------------

RememberingSecretStore::RememberingSecretStore(std::shared_ptr<SecretStore> inner) : inner_(std::move(inner)) {}

core::Result<std::optional<QString>> RememberingSecretStore::read(const QString& key) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = known_.constFind(key); it != known_.constEnd()) return *it;
    }
    auto answer = inner_->read(key);
    std::lock_guard lock(mutex_);
    if (answer) known_.insert(key, *answer);
    return answer;
}

core::Result<void> RememberingSecretStore::write(const QString& key, const QString& secret) {
    auto done = inner_->write(key, secret);
    std::lock_guard lock(mutex_);
    if (done) known_.insert(key, secret);
    else known_.remove(key);
    return done;
}

core::Result<void> RememberingSecretStore::remove(const QString& key) {
    auto done = inner_->remove(key);
    std::lock_guard lock(mutex_);
    if (done) known_.insert(key, std::nullopt);
    else known_.remove(key);
    return done;
}

void RememberingSecretStore::forget() {
    std::lock_guard lock(mutex_);
    known_.clear();
}

// ---- KeychainSecretStore -----------------------------------------------

namespace {

// The one thread that talks to QtKeychain. Its jobs report through the
// thread's own event loop, which the caller never has to spin.
class KeychainThread {
public:
    static KeychainThread* instance() {
        static std::mutex mutex;
        static KeychainThread* made = nullptr;
        static bool stopped = false;
        std::lock_guard lock(mutex);
        if (stopped) return nullptr;
        if (!made) {
            made = new KeychainThread;
            qAddPostRoutine([] {
                std::lock_guard inner(mutex);
                if (!made) return;
                made->thread_.quit();
                made->thread_.wait(3000);
                stopped = true;  // the thread object stays: a late request simply fails
            });
        }
        return made;
    }

    QObject* context() { return context_; }

private:
    KeychainThread() {
        thread_.setObjectName(QStringLiteral("keychain"));
        context_ = new QObject;
        context_->moveToThread(&thread_);
        QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
        thread_.start();
    }

    QThread thread_;
    QObject* context_ = nullptr;
};

struct Reply {
    std::mutex mutex;
    std::condition_variable done_cv;
    bool done = false;
    QKeychain::Error error = QKeychain::NoError;
    QString error_text;
    QString data;
};

enum class Op { Read, Write, Remove };

std::shared_ptr<Reply> run_job(const QString& service, Op op, const QString& key, const QString& secret,
                               int timeout_ms, QString* failure) {
    KeychainThread* worker = KeychainThread::instance();
    if (!worker || !QCoreApplication::instance()) {
        *failure = QStringLiteral("Credential store is not running");
        return nullptr;
    }
    auto reply = std::make_shared<Reply>();
    QObject* ctx = worker->context();
    const bool posted = QMetaObject::invokeMethod(
        ctx,
        [reply, service, op, key, secret, ctx] {
            QKeychain::Job* job = nullptr;
            switch (op) {
            case Op::Read: job = new QKeychain::ReadPasswordJob(service); break;
            case Op::Write: {
                auto* w = new QKeychain::WritePasswordJob(service);
                w->setTextData(secret);
                job = w;
                break;
            }
            case Op::Remove: job = new QKeychain::DeletePasswordJob(service); break;
            }
            job->setAutoDelete(true);
            job->setInsecureFallback(false);
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, ctx, [reply, op](QKeychain::Job* j) {
                std::lock_guard lock(reply->mutex);
                reply->error = j->error();
                reply->error_text = j->errorString();
                if (op == Op::Read && j->error() == QKeychain::NoError)
                    reply->data = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
                reply->done = true;
                reply->done_cv.notify_all();
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!posted) {
        *failure = QStringLiteral("Credential store is not running");
        return nullptr;
    }
    std::unique_lock lock(reply->mutex);
    if (!reply->done_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return reply->done; })) {
        *failure = QStringLiteral("Credential store did not answer in time");
        return nullptr;
    }
    return reply;
}

QString describe(const Reply& reply) {
    return reply.error_text.isEmpty() ? QStringLiteral("Credential store error %1").arg(int(reply.error))
                                      : reply.error_text;
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(QString service, int timeout_ms)
    : service_(std::move(service)), timeout_ms_(timeout_ms) {}

core::Result<std::optional<QString>> KeychainSecretStore::read(const QString& key) {
    QString failure;
    auto reply = run_job(service_, Op::Read, key, {}, timeout_ms_, &failure);
    if (!reply) return core::fail(failure);
    if (reply->error == QKeychain::EntryNotFound) return std::optional<QString>();
    if (reply->error != QKeychain::NoError) return core::fail(describe(*reply), int(reply->error));
    return std::optional<QString>(reply->data);
}

core::Result<void> KeychainSecretStore::write(const QString& key, const QString& secret) {
    QString failure;
    auto reply = run_job(service_, Op::Write, key, secret, timeout_ms_, &failure);
    if (!reply) return core::fail(failure);
    if (reply->error != QKeychain::NoError) return core::fail(describe(*reply), int(reply->error));
    return {};
}

core::Result<void> KeychainSecretStore::remove(const QString& key) {
    QString failure;
    auto reply = run_job(service_, Op::Remove, key, {}, timeout_ms_, &failure);
    if (!reply) return core::fail(failure);
    if (reply->error != QKeychain::NoError && reply->error != QKeychain::EntryNotFound)
        return core::fail(describe(*reply), int(reply->error));
    return {};
}

QString default_secret_service() { return QStringLiteral("Tavrin"); }

}  // namespace config
