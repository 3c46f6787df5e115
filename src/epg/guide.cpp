#include "epg/guide.h"


#include "app_base/constants.h"
#include "config/sources.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "core/worker.h"
#include "epg/autodetect.h"
#include "xtream/guide_url.h"
#include "playlists/cache_folder.h"
#include "playlists/playlists.h"
#include "playlists/reload_policy.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QDir>
#include <QTimer>
#include <QWidget>

namespace epg {

Guide::Guide(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    _state = new GuideState(*this, this);
    _epg_auto_timer = new QTimer(this);
    _epg_auto_timer->setObjectName(QStringLiteral("_epg_auto_timer"));
    // Ticks that keep their pace, so the full sweeps stay an interval apart.
    _epg_auto_timer->setTimerType(Qt::PreciseTimer);
    connect(_epg_auto_timer, &QTimer::timeout, this, &Guide::_on_epg_auto_timer);
    _configure_epg_auto_reload({.reset_startup = true});

    _visible_epg_refresh_timer = new QTimer(this);
    _visible_epg_refresh_timer->setInterval(60000);
    connect(_visible_epg_refresh_timer, &QTimer::timeout, this, &Guide::_on_visible_epg_refresh_timer);
    _visible_epg_refresh_timer->start();

    if (app::STALL_WATCHDOG) _start_stall_watchdog();
}

void Guide::cancel_workers(int wait_ms) {
    _state->cancel_workers(wait_ms);
    // Short-guide requests have no cancel; they end within their time-out,
    // and nothing they bring is shown any more.
    ++_short_epg_generation;
    core::cancel_set_and_wait(_short_epg_workers, wait_ms);
}

// ---------------------------------------------------------------- guide state

// The guide source of what is open: the Xtream account while its live lists
// show, else the open playlist; none otherwise.
QString Guide::_current_epg_key() { return current_epg_key().value_or(QString()); }

std::optional<QString> Guide::current_epg_key() {
    if (account_open()) {
        const xtream::Xtream& xt = services().xtream();
        if (const std::optional<core::SourceKey> account = xt.source_key();
            account && xt.xtream_current_kind() == QStringLiteral("live"))
            return account->text();
        return std::nullopt;
    }
    const playlists::Playlists& pl = services().playlists();
    const QString key = pl.current_playlist_key().value_or(QString());
    if (!key.isEmpty()) return core::SourceKey::playlist(key).text();
    if (!pl.current_playlist_name().isEmpty()) return core::SourceKey::playlist(pl.current_playlist_name()).text();
    return std::nullopt;
}

std::optional<playlists::GuideSource> Guide::_open_account_guide() const {
    const config::OptionalAccount& open = services().xtream().xtream_account();
    if (!open) return std::nullopt;
    return playlists::guide_source(*open);
}

GuideHost::OpenSource Guide::open_source() {
    if (const std::optional<core::SourceKey> account = services().xtream().source_key(); account_open() && account)
        return {QString(), account->name};
    const playlists::Playlists& pl = services().playlists();
    const QString key = pl.current_playlist_key().value_or(QString());
    return {key.isEmpty() ? pl.current_playlist_name() : key, QString()};
}

std::vector<playlists::GuideSource> Guide::guide_sources() {
    return playlists::guide_sources(*settings().sources());
}

// The status goes into the source's record, which is written back patched.
void Guide::store_guide_status(const core::SourceKey& source, const playlists::GuideStatus& status) {
    if (source.is_xtream()) {
        std::vector<config::AccountRecord> accounts = settings().sources()->accounts;
        if (playlists::set_account_guide_status(accounts, source.name, status))
            _update_config_value("xtreamAccounts", config::write_accounts(accounts));
        return;
    }
    std::vector<config::PlaylistRecord> saved = settings().sources()->playlists;
    if (playlists::set_playlist_guide_status(saved, source.name, status))
        _update_config_value("savedPlaylists", config::write_playlists(saved));
}

QString Guide::guide_file_for_url(const QString& url) {
    if (url.isEmpty()) return {};
    return QDir(services().playlists()._epg_cache_dir()).filePath(playlists::cache_key(url) + QStringLiteral(".xml"));
}

QString Guide::reload_policy() { return settings()._get_epg_reload_policy(); }

qint64 Guide::rate_limit() { return services().playlists()._playlist_refresh_rate_limit(); }

void Guide::add_rate_worker(QObject* worker, std::function<void(qint64)> set_rate) {
    services().playlists().add_rate_worker(worker, std::move(set_rate));
    services().playlists()._ensure_refresh_rate_timer();
}

void Guide::remove_rate_worker(QObject* worker) { services().playlists().remove_rate_worker(worker); }

core::RequestIdentity Guide::identity_for(const core::SourceKey& source) {
    return settings().identity_of(source);
}

void Guide::index_installed(const QString& key) {
    _refresh_visible_epg();
    Q_EMIT guideReady(key);
}

void Guide::reread_offset(const QString& key) {
    // The context keeps the offset it was completed with: completed again,
    // it reads the source's stored offset.
    if (_live.present) {
        LiveContext ctx = _live;
        ctx.has_offset = false;
        _set_current_live_epg(ctx);
        if (ui().epgPanel != nullptr && ui().epgPanel->isVisible()) _show_epg_from_index(LiveContext(_live));
    }
    if (key == _current_epg_key()) _refresh_visible_epg();
    Q_EMIT offsetChanged(key);
}

void Guide::statuses_changed(bool reload_lists) { Q_EMIT guideStatusChanged(reload_lists); }

// The user asked for this update and is told why it failed, in full, over
// the manager when it is open.
void Guide::manual_update_failed(const core::SourceKey& source, const QString& error) {
    QWidget* parent = services().sources_prompt_parent();
    const QString& name = source.name;
    const QString text = source.is_xtream()
                             ? tr("The TV guide of the account \"%1\" could not be updated.\n\n%2").arg(name, error)
                             : tr("The TV guide of the playlist \"%1\" could not be updated.\n\n%2").arg(name, error);
    core::prompts().warning(parent, tr("TV Guide"), text);
}

void Guide::_ensure_epg_index_loaded(const QString& key) { _state->_ensure_epg_index_loaded(key); }

void Guide::on_source_opened(const window::SourceRef& source) {
    open_source_ = source;
    _ensure_epg_index_loaded(source.key.text());
    // The guides due at start are fetched once the first source has settled.
    QTimer::singleShot(app::EPG_STARTUP_SWEEP_DELAY_MS, this, &Guide::_maybe_run_startup_epg_reload);
}

void Guide::on_source_renamed(const core::SourceKey& was, const core::SourceKey& now) {
    _state->rename_source(was, now);
    // A window that shows the source finds it held under its new key.
    if (_state->_epg_indices.contains(now.text())) Q_EMIT guideReady(now.text());
}

void Guide::on_open_source_renamed(const window::SourceRef& source) {
    open_source_ = source;
    _refresh_visible_epg();
}

const ProgrammeList* Guide::_match_epg_programmes(const QString& channel_name, const QString& tvg_id,
                                                  const QString& tvg_name) {
    return _state->_match_epg_programmes(channel_name, tvg_id, tvg_name);
}

QString Guide::_compute_autodetect_epg_url(const QString& source_url, const QString& username,
                                           const QString& password) {
    return xtream::compute_autodetect_epg_url(source_url, username, password);
}

void Guide::trigger_playlist_epg_update(const QString& playlist_name) {
    switch (_state->update_playlist(playlist_name, true)) {
    case GuideState::Handover::NotFound:
        core::prompts().warning(window_widget(), tr("TV Guide"), tr("Playlist not found."));
        return;
    case GuideState::Handover::NoUrl:
        core::prompts().information(window_widget(), tr("TV Guide"), tr("No TV guide URL configured for this playlist."));
        return;
    case GuideState::Handover::Started: Q_EMIT guideStatusChanged(false); return;
    }
}

void Guide::trigger_xtream_epg_update(const QString& account_name) {
    switch (_state->update_xtream(account_name, true)) {
    case GuideState::Handover::NotFound:
        core::prompts().warning(window_widget(), tr("TV Guide"), tr("Account not found."));
        return;
    case GuideState::Handover::NoUrl:
        core::prompts().information(window_widget(), tr("TV Guide"), tr("No TV guide URL configured for this account."));
        return;
    case GuideState::Handover::Started: Q_EMIT guideStatusChanged(false); return;
    }
}

void Guide::_trigger_playlist_epg_background(const QString& playlist_name) {
    _state->update_playlist(playlist_name, false);
}

void Guide::_trigger_xtream_epg_background(const QString& account_name) { _state->update_xtream(account_name, false); }

void Guide::_auto_update_due_epg(const QString& reason) { _state->_auto_update_due_epg(reason); }

void Guide::_on_epg_auto_timer() { _state->_on_reload_check(); }

void Guide::_maybe_run_startup_epg_reload() {
    if (!_epg_startup_reload_pending) return;
    _epg_startup_reload_pending = false;
    _auto_update_due_epg(QStringLiteral("startup"));
}

void Guide::_configure_epg_auto_reload(EpgAutoReloadOptions options) {
    const QString policy = reload_policy();
    if (_epg_auto_timer != nullptr) {
        _epg_auto_timer->stop();
        if (const auto ms = GuideState::_epg_reload_check_ms(policy)) {
            _epg_auto_timer->setInterval(*ms);
            _epg_auto_timer->start();
            _state->_restart_reload_checks();
        }
    }
    if (options.reset_startup) _epg_startup_reload_pending = playlists::epg_policy_requires_startup(policy);
}

}  // namespace epg
