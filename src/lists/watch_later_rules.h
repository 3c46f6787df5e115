// Watch-later entries without a window: the id and key an entry is known
// by, adding with the limit of 50, removing by key, the account an entry
// opens and a row's text. Plain functions, any thread.
#pragma once

#include "lists/entries.h"

#include <QString>

#include <optional>
#include <vector>

namespace lists {

inline constexpr int WATCH_LATER_LIMIT = 50;

// The id as text by the entry's type: a series' series_id, a movie's
// stream_id, then id; other types id, stream_id, series_id. "" for none.
QString watch_later_add_id(const WatchLaterEntry& entry);

// The key made from an entry without one: its type (or "item"), ":" and the
// first non-empty of series_id, stream_id, id ("" after the colon for none).
QString watch_later_made_key(const WatchLaterEntry& entry);

// The list after adding `entry`: its id stored as text, a key and a type
// filled in, older entries of the key dropped, the entry first, at most
// WATCH_LATER_LIMIT. None when the entry is no map or has no id.
std::optional<std::vector<WatchLaterEntry>> watch_later_with(const std::vector<WatchLaterEntry>& list,
                                                             WatchLaterEntry entry);

// The list without the entries whose key is `key`.
std::vector<WatchLaterEntry> watch_later_without(const std::vector<WatchLaterEntry>& list, const QString& key);

// The account an entry opens: the saved account of the copy's name, else
// the saved one with the copy's server and user name, else the copy itself
// (an account no longer saved). The copy may be older than the user's last
// edit of the account and must not be stored over it. `saved` (when given)
// says whether a saved account answered: a copy alone opens without being
// stored, so a removed account stays removed.
AccountLogin watch_later_account(const AccountLogin& copy, const std::vector<AccountLogin>& saved_accounts,
                                 bool* saved = nullptr);

// The texts a row uses, translated by the caller.
struct WatchLaterTexts {
    QString movie = QStringLiteral("Movie");
    QString series = QStringLiteral("Series");
    QString item = QStringLiteral("Item");
    QString pattern = QStringLiteral("{name} ({type})");
};
QString watch_later_row_text(const WatchLaterEntry& entry, const WatchLaterTexts& texts);

}  // namespace lists
