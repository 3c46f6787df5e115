#include "lists/list_rules.h"

#include "config/sources.h"
#include "lists/entries.h"

#include "core/menu_text.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lists {


// ---- readers ----------------------------------------------------------------

QString last_local_dir(const Json& stored_value, const QString& home) {
    if (!stored_value.is_string()) return home;
    QString stored = core::to_qstring(stored_value);
    if (stored.isEmpty()) return home;
    if (stored == u"~") {
        stored = home;
    } else if (stored.startsWith(u"~/")) {
        stored = home + stored.mid(1);
    }
    return QFileInfo(stored).isDir() ? stored : home;
}

QString friendly_source_label(const QString& source, const QString& name) {
    if (!name.isEmpty()) return name;
    if (source.contains(u"://")) {
        const QUrl url(source);
        QString host = url.host();
        if (host.isEmpty()) return source;
        if (host.contains(QLatin1Char(':'))) host = QLatin1Char('[') + host + QLatin1Char(']');
        return url.port() >= 0 ? host + QLatin1Char(':') + QString::number(url.port()) : host;
    }
    if (source.isEmpty()) return QStringLiteral("Playlist");
    const QString last = QFileInfo(source).fileName();
    return last.isEmpty() ? source : last;
}

// ---- recent channels ----------------------------------------------------------

RecentEntry make_recent_entry(const core::ChannelRef& channel, const QString& resume_key, const QString& entry_type,
                              const epg::LiveContext& epg_ctx) {
    RecentEntry entry;
    entry.channel = channel;
    if (entry.channel.name.isEmpty()) entry.channel.name = channel.url;
    entry.channel.kind = entry_type;
    entry.resume_key = resume_key;
    entry.epg_ctx = epg_ctx;
    // An account's guide settings are the completion's, never the entry's.
    entry.epg_ctx.account.reset();
    return entry;
}

std::vector<RecentEntry> push_recent_channel(const std::vector<RecentEntry>& recent, RecentEntry entry) {
    std::vector<RecentEntry> kept;
    const QString url = entry.channel.url;
    kept.push_back(std::move(entry));
    for (const RecentEntry& old : recent) {
        if (std::ssize(kept) >= RECENT_CHANNELS_LIMIT) break;
        if (old.channel.url != url) kept.push_back(old);
    }
    return kept;
}

// ---- favourites -----------------------------------------------------------------

QString favorite_label(const FavoriteEntry& entry) {
    const QString& name = entry.channel.name.isEmpty() ? entry.channel.url : entry.channel.name;
    const QString category = entry.channel.category.value_or(QString()).trimmed();
    return category.isEmpty() ? name : name + QStringLiteral(" (") + category + QLatin1Char(')');
}

// ---- playlist history ---------------------------------------------------------

std::vector<HistoryEntry> push_history(const std::vector<HistoryEntry>& history, const QString& url,
                                       const QString& name) {
    std::vector<HistoryEntry> out{HistoryEntry{url, name, nullptr}};
    for (const HistoryEntry& old : history) {
        if (std::ssize(out) >= HISTORY_LIMIT) break;
        if (old.url != url) out.push_back(old);
    }
    return out;
}

QString resolve_playlist_name(const QString& source, const QString& provided_name,
                              const std::vector<config::PlaylistRecord>& saved_playlists,
                              const std::vector<HistoryEntry>& history) {
    if (const QString given = provided_name.trimmed(); !given.isEmpty()) return given;
    for (const config::PlaylistRecord& playlist : saved_playlists)
        if (!playlist.name.isEmpty() && playlist.source == source) return playlist.name;
    for (const HistoryEntry& entry : history)
        if (entry.url == source && !entry.name.isEmpty()) return entry.name;
    if (!source.isEmpty() && !source.contains(u"://") && QFileInfo::exists(source)) {
        const QFileInfo info(source);
        const QString last = info.fileName();
        // Only the final extension goes, and a leading dot is no extension.
        const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot > 0 ? last.left(dot) : last;
        return stem.isEmpty() ? last : stem;
    }
    return {};
}

QString history_menu_text(const HistoryEntry& entry) {
    return core::menu_entry_text(entry.name.isEmpty() ? entry.url : entry.name);
}

}  // namespace lists
