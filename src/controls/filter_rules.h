// How the player's deinterlace switch and filter chains read: the texts
// that count as "on" and the entries of a filter-list property, whether the
// player hands it over as structured entries or in filter syntax. Pure
// functions, tested without a player.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace controls {

// The extrastereo filter as this program adds it: label and filter name.
inline const QString EXTRASTEREO_ENTRY = QStringLiteral("@extrastereo:extrastereo");

// Whether a `deinterlace` value means on: "yes", "on", "true" or "1" in any
// case, or a true flag.
bool deinterlace_value_on(const QVariant& value);

// The text form of one structured filter entry: "@label:name=key=value:…",
// holding its label, its name and its parameters.
QString filter_entry_text(const QVariant& entry);

// The entries of a filter-list value: one per element of a list, the
// trimmed non-empty pieces of a text split at commas, nothing for none.
QStringList filter_entries(const QVariant& chain);

// Whether `label` occurs inside any entry of the chain.
bool filter_chain_contains(const QVariant& chain, const QString& label);

}  // namespace controls
