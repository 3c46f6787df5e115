#include "config/config_store.h"

#include "config/config_host.h"
#include "config/list_merge.h"
#include "config/diag.h"
#include "config/json_text.h"
#include "config/keys.h"
#include "config/secrets.h"
#include "config/settings_file.h"
#include "config/sources.h"
#include "config/stream_addresses.h"
#include "config/store_internal.h"
#include "core/prompt.h"
#include "platform/fsutil.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <initializer_list>

namespace config {

ConfigStore::ConfigStore(const QString& dir, Options options, QObject* parent)
    : QObject(parent),
      _host(options.host),
      _secrets(std::move(options.secrets)),
      _relaunch_command(std::move(options.relaunch_command)),
      _write_data(std::move(options.write_data)) {
    if (!_secrets) _secrets = std::make_shared<KeychainSecretStore>(default_secret_service());
    auto remembered = std::make_shared<RememberingSecretStore>(std::move(_secrets));
    _remembered = remembered.get();
    _secrets = std::move(remembered);
    if (!_relaunch_command) _relaunch_command = [] { return platform::relaunch_command(); };
    // Automatic connection: a request from another thread reaches the timer
    // on this object's (the GUI) thread.
    connect(this, &ConfigStore::configSaveRequested, this, &ConfigStore::_start_config_save_timer);

    config_dir = dir;
    config_path = QDir(config_dir).filePath(QStringLiteral("config.json"));
    _config_lock_path = QDir(config_dir).filePath(QStringLiteral("config.lock"));

    remove_abandoned_temp_files();

    // At start a damaged file still gives every member that could be read.
    FileRead first = read_config_file(nullptr);
    if (first.status == FileStatus::Unreadable) {
        log(QStringLiteral("Failed to read config file, using defaults: ") + first.error);
        if (first.salvaged.is_object() && !first.salvaged.empty()) {
            log(QStringLiteral("[Config] Kept %1 readable setting(s) from the damaged file").arg(first.salvaged.size()));
            config = std::move(first.salvaged);
        }
    } else if (first.status == FileStatus::Ok) {
        config = std::move(first.object);
    }
    note_unreadable_file_at_start(first);
    secret_store_trouble(first.secrets);
    // Passwords an older player left inside saved stream addresses leave the
    // file with the next save, which is asked for now.
    for (const std::string& key : first.keys_with_passwords) mark_config_dirty(key);
    if (!first.keys_with_passwords.empty()) _schedule_config_save();
    settings_changed();

    remember_list_bases(config);
    _seen_restart_request = _general.restart_request.value_or(0.0);
    startup_action = _general.startup_action;
    if (options.watch) _setup_config_watcher();
}

ConfigStore::~ConfigStore() {
    _shutting_down = true;
    // The save still writing holds copies of all it needs; it is let end so
    // that the files are whole and its lock is released before the store goes.
    if (const std::shared_ptr<BackgroundSave> state = std::exchange(_background, nullptr)) state->wait().lock.reset();
}

void ConfigStore::remove_abandoned_temp_files() {
    // Only files no living writer holds go: a save running in another player
    // right now keeps its temporary file.
    QStringList folders{config_dir};
    if (auto target = platform::link_target(config_path); target && *target != config_path)
        folders << QFileInfo(*target).absolutePath();
    for (const QString& folder : folders) {
        const QStringList removed = platform::remove_abandoned_temp_files(folder, QStringLiteral("config.tmp."));
        if (!removed.isEmpty())
            log(QStringLiteral("[Config] Removed temporary files left by a player that stopped while saving: ") +
                removed.join(QStringLiteral(", ")));
    }
}

void ConfigStore::note_unreadable_file_at_start(const FileRead& first) {
    const bool damaged = first.status == FileStatus::Unreadable || first.status == FileStatus::NotObject;
    if (!damaged) return;
    const QString reason = first.status == FileStatus::NotObject
                               ? QCoreApplication::translate("MainWindow", "It does not hold a settings object.")
                               : first.error;
    QString text = QCoreApplication::translate("MainWindow", "The settings file could not be read:") + u'\n' +
                   config_path + u"\n\n" + QCoreApplication::translate("MainWindow", "Reason:") + u' ' + reason +
                   u"\n\n";
    // Kept aside now, before anything can overwrite it, so the user hears
    // where it is.
    if (first.read_ok && !first.raw.isEmpty()) {
        if (auto kept = keep_broken_file_aside(first.raw)) {
            text += QCoreApplication::translate("MainWindow", "The damaged file was kept as:") + u'\n' + *kept;
        } else {
            log(QStringLiteral("[Config] ") + kept.error());
            text += QCoreApplication::translate("MainWindow",
                                                "The damaged file could not be copied aside, so it stays in place "
                                                "and is not overwritten until a copy can be made:") +
                    u'\n' + kept.error();
        }
        text += u"\n\n";
    } else if (!first.read_ok) {
        text += QCoreApplication::translate("MainWindow", "The file stays in place and is not overwritten.") +
                u"\n\n";
    }
    text += QCoreApplication::translate("MainWindow",
                                        "The player started with the settings it could recover and default values "
                                        "for the rest.");
    _startup_notice = StoreNotice{QCoreApplication::translate("MainWindow", "Settings Could Not Be Read"), text};
    if (!first.read_ok) _unreadable_at_start = first.error;
}

void ConfigStore::show_startup_notice() {
    if (!_startup_notice) return;
    const StoreNotice notice = *std::exchange(_startup_notice, std::nullopt);
    core::prompts().warning(dialog_parent(), notice.title, notice.text);
}

bool ConfigStore::on_gui_thread() const {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

QWidget* ConfigStore::dialog_parent() const { return _host ? _host->config_dialog_parent() : nullptr; }

// ---- loading -------------------------------------------------------------

void ConfigStore::check_remembered_secrets(RememberingSecretStore& secrets,
                                           std::optional<platform::FileStamp>& remembered_for,
                                           const std::optional<platform::FileStamp>& before,
                                           const std::optional<platform::FileStamp>& after) {
    // A file that changed while it was read may pair with any state of the
    // store: only a steady one vouches for the answers kept.
    const bool steady = before && before == after;
    if (!steady || after != remembered_for) secrets.forget();
    remembered_for = steady ? after : std::nullopt;
}

ConfigStore::FileRead ConfigStore::read_config_file(const QHash<QString, QString>* session_secrets) {
    return read_file(config_path, *_remembered, _remembered_for, session_secrets);
}

ConfigStore::FileRead ConfigStore::read_file(const QString& config_path, RememberingSecretStore& secrets,
                                             std::optional<platform::FileStamp>& remembered_for,
                                             const QHash<QString, QString>* session_secrets) {
    FileRead out;
    const auto before = platform::file_stamp(config_path);
    if (!before) {
        check_remembered_secrets(secrets, remembered_for, before, before);
        out.status = FileStatus::Missing;
        // A link the user made that points nowhere is told at start and
        // left in place, like the other files that cannot be read.
        if (std::optional<QString> dangling = dangling_link_reason(config_path)) {
            out.status = FileStatus::Unreadable;
            out.error = *dangling;
        }
        return out;
    }
    // A special or enormous file counts as unreadable: it stays in place and
    // nothing replaces it.
    auto bytes = read_settings_file(config_path);
    check_remembered_secrets(secrets, remembered_for, before, platform::file_stamp(config_path));
    if (!bytes) {
        out.status = FileStatus::Unreadable;
        out.error = bytes.error();
        return out;
    }
    out.raw = std::move(*bytes);
    out.read_ok = true;
    ParsedJson parsed = parse_json_text(out.raw);
    if (!parsed.value) {
        out.status = FileStatus::Unreadable;
        out.error = parsed.error;
        out.salvaged = std::move(parsed.salvaged);
        if (out.salvaged.is_object()) {
            out.secrets = fill_secrets(out.salvaged, secrets, session_secrets);
            restore_stream_addresses(out.salvaged, read_account_list(out.salvaged));
        }
        return out;
    }
    if (!parsed.value->is_object()) {
        out.status = FileStatus::NotObject;
        return out;
    }
    out.status = FileStatus::Ok;
    out.object = std::move(*parsed.value);
    out.secrets = fill_secrets(out.object, secrets, session_secrets);
    // Saved stream addresses get their account's password back; older ones
    // that still hold it are noted, for the next save to clean.
    const std::vector<AccountRecord> accounts = read_account_list(out.object);
    for (auto it = out.object.begin(); it != out.object.end(); ++it) {
        if (it.key() == keys::XTREAM_ACCOUNTS) continue;
        bool in_clear = false;
        stream_addresses_for_file(it.value(), accounts, &in_clear);
        if (in_clear) out.keys_with_passwords.push_back(it.key());
    }
    restore_stream_addresses(out.object, accounts);
    return out;
}

Json ConfigStore::_load_config() {
    const auto session = session_secrets();
    FileRead read = read_config_file(&session);
    if (read.status == FileStatus::Unreadable)
        log(QStringLiteral("Failed to read config file, using defaults: ") + read.error);
    secret_store_trouble(read.secrets);
    return read.status == FileStatus::Ok ? std::move(read.object) : Json::object();
}

// ---- reading -------------------------------------------------------------

QHash<QString, QString> ConfigStore::session_secrets() const {
    return collect_secrets(config);
}

Json ConfigStore::snapshot() const {
    return config;
}

LastSource ConfigStore::last_source() const { return read_last_source(config); }
LastChannel ConfigStore::last_channel() const { return read_last_channel(config); }

// ---- the sources -------------------------------------------------------------

std::shared_ptr<const Sources> ConfigStore::sources() const {
    if (!_sources) _sources = std::make_shared<const Sources>(read_sources(config));
    return _sources;
}

NetworkDefaults ConfigStore::network_defaults() const {
    return config::network_defaults(*sources(), _get_default_playlist_user_agent());
}

RequestIdentity ConfigStore::request_identity(const NetworkIdentity& own) const {
    return identity_for(own, network_defaults());
}

RequestIdentity ConfigStore::identity_of(const SourceKey& key) const {
    const std::shared_ptr<const Sources> all = sources();
    return identity_for(network_identity_of(*all, key), config::network_defaults(*all, _get_default_playlist_user_agent()));
}

void ConfigStore::settings_changed(std::optional<std::string_view> key) {
    const auto among = [&key](std::initializer_list<std::string_view> keys) {
        return !key || std::find(keys.begin(), keys.end(), *key) != keys.end();
    };
    if (among({keys::SAVED_PLAYLISTS, keys::XTREAM_ACCOUNTS, keys::PROXY_SETTINGS, keys::SAVED_PROXIES}))
        _sources.reset();
    if (among({keys::DEFAULT_EPG_OFFSET, keys::DEFAULT_PLAYLIST_USER_AGENT, keys::EPG_RELOAD_POLICY,
               keys::PLAYLIST_RELOAD_POLICY, keys::BACKGROUND_RATE_BPS, keys::THEME, keys::LANGUAGE,
               keys::XTREAM_LIVE_EXTENSION, keys::STARTUP_ACTION, keys::RESTART_REQUEST}))
        _general = read_general(config);
    if (among({keys::XTREAM_ACCOUNTS, keys::LAST_XTREAM_ACCOUNT, keys::WATCH_LATER}))
        publish_account_logins(sources()->accounts, read_account_copies(config));
}

Json ConfigStore::_get_config_dict(std::string_view key) const {
    return read_dict(config, key);
}

Json ConfigStore::_get_config_list(std::string_view key) const {
    return read_list(config, key);
}

bool ConfigStore::_get_config_bool(std::string_view key, bool default_value) const {
    return read_bool(config, key, default_value);
}

std::optional<double> ConfigStore::_get_config_number(std::string_view key, std::optional<double> default_value) const {
    return read_number(config, key, default_value);
}

// ---- writing ---------------------------------------------------------------

void ConfigStore::store_value(std::string_view key, Json value) {
    Q_ASSERT_X(!QCoreApplication::instance() || on_gui_thread(), "ConfigStore", "settings are changed on the GUI thread only");
    if (!config.is_object()) config = Json::object();
    // Every account keeps an identity of its own, whoever rebuilt the list.
    if (key == keys::XTREAM_ACCOUNTS && value.is_array())
        value = write_accounts(with_account_ids(read_accounts(value), sources()->accounts));
    config[std::string(key)] = std::move(value);
    settings_changed(key);
    _config_dirty_keys.emplace(key);
    _dirty_write_seq[std::string(key)] = ++_write_seq;
}

void ConfigStore::remember_list_bases(const Json& object, const std::set<std::string>& except) {
    for (const SharedList& list : shared_lists()) {
        const std::string key(list.key);
        if (!except.contains(key)) _list_base[key] = core::member(object, key);
    }
}

void ConfigStore::mark_config_dirty(std::string_view key) {
    settings_changed(key);
    _config_dirty_keys.emplace(key);
    _dirty_write_seq[std::string(key)] = ++_write_seq;
}

void ConfigStore::_update_config_value(std::string_view key, Json value, bool immediate) {
    store_value(key, std::move(value));
    if (immediate) _flush_config_now();
    else _schedule_config_save();
}

void ConfigStore::_schedule_config_save() {
    if (_shutting_down || !QCoreApplication::instance()) {
        log(QStringLiteral("[Config] Could not schedule save: ") +
            (_shutting_down ? QStringLiteral("the settings store is being destroyed")
                            : QStringLiteral("no application object")));
        save_config();
        return;
    }
    Q_EMIT configSaveRequested();
}

void ConfigStore::_start_config_save_timer() {
    if (!_config_save_timer) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(CONFIG_WRITE_DEBOUNCE_MS);
        connect(timer, &QTimer::timeout, this, &ConfigStore::_save_in_background);
        _config_save_timer = timer;
    }
    // A lock retry may have shortened the interval; a write waits the full debounce.
    _config_save_timer->start(CONFIG_WRITE_DEBOUNCE_MS);
}

void ConfigStore::_flush_config_now() {
    if (_config_save_timer && _config_save_timer->thread() == QThread::currentThread()) _config_save_timer->stop();
    save_config();
}

}  // namespace config
