#include "core/channel_ref.h"

namespace core {

namespace {

QString text_member(const Json& entry, std::string_view key) {
    const Json& value = member(entry, key);
    return value.is_string() || value.is_number() ? to_qstring(value) : QString();
}

}  // namespace

ChannelRef read_channel_entry(const Json& entry) {
    ChannelRef ref;
    ref.url = text_member(entry, "url");
    ref.name = text_member(entry, "name");
    if (ref.name.isEmpty()) ref.name = ref.url;
    const Json& category = member(entry, "category");
    if (category.is_string() || category.is_number()) ref.category = to_qstring(category);
    ref.logo = text_member(entry, "logo");
    ref.kind = text_member(entry, "type");
    return ref;
}

}  // namespace core
