// Guide members of the side panel's second road: a live Xtream channel that
// the open source's guide index has no programmes for is shown from its
// server's short guide (get_short_epg), asked for in a worker with the
// account's own network identity. An answer is shown only while it is still
// wanted: for the channel whose guide was asked last, with the panel not
// closed since. GUI thread.
#include "epg/guide.h"

#include "config/sources.h"
#include "core/clock.h"
#include "core/diagnostics.h"
#include "core/worker.h"
#include "epg/display_rules.h"
#include "epg/workers.h"
#include "area/ui.h"
#include "xtream/api.h"
#include "xtream/xtream.h"

#include <QElapsedTimer>

namespace epg {

std::optional<config::AccountRecord> Guide::_live_context_account(const LiveContext& ctx) {
    // The context names its account only; the open account, else the stored
    // one of that name (one stored without a name goes by its server).
    const QString& name = ctx.account_name;
    if (name.isEmpty()) return std::nullopt;
    const config::OptionalAccount& open = services().xtream().xtream_account();
    if (open && open->name == name) return *open;
    const std::shared_ptr<const config::Sources> sources = settings().sources();
    if (const config::AccountRecord* stored = config::find_account(sources->accounts, name, config::AccountMatch::Offered))
        return *stored;
    return std::nullopt;
}

bool Guide::_fetch_short_epg(const LiveContext& ctx, quint64 generation) {
    const core::ServerValue& stream_id = ctx.stream_id;
    if (stream_id.empty()) return false;
    const std::optional<config::AccountRecord> account = _live_context_account(ctx);
    if (!account) return false;
    const xtream::RequestSnapshot snapshot = services().xtream().request_snapshot_for(*account);
    if (!snapshot.account || snapshot.account->server.isEmpty()) return false;
    const QString url = xtream::player_api_url(*snapshot.account, QStringLiteral("get_short_epg"),
                                               xtream::RequestParams{{QStringLiteral("stream_id"), stream_id}});
    auto* worker = new EPGFetchThread(url, snapshot.identity);
    core::delete_when_finished(worker);
    _short_epg_workers.insert(worker);
    const LiveContext asked = ctx;
    connect(worker, &EPGFetchThread::resultReady, this,
            [this, generation, asked](const xtream::ShortEpgListings& listings) {
                _show_short_epg(generation, asked, listings);
            });
    connect(worker, &EPGFetchThread::error, this, [this, generation, asked](const core::Error& failure) {
        core::debug_print(QStringLiteral("[EPG] Short guide failed: ") + failure.message);
        _show_short_epg(generation, asked, {});
    });
    connect(worker, &QThread::finished, this, [this, worker] { _short_epg_workers.remove(worker); });
    worker->start();
    return true;
}

void Guide::_show_short_epg(quint64 generation, const LiveContext& ctx, const xtream::ShortEpgListings& listings) {
    if (generation != _short_epg_generation || !_live.present || !_live.same_live_channel(ctx)) {
        core::debug_print(QStringLiteral("[EPG] Short guide no longer wanted for ") + ctx.channel_name);
        return;
    }
    if (listings.empty() || ui().epgList == nullptr) {
        core::debug_print(QStringLiteral("[EPG] No short guide entries for ") + ctx.channel_name);
        _say_no_cached_guide();
        return;
    }
    core::debug_print(QStringLiteral("[EPG] Short guide for ") + ctx.channel_name +
                      QStringLiteral(" count=") + QString::number(listings.size()));
    QElapsedTimer opened;
    opened.start();
    const int offset = ctx.offset_hours;
    const double now = core::clock().now_secs();
    std::vector<PanelRow> rows;
    rows.reserve(listings.size());
    for (const xtream::ShortEpgListing& listing : listings)
        rows.push_back(_panel_row(listing.start, listing.stop, listing.title, listing.description, offset, now));
    const qsizetype n = qsizetype(listings.size());
    _fill_epg_panel(ctx, std::move(rows),
                    n == 1 ? tr("1 programme (from the server)")
                           : tr("{n} programmes (from the server)").replace(QStringLiteral("{n}"), QString::number(n)),
                    opened);
}

}  // namespace epg
