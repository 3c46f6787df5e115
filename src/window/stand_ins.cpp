// Members of areas not built yet that the window's constructor, menus and
// handlers call. Each does nothing visible, or the least its area's contract
// asks, and is deleted by the change that builds the area.
#include "window/main_window.h"

#include "app/constants.h"
#include "core/prompt.h"

#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "window/recording_indicator.h"
#include "window/stand_ins.h"
#include "window/window_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QListWidgetItem>
#include <QLineEdit>
#include <QScrollBar>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>


// ---- start-up services (src/app/) ----------------------------------------

namespace window {

bool is_mac_appstore() {  // stand-in
    return false;
}

}  // namespace window

// ---- playlists (src/playlists/) -------------------------------------------

void MainWindow::show_playlist_manager() {}       // stand-in: the manager dialog belongs to src/manager/

// ---- sidebar (src/sidebar/) -----------------------------------------------

// ---- members of other areas that the sidebar calls ------------------------

bool MainWindow::_verify_parental_pin(const QString& title) {  // stand-in: one masked question, no retry dialog
    const QString pin = core::to_qstring(core::member(config, "parentalPin"));
    if (pin.isEmpty()) {
        return true;
    }
    while (true) {
        const auto answer = core::prompts().get_text(this, tr("Parental PIN Required"),
                                                     title.isEmpty() ? tr("Enter PIN") : title,
                                                     QLineEdit::Password, QString());
        if (!answer) {
            return false;
        }
        if (*answer == pin) {
            return true;
        }
    }
}
QStringList MainWindow::_get_protected_categories() {  // stand-in
    const Json& names = core::member(config, "protectedCategories");
    return names.is_array() ? core::to_qstringlist(names) : QStringList();
}
void MainWindow::show_recent_channels() {}                                  // stand-in
void MainWindow::_ensure_xtream_account_for_entry(const Json&) {}           // stand-in
void MainWindow::load_xtream_categories(const QString&) {}                  // stand-in
void MainWindow::load_xtream_items_for_category(const QString&, const Json&, const QString&) {}  // stand-in
void MainWindow::show_movie_detail_page(const QString&, const QString&, const Json&) {}  // stand-in
void MainWindow::show_series_detail_page(const QString&, const QString&, const Json&) {}  // stand-in
void MainWindow::show_xtream_search_results(const QString&) {}              // stand-in

core::Result<QString> MainWindow::_xtream_build_url(const QString& kind, const QString& stream_id,
                                                    const std::optional<QString>& extension) {  // stand-in
    const Json account = xtream_account.value_or(Json::object());
    QString server = core::to_qstring(core::member(account, "server"));
    const QString user = core::to_qstring(core::member(account, "username"));
    const QString password = core::to_qstring(core::member(account, "password"));
    if (server.isEmpty() || user.isEmpty() || password.isEmpty()) {
        return core::fail(QStringLiteral("the Xtream account lacks server, username or password"));
    }
    while (server.endsWith(QLatin1Char('/'))) {
        server.chop(1);
    }
    QString path;
    QString ext = extension.value_or(QString());
    if (kind == QLatin1String("live")) {
        path = QStringLiteral("/live/");
        if (ext.isEmpty()) ext = xtream_live_extension.isEmpty() ? QStringLiteral("ts") : xtream_live_extension;
    } else if (kind == QLatin1String("vod") || kind == QLatin1String("series")) {
        path = kind == QLatin1String("vod") ? QStringLiteral("/movie/") : QStringLiteral("/series/");
        if (ext.isEmpty()) ext = QStringLiteral("mp4");
    } else {
        return QString();
    }
    const auto seg = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    return server + path + seg(user) + QLatin1Char('/') + seg(password) + QLatin1Char('/') + stream_id +
           QLatin1Char('.') + ext;
}

// ---- members of other areas that playback calls ---------------------------

void MainWindow::_record_last_channel(const QString& name, const QString& url) {  // stand-in
    if (url.isEmpty()) {
        return;
    }
    _update_config_value("lastChannel", Json{{"name", core::ss(name)}, {"url", core::ss(url)}});
}

void MainWindow::add_recent_channel(const QString& name, const QString& url, const Json& resume_key,
                                    const Json& entry_type, const Json& epg_ctx) {  // stand-in
    if (url.isEmpty()) {
        return;
    }
    Json entry = Json{{"name", core::ss(name)}, {"url", core::ss(url)}};
    if (!core::is_empty_value(resume_key)) entry["resume_key"] = resume_key;
    if (!core::is_empty_value(entry_type)) entry["type"] = entry_type;
    if (!core::is_empty_value(epg_ctx)) entry["epg_ctx"] = epg_ctx;
    Json kept = Json::array({entry});
    if (recent_channels.is_array()) {
        for (const Json& old : recent_channels) {
            if (kept.size() >= 10) break;
            if (core::member(old, "url") != entry["url"]) kept.push_back(old);
        }
    }
    recent_channels = kept;
    _update_config_value("recentChannels", recent_channels);
    update_recent_menu();
}

bool MainWindow::_cache_fill_enabled() { return !direct_local_playback; }           // stand-in
void MainWindow::_update_play_button_icon(std::optional<bool>, std::optional<bool>) {}  // stand-in
void MainWindow::_show_toolbar_for_interaction(bool) {}                          // stand-in
void MainWindow::_update_toolbar_volume(double) {}                               // stand-in
void MainWindow::_apply_deinterlace(bool) {}                                     // stand-in
void MainWindow::_update_record_button_icon() {}                                 // stand-in
void MainWindow::_apply_audio_to_active_cell() {}                                // stand-in
void MainWindow::_show_detail_page() {  // stand-in
    showing_detail = true;
}

// ---- toolbar, tracks and OSD (src/controls/) ------------------------------

void MainWindow::_poll_buffer_info() {}                 // stand-in
void MainWindow::_on_video_right_click(const QPoint&) {}  // stand-in

// ---- player menus (src/menus/) ----------------------------------------------

void MainWindow::_build_play_menu() {}       // stand-in
void MainWindow::_build_video_menu() {}      // stand-in
void MainWindow::_build_audio_menu() {}      // stand-in
void MainWindow::_show_global_tv_guide() {}  // stand-in

// ---- overlays, floating toolbar, theme (src/theme/) -------------------------

void MainWindow::_poll_hover_state() {}                   // stand-in
void MainWindow::_maybe_hide_toolbar_fullscreen() {}      // stand-in
void MainWindow::_init_floating_toolbar() {}              // stand-in
void MainWindow::_apply_epg_theme() {}                    // stand-in
void MainWindow::_layout_overlays() {}                    // stand-in
void MainWindow::_update_buffer_bar_visibility() {}       // stand-in
void MainWindow::_update_buffer_info_labels() {}          // stand-in
void MainWindow::_apply_buffer_bar_theme() {}             // stand-in
void MainWindow::_apply_buffer_label_theme() {}           // stand-in
void MainWindow::_update_floating_toolbar_visibility() {}  // stand-in

void MainWindow::_layout_epg_panel() {  // stand-in
    if (epgPanel == nullptr || video_container == nullptr) {
        return;
    }
    const int w = std::max(260, int(video_container->width() * 0.28));
    const int h = std::max(200, video_container->height() - 30);
    epgPanel->setGeometry(video_container->width() - w - 14, 14, w, h);
}

// The least of the theme: readable menus over the black panels, one light
// and one dark face.
void MainWindow::apply_theme_palette() {  // stand-in
    const bool dark = current_theme == QStringLiteral("dark");
    const QString panel = dark ? QStringLiteral("#1f2329") : QStringLiteral("#f3f4f6");
    const QString text = dark ? QStringLiteral("#e6e8eb") : QStringLiteral("#1b1f24");
    const QString accent = QStringLiteral("#2d6cdf");
    setStyleSheet(QStringLiteral("QMenuBar { background: %1; color: %2; }"
                                 "QMenuBar::item:selected { background: %3; color: white; }"
                                 "QMenu { background: %1; color: %2; }"
                                 "QMenu::item:selected { background: %3; color: white; }"
                                 "#videoContainer, #videoPage, #rightContainer, #videoStack { background: black; }")
                      .arg(panel, text, accent));
}

void MainWindow::set_theme(const QString& theme) {  // stand-in
    const QString chosen = theme == QStringLiteral("dark") ? QStringLiteral("dark") : QStringLiteral("light");
    current_theme = chosen;
    _update_config_value("theme", core::js(chosen));
    if (lightModeAction != nullptr && darkModeAction != nullptr) {
        lightModeAction->setChecked(chosen == QStringLiteral("light"));
        darkModeAction->setChecked(chosen == QStringLiteral("dark"));
    }
    apply_theme_palette();
}

// ---- guide (src/epg/) ---------------------------------------------------------

void MainWindow::_on_epg_auto_timer() {}               // stand-in
void MainWindow::_on_visible_epg_refresh_timer() {}    // stand-in
void MainWindow::_start_stall_watchdog() {}            // stand-in
void MainWindow::_on_sidebar_scroll_epg(int) {}        // stand-in
void MainWindow::_refresh_visible_epg() {}             // stand-in
void MainWindow::_relayout_epg_items() {}              // stand-in
void MainWindow::_ensure_current_live_epg() {}         // stand-in
void MainWindow::_open_epg_for_current() {}            // stand-in

void MainWindow::_hide_epg_panel() {  // stand-in
    if (epgPanel != nullptr) {
        epgPanel->hide();
    }
}

void MainWindow::_set_current_live_epg(const Json& ctx) {  // stand-in
    if (ctx.is_null()) {
        _current_live_epg.reset();
    } else {
        _current_live_epg = ctx;
    }
    _hide_epg_panel();
    _update_epg_menu_state();
}

// ---- Xtream and the detail page (src/xtream/) -----------------------------------

void MainWindow::_on_detail_watch_later_clicked() {}           // stand-in
void MainWindow::_on_detail_season_changed(int) {}             // stand-in
void MainWindow::_on_detail_episode_clicked(QListWidgetItem*) {}  // stand-in
void MainWindow::_show_episode_context_menu(const QPoint&) {}  // stand-in
void MainWindow::_on_detail_back_to_series() {}                // stand-in
void MainWindow::_on_detail_watch_clicked() {}                 // stand-in
void MainWindow::_set_detail_watch_callback(std::function<void()>) {}        // stand-in
void MainWindow::_set_detail_watch_later_callback(std::function<void()>) {}  // stand-in
void MainWindow::load_xtream_account(const QString&, const QString&, const QString&, const QString&,
                                     XtreamLoadOptions) {}  // stand-in

// ---- preferences and network (src/preferences/) --------------------------------

void MainWindow::_configure_epg_auto_reload(EpgAutoReloadOptions options) {  // stand-in
    if (_epg_auto_timer != nullptr) {
        _epg_auto_timer->stop();
    }
    if (options.reset_startup) {
        _epg_startup_reload_pending = false;
    }
}

void MainWindow::_set_proxy_env_vars() {}  // stand-in
void MainWindow::show_preferences() {}     // stand-in

// ---- lists and history (src/lists/) -----------------------------------------------

QString MainWindow::_get_last_local_dir() {  // stand-in
    QString stored = core::to_qstring(core::member(config, "lastLocalDir")).trimmed();
    if (stored.startsWith(QLatin1Char('~'))) {
        stored = QDir::homePath() + stored.mid(1);
    }
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) {
        return stored;
    }
    return QDir::homePath();
}

Json MainWindow::load_history() { return _get_config_list("playlistHistory"); }       // stand-in
Json MainWindow::_get_watch_later() { return _get_config_list("watchLater"); }        // stand-in
Json MainWindow::load_favorites() { return _get_config_list("favorites"); }           // stand-in
Json MainWindow::load_recent_channels() { return _get_config_list("recentChannels"); }  // stand-in
void MainWindow::_refresh_window_title(const QString&) {}  // stand-in
void MainWindow::_build_search_scope_menu() {}             // stand-in
void MainWindow::_set_search_scope(const QString&, const QString&) {}  // stand-in
// stand-in: the least a Back button must do until the lists area exists:
// clear the search and go from a channel list up to the category list.
void MainWindow::on_back_clicked() {
    if (searchEdit) searchEdit->clear();
    show_categories();
}
void MainWindow::_build_sort_menu() {}                     // stand-in
void MainWindow::update_history_menu() {}                  // stand-in
void MainWindow::update_recent_menu() {}                   // stand-in
void MainWindow::show_favorites() {}                       // stand-in
void MainWindow::show_watch_later() {}                     // stand-in

// ---- multi-view (src/multiview/) ----------------------------------------------------

void MainWindow::toggle_multiview() {}                   // stand-in
void MainWindow::_restore_last_multiview() {}            // stand-in
void MainWindow::_exit_multiview(bool, bool) {}          // stand-in
void MainWindow::_close_multiview_on_exit() {}           // stand-in
void MainWindow::_restore_multiview_state(const Json&) {}  // stand-in

std::optional<Json> MainWindow::_get_saved_multiview_state() {  // stand-in
    const Json& state = core::member(config, "lastMultiView");
    if (!state.is_object() || core::is_empty_value(core::member(state, "layout_id"))) {
        return std::nullopt;
    }
    const Json& streams = core::member(state, "streams");
    if (streams.is_array()) {
        for (const Json& stream : streams) {
            if (!core::to_qstring(core::member(stream, "url")).isEmpty()) {
                return state;
            }
        }
    }
    return std::nullopt;
}

// ---- picture-in-picture, fullscreen, video modes (src/pip/) ---------------------------

void MainWindow::_refresh_display_sleep() {}   // stand-in
void MainWindow::toggle_fullscreen() {}        // stand-in
void MainWindow::toggle_pip() {}               // stand-in
void MainWindow::_close_pip_on_exit() {}       // stand-in
void MainWindow::show_loading_overlay(const QString&) {}  // stand-in
void MainWindow::hide_loading_overlay() {}     // stand-in
void MainWindow::_show_video_loading_overlay(bool) {}     // stand-in
void MainWindow::_update_video_loading_geometry() {}      // stand-in

void MainWindow::_update_placeholder_geometry() {  // stand-in
    QWidget* placeholder = _use_video_placeholder ? videoPlaceholderVideo : static_cast<QWidget*>(videoPlaceholder);
    if (placeholder != nullptr && videoWidget != nullptr) {
        placeholder->setGeometry(videoWidget->geometry());
    }
}

void MainWindow::_show_video_placeholder(bool visible) {  // stand-in
    QWidget* placeholder = _use_video_placeholder ? videoPlaceholderVideo : static_cast<QWidget*>(videoPlaceholder);
    if (placeholder == nullptr) {
        return;
    }
    _update_placeholder_geometry();
    placeholder->setVisible(visible);
    if (!visible) {
        if (videoPlaceholderVideo != nullptr) {
            videoPlaceholderVideo->stop();
        }
        return;
    }
    placeholder->raise();
    if (videoPlaceholderVideo != nullptr) {
        // The clip starts once the widget has its place on screen.
        QTimer::singleShot(50, videoPlaceholderVideo, [clip = QPointer(videoPlaceholderVideo)] {
            if (clip && clip->isVisible()) {
                clip->play();
            }
        });
    }
}

void MainWindow::_update_loading_overlay_geometry() {  // stand-in
    if (loadingOverlay != nullptr && centralWidget() != nullptr) {
        loadingOverlay->setGeometry(centralWidget()->geometry());
    }
}

// ---- stream information, help, updates --------------------------------------------------

void MainWindow::_show_stream_info_dialog() {}               // stand-in
bool MainWindow::_handle_key_event(QKeyEvent*) { return false; }  // stand-in
void MainWindow::show_help() {}                              // stand-in
void MainWindow::show_keyboard_shortcuts() {}                // stand-in
void MainWindow::open_feedback_page() {}                     // stand-in
void MainWindow::open_privacy_policy() {}                    // stand-in
void MainWindow::show_about() {}                             // stand-in
void MainWindow::_check_for_update() {}                      // stand-in

// ---- members the playlist area calls (owners: preferences, settings store,
// sidebar, lists, playback, guide, theme) ------------------------------------

bool MainWindow::_is_local_file(const QString& source) {  // stand-in
    return !source.isEmpty() && QFileInfo(source).isFile();
}
bool MainWindow::_local_file_needs_reopening(const QString&) { return false; }  // stand-in
void MainWindow::_tell_to_open_file_again() {}                                  // stand-in
Json MainWindow::_build_playlist_headers(const Json& entry) {  // stand-in
    const Json& ua = core::member(entry, "userAgent");
    QString agent = core::is_truthy(core::member(ua, "enabled")) ? core::to_qstring(core::member(ua, "value")).trimmed()
                                                                   : QString();
    if (agent.isEmpty()) agent = QString(app::DEFAULT_PLAYLIST_USER_AGENT);
    return Json{{"User-Agent", core::ss(agent)}};
}
Json MainWindow::_entry_proxies(const Json&) { return nullptr; }          // stand-in
void MainWindow::_apply_entry_network_to_player(const Json&) {}           // stand-in
Json MainWindow::_active_entry() {  // stand-in
    if (xtream_mode && xtream_account && xtream_account->is_object()) {
        return *xtream_account;
    }
    const QString key = current_playlist_key.value_or(QString());
    const Json saved = _get_config_dict("savedPlaylists");
    if (!key.isEmpty() && saved.contains(core::ss(key)) && saved[core::ss(key)].is_object()) {
        return saved[core::ss(key)];
    }
    return nullptr;
}
QString MainWindow::_get_playlist_reload_policy() {  // stand-in
    const QString policy = core::to_qstring(core::member(config, "playlistReloadPolicy"));
    static const QStringList keys{QStringLiteral("startup"), QStringLiteral("6h"), QStringLiteral("12h"),
                                  QStringLiteral("24h"), QStringLiteral("manual")};
    return keys.contains(policy) ? policy : QStringLiteral("24h");
}
std::optional<int> MainWindow::_reload_policy_interval_seconds(const QString& policy) {  // stand-in
    if (policy == QLatin1String("startup") || policy == QLatin1String("24h")) return 86400;
    if (policy == QLatin1String("6h")) return 21600;
    if (policy == QLatin1String("12h")) return 43200;
    return std::nullopt;
}
std::pair<QWidget*, std::function<Json()>> MainWindow::_build_ua_proxy_widgets(const Json&) {  // stand-in
    return {new QWidget(), [] {
                return Json{{"userAgent", {{"enabled", false}, {"value", ""}}}, {"proxy", {{"enabled", false}, {"name", ""}}}};
            }};
}
int MainWindow::_get_default_epg_offset() {  // stand-in
    return static_cast<int>(core::to_int(core::member(config, "defaultEpgOffset"), 0));
}
QString MainWindow::_friendly_source_label(const QString& source, const QString& name) {  // stand-in
    if (!name.isEmpty()) {
        return name;
    }
    if (source.contains(QStringLiteral("://"))) {
        const QUrl url(source);
        if (url.host().isEmpty()) {
            return source;
        }
        return url.port() >= 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
    }
    if (source.isEmpty()) {
        return QStringLiteral("Playlist");
    }
    const QString last = QFileInfo(source).fileName();
    return last.isEmpty() ? source : last;
}
void MainWindow::add_to_history(const QString&, const QString&) {}                    // stand-in
void MainWindow::_set_search_state(bool enabled, const QString& placeholder, const QString& tooltip,
                                   bool clear_text) {  // stand-in
    if (searchEdit == nullptr) {
        return;
    }
    searchEdit->setEnabled(enabled);
    if (!placeholder.isEmpty()) {
        searchEdit->setPlaceholderText(placeholder);
    }
    searchEdit->setToolTip(tooltip);
    if (clear_text) {
        searchEdit->clear();
    }
}
Json MainWindow::_get_xtream_accounts() { return Json::array(); }                      // stand-in
bool MainWindow::is_favorite(const QString&) { return false; }                        // stand-in
void MainWindow::add_to_favorites(const QString&, const QString&, const QString&, const QString&) {}  // stand-in
void MainWindow::remove_from_favorites(const QString&) {}                             // stand-in
void MainWindow::remove_from_watch_later(const QString&) {}                           // stand-in
void MainWindow::star_category(const QString&) {}                                     // stand-in
void MainWindow::unstar_category(const QString&) {}                                   // stand-in
bool MainWindow::_is_xtream_category_favorite(const QString&) { return false; }       // stand-in
void MainWindow::star_xtream_category(const QString&, const QString&, const QString&) {}  // stand-in
void MainWindow::unstar_xtream_category(const QString&) {}                            // stand-in
bool MainWindow::_is_category_protected(const QString& category_name) {  // stand-in: the protectedCategories setting
    return _get_protected_categories().contains(category_name);
}
bool MainWindow::_add_category_protection(const QString&) { return false; }           // stand-in
bool MainWindow::_remove_category_protection(const QString&) { return false; }        // stand-in
QString MainWindow::_current_epg_key() {  // stand-in
    if (xtream_mode) {
        return {};
    }
    const QString key = current_playlist_key.value_or(QString());
    return key.isEmpty() ? QString() : QStringLiteral("playlist::") + key;
}
void MainWindow::_ensure_epg_index_loaded(const QString&) {}                          // stand-in
void MainWindow::_maybe_run_startup_epg_reload() {}                                   // stand-in
QString MainWindow::_compute_autodetect_epg_url(const QString&, const QString&, const QString&) { return {}; }  // stand-in
void MainWindow::_set_sidebar_epg_icon(QWidget*, const std::optional<QIcon>&, const std::optional<QPixmap>&) {}  // stand-in
QIcon MainWindow::_tint_icon(const QIcon& icon, const QString&, const QSize&) { return icon; }  // stand-in
