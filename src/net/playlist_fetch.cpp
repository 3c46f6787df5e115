#include "net/playlist_fetch.h"

#include "core/diagnostics.h"
#include "net/gzip_stream.h"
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

// The bytes of a file in blocks, unpacked on the way when it is gzip.
class BlockReader {
public:
    BlockReader(const QString& path, bool gunzip, qint64 max_unpacked) : file_(path) {
        if (gunzip) gz_.emplace(max_unpacked);
    }

    core::Result<void> open() {
        if (!file_.open(QIODevice::ReadOnly)) return std::unexpected(fs_error(QStringLiteral("Could not open"), file_));
        return {};
    }

    // Up to `max` bytes; empty at the end of the data.
    core::Result<QByteArray> next(qsizetype max) {
        if (!gz_) return read(max);
        for (;;) {
            if (gz_->needs_input()) {
                auto in = read(PlaylistFetchThread::CHUNK);
                if (!in) return in;
                if (in->isEmpty()) {
                    if (auto ended = gz_->finish(); !ended) return std::unexpected(ended.error());
                    return QByteArray();
                }
                gz_->push(std::move(*in));
            }
            auto out = gz_->pull(max);
            if (!out || !out->isEmpty()) return out;
        }
    }

private:
    core::Result<QByteArray> read(qsizetype max) {
        QByteArray block = file_.read(max);
        if (block.isEmpty() && file_.error() != QFileDevice::NoError)
            return std::unexpected(fs_error(QStringLiteral("Could not read"), file_));
        return block;
    }

    QFile file_;
    std::optional<GzipStream> gz_;
};

bool is_utf8_family(const QString& charset) {
    QString cs = charset.toLower();
    cs.remove(u'-');
    cs.remove(u'_');
    return cs == u"utf8" || cs == u"ascii" || cs == u"usascii";
}

}  // namespace

PlaylistFetchThread::PlaylistFetchThread(QString url_, PlaylistFetchOptions o)
    : url(std::move(url_)),
      name(std::move(o.name)),
      timeout(o.timeout),
      headers(std::move(o.headers)),
      proxies(std::move(o.proxies)),
      local_path(non_empty(o.local_path)),
      cache_path(non_empty(o.cache_path)),
      background(o.background),
      max_bytes(o.max_bytes) {}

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
    const QString& path = *local_path;
    // A playlist saved compressed is unpacked; the first bytes of the text
    // then tell its encoding by their byte-order mark, if any.
    const auto first_bytes = [&](bool unpack) -> core::Result<QByteArray> {
        BlockReader reader(path, unpack, max_bytes);
        if (auto opened = reader.open(); !opened) return std::unexpected(opened.error());
        return reader.next(3);
    };
    auto head = first_bytes(false);
    if (!head) return std::unexpected(head.error());
    const bool gunzip = GzipStream::is_gzip(*head);
    if (gunzip && !(head = first_bytes(true))) return std::unexpected(head.error());
    std::vector<BlockDecoder> decoders;
    switch (byte_order_mark(*head)) {
    case ByteOrderMark::Utf8: decoders.push_back(BlockDecoder::utf8_dropping()); break;
    case ByteOrderMark::Utf16LE: decoders.push_back(BlockDecoder::utf16(true)); break;
    case ByteOrderMark::Utf16BE: decoders.push_back(BlockDecoder::utf16(false)); break;
    case ByteOrderMark::None:
        // What is not UTF-8 is read as downloads without a charset are.
        decoders.push_back(BlockDecoder::strict(QStringLiteral("utf-8")));
        decoders.push_back(BlockDecoder::windows1252());
        break;
    }
    bool rewritten = false;
    auto read = read_with(path, gunzip, decoders, QString(), &rewritten);
    if (!read) return std::unexpected(read.error());
    if (read->end != StreamEnd::Done || _cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    // An empty list would look like a playlist that opened fine.
    if (read->channels.isEmpty()) return core::fail(QStringLiteral("No channels found in the playlist"));
    return result_with(std::move(read->channels), true);
}

core::Result<PlaylistFetchThread::Streamed> PlaylistFetchThread::read_with(const QString& path, bool gunzip,
                                                                           std::vector<BlockDecoder>& decoders,
                                                                           const QString& utf8_path, bool* rewritten) {
    for (BlockDecoder& decoder : decoders) {
        if (!decoder.valid()) continue;
        _decoded_as_utf8 = decoder.is_strict_utf8();
        const bool rewrite = !utf8_path.isEmpty() && !_already_utf8();
        QFile out(utf8_path);
        if (rewrite && !out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return std::unexpected(fs_error(QStringLiteral("Could not create"), out));
        auto attempt = _read_and_parse(path, gunzip, decoder, rewrite ? &out : nullptr);
        if (rewrite && !out.flush()) return std::unexpected(fs_error(QStringLiteral("Could not write"), out));
        if (!attempt) return std::unexpected(attempt.error());
        if (attempt->end == StreamEnd::DecodeFailed) continue;
        *rewritten = rewrite;
        return attempt;
    }
    return core::fail(QStringLiteral("The playlist could not be decoded"));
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

    // Each decoder below is tried in turn, strictly; one that meets an
    // invalid byte gives way to the next. A charset the server named comes
    // first (ASCII read as the UTF-8 it is part of), then UTF-8, and UTF-8
    // with replacement characters is the last resort. A server that named no
    // charset most often sends UTF-8 anyway, so UTF-8 comes first then, the
    // charset its type implies next, and Windows-1252, which takes any byte,
    // last.
    std::vector<BlockDecoder> decoders;
    const QString utf8 = QStringLiteral("utf-8");
    if (_charset_declared) {
        const bool utf8_named = is_utf8_family(*_charset);
        decoders.push_back(BlockDecoder::strict(utf8_named ? utf8 : *_charset));
        if (!utf8_named) decoders.push_back(BlockDecoder::strict(utf8));
        decoders.push_back(BlockDecoder::utf8_replacing());
    } else {
        decoders.push_back(BlockDecoder::strict(utf8));
        if (_charset && !is_utf8_family(*_charset)) decoders.push_back(BlockDecoder::strict(*_charset));
        decoders.push_back(BlockDecoder::windows1252());
    }

    bool rewrite = false;
    auto read = read_with(body.path, false, decoders, converted.path, &rewrite);
    if (!read) return std::unexpected(read.error());
    if (read->end == StreamEnd::Cancelled || _cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    if (!looks_like_playlist(read->head, read->channels))
        return core::fail(QStringLiteral("The server did not return a playlist"));
    TempGuard& finished = rewrite ? converted : body;
    if (const auto moved = platform::atomic_replace(finished.path, *cache_path); !moved)
        return std::unexpected(moved.error().to_error());
    finished.path.clear();
    return result_with(std::move(read->channels), false);
}

core::Result<PlaylistFetchThread::Streamed> PlaylistFetchThread::_read_and_parse(const QString& path, bool gunzip,
                                                                                 BlockDecoder& decoder,
                                                                                 QFileDevice* utf8_out) {
    BlockReader in(path, gunzip, max_bytes);
    if (auto opened = in.open(); !opened) return std::unexpected(opened.error());
    Streamed out;
    QString pending;          // decoded text not parsed yet
    qsizetype search_from = 0;  // where the next cut marker may start in `pending`
    bool more = true;
    while (more) {
        const auto next = in.next(READ_SLICE);
        if (!next) return std::unexpected(next.error());
        const QByteArray& block = *next;
        const qsizetype before = pending.size();
        if (block.isEmpty()) {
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
    req.max_body = max_bytes;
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

bool PlaylistFetchThread::_already_utf8() const { return _decoded_as_utf8; }

}  // namespace net
