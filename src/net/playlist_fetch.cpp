#include "net/playlist_fetch.h"

#include "app/diagnostics.h"
#include "net/playlist_cache.h"
#include "net/text_decode.h"
#include "platform/fsutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <thread>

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
        Q_EMIT error(core::Error{app::redact(result.error().message), result.error().code});
    }
}

core::Result<PlaylistFetchResult> PlaylistFetchThread::run_local() {
    auto text = _read_text(*local_path);
    if (!text) return std::unexpected(text.error());
    if (_cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    QList<m3u::Channel> channels = _parse(*text);
    if (_cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    return result_with(std::move(channels), true);
}

core::Result<PlaylistFetchResult> PlaylistFetchThread::run_download() {
    if (!cache_path) return core::fail(QStringLiteral("playlist download requires a cache path"));
    const QString folder = QFileInfo(*cache_path).absolutePath();
    if (!QDir().mkpath(folder)) return core::fail(QStringLiteral("Could not create the folder '%1'").arg(folder));
    const QString tmp = temp_path();
    // From here on every way out but the final move removes the temporary file.
    struct TempGuard {
        QString path;
        bool keep = false;
        ~TempGuard() {
            if (!keep) QFile::remove(path);
        }
    } guard{tmp};

    if (!_throttled_download(tmp)) {
        if (_download_error) return std::unexpected(*_download_error);
        return core::fail(QStringLiteral("cancelled"));
    }
    QString text;
    {
        QFile file(tmp);
        if (!file.open(QIODevice::ReadOnly)) return std::unexpected(fs_error(QStringLiteral("Could not read"), file));
        const QByteArray raw = file.readAll();
        if (file.error() != QFileDevice::NoError) return std::unexpected(fs_error(QStringLiteral("Could not read"), file));
        text = _decode(raw);
    }
    if (_cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    QList<m3u::Channel> channels = _parse(text);
    if (_cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    if (!looks_like_playlist(text, channels)) return core::fail(QStringLiteral("The server did not return a playlist"));
    if (!_already_utf8()) {
        QFile file(tmp);
        const QByteArray utf8 = text.toUtf8();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(utf8) != utf8.size() || !file.flush())
            return std::unexpected(fs_error(QStringLiteral("Could not write"), file));
    }
    text.clear();
    if (const auto moved = platform::atomic_replace(tmp, *cache_path); !moved)
        return std::unexpected(moved.error().to_error());
    guard.keep = true;
    return result_with(std::move(channels), false);
}

bool PlaylistFetchThread::_throttled_download(const QString& tmp_path) {
    QByteArray agent;
    for (const auto& [key, value] : headers)
        if (key.compare("User-Agent", Qt::CaseInsensitive) == 0) agent = value;
    const bool proxied = proxies && !proxies->isEmpty();
    app::debug_print(QStringLiteral("[PLAYLIST] GET ") + url + QStringLiteral(" user_agent=") + QString::fromUtf8(agent) +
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
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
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

QString PlaylistFetchThread::_decode(const QByteArray& raw) {
    _decoded_as_utf8 = false;
    const QString utf8 = QStringLiteral("utf-8");
    // A server that named no charset most often sends UTF-8 anyway; the type's
    // implied charset only applies to bytes that are not valid UTF-8.
    if (!_charset_declared) {
        if (auto text = decode_strict(raw, utf8)) {
            _decoded_as_utf8 = true;
            return std::move(*text);
        }
    }
    if (_charset)
        if (auto text = decode_strict(raw, *_charset)) return std::move(*text);
    if (auto text = decode_strict(raw, utf8)) {
        _decoded_as_utf8 = true;
        return std::move(*text);
    }
    return decode_utf8_replacing(raw);
}

bool PlaylistFetchThread::_already_utf8() const {
    if (_decoded_as_utf8) return true;  // the bytes on disk are that very text
    QString cs = _charset.value_or(QStringLiteral("utf-8")).toLower();
    cs.remove(u'-');
    cs.remove(u'_');
    return cs == u"utf8" || cs == u"ascii" || cs == u"usascii";
}

core::Result<QString> PlaylistFetchThread::_read_text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(fs_error(QStringLiteral("Could not open"), file));
    const qint64 size = file.size();
    if (size <= READ_SLICE) {
        const QByteArray raw = file.readAll();
        if (file.error() != QFileDevice::NoError) return std::unexpected(fs_error(QStringLiteral("Could not read"), file));
        return decode_utf8_dropping(raw);
    }
    Utf8DroppingDecoder decoder;
    QString out;
    out.reserve(size);
    for (;;) {
        const QByteArray block = file.read(READ_SLICE);
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) return std::unexpected(fs_error(QStringLiteral("Could not read"), file));
            break;
        }
        decoder.append_to(out, block);
        if (_cancelled.load()) return QString();
        pause_briefly();
    }
    decoder.finish();
    return out;
}

QList<m3u::Channel> PlaylistFetchThread::_parse(QStringView data) {
    if (data.size() <= PARSE_SLICE) return m3u::parse_m3u(data);
    QList<m3u::Channel> out;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = std::min<qsizetype>(pos + PARSE_SLICE, data.size());
        if (end < data.size()) {
            const qsizetype marker = data.indexOf(u"\n#EXTINF", end);
            end = marker < 0 ? data.size() : marker + 1;
        }
        out += m3u::parse_m3u(data.sliced(pos, end - pos));
        if (_cancelled.load()) return out;
        pos = end;
        pause_briefly();
    }
    return out;
}

}  // namespace net
