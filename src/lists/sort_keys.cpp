// The fast path of sorted_positions, quick enough for the GUI thread on a
// whole large playlist. Most texts are read where they lie, each unit through
// a table of what the key makes of it; only a text whose key is not its units
// one for one (numbers in the natural orders, a lower-casing of another
// length, characters beyond the Basic Multilingual Plane) has its key written
// out, all such keys into one buffer. The keys are sorted a few units at a
// time, the units cached in an integer beside each element (a string radix
// sort), and equal keys are put back in input order. The keys are the very
// units make_sort_key packs, so the order is the stable sort's;
// _stable_sorted_positions stays the plain form the tests hold this one to.
#include "lists/sorting.h"

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <utility>

namespace lists {

namespace {

// The lower-cased form of one code point above ASCII in ranked units, written
// from `out` on; returns the end. Qt's text lower-casing maps each code point
// on its own; QChar gives the same single code point except where the mapping
// is longer (a capital that QChar leaves as it is), which goes through QString.
char16_t* put_lowered(char16_t* out, char32_t cp) {
    const char32_t lower = QChar::toLower(cp);
    if (lower == cp) {
        const QChar::Category category = QChar::category(cp);
        if (category == QChar::Letter_Uppercase || category == QChar::Letter_Titlecase) {
            for (QChar unit : QString::fromUcs4(&cp, 1).toLower()) *out++ = code_point_rank(unit.unicode());
            return out;
        }
    }
    if (QChar::requiresSurrogates(lower)) {
        *out++ = code_point_rank(QChar::highSurrogate(lower));
        *out++ = code_point_rank(QChar::lowSurrogate(lower));
    } else {
        *out++ = code_point_rank(static_cast<char16_t>(lower));
    }
    return out;
}

// What the key makes of each unit of the Basic Multilingual Plane, looked up
// once: its lowered, ranked unit (digits lower-case to themselves) and
// whether it is a decimal digit (and which), or that it needs put_lowered
// (surrogates, mappings of other lengths).
class UnitTable {
public:
    static constexpr std::uint32_t SLOW = 1u << 16;
    static constexpr std::uint32_t DIGIT = 1u << 17;

    UnitTable() : entries_(0x10000) {
        for (char32_t unit = 0; unit < 0x10000; ++unit) {
            std::uint32_t& entry = entries_[unit];
            if (QChar::category(unit) == QChar::Number_DecimalDigit) {
                entry = DIGIT | static_cast<std::uint32_t>(QChar::digitValue(unit)) << 20 | code_point_rank(static_cast<char16_t>(unit));
                continue;
            }
            if (QChar::isSurrogate(unit)) {
                entry = SLOW;
                continue;
            }
            char16_t lowered[4];
            if (put_lowered(lowered, unit) != lowered + 1) {
                entry = SLOW;
                continue;
            }
            entry = lowered[0];
        }
    }
    std::uint32_t operator[](char16_t unit) const { return entries_[unit]; }

private:
    std::vector<std::uint32_t> entries_;
};

const UnitTable& unit_table() {
    static const UnitTable table;
    return table;
}

// Writes the key of `text` from `out` on and returns its end; `out` has room
// for 4 units per unit of the text plus 2.
char16_t* put_key(char16_t* out, const char16_t* units, qsizetype size, bool natural) {
    // A number under way: where its digit count goes and whether a zero was
    // dropped in front of it (the number zero keeps one).
    char16_t* count_at = nullptr;
    bool dropped_zero = false;
    const auto end_number = [&] {
        if (out == count_at + 1 && dropped_zero) *out++ = u'0';
        *count_at = static_cast<char16_t>(std::min<std::ptrdiff_t>(out - count_at - 1, 0xFFFF));
        count_at = nullptr;
    };
    const UnitTable& table = unit_table();
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = units[i++];
        const std::uint32_t entry = table[unit];
        int digit = -1;
        if (natural && (entry & UnitTable::DIGIT)) {
            digit = static_cast<int>(entry >> 20);
        } else if (!(entry & UnitTable::SLOW)) {
            if (count_at != nullptr) end_number();
            *out++ = static_cast<char16_t>(entry);
            continue;
        } else {
            char32_t cp = unit;
            if (QChar::isHighSurrogate(cp) && i < size && QChar::isLowSurrogate(units[i])) {
                cp = QChar::surrogateToUcs4(unit, units[i++]);
            }
            // Decimal digits have no case and no letter lower-cases into one,
            // so digits are told apart before lowering.
            if (natural && QChar::category(cp) == QChar::Number_DecimalDigit) digit = QChar::digitValue(cp);
            if (digit < 0) {
                if (count_at != nullptr) end_number();
                out = put_lowered(out, cp);
                continue;
            }
        }
        if (count_at == nullptr) {
            *out++ = u'\0';
            count_at = out++;
            dropped_zero = false;
        }
        if (digit == 0 && out == count_at + 1) {
            dropped_zero = true;
        } else {
            *out++ = static_cast<char16_t>(u'0' + digit);
        }
    }
    if (count_at != nullptr) end_number();
    return out;
}

// Room one key may take: a lowered code point takes at most 3 units, a
// number 2 more than its digits.
std::size_t key_room(qsizetype size) { return static_cast<std::size_t>(size) * 4 + 2; }

// Appends the key of `text` to `out`.
void append_key(std::u16string& out, QStringView text, bool natural) {
    const std::size_t before = out.size();
    out.resize_and_overwrite(before + key_room(text.size()), [&](char16_t* data, std::size_t) {
        const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
        return static_cast<std::size_t>(put_key(data + before, units, text.size(), natural) - data);
    });
}

}  // namespace

void _append_sort_key(std::u16string& out, const QString& text, bool natural) { append_key(out, text, natural); }

namespace {

constexpr std::size_t WINDOW_UNITS = 7;
constexpr std::uint32_t KEY_UNITS = 1u << 31;  // in Entry::size: `units` are key units

// One element being sorted: seven key units from the depth its range has
// reached and how many of those seven the key has (fewer where it ends),
// packed so that integer order is key order; where its key is read; and its
// position. A text whose units map one to one onto its key's (most texts) is
// read as it is, through the unit table; any other has its key written out.
struct Entry {
    unsigned __int128 window;
    const char16_t* units;
    std::uint32_t size;  // with KEY_UNITS
    std::uint32_t index;
};

unsigned __int128 window_at(const Entry& entry, std::size_t depth, const UnitTable& table) {
    const std::size_t size = entry.size & ~KEY_UNITS;
    const std::size_t have = size > depth ? std::min(size - depth, WINDOW_UNITS) : 0;
    const char16_t* unit = entry.units + depth;
    unsigned __int128 window = 0;
    if (entry.size & KEY_UNITS) {
        for (std::size_t k = 0; k < WINDOW_UNITS; ++k) window = (window << 16) | (k < have ? unit[k] : 0u);
    } else {
        for (std::size_t k = 0; k < WINDOW_UNITS; ++k) {
            window = (window << 16) | (k < have ? (table[unit[k]] & 0xFFFF) : 0u);
        }
    }
    return (window << 16) | have;
}

bool ended(unsigned __int128 window) { return (window & 0xFFFF) < WINDOW_UNITS; }

// Moves the windows of [first, last) to `depth`. The texts lie all over the
// heap: each is asked for well before it is read, so that the reads overlap.
void refill(Entry* first, Entry* last, std::size_t depth, const UnitTable& table) {
    constexpr std::ptrdiff_t AHEAD = 16;
    for (Entry* e = first; e != last; ++e) {
        if (last - e > AHEAD) __builtin_prefetch(e[AHEAD].units + depth);
        e->window = window_at(*e, depth, table);
    }
}

using Ties = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Puts [first, last), whose keys are all equal, in input order and notes the
// run in `ties` (for the descending order).
void settle_tie(Entry* first, Entry* last, Entry* base, Ties& ties) {
    std::sort(first, last, [](const Entry& a, const Entry& b) { return a.index < b.index; });
    ties.emplace_back(static_cast<std::uint32_t>(first - base), static_cast<std::uint32_t>(last - base));
}

// Sorts [first, last), whose keys agree before `depth` and whose windows
// hold the units from `depth` on; equal keys end in input order.
void sort_range(Entry* first, Entry* last, std::size_t depth, Entry* base, Ties& ties, const UnitTable& table) {
    // A range that shares the window goes on to the next one.
    while (last - first > 1 &&
           std::all_of(first + 1, last, [&](const Entry& e) { return e.window == first->window; })) {
        if (ended(first->window)) {
            settle_tie(first, last, base, ties);
            return;
        }
        depth += WINDOW_UNITS;
        refill(first, last, depth, table);
    }
    if (last - first <= 1) return;
    std::sort(first, last, [](const Entry& a, const Entry& b) { return a.window < b.window; });
    for (Entry* run = first; run != last;) {
        Entry* end = run + 1;
        while (end != last && end->window == run->window) ++end;
        if (end - run > 1) {
            if (ended(run->window)) {
                settle_tie(run, end, base, ties);
            } else {
                refill(run, end, depth + WINDOW_UNITS, table);
                sort_range(run, end, depth + WINDOW_UNITS, base, ties, table);
            }
        }
        run = end;
    }
}

// Whether the key of `text` is its units, each through the unit table.
bool maps_one_to_one(QStringView text, bool natural, const UnitTable& table) {
    const std::uint32_t stop = natural ? (UnitTable::SLOW | UnitTable::DIGIT) : UnitTable::SLOW;
    for (QChar unit : text) {
        if (table[unit.unicode()] & stop) return false;
    }
    return true;
}

// What a sort works in. One is shared and kept between sorts, so only the
// first sort of a large list (or none, once prepare_sort_room ran) meets
// memory new to the process.
struct SortRoom {
    std::vector<Entry> entries;
    std::u16string written;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> written_at;
};

std::mutex room_mutex;

SortRoom& shared_room() {
    static SortRoom* room = new SortRoom;  // lives as long as the program
    return *room;
}

}  // namespace

void prepare_sort_room(std::size_t count) {
    const std::lock_guard lock(room_mutex);
    SortRoom& room = shared_room();
    if (room.entries.capacity() < count) {
        // Made whole (every page written) and emptied: the room stays.
        std::vector<Entry> fresh(count);
        fresh.clear();
        room.entries = std::move(fresh);
    }
    // Keys written out: most names of a natural order have some digits.
    const std::size_t units = count * 16;
    if (room.written.capacity() < units) {
        std::u16string fresh(units, u'\0');
        fresh.clear();
        room.written = std::move(fresh);
    }
}

std::vector<std::size_t> sorted_positions(std::size_t count, const std::function<QStringView(std::size_t)>& text_at,
                                          const QString& order) {
    std::vector<std::size_t> out(count);
    if (!is_sorting_order(order)) {
        std::iota(out.begin(), out.end(), std::size_t{0});
        return out;
    }
    const bool natural = order.startsWith(u"natural");
    const UnitTable& table = unit_table();
    // The shared room when no other sort holds it; a room of its own else.
    std::unique_lock room_lock(room_mutex, std::try_to_lock);
    SortRoom own;
    SortRoom& room = room_lock.owns_lock() ? shared_room() : own;
    std::vector<Entry>& entries = room.entries;
    entries.resize(count);
    // Where each text lies first (the views, not the texts, are read), so
    // that each text can be asked for well before it is read.
    for (std::size_t i = 0; i < count; ++i) {
        const QStringView text = text_at(i);
        entries[i].units = reinterpret_cast<const char16_t*>(text.utf16());
        entries[i].size = static_cast<std::uint32_t>(text.size());
        entries[i].index = static_cast<std::uint32_t>(i);
    }
    // The keys written out, and where each starts (known once all are in).
    std::u16string& written = room.written;
    std::vector<std::pair<std::uint32_t, std::uint32_t>>& written_at = room.written_at;
    written.clear();
    written_at.clear();
    constexpr std::size_t AHEAD = 16;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count) __builtin_prefetch(entries[i + AHEAD].units);
        Entry& entry = entries[i];
        const QStringView text(entry.units, static_cast<qsizetype>(entry.size));
        if (maps_one_to_one(text, natural, table)) {
            entry.window = window_at(entry, 0, table);
        } else {
            const std::size_t start = written.size();
            append_key(written, text, natural);
            written_at.emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(start));
            entry.size = static_cast<std::uint32_t>(written.size() - start) | KEY_UNITS;
        }
    }
    for (const auto& [i, start] : written_at) {
        entries[i].units = written.data() + start;
        entries[i].window = window_at(entries[i], 0, table);
    }
    Ties ties;
    sort_range(entries.data(), entries.data() + entries.size(), 0, entries.data(), ties, table);
    if (order.endsWith(u"desc")) {
        // Descending is ascending backwards, but equal keys keep input order.
        std::reverse(entries.begin(), entries.end());
        for (const auto& [from, to] : ties) std::reverse(entries.begin() + (count - to), entries.begin() + (count - from));
    }
    for (std::size_t i = 0; i < count; ++i) out[i] = entries[i].index;
    return out;
}

std::vector<std::size_t> sorted_positions(const std::vector<QString>& texts, const QString& order) {
    return sorted_positions(texts.size(), [&texts](std::size_t i) { return QStringView(texts[i]); }, order);
}

}  // namespace lists
