#include "core/channel_ref.h"

namespace core {

ChannelRef read_channel_entry(const Json& entry) {
    ChannelRef ref;
    ref.url = scalar_text_member(entry, "url");
    ref.name = scalar_text_member(entry, "name");
    if (ref.name.isEmpty()) ref.name = ref.url;
    const Json& category = member(entry, "category");
    if (category.is_string() || category.is_number()) ref.category = to_qstring(category);
    ref.logo = scalar_text_member(entry, "logo");
    ref.kind = scalar_text_member(entry, "type");
    return ref;
}

}  // namespace core
