#include "sidebar/copy_rules.h"

#include "lists/entries.h"

namespace sidebar {

QString copyable_stream_url(const Json& url, const Json& extra, bool account_open, const XtreamUrlBuilder& build,
                            QString* build_error) {
    if (url.is_string()) {
        const QString text = core::to_qstring(url);
        for (const char* scheme : {"http://", "https://", "rtmp://", "rtsp://"}) {
            if (text.startsWith(QLatin1String(scheme))) {
                return text;
            }
        }
    }
    if (!extra.is_object() || !account_open || !build) {
        return {};
    }
    const lists::RowItem item = lists::read_row_item(extra);
    if (item.stream_id.isEmpty() || (item.kind != QLatin1String("live") && item.kind != QLatin1String("vod"))) {
        return {};
    }
    std::optional<QString> ext;
    if (!item.ext.isEmpty()) {
        ext = item.ext;
    }
    auto built = build(item.kind, item.stream_id, ext);
    if (!built) {
        if (build_error != nullptr) {
            *build_error = built.error().message;
        }
        return {};
    }
    return *built;
}

}  // namespace sidebar
