// Xtream accounts and VOD: browsing an Xtream-style server (live, movies,
// series), stream URLs, and the movie and series detail pages. A child of
// the main window; GUI thread. Not built yet: browsing and the detail page
// are neutral stand-ins; the account and page state other areas read is kept.
#pragma once

#include "core/json.h"
#include "core/result.h"
#include "window/area.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QListWidgetItem;

namespace xtream {

// Named parameters of Xtream::load_xtream_account.
struct XtreamLoadOptions {
    bool show_root = true;
};

class Xtream : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Xtream(window::WindowServices& services, QObject* parent);

    static QString _detail_field(const QString& label, const Json& value);
    static QString _normalize_xtream_server(const QString& server);  // stand-in

    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server, XtreamLoadOptions options = {});
    void load_xtream_categories(const QString& kind);
    void load_xtream_items_for_category(const QString& kind, const Json& category_id, const QString& category_name);
    void show_xtream_search_results(const QString& text);
    void show_xtream_root(bool keep_video_page = false);
    void show_xtream_categories(const QString& kind, const Json& categories, bool keep_video_page = false,
                                bool from_search = false);
    void _render_xtream_items(const Json& items);
    // The video page in place of a detail page.
    void _show_video_page();
    void show_movie_detail_page(const QString& stream_id, const QString& display_name, const Json& meta);
    void show_series_detail_page(const QString& series_id, const QString& display_name, const Json& meta);
    void _show_detail_page();
    core::Result<QString> _xtream_build_url(const QString& kind, const QString& stream_id,
                                            const std::optional<QString>& extension = std::nullopt);

    // ---- the detail page's widgets ----
    void _on_detail_watch_later_clicked();
    void _on_detail_season_changed(int index);
    void _on_detail_episode_clicked(QListWidgetItem* item);
    void _show_episode_context_menu(const QPoint& position);
    void _on_detail_back_to_series();
    void _on_detail_watch_clicked();
    void _set_detail_watch_callback(std::function<void()> fn);
    void _set_detail_watch_later_callback(std::function<void()> fn);

    // Cancels the detail workers at shutdown.
    void cancel_workers(int wait_ms);

    // ---- what other areas read and set ----
    bool xtream_mode() const { return xtream_mode_; }
    const QString& xtream_level() const { return xtream_level_; }
    const std::optional<QString>& xtream_current_kind() const { return xtream_current_kind_; }
    // Opening a playlist leaves the account and its pages.
    void leave_for_playlist();
    const std::optional<Json>& xtream_account() const { return xtream_account_; }
    bool showing_detail_page() const { return showing_detail; }
    // The categories of `kind` fetched before; an empty list when none.
    Json cached_categories(const QString& kind) const;
    const Json& current_items() const { return xtream_current_items; }
    const Json& detail_context() const { return detail_context_; }
    bool detail_return_armed() const { return detail_return_armed_; }
    void set_detail_return_armed(bool armed) { detail_return_armed_ = armed; }
    bool detail_return_active() const { return detail_return_active_; }
    void set_detail_return_active(bool active) { detail_return_active_ = active; }

private:
    TAVRIN_AREA_TESTS;

    bool xtream_mode_ = false;
    std::optional<Json> xtream_account_;
    QString xtream_level_ = QStringLiteral("root");
    std::optional<QString> xtream_current_kind_;
    Json xtream_current_items = Json::array();
    Json xtream_categories_cache = Json::object();
    QString xtream_live_extension = QStringLiteral("ts");
    bool showing_detail = false;
    Json detail_context_ = Json::object();
    QSet<QObject*> detail_workers;
    bool detail_return_armed_ = false;
    bool detail_return_active_ = false;
};

}  // namespace xtream
