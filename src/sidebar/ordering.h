// Orders of the sidebar: the user's sort orders (the lists' rules) applied to
// channel records, and the category list with starred categories first. Any
// thread.
#pragma once

#include "lists/sorting.h"
#include "m3u/m3u_parser.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace sidebar {

using lists::is_sorting_order;

// The items in the order named by `order`; equal keys keep their input order.
template <class T>
std::vector<T> sort_list(std::vector<T> items, const QString& order, const std::function<QString(const T&)>& key_of) {
    if (!is_sorting_order(order)) {
        return items;
    }
    std::vector<QString> keys;
    keys.reserve(items.size());
    for (const T& item : items) {
        keys.push_back(key_of(item));
    }
    std::vector<T> out;
    out.reserve(items.size());
    for (std::size_t i : lists::sorted_positions(keys, order)) {
        out.push_back(std::move(items[i]));
    }
    return out;
}

QStringList sort_names(const QStringList& names, const QString& order);

// The positions of `channels` in the order `order` by name, for a list that
// reads them in place; empty for an order that keeps the list as it is.
std::vector<int> channel_order(const QList<m3u::Channel>& channels, const QString& order);

// Categories at least this long are sorted on a pool thread: their sort may
// take longer than the GUI thread may stand still.
inline constexpr qsizetype SORT_ELSEWHERE_FROM = 20000;

// One category row of the playlist category list.
struct CategoryRow {
    QString name;  // bare name, the row's node value
    QString text;  // "⭐ " when starred, "🔒 " when protected, then the name
    bool is_protected = false;
};

// Starred categories first, then the rest, each group sorted by `order`;
// starred names the playlist lacks give no row.
std::vector<CategoryRow> category_rows(const QStringList& categories, const QStringList& starred,
                                       const QStringList& protected_names, const QString& order);

}  // namespace sidebar
