#include "epg/workers.h"

#include "core/diagnostics.h"
#include "epg/index_cache.h"
#include "epg/xmltv.h"
#include "platform/fsutil.h"
#include "xtream/api.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace epg {

EPGIndexThread::EPGIndexThread(QString path_, QString key_, bool cache_first_)
    : path(std::move(path_)), key(std::move(key_)), cache_first(cache_first_) {}

void EPGIndexThread::_write_index_cache(const EpgIndex& index, const ChannelTextMap& channel_names,
                                        const ChannelTextMap& channel_logos) {
    if (_cancelled.load()) return;
    if (const auto written = write_index_cache(path, index, channel_names, channel_logos); !written) {
        core::debug_print(QStringLiteral("[EPG] Failed to cache index: ") + written.error().message);
        return;
    }
    core::debug_print(QStringLiteral("[EPG] Cached index to ") + QFileInfo(index_cache_path(path)).fileName() +
                      QStringLiteral(" (worker thread)"));
}

void EPGIndexThread::run() {
    try {
        if (cache_first) {
            if (std::optional<IndexData> cached = load_index_cache(path); cached && !cached->index->empty()) {
                if (_cancelled.load()) return;
                Q_EMIT resultReady(EpgIndexResult{key, std::move(cached->index), std::move(cached->channel_names),
                                                  std::move(cached->channel_logos), path, true});
                return;
            }
        }
        auto built = build_index(path, history_cut(), _cancelled);
        if (!built) {
            if (!_cancelled.load()) Q_EMIT error(built.error());
            return;
        }
        if (!*built) return;  // cancelled while parsing
        IndexData& data = **built;
        _write_index_cache(*data.index, data.channel_names, data.channel_logos);
        // A cancel after the last element still hands the finished index over.
        Q_EMIT resultReady(EpgIndexResult{key, std::move(data.index), std::move(data.channel_names),
                                          std::move(data.channel_logos), path});
    } catch (const std::exception& e) {
        if (!_cancelled.load()) Q_EMIT error(core::Error{QString::fromUtf8(e.what())});
    }
}

EPGXmlFetchThread::EPGXmlFetchThread(QString url_, QString dest_, Options o)
    : url(std::move(url_)),
      dest(std::move(dest_)),
      context(std::move(o.context)),
      timeout(o.timeout),
      identity(std::move(o.identity)),
      max_bytes(o.max_bytes) {}

QString EPGXmlFetchThread::temp_path() const {
    const QFileInfo info(dest);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return info.absolutePath() + u'/' + (dot > 0 ? name.left(dot) : name) + QStringLiteral(".tmp");
}

namespace {

// The leading bytes the content check passes over: byte-order mark and blanks.
QByteArray stripped_head(QByteArrayView head) {
    qsizetype i = 0;
    while (i < head.size()) {
        const auto c = static_cast<unsigned char>(head[i]);
        if (c == 0xEF || c == 0xBB || c == 0xBF || c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else {
            break;
        }
    }
    return head.sliced(i).toByteArray().toLower();
}

bool refused_start(const QByteArray& s) {
    return s.startsWith("<!doctype html") || s.startsWith("<html") || s.startsWith('{') || s.startsWith('[');
}

}  // namespace

bool EPGXmlFetchThread::_looks_like_xmltv(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64) return false;
    const QByteArray head = file.read(1024);
    if (head.isNull()) return false;
    const QByteArray s = stripped_head(head);
    if (refused_start(s)) return false;
    return s.startsWith("<?xml") || s.contains("<tv");
}

core::Result<qint64> EPGXmlFetchThread::_download(const QString& tmp_path) {
    early_refusal_ = false;
    QFile file(tmp_path);
    std::optional<core::Error> failure;
    qint64 total = 0;
    QByteArray head;
    bool head_judged = false;
    bool decided = false, gzipped = false, gz_done = false;
    z_stream z{};
    struct ZGuard {
        z_stream* z;
        bool on = false;
        ~ZGuard() {
            if (on) inflateEnd(z);
        }
    } zguard{&z};
    QByteArray out_buf(int(EPG_FETCH_CHUNK), Qt::Uninitialized);

    auto write_out = [&](const char* data, qint64 n) -> bool {
        if (!head_judged) {
            head.append(data, qsizetype(std::min<qint64>(n, 1024 - head.size())));
            const QByteArray s = stripped_head(head);
            if (s.size() >= 14 || head.size() >= 1024) {
                head_judged = true;
                // An error page is known from its first bytes: no need to take it all.
                if (refused_start(s)) {
                    early_refusal_ = true;
                    return false;
                }
            }
        }
        total += n;
        if (total > max_bytes) {
            failure = core::Error{too_large_text(max_bytes)};
            return false;
        }
        if (file.write(data, n) != n) {
            failure = core::Error{QStringLiteral("Could not write '%1': %2").arg(tmp_path, file.errorString())};
            return false;
        }
        return true;
    };

    core::HttpRequest req = core::request_for(url, identity, timeout, max_bytes);
    req.chunk_size = EPG_FETCH_CHUNK;
    req.rate_limit_bps = &rate_limit_bps;
    req.cancel = &_cancelled;
    const auto res = core::http_stream(
        req,
        [&](QByteArrayView chunk) -> bool {
            if (chunk.isEmpty()) return true;
            if (!decided) {
                decided = true;
                // A guide kept as a .gz file on the server: unpacked on the way to disk.
                gzipped = chunk.size() >= 2 && static_cast<unsigned char>(chunk[0]) == 0x1f &&
                          static_cast<unsigned char>(chunk[1]) == 0x8b;
                if (gzipped) {
                    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
                        failure = core::Error{QStringLiteral("Could not unpack the TV guide")};
                        return false;
                    }
                    zguard.on = true;
                }
            }
            if (!gzipped) return write_out(chunk.data(), chunk.size());
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
            z.avail_in = uInt(chunk.size());
            while (z.avail_in > 0) {
                if (gz_done) {
                    // Another gzip member follows the first.
                    inflateReset(&z);
                    gz_done = false;
                }
                z.next_out = reinterpret_cast<Bytef*>(out_buf.data());
                z.avail_out = uInt(out_buf.size());
                const int rc = inflate(&z, Z_NO_FLUSH);
                if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
                    failure = core::Error{QStringLiteral("The TV guide could not be unpacked: ") +
                                          QString::fromUtf8(z.msg ? z.msg : "corrupt data")};
                    return false;
                }
                const qint64 produced = out_buf.size() - qint64(z.avail_out);
                if (produced > 0 && !write_out(out_buf.constData(), produced)) return false;
                if (rc == Z_STREAM_END) gz_done = true;
                if (rc == Z_BUF_ERROR && produced == 0) break;
            }
            return true;
        },
        [&](const core::HttpResponse& response) {
            // A guide that says it is too large is refused before its first byte.
            bool sized = false;
            const qint64 announced = response.header("Content-Length").trimmed().toLongLong(&sized);
            if (sized && announced > max_bytes) {
                failure = core::Error{too_large_text(max_bytes)};
                return false;
            }
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                failure = core::Error{QStringLiteral("Could not create '%1': %2").arg(tmp_path, file.errorString())};
                return false;
            }
            return true;
        });
    file.close();
    if (!res) {
        if (res.error().kind == core::HttpErrorKind::Cancelled || _cancelled.load()) return -1;
        if (failure) return std::unexpected(*failure);
        if (early_refusal_) return core::fail(not_a_guide_text());
        if (res.error().kind == core::HttpErrorKind::BodyTooLarge) return core::fail(too_large_text(max_bytes));
        return std::unexpected(res.error().to_error());
    }
    if (gzipped && !gz_done) return core::fail(QStringLiteral("The TV guide file is truncated"));
    return total;
}

QString FetchContext::masked_text() const {
    Json out{{"type", core::ss(source.kind_text())}, {"name", core::ss(source.name)}, {"offset", offset}};
    if (account) {
        out["username"] = "***";
        out["password"] = "***";
        out["server"] = core::ss(server);
    }
    if (!requested_at.isEmpty()) out["requested_at"] = core::ss(requested_at);
    return core::qs(out.dump());
}

core::Result<XmlFetchResult> EPGXmlFetchThread::work() {
    const QString folder = QFileInfo(dest).absolutePath();
    // Guide URLs carry account credentials: the cache is the user's alone.
    if (const auto made = platform::make_private_dir(folder); !made) return core::fail(made.error().message);
    const QString tmp = temp_path();
    // Whatever ends the download short, nothing of it stays in the guide cache.
    struct RemoveUnlessMoved {
        const QString& path;
        bool moved = false;
        ~RemoveUnlessMoved() {
            if (!moved) QFile::remove(path);
        }
    } leftover{tmp};
    const auto size = _download(tmp);
    if (_cancelled.load() || (size && *size < 0)) return core::fail(QStringLiteral("cancelled"));
    if (!size) return std::unexpected(size.error());
    if (!_looks_like_xmltv(tmp)) return core::fail(not_a_guide_text());
    // The last good guide is replaced only by a whole, well-formed one that
    // holds programmes.
    const QuickCount counted = quick_count(tmp, _cancelled);
    if (_cancelled.load()) return core::fail(QStringLiteral("cancelled"));
    if (!counted.error.isEmpty())
        return core::fail(QStringLiteral("The TV guide is incomplete or damaged (%1)").arg(counted.error));
    if (counted.programmes == 0) return core::fail(no_programmes_text());
    if (const auto moved = platform::atomic_replace(tmp, dest); !moved) return core::fail(moved.error().message);
    leftover.moved = true;
    return XmlFetchResult{dest, *size, counted.channels, counted.programmes, context};
}

void EPGXmlFetchThread::run() {
    core::Result<XmlFetchResult> result = core::fail(QStringLiteral("cancelled"));
    try {
        result = work();
    } catch (const std::exception& e) {
        result = core::fail(QString::fromUtf8(e.what()));
    }
    if (_cancelled.load()) return;
    if (result) {
        Q_EMIT resultReady(std::move(*result));
    } else {
        Q_EMIT error(core::Error{core::redact(result.error().message), result.error().code});
    }
}

EPGFetchThread::EPGFetchThread(QString url_, core::RequestIdentity identity_)
    : QThread(nullptr), url(std::move(url_)), identity(std::move(identity_)) {}

void EPGFetchThread::run() {
    core::debug_print(QStringLiteral("[EPG] Short guide request: ") + url);
    const core::HttpRequest request = core::request_for(url, identity, TIMEOUT, MAX_BYTES);
    try {
        const core::Result<Json> answer = xtream::player_api_get(std::move(request));
        if (!answer) {
            Q_EMIT error(answer.error());
            return;
        }
        Q_EMIT resultReady(xtream::read_short_epg(*answer));
    } catch (const std::exception& e) {
        Q_EMIT error(core::Error{QString::fromUtf8(e.what())});
    }
}

}  // namespace epg
