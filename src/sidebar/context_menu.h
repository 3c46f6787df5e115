// The sidebar's right-click menu, decided apart from any widget: from the view
// the sidebar shows, the row's payload and the record it was listed with,
// which menu to build, which entries it holds and the values each entry's
// handler captures. The window turns the plan into a QMenu and runs it. GUI
// thread.
#pragma once

#include "config/optional_account.h"
#include "config/sources_fwd.h"
#include "core/channel_ref.h"
#include "core/json.h"
#include "epg/display_rules.h"
#include "lists/entries.h"
#include "sidebar/rows.h"
#include "xtream/stream_urls.h"

#include <QString>

#include <functional>
#include <vector>

namespace sidebar {

enum class MenuOp {
    StarCategory,
    UnstarCategory,
    StarXtreamCategory,
    UnstarXtreamCategory,
    AddProtection,
    RemoveProtection,
    RemoveWatchLater,
    AddFavorite,
    RemoveFavorite,
    XtreamLiveGuide,
    PlaylistGuide,
    Separator,
    CopyUrl,    // offered only when the window's copy helper finds a URL fit to copy
    CopyTitle,  // likewise for the title
};

struct MenuEntry {
    MenuOp op;
    QString text;  // translated; empty for separators and the copy entries
};

enum class MenuKind { None, CopyOnly, Category, WatchLater, Stream };

struct ContextMenuInputs {
    bool xtream_mode = false;
    QString xtream_level{};
    QString xtream_current_kind{};
    bool showing_categories = false;
    bool showing_favorites = false;
    bool showing_watch_later = false;
    QString current_category{};
    QStringList favorite_categories{};  // the starred playlist categories
    // Row payload: UserRole, UserRole + 1 (empty when absent), the record it
    // was listed with and the visible text.
    RowTarget target{};
    QString name{};
    RowItem row{};
    QString row_text{};
    // The open Xtream account (none in playlist mode): a live item's address
    // and guide are made with it.
    config::OptionalAccount account{};
    std::function<bool(const QString&)> is_xtream_category_favorite{};
    std::function<bool(const QString&)> is_category_protected{};
    std::function<bool(const QString&)> is_favorite{};
};

struct ContextMenuPlan {
    MenuKind kind = MenuKind::None;
    std::vector<MenuEntry> entries{};
    // Category menu.
    QString category_name{};
    QString category_id{};
    // Watch-later menu: the entry (stored as current_watch_later_entry) and its key.
    lists::WatchLaterEntry watch_later_entry{};
    QString watch_later_key{};
    // Stream and copy-only menus.
    QString url{};  // the row's address (a copy-only menu's: empty unless the row holds one as text)
    QString display_name{};
    RowItem row{};  // what the copy entries read beyond the address
    // The channel "Add to Favorites" keeps: the row's address and name, the
    // category of its record (else its kind, else the open category) and
    // its logo.
    core::ChannelRef favorite{};
    // What "TV Guide" opens: the row's channel, for a live item of the
    // account with the account's guide settings.
    epg::LiveContext guide_context{};
    // An Xtream live row's guide can open: it names its stream and account.
    bool live_guide_ready = false;
    // Debug line to write while deciding ("" for none).
    QString debug_line{};
};

ContextMenuPlan plan_context_menu(const ContextMenuInputs& in);

// The live stream URL of an Xtream account, as every door builds it
// (xtream::build_stream_url); empty for an account without its login.
QString xtream_live_url(const xtream::ServerLogin& account, const QString& stream_id, const QString& ext);

}  // namespace sidebar
