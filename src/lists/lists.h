// Lists, history and parental control: the saved-account and small readers,
// recent channels and the last channel, favourites, starred categories,
// watch later, the playlist history, the parental PIN and protected
// categories, sort orders, the window title, the search scope and field
// state, and Back in the sidebar. A child of the main window; GUI thread.
//
// Every list lives under one settings key and, but for the protected and the
// starred Xtream categories (read at each use), in a field here; a change
// writes the whole value through the debounced save. After another player
// saved, the lists whose keys this player has not changed are read again.
#pragma once

#include "config/sources_fwd.h"
#include "core/channel_ref.h"
#include "core/json.h"
#include "lists/entries.h"
#include "lists/parental_gate.h"
#include "m3u/m3u_parser.h"
#include "playback/now_playing.h"
#include "area/area.h"
#include "area/source_ref.h"
#include "area/view_mode.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>
#include <vector>

class QListWidgetItem;
class QWidget;

namespace lists {

class Lists : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Lists(window::WindowServices& services, QObject* parent);

    // ---- readers ----
    // The saved Xtream accounts that can log in (server, user name and
    // password all given), as stored, in stored order.
    std::vector<config::AccountRecord> saved_xtream_accounts() const;
    // Whether one of them is saved.
    bool has_saved_xtream_account() const;
    QString _get_last_local_dir();
    // Whether the buffer bar shows the cache fill (not for a local file).
    bool _cache_fill_enabled();

    // ---- recent channels and the last channel ----
    std::vector<RecentEntry> load_recent_channels();
    void save_recent_channels();
    // The entry keeps the channel's category and logo, so showing and
    // replaying it needs no search of the playlist.
    void add_recent_channel(const core::ChannelRef& channel, const QString& resume_key = {},
                            const QString& entry_type = {}, const epg::LiveContext& epg_ctx = {});
    void _record_last_channel(const core::ChannelRef& channel);
    // Follows a start of playback: it becomes the last channel and the
    // newest recent entry, and the window title names it.
    void on_channel_starting(const playback::NowPlaying& now);
    // Follow the open source: the lists and the search scope of an account
    // differ from a playlist's; with nothing open the title names no source.
    void on_source_opened(const window::SourceRef& source) { open_source_ = source; }
    // The open source was renamed: a title that named it names it anew.
    void on_open_source_renamed(const window::SourceRef& source);
    void on_source_closed();
    // Follows the sidebar: a changed star or order redraws a shown category list.
    void on_sidebar_page_changed(bool categories) { sidebar_categories_ = categories; }
    void update_recent_menu();
    void show_recent_channels();
    const std::vector<RecentEntry>& recent_channels() const { return recent_channels_; }
    // The recent entry kept for `url`, if any.
    const RecentEntry* recent_entry(const QString& url) const;

    // ---- parental PIN and protected categories ----
    QStringList _get_protected_categories();
    bool _is_category_protected(const QString& category_name);
    bool _verify_parental_pin(const QString& title = {});
    bool _prompt_set_parental_pin(bool require_current = false);
    bool _add_category_protection(const QString& category_name);
    // No PIN and no protected category any more.
    void _clear_parental_pin();
    // The one way past a PIN that is set but cannot be read: after the user
    // agrees, the PIN goes and every protection with it (never the
    // protection alone), so no category opens unasked and nobody is locked
    // out for good. False when the PIN is readable or the user said no.
    bool _reset_unreadable_pin(QWidget* parent = nullptr);
    bool _remove_category_protection(const QString& category_name);
    // Opening a category: asks for the PIN when it is protected; false when
    // the user gave up.
    bool _unlock_category(const QString& category_name);
    // Opening a category in the sidebar: as _unlock_category, and a typed PIN
    // unlocks the category for every other door while the sidebar shows its
    // channels. Opening another category, and Back, end that; false (the PIN
    // cancelled) changes nothing.
    bool open_category(const QString& category_name);
    void lock_open_category() { unlocked_category_.reset(); }
    // The one answer to "may this channel be listed / played now": the
    // category unlocked with the PIN counts as open only while the sidebar
    // shows its channels.
    ParentalState parental_state();
    // The category of a channel a door names: its own when known, else (an
    // entry stored without one) what the open playlist or the remembered
    // entries say of its address; nullopt when nothing knows it.
    std::optional<QString> channel_category(const core::ChannelRef& channel);
    ChannelAccess channel_access(const core::ChannelRef& channel);
    // The channels of list entries as the PIN gate and the views see them:
    // what an entry was stored without (a category, in an older settings
    // file; a logo) comes from the open playlist's channel of its address,
    // all found in one pass over the playlist. The entries stay as stored.
    std::vector<core::ChannelRef> _as_known_now(const std::vector<const core::ChannelRef*>& channels);
    // Listed unless its category is locked.
    bool may_list(const core::ChannelRef& channel);
    // Played when open; a locked channel, or one whose category cannot be
    // known while a category is locked, asks for the PIN once.
    bool may_play(const core::ChannelRef& channel);

    // ---- sorting ----
    void _build_sort_menu();
    void _set_category_sort(const QString& order);
    void _set_channel_sort(const QString& order);
    void _redisplay_xtream_items();
    const QString& category_sort_order() const { return category_sort_order_; }
    const QString& channel_sort_order() const { return channel_sort_order_; }

    // ---- favourites ----
    std::vector<FavoriteEntry> load_favorites();
    void save_favorites();
    bool is_favorite(const QString& url);
    // The channel as its row names it; what it leaves empty (name, category,
    // logo) is taken from the open playlist's channel of the address.
    void add_to_favorites(const core::ChannelRef& channel);
    void remove_from_favorites(const QString& url);
    std::optional<m3u::Channel> _find_channel_by_url(const QString& url);
    void show_favorites();
    const std::vector<FavoriteEntry>& favorites() const { return favorites_; }

    // ---- starred categories ----
    void star_category(const QString& category);
    void unstar_category(const QString& category);
    void star_xtream_category(const QString& category_name, const QString& category_id = {},
                              const QString& kind = {});
    void unstar_xtream_category(const QString& category_name);
    bool _is_xtream_category_favorite(const QString& category_name);
    std::vector<StarredCategory> _get_xtream_favorite_categories();
    void _refresh_xtream_view();
    void _refresh_category_view();
    const std::vector<StarredName>& favorite_categories() const { return favorite_categories_; }

    // ---- watch later ----
    std::vector<WatchLaterEntry> _get_watch_later();
    void _save_watch_later();
    void add_to_watch_later(const WatchLaterEntry& entry);
    // A detail page's item ({key, type, id, name, meta, ext, account}), kept
    // with all it gives.
    void remove_from_watch_later(const QString& key = {});
    void show_watch_later();
    void _ensure_xtream_account_for_entry(const WatchLaterEntry& entry);
    void set_current_watch_later_entry(std::optional<WatchLaterEntry> entry) {
        current_watch_later_entry = std::move(entry);
    }
    const std::vector<WatchLaterEntry>& watch_later() const { return watch_later_; }

    // ---- playlist history ----
    std::vector<HistoryEntry> load_history();
    void save_history();
    void add_to_history(const QString& url, const QString& name = {});
    QString _resolve_playlist_name(const QString& source, const QString& provided_name = {});
    void update_history_menu();
    const std::vector<HistoryEntry>& history() const { return history_; }

    // ---- window title and source labels ----
    void _refresh_window_title(const QString& extra = {});
    QString _friendly_source_label(const QString& source, const QString& name = {});
    // Followers of the grid: while it shows, the title names the channel of
    // its active cell, the one heard, instead of the stream the main player
    // played before it.
    void on_view_mode_changed(const window::ViewMode& mode);
    void on_heard_channel_changed(const QString& name);
    // Follows the sidebar: the title names the list it shows.
    void on_list_shown(const QString& title) { _refresh_window_title(title); }

    // ---- search scope and search field ----
    void _build_search_scope_menu();
    void _set_search_scope(const QString& scope, const QString& label);
    void _set_search_state(bool enabled, const QString& placeholder = {}, const QString& tooltip = {},
                           bool clear_text = false);
    QString _xtream_search_placeholder(const QString& kind);
    QString _xtream_kind_label(const QString& kind);
    void _apply_item_tooltip(QListWidgetItem* item, const QString& text);

    // ---- Back ----
    void on_back_clicked();
    bool _restore_search_after_category_back();

    // Imported settings re-applied to the lists read at start.
    void reapply_history();
    void reapply_favorites();
    void reapply_favorite_categories();
    void reapply_recent_channels();
    void reapply_watch_later();
    // Follows the manager: the watch-later list was stored anew (an account's
    // copies followed it), so it is read again and shown again when showing.
    void on_watch_later_rewritten();

Q_SIGNALS:
    // The recent streams' rows are in the list: what the view shows of
    // them may change.
    void recentShown();

public Q_SLOTS:
    void on_recent_channel_selected();
    void on_history_selected();

private:
    TAVRIN_AREA_TESTS;

    // The open source, as announced; none before the first and after an
    // unloaded playlist.
    std::optional<window::SourceRef> open_source_;
    bool account_open() const { return open_source_ && open_source_->xtream(); }
    bool sidebar_categories_ = true;  // as the sidebar announced its page

    // The value the settings store under `key` (null when absent).
    const Json& stored_value(std::string_view key) const { return core::member(config(), key); }
    // Writes a list key and remembers the value as this player's own.
    void write_list(const char* key, const Json& value);
    // After another player saved: the lists whose stored value changed and
    // that this player has not changed since are read again.
    void _on_config_reloaded();
    // Saved `previous_view_state` and the flags of a list view being shown.
    void enter_list_view(int which);
    // The PIN dialog's check; a plain PIN that matches is replaced at once.
    bool _pin_matches(const QString& entered);

    std::vector<HistoryEntry> history_;
    std::vector<WatchLaterEntry> watch_later_;
    std::vector<FavoriteEntry> favorites_;
    std::vector<StarredName> favorite_categories_;
    std::vector<RecentEntry> recent_channels_;
    QString category_sort_order_ = QStringLiteral("playlist");
    QString channel_sort_order_ = QStringLiteral("playlist");
    std::optional<WatchLaterEntry> current_watch_later_entry;  // last row of a watch-later menu
    // The protected category the user opened in the sidebar with the PIN.
    std::optional<QString> unlocked_category_;
    // The active cell's channel while the grid shows (empty: the cell holds
    // none); none in the single view.
    std::optional<QString> multiview_heard_;
    // The stored value of each list key as this player last read or wrote it.
    std::map<std::string, Json> seen_;
};

}  // namespace lists
