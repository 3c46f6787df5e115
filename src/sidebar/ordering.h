// Orders of the sidebar: the user's sort orders for names ("asc", "desc",
// "natural_asc", "natural_desc"; anything else keeps the given order) and the
// category list with starred categories first. Any thread.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace sidebar {

// Sort key of a name: lower-cased text for "asc"/"desc"; for the natural
// orders runs of digits compare as numbers and the rest lower-cased.
struct SortKey {
    QString text;                 // lower-cased whole text
    std::vector<QString> parts;   // natural orders: text, digits, text, ... (digits without leading zeros)
};

bool is_sorting_order(const QString& order);
bool is_natural_order(const QString& order);
SortKey make_sort_key(const QString& text, bool natural);
// Strict "less" of two keys under one order's kind (ascending).
bool key_less(const SortKey& a, const SortKey& b, bool natural);

// The items in the order named by `order`; equal keys keep their input order.
template <class T>
std::vector<T> sort_list(std::vector<T> items, const QString& order, const std::function<QString(const T&)>& key_of) {
    if (!is_sorting_order(order)) {
        return items;
    }
    const bool natural = is_natural_order(order);
    const bool descending = order.endsWith(QLatin1String("desc"));
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (const T& item : items) {
        keys.push_back(make_sort_key(key_of(item), natural));
    }
    std::vector<std::size_t> index(items.size());
    std::iota(index.begin(), index.end(), std::size_t{0});
    std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
        return descending ? key_less(keys[b], keys[a], natural) : key_less(keys[a], keys[b], natural);
    });
    std::vector<T> out;
    out.reserve(items.size());
    for (std::size_t i : index) {
        out.push_back(std::move(items[i]));
    }
    return out;
}

QStringList sort_names(const QStringList& names, const QString& order);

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
