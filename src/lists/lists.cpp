// The lists area: start-up reads, the readers of Part one, the window title
// and source labels, the search scope and field state, the re-reads after an
// import or another player's save. GUI thread.
#include "lists/lists.h"

#include "app_base/constants.h"
#include "config/config_store.h"
#include "config/list_merge.h"
#include "config/sources.h"
#include "core/diagnostics.h"
#include "core/plain_text.h"
#include "lists/list_rules.h"
#include "lists/view_rules.h"
#include "platform/paths.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>

namespace lists {

namespace {

// The list keys another player's save may change under this one.
constexpr const char* SHARED_KEYS[] = {"favorites",  "recentChannels",     "playlistHistory",
                                       "watchLater", "favoriteCategories", "lastLocalDir"};

}  // namespace

Lists::Lists(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    const auto stored_text = [this](const char* key) {
        const Json& v = stored_value(key);
        return v.is_null() ? QStringLiteral("playlist") : core::to_qstring(v);
    };
    recent_channels_ = load_recent_channels();
    history_ = load_history();
    favorites_ = load_favorites();
    watch_later_ = _get_watch_later();
    favorite_categories_ = read_starred_names(_get_config_list("favoriteCategories"));
    category_sort_order_ = stored_text("categorySortOrder");
    channel_sort_order_ = stored_text("channelSortOrder");
    for (const char* key : SHARED_KEYS) seen_[key] = stored_value(key);
    connect(&settings(), &config::ConfigStore::configReloaded, this, &Lists::_on_config_reloaded);
    // A save adopts the lists it merged with the file's: they may hold entries
    // another player added.
    connect(&settings(), &config::ConfigStore::configSaved, this, &Lists::_on_config_reloaded);
}

void Lists::write_list(const char* key, const Json& value) {
    seen_[key] = value;
    _update_config_value(key, value);
}

// ---- readers ------------------------------------------------------------------

std::vector<config::AccountRecord> Lists::saved_xtream_accounts() const {
    // The store keeps the accounts read once per change of the list.
    std::vector<config::AccountRecord> out;
    for (const config::AccountRecord& account : settings().sources()->accounts)
        if (account.can_log_in()) out.push_back(account);
    return out;
}

QString Lists::_resolve_playlist_name(const QString& source, const QString& provided_name) {
    return resolve_playlist_name(source, provided_name, settings().sources()->playlists, history_);
}

bool Lists::has_saved_xtream_account() const {
    const std::vector<config::AccountRecord>& accounts = settings().sources()->accounts;
    return std::ranges::any_of(accounts, &config::AccountRecord::can_log_in);
}

QString Lists::_get_last_local_dir() {
    return last_local_dir(stored_value("lastLocalDir"), platform::get_user_home());
}

bool Lists::_cache_fill_enabled() { return !services().playback().direct_local_playback(); }

// ---- window title and source labels -----------------------------------------

void Lists::_refresh_window_title(const QString& extra) {
    TitleInputs in;
    in.extra = extra;
    in.current_channel_name = multiview_heard_ ? *multiview_heard_
                                               : services().playback().current_channel_name().value_or(QString());
    in.showing_detail = services().xtream().showing_detail_page();
    in.detail_title = ui().detailTitle ? ui().detailTitle->text() : QString();
    in.current_playlist_name = services().playlists().current_playlist_name();
    in.player_name = app::PLAYER_NAME;
    // A channel without a name is known by its URL: never show its credentials.
    if (QWidget* w = window_widget()) w->setWindowTitle(core::redact(window_title(in)));
}

void Lists::on_open_source_renamed(const window::SourceRef& source) {
    const QWidget* w = window_widget();
    const bool named = w != nullptr && open_source_ && w->windowTitle() == core::redact(open_source_->name);
    open_source_ = source;
    if (named) _refresh_window_title();
}

void Lists::on_view_mode_changed(const window::ViewMode& mode) {
    if (!mode.multiview) multiview_heard_.reset();
    else if (!multiview_heard_) multiview_heard_ = QString();
}

void Lists::on_source_closed() {
    open_source_.reset();
    _refresh_window_title();
}

void Lists::on_heard_channel_changed(const QString& name) {
    multiview_heard_ = name;
    _refresh_window_title();
}

QString Lists::_friendly_source_label(const QString& source, const QString& name) {
    return friendly_source_label(source, name);
}

// ---- search scope and search field ----------------------------------------------

void Lists::_build_search_scope_menu() {
    QMenu* menu = ui().searchScopeMenu;
    if (menu == nullptr) return;
    menu->clear();
    const std::pair<QString, QString> scopes[] = {{QStringLiteral("all"), tr("All")},
                                                  {QStringLiteral("categories"), tr("Categories")},
                                                  {QStringLiteral("channels"), tr("Channels")}};
    for (const auto& [scope, text] : scopes) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(scope == services().sidebar().search_scope());
        connect(action, &QAction::triggered, this, [this, scope, text] { _set_search_scope(scope, text); });
    }
}

void Lists::_set_search_scope(const QString& scope, const QString& label) {
    services().sidebar().set_search_scope(scope);
    if (ui().searchScopeButton) ui().searchScopeButton->setText(label);
    if (ui().searchEdit && !ui().searchEdit->text().trimmed().isEmpty()) {
        services().sidebar().on_search_text_changed(ui().searchEdit->text());
    }
}

void Lists::_set_search_state(bool enabled, const QString& placeholder, const QString& tooltip, bool clear_text) {
    if (QLineEdit* edit = ui().searchEdit) {
        edit->setEnabled(enabled);
        if (!placeholder.isEmpty()) edit->setPlaceholderText(placeholder);
        edit->setToolTip(tooltip);
        if (clear_text) edit->clear();
    }
    if (ui().searchScopeButton) ui().searchScopeButton->setVisible(!account_open());
}

QString Lists::_xtream_search_placeholder(const QString& kind) {
    if (kind == u"live") return tr("Search channels...");
    if (kind == u"vod") return tr("Search movies...");
    if (kind == u"series") return tr("Search series...");
    return tr("Search streams...");
}

QString Lists::_xtream_kind_label(const QString& kind) {
    if (kind == u"live") return tr("LIVE TV");
    if (kind == u"vod") return tr("MOVIES");
    if (kind == u"series") return tr("SERIES");
    return kind.toUpper();
}

void Lists::_apply_item_tooltip(QListWidgetItem* item, const QString& text) {
    if (item == nullptr) return;
    // Text from a playlist shows literally, never as markup.
    item->setToolTip(core::plain_tooltip(text));
}

// ---- settings imported, or saved by another player --------------------------

void Lists::reapply_history() {
    history_ = load_history();
    seen_["playlistHistory"] = stored_value("playlistHistory");
    update_history_menu();
}

void Lists::reapply_favorites() {
    favorites_ = load_favorites();
    seen_["favorites"] = stored_value("favorites");
    if (services().sidebar().showing_favorites()) show_favorites();
}

void Lists::reapply_favorite_categories() {
    favorite_categories_ = read_starred_names(_get_config_list("favoriteCategories"));
    seen_["favoriteCategories"] = stored_value("favoriteCategories");
    if (sidebar_categories_ && !account_open()) {
        services().sidebar().show_categories();
    }
}

void Lists::reapply_recent_channels() {
    recent_channels_ = load_recent_channels();
    seen_["recentChannels"] = stored_value("recentChannels");
    update_recent_menu();
}

void Lists::reapply_watch_later() {
    watch_later_ = _get_watch_later();
    seen_["watchLater"] = stored_value("watchLater");
}

void Lists::on_watch_later_rewritten() {
    reapply_watch_later();
    if (services().sidebar().is_showing_watch_later()) show_watch_later();
}

void Lists::_on_config_reloaded() {
    // The store merges another player's changes to a shared list with this
    // player's unsaved ones, so such a list is taken over even when it is
    // waiting to be saved; the last local folder is ours until saved.
    const auto changed_elsewhere = [this](const char* key) {
        if (config::shared_list(key) == nullptr && settings()._config_dirty_keys.count(key) != 0) return false;
        return seen_[key] != stored_value(key);
    };
    if (changed_elsewhere("favorites")) reapply_favorites();
    if (changed_elsewhere("recentChannels")) reapply_recent_channels();
    if (changed_elsewhere("playlistHistory")) reapply_history();
    if (changed_elsewhere("watchLater")) {
        reapply_watch_later();
        if (services().sidebar().is_showing_watch_later()) show_watch_later();
    }
    if (changed_elsewhere("favoriteCategories")) {
        favorite_categories_ = read_starred_names(_get_config_list("favoriteCategories"));
        seen_["favoriteCategories"] = stored_value("favoriteCategories");
        if (sidebar_categories_ && !services().sidebar().current_category() &&
            !account_open()) {
            services().sidebar().show_categories();
        }
    }
    if (changed_elsewhere("lastLocalDir")) {
        seen_["lastLocalDir"] = stored_value("lastLocalDir");
        services().playback().set_last_local_dir(_get_last_local_dir());
    }
}

}  // namespace lists
