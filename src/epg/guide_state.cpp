#include "epg/guide_state.h"

#include "core/clock.h"
#include "core/diagnostics.h"
#include "epg/autodetect.h"
#include "epg/workers.h"
#include "playlists/entries.h"
#include "playlists/reload_policy.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace epg {

namespace {

std::optional<double> mtime_of(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    return double(info.lastModified().toMSecsSinceEpoch()) / 1000.0;
}

}  // namespace

QString local_time_text() { return playlists::status_time_text(core::clock().now().toLocalTime()); }

GuideState::GuideState(GuideHost& host, QObject* parent) : QObject(parent), host_(host) {}

GuideState::~GuideState() { cancel_workers(100); }

// ---------------------------------------------------------------- store

bool GuideState::_epg_index_is_stale(const QString& key) {
    const auto it = _epg_index_sources.constFind(key);
    if (it == _epg_index_sources.constEnd()) return false;
    const std::optional<double> now = mtime_of(it->path);
    if (!now || *now <= it->mtime) return false;  // a vanished file keeps its index in use
    core::debug_print(QStringLiteral("[EPG] ") + key + QStringLiteral(": XML is newer than the loaded index, reparsing"));
    _epg_indices.remove(key);
    _epg_channel_names.remove(key);
    _epg_channel_logos.remove(key);
    _epg_index_sources.remove(key);
    return true;
}

void GuideState::_note_epg_index_source(const QString& key, const QString& xml_path) {
    if (key.isEmpty() || xml_path.isEmpty()) return;
    const std::optional<double> t = mtime_of(xml_path);
    if (!t) {
        _epg_index_sources.remove(key);
        return;
    }
    _epg_index_sources.insert(key, EpgIndexSource{xml_path, *t});
}

void GuideState::_remember_epg_index(const QString& key) {
    if (key.isEmpty()) return;
    _epg_index_order.removeAll(key);
    _epg_index_order.append(key);
    QSet<QString> protected_keys{key};
    if (const auto open = _current_epg_key(); open && !open->isEmpty()) protected_keys.insert(*open);
    int passed = 0;  // protected keys moved to the end in a row
    while (_epg_index_order.size() > EPG_INDEX_CACHE_MAX) {
        const QString first = _epg_index_order.takeFirst();
        if (protected_keys.contains(first)) {
            _epg_index_order.append(first);
            if (++passed >= _epg_index_order.size()) break;
            continue;
        }
        passed = 0;
        _epg_indices.remove(first);
        _epg_channel_names.remove(first);
        _epg_channel_logos.remove(first);
        core::debug_print(QStringLiteral("[EPG] Evicted in-memory index for ") + first +
                          QStringLiteral(" (cache cap %1)").arg(EPG_INDEX_CACHE_MAX));
    }
}

void GuideState::install(const QString& key, std::shared_ptr<const EpgIndex> index, ChannelTextMap names,
                         ChannelTextMap logos, const QString& path) {
    _epg_indices.insert(key, std::move(index));
    if (!names.empty()) _epg_channel_names.insert(key, std::move(names));
    if (!logos.empty()) _epg_channel_logos.insert(key, std::move(logos));
    _note_epg_index_source(key, path);
    _remember_epg_index(key);
}

void GuideState::clear_store() {
    _epg_indices.clear();
    _epg_channel_names.clear();
    _epg_channel_logos.clear();
    _epg_index_order.clear();
    _epg_index_sources.clear();
}

core::SourceKey GuideState::renamed(const core::SourceKey& source) const {
    core::SourceKey key = source;
    // A chain of renames ends at the newest name; a name taken back ends it too.
    for (int hops = 0; hops <= renamed_.size(); ++hops) {
        const auto it = renamed_.constFind(key);
        if (it == renamed_.constEnd()) break;
        key = *it;
    }
    return key;
}

QString GuideState::renamed_key(const QString& key) const {
    const std::optional<core::SourceKey> parsed = core::SourceKey::parse(key);
    return parsed ? renamed(*parsed).text() : key;
}

void GuideState::rename_source(const core::SourceKey& was, const core::SourceKey& now) {
    if (was == now) return;
    const QString from = was.text();
    const QString to = now.text();
    // What the new name held before (a source it replaced) is not its guide.
    _epg_indices.remove(to);
    _epg_channel_names.remove(to);
    _epg_channel_logos.remove(to);
    _epg_index_sources.remove(to);
    _epg_index_order.removeAll(to);
    const auto move = [&](auto& hash) {
        if (auto it = hash.find(from); it != hash.end()) {
            auto value = std::move(*it);
            hash.erase(it);
            hash.insert(to, std::move(value));
        }
    };
    move(_epg_indices);
    move(_epg_channel_names);
    move(_epg_channel_logos);
    move(_epg_index_sources);
    const auto rekey = [&](QStringList& keys) {
        for (QString& key : keys)
            if (key == from) key = to;
    };
    rekey(_epg_index_order);
    for (IndexRequest& r : _epg_index_queue) {
        if (r.key == from) r.key = to;
        rekey(r.also);
    }
    for (auto& [url, ctx] : _epg_download_queue)
        if (ctx.source == was) ctx.source = now;
    for (QList<FetchContext>& waiters : _epg_url_waiters)
        for (FetchContext& ctx : waiters)
            if (ctx.source == was) ctx.source = now;
    for (QStringList& keys : index_sharers_) rekey(keys);
    if (_epg_inflight.remove(was)) _epg_inflight.insert(now);
    if (manual_.remove(was)) manual_.insert(now);
    // Work already running reports under the old key: it is taken to the new
    // one, until no such work is left (a source may take the old name later).
    renamed_.remove(now);
    if (!_epg_workers.isEmpty()) renamed_.insert(was, now);
}

// ---------------------------------------------------------------- loading and lookup

bool GuideState::index_build_pending(const QString& key) const {
    for (QObject* w : std::as_const(_epg_workers))
        if (auto* t = qobject_cast<EPGIndexThread*>(w);
            t && (renamed_key(t->key) == key || index_sharers_.value(w).contains(key)))
            return true;
    for (const IndexRequest& r : std::as_const(_epg_index_queue))
        if (r.key == key || r.also.contains(key)) return true;
    return false;
}

void GuideState::_ensure_epg_index_loaded(const QString& key) {
    if (key.isEmpty()) return;
    if (_epg_indices.contains(key) && !_epg_index_is_stale(key)) {
        _remember_epg_index(key);
        return;
    }
    if (index_build_pending(key)) return;

    const std::optional<core::SourceKey> parsed = core::SourceKey::parse(key);
    if (!parsed) return;
    const core::SourceKey& id = *parsed;
    const std::optional<playlists::GuideSource> source = source_of(id);
    if (!source || !source->record) return;
    QString path = source->path;
    if (path.isEmpty()) {
        // A guide downloaded before its path was kept: found by its URL, and
        // its path kept from now on.
        const QString url = guide_url(*source);
        const QString file = url.isEmpty() ? QString() : host_.guide_file_for_url(url);
        if (!file.isEmpty() && QFileInfo::exists(file)) {
            path = file;
            host_.store_guide_status(id, playlists::GuideStatus{.path = file});
        }
    }
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    // The cache file is read on the index worker: a large one takes a while.
    _start_epg_index(path, key, true);
}

const ProgrammeList* GuideState::_match_epg_programmes(const QString& channel_name, const QString& tvg_id,
                                                       const QString& tvg_name) {
    const std::optional<QString> key = _current_epg_key();
    if (!key || key->isEmpty()) return nullptr;
    if (!_epg_indices.contains(*key)) _ensure_epg_index_loaded(*key);
    const auto it = _epg_indices.constFind(*key);
    if (it == _epg_indices.constEnd() || !*it) return nullptr;
    for (const QString* candidate : {&tvg_id, &tvg_name, &channel_name}) {
        if (candidate->isEmpty()) continue;
        const ProgrammeListPtr* list = (*it)->find(candidate->trimmed().toLower());
        if (list != nullptr && *list && !(*list)->empty()) return list->get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- downloads

int GuideState::running_downloads() const {
    int n = 0;
    for (QObject* w : _epg_workers)
        if (qobject_cast<EPGXmlFetchThread*>(w) != nullptr) ++n;
    return n;
}

int GuideState::running_index_builds() const {
    int n = 0;
    for (QObject* w : _epg_workers)
        if (qobject_cast<EPGIndexThread*>(w) != nullptr) ++n;
    return n;
}

bool GuideState::url_queued(const QString& url) const {
    for (const auto& [u, ctx] : _epg_download_queue)
        if (u == url) return true;
    return false;
}

bool GuideState::_is_open_source(const FetchContext& context) {
    const std::optional<QString> key = _current_epg_key();
    if (!key || key->isEmpty()) return false;
    return context.key() == *key;
}

void GuideState::_start_epg_xml_fetch(const QString& epg_url, const FetchContext& request_context) {
    if (epg_url.isEmpty()) return;
    // The source's update is stamped with the time it was asked for, not the
    // time its download ended: the next sweep an interval later finds it due.
    FetchContext context = request_context;
    context.requested_at = local_time_text();
    // One download per guide URL at a time: a second source with the same
    // URL waits for that download and takes its result.
    if (running_urls_.contains(epg_url) || url_queued(epg_url)) {
        QList<FetchContext>& waiters = _epg_url_waiters[epg_url];
        waiters.append(context);
        if (_is_open_source(context)) {
            for (qsizetype i = 1; i < _epg_download_queue.size(); ++i)
                if (_epg_download_queue[i].first == epg_url) {
                    _epg_download_queue.move(i, 0);
                    break;
                }
        }
        return;
    }
    const int running = running_downloads();
    if (running < EPG_MAX_CONCURRENT_DOWNLOADS) {
        _launch_epg_xml_fetch(epg_url, context);
        return;
    }
    if (_is_open_source(context)) {
        _epg_download_queue.prepend({epg_url, context});
        core::debug_print(QStringLiteral("[EPG] Queued ") + epg_url + QStringLiteral(" FIRST (open source)"));
    } else {
        _epg_download_queue.append({epg_url, context});
        core::debug_print(QStringLiteral("[EPG] Queued ") + epg_url +
                          QStringLiteral(" (%1 waiting, %2 running)").arg(_epg_download_queue.size()).arg(running));
    }
}

void GuideState::_pump_epg_download_queue() {
    while (!_epg_download_queue.isEmpty()) {
        if (running_downloads() >= EPG_MAX_CONCURRENT_DOWNLOADS) return;
        const auto [url, ctx] = _epg_download_queue.takeFirst();
        _launch_epg_xml_fetch(url, ctx);
    }
}

void GuideState::_launch_epg_xml_fetch(const QString& epg_url, const FetchContext& context) {
    if (epg_url.isEmpty()) return;
    EPGXmlFetchThread::Options o;
    o.context = context;
    o.identity = host_.identity_for(context.source);
    const QByteArray& agent = o.identity.user_agent;
    const bool proxied = o.identity.proxies && !o.identity.proxies->isEmpty();
    core::debug_print(QStringLiteral("[EPG] Fetch XMLTV url=") + epg_url + QStringLiteral(" user_agent=") +
                      QString::fromUtf8(agent) + QStringLiteral(" proxied=") +
                      (proxied ? QStringLiteral("True") : QStringLiteral("False")));

    auto* worker = new EPGXmlFetchThread(epg_url, host_.guide_file_for_url(epg_url), std::move(o));
    worker->rate_limit_bps.store(host_.rate_limit());
    const QPointer<EPGXmlFetchThread> guard(worker);
    host_.add_rate_worker(worker, [guard](qint64 bps) {
        if (guard) guard->rate_limit_bps.store(bps);
    });
    connect(worker, &EPGXmlFetchThread::resultReady, this,
            [this, epg_url, gen = work_generation_](const XmlFetchResult& info) {
                if (gen != work_generation_) return;  // the guide cache was emptied meanwhile
                // Every source that waited on this URL gets the same result, and one
                // index build serves them all.
                QStringList keys;
                _on_epg_xml_ready(info, &keys);
                const QList<FetchContext> waiters = _epg_url_waiters.take(epg_url);
                for (const FetchContext& ctx : waiters) {
                    XmlFetchResult copy = info;
                    copy.context = ctx;
                    _on_epg_xml_ready(copy, &keys);
                }
                keys.removeDuplicates();
                if (!keys.isEmpty()) _start_epg_index(info.path, keys.takeFirst(), false, keys);
            });
    connect(worker, &EPGXmlFetchThread::error, this, [this, epg_url, context, gen = work_generation_](const core::Error& err) {
        if (gen != work_generation_) return;
        _on_epg_xml_error(err, context);
        const QList<FetchContext> waiters = _epg_url_waiters.take(epg_url);
        for (const FetchContext& ctx : waiters) _on_epg_xml_error(err, ctx);
    });
    connect(worker, &QThread::finished, this, [this, worker, epg_url] { on_download_finished(worker, epg_url); });
    core::delete_when_finished(worker);
    _epg_workers.insert(worker);
    running_urls_.insert(epg_url, worker);
    worker->start(QThread::LowPriority);
}

void GuideState::on_download_finished(QObject* worker, const QString& url) {
    host_.remove_rate_worker(worker);
    _epg_workers.remove(worker);
    if (_epg_workers.isEmpty()) renamed_.clear();
    if (running_urls_.value(url) == worker) running_urls_.remove(url);
    // A download that ended without a word (cancelled) leaves no source marked.
    if (!url_queued(url)) {
        for (const FetchContext& ctx : _epg_url_waiters.take(url)) _epg_inflight.remove(ctx.source);
    }
    _pump_epg_download_queue();
}

std::optional<playlists::GuideSource> GuideState::source_of(const core::SourceKey& source) {
    // An account without a name has its guide under the empty name (the
    // window keys its index so); a playlist always has one.
    if (source.name.isEmpty() && !source.is_xtream()) return std::nullopt;
    const std::vector<playlists::GuideSource> sources = host_.guide_sources();
    if (const playlists::GuideSource* s = playlists::find_guide_source(sources, source.is_xtream(), source.name))
        return *s;
    return std::nullopt;
}

void GuideState::_on_epg_xml_ready(const XmlFetchResult& info, QStringList* index_keys) {
    FetchContext context = info.context;
    context.source = renamed(context.source);
    const QString now = context.requested_at.isEmpty() ? local_time_text() : context.requested_at;
    manual_.remove(context.source);
    host_.store_guide_status(context.source, playlists::GuideStatus{.path = info.path,
                                                                    .size = info.size,
                                                                    .channels = info.channels,
                                                                    .programmes = info.programmes,
                                                                    .last_update = now,
                                                                    .last_attempt = now,
                                                                    .last_error = QString()});
    core::debug_print(QStringLiteral("[EPG] Parsed %1 channels / %2 programmes from ").arg(info.channels).arg(info.programmes) +
                      info.path);
    host_.statuses_changed(true);
    if (index_keys != nullptr) {
        index_keys->append(context.key());
    } else {
        _start_epg_index(info.path, context.key());
    }
    _epg_inflight.remove(context.source);
    host_.statuses_changed(false);
}

void GuideState::_on_epg_xml_error(const core::Error& err, const FetchContext& asked) {
    FetchContext ctx = asked;
    ctx.source = renamed(ctx.source);
    const QString now = ctx.requested_at.isEmpty() ? local_time_text() : ctx.requested_at;
    const QString text = core::redact(err.message);
    // The last update stays the last one that brought a guide; the failed
    // attempt's time spaces the next automatic try.
    host_.store_guide_status(ctx.source, playlists::GuideStatus{.last_attempt = now, .last_error = text});
    core::debug_print(QStringLiteral("[EPG] Failed to fetch ") + ctx.masked_text() + QStringLiteral(": ") + text);
    _epg_inflight.remove(ctx.source);
    host_.statuses_changed(false);
    if (manual_.remove(ctx.source)) host_.manual_update_failed(ctx.source, text);
}

// ---------------------------------------------------------------- index builds

void GuideState::_start_epg_index(const QString& path, const QString& key, bool cache_first, const QStringList& also) {
    if (path.isEmpty() || key.isEmpty()) return;
    const int running = running_index_builds();
    if (running < EPG_MAX_CONCURRENT_INDEXERS) {
        _launch_epg_index(path, key, cache_first, also);
        return;
    }
    for (IndexRequest& r : _epg_index_queue) {
        if (r.key == key) {
            for (const QString& k : also)
                if (k != r.key && !r.also.contains(k)) r.also.append(k);
            return;
        }
    }
    const std::optional<QString> open = _current_epg_key();
    if (open && (*open == key || also.contains(*open))) {
        _epg_index_queue.prepend({path, key, cache_first, also});
        core::debug_print(QStringLiteral("[EPG] Index queued FIRST for ") + key + QStringLiteral(" (open source)"));
    } else {
        _epg_index_queue.append({path, key, cache_first, also});
        core::debug_print(QStringLiteral("[EPG] Index queued for ") + key +
                          QStringLiteral(" (%1 waiting, %2 running)").arg(_epg_index_queue.size()).arg(running));
    }
}

void GuideState::_pump_epg_index_queue() {
    while (!_epg_index_queue.isEmpty()) {
        if (running_index_builds() >= EPG_MAX_CONCURRENT_INDEXERS) return;
        const IndexRequest r = _epg_index_queue.takeFirst();
        _launch_epg_index(r.path, r.key, r.cache_first, r.also);
    }
}

void GuideState::_launch_epg_index(const QString& path, const QString& key, bool cache_first, const QStringList& also) {
    auto* worker = new EPGIndexThread(path, key, cache_first);
    if (!also.isEmpty()) index_sharers_.insert(worker, also);
    connect(worker, &EPGIndexThread::resultReady, this, [this, worker, gen = work_generation_](const EpgIndexResult& r) {
        if (gen != work_generation_) return;
        _on_epg_index_ready(r, r.from_cache);
        for (const QString& k : index_sharers_.value(worker)) {
            EpgIndexResult shared = r;  // the same index object, under another source
            shared.key = k;
            _on_epg_index_ready(shared, r.from_cache);
        }
    });
    connect(worker, &EPGIndexThread::error, this, [key](const core::Error& err) {
        core::debug_print(QStringLiteral("[EPG] Index error ") + key + QStringLiteral(": ") + err.message);
    });
    connect(worker, &QThread::finished, this, [this, worker] {
        _epg_workers.remove(worker);
        index_sharers_.remove(worker);
        if (_epg_workers.isEmpty()) renamed_.clear();
        _pump_epg_index_queue();
    });
    core::delete_when_finished(worker);
    _epg_workers.insert(worker);
    // Below the GUI thread: long builds yield to it without pausing.
    worker->start(QThread::LowPriority);
    core::debug_print(QStringLiteral("[EPG] Indexing ") + key + QStringLiteral(" from ") + path);
}

void GuideState::_on_epg_index_ready(const EpgIndexResult& payload, bool from_cache) {
    if (payload.key.isEmpty() || !payload.index) return;
    const qsizetype count = payload.index->size();
    const QString key = renamed_key(payload.key);
    install(key, payload.index, payload.channel_names, payload.channel_logos, payload.path);
    core::debug_print(QStringLiteral("[EPG] Index ready for ") + key + QStringLiteral(": %1 channel keys").arg(count) +
                      (from_cache ? QStringLiteral(" (from cache)") : QString()));
    host_.index_installed(key);
}

// ---------------------------------------------------------------- updates

void GuideState::fetch_source(const playlists::GuideSource& source, const QString& url) {
    FetchContext ctx{.source = source.id(), .offset = source.offset_hours};
    if (source.is_account()) {
        ctx.account = true;
        ctx.server = source.source;
    }
    _start_epg_xml_fetch(url, ctx);
    _epg_inflight.insert(ctx.source);
}

GuideState::Handover GuideState::update_playlist(const QString& playlist_name, bool manual) {
    const std::optional<playlists::GuideSource> source = source_of(core::SourceKey::playlist(playlist_name));
    if (!source || !source->usable) return Handover::NotFound;
    const QString url = guide_url(*source);
    if (url.isEmpty()) return Handover::NoUrl;
    if (manual) {
        core::debug_print(QStringLiteral("[EPG] Manual update for playlist '") + playlist_name + QStringLiteral("' url=") +
                          url + QStringLiteral(" (offset local=%1h)").arg(source->offset_hours));
    } else {
        core::debug_print(QStringLiteral("[EPG] Background update for playlist '") + playlist_name +
                          QStringLiteral("' url=") + url);
    }
    fetch_source(*source, url);
    if (manual) manual_.insert(source->id());
    return Handover::Started;
}

GuideState::Handover GuideState::update_xtream(const QString& account_name, bool manual) {
    const std::optional<playlists::GuideSource> source = source_of(core::SourceKey::xtream(account_name));
    if (!source) return Handover::NotFound;
    const QString url = guide_url(*source);
    if (url.isEmpty()) return Handover::NoUrl;
    if (manual) {
        core::debug_print(QStringLiteral("[EPG] Manual update for Xtream '") + account_name + QStringLiteral("' url=") +
                          url + QStringLiteral(" (offset local=%1h)").arg(source->offset_hours));
    } else {
        core::debug_print(QStringLiteral("[EPG] Background update for Xtream '") + account_name +
                          QStringLiteral("' url=") + url);
    }
    fetch_source(*source, url);
    if (manual) manual_.insert(source->id());
    return Handover::Started;
}

// ---------------------------------------------------------------- automatic reload

std::optional<int> GuideState::_epg_reload_check_ms(const QString& policy) {
    if (!playlists::epg_reload_interval_ms(policy)) return std::nullopt;
    return EPG_RELOAD_CHECK_MS;
}

void GuideState::_on_reload_check() {
    ++reload_checks_;
    // Read afresh: another player may have changed the policy meanwhile.
    const std::optional<int> interval = playlists::reload_policy_interval_seconds(host_.reload_policy());
    const qint64 per_interval = interval ? std::max<qint64>(1, qint64(*interval) * 1000 / EPG_RELOAD_CHECK_MS) : 1;
    _auto_update_due_epg(QStringLiteral("timer"), reload_checks_ % per_interval == 0);
}

bool GuideState::_epg_due_for_update(const QString& last_update, const QString& policy, const QString& epg_url,
                                     bool missing_cache_due) {
    std::function<bool()> cache_present;
    if (missing_cache_due && !epg_url.isEmpty())
        cache_present = [&] { return playlists::guide_cache_file_present(host_.guide_file_for_url(epg_url)); };
    const playlists::GuideDue answer = playlists::guide_due(last_update, policy, cache_present, core::clock().now_ms());
    if (answer.cache_missing)
        core::debug_print(QStringLiteral("[EPG] Due: cached guide is missing regardless of timestamp"));
    return answer.due;
}

bool GuideState::_auto_update_playlist_epg(const QString& playlist_name, const QString& policy, const QString& reason,
                                           bool missing_cache_due) {
    const std::optional<playlists::GuideSource> source = source_of(core::SourceKey::playlist(playlist_name));
    return source && auto_update(*source, policy, reason, missing_cache_due);
}

bool GuideState::_auto_update_xtream_epg(const QString& account_name, const QString& policy, const QString& reason,
                                         bool missing_cache_due) {
    const std::optional<playlists::GuideSource> source = source_of(core::SourceKey::xtream(account_name));
    return source && auto_update(*source, policy, reason, missing_cache_due);
}

bool GuideState::auto_update(const playlists::GuideSource& source, const QString& policy, const QString& reason,
                             bool missing_cache_due) {
    if (!source.usable || _epg_inflight.contains(source.id())) return false;
    const QString what = source.is_account() ? QStringLiteral("Xtream '") : QStringLiteral("playlist '");
    const QString url = guide_url(source);
    if (url.isEmpty()) {
        core::debug_print(QStringLiteral("[EPG] Auto update skipped for ") + what + source.name +
                          QStringLiteral("': missing URL"));
        return false;
    }
    if (!_epg_due_for_update(source.last_try(), policy, url, missing_cache_due)) return false;
    core::debug_print(QStringLiteral("[EPG] Auto update (") + reason + QStringLiteral(") for ") + what + source.name +
                      u'\'');
    fetch_source(source, url);
    return true;
}

void GuideState::_auto_update_due_epg(const QString& reason, bool missing_cache_due) {
    const QString policy = host_.reload_policy();
    if (policy == u"manual") return;
    bool started_any = false;
    const GuideHost::OpenSource open = host_.open_source();
    // Read once for the sweep: the sources are those of the settings when it began.
    const std::vector<playlists::GuideSource> sources = host_.guide_sources();

    QStringList playlist_names, first, rest;
    for (const playlists::GuideSource& s : sources) {
        if (!s.is_account()) playlist_names.append(s.name);
        else (!open.account.isEmpty() && s.name == open.account ? first : rest).append(s.name);
    }
    if (!open.playlist.isEmpty() && playlist_names.removeOne(open.playlist)) playlist_names.prepend(open.playlist);
    for (const QString& name : playlist_names)
        if (const auto* s = playlists::find_guide_source(sources, false, name);
            s && auto_update(*s, policy, reason, missing_cache_due))
            started_any = true;
    for (const QString& name : first + rest) {
        if (name.isEmpty()) continue;
        // Accounts of one name are one source: the first of them.
        if (const auto* s = playlists::find_guide_source(sources, true, name);
            s && auto_update(*s, policy, reason, missing_cache_due))
            started_any = true;
    }
    if (started_any) host_.statuses_changed(false);
}

void GuideState::cancel_workers(int wait_ms) { core::cancel_set_and_wait(_epg_workers, wait_ms); }

void GuideState::cancel_all_work() {
    // Queued work goes first, so a worker that ends now starts none of it;
    // answers already on their way are dropped by the generation.
    ++work_generation_;
    _epg_download_queue.clear();
    _epg_index_queue.clear();
    for (QObject* w : std::as_const(_epg_workers))
        if (auto* thread = qobject_cast<core::WorkerThread*>(w)) thread->cancel();
    _epg_url_waiters.clear();
    _epg_inflight.clear();
    manual_.clear();
    host_.statuses_changed(false);
}

}  // namespace epg
