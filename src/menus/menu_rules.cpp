#include "menus/menu_rules.h"

#include "core/real_text.h"
#include "lists/list_rules.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace menus {

QString speed_label(double speed) {
    QString text = core::real_text(speed);
    if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
    return text + QLatin1Char('x');
}

bool FilterFlags::contains(const QString& key) const {
    return std::ranges::any_of(entries_, [&](const auto& e) { return e.first == key && !e.second.isEmpty(); });
}

void FilterFlags::toggle(const QString& key, const QString& filter_string, bool on) {
    const auto it = std::ranges::find_if(entries_, [&](const auto& e) { return e.first == key; });
    if (!on || filter_string.isEmpty()) {
        if (it != entries_.end()) entries_.erase(it);
        return;
    }
    if (it != entries_.end())
        it->second = filter_string;
    else
        entries_.emplace_back(key, filter_string);
}

QStringList FilterFlags::filter_strings() const {
    QStringList out;
    for (const auto& e : entries_) out << e.second;
    return out;
}

QString FilterFlags::chain() const { return filter_strings().join(QLatin1Char(',')); }

QString own_audio_label(const QString& state_key) { return QStringLiteral("tavrin_") + state_key; }

QStringList labelled_audio_entries(const FilterFlags& flags) {
    QStringList out;
    for (const auto& [key, filter] : flags.entries())
        out << QLatin1Char('@') + own_audio_label(key) + QLatin1Char(':') + filter;
    return out;
}

namespace {

// mpv's length quoting: "%<bytes>%<text>" takes the text literally.
QString quoted(const QString& value) {
    return QLatin1Char('%') + QString::number(value.toUtf8().size()) + QLatin1Char('%') + value;
}

}  // namespace

QString filter_entry_text(const QVariant& entry) {
    if (entry.typeId() != QMetaType::QVariantMap) return {};
    const QVariantMap map = entry.toMap();
    const QString name = map.value(QStringLiteral("name")).toString();
    if (name.isEmpty()) return {};
    QString text;
    const QString label = map.value(QStringLiteral("label")).toString();
    if (!label.isEmpty()) text += QLatin1Char('@') + label + QLatin1Char(':');
    if (map.contains(QStringLiteral("enabled")) && !map.value(QStringLiteral("enabled")).toBool())
        text += QLatin1Char('!');
    text += name;
    const QVariantMap params = map.value(QStringLiteral("params")).toMap();
    QStringList pairs;
    for (auto it = params.cbegin(); it != params.cend(); ++it) pairs << it.key() + QLatin1Char('=') + quoted(it.value().toString());
    if (!pairs.isEmpty()) text += QLatin1Char('=') + pairs.join(QLatin1Char(':'));
    return text;
}

QStringList foreign_filter_entries(const QVariant& filter_list) {
    QStringList out;
    if (filter_list.typeId() != QMetaType::QVariantList) return out;
    for (const QVariant& entry : filter_list.toList()) {
        const QString label = entry.toMap().value(QStringLiteral("label")).toString();
        if (label.startsWith(own_audio_label(QString()))) continue;
        const QString text = filter_entry_text(entry);
        if (!text.isEmpty()) out << text;
    }
    return out;
}

QString filter_summary(bool audio, const FilterFlags& flags, const QStringList& foreign_entries) {
    const auto translated = [](const char* title) { return QCoreApplication::translate("menus::Menus", title); };
    QStringList titles;
    for (const QString& entry : foreign_entries) {
        // "@label:name=params" or "name=params": the label says most.
        QString name = entry;
        if (name.startsWith(QLatin1Char('@'))) {
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            name = colon > 1 ? name.mid(1, colon - 1) : name.mid(1);
        } else {
            name = name.section(QLatin1Char('='), 0, 0);
        }
        if (name.startsWith(QLatin1Char('!'))) name.remove(0, 1);
        titles << (name == QLatin1String("extrastereo") ? translated(QT_TRANSLATE_NOOP("menus::Menus", "Extrastereo")) : name);
    }
    for (const auto& [key, filter] : flags.entries()) {
        QString title = key;
        if (audio) {
            for (const AudioFilterToggle& t : AUDIO_FILTER_TOGGLES)
                if (key == QLatin1String(t.state_key)) title = translated(t.title);
        } else {
            for (const VideoFilterToggle& t : VIDEO_FILTER_TOGGLES)
                if (key == QLatin1String(t.state_key)) title = translated(t.title);
        }
        titles << title;
    }
    QStringList lines;
    for (qsizetype i = 0; i < titles.size(); i += 3) lines << titles.mid(i, 3).join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n'));
}

bool is_filter_failure(const QString& level, const QString& component) {
    const QString lvl = level.toLower();
    if (lvl != QLatin1String("error") && lvl != QLatin1String("fatal")) return false;
    return component == QLatin1String("lavfi") || component == QLatin1String("user_filter_wrapper");
}

std::vector<DeviceEntry> device_entries(const QVariant& device_list, const QString& current) {
    std::vector<DeviceEntry> out;
    const QString chosen = current.isEmpty() ? QStringLiteral("auto") : current;
    for (const QVariant& device : device_list.toList()) {
        if (std::ssize(out) >= MAX_AUDIO_DEVICES) break;
        const QVariantMap map = device.toMap();
        DeviceEntry entry;
        entry.name = map.value(QStringLiteral("name")).toString();
        entry.text = map.contains(QStringLiteral("description")) ? map.value(QStringLiteral("description")).toString()
                                                                   : entry.name;
        entry.checked = entry.name == chosen;
        out.push_back(std::move(entry));
    }
    return out;
}

std::vector<RecentStreamEntry> recent_stream_entries(const std::vector<lists::RecentEntry>& recent_channels,
                                                     const QString& fallback_name) {
    std::vector<RecentStreamEntry> out;
    for (const lists::RecentEntry& entry : recent_channels) {
        if (std::ssize(out) >= MAX_RECENT_STREAMS) break;
        RecentStreamEntry e;
        e.url = entry.channel.url;
        e.name = entry.channel.name;
        if (e.name.isEmpty()) e.name = e.url;
        if (e.name.isEmpty()) e.name = fallback_name;
        e.entry_type = entry.channel.kind;
        e.epg_ctx = entry.epg_ctx;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<HistoryEntry> history_entries(const std::vector<lists::HistoryEntry>& history) {
    std::vector<HistoryEntry> out;
    for (const lists::HistoryEntry& record : history) {
        if (record.url.isEmpty()) continue;
        out.push_back({lists::history_menu_text(record), record.url, record.name});
    }
    return out;
}

}  // namespace menus
