// Drops onto the main window: a playlist file or link opens as the current
// playlist, anything else plays at once as a single source. Only the first
// usable item of a drop counts. A file or link named like a playlist may be
// an HLS stream instead (the most common kind of live stream ends in
// ".m3u8"): its first bytes tell, and a stream plays rather than failing as
// a channel list without channels. A web link whose path names no kind of
// file (a provider's "get.php?...") is read first too: a channel list opens,
// anything else plays. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "config/network_identity.h"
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
        _check_dropped_link(line, /*named_playlist=*/true);
        return true;
    }
    if (playback::link_path_says_nothing(line)) {
        _check_dropped_link(line, /*named_playlist=*/false);
        return true;
    }
    _play_given_source(line, tr("Stream"));
    return true;
}

// The first bytes come with the network identity the player would use for
// the stream (the open source's user agent and proxy, else the defaults), so
// that a server that answers only its own players' agent answers the check.
// A link named like a playlist opens as one unless it is an HLS stream, and
// one that cannot be read is the playlist loader's to report; any other link
// opens as a playlist only when it is a channel list, and plays otherwise,
// the player reporting what it cannot play.
void Playback::_check_dropped_link(const QString& link, bool named_playlist) {
    auto* check = new net::HeadFetcher(
        link, settings().request_identity(services().preferences().network_entry()), playback::PLAYLIST_HEAD_BYTES);
    const quint64 generation = ++_drop_check_generation;
    _drop_check = check;
    _drop_check_pending = true;
    connect(check, &net::HeadFetcher::resultReady, this,
            [this, generation, link, named_playlist](const QByteArray& head) {
                if (generation != _drop_check_generation) return;
                _open_checked_link(link, named_playlist ? !playback::is_hls_playlist_head(head)
                                                        : playback::is_channel_list_head(head));
            });
    connect(check, &net::HeadFetcher::error, this,
            [this, generation, link, named_playlist](const core::Error& failure) {
                if (generation != _drop_check_generation) return;
                // The loader or the player asks again and tells the user what
                // went wrong.
                core::debug_print(QStringLiteral("Dropped link could not be read first: ") + failure.message);
                _open_checked_link(link, named_playlist);
            });
    // The user sees that the drop is being worked on.
    Q_EMIT loadingChanged(true);
    check->start();
}

void Playback::_open_checked_link(const QString& link, bool as_playlist) {
    cancel_drop_check();
    if (as_playlist) services().playlists().load_playlist_from_url(link);
    else _play_given_source(link, tr("Stream"));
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
