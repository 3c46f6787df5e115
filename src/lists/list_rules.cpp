#include "lists/list_rules.h"

#include "lists/entries.h"

#include "core/menu_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace lists {

namespace {

QString text_or_empty(const Json& value) { return value.is_string() ? core::to_qstring(value) : QString(); }

}  // namespace


// ---- readers ----------------------------------------------------------------

Json clean_xtream_accounts(const Json& stored) {
    Json out = Json::array();
    if (!stored.is_array()) return out;
    static const std::pair<const char*, Json> defaulted[] = {
        {"epg_url", ""},         {"epg_auto", true},     {"epg_offset", 0},     {"epg_path", ""},
        {"epg_size", 0},         {"epg_channels", 0},    {"epg_programmes", 0}, {"epg_last_update", ""},
        {"epg_last_error", ""},
    };
    for (const Json& element : stored) {
        if (!element.is_object()) continue;
        if (is_falsy(core::member(element, "server")) || is_falsy(core::member(element, "username")) ||
            is_falsy(core::member(element, "password"))) {
            continue;
        }
        Json account = Json::object();
        account["name"] = element.contains("name") ? element["name"] : Json("");
        account["username"] = element["username"];
        account["password"] = element["password"];
        account["server"] = element["server"];
        for (const auto& [key, fallback] : defaulted) account[key] = element.contains(key) ? element[key] : fallback;
        if (element.contains("userAgent")) account["userAgent"] = element["userAgent"];
        if (element.contains("proxy")) account["proxy"] = element["proxy"];
        // The account's identity, which its stored password is filed under.
        if (element.contains("id")) account["id"] = element["id"];
        out.push_back(std::move(account));
    }
    return out;
}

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

Json normalize_recent_channels(const Json& stored) {
    Json out = Json::array();
    if (!stored.is_array()) return out;
    QSet<QString> seen;
    for (const Json& element : stored) {
        QString url;
        QString name;
        core::ChannelRef filed;  // its category and logo, when the entry has them
        if (element.is_object()) {
            url = text_or_empty(core::member(element, "url"));
            filed = read_channel_entry(element);
            if (!element.contains("name")) {
                name = url;
            } else {
                name = core::to_qstring(element["name"]);  // null stays empty
            }
        } else if (element.is_string()) {
            url = name = core::to_qstring(element);
        } else {
            continue;
        }
        if (url.isEmpty() || seen.contains(url)) continue;
        seen.insert(url);
        Json kept{{"url", core::ss(url)}, {"name", core::ss(name)}};
        // The category outlives a restart, so the parental PIN still guards
        // the entry when its playlist is not open; the logo too, so the view
        // shows it without looking for the channel.
        write_channel_members(kept, filed);
        out.push_back(std::move(kept));
        if (static_cast<int>(out.size()) >= RECENT_CHANNELS_LIMIT) break;
    }
    return out;
}

Json make_recent_entry(const QString& name, const QString& url, const Json& resume_key, const Json& entry_type,
                       const Json& epg_ctx) {
    Json entry = Json{{"name", core::ss(name.isEmpty() ? url : name)}, {"url", core::ss(url)}};
    if (!is_falsy(resume_key)) entry["resume_key"] = resume_key;
    if (!is_falsy(entry_type)) entry["type"] = entry_type;
    if (!is_falsy(epg_ctx)) entry["epg_ctx"] = epg_ctx;
    return entry;
}

Json push_recent_channel(const Json& recent, const Json& entry) {
    Json kept = Json::array({entry});
    if (!recent.is_array()) return kept;
    for (const Json& old : recent) {
        if (static_cast<int>(kept.size()) >= RECENT_CHANNELS_LIMIT) break;
        if (core::member(old, "url") != core::member(entry, "url")) kept.push_back(old);
    }
    return kept;
}

Json recent_channels_for_storage(const Json& recent) {
    Json out = recent.is_array() ? recent : Json::array();
    for (Json& entry : out) {
        if (!entry.is_object()) continue;
        auto ctx = entry.find("epg_ctx");
        if (ctx == entry.end() || !ctx->is_object()) continue;
        auto account = ctx->find("account");
        if (account != ctx->end() && account->is_object()) account->erase("password");
    }
    return out;
}

QString recent_display_name(const Json& entry) {
    QString name = core::to_qstring(core::member(entry, "name"));
    if (name.isEmpty()) name = core::to_qstring(core::member(entry, "url"));
    return name.trimmed();
}

// ---- favourites -----------------------------------------------------------------

Json normalize_favorites(const Json& stored) {
    Json out = Json::array();
    if (!stored.is_array()) return out;
    QSet<QString> seen;
    for (const Json& element : stored) {
        Json entry;
        if (element.is_string()) {
            if (element.get_ref<const std::string&>().empty()) continue;
            entry = Json{{"url", element}, {"name", element}, {"category", ""}, {"logo", ""}};
        } else if (element.is_object()) {
            const Json& url = core::member(element, "url");
            if (!url.is_string() || url.get_ref<const std::string&>().empty()) continue;
            Json name = core::member(element, "name");
            if (is_falsy(name)) name = core::member(element, "title");
            if (is_falsy(name)) name = url;
            entry = Json{{"url", url},
                         {"name", name},
                         {"category", element.contains("category") ? element["category"] : Json("")},
                         {"logo", element.contains("logo") ? element["logo"] : Json("")}};
        } else {
            continue;
        }
        const QString url = core::to_qstring(entry["url"]);
        if (seen.contains(url)) continue;
        seen.insert(url);
        out.push_back(std::move(entry));
    }
    return out;
}

QString favorite_label(const Json& entry) {
    QString name = core::to_qstring(core::member(entry, "name"));
    if (name.isEmpty()) name = core::to_qstring(core::member(entry, "url"));
    const QString category = core::to_qstring(core::member(entry, "category")).trimmed();
    return category.isEmpty() ? name : name + QStringLiteral(" (") + category + QLatin1Char(')');
}

// ---- playlist history ---------------------------------------------------------

Json normalize_history(const Json& raw) {
    Json out = Json::array();
    if (!raw.is_array()) return out;
    QSet<QString> seen;
    for (const Json& element : raw) {
        QString url;
        QString name;
        if (element.is_string()) {
            url = core::to_qstring(element);
        } else if (element.is_object()) {
            url = text_or_empty(core::member(element, "url"));
            name = core::to_qstring(core::member(element, "name"));
        } else {
            continue;
        }
        if (url.isEmpty() || seen.contains(url)) continue;
        seen.insert(url);
        out.push_back(Json{{"url", core::ss(url)}, {"name", core::ss(name)}});
    }
    return out;
}

Json push_history(const Json& history, const QString& url, const QString& name) {
    Json out = Json::array({Json{{"url", core::ss(url)}, {"name", core::ss(name)}}});
    if (history.is_array()) {
        for (const Json& old : history) {
            if (static_cast<int>(out.size()) >= HISTORY_LIMIT) break;
            if (core::to_qstring(core::member(old, "url")) != url) out.push_back(old);
        }
    }
    return out;
}

QString resolve_playlist_name(const QString& source, const QString& provided_name, const Json& saved_playlists,
                              const Json& history, const std::function<QString(const Json&)>& entry_source) {
    if (const QString given = provided_name.trimmed(); !given.isEmpty()) return given;
    if (saved_playlists.is_object()) {
        for (const auto& [key, entry] : saved_playlists.items()) {
            if (!key.empty() && entry_source(entry) == source) return QString::fromStdString(key);
        }
    }
    if (history.is_array()) {
        for (const Json& entry : history) {
            const QString name = core::to_qstring(core::member(entry, "name"));
            if (core::to_qstring(core::member(entry, "url")) == source && !name.isEmpty()) return name;
        }
    }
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

QString history_menu_text(const Json& entry) {
    QString text = core::to_qstring(core::member(entry, "name"));
    if (text.isEmpty()) text = core::to_qstring(core::member(entry, "url"));
    return core::menu_entry_text(text);
}

}  // namespace lists
