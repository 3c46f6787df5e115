#include "sidebar/copy_rules.h"

#include <initializer_list>

namespace sidebar {

namespace {

QString first_non_empty(std::initializer_list<const Json*> values) {
    for (const Json* value : values) {
        if (!core::is_empty_value(*value)) {
            return core::to_qstring(*value);
        }
    }
    return {};
}

}  // namespace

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
    const QString kind = core::to_qstring(core::member(extra, "kind"));
    const Json& raw_meta = core::member(extra, "meta");
    const Json meta = raw_meta.is_object() ? raw_meta : Json::object();
    const QString stream_id =
        first_non_empty({&core::member(meta, "stream_id"), &core::member(extra, "stream_id"), &core::member(extra, "id")});
    if (stream_id.isEmpty() || (kind != QLatin1String("live") && kind != QLatin1String("vod"))) {
        return {};
    }
    std::optional<QString> ext;
    if (const QString e = first_non_empty({&core::member(meta, "ext"), &core::member(extra, "ext")}); !e.isEmpty()) {
        ext = e;
    }
    auto built = build(kind, stream_id, ext);
    if (!built) {
        if (build_error != nullptr) {
            *build_error = built.error().message;
        }
        return {};
    }
    return *built;
}

}  // namespace sidebar
