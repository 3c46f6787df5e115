#include "xtream/xtream.h"

#include "core/worker.h"
#include "lists/lists.h"
#include "window/ui.h"

#include <QStackedWidget>
#include "xtream/stream_urls.h"

namespace xtream {

Xtream::Xtream(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    const Json& ext = core::member(config(), "xtreamLiveExtension");
    const QString text = core::to_qstring(ext);
    xtream_live_extension = (core::is_empty_value(ext) || text.isEmpty()) ? QStringLiteral("ts") : text;
}

QString Xtream::_detail_field(const QString& label, const Json& value) {
    return label + QLatin1Char(' ') + core::to_qstring(value, value.is_null() ? QStringLiteral("None") : QString());
}

QString Xtream::_normalize_xtream_server(const QString& server) { return server; }             // stand-in

void Xtream::load_xtream_account(const QString&, const QString&, const QString&, const QString&,
                                 XtreamLoadOptions) {}                                         // stand-in
void Xtream::load_xtream_categories(const QString&) {}                                        // stand-in
void Xtream::load_xtream_items_for_category(const QString&, const Json&, const QString&) {}   // stand-in
void Xtream::show_xtream_search_results(const QString&) {}                                    // stand-in
void Xtream::show_xtream_root(bool) {}                                                        // stand-in
void Xtream::show_xtream_categories(const QString&, const Json&, bool, bool) {}               // stand-in
void Xtream::_render_xtream_items(const Json&) {}                                             // stand-in
void Xtream::show_movie_detail_page(const QString&, const QString&, const Json&) {}           // stand-in
void Xtream::show_series_detail_page(const QString&, const QString&, const Json&) {}          // stand-in
void Xtream::_show_detail_page() { showing_detail = true; }                                   // stand-in
void Xtream::_on_detail_watch_later_clicked() {}                                              // stand-in
void Xtream::_on_detail_season_changed(int) {}                                                // stand-in
void Xtream::_on_detail_episode_clicked(QListWidgetItem*) {}                                  // stand-in
void Xtream::_show_episode_context_menu(const QPoint&) {}                                     // stand-in
void Xtream::_on_detail_back_to_series() {}                                                   // stand-in
void Xtream::_on_detail_watch_clicked() {}                                                    // stand-in
void Xtream::_set_detail_watch_callback(std::function<void()>) {}                             // stand-in
void Xtream::_set_detail_watch_later_callback(std::function<void()>) {}                       // stand-in

core::Result<QString> Xtream::_xtream_build_url(const QString& kind, const QString& stream_id,
                                                const std::optional<QString>& extension) {
    return build_stream_url(xtream_account_.value_or(Json::object()), kind, stream_id, extension,
                            xtream_live_extension);
}

void Xtream::_show_video_page() {
    if (ui().rightStack) ui().rightStack->setCurrentIndex(0);
    showing_detail = false;
    services().lists()._refresh_window_title();
}

Json Xtream::cached_categories(const QString& kind) const {
    const Json& cached = core::member(xtream_categories_cache, core::ss(kind));
    return cached.is_array() ? cached : Json::array();
}

void Xtream::leave_for_playlist() {
    xtream_mode_ = false;
    xtream_account_.reset();
    xtream_level_ = QStringLiteral("root");
    xtream_current_kind_.reset();
    xtream_current_items = Json::array();
    xtream_categories_cache = Json::object();
    showing_detail = false;
    detail_context_ = Json::object();
}

void Xtream::cancel_workers(int wait_ms) { core::cancel_set_and_wait(detail_workers, wait_ms); }

}  // namespace xtream
