// Pieces shared by the store's source files; not for use outside src/config.
#pragma once

#include "config/config_store.h"
#include "config/secrets.h"

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace config {

struct ConfigStore::FileRead {
    FileStatus status = FileStatus::Missing;
    Json object = Json::object();  // the file's object when status is Ok, secrets filled
    Json salvaged;                 // members read before the fault of a damaged object
    QString error;
    bool read_ok = false;  // the bytes (raw) could be read, whatever they hold
    QByteArray raw;
    FillOutcome secrets;
    // Top-level keys whose stream addresses still carry an account's
    // password (written by an older player): cleaned by the next save.
    std::vector<std::string> keys_with_passwords;
};

// Everything a save works from, copied on the GUI thread when it starts, so
// its file work needs nothing of the store.
struct ConfigStore::SaveJob {
    bool full_replace = false;
    int lock_wait_ms = 0;
    QString config_dir;
    QString config_path;
    QString lock_path;
    Json memory;                       // the settings object
    std::set<std::string> dirty;       // the keys this save writes
    quint64 seq = 0;                   // the write count they are as of
    std::map<std::string, Json> list_base;
    QHash<QString, QString> session;   // the secrets held in memory, by key
    std::shared_ptr<SecretStore> keep_secrets;  // keeps `secrets` alive
    RememberingSecretStore* secrets = nullptr;
    std::optional<platform::FileStamp> remembered_for;
    platform::AtomicWriteOptions write_options;
};

// What the file work came to.
struct ConfigStore::SaveDone {
    SaveOutcome outcome = SaveOutcome::Failed;
    QString failure;        // why, when Failed
    QString unreadable;     // the read error, when Failed because the file cannot be read
    QString store_problem;  // set when a secret could not be kept
    // Held until the GUI thread has watched the new file, so no other player
    // replaces it unseen in between.
    std::unique_ptr<QLockFile> lock;
    Json result;  // the merged object written, when Saved
    std::optional<platform::FileStamp> remembered_for;
    std::optional<platform::FileStamp> written;  // the file as this save left it
};

// A save whose file work runs on a pool thread; `done` is set once it ended.
struct ConfigStore::BackgroundSave {
    SaveJob job;
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<SaveDone> done;

    // The outcome, once the file work has ended.
    SaveDone& wait() {
        std::unique_lock lock(mutex);
        ended.wait(lock, [&] { return done.has_value(); });
        return *done;
    }
};

}  // namespace config
