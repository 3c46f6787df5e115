#include "lists/list_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lists {

QString last_local_dir(const Json& stored_value) {
    QString stored = core::to_qstring(stored_value).trimmed();
    if (stored.startsWith(QLatin1Char('~'))) stored = QDir::homePath() + stored.mid(1);
    if (!stored.isEmpty() && QFileInfo(stored).isDir()) return stored;
    return QDir::homePath();
}

QString friendly_source_label(const QString& source, const QString& name) {
    if (!name.isEmpty()) return name;
    if (source.contains(QStringLiteral("://"))) {
        const QUrl url(source);
        if (url.host().isEmpty()) return source;
        return url.port() >= 0 ? url.host() + QLatin1Char(':') + QString::number(url.port()) : url.host();
    }
    if (source.isEmpty()) return QStringLiteral("Playlist");
    const QString last = QFileInfo(source).fileName();
    return last.isEmpty() ? source : last;
}

Json push_recent_channel(const Json& recent, const Json& entry) {
    Json kept = Json::array({entry});
    if (!recent.is_array()) return kept;
    for (const Json& old : recent) {
        if (kept.size() >= RECENT_CHANNELS_LIMIT) break;
        if (core::member(old, "url") != core::member(entry, "url")) kept.push_back(old);
    }
    return kept;
}

}  // namespace lists
