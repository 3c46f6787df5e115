#include "core/real_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace core {

QString real_text(double value) {
    // The shortest fixed form that reads back as the same real.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    QString text = ec == std::errc() ? QString::fromLatin1(buffer.data(), end - buffer.data()) : QString::number(value);
    if (std::isfinite(value) && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

}  // namespace core
