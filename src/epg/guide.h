// Programme guides: download, index and cache per source, automatic
// reloads, the now-playing lines of the channel list and the guide side
// panel for the current channel. A child of the main window; GUI thread.
// Not built yet: its members are neutral stand-ins; the live guide context
// of the playing channel is already kept, as "TV Guide" follows it.
#pragma once

#include "core/json.h"
#include "window/area.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>

#include <optional>

class QTimer;
class QWidget;

namespace epg {

class Guide : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Guide(window::WindowServices& services, QObject* parent);

    void _on_epg_auto_timer();
    void _on_visible_epg_refresh_timer();
    void _start_stall_watchdog();
    void _on_sidebar_scroll_epg(int value = 0);
    void _refresh_visible_epg();
    void _hide_epg_panel();
    void _relayout_epg_items();
    void _ensure_current_live_epg();
    void _open_epg_for_current();
    void _set_current_live_epg(const Json& ctx);
    QString _current_epg_key();
    void _ensure_epg_index_loaded(const QString& key);
    void _maybe_run_startup_epg_reload();
    QString _compute_autodetect_epg_url(const QString& source_url, const QString& username = {},
                                        const QString& password = {});
    void _set_sidebar_epg_icon(QWidget* widget, const std::optional<QIcon>& icon,
                               const std::optional<QPixmap>& pixmap);
    // Cancels the guide's workers at shutdown.
    void cancel_workers(int wait_ms);

    const std::optional<Json>& current_live_epg() const { return _current_live_epg; }

private:
    TAVRIN_AREA_TESTS;

    std::optional<Json> _current_live_epg;
    QSet<QObject*> _epg_workers;
    QTimer* _visible_epg_refresh_timer = nullptr;
};

}  // namespace epg
