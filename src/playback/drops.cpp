// Drops onto the main window: a playlist file or link opens as the current
// playlist, anything else plays at once as a single source. Only the first
// usable item of a drop counts. GUI thread.
#include "playback/playback.h"
#include "window/ui.h"

#include "playback/drop_rules.h"
#include "playlists/playlists.h"

#include <QUrl>

namespace playback {

bool Playback::_handle_dropped_urls(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) return _handle_local_drop(url.toLocalFile());
        const QString text = url.toString().trimmed();
        if (!text.isEmpty()) return _handle_url_drop(text);
    }
    return false;
}

bool Playback::_handle_local_drop(const QString& path) {
    if (path.isEmpty()) return false;
    if (playback::is_playlist_extension(playback::drop_extension(path))) {
        services().playlists().load_playlist_from_file(path);
        return true;
    }
    QString label = playback::drop_label(path);
    if (label.isEmpty()) label = tr("File");
    _play_given_source(path, label);
    return true;
}

bool Playback::_handle_url_drop(const QString& text) {
    if (text.isEmpty()) return false;
    const QString line = playback::first_line(text);
    if (line.isEmpty()) return false;
    if (playback::is_playlist_link(line)) {
        services().playlists().load_playlist_from_url(line);
        return true;
    }
    _play_given_source(line, tr("Stream"));
    return true;
}

}  // namespace playback
