// Playlists members of the playlist header (name, age, reload/stop button,
// temporary messages) and of the background download speed cap. GUI thread.
#include "playlists/playlists.h"
#include "core/plain_text.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "app_base/folders.h"
#include "net/playlist_fetch.h"
#include "playlists/header_text.h"
#include "playlists/rate_cap.h"
#include "playlists/refresh_rules.h"
#include "sidebar/eliding_button.h"
#include "playback/playback.h"
#include "platform/fsutil.h"
#include "theme/theme.h"
#include "xtream/xtream.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

namespace playlists {

namespace {

void set_full_text(QPushButton* button, const QString& text) {
    // The eliding button shortens its full text itself; a plain button shows it whole.
    if (auto* eliding = qobject_cast<ElidingButton*>(button))
        eliding->setFullText(text);
    else
        button->setText(text);
}

}  // namespace

// ---- header ------------------------------------------------------------------

QString Playlists::_human_age(double seconds) { return playlists::human_age(seconds); }

QString Playlists::_playlist_error_summary(const QString& error) { return playlists::playlist_error_summary(error); }

bool Playlists::_playlist_refresh_running() {
    return playlists::refresh_running_for(_playlist_worker_views(), current_playlist_source_);
}

void Playlists::_refresh_playlist_header() {
    if (!ui().playlistHeader || !ui().playlistNameLabel || !ui().playlistAgeLabel || !ui().reloadPlaylistButton) return;
    playlists::HeaderInputs in;
    in.xtream_mode = account_open();
    const std::optional<core::SourceKey> account = services().xtream().source_key();
    in.has_account = account.has_value();
    if (in.has_account) in.account_name = account->name;
    in.playlist_name = current_playlist_name_;
    in.source = current_playlist_source_;
    const bool account_look = in.xtream_mode && in.has_account;
    if (!account_look && !in.playlist_name.isEmpty()) {
        in.refreshing = _playlist_refresh_running();
        in.message_showing = ui()._playlist_header_msg_timer && ui()._playlist_header_msg_timer->isActive();
        if (!in.refreshing) {
            in.age = _playlist_cache_age(in.source);
            if (!in.age) in.source_is_local = !in.source.isEmpty() && platform::is_local_file(in.source);
        }
    }
    const playlists::HeaderLook look = playlists::header_look(in);
    if (!look.visible) {
        ui().playlistHeader->hide();
        return;
    }
    _playlist_full_name = look.name;
    set_full_text(ui().playlistNameLabel, look.name);
    ui().playlistNameLabel->setToolTip(core::plain_tooltip(look.name_tooltip));
    if (look.clear_age_tooltip) ui().playlistAgeLabel->setToolTip(QString());
    if (look.age_text) ui().playlistAgeLabel->setText(*look.age_text);
    if (look.role != playlists::ReloadRole::Unchanged) {
        ui().reloadPlaylistButton->setEnabled(look.button_enabled);
        ui().reloadPlaylistButton->setToolTip(look.button_tooltip);
        _set_reload_icon(look.role == playlists::ReloadRole::Stop ? QStringLiteral("stop") : QStringLiteral("reload"));
    }
    ui().reloadPlaylistButton->setVisible(look.button_visible);
    ui().playlistHeader->show();
}

void Playlists::_show_playlist_header_message(const QString& text, int msecs, const QString& detail) {
    if (!ui().playlistHeader || !ui().playlistAgeLabel || !ui()._playlist_header_msg_timer) return;
    ui().playlistAgeLabel->setText(text);
    // The detail is a server's error text: shown literally, never as markup.
    ui().playlistAgeLabel->setToolTip(core::plain_tooltip(detail));
    ui()._playlist_header_msg_timer->start(msecs);
}

void Playlists::_set_playlist_header_busy(bool busy) {
    if (!ui().playlistHeader || !ui()._playlist_header_msg_timer) return;
    if (busy) ui()._playlist_header_msg_timer->stop();
    _refresh_playlist_header();
}

void Playlists::on_palette_changed(const std::map<QString, QString>& palette) {
    _apply_reload_button_theme(theme::colour(palette, QStringLiteral("text"), QStringLiteral("#1a1c1f")));
}

void Playlists::_tick_playlist_age() {
    if (!ui().playlistHeader || !ui()._playlist_header_msg_timer) return;
    if (account_open() || current_playlist_source_.isEmpty()) return;
    if (ui()._playlist_header_msg_timer->isActive()) return;
    _refresh_playlist_header();
}

void Playlists::cancel_playlist_refresh() {
    QList<QPointer<net::PlaylistFetchThread>> workers;
    const QList<playlists::WorkerView> views = _playlist_worker_views(&workers);
    int stopped = 0;
    for (int i : playlists::refreshes_to_cancel(views, current_playlist_source_)) {
        if (!workers[i]) continue;
        workers[i]->cancel();
        ++stopped;
    }
    core::debug_print(QStringLiteral("[PLAYLIST] refresh cancelled (%1 worker(s))").arg(stopped));
    if (stopped > 0) _show_playlist_header_message(tr("Refresh stopped"));
    _refresh_playlist_header();
}

void Playlists::_set_reload_icon(const QString& which) {
    if (_reload_icon_state == which) return;
    _reload_icon_state = which;
    _apply_reload_button_theme(_reload_icon_colour.value_or(QString()).isEmpty() ? QStringLiteral("#1f1f1f")
                                                                                  : *_reload_icon_colour);
    if (!ui().reloadPlaylistButton) return;
    ui().reloadPlaylistButton->setProperty("busy", which == QLatin1String("stop") ? QStringLiteral("true") : QStringLiteral("false"));
    ui().reloadPlaylistButton->style()->unpolish(ui().reloadPlaylistButton);
    ui().reloadPlaylistButton->style()->polish(ui().reloadPlaylistButton);
}

void Playlists::_apply_reload_button_theme(const QString& color) {
    if (!ui().reloadPlaylistButton) return;
    _reload_icon_colour = color;
    const QSize size(16, 16);
    const bool stopping = _reload_icon_state.value_or(QStringLiteral("reload")) == QLatin1String("stop");
    const QString file = stopping ? QStringLiteral("fa_stop.svg") : QStringLiteral("fa_reload.svg");
    const QString path = app::get_icon_path(file);
    QIcon icon;
    if (QFileInfo::exists(path)) icon = QIcon(path);
    if (icon.isNull() || icon.pixmap(size).isNull()) {
        ui().reloadPlaylistButton->setIcon(
            window_widget()->style()->standardIcon(stopping ? QStyle::SP_MediaStop : QStyle::SP_BrowserReload));
    } else {
        ui().reloadPlaylistButton->setIcon(services().theme()._tint_icon(icon, color, size));
    }
    ui().reloadPlaylistButton->setIconSize(size);
}

// ---- speed cap ---------------------------------------------------------------

qint64 Playlists::_background_rate_limit() {
    return settings()._background_rate_limit();
}

qint64 Playlists::_playlist_refresh_rate_limit() {
    return playlists::refresh_rate_limit(services().playback()._is_playback_active(), _background_rate_limit());
}

void Playlists::_ensure_refresh_rate_timer() {
    if (!_refresh_rate_timer) {
        _refresh_rate_timer = new QTimer(this);
        _refresh_rate_timer->setInterval(playlists::REFRESH_RATE_TIMER_MS);
        connect(_refresh_rate_timer, &QTimer::timeout, this, &Playlists::_update_playlist_refresh_rate_limits);
    }
    if (!_refresh_rate_timer->isActive()) _refresh_rate_timer->start();
}

void Playlists::_update_playlist_refresh_rate_limits() {
    QList<net::PlaylistFetchThread*> background;
    for (QObject* object : QSet<QObject*>(_playlist_workers))
        if (auto* w = qobject_cast<net::PlaylistFetchThread*>(object); w && w->background) background.append(w);
    if (background.isEmpty() && _epg_rate_workers.empty()) {
        if (_refresh_rate_timer) _refresh_rate_timer->stop();
        return;
    }
    const qint64 limit = _playlist_refresh_rate_limit();
    for (auto* w : std::as_const(background))
        if (w->throttled) w->rate_limit_bps.store(limit);
    const auto epg = _epg_rate_workers;  // a snapshot: setters may finish workers
    for (const auto& [worker, set_rate] : epg)
        if (set_rate) set_rate(limit);
}

}  // namespace playlists
