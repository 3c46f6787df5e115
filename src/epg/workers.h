// The guide workers. EPGIndexThread builds one source's index from its
// XMLTV file and writes the index cache file beside it; EPGXmlFetchThread
// downloads one guide into the guide cache; EPGFetchThread asks an Xtream
// server for the short guide of one channel. All are created and started on
// the GUI thread, run on their own thread, touch nothing of the window and
// report once through queued signals (the first two nothing once cancelled
// while working). Parentless; the owner deletes them after `finished`.
#pragma once

#include "core/http_client.h"
#include "core/request_identity.h"
#include "core/json.h"
#include "core/result.h"
#include "core/source_key.h"
#include "core/worker.h"
#include "epg/index.h"
#include "xtream/records.h"

#include <QString>

#include <atomic>
#include <optional>

namespace epg {

class EPGIndexThread : public core::WorkerThread {
    Q_OBJECT
public:
    // `cache_first`: a usable index cache file is read (off the GUI thread)
    // instead of building from the guide.
    EPGIndexThread(QString path, QString key, bool cache_first = false);

    const QString path;
    const QString key;
    const bool cache_first;

    // Writes the cache file unless cancelled; failures are logged, never passed on.
    void _write_index_cache(const EpgIndex& index, const ChannelTextMap& channel_names,
                            const ChannelTextMap& channel_logos);

Q_SIGNALS:
    void resultReady(epg::EpgIndexResult result);
    void error(core::Error failure);

protected:
    void run() override;
};

// Largest guide a download may bring, as sent and once unpacked from a .gz
// file: several times the largest real provider guides (a few hundred MB for
// thousands of channels over two weeks), the same bound the playlists use, and
// low enough that a hostile server cannot fill the disk or, through the index
// build, the memory.
inline constexpr qint64 EPG_MAX_BODY_BYTES = qint64(512) << 20;
inline constexpr qint64 EPG_FETCH_CHUNK = 262144;

// The source a guide download is for: carried by the download and handed
// back with its result, so the result is written where it belongs.
struct FetchContext {
    core::SourceKey source{};
    int offset = 0;        // the source's guide offset in hours when asked
    QString requested_at{};  // local "%Y-%m-%d %H:%M:%S" of the ask; empty: unknown
    // An account's: its server. The log shows that it has a user name and a
    // password, never what they are, so they are not carried.
    bool account = false;
    QString server{};

    // The key of the source's guide index.
    QString key() const { return source.text(); }
    // The context for the log, credentials masked.
    QString masked_text() const;
    friend bool operator==(const FetchContext&, const FetchContext&) = default;
};

// A download that brought a whole guide.
struct XmlFetchResult {
    QString path;  // the guide cache file
    qint64 size = 0;
    qint64 channels = 0;
    qint64 programmes = 0;
    FetchContext context;
};

// The download's request and what it echoes back.
struct XmlFetchOptions {
    FetchContext context;
    int timeout = 20;
    core::RequestIdentity identity;  // no own proxy: the process-wide one
    qint64 max_bytes = EPG_MAX_BODY_BYTES;   // body, and the guide unpacked from a gzip file
};

class EPGXmlFetchThread : public core::WorkerThread {
    Q_OBJECT
public:
    using Options = XmlFetchOptions;
    EPGXmlFetchThread(QString url, QString dest, Options options = {});

    const QString url;
    const QString dest;
    const FetchContext context;
    const int timeout;
    const core::RequestIdentity identity;
    const qint64 max_bytes;
    // Speed cap in bytes per second (<= 0: none), read after every chunk.
    std::atomic<qint64> rate_limit_bps{0};

    // "<dest without extension>.tmp".
    QString temp_path() const;
    // Bytes written to `tmp_path`, -1 when cancelled, or the failure.
    core::Result<qint64> _download(const QString& tmp_path);
    static bool _looks_like_xmltv(const QString& path);

    static QString not_a_guide_text() { return QStringLiteral("The server did not return a TV guide"); }
    static QString too_large_text(qint64 max_bytes) {
        return QStringLiteral("The TV guide is larger than %1 MiB").arg(max_bytes >> 20);
    }
    static QString no_programmes_text() { return QStringLiteral("The TV guide holds no programmes"); }

Q_SIGNALS:
    void resultReady(epg::XmlFetchResult result);
    void error(core::Error failure);

protected:
    void run() override;

private:
    core::Result<XmlFetchResult> work();
    bool early_refusal_ = false;
};

// The short guide of one Xtream channel: one GET of its get_short_epg address
// (built by the owner, credentials encoded), read into listings. It has no
// cancel: it always reports, once, at the latest when the 7 s time-out ends
// the request; an owner that no longer wants the answer drops it.
class EPGFetchThread : public QThread {
    Q_OBJECT
public:
    static constexpr int TIMEOUT = 7;  // seconds, to connect and between bytes
    // A channel's short guide is a few kilobytes; a day of a busy channel stays far below this.
    static constexpr qint64 MAX_BYTES = qint64(16) << 20;

    // `identity`: as the source's other Xtream requests have it (no agent: the HTTP client's own).
    explicit EPGFetchThread(QString url, core::RequestIdentity identity = {});

    const QString url;
    const core::RequestIdentity identity;

Q_SIGNALS:
    // The answer's listings; none when it holds no "epg_listings" list or is not an object.
    void resultReady(xtream::ShortEpgListings listings);
    void error(core::Error failure);

protected:
    void run() override;
};

}  // namespace epg
