#include "cleanup/cleanup.h"

#include "cleanup/sizes.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "epg/guide.h"
#include "epg/guide_state.h"
#include "lists/lists.h"
#include "platform/fsutil.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "area/window_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cleanup {

namespace {

// Deletes the folder (what is in use on Windows stays and is counted) and
// makes it again; false with the error logged under `failure`.
core::Result<void> empty_folder(const QString& dir, const QString& in_use_prefix, const QString& failure) {
    if (QFileInfo(dir).isDir()) {
        const auto removed = platform::remove_tree(dir);
        if (!removed) {
            core::debug_print(failure + removed.error().message);
            return core::fail(failure + removed.error().message);
        }
        if (!removed->isEmpty())
            core::debug_print(in_use_prefix + QString::number(removed->size()) + QStringLiteral(" item(s) in use, left in place"));
    }
    if (!QDir().mkpath(dir)) {
        const QString message = failure + QStringLiteral("could not create ") + dir;
        core::debug_print(message);
        return core::fail(message);
    }
    return {};
}

}  // namespace

Cleanup::Cleanup(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {}

QString Cleanup::record_dir() const { return services().playback().record_dir(); }
QString Cleanup::screenshots_dir() const { return window::screenshots_dir(); }

qint64 Cleanup::_cache_dir_size() const { return tree_size(services().sidebar().icon_cache_folder()); }

bool Cleanup::_confirm_media_delete(QWidget* parent, const QString& what) {
    const QString text = tr("This will permanently delete your Quarvo screenshots and video recordings.")
                         + QStringLiteral("\n\n") + tr("This cannot be undone.");
    return core::prompts().question(parent, what, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void Cleanup::_clear_config_key(const QString& key, const std::function<Json()>& empty_factory) {
    const std::string k = key.toStdString();
    _update_config_value(k, empty_factory());
    lists::Lists& lists = services().lists();
    if (key == QLatin1String("watchLater")) {
        lists.reapply_watch_later();
    } else if (key == QLatin1String("favoriteCategories")) {
        lists.reapply_favorite_categories();
    } else if (key == QLatin1String("favorites")) {
        lists.reapply_favorites();
    } else if (key == QLatin1String("recentChannels")) {
        _update_config_value("lastChannel", Json::object());
        lists.reapply_recent_channels();
    } else if (key == QLatin1String("playlistHistory")) {
        _update_config_value("lastPlaylistURL", "");
        lists.reapply_history();
    } else if (key == QLatin1String("resumePositions")) {
        services().playback().reapply_resume_positions(playback::ResumeStore());
    }
}

core::Result<void> Cleanup::clear_icon_cache(bool confirm) {
    if (confirm && core::prompts().question(window_widget(), tr("Clear Icon Cache"),
                                            tr("This will delete all cached channel logos. Continue?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
                       != QMessageBox::Yes)
        return {};
    sidebar::Sidebar& sidebar = services().sidebar();
    sidebar.clear_icon_queue();
    sidebar.clear_channel_icons();
    const QString dir = sidebar.icon_cache_folder();
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) {
        if (auto emptied = empty_folder(dir, QStringLiteral("Icon cache: "), QStringLiteral("Failed to clear icon cache: "));
            !emptied)
            return emptied;
    }
    if (confirm) core::prompts().information(window_widget(), tr("Success"), tr("Icon cache cleared successfully."));
    return {};
}

void Cleanup::clear_epg_cache() {
    epg::GuideState& guide = services().guide().state();
    // Downloads and index builds under way would write back what is deleted here.
    guide.cancel_all_work();
    if (!empty_folder(services().playlists()._epg_cache_dir(), QStringLiteral("EPG cache: "),
                      QStringLiteral("Failed to clear EPG cache: ")))
        return;
    guide.clear_store();

    auto clear_paths = [](Json& entry) {
        if (!entry.is_object()) return false;
        const auto it = entry.find("epg_path");
        if (it == entry.end() || core::is_empty_value(*it)) return false;
        *it = "";
        return true;
    };
    Json saved = _get_config_dict("savedPlaylists");
    bool changed = false;
    for (auto& [name, entry] : saved.items()) changed = clear_paths(entry) || changed;
    if (changed) _update_config_value("savedPlaylists", std::move(saved));
    Json accounts = _get_config_list("xtreamAccounts");
    changed = false;
    for (Json& account : accounts) changed = clear_paths(account) || changed;
    if (changed) _update_config_value("xtreamAccounts", std::move(accounts));
}

}  // namespace cleanup
