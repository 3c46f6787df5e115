// The settings, records and caches are nlohmann::ordered_json values: member
// order and the integer/float distinction survive a round trip, which the
// settings file and the caches rely on. The loose readers here are the one
// place that decides how a stored value counts as true, empty or a number.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

// The one JSON type is instantiated once, in json.cpp, instead of in every
// file that uses it: that was a large share of every compile.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace core {

using Json = nlohmann::ordered_json;

// True for a true bool, a non-zero number and the texts "1", "true", "yes",
// "on" (any case, surrounding blanks ignored).
bool is_truthy(const Json& value);

// Empty: null, false, the number 0, a blank text, an empty list or map.
bool is_empty_value(const Json& value);

// False as a stored value counts: like is_empty_value, but a text of blanks
// is not false.
bool is_falsy(const Json& value);

// Loose numbers: integers, floats (truncated toward zero for ints) and
// numeric texts ("12", " 3.5 ") convert; everything else has no number.
std::optional<long long> loose_int(const Json& value);
std::optional<double> loose_double(const Json& value);

// Text of a value: a text as it is, a number in its shortest form, a bool as
// "true"/"false"; null, lists and maps give `fallback`.
QString to_qstring(const Json& value, const QString& fallback = {});
QStringList to_qstringlist(const Json& value);

// Member lookup that tolerates non-objects: null when absent or not a map.
const Json& member(const Json& object, std::string_view key);

// A member read as text, by the rule of its kind of record:
// a text only (a number or a list where a text belongs reads as empty);
QString text_member(const Json& object, std::string_view key);
// a text or a number (a number as to_qstring writes it); anything else is empty;
QString scalar_text_member(const Json& object, std::string_view key);
// any scalar, as to_qstring gives it (a bool as "true"/"false").
QString loose_text_member(const Json& object, std::string_view key, const QString& fallback = {});


inline std::string ss(const QString& text) { return text.toStdString(); }
inline QString qs(const std::string& text) { return QString::fromStdString(text); }
inline Json js(const QString& text) { return Json(text.toStdString()); }

// Parse without throwing; nullopt for anything that is not JSON.
std::optional<Json> parse_json(std::string_view text);
std::optional<Json> parse_json(const QByteArray& bytes);

}  // namespace core

using core::Json;
