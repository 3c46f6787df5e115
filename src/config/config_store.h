// The settings store: the one JSON settings object of config.json, its typed
// reads, the write path with its set of changed ("dirty") keys, the 2000 ms
// debounced save that merges only this player's keys into the file under an
// inter-process lock, the watch that follows other players' saves, the restart
// broadcast, import/export, opening another player and the startup action.
//
// Owned by MainWindow, which delegates its members of the same names here.
// GUI thread only: the timers, the watcher and the boxes run there, and every
// read and write of the settings object comes from there (a player's report
// from another thread is carried over first). A save that a nested event
// loop re-enters keeps its keys dirty and is retried. The debounced save does
// its file work (lock, read, merge, credential store, write, sync) on a pool
// thread with a copy of the dirty keys, since a busy disk can hold a sync for
// a second; the GUI thread only takes the outcome in. Every other save runs
// at once and first waits for a background one still under way.
#pragma once

#include "config/keys.h"
#include "config/last_channel.h"
#include "config/secret_store.h"
#include "config/sources_fwd.h"
#include "core/json.h"
#include "core/request_identity.h"
#include "core/source_key.h"
#include "platform/fsutil.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace config {

class ConfigHost;
struct ParsedJson;
struct FillOutcome;
struct NetworkIdentity;
using core::RequestIdentity;

// Tests only: the "passwords kept for this session" notice may show again.
void _reset_secret_notice_for_tests();

// What one call of save_config came to.
enum class SaveOutcome {
    NothingToDo,  // no dirty key and no full replace
    Saved,
    LockBusy,     // another player held the lock: keys stay dirty, a retry is scheduled
    Failed,       // logged and, once per process, shown; keys stay dirty
};

// How a store is built; the defaults are the program's own.
struct StoreOptions {
    // Where secrets live; null means the platform's credential store.
    std::shared_ptr<SecretStore> secrets;
    ConfigHost* host = nullptr;  // not owned; may be set later with set_host
    // Starts the file watch at once, as the window does.
    bool watch = true;
    // The command that starts another player; empty: platform::relaunch_command.
    std::function<QStringList()> relaunch_command;
    // How the store's files get their bytes; empty: the plain write. Tests put
    // a full disk here.
    platform::DataWriteOp write_data;
};

// What the user is to be told once the window is on screen.
struct StoreNotice {
    QString title;
    QString text;
};

class ConfigStore : public QObject {
    Q_OBJECT

public:
    static constexpr int CONFIG_WRITE_DEBOUNCE_MS = 2000;
    static constexpr int CONFIG_LOCK_STALE_MS = 15000;
    // A save waits this long for another player's lock, then keeps its keys
    // dirty and tries again CONFIG_LOCK_RETRY_MS later: a save runs on the GUI
    // thread and must never hold it for seconds.
    static constexpr int CONFIG_LOCK_WAIT_MS = 250;
    static constexpr int CONFIG_LOCK_RETRY_MS = 500;
    // A lock file naming no owner that nobody holds is left over from a player
    // killed while it made the lock, once it is older than the moment a living
    // player needs between creating the file and locking it.
    static constexpr int CONFIG_LOCK_CREATE_GRACE_MS = 1000;
    static constexpr int CONFIG_RELOAD_DELAY_MS = 200;
    static constexpr int STARTUP_ACTION_DELAY_MS = 200;
    static constexpr int CACHE_PRUNE_DELAY_MS = 8000;

    using Options = StoreOptions;

    // Loads `config_dir`/config.json. On disk it only keeps a damaged settings
    // file aside (see startup_notice) and removes the temporary files of saves
    // whose player died; the folder, the lock and the file are made by saves.
    explicit ConfigStore(const QString& config_dir, Options options = {}, QObject* parent = nullptr);
    ~ConfigStore() override;

    void set_host(ConfigHost* host) { _host = host; }
    SecretStore& secret_store() { return *_secrets; }

    // ---- fields of the store (GUI thread) ----
    QString config_dir;
    QString config_path;
    bool config_save_error_shown = false;
    std::set<std::string> _config_dirty_keys;    // keys changed here and not saved yet
    QString _config_lock_path;
    bool _config_saving = false;                 // a save is under way (re-entry guard)
    QPointer<QFileSystemWatcher> _config_watcher;
    Json config = Json::object();                // the settings object; always an object
    double _seen_restart_request = 0;
    QPointer<QTimer> _config_save_timer;         // made on the first debounced write
    QString startup_action;                      // as stored at start; "lastStream" kept

    // ---- loading and reading ----
    Json _load_config();
    Json _get_config_dict(std::string_view key) const;
    Json _get_config_list(std::string_view key) const;
    bool _get_config_bool(std::string_view key, bool default_value = false) const;
    std::optional<double> _get_config_number(std::string_view key,
                                             std::optional<double> default_value = std::nullopt) const;
    // The general settings of `config`, read again at once after each change
    // of theirs (a write, another player's save taken in, an import), so what
    // is read from it is always the settings' current value.
    const GeneralSettings& general() const { return _general; }
    int _get_default_epg_offset() const { return _general.epg_offset; }
    QString _get_default_playlist_user_agent() const { return _general.playlist_user_agent; }
    QString _get_epg_reload_policy() const { return _general.epg_reload_policy; }
    QString _get_playlist_reload_policy() const { return _general.playlist_reload_policy; }
    std::int64_t _background_rate_limit() const { return _general.background_rate_limit; }
    // The readers of sources.h over `config`.
    LastSource last_source() const;
    LastChannel last_channel() const;
    // A copy of the whole settings object.
    Json snapshot() const;

    // ---- the sources as records ----
    // The saved playlists, accounts and proxies of `config`, read once after
    // each change of theirs (a write, another player's save taken in, an
    // import). What it gives stays as it was when later writes replace it.
    std::shared_ptr<const Sources> sources() const;
    // What a source without a choice of its own gets, and the identity of a
    // request for a source with the choice `own` (identity_for).
    NetworkDefaults network_defaults() const;
    RequestIdentity request_identity(const NetworkIdentity& own) const;
    // The identity of a request for the saved source `key` names (its own
    // choice, else the defaults; the defaults alone when it is not saved).
    RequestIdentity identity_of(const SourceKey& key) const;

    // ---- writing ----
    // Stores `value` under `key` (a new key goes to the end), marks it dirty,
    // and saves at once or after the debounce.
    void _update_config_value(std::string_view key, Json value, bool immediate = false);
    // For writers that changed `config` themselves (the multi-view state).
    void mark_config_dirty(std::string_view key);
    void _schedule_config_save();
    void _flush_config_now();
    // The close handler's flush: a lock held by another player is waited for
    // (retrying until it goes stale) instead of leaving the keys unsaved.
    SaveOutcome _flush_config_for_exit();
    SaveOutcome save_config(bool full_replace = false);

    // ---- other players ----
    void _setup_config_watcher();
    void _on_config_file_changed(const QString& path = {});
    void _reload_config_from_disk();
    void _check_restart_request();
    void _request_restart_all_instances();

    // ---- import, export, another player ----
    void export_config();
    void import_config();
    void _apply_loaded_config();
    void open_new_player();

    // ---- start-up ----
    // Set when config.json could not be read at start: what happened and where
    // the damaged file was kept. Null otherwise, and once shown.
    std::optional<StoreNotice> startup_notice() const { return _startup_notice; }
    // Shows the start-up notice, if any, once; called from the event loop by
    // schedule_startup_action, after the window is on screen.
    void show_startup_notice();

    // ---- startup action ----
    void schedule_startup_action();
    void _run_startup_action();
    // The start-up action once no box is open: what it opens may ask the user
    // something (an account's password), which waits until a notice shown
    // first has been read and closed, so no two boxes stand over each other.
    void _run_startup_action_when_no_box();
    void set_startup_action(const QString& mode);

    // The debounced save: starts the file work on a pool thread (see above).
    // A save already under way is let finish and this one retried shortly.
    void _save_in_background();
    // True while a background save has not been taken in yet.
    bool _background_save_running() const { return _background != nullptr; }

public Q_SLOTS:
    void _start_config_save_timer();

Q_SIGNALS:
    // A debounced save is wanted; reaches the GUI thread queued.
    void configSaveRequested();
    // The file now holds this player's settings .
    void configSaved();
    // Another player's save was taken over.
    void configReloaded();

private:
    enum class FileStatus { Missing, Ok, NotObject, Unreadable };
    struct FileRead;
    struct SaveJob;
    struct SaveDone;
    struct BackgroundSave;

    FileRead read_config_file(const QHash<QString, QString>* session_secrets);
    // The read itself, for any thread: `remembered_for` is the file the
    // store's remembered answers belong to, updated as the read finds it.
    static FileRead read_file(const QString& path, RememberingSecretStore& secrets,
                              std::optional<platform::FileStamp>& remembered_for,
                              const QHash<QString, QString>* session_secrets);
    SaveOutcome save_with(bool full_replace, int lock_wait_ms, bool retry_when_busy);
    // The parts of a save: what it needs copied from the store, the file work
    // (any thread; the lock it took comes back with the outcome), and taking
    // the outcome in (GUI thread), which releases that lock or has the job
    // pool release it.
    SaveJob make_save_job(bool full_replace, int lock_wait_ms);
    static SaveDone perform_save(const SaveJob& job);
    // `lock_freed_on_pool`: the lock file is removed on the job pool, not
    // here (the removal waits for the disk).
    SaveOutcome apply_save(const SaveJob& job, SaveDone& done, bool retry_when_busy, bool lock_freed_on_pool = false);
    // Waits for a background save still under way and takes its outcome in;
    // `arrived`: it has ended and handed its outcome back on its own.
    void finish_background_save(bool arrived = false);
    void store_value(std::string_view key, Json value);
    // `config` was replaced or changed under `key` (none: anywhere): the
    // records read from it are read again when next asked, and redact learns
    // the account logins it now holds.
    void settings_changed(std::optional<std::string_view> key = std::nullopt);
    // Copies an unreadable settings file to config.json.broken-<time> (once per
    // content); the path of the copy, or why it could not be made.
    std::expected<QString, QString> keep_broken_file_aside(const QByteArray& raw);
    static std::expected<QString, QString> keep_aside(const QString& config_path, const QByteArray& raw,
                                                      const platform::AtomicWriteOptions& options);
    static platform::AtomicWriteOptions private_write(const QString& config_path, const platform::DataWriteOp& write_data);
    void note_unreadable_file_at_start(const FileRead& first);
    void remove_abandoned_temp_files();
    platform::AtomicWriteOptions private_write() const;
    void schedule_lock_retry();
    void rearm_watch();
    void show_save_failure(const QString& reason);
    // Logs a credential store failure; tells the user (once per process) when
    // a secret is affected.
    void secret_store_trouble(const FillOutcome& fill);
    void secret_store_trouble(const QString& reason, bool tell_user);
    void tell_about_secret_store(const QString& reason);
    QHash<QString, QString> session_secrets() const;
    bool on_gui_thread() const;
    QWidget* dialog_parent() const;
    QString default_exchange_dir() const;

    ConfigHost* _host = nullptr;
    std::shared_ptr<SecretStore> _secrets;  // the store behind `_remembered`
    // Every player changes secrets only together with the settings file, so
    // while the file is the one last read or written here, the store's
    // answers from then still hold and a save asks it nothing again.
    RememberingSecretStore* _remembered = nullptr;
    std::optional<platform::FileStamp> _remembered_for;
    static void check_remembered_secrets(RememberingSecretStore& secrets,
                                         std::optional<platform::FileStamp>& remembered_for,
                                         const std::optional<platform::FileStamp>& before,
                                         const std::optional<platform::FileStamp>& after);
    std::shared_ptr<BackgroundSave> _background;  // the debounced save under way, if any
    // Another player's save was seen while ours ran: read the file once ours is in.
    bool _reload_after_save = false;
    std::map<std::string, quint64> _dirty_write_seq;
    // Each shared list as this player last agreed on it with the file: what it
    // changed since is told from this, and only that is applied to the file's.
    std::map<std::string, Json> _list_base;
    void remember_list_bases(const Json& object, const std::set<std::string>& except = {});
    quint64 _write_seq = 0;
    bool _shutting_down = false;
    std::function<QStringList()> _relaunch_command;
    platform::DataWriteOp _write_data;
    std::optional<StoreNotice> _startup_notice;
    QString _unreadable_at_start;  // why the file could not be read at start, as its notice says
    mutable std::shared_ptr<const Sources> _sources;  // read from `config` when first asked; null after a change
    GeneralSettings _general;  // read from `config` whenever a key of its changes
};

}  // namespace config
