// Drops onto the main window: a playlist file or link opens as the current
// playlist, anything else plays at once as a single source. Only the first
// usable item of a drop counts. A file or link named like a playlist may be
// an HLS stream instead (the most common kind of live stream ends in
// ".m3u8"): its first bytes tell, and a stream plays rather than failing as
// a channel list without channels. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "config/sources.h"
#include "net/head_fetcher.h"
#include "playback/drop_rules.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"

#include <QFile>
#include <QUrl>

namespace playback {

namespace {

// A file that cannot be read is left to the playlist loader, which says so.
bool local_file_is_hls(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return playback::is_hls_playlist_head(file.read(playback::PLAYLIST_HEAD_BYTES));
}

}  // namespace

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
    cancel_drop_check();
    const bool playlist = playback::is_playlist_extension(playback::drop_extension(path));
    // A file the program must be let to open again is the loader's to tell
    // about, before anything reads it.
    if (playlist && (services().preferences()._local_file_needs_reopening(path) || !local_file_is_hls(path))) {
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
    cancel_drop_check();
    if (playback::is_playlist_link(line)) {
        _check_dropped_playlist_link(line);
        return true;
    }
    _play_given_source(line, tr("Stream"));
    return true;
}

// The first bytes come with the network identity the player would use for
// the stream (the open source's user agent and proxy, else the defaults), so
// that a server that answers only its own players' agent answers the check.
void Playback::_check_dropped_playlist_link(const QString& link) {
    auto* check = new net::HeadFetcher(
        link, settings().request_identity(services().preferences().network_entry()), playback::PLAYLIST_HEAD_BYTES);
    const quint64 generation = ++_drop_check_generation;
    _drop_check = check;
    _drop_check_pending = true;
    connect(check, &net::HeadFetcher::resultReady, this, [this, generation, link](const QByteArray& head) {
        if (generation != _drop_check_generation) return;
        _open_checked_playlist_link(link, playback::is_hls_playlist_head(head));
    });
    connect(check, &net::HeadFetcher::error, this, [this, generation, link](const core::Error& failure) {
        if (generation != _drop_check_generation) return;
        // The playlist loader asks again and tells the user what went wrong.
        core::debug_print(QStringLiteral("Dropped link could not be read first: ") + failure.message);
        _open_checked_playlist_link(link, false);
    });
    // The user sees that the drop is being worked on.
    Q_EMIT loadingChanged(true);
    check->start();
}

void Playback::_open_checked_playlist_link(const QString& link, bool hls) {
    cancel_drop_check();
    if (hls) _play_single_source(link, tr("Stream"));
    else services().playlists().load_playlist_from_url(link);
}

void Playback::cancel_drop_check() {
    if (!_drop_check_pending) return;
    _drop_check_pending = false;
    ++_drop_check_generation;
    // The worker may be gone already while its answer is still on its way.
    if (_drop_check) _drop_check->terminate();
    _drop_check.clear();
    Q_EMIT loadingChanged(false);
}

}  // namespace playback
