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
    ImportResult r;
    r.name = name;
    r.from_file = in.from_file;
    if (in.from_file) {
        r.value = in.file.trimmed();
        if (r.value.isEmpty()) {
            out.warning = tr("Please choose a playlist file.");
            return out;
        }
    } else {
        r.value = in.url.trimmed();
        if (r.value.isEmpty()) {
            out.warning = tr("Please enter an M3U URL.");
            return out;
        }
    }
    r.epg_url = in.epg_url.trimmed();
    r.epg_auto = in.epg_auto;
    r.epg_offset = std::clamp(in.epg_offset, -24, 24);
    r.network = in.network;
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
