// Sidebar members of the channel-logo queue: they hand sidebar rows to the
// queue as guarded handles and show the logos the loaders bring. GUI thread.
#include "sidebar/sidebar.h"

#include "config/network_identity.h"
#include "area/ui.h"
#include "sidebar/guide_row_marker.h"

#include "app_base/constants.h"
#include "net/icon_loader.h"
#include "net/image_decode.h"
#include "sidebar/logo_queue.h"
#include "epg/guide.h"
#include "preferences/preferences.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QListWidgetItem>

namespace sidebar {

sidebar::LogoQueue& Sidebar::_logos() {
    if (!_logo_queue) {
        _logo_queue = new sidebar::LogoQueue(
            channel_icons,
            [this](const QString& url, const core::RequestIdentity& identity, QObject* context,
                   sidebar::LogoQueue::Deliver deliver) -> QThread* {
                // The loader decodes and scales the logo to the row's box on
                // its own thread.
                auto* loader = new net::IconLoader(url, icon_cache_dir, identity,
                                                   QSize(app::CHANNEL_ICON_W, app::CHANNEL_ICON_H));
                connect(loader, &net::IconLoader::iconReady, context,
                        [deliver](const QString& u, const QString& path, const QImage& image) { deliver(u, path, image); });
                return loader;
            },
            [this](const sidebar::LogoRow& row, const QIcon& icon, bool with_widget) {
                QListWidgetItem* item = _logo_row_item(row);
                if (!item) return;  // the row has left the list meanwhile
                item->setIcon(icon);
                if (with_widget) _apply_item_widget_icon(item, icon);
            },
            [this](const QImage& image) { return _make_channel_icon(image); },
            [this] {
                return net::IconLoader::identity_for_logos(
                    settings().request_identity(services().preferences()._active_identity()));
            },
            this);
        // Quitting waits a moment for detached loaders, as closing the window does.
        connect(qApp, &QCoreApplication::aboutToQuit, _logo_queue, [queue = QPointer(_logo_queue)] {
            if (queue) queue->shutdown(100);
        });
        _logo_queue->default_icon = default_icon_;
    }
    return *_logo_queue;
}

QListWidgetItem* Sidebar::_logo_row_item(const sidebar::LogoRow& row) {
    if (!ui().sidebar || row.row < 0 || row.row >= ui().sidebar->count()) return nullptr;
    QListWidgetItem* item = ui().sidebar->item(row.row);
    if (!item || item->data(sidebar::LOGO_TOKEN_ROLE).toULongLong() != row.token) return nullptr;
    return item;
}

void Sidebar::queue_icon(const QString& logo_url, QListWidgetItem* list_item) {
    if (logo_url.isEmpty() || !list_item) return;
    if (const auto it = channel_icons.find(logo_url); it != channel_icons.end()) {
        list_item->setIcon(it->second);
        _apply_item_widget_icon(list_item, it->second);
        return;
    }
    sidebar::LogoQueue& queue = _logos();
    const quint64 token = queue.next_token();
    list_item->setData(sidebar::LOGO_TOKEN_ROLE, QVariant::fromValue<qulonglong>(token));
    const int row = ui().sidebar ? ui().sidebar->row(list_item) : -1;
    queue.queue_icon(logo_url, sidebar::LogoRow{row, token});
}

void Sidebar::start_icon_queue() { _logos().start_icon_queue(); }

void Sidebar::process_icon_queue() { _logos().process_icon_queue(); }

void Sidebar::on_icon_ready(const QString& logo_url, const QString& file_path, const QImage& image) {
    _logos().on_icon_ready(logo_url, file_path, image);
}

void Sidebar::on_loader_finished(const QString& logo_url) { _logos().on_loader_finished(logo_url); }

void Sidebar::clear_icon_queue() {
    if (_logo_queue) _logo_queue->clear_icon_queue();
}

void Sidebar::_cleanup_abandoned_loaders() {
    if (_logo_queue) _logo_queue->cleanup_abandoned_loaders();
}

std::optional<QIcon> Sidebar::_make_channel_icon(const QString& source) {
    // Decoded within the image limits, straight to the logo box; a hostile
    // file gets no icon. Only the small placeholder is read here, on the GUI
    // thread: downloaded logos come decoded from their loaders.
    return _make_channel_icon(net::decode_image(source, QSize(app::CHANNEL_ICON_W, app::CHANNEL_ICON_H)));
}

std::optional<QIcon> Sidebar::_make_channel_icon(const QImage& source) {
    // An image already fitted to the box costs no scaling here.
    const QSize box(app::CHANNEL_ICON_W, app::CHANNEL_ICON_H);
    const QImage fitted = net::fit_image(source, box);
    if (fitted.isNull()) return std::nullopt;
    // Every icon, logo or placeholder, is the whole box wide, the picture
    // centred in it: a row's text starts after the icon's own width, so
    // narrower icons would set rows' texts at different places.
    QImage padded(box, QImage::Format_ARGB32_Premultiplied);
    padded.fill(Qt::transparent);
    {
        QPainter painter(&padded);
        painter.drawImage(QPoint((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
    }
    const QPixmap pixmap = QPixmap::fromImage(padded);
    if (pixmap.isNull()) return std::nullopt;
    return QIcon(pixmap);
}

void Sidebar::_apply_item_widget_icon(QListWidgetItem* list_item, const std::optional<QIcon>& icon) {
    if (!ui().sidebar || !list_item) return;
    QWidget* widget = ui().sidebar->itemWidget(list_item);
    if (!is_guide_row_widget(widget)) return;
    const QIcon chosen = icon && !icon->isNull() ? *icon : list_item->icon();
    if (chosen.isNull()) return;
    auto* label = widget->findChild<QLabel*>(QStringLiteral("iconLabel"));
    const QPixmap pixmap = chosen.pixmap(label ? label->size() : QSize(app::CHANNEL_ICON_W, app::CHANNEL_ICON_H));
    if (pixmap.isNull()) return;
    services().guide()._set_sidebar_epg_icon(widget, std::nullopt, pixmap);
    take_row_icon(list_item);
}

}  // namespace sidebar
