#include "playlists/import_rules.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace playlists {

ImportCheck check_import(const ImportInput& in) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("playlists", text); };
    ImportCheck out;
    const QString name = in.name.trimmed();
    if (name.isEmpty()) {
        out.warning = tr("Please enter a playlist name.");
        return out;
    }
    Json r = Json::object();
    if (in.from_file) {
        const QString path = in.file.trimmed();
        if (path.isEmpty()) {
            out.warning = tr("Please choose a playlist file.");
            return out;
        }
        r["mode"] = "file";
        r["name"] = core::ss(name);
        r["value"] = core::ss(path);
    } else {
        const QString url = in.url.trimmed();
        if (url.isEmpty()) {
            out.warning = tr("Please enter an M3U URL.");
            return out;
        }
        r["mode"] = "url";
        r["name"] = core::ss(name);
        r["value"] = core::ss(url);
    }
    r["epg_url"] = core::ss(in.epg_url.trimmed());
    r["epg_auto"] = in.epg_auto;
    r["epg_offset"] = std::clamp(in.epg_offset, -24, 24);
    const Json& ua = core::member(in.ua_proxy, "userAgent");
    r["userAgent"] = ua.is_object() ? ua : Json{{"enabled", false}, {"value", ""}};
    const Json& proxy = core::member(in.ua_proxy, "proxy");
    r["proxy"] = proxy.is_object() ? proxy : Json{{"enabled", false}, {"name", ""}};
    out.result = std::move(r);
    return out;
}

QString file_stem(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.left(dot) : file;
}

int default_offset_in_range(long long stored) { return static_cast<int>(std::clamp(stored, -24LL, 24LL)); }

}  // namespace playlists
