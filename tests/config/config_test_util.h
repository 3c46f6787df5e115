// Small fixtures shared by the store's tests: a store on a folder, a log
// capture, the settings file as read back, a secret store that can run a
// step in the middle of a save, and a host that records what it was asked.
#pragma once

#include "config/config_host.h"
#include "config/config_store.h"
#include "config/diag.h"
#include "config/json_text.h"
#include "config/secret_store.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>

namespace testutil {

// A fixture written as JSON text; a broken fixture stops the test program.
inline Json J(const QByteArray& text) {
    auto parsed = config::parse_json_text(text);
    if (!parsed.value) qFatal("bad fixture %s", text.constData());
    return *parsed.value;
}

inline std::unique_ptr<config::ConfigStore> make_store(const QString& dir,
                                                       std::shared_ptr<config::SecretStore> secrets = {},
                                                       config::ConfigHost* host = nullptr, bool watch = true) {
    config::StoreOptions options;
    options.secrets = secrets ? std::move(secrets) : std::make_shared<config::MemorySecretStore>();
    options.host = host;
    options.watch = watch;
    return std::make_unique<config::ConfigStore>(dir, options);
}

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The settings file as an object; null when missing or unreadable.
inline Json file_json(const QString& dir) {
    const QByteArray bytes = file_bytes(QDir(dir).filePath(QStringLiteral("config.json")));
    auto parsed = config::parse_json_text(bytes);
    return parsed.value ? *parsed.value : Json();
}

inline void write_settings(const QString& dir, const QByteArray& text) {
    QDir().mkpath(dir);
    QFile f(QDir(dir).filePath(QStringLiteral("config.json")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write settings");
    f.write(text);
}

inline void write_settings(const QString& dir, const Json& value) {
    write_settings(dir, QByteArray::fromStdString(config::write_json_text(value)));
}

inline QStringList files_matching(const QString& dir, const QString& pattern) {
    return QDir(dir).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
}

// Collects the store's diagnostic lines while alive.
class LogCapture {
public:
    LogCapture() {
        config::set_log_observer([this](const QString& line) {
            std::lock_guard lock(mutex_);
            lines_ << line;
        });
    }
    ~LogCapture() { config::set_log_observer({}); }
    QStringList lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool has(const QString& start) const {
        for (const QString& l : lines())
            if (l.startsWith(start)) return true;
        return false;
    }
    int count(const QString& start) const {
        int n = 0;
        for (const QString& l : lines()) n += l.startsWith(start);
        return n;
    }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

// A memory store whose writes can run a step first (to act in the middle of a save).
class HookedSecretStore final : public config::SecretStore {
public:
    config::MemorySecretStore inner;
    std::function<void(const QString& key)> before_write;

    core::Result<std::optional<QString>> read(const QString& key) override { return inner.read(key); }
    core::Result<void> write(const QString& key, const QString& secret) override {
        if (before_write) {
            auto hook = std::move(before_write);  // once
            hook(key);
        }
        return inner.write(key, secret);
    }
    core::Result<void> remove(const QString& key) override { return inner.remove(key); }
};

// Records every call of the store into the window, answering from fields.
class FakeHost : public config::ConfigHost {
public:
    QStringList calls;
    QString save_answer;
    QString open_answer;
    std::optional<Json> multiview_state;
    QStringList local_files;
    std::function<void()> on_restart;
    // The store's settings object, for the steps that read it again.
    const Json* settings = nullptr;
    Json stored(const char* key) const { return settings ? core::member(*settings, key) : Json(); }

    QString get_save_file_name(const QString& title, const QString& start, const QString&) override {
        calls << QStringLiteral("save-dialog %1 %2").arg(title, start);
        return save_answer;
    }
    QString get_open_file_name(const QString& title, const QString& start, const QString&) override {
        calls << QStringLiteral("open-dialog %1 %2").arg(title, start);
        return open_answer;
    }
    void _restart_application() override {
        calls << QStringLiteral("restart");
        if (on_restart) on_restart();
    }
    void load_xtream_account(const QString& n, const QString& u, const QString& p, const QString& s) override {
        calls << QStringLiteral("xtream %1 %2 %3 %4").arg(n, u, p, s);
    }
    void load_playlist_from_file(const QString& path, const QString& name) override {
        calls << QStringLiteral("file %1 %2").arg(path, name);
    }
    void load_playlist_from_url(const QString& url, const QString& name) override {
        calls << QStringLiteral("url %1 %2").arg(url, name);
    }
    bool _is_local_file(const QString& source) override { return local_files.contains(source); }
    void _play_single_source(const core::ChannelRef& channel, const QString& label) override {
        calls << QStringLiteral("play %1 %2").arg(channel.url, label) +
                     (channel.category ? QStringLiteral(" in ") + *channel.category : QString());
    }
    void _restore_saved_multiview_state() override {
        if (multiview_state) calls << QStringLiteral("multiview ") + QString::fromStdString(multiview_state->dump());
    }
    void _prune_caches_background() override { calls << QStringLiteral("prune"); }

    void reapply_history() override { calls << QStringLiteral("history"); }
    void reapply_volume(std::optional<double> v) override {
        calls << QStringLiteral("volume ") + (v ? QString::number(*v) : QStringLiteral("none"));
    }
    void reapply_floating_toolbar() override { calls << QStringLiteral("floating-toolbar"); }
    void reapply_recording_mode(bool low) override { calls << QStringLiteral("low-latency %1").arg(low); }
    void reapply_record_enabled(bool on) override { calls << QStringLiteral("record-enabled %1").arg(on); }
    // What the settings hold when a step re-reads them (`settings` set by the test).
    void reapply_resume_positions() override {
        calls << QStringLiteral("resume ") + QString::fromStdString(stored("resumePositions").dump());
    }
    void on_record_toggled(bool on) override { calls << QStringLiteral("record-toggled %1").arg(on); }
    void reapply_last_local_dir() override { calls << QStringLiteral("last-local-dir"); }
    void reapply_favorites() override { calls << QStringLiteral("favorites"); }
    void set_theme(const QString& theme) override { calls << QStringLiteral("theme ") + theme; }
    void reapply_muted(bool muted) override { calls << QStringLiteral("muted %1").arg(muted); }
    void reapply_favorite_categories() override {
        calls << QStringLiteral("favorite-categories ") + QString::fromStdString(stored("favoriteCategories").dump());
    }
    void reapply_recent_channels() override { calls << QStringLiteral("recent"); }
    void reapply_watch_later() override { calls << QStringLiteral("watch-later"); }
    void _configure_epg_auto_reload(bool reset) override { calls << QStringLiteral("epg-reload %1").arg(reset); }
};

}  // namespace testutil
