// The background worker behind every playlist load: it reads a local playlist
// file, or downloads a playlist URL into the playlist cache with a speed cap
// the GUI thread may change while it runs, checks that the answer is a
// playlist, and parses the text into channel records in slices. It emits one
// resultReady or one error, or nothing once cancelled. A failed, cancelled or
// refused download leaves the cache file as it was and no temporary file.
// Lives on the GUI thread; run() executes on its own thread.
#pragma once

#include "app_base/constants.h"
#include "core/http_client.h"
#include "core/request_identity.h"
#include "core/result.h"
#include "core/worker.h"
#include "m3u/channel_groups.h"
#include "m3u/m3u_parser.h"
#include "net/text_decode.h"

#include <QFileDevice>
#include <QList>
#include <QString>

#include <atomic>
#include <optional>
#include <vector>

namespace net {

// The error of a playlist whose file (its source is a path) is not there.
QString missing_playlist_file_error(const QString& path);

// The payload of PlaylistFetchThread::resultReady.
struct PlaylistFetchResult {
    QList<m3u::Channel> channels;  // in playlist order
    QString url;
    std::optional<QString> name;
    bool from_cache = false;  // read from local_path rather than downloaded
    bool background = false;
    // The same channels by category, grouped on the worker's thread.
    m3u::ChannelGroups groups;
};

// Largest body a playlist download may have, also once unpacked, and largest
// text a compressed playlist file may unpack to: far above any real playlist,
// low enough that a hostile server cannot fill the disk or the memory.
inline constexpr qint64 PLAYLIST_MAX_BYTES = 512LL << 20;
// A download slower than this on average (after the read time-out's grace)
// is a server dripping bytes to hold the worker, not a playlist arriving.
inline constexpr qint64 PLAYLIST_MIN_AVERAGE_BPS = 1024;
// The first bytes of a download that are checked as soon as they arrive.
inline constexpr qsizetype PLAYLIST_HEAD_BYTES = 8192;

struct PlaylistFetchOptions {
    std::optional<QString> name;
    app::Timeouts timeout = app::M3U_PLAYLIST_DOWNLOAD_TIMEOUT;
    core::RequestIdentity identity;          // no own proxy: the process-wide one
    QString local_path;                      // read this file instead of downloading (empty: none)
    QString cache_path;                      // the cache file a download fills (empty: none)
    bool background = false;
    qint64 max_bytes = PLAYLIST_MAX_BYTES;
    qint64 min_average_bps = PLAYLIST_MIN_AVERAGE_BPS;
    // Seconds a server may stay silent after accepting the connection before
    // the download fails (the read time-out alone would wait minutes).
    double first_byte_timeout = core::DEFAULT_FIRST_BYTE_TIMEOUT;
};

class PlaylistFetchThread : public core::WorkerThread {
    Q_OBJECT
public:
    static constexpr qint64 CHUNK = 262144;         // bytes per body chunk
    static constexpr qint64 PARSE_SLICE = 2097152;  // characters parsed at once, up to the next line end
    // A line still without its end after this many characters is no playlist
    // line: the rest of it is dropped unread, so that one endless line cannot
    // fill the memory.
    static constexpr qint64 MAX_LINE = 16777216;
    static constexpr qint64 MIN_ENTRY_BYTES = 40;  // "#EXTINF:-1,N\nhttp://host.tld/stream.ts\n" and no less
    static constexpr qint64 MAX_RESERVED_RECORDS = 4000000;
    static constexpr qint64 READ_SLICE = 262144;    // bytes read at once: the block and its text stay in the cache

    explicit PlaylistFetchThread(QString url, PlaylistFetchOptions options = {});

    const QString url;
    const std::optional<QString> name;
    const app::Timeouts timeout;
    const core::RequestIdentity identity;
    const std::optional<QString> local_path;
    const std::optional<QString> cache_path;
    const bool background;
    const qint64 max_bytes;
    const qint64 min_average_bps;
    const double first_byte_timeout;
    // Speed cap in bytes per second (<= 0: none); the GUI thread may change it
    // at any time and the download reads it after every chunk.
    std::atomic<qint64> rate_limit_bps{0};
    // Marks workers whose cap the owner keeps up to date; never read here.
    bool throttled = false;
    // The character set the response declared (or the one its type implies).
    std::optional<QString> _charset;

    // The temporary file of a download: "<cache file>.<identity>.tmp".
    QString temp_path() const;

    // Streams the body into the temporary file at the speed cap; true when the
    // whole body was written, false when cancelled or failed.
    bool _throttled_download(const QString& tmp_path);
    // Whether the cache can keep the bytes as received: they were read as
    // valid UTF-8. Every other decoding (a declared charset, the fallback, or
    // UTF-8 with replaced bytes) goes to the cache as UTF-8 text, so that the
    // next start, which reads the cache as UTF-8, shows the same names.
    bool _already_utf8() const;

    // How a read of a file through the decoder and the parser ended.
    enum class StreamEnd { Done, Cancelled, DecodeFailed };
    struct Streamed {
        StreamEnd end = StreamEnd::Done;
        QList<m3u::Channel> channels;
        QString head;  // the first 8,192 characters, for the content check
    };
    // Reads `path` in READ_SLICE blocks (unpacking them first when `gunzip`)
    // through `decoder` and parses the text in slices of about PARSE_SLICE
    // characters, each cut at a line end, so the whole text never has to be
    // in memory at once; a line past MAX_LINE is dropped. A strict decoder
    // that meets an invalid sequence ends it with DecodeFailed. The decoded
    // text goes to `utf8_out` as UTF-8 when one is given.
    core::Result<Streamed> _read_and_parse(const QString& path, bool gunzip, BlockDecoder& decoder,
                                           QFileDevice* utf8_out);

Q_SIGNALS:
    void resultReady(net::PlaylistFetchResult result);
    void error(core::Error failure);

protected:
    void run() override;

private:
    // A local file: unpacked when gzip, decoded by its byte-order mark or
    // else as UTF-8 and, failing that, Windows-1252; a file that gives no
    // channel is a failure.
    core::Result<PlaylistFetchResult> run_local();
    core::Result<PlaylistFetchResult> run_download();
    // Reads and parses `path` with the first decoder of the list that takes
    // the whole text; what `rewrite` says of a decoder sends its text to
    // `utf8_path` as UTF-8. Fails when none takes it.
    core::Result<Streamed> read_with(const QString& path, bool gunzip, std::vector<BlockDecoder>& decoders,
                                     const QString& utf8_path, bool* rewritten);
    PlaylistFetchResult result_with(QList<m3u::Channel> channels, bool from_cache) const;

    bool _charset_declared = false;  // the server named the charset itself
    bool _decoded_as_utf8 = false;   // the text came from a strict UTF-8 decode
    std::optional<core::Error> _download_error;
};

}  // namespace net
