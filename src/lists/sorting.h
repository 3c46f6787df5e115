// The five list orders of the sidebar ("playlist", "asc", "desc",
// "natural_asc", "natural_desc") and their keys. Texts are lower-cased with
// the full Unicode mapping and compared by code point, never by locale; the
// natural key cuts a text into runs of decimal digits (any script's) and the
// text between them, numbers comparing by value whatever their length. Every
// order is stable. Plain functions, any thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace lists {

// The orders in menu order, and their menu texts (marked for the catalogues,
// translated where the menu is built).
struct SortOrderName {
    const char* key;
    const char* text;
};
inline constexpr SortOrderName SORT_ORDERS[] = {
    {"playlist", QT_TRANSLATE_NOOP("lists::Lists", "Playlist Order")},
    {"asc", QT_TRANSLATE_NOOP("lists::Lists", "A - Z")},
    {"desc", QT_TRANSLATE_NOOP("lists::Lists", "Z - A")},
    {"natural_asc", QT_TRANSLATE_NOOP("lists::Lists", "Natural A - Z")},
    {"natural_desc", QT_TRANSLATE_NOOP("lists::Lists", "Natural Z - A")},
};

// True for the four orders that sort ("playlist" and unknown values keep the
// given order).
bool is_sorting_order(const QString& order);

// A UTF-16 unit moved so that plain unit order becomes code point order:
// surrogates (which stand for code points above U+FFFF) go above
// U+E000-U+FFFF.
constexpr char16_t code_point_rank(char16_t unit) {
    if (unit >= 0xD800 && unit < 0xE000) return static_cast<char16_t>(unit + 0x2000);
    if (unit >= 0xE000) return static_cast<char16_t>(unit - 0x800);
    return unit;
}

// -1, 0 or 1 for two texts compared code point by code point (UTF-16 order
// differs from it above U+D7FF).
int compare_code_points(const QString& a, const QString& b);

// The natural key: text, number, text, ... always beginning and ending with a
// text piece. A number piece holds its value's decimal digits in ASCII
// without leading zeros ("0" for zero), so it compares by length, then digit
// by digit, at any length.
struct NaturalKey {
    std::vector<QString> pieces;
};
NaturalKey _natural_sort_key(const QString& s);
int compare_natural(const NaturalKey& a, const NaturalKey& b);

// One element's key under one order, computed once before sorting, packed
// into one string whose plain unit order is the order's: characters are
// moved so that unit order is code point order, and in the natural orders a
// number is a 0 unit, its digit count and its digits (so a text piece that
// ends where the other's goes on comes first, as in compare_natural).
struct SortKey {
    std::u16string packed;
};
SortKey make_sort_key(const QString& text, bool natural);
// Strict "less" of two keys, ascending.
bool key_less(const SortKey& a, const SortKey& b);
// The units of make_sort_key(text, natural) appended to `out`, without a
// string of their own.
void _append_sort_key(std::u16string& out, const QString& text, bool natural);

// The positions of `keys` (one text per element) in the order `order`;
// equal keys keep their input order in both directions. Fast enough for the
// GUI thread on a whole large playlist.
std::vector<std::size_t> sorted_positions(const std::vector<QString>& keys, const QString& order);
// The same for `count` texts, `text_at(i)` viewing the i-th (alive until the
// call returns), without a list of texts of their own.
std::vector<std::size_t> sorted_positions(std::size_t count, const std::function<QStringView(std::size_t)>& text_at,
                                          const QString& order);
// Gets the room a sort of `count` texts works in ready ahead, on any thread:
// a large list's first sort would otherwise spend about a third of its time
// on the first touch of that memory. Called when a playlist is handed over;
// the room is kept for the sorts after.
void prepare_sort_room(std::size_t count);
// The same order by a stable sort over make_sort_key's keys: the plain form
// the fast one is held to, and the reference figure of the benchmark.
std::vector<std::size_t> _stable_sorted_positions(const std::vector<QString>& keys, const QString& order);

// `items` in the order `order`, `key_func` giving each element's key text.
// "playlist" and unknown orders return the very list given.
template <class List, class KeyFn>
List _sort_list(const List& items, const QString& sort_order, KeyFn key_func) {
    if (!is_sorting_order(sort_order)) return items;
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(items.size()));
    for (const auto& item : items) keys.push_back(key_func(item));
    List out;
    out.reserve(items.size());
    for (std::size_t i : sorted_positions(keys, sort_order)) out.push_back(items[static_cast<qsizetype>(i)]);
    return out;
}

inline QStringList _sort_list(const QStringList& items, const QString& sort_order) {
    return _sort_list(items, sort_order, [](const QString& s) { return s; });
}

}  // namespace lists
