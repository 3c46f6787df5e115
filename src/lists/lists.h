// Lists, history and parental control: sort orders, search scope,
// favourites, watch later, starred categories, recent channels, playlist
// history, the parental PIN and protected categories, the window title. A
// child of the main window; GUI thread. Not built yet: most members are
// neutral stand-ins; the lists are loaded and kept, and recent channels and
// the last channel are recorded.
#pragma once

#include "core/json.h"
#include "window/area.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>


namespace lists {

class Lists : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Lists(window::WindowServices& services, QObject* parent);

    QString _get_last_local_dir();
    Json load_history();
    Json _get_watch_later();
    Json load_favorites();
    Json load_recent_channels();
    void _refresh_window_title(const QString& extra = {});
    void _build_search_scope_menu();
    void _set_search_scope(const QString& scope, const QString& label);
    void on_back_clicked();
    void _build_sort_menu();
    void update_history_menu();
    void update_recent_menu();
    void show_favorites();
    void show_watch_later();
    void show_recent_channels();
    QString _friendly_source_label(const QString& source, const QString& name);
    void add_to_history(const QString& url, const QString& name);
    void _set_search_state(bool enabled, const QString& placeholder, const QString& tooltip, bool clear_text);
    Json _get_xtream_accounts();
    bool is_favorite(const QString& url);
    void add_to_favorites(const QString& url, const QString& name, const QString& category, const QString& logo);
    void remove_from_favorites(const QString& url);
    void remove_from_watch_later(const QString& key = {});
    void star_category(const QString& category);
    void unstar_category(const QString& category);
    bool _is_xtream_category_favorite(const QString& category_name);
    void star_xtream_category(const QString& category_name, const QString& category_id = {},
                              const QString& kind = {});
    void unstar_xtream_category(const QString& category_name);
    bool _is_category_protected(const QString& category_name);
    bool _add_category_protection(const QString& category_name);
    bool _remove_category_protection(const QString& category_name);
    bool _verify_parental_pin(const QString& title = {});
    // Asks for a new PIN (after the current one when set) and stores it.
    bool _prompt_set_parental_pin(bool require_current = false);
    void _set_category_sort(const QString& order);
    void _set_channel_sort(const QString& order);
    QStringList _get_protected_categories();
    void _ensure_xtream_account_for_entry(const Json& entry);
    void _record_last_channel(const QString& name, const QString& url);
    void add_recent_channel(const QString& name, const QString& url, const Json& resume_key = nullptr,
                            const Json& entry_type = nullptr, const Json& epg_ctx = nullptr);
    // Whether the buffer bar shows the cache fill (not for a local file).
    bool _cache_fill_enabled();

    // ---- what other areas read ----
    const Json& favorite_categories() const { return favorite_categories_; }
    const QString& category_sort_order() const { return category_sort_order_; }
    const QString& channel_sort_order() const { return channel_sort_order_; }
    void set_current_watch_later_entry(std::optional<Json> entry) { current_watch_later_entry = std::move(entry); }

    // Imported settings re-applied to the lists read at start.
    void reapply_history();
    void reapply_favorites();
    void reapply_favorite_categories(const Json& categories);
    void reapply_recent_channels();
    void reapply_watch_later();

private:
    TAVRIN_AREA_TESTS;

    Json history = Json::array();
    Json watch_later = Json::array();
    Json favorites = Json::array();
    Json favorite_categories_ = Json::array();
    Json recent_channels = Json::array();
    QString category_sort_order_ = QStringLiteral("playlist");
    QString channel_sort_order_ = QStringLiteral("playlist");
    std::optional<Json> current_watch_later_entry;  // last row of a watch-later menu
};

}  // namespace lists
