#include "xtream/records.h"

#include "xtream/api.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringDecoder>

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace xtream {

using core::Json;

namespace {

// 9999-12-31 23:59:59 UTC: beyond it no date can be shown.
constexpr double LAST_TIME = 253402300799.0;

std::optional<double> usable_time(double secs) {
    if (!std::isfinite(secs) || secs <= 0 || secs > LAST_TIME) return std::nullopt;
    return secs;
}

// Text that reads as words: no control characters but line breaks and tabs.
bool is_readable(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0x7F) return false;
    }
    return true;
}

// The text that `sent` encodes in Base64, when it is Base64 of UTF-8 text.
std::optional<QString> from_base64_text(const QString& sent) {
    QByteArray compact = sent.toLatin1();
    if (QString::fromLatin1(compact) != sent) return std::nullopt;  // not even ASCII
    compact.replace(' ', QByteArray()).replace('\n', QByteArray()).replace('\r', QByteArray()).replace('\t', QByteArray());
    if (compact.isEmpty()) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(
        compact, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(decoded.decoded);
    if (utf8.hasError() || !is_readable(text)) return std::nullopt;
    return text;
}

std::optional<double> first_time(const Json& entry, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys)
        if (const std::optional<double> secs = short_epg_time(core::member(entry, key))) return secs;
    return std::nullopt;
}

void append_listing(const Json& entry, ShortEpgListings& out) {
    if (!entry.is_object()) return;
    const std::optional<double> start = first_time(entry, {"start_timestamp", "start"});
    const std::optional<double> stop = first_time(entry, {"stop_timestamp", "end", "stop"});
    if (!start || !stop) return;
    out.push_back(ShortEpgListing{short_epg_text(core::member(entry, "title")),
                                  short_epg_text(core::member(entry, "description")), *start, *stop});
}

}  // namespace

QString short_epg_text(const Json& value) {
    if (value.is_number()) return value_text(value);
    if (!value.is_string()) return {};
    const QString sent = QString::fromStdString(value.get_ref<const std::string&>()).trimmed();
    if (sent.isEmpty()) return sent;
    return from_base64_text(sent).value_or(sent).trimmed();
}

std::optional<double> short_epg_time(const Json& value) {
    if (value.is_number()) return usable_time(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    QString text = QString::fromStdString(value.get_ref<const std::string&>()).trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool number = false;
    const double secs = text.toDouble(&number);
    if (number) return usable_time(secs);
    // "2025-05-01 20:00:00", as panels write the start and end beside the stamps.
    if (text.size() > 10 && text[10] == QLatin1Char(' ')) text[10] = QLatin1Char('T');
    QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) return std::nullopt;
    if (when.timeSpec() == Qt::LocalTime) when = QDateTime(when.date(), when.time(), Qt::UTC);
    return usable_time(double(when.toSecsSinceEpoch()));
}

ShortEpgListings read_short_epg(const Json& answer) {
    ShortEpgListings out;
    if (!answer.is_object()) return out;
    const Json& listings = core::member(answer, "epg_listings");
    // A list, or a map of its entries in order: both iterate over the entries.
    if (!listings.is_array() && !listings.is_object()) return out;
    out.reserve(listings.size());
    for (const Json& entry : listings) append_listing(entry, out);
    return out;
}

}  // namespace xtream
