#include "app_base/text_ops.h"

#include "app_base/constants.h"

#include <charconv>

namespace app {

QString stream_id_from_url(const QString& url) {
    if (url.isEmpty()) return {};
    QStringView id = QStringView(url).mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype q = id.indexOf(QLatin1Char('?')); q >= 0) id = id.left(q);
    if (const qsizetype h = id.indexOf(QLatin1Char('#')); h >= 0) id = id.left(h);
    for (const QLatin1StringView ext : STREAM_URL_EXTENSIONS)
        if (id.endsWith(ext, Qt::CaseInsensitive)) return id.chopped(ext.size()).toString();
    return id.toString();
}

namespace {

bool read_part(QStringView part, long long& out) {
    part = part.trimmed();
    if (part.isEmpty()) return false;
    const bool negative = part.front() == QLatin1Char('-');
    if (negative || part.front() == QLatin1Char('+')) part = part.mid(1);
    if (part.isEmpty()) return false;
    const std::string digits = part.toString().toStdString();
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    unsigned long long magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    if (magnitude > limit) return false;
    out = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    return true;
}

}  // namespace

VersionTuple _version_tuple(const QString& v) {
    VersionTuple parts;
    for (const QStringView part : QStringView(v).trimmed().split(QLatin1Char('.'))) {
        long long value = 0;
        if (!read_part(part, value)) return {};
        parts.push_back(value);
    }
    return parts;
}

QString site_link(const QString& url, bool store_build) {
    if (!store_build) return url;
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    const QStringView before = hash < 0 ? QStringView(url) : QStringView(url).left(hash);
    const QStringView rest = hash < 0 ? QStringView() : QStringView(url).mid(hash);
    const QLatin1Char separator(before.contains(QLatin1Char('?')) ? '&' : '?');
    return before.toString() + separator + STORE_LINK_QUERY + rest;
}

}  // namespace app
