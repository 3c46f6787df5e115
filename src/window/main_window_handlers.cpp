// The window's Qt handlers (close, resize, keys, drops, the event filter),
// the debounced settings-write path and the helpers that need no window.
#include "window/main_window.h"

#include "core/worker.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "window/stand_ins.h"
#include "window/window_support.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>

#include <exception>

// ---- helpers that need no window ----------------------------------------

void MainWindow::_apply_network_to_player(player::MpvPlayer* player, const QString& proxy_url, const QString& ua) {
    if (player == nullptr) {
        return;
    }
    // Each command stands alone: a refused proxy still lets the agent through.
    if (auto done = player->command({QStringLiteral("set"), QStringLiteral("http-proxy"), proxy_url}); !done) {
        window::debug_line(QStringLiteral("Failed to set mpv http-proxy: ") + done.error().message);
    }
    if (auto done = player->command({QStringLiteral("set"), QStringLiteral("user-agent"), ua}); !done) {
        window::debug_line(QStringLiteral("Failed to set mpv user-agent: ") + done.error().message);
    }
}

Json MainWindow::_row_meta(const Json& meta) {
    // A map is the payload itself; anything else carries no fields.
    return meta.is_object() ? meta : Json::object();
}

Json MainWindow::_row_meta(const m3u::Channel& channel) {
    Json meta = Json::object();
    meta["name"] = core::js(channel.name.value_or(QString()));
    meta["category"] = core::js(channel.category.value_or(QString()));
    if (channel.logo) {
        meta["logo"] = core::js(*channel.logo);
    }
    if (channel.tvg_id) {
        meta["tvg_id"] = core::js(*channel.tvg_id);
    }
    return meta;
}

QString MainWindow::_detail_field(const QString& label, const Json& value) {
    return label + QLatin1Char(' ') + core::to_qstring(value, value.is_null() ? QStringLiteral("None") : QString());
}

QString MainWindow::_copyable_stream_title(const Json& raw) {
    if (core::is_empty_value(raw) && !raw.is_number()) {
        return {};
    }
    QString text = core::to_qstring(raw);
    text.remove(QStringLiteral("\u2B50"));
    text.remove(QStringLiteral("\U0001F512"));
    return text.trimmed();
}

// ---- Qt handlers --------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!_handle_key_event(event)) {
        QMainWindow::keyPressEvent(event);
    }
}

bool MainWindow::eventFilter(QObject* obj, QEvent* event) {
    if (obj == _sidebar_viewport && _sidebar_viewport != nullptr && event->type() == QEvent::Resize) {
        _on_sidebar_scroll_epg();
    } else if (epgList != nullptr && obj == epgList->viewport() && event->type() == QEvent::Resize) {
        _relayout_epg_items();
    } else if (event->type() == QEvent::Resize && video_container != nullptr &&
               (obj == video_container || obj == videoWidget)) {
        // The container's resize arrives before its layout moves the video
        // widget; the widget's own resize follows with the final geometry.
        _update_placeholder_geometry();
        _layout_epg_panel();
        _layout_overlays();
    }
    return QMainWindow::eventFilter(obj, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* data = event->mimeData();
    if (data != nullptr && (data->hasUrls() || data->hasText())) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    bool handled = false;
    if (data != nullptr && data->hasUrls()) {
        handled = _handle_dropped_urls(data->urls());
    } else if (data != nullptr && data->hasText()) {
        handled = _handle_url_drop(data->text().trimmed());
    }
    if (handled) {
        event->acceptProposedAction();
        return;
    }
    QMainWindow::dropEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    _update_loading_overlay_geometry();
    _update_placeholder_geometry();
    _layout_overlays();
    _update_floating_toolbar_visibility();
    if (multiview_active && multiview_widget != nullptr && video_container != nullptr) {
        multiview_widget->setGeometry(video_container->rect());
    }
}

namespace {

// Workers offer a `cancel` slot; those that are threads are waited for a
// moment so that they stop before the players go.
void cancel_and_wait(const QSet<QObject*>& workers, bool cancel) {
    const QSet<QObject*> snapshot = workers;
    for (QObject* worker : snapshot) {
        if (worker == nullptr) {
            continue;
        }
        if (cancel) {
            if (auto* daemon = qobject_cast<core::DaemonWorker*>(worker)) daemon->terminate();
            else if (worker->metaObject()->indexOfMethod("cancel()") >= 0)
                QMetaObject::invokeMethod(worker, "cancel", Qt::DirectConnection);
        }
        if (auto* thread = qobject_cast<QThread*>(worker); thread != nullptr && thread->isRunning()) {
            thread->wait(100);
        }
    }
}

}  // namespace

void MainWindow::closeEvent(QCloseEvent* event) {
    try {
        // Waits for a lock another player holds instead of leaving keys unsaved.
        _config_store->_flush_config_for_exit();
    } catch (const std::exception& error) {
        window::debug_line(QStringLiteral("[Config] Final save failed: ") + QString::fromUtf8(error.what()));
    }
    _close_pip_on_exit();
    _close_multiview_on_exit();
    if (_search_debounce_timer) {
        _search_debounce_timer->stop();
    }
    if (icon_queue_timer) {
        icon_queue_timer->stop();
    }
    cancel_and_wait(_playlist_workers, true);
    cancel_and_wait(_epg_workers, true);
    cancel_and_wait(detail_workers, true);
    clear_icon_queue();
    cancel_and_wait(_abandoned_loaders, false);
    if (videoPlaceholderVideo != nullptr) {
        videoPlaceholderVideo->cleanup();
    }
    if (videoWidget != nullptr) {
        try {
            videoWidget->cleanup();
        } catch (const std::exception& error) {
            window::debug_line(QStringLiteral("[Exit] mpv cleanup failed: ") + QString::fromUtf8(error.what()));
        }
    }
    QMainWindow::closeEvent(event);
}
