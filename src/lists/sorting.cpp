#include "lists/sorting.h"

#include <QChar>
#include <QStringView>

namespace lists {

namespace {

QString lowered(const QString& text);

}  // namespace

bool is_sorting_order(const QString& order) {
    return order == u"asc" || order == u"desc" || order == u"natural_asc" || order == u"natural_desc";
}

int compare_code_points(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* x = reinterpret_cast<const char16_t*>(a.utf16());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] == y[i]) continue;
        return code_point_rank(x[i]) < code_point_rank(y[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

NaturalKey _natural_sort_key(const QString& s) {
    const QString lower = lowered(s);
    NaturalKey key;
    QString text;
    QString digits;
    bool in_number = false;
    const auto end_number = [&] {
        qsizetype zeros = 0;
        while (zeros + 1 < digits.size() && digits[zeros] == QLatin1Char('0')) ++zeros;
        key.pieces.push_back(digits.mid(zeros));
        digits.clear();
    };
    const QStringView view(lower);
    for (qsizetype i = 0; i < view.size();) {
        char32_t cp = view[i].unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(cp) && i + 1 < view.size() && view[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(view[i], view[i + 1]);
            width = 2;
        }
        if (QChar::category(cp) == QChar::Number_DecimalDigit) {
            if (!in_number) {
                key.pieces.push_back(text);
                text.clear();
                in_number = true;
            }
            digits.append(QLatin1Char(static_cast<char>('0' + QChar::digitValue(cp))));
        } else {
            if (in_number) {
                end_number();
                in_number = false;
            }
            text.append(view.mid(i, width));
        }
        i += width;
    }
    if (in_number) end_number();
    key.pieces.push_back(text);
    return key;
}

int compare_natural(const NaturalKey& a, const NaturalKey& b) {
    const std::size_t n = std::min(a.pieces.size(), b.pieces.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString& x = a.pieces[i];
        const QString& y = b.pieces[i];
        if (i % 2 == 1) {
            // Numbers: ASCII digits without leading zeros; fewer digits is smaller.
            if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
            const int c = QString::compare(x, y);
            if (c != 0) return c < 0 ? -1 : 1;
        } else if (const int c = compare_code_points(x, y); c != 0) {
            return c;
        }
    }
    return a.pieces.size() == b.pieces.size() ? 0 : (a.pieces.size() < b.pieces.size() ? -1 : 1);
}

namespace {

// The lower-cased text; plain ASCII without the general mapping.
QString lowered(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80) return text.toLower();
    }
    QString out = text;
    for (QChar& c : out) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    }
    return out;
}

void append_ranked(std::u16string& out, QStringView text) {
    for (QChar c : text) out.push_back(code_point_rank(c.unicode()));
}

}  // namespace

SortKey make_sort_key(const QString& text, bool natural) {
    SortKey key;
    if (!natural) {
        const QString lower = lowered(text);
        key.packed.reserve(static_cast<std::size_t>(lower.size()));
        append_ranked(key.packed, lower);
        return key;
    }
    const NaturalKey pieces = _natural_sort_key(text);
    for (std::size_t i = 0; i < pieces.pieces.size(); ++i) {
        const QString& piece = pieces.pieces[i];
        if (i % 2 == 0) {
            append_ranked(key.packed, piece);
        } else {
            key.packed.push_back(u'\0');
            key.packed.push_back(static_cast<char16_t>(std::min<qsizetype>(piece.size(), 0xFFFF)));
            for (QChar digit : piece) key.packed.push_back(digit.unicode());
        }
    }
    return key;
}

bool key_less(const SortKey& a, const SortKey& b) { return a.packed < b.packed; }

std::vector<std::size_t> _stable_sorted_positions(const std::vector<QString>& texts, const QString& order) {
    std::vector<std::size_t> index(texts.size());
    std::iota(index.begin(), index.end(), std::size_t{0});
    if (!is_sorting_order(order)) return index;
    const bool natural = order.startsWith(u"natural");
    const bool descending = order.endsWith(u"desc");
    std::vector<SortKey> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts) keys.push_back(make_sort_key(text, natural));
    std::stable_sort(index.begin(), index.end(), [&](std::size_t x, std::size_t y) {
        return descending ? key_less(keys[y], keys[x]) : key_less(keys[x], keys[y]);
    });
    return index;
}

}  // namespace lists
