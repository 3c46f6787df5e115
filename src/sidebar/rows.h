// Sidebar row data: the item roles every row kind uses, the navigation nodes
// of non-playable rows, what a playable row holds, and the click dispatch
// decided apart from any widget (the window runs the plan). Any thread.
#pragma once

#include "core/json.h"
#include "lists/entries.h"
#include "m3u/m3u_parser.h"
#include "xtream/records.h"

#include <QString>
#include <QVariant>
#include <QtCore/qnamespace.h>

#include <optional>

class QListWidgetItem;

namespace sidebar {

// Item data roles of a sidebar row.
inline constexpr int ROLE_URL = Qt::UserRole;       // stream URL, RowNode or lists::WatchLaterEntry
inline constexpr int ROLE_NAME = Qt::UserRole + 1;  // plain name of a playable row
inline constexpr int ROLE_META = Qt::UserRole + 2;  // the m3u::Channel of a channel or search row, a resume key
inline constexpr int ROLE_TYPE = Qt::UserRole + 3;  // entry type of a recent row
inline constexpr int ROLE_ITEM = Qt::UserRole + 4;  // the xtream::Item of an Xtream item row

// A row that opens a level instead of playing: which level, and what it
// names. Each row gets its own copy.
struct RowNode {
    enum class Type { Category, Pseudo, XtreamRoot, XtreamCategory, XtreamStarredCategory };
    Type type = Type::Category;
    // A category's name; a pseudo list's "favorites", "recent" or "watchlater".
    QString value{};
    QString kind{};              // an Xtream level's kind: "live", "vod" or "series"
    core::ServerValue category_id{};  // an Xtream category's id, as listed or as its star stores it
};
RowNode category_node(const QString& name);
RowNode pseudo_node(const QString& value);  // "favorites", "recent", "watchlater"
RowNode xtream_root_node(const QString& kind);
RowNode xtream_category_node(const QString& kind, const QString& id, const QString& name);
RowNode starred_category_node(const QString& kind, const core::ServerValue& category_id, const QString& name);

// What a row keeps under ROLE_URL: the address of a stream (a channel,
// search, favourite or recent row, an Xtream item), the level a navigation
// row opens, or a watch-later row's entry; none for a separator or a footer.
struct RowTarget {
    QString url;
    bool text = false;  // the row keeps a text there (an empty one too)
    std::optional<RowNode> node;
    std::optional<lists::WatchLaterEntry> later;
};
RowTarget row_target(const QVariant& value);

// What a playable row holds beyond its address, read from the record it
// was listed with: an Xtream item (ROLE_ITEM) or a playlist channel of the
// channel list or of a search (ROLE_META). Other rows hold none and read as
// empty.
struct RowItem {
    QString kind;  // the Xtream item's kind ("live", "vod", "series"); empty for a playlist row
    std::optional<QString> category;  // the category it is listed under; none for a row without a record
    QString name;  // the listed name
    QString logo;
    core::ServerValue id;  // the Xtream item's id, as the server sent it
    QString stream_id;  // that id as text; empty when it is empty or 0
    QString ext;        // the Xtream item's container extension
    QString tvg_id;     // the guide id the row is shown with (an Xtream live item's epg_channel_id)
    QString tvg_name;   // an Xtream live item's guide name

    // What the row's guide line is found by: the guide id and the guide
    // name, else the name.
    const QString& guide_name() const { return tvg_name.isEmpty() ? name : tvg_name; }
};
RowItem row_item(const xtream::Item& item);
RowItem row_item(const m3u::Channel& channel);
// Read from a row of the list: GUI thread, like the row.
RowItem row_item(const QListWidgetItem& row);

// The shown text of a search channel row.
QString search_row_text(const m3u::Channel& channel, bool category_open);


// The bare category name of a row shown as "⭐ 🔒 name".
QString strip_category_marks(const QString& shown);

// What a click on a row needs to know.
struct ClickInputs {
    RowTarget target;  // ROLE_URL
    QString name;      // ROLE_NAME
    QString resume_key;  // ROLE_META of a recent row (empty: none)
    QString entry_type;  // ROLE_TYPE
    std::optional<xtream::Item> item;  // ROLE_ITEM: the row lists an Xtream item
    QString row_text;
    int row_index = -1;
    QString search_text;
    bool showing_categories = false;
    bool showing_watch_later = false;
    bool showing_recent = false;
    bool xtream_mode = false;
};

enum class ClickAction {
    None,
    ShowChannels,          // category
    LoadXtreamCategories,  // kind
    LoadXtreamItems,       // kind, cat_id, cat_name
    ShowFavorites,
    ShowRecent,
    ShowWatchLater,
    WarnMissingIdAndRemove,  // remove_key
    MovieDetail,             // item_id, name, meta (and item for an Xtream row)
    SeriesDetail,            // item_id, name, meta (and item for an Xtream row)
    PlayChannel,             // url, channel_name
    PlaySingleSource,        // url, channel_name, resume_key
};

// The window carries the plan out in this order: the PIN gate (the click
// ends when it fails, with nothing changed), remember the search text, clear
// the search field, ensure the watch-later account, the diagnostic line, the
// scroll store, the channel index, then the action.
struct ClickPlan {
    ClickAction action = ClickAction::None;
    bool set_search_before = false;
    std::optional<QString> search_before;  // null when the text was blank
    bool clear_search = false;
    bool ensure_account = false;  // _ensure_xtream_account_for_entry(entry)
    lists::WatchLaterEntry entry;
    bool gate = false;
    QString gate_category;
    QString debug_line;
    QString store_scroll;  // "", "playlist" or "xtream"
    std::optional<int> channel_index;

    QString category;
    QString kind;
    core::ServerValue cat_id;
    QString cat_name;
    QString item_id;
    QString name;
    Json meta;
    std::optional<xtream::Item> item;  // the Xtream row's item a detail page opens from
    QString url;
    QString channel_name;
    QString resume_key;
    QString remove_key;
};

ClickPlan plan_click(const ClickInputs& in);

}  // namespace sidebar

Q_DECLARE_METATYPE(sidebar::RowNode)
Q_DECLARE_METATYPE(lists::WatchLaterEntry)
