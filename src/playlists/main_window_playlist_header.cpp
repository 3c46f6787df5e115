// MainWindow members of the playlist header (name, age, reload/stop button,
// temporary messages) and of the background download speed cap. GUI thread.
#include "window/main_window.h"

#include "core/diagnostics.h"
#include "app/folders.h"
#include "net/playlist_fetch.h"
#include "playlists/header_text.h"
#include "playlists/rate_cap.h"
#include "playlists/refresh_rules.h"
#include "sidebar/eliding_button.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>

namespace {

QString error_text(const std::exception& e) { return QString::fromUtf8(e.what()); }

void set_full_text(QPushButton* button, const QString& text) {
    // The eliding button shortens its full text itself; a plain button shows it whole.
    if (auto* eliding = qobject_cast<ElidingButton*>(button))
        eliding->setFullText(text);
    else
        button->setText(text);
}

}  // namespace

// ---- header ------------------------------------------------------------------

QString MainWindow::_human_age(double seconds) { return playlists::human_age(seconds); }

QString MainWindow::_playlist_error_summary(const QString& error) { return playlists::playlist_error_summary(error); }

bool MainWindow::_playlist_refresh_running() {
    return playlists::refresh_running_for(_playlist_worker_views(), current_playlist_source);
}

void MainWindow::_refresh_playlist_header() {
    if (!playlistHeader || !playlistNameLabel || !playlistAgeLabel || !reloadPlaylistButton) return;
    try {
        playlists::HeaderInputs in;
        in.xtream_mode = xtream_mode;
        in.has_account = xtream_account.has_value() && !core::is_empty_value(*xtream_account);
        if (in.has_account) in.account_name = core::to_qstring(core::member(*xtream_account, "name"));
        in.playlist_name = current_playlist_name;
        in.source = current_playlist_source;
        const bool account_look = in.xtream_mode && in.has_account;
        if (!account_look && !in.playlist_name.isEmpty()) {
            in.refreshing = _playlist_refresh_running();
            in.message_showing = _playlist_header_msg_timer && _playlist_header_msg_timer->isActive();
            if (!in.refreshing) {
                in.age = _playlist_cache_age(in.source);
                if (!in.age) in.source_is_local = !in.source.isEmpty() && _is_local_file(in.source);
            }
        }
        const playlists::HeaderLook look = playlists::header_look(in);
        if (!look.visible) {
            playlistHeader->hide();
            return;
        }
        _playlist_full_name = look.name;
        set_full_text(playlistNameLabel, look.name);
        playlistNameLabel->setToolTip(look.name_tooltip);
        if (look.clear_age_tooltip) playlistAgeLabel->setToolTip(QString());
        if (look.age_text) playlistAgeLabel->setText(*look.age_text);
        if (look.role != playlists::ReloadRole::Unchanged) {
            reloadPlaylistButton->setEnabled(look.button_enabled);
            reloadPlaylistButton->setToolTip(look.button_tooltip);
            _set_reload_icon(look.role == playlists::ReloadRole::Stop ? QStringLiteral("stop") : QStringLiteral("reload"));
        }
        reloadPlaylistButton->setVisible(look.button_visible);
        playlistHeader->show();
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[PLAYLIST] Header refresh failed: ") + error_text(e));
    }
}

void MainWindow::_show_playlist_header_message(const QString& text, int msecs, const QString& detail) {
    if (!playlistHeader || !playlistAgeLabel || !_playlist_header_msg_timer) return;
    try {
        playlistAgeLabel->setText(text);
        // The detail is a server's error text: shown literally, never as markup.
        playlistAgeLabel->setToolTip(detail.isEmpty() ? QString() : Qt::convertFromPlainText(detail));
        _playlist_header_msg_timer->start(msecs);
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[PLAYLIST] Header message failed: ") + error_text(e));
    }
}

void MainWindow::_set_playlist_header_busy(bool busy) {
    if (!playlistHeader || !_playlist_header_msg_timer) return;
    try {
        if (busy) _playlist_header_msg_timer->stop();
        _refresh_playlist_header();
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[PLAYLIST] Header busy state failed: ") + error_text(e));
    }
}

void MainWindow::_tick_playlist_age() {
    if (!playlistHeader || !_playlist_header_msg_timer) return;
    try {
        if (xtream_mode || current_playlist_source.isEmpty()) return;
        if (_playlist_header_msg_timer->isActive()) return;
        _refresh_playlist_header();
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[PLAYLIST] Age tick failed: ") + error_text(e));
    }
}

void MainWindow::cancel_playlist_refresh() {
    QList<QPointer<net::PlaylistFetchThread>> workers;
    const QList<playlists::WorkerView> views = _playlist_worker_views(&workers);
    int stopped = 0;
    for (int i : playlists::refreshes_to_cancel(views, current_playlist_source)) {
        if (!workers[i]) continue;
        workers[i]->cancel();
        ++stopped;
    }
    core::debug_print(QStringLiteral("[PLAYLIST] refresh cancelled (%1 worker(s))").arg(stopped));
    if (stopped > 0) _show_playlist_header_message(tr("Refresh stopped"));
    _refresh_playlist_header();
}

void MainWindow::_set_reload_icon(const QString& which) {
    if (_reload_icon_state == which) return;
    _reload_icon_state = which;
    _apply_reload_button_theme(_reload_icon_colour.value_or(QString()).isEmpty() ? QStringLiteral("#1f1f1f")
                                                                                  : *_reload_icon_colour);
    if (!reloadPlaylistButton) return;
    reloadPlaylistButton->setProperty("busy", which == QLatin1String("stop") ? QStringLiteral("true") : QStringLiteral("false"));
    reloadPlaylistButton->style()->unpolish(reloadPlaylistButton);
    reloadPlaylistButton->style()->polish(reloadPlaylistButton);
}

void MainWindow::_apply_reload_button_theme(const QString& color) {
    if (!reloadPlaylistButton) return;
    try {
        _reload_icon_colour = color;
        const QSize size(16, 16);
        const bool stopping = _reload_icon_state.value_or(QStringLiteral("reload")) == QLatin1String("stop");
        const QString file = stopping ? QStringLiteral("fa_stop.svg") : QStringLiteral("fa_reload.svg");
        const QString path = app::get_icon_path(file);
        QIcon icon;
        if (QFileInfo::exists(path)) icon = QIcon(path);
        if (icon.isNull() || icon.pixmap(size).isNull()) {
            reloadPlaylistButton->setIcon(
                style()->standardIcon(stopping ? QStyle::SP_MediaStop : QStyle::SP_BrowserReload));
        } else {
            reloadPlaylistButton->setIcon(_tint_icon(icon, color, size));
        }
        reloadPlaylistButton->setIconSize(size);
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[PLAYLIST] Could not theme reload button: ") + error_text(e));
    }
}

// ---- speed cap ---------------------------------------------------------------

qint64 MainWindow::_background_rate_limit() {
    const auto it = config.is_object() ? config.find("backgroundRateBps") : config.end();
    return playlists::background_rate_limit(it == config.end() ? Json() : *it);
}

qint64 MainWindow::_playlist_refresh_rate_limit() {
    std::optional<bool> playing;
    try {
        playing = _is_playback_active();
    } catch (...) {
        playing.reset();  // unknown: keep the cap on
    }
    return playlists::refresh_rate_limit(playing, _background_rate_limit());
}

void MainWindow::_ensure_refresh_rate_timer() {
    if (!_refresh_rate_timer) {
        _refresh_rate_timer = new QTimer(this);
        _refresh_rate_timer->setInterval(playlists::REFRESH_RATE_TIMER_MS);
        connect(_refresh_rate_timer, &QTimer::timeout, this, &MainWindow::_update_playlist_refresh_rate_limits);
    }
    if (!_refresh_rate_timer->isActive()) _refresh_rate_timer->start();
}

void MainWindow::_update_playlist_refresh_rate_limits() {
    try {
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
    } catch (const std::exception& e) {
        core::debug_print(QStringLiteral("[PLAYLIST] Could not update refresh rate limit: ") + error_text(e));
    }
}
