#include "net/playlist_fetch.h"

#include "core/diagnostics.h"
#include "net/gzip_stream.h"
#include "net/playlist_cache.h"
#include "net/text_decode.h"
#include "platform/fsutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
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

// Gives the processor up between parse slices. A sleep of 1 ms (it lasts
// 1.1-1.3 ms) after every slice would cost a large playlist a tenth of its
// opening time; a yield lets any thread waiting for the processor, the GUI
// thread among them, run first.
void pause_briefly() { std::this_thread::yield(); }

// The bytes of a file in blocks, unpacked on the way when it is gzip. Each
// block lives in one buffer the reader keeps, valid until the next call:
// fresh memory is slow to touch, and reused memory is not.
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
    core::Result<QByteArrayView> next(qsizetype max) {
        if (!gz_) return read(max);
        for (;;) {
            if (gz_->needs_input()) {
                auto in = read(PlaylistFetchThread::CHUNK);
                if (!in) return in;
                if (in->isEmpty()) {
                    if (auto ended = gz_->finish(); !ended) return std::unexpected(ended.error());
                    return QByteArrayView();
                }
                gz_->push(in->toByteArray());
            }
            auto out = gz_->pull(max);
            if (!out) return std::unexpected(out.error());
            if (!out->isEmpty()) {
                unpacked_ = std::move(*out);
                return QByteArrayView(unpacked_);
            }
        }
    }

private:
    core::Result<QByteArrayView> read(qsizetype max) {
        if (buffer_.size() < max) buffer_.resize(max);
        const qint64 n = file_.read(buffer_.data(), max);
        if (n < 0) return std::unexpected(fs_error(QStringLiteral("Could not read"), file_));
        return QByteArrayView(buffer_.constData(), n);
    }

    QFile file_;
    std::optional<GzipStream> gz_;
    QByteArray buffer_;
    QByteArray unpacked_;
};

// Drops the first `n` characters of `text` and keeps its room for the next
// block. QString::remove(0, n) moves the text's start instead, and the next
// append that passes the end of the room then copies the text into a new
// allocation: fresh memory, slow to touch, for every block of the file.
void drop_front(QString& text, qsizetype n) {
    const qsizetype rest = text.size() - n;
    if (rest > 0) std::memmove(text.data(), text.constData() + n, size_t(rest) * sizeof(QChar));
    text.resize(rest);
}

// Just past the first line end at or after `from` (a CR LF pair counts as one
// when both are there); -1 when none.
qsizetype next_line_end(const QString& text, qsizetype from) {
    const auto* const begin = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = begin + text.size();
    for (const char16_t* p = begin + from; p < end; ++p) {
        if (*p == u'\n') return p + 1 - begin;
        if (*p == u'\r') return (p + 1 < end && p[1] == u'\n' ? p + 2 : p + 1) - begin;
    }
    return -1;
}

// Just past the last line end after `from`; -1 when none. A CR at the very end
// may lose its LF to the next block, which then starts with an empty line.
qsizetype last_line_end(const QString& text, qsizetype from) {
    const auto* const begin = reinterpret_cast<const char16_t*>(text.utf16());
    for (const char16_t* p = begin + text.size(); p > begin + from; --p) {
        if (p[-1] == u'\n' || p[-1] == u'\r') return p - begin;
    }
    return -1;
}

// Whether the playlist markers, which are ASCII, show as ASCII bytes in text
// of this character set.
bool ascii_compatible(const std::optional<QString>& charset) {
    if (!charset) return true;
    const QString cs = charset->toLower();
    return !cs.contains(u"16") && !cs.contains(u"32") && !cs.contains(u"ucs");
}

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
      identity(std::move(o.identity)),
      local_path(non_empty(o.local_path)),
      cache_path(non_empty(o.cache_path)),
      background(o.background),
      max_bytes(o.max_bytes),
      min_average_bps(o.min_average_bps),
      first_byte_timeout(o.first_byte_timeout) {}

QString PlaylistFetchThread::temp_path() const {
    const QFileInfo cache(cache_path.value_or(QString()));
    return cache.absolutePath() + u'/' + cache.fileName() + u'.' + QString::number(quintptr(this)) +
           QStringLiteral(".tmp");
}

PlaylistFetchResult PlaylistFetchThread::result_with(QList<m3u::Channel> channels, bool from_cache) const {
    m3u::ChannelGroups groups = m3u::group_by_category(channels);
    return PlaylistFetchResult{std::move(channels), url, name, from_cache, background, std::move(groups)};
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
        auto first = reader.next(3);
        if (!first) return std::unexpected(first.error());
        return first->toByteArray();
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

QString missing_playlist_file_error(const QString& path) {
    return QStringLiteral("Playlist file is missing: ") + path;
}

core::Result<PlaylistFetchResult> PlaylistFetchThread::run_download() {
    // A saved playlist's file that was removed has no address to download.
    if (platform::is_local_path(url) && !QFileInfo::exists(url)) return core::fail(missing_playlist_file_error(url));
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
    // A list without a channel would replace a good cache with nothing and
    // look like a refresh that went well.
    if (read->channels.isEmpty()) return core::fail(QStringLiteral("No channels found in the playlist"));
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
    m3u::StreamParser parser;
    // Room for the records up front, from the file's size: hardly an entry
    // takes fewer than MIN_ENTRY_BYTES, and a list that outgrows the room
    // grows as before. Room never used is never touched, so it is never
    // resident.
    if (!gunzip) parser.reserve(std::min<qint64>(QFileInfo(path).size() / MIN_ENTRY_BYTES, MAX_RESERVED_RECORDS));
    QString pending;  // decoded text not parsed yet; its room is kept from block to block
    qsizetype since_pause = 0;
    bool skipping_line = false;
    bool more = true;
    while (more) {
        const auto next = in.next(READ_SLICE);
        if (!next) return std::unexpected(next.error());
        const QByteArrayView block = *next;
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

        // The rest of a line too long to be a playlist line goes unread.
        if (skipping_line) {
            const qsizetype end = next_line_end(pending, 0);
            if (end < 0) {
                pending.resize(0);
                continue;
            }
            drop_front(pending, end);
            skipping_line = false;
        }

        // Parse every complete line: the parser carries an entry over to the
        // next slice, so a cut at any line end is safe, and text without a
        // single entry line still leaves memory after each block.
        qsizetype from = 0;
        while (from < pending.size()) {
            qsizetype end = -1;
            if (pending.size() - from > PARSE_SLICE) end = next_line_end(pending, from + PARSE_SLICE);
            if (end < 0) end = more ? last_line_end(pending, from) : pending.size();
            if (end <= from) break;
            parser.feed(QStringView(pending).sliced(from, end - from));
            since_pause += end - from;
            from = end;
            if (_cancelled.load()) {
                out.end = StreamEnd::Cancelled;
                return out;
            }
            if (since_pause >= PARSE_SLICE) {
                pause_briefly();
                since_pause = 0;
            }
        }
        if (from > 0) drop_front(pending, from);
        if (more && pending.size() > MAX_LINE) {
            pending.clear();
            skipping_line = true;
        }
        if (_cancelled.load()) {
            out.end = StreamEnd::Cancelled;
            return out;
        }
    }
    out.channels = parser.take();
    return out;
}

bool PlaylistFetchThread::_throttled_download(const QString& tmp_path) {
    const QByteArray& agent = identity.user_agent;
    const bool proxied = identity.proxies && !identity.proxies->isEmpty();
    core::debug_print(QStringLiteral("[PLAYLIST] GET ") + url + QStringLiteral(" user_agent=") + QString::fromUtf8(agent) +
                     QStringLiteral(" proxied=") + (proxied ? QStringLiteral("True") : QStringLiteral("False")));

    _download_error.reset();
    QFile file(tmp_path);
    // The first bytes are judged as they arrive: a web page, an API answer or
    // binary data ends the transfer at once instead of after the whole body.
    QByteArray head_bytes;
    bool head_judged = false;
    core::HttpRequest req;
    req.url = url;
    req.connect_timeout = timeout.connect_secs;
    req.read_timeout = timeout.read_secs;
    core::apply(identity, req);
    req.chunk_size = CHUNK;
    req.max_body = max_bytes;
    req.min_average_bps = min_average_bps;
    req.first_byte_timeout = first_byte_timeout;
    req.rate_limit_bps = &rate_limit_bps;
    req.cancel = &_cancelled;
    const auto res = core::http_stream(
        req,
        [&](QByteArrayView chunk) {
            if (!head_judged) {
                head_bytes += chunk.first(std::min(chunk.size(), PLAYLIST_HEAD_BYTES - head_bytes.size()));
                if (head_bytes.size() >= PLAYLIST_HEAD_BYTES) {
                    head_judged = true;
                    if (ascii_compatible(_charset) && !head_may_be_playlist(head_bytes)) {
                        _download_error = core::Error{QStringLiteral("The server did not return a playlist")};
                        return false;
                    }
                }
            }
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
