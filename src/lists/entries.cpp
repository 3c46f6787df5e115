#include "lists/entries.h"

namespace lists {

namespace {

QString text_member(const Json& entry, std::string_view key) {
    const Json& value = core::member(entry, key);
    return value.is_string() || value.is_number() ? core::to_qstring(value) : QString();
}

}  // namespace

core::ChannelRef read_channel_entry(const Json& entry) {
    core::ChannelRef ref;
    ref.url = text_member(entry, "url");
    ref.name = text_member(entry, "name");
    if (ref.name.isEmpty()) ref.name = ref.url;
    const Json& category = core::member(entry, "category");
    if (category.is_string() || category.is_number()) ref.category = core::to_qstring(category);
    ref.logo = text_member(entry, "logo");
    ref.kind = text_member(entry, "type");
    return ref;
}

void write_channel_members(Json& entry, const core::ChannelRef& channel) {
    if (!entry.is_object()) return;
    if (channel.category) entry["category"] = core::ss(*channel.category);
    if (!channel.logo.isEmpty()) entry["logo"] = core::ss(channel.logo);
}

Json last_channel_entry(const core::ChannelRef& channel) {
    Json entry{{"name", core::ss(channel.name.isEmpty() ? channel.url : channel.name)}, {"url", core::ss(channel.url)}};
    if (channel.category) entry["category"] = core::ss(*channel.category);
    return entry;
}

}  // namespace lists
