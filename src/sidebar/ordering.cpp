#include "sidebar/ordering.h"

#include <QSet>

namespace sidebar {

QStringList sort_names(const QStringList& names, const QString& order) {
    std::vector<QString> items(names.begin(), names.end());
    items = sort_list<QString>(std::move(items), order, [](const QString& s) { return s; });
    return QStringList(items.begin(), items.end());
}

std::vector<int> channel_order(const QList<m3u::Channel>& channels, const QString& order) {
    if (!is_sorting_order(order)) {
        return {};
    }
    const auto name_at = [&channels](std::size_t i) {
        const std::optional<QString>& name = channels.at(static_cast<qsizetype>(i)).name;
        return name ? QStringView(*name) : QStringView();
    };
    const std::vector<std::size_t> positions =
        lists::sorted_positions(static_cast<std::size_t>(channels.size()), name_at, order);
    return std::vector<int>(positions.begin(), positions.end());
}

std::vector<CategoryRow> category_rows(const QStringList& categories, const QStringList& starred,
                                       const QStringList& protected_names, const QString& order) {
    const QSet<QString> star_set(starred.begin(), starred.end());
    const QSet<QString> lock_set(protected_names.begin(), protected_names.end());
    QStringList first;
    QStringList rest;
    for (const QString& name : categories) {
        (star_set.contains(name) ? first : rest).append(name);
    }
    std::vector<CategoryRow> rows;
    rows.reserve(categories.size());
    for (const QStringList* group : {&first, &rest}) {
        for (const QString& name : sort_names(*group, order)) {
            CategoryRow row;
            row.name = name;
            row.is_protected = lock_set.contains(name);
            if (star_set.contains(name)) {
                row.text += QStringLiteral("\u2B50 ");
            }
            if (row.is_protected) {
                row.text += QStringLiteral("\U0001F512 ");
            }
            row.text += name;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

}  // namespace sidebar
