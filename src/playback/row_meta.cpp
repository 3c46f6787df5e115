#include "playback/row_meta.h"

namespace playback {

bool XtreamRowPlay::live_with_id() const {
    return kind.is_string() && kind.get_ref<const std::string&>() == "live" && !core::is_empty_value(stream_id);
}

XtreamRowPlay read_xtream_row_meta(const Json& xt_meta) {
    XtreamRowPlay out;
    if (!xt_meta.is_object()) return out;
    out.kind = core::member(xt_meta, "kind");
    const Json& meta = core::member(xt_meta, "meta");
    out.stream_id = core::member(meta, "stream_id");
    out.epg_channel_id = core::member(meta, "epg_channel_id");
    const Json& row_logo = core::member(xt_meta, "logo");
    out.logo = core::is_empty_value(row_logo) ? core::member(meta, "logo") : row_logo;
    return out;
}

}  // namespace playback
