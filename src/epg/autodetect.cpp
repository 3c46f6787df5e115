#include "epg/autodetect.h"

#include "xtream/guide_url.h"

namespace epg {

QString guide_url(const playlists::GuideSource& source) {
    if (source.is_account()) {
        if (!source.automatic && !source.own_url.isEmpty()) return source.own_url;
        return xtream::compute_autodetect_epg_url(source.source, source.username, source.password);
    }
    const QString own = source.own_url.trimmed();
    if (!own.isEmpty()) return own;
    if (!source.automatic) return {};
    return xtream::compute_autodetect_epg_url(source.source);
}

}  // namespace epg
