// Whether a channel may be listed or played now without asking for the
// parental PIN. Every place that lists or plays a channel (the sidebar and
// its search, the multi-view picker and a restored multi-view, the TV guide,
// recent streams, favourites, watch later, the last channel at start) comes
// here through Lists, so the rule has one home. Plain data, any thread.
#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace lists {

struct ParentalState {
    QSet<QString> protected_names{};
    bool pin_set = false;
    // The protected category the user opened with the PIN and is still in.
    std::optional<QString> unlocked_category{};
};

// A channel of `category` is open when its category is unknown (empty) or not
// protected, when no PIN is set (protected names then open freely), or when
// it is the category the user unlocked; otherwise it is locked.
bool channel_open(const ParentalState& state, const QString& category);

// The answer for a channel whose category may not be known (nullopt): such
// a channel is Unknown while any protected category is locked, since it may
// be one of them, and open otherwise.
enum class ChannelAccess { Open, Locked, Unknown };
ChannelAccess channel_access(const ParentalState& state, const std::optional<QString>& category);

// The protected names that are locked now: what a listing must leave out.
QSet<QString> locked_categories(const ParentalState& state);

}  // namespace lists
