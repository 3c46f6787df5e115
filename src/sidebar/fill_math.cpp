#include "sidebar/fill_math.h"

namespace sidebar {

QString group_digits(long long value) {
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QLatin1Char(','));
    }
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace sidebar
