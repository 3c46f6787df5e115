#include "lists/parental_gate.h"

namespace lists {

bool channel_open(const ParentalState& state, const QString& category) {
    if (category.isEmpty() || !state.pin_set || !state.protected_names.contains(category)) return true;
    return state.unlocked_category && *state.unlocked_category == category;
}

ChannelAccess channel_access(const ParentalState& state, const std::optional<QString>& category) {
    if (category) return channel_open(state, *category) ? ChannelAccess::Open : ChannelAccess::Locked;
    return locked_categories(state).isEmpty() ? ChannelAccess::Open : ChannelAccess::Unknown;
}

QSet<QString> locked_categories(const ParentalState& state) {
    QSet<QString> out;
    if (!state.pin_set) return out;
    for (const QString& name : state.protected_names)
        if (!channel_open(state, name)) out.insert(name);
    return out;
}

}  // namespace lists
