#include "net/playlist_fetch.h"

#include "core/diagnostics.h"
#include "net/playlist_cache.h"
#include "net/text_decode.h"
#include "platform/fsutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <thread>
#include <vector>

namespace net {

namespace {

std::optional<QString> non_empty(const QString& s) {
    if (s.isEmpty()) return std::nullopt;
    return s;
}

core::Error fs_error(const QString& what, const QFileDevice& file) {
    return core::Error{QStringLiteral("%1 '%2': %3").arg(what, file.fileName(), file.errorString())};
}

void pause_briefly() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

}  // namespace

PlaylistFetchThread::PlaylistFetchThread(QString url_, PlaylistFetchOptions o)
    : url(std::move(url_)),
      name(std::move(o.name)),
      timeout(o.timeout),
      headers(std::move(o.headers)),
      proxies(std::move(o.proxies)),
      local_path(non_empty(o.local_path)),
      cache_path(non_empty(o.cache_path)),
      background(o.background) {}

QString PlaylistFetchThread::temp_path() const {
    const QFileInfo cache(cache_path.value_or(QString()));
    return cache.absolutePath() + u'/' + cache.fileName() + u'.' + QString::number(quintptr(this)) +
           QStringLiteral(".tmp");
}

PlaylistFetchResult PlaylistFetchThread::result_with(QList<m3u::Channel> channels, bool from_cache) const {
    return PlaylistFetchResult{std::move(channels), url, name, from_cache, background};
}

void PlaylistFetchThread::run() {
    core::Result<PlaylistFetchResult> result = core::fail(QStringLiteral("cancelled"));
    try {
        result = local_path ? run_local() : run_download();
    } catch (const std::exception& e) {
        result = core::fail(QString::fromUtf8(e.what()));
    } catch (...) {
        result = core::fail(QStringLiteral("unexpected failure"));
    }
    if (_cancelled.load()) return;
    if (result) {
        Q_EMIT resultReady(std::move(*result));
    } else {
        Q_EMIT error(core::Error{core::redact(result.error().message), result.error().code});
    }
}

core::Result<PlaylistFetchResult> PlaylistFetchThread::run_local() {
    BlockDecoder decoder = BlockDecoder::utf8_dropping();
    auto read = _read_and_parse(*local_path, decoder, nullptr);
    if (!read) return std::unexpected(read.error());
    if (read->end != StreamEnd::Done || _cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    return result_with(std::move(read->channels), true);
}

core::Result<PlaylistFetchResult> PlaylistFetchThread::run_download() {
    if (!cache_path) return core::fail(QStringLiteral("playlist download requires a cache path"));
    const QString folder = QFileInfo(*cache_path).absolutePath();
    // Cached playlists carry their URLs' credentials: the user's eyes only.
    if (!platform::make_private_dir(folder))
        return core::fail(QStringLiteral("Could not create the folder '%1'").arg(folder));
    // Every way out but the final move removes the temporary files.
    struct TempGuard {
        QString path;
        ~TempGuard() {
            if (!path.isEmpty()) QFile::remove(path);
        }
    };
    TempGuard body{temp_path()};
    TempGuard converted{temp_path().chopped(4) + QStringLiteral(".utf8.tmp")};

    if (!_throttled_download(body.path)) {
        if (_download_error) return std::unexpected(*_download_error);
        return core::fail(QStringLiteral("cancelled"));
    }

    // The declared charset and UTF-8 are tried strictly, in the order below;
    // one that meets an invalid byte gives way to the next, and UTF-8 with
    // replacement characters is the last resort. A server that named no
    // charset most often sends UTF-8 anyway, so UTF-8 comes first then.
    std::vector<BlockDecoder> decoders;
    const QString utf8 = QStringLiteral("utf-8");
    if (!_charset_declared) decoders.push_back(BlockDecoder::strict(utf8));
    if (_charset) decoders.push_back(BlockDecoder::strict(*_charset));
    if (_charset_declared) decoders.push_back(BlockDecoder::strict(utf8));
    decoders.push_back(BlockDecoder::utf8_replacing());

    std::optional<Streamed> read;
    bool rewrite = false;
    for (BlockDecoder& decoder : decoders) {
        if (!decoder.valid()) continue;
        _decoded_as_utf8 = decoder.is_strict_utf8();
        rewrite = !_already_utf8();
        QFile out(converted.path);
        if (rewrite && !out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return std::unexpected(fs_error(QStringLiteral("Could not create"), out));
        auto attempt = _read_and_parse(body.path, decoder, rewrite ? &out : nullptr);
        if (rewrite && !out.flush()) return std::unexpected(fs_error(QStringLiteral("Could not write"), out));
        if (!attempt) return std::unexpected(attempt.error());
        if (attempt->end == StreamEnd::DecodeFailed) continue;
        if (attempt->end == StreamEnd::Cancelled || _cancelled.load()) return core::fail(QStringLiteral("cancelled"));
        read = std::move(*attempt);
        break;
    }
    if (!read) return core::fail(QStringLiteral("The playlist could not be decoded"));
    if (!looks_like_playlist(read->head, read->channels))
        return core::fail(QStringLiteral("The server did not return a playlist"));
    TempGuard& finished = rewrite ? converted : body;
    if (const auto moved = platform::atomic_replace(finished.path, *cache_path); !moved)
        return std::unexpected(moved.error().to_error());
    finished.path.clear();
    return result_with(std::move(read->channels), false);
}

core::Result<PlaylistFetchThread::Streamed> PlaylistFetchThread::_read_and_parse(const QString& path,
                                                                                 BlockDecoder& decoder,
                                                                                 QFileDevice* utf8_out) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return std::unexpected(fs_error(QStringLiteral("Could not open"), in));
    Streamed out;
    QString pending;          // decoded text not parsed yet
    qsizetype search_from = 0;  // where the next cut marker may start in `pending`
    bool more = true;
    while (more) {
        const QByteArray block = in.read(READ_SLICE);
        const qsizetype before = pending.size();
        if (block.isEmpty()) {
            if (in.error() != QFileDevice::NoError) return std::unexpected(fs_error(QStringLiteral("Could not read"), in));
            decoder.finish();
            more = false;
        } else {
            decoder.append_to(pending, block);
        }
        if (decoder.failed()) {
            out.end = StreamEnd::DecodeFailed;
            return out;
        }
        const QStringView fresh = QStringView(pending).sliced(before);
        if (utf8_out) {
            const QByteArray bytes = fresh.toUtf8();
            if (utf8_out->write(bytes) != bytes.size())
                return std::unexpected(fs_error(QStringLiteral("Could not write"), *utf8_out));
        }
        if (out.head.size() < 8192) out.head += fresh.first(std::min<qsizetype>(fresh.size(), 8192 - out.head.size()));

        // Parse every slice that is complete: PARSE_SLICE characters, then up
        // to the next "#EXTINF" line. The rest waits for the next block.
        qsizetype from = 0;
        while (from < pending.size()) {
            qsizetype end = pending.size();
            if (pending.size() - from > PARSE_SLICE) {
                const qsizetype start = std::max(from + PARSE_SLICE, search_from);
                const qsizetype marker = pending.indexOf(QStringLiteral("\n#EXTINF"), start);
                if (marker >= 0) {
                    end = marker + 1;
                } else if (more) {
                    search_from = std::max<qsizetype>(start, pending.size() - 7);
                    break;
                }
            } else if (more) {
                break;
            }
            out.channels += m3u::parse_m3u(QStringView(pending).sliced(from, end - from));
            from = end;
            search_from = 0;
            if (_cancelled.load()) {
                out.end = StreamEnd::Cancelled;
                return out;
            }
            pause_briefly();
        }
        if (from > 0) {
            pending.remove(0, from);
            search_from = std::max<qsizetype>(0, search_from - from);
        }
        if (_cancelled.load()) {
            out.end = StreamEnd::Cancelled;
            return out;
        }
    }
    return out;
}

bool PlaylistFetchThread::_throttled_download(const QString& tmp_path) {
    QByteArray agent;
    for (const auto& [key, value] : headers)
        if (key.compare("User-Agent", Qt::CaseInsensitive) == 0) agent = value;
    const bool proxied = proxies && !proxies->isEmpty();
    core::debug_print(QStringLiteral("[PLAYLIST] GET ") + url + QStringLiteral(" user_agent=") + QString::fromUtf8(agent) +
                     QStringLiteral(" proxied=") + (proxied ? QStringLiteral("True") : QStringLiteral("False")));

    _download_error.reset();
    QFile file(tmp_path);
    core::HttpRequest req;
    req.url = url;
    req.connect_timeout = timeout.connect_secs;
    req.read_timeout = timeout.read_secs;
    req.headers = headers;
    req.proxies = proxies;
    req.chunk_size = CHUNK;
    req.rate_limit_bps = &rate_limit_bps;
    req.cancel = &_cancelled;
    const auto res = core::http_stream(
        req,
        [&](QByteArrayView chunk) {
            if (file.write(chunk.data(), chunk.size()) != chunk.size()) {
                _download_error = fs_error(QStringLiteral("Could not write"), file);
                return false;
            }
            return true;
        },
        [&](const core::HttpResponse& head) {
            const DeclaredCharset cs = declared_charset(head.header("Content-Type"));
            _charset = cs.name;
            _charset_declared = cs.explicit_parameter;
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
                _download_error = fs_error(QStringLiteral("Could not create"), file);
                return false;
            }
            return true;
        });
    file.close();
    if (res) return true;
    if (_download_error) return false;
    if (res.error().kind == core::HttpErrorKind::Cancelled) return false;
    _download_error = res.error().to_error();
    return false;
}

bool PlaylistFetchThread::_already_utf8() const {
    if (_decoded_as_utf8) return true;  // the bytes on disk are that very text
    QString cs = _charset.value_or(QStringLiteral("utf-8")).toLower();
    cs.remove(u'-');
    cs.remove(u'_');
    return cs == u"utf8" || cs == u"ascii" || cs == u"usascii";
}

}  // namespace net
