#include "sidebar/copy_rules.h"

namespace sidebar {

QString copyable_stream_url(const QString& url, const RowItem& item, bool account_open, const XtreamUrlBuilder& build,
                            QString* build_error) {
    for (const char* scheme : {"http://", "https://", "rtmp://", "rtsp://"}) {
        if (url.startsWith(QLatin1String(scheme))) {
            return url;
        }
    }
    if (!account_open || !build) {
        return {};
    }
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
