#include "epg/display_rules.h"

#include "config/sources.h"



#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace epg {

std::optional<NowMatch> programme_on_air(const ProgrammeList& list, double now, int offset_hours) {
    // The moment in the guide's own times: real = stored + offset.
    const double moment = now - double(offset_hours) * 3600.0;
    qsizetype lo = 0;
    qsizetype hi = qsizetype(list.size()) - 1;
    while (lo <= hi) {
        const qsizetype mid = (lo + hi) / 2;
        const EpgProgramme& p = list[size_t(mid)];
        if (p.start <= moment && moment <= p.stop) {
            const double duration = p.stop - p.start;
            double percent = 0.0;
            if (duration > 0) percent = std::clamp(std::max(0.0, moment - p.start) / duration, 0.0, 1.0);
            return NowMatch{&p, percent};
        }
        if (moment < p.start)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return std::nullopt;
}

std::pair<int, int> visible_row_range(int count, int top_row, std::optional<int> bottom_row, int viewport_height,
                                      int first_row_height, int buffer) {
    if (count <= 0) return {0, -1};
    const int first = std::max(0, top_row);
    int last = 0;
    if (bottom_row) {
        last = *bottom_row;
    } else {
        const int row_height = first_row_height > 0 ? first_row_height : 24;
        last = first + std::max(1, viewport_height / row_height);
    }
    return {std::max(0, first - buffer), std::min(count - 1, last + buffer)};
}

PanelWidths panel_widths(int viewport_width) {
    PanelWidths w;
    w.item = std::max(160, viewport_width - 16);
    w.text = std::max(120, w.item - 12);
    return w;
}

std::pair<QString, QString> programme_lines(const QString& title, const QString& desc) {
    QString t = title.trimmed();
    QString d = desc.trimmed();
    if (t.isEmpty() && !d.isEmpty()) {
        t = d;
        d.clear();
    }
    return {t, d};
}

namespace {

QDateTime local_time(double secs) { return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(secs * 1000.0))); }

}  // namespace

QString panel_time_line(double shown_start, double shown_stop) {
    return local_time(shown_start).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral("  -  ") +
           local_time(shown_stop).toString(QStringLiteral("HH:mm:ss"));
}

QString clock_text(double secs) { return local_time(secs).toString(QStringLiteral("HH:mm")); }

namespace {

Json text_or_null(const QString& text) { return text.isEmpty() ? Json(nullptr) : core::js(text); }

}  // namespace

LiveContext xtream_live_context(const core::ServerValue& stream_id, const QString& account_name, const QString& tvg_id,
                                const QString& channel_name, const QString& logo) {
    LiveContext out;
    out.present = true;
    out.stream_id = stream_id;
    out.xtream_live = !stream_id.empty();
    out.names_account = true;
    out.account_name = account_name;
    out.tvg_id = tvg_id;
    out.channel_name = channel_name;
    out.logo = logo;
    return out;
}

LiveContext playlist_live_context(const QString& tvg_id, const QString& channel_name, const QString& logo) {
    LiveContext out;
    out.present = true;
    out.tvg_id = tvg_id;
    out.channel_name = channel_name;
    out.logo = logo;
    return out;
}

void complete_live_context(LiveContext& ctx, const playlists::GuideSource* account, int source_offset) {
    if (!ctx.present) return;
    bool usable = true;
    if (!ctx.has_offset) {
        if (account != nullptr) {
            if (account->offset_is_number) {
                ctx.offset_hours = account->offset_hours;
                ctx.has_offset = true;
            } else {
                usable = false;  // not a number: the name is not filled either
            }
        } else {
            ctx.offset_hours = source_offset;
            ctx.has_offset = true;
        }
    }
    if (usable && ctx.tvg_name.isEmpty() && !ctx.channel_name.isEmpty()) ctx.tvg_name = ctx.channel_name;
    // Whatever else failed, the account's settings and secrets never stay in the context.
    ctx.account.reset();
}

LiveContext read_live_context(const Json& ctx) {
    LiveContext out;
    if (!ctx.is_object() || ctx.empty()) return out;
    const auto text = [&ctx](const char* key) { return core::to_qstring(core::member(ctx, key)); };
    out.present = true;
    out.channel_name = text("channel_name");
    out.tvg_id = text("tvg_id");
    out.tvg_name = text("tvg_name");
    out.logo = text("logo");
    out.stream_id = core::ServerValue::read(core::member(ctx, "stream_id"));
    out.xtream_live = !out.stream_id.empty();
    const Json& account = core::member(ctx, "account");
    out.names_account = account.is_object() && !account.empty();
    if (out.names_account) {
        out.account_name = core::to_qstring(core::member(account, "name"));
        // A context that carries its account whole carries that account's offset.
        if (account.contains("epg_offset")) out.account = playlists::guide_source(config::read_account(account));
    }
    out.has_offset = ctx.contains("offset");
    const std::optional<long long> offset = core::loose_int(core::member(ctx, "offset"));
    out.offset_hours = offset ? int(std::clamp<long long>(*offset, -1000000, 1000000)) : 0;
    return out;
}

Json live_context_json(const LiveContext& ctx) {
    if (!ctx.present) return nullptr;
    Json out = Json::object();
    out["stream_id"] = ctx.stream_id.json();
    out["account"] = ctx.names_account ? Json{{"name", core::ss(ctx.account_name)}} : Json(nullptr);
    out["tvg_id"] = text_or_null(ctx.tvg_id);
    out["channel_name"] = core::ss(ctx.channel_name);
    out["logo"] = text_or_null(ctx.logo);
    if (ctx.has_offset) out["offset"] = ctx.offset_hours;
    if (!ctx.tvg_name.isEmpty()) out["tvg_name"] = core::ss(ctx.tvg_name);
    return out;
}

bool LiveContext::same_live_channel(const LiveContext& other) const {
    return stream_id.text() == other.stream_id.text() && account_name == other.account_name;
}

}  // namespace epg
