#include "sidebar/ordering.h"

#include <QSet>

namespace sidebar {

QStringList sort_names(const QStringList& names, const QString& order) {
    std::vector<QString> items(names.begin(), names.end());
    items = sort_list<QString>(std::move(items), order, [](const QString& s) { return s; });
    return QStringList(items.begin(), items.end());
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
