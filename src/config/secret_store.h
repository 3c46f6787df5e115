// Where the user's secrets (account and proxy passwords, the parental PIN)
// live instead of config.json. The store behind this interface is the
// platform's credential store in the program, an in-memory one in unit tests.
// Calls block until the answer is in; every implementation is thread-safe.
#pragma once

#include "core/result.h"

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

namespace config {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The secret under `key`; nullopt when there is none. An error means the
    // store could not be asked (no store, locked, timed out).
    virtual core::Result<std::optional<QString>> read(const QString& key) = 0;
    virtual core::Result<void> write(const QString& key, const QString& secret) = 0;
    // Removing a key that holds nothing is no error.
    virtual core::Result<void> remove(const QString& key) = 0;
};

// Secrets in a map, for tests; can pretend to be unreachable.
class MemorySecretStore final : public SecretStore {
public:
    core::Result<std::optional<QString>> read(const QString& key) override;
    core::Result<void> write(const QString& key, const QString& secret) override;
    core::Result<void> remove(const QString& key) override;

    void set_available(bool available);
    QHash<QString, QString> contents() const;
    int writes() const;  // successful writes and removals so far
    int reads() const;   // questions answered, found or not

private:
    mutable std::mutex mutex_;
    QHash<QString, QString> secrets_;
    bool available_ = true;
    int writes_ = 0;
    int reads_ = 0;
};

// Answers again what the store behind it last answered or was told, until
// forgotten; asks that store only about keys it has not seen. A question to
// the platform's store is a round trip its caller waits for, and a save on
// the GUI thread asks about every secret of the settings. Failures are never
// remembered, and a write or removal that failed leaves its key unknown.
class RememberingSecretStore final : public SecretStore {
public:
    explicit RememberingSecretStore(std::shared_ptr<SecretStore> inner);
    core::Result<std::optional<QString>> read(const QString& key) override;
    core::Result<void> write(const QString& key, const QString& secret) override;
    core::Result<void> remove(const QString& key) override;

    void forget();

private:
    std::shared_ptr<SecretStore> inner_;
    std::mutex mutex_;
    QHash<QString, std::optional<QString>> known_;
};

// The platform's credential store (Secret Service, Keychain, Credential
// Manager) through QtKeychain, never with its plain-text fallback. Requests
// run on one process-wide helper thread, so a caller on the GUI thread blocks
// briefly without spinning a nested event loop.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service, int timeout_ms = 10000);
    core::Result<std::optional<QString>> read(const QString& key) override;
    core::Result<void> write(const QString& key, const QString& secret) override;
    core::Result<void> remove(const QString& key) override;

    const QString& service() const { return service_; }

private:
    QString service_;
    int timeout_ms_;
};

// The service name the program's secrets are filed under.
QString default_secret_service();

}  // namespace config
