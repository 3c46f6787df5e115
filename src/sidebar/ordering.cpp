#include "sidebar/ordering.h"

#include <QSet>

namespace sidebar {

bool is_sorting_order(const QString& order) {
    return order == QLatin1String("asc") || order == QLatin1String("desc") || is_natural_order(order);
}

bool is_natural_order(const QString& order) {
    return order == QLatin1String("natural_asc") || order == QLatin1String("natural_desc");
}

SortKey make_sort_key(const QString& text, bool natural) {
    SortKey key;
    key.text = text.toLower();
    if (!natural) {
        return key;
    }
    // Alternating runs: text (possibly empty), digits, text, ...; a digit run
    // loses its leading zeros so that equal numbers give equal parts.
    QString run;
    bool in_digits = false;
    for (QChar c : key.text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digit != in_digits) {
            key.parts.push_back(run);
            run.clear();
            in_digits = digit;
        }
        run.append(c);
    }
    key.parts.push_back(run);
    for (std::size_t i = 1; i < key.parts.size(); i += 2) {
        QString& part = key.parts[i];
        qsizetype zeros = 0;
        while (zeros + 1 < part.size() && part[zeros] == QLatin1Char('0')) {
            ++zeros;
        }
        part.remove(0, zeros);
    }
    return key;
}

bool key_less(const SortKey& a, const SortKey& b, bool natural) {
    if (!natural) {
        return a.text < b.text;
    }
    const std::size_t n = std::min(a.parts.size(), b.parts.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString& x = a.parts[i];
        const QString& y = b.parts[i];
        if (i % 2 == 1) {  // numbers: fewer digits is smaller, then digit by digit
            if (x.size() != y.size()) {
                return x.size() < y.size();
            }
        }
        if (x != y) {
            return x < y;
        }
    }
    return a.parts.size() < b.parts.size();
}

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
