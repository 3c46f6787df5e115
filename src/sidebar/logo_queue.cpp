#include "sidebar/logo_queue.h"

#include "core/pool.h"

#include <utility>

namespace sidebar {

namespace {

// Queues this long are emptied on a pool thread: freeing tens of thousands
// of entries would hold the GUI thread.
constexpr std::size_t FREE_ELSEWHERE_FROM = 2000;

}  // namespace

bool PendingRows::add(const QString& url, const LogoRow& row) {
    const int at = static_cast<int>(links_.size());
    links_.push_back(Link{row, -1});
    auto it = chains_.find(url);
    if (it == chains_.end()) {
        chains_.insert(url, Chain{at, at});
        return true;
    }
    links_[static_cast<std::size_t>(it->last)].next = at;
    it->last = at;
    return false;
}

std::vector<LogoRow> PendingRows::take(const QString& url) {
    std::vector<LogoRow> rows;
    const auto it = chains_.constFind(url);
    if (it == chains_.cend()) return rows;
    for (int at = it->first; at >= 0; at = links_[static_cast<std::size_t>(at)].next)
        rows.push_back(links_[static_cast<std::size_t>(at)].row);
    chains_.erase(it);
    if (chains_.isEmpty()) links_.clear();
    return rows;
}

void PendingRows::clear() {
    chains_.clear();
    links_ = {};
}

LogoQueue::LogoQueue(std::map<QString, QIcon>& icons, LoaderFactory factory, RowApplier applier, IconMaker maker,
                     IdentityProvider identity, QObject* parent)
    : QObject(parent), channel_icons(icons), factory_(std::move(factory)), applier_(std::move(applier)),
      maker_(std::move(maker)), identity_(std::move(identity)) {
    icon_queue_timer.setInterval(ICON_QUEUE_INTERVAL_MS);
    icon_queue_timer.setSingleShot(false);
    connect(&icon_queue_timer, &QTimer::timeout, this, &LogoQueue::process_icon_queue);
}

LogoQueue::~LogoQueue() {
    // Loaders delete themselves when their threads end; nothing may call back.
    for (auto& [url, loader] : active_loaders)
        if (loader) disconnect(loader, nullptr, this, nullptr);
}

void LogoQueue::queue_icon(const QString& logo_url, const LogoRow& row) {
    if (logo_url.isEmpty()) return;
    if (const auto it = channel_icons.find(logo_url); it != channel_icons.end()) {
        const QIcon icon = it->second;
        serve_rows({row}, icon, true);
        return;
    }
    if (pending_items.add(logo_url, row)) icon_queue.append(logo_url);
}

void LogoQueue::start_icon_queue() {
    if (!icon_queue.isEmpty() || !active_loaders.empty()) icon_queue_timer.start();
}

void LogoQueue::process_icon_queue() {
    const core::RequestIdentity identity = identity_ ? identity_() : core::RequestIdentity{};
    while (!icon_queue.isEmpty() && static_cast<int>(active_loaders.size()) < max_concurrent_loaders) {
        const QString url = icon_queue.takeFirst();
        if (const auto it = channel_icons.find(url); it != channel_icons.end()) {
            serve_rows(pending_items.take(url), it->second, false);
            continue;
        }
        if (active_loaders.contains(url)) continue;
        const quint64 generation = generation_;
        QPointer<LogoQueue> self(this);
        Deliver deliver = [self, generation](const QString& u, const QString& path, const QImage& image) {
            if (self && self->generation_ == generation) self->on_icon_ready(u, path, image);
        };
        QThread* loader = factory_ ? factory_(url, identity, this, std::move(deliver)) : nullptr;
        if (!loader) continue;
        connect(loader, &QThread::finished, loader, &QObject::deleteLater);
        connect(loader, &QThread::finished, this, [this, url, generation] {
            if (generation_ == generation) on_loader_finished(url);
        });
        active_loaders[url] = loader;
        loader->start();
    }
    if (icon_queue.isEmpty() && active_loaders.empty()) icon_queue_timer.stop();
}

void LogoQueue::on_loader_finished(const QString& logo_url) { active_loaders.erase(logo_url); }

void LogoQueue::on_icon_ready(const QString& logo_url, const QString& file_path, const QImage& image) {
    std::optional<QIcon> icon;
    if (!file_path.isEmpty() && !image.isNull() && maker_) icon = maker_(image);
    if (icon && icon->isNull()) icon.reset();
    if (icon) channel_icons[logo_url] = *icon;
    std::vector<LogoRow> rows = pending_items.take(logo_url);
    if (icon)
        serve_rows(std::move(rows), *icon, true);
    else if (default_icon && !default_icon->isNull())
        serve_rows(std::move(rows), *default_icon, true);
}

void LogoQueue::serve_rows(std::vector<LogoRow> rows, const QIcon& icon, bool with_widget) {
    if (!applier_) return;
    for (const LogoRow& row : rows) {
        applier_(row, icon, with_widget);
    }
}

void LogoQueue::clear_icon_queue() {
    icon_queue_timer.stop();
    if (pending_items.size() >= FREE_ELSEWHERE_FROM) {
        core::destroy_on_pool(std::pair(std::exchange(icon_queue, {}), std::exchange(pending_items, {})));
    } else {
        icon_queue.clear();
        pending_items.clear();
    }
    ++generation_;
    for (auto& [url, loader] : active_loaders) {
        if (!loader) continue;
        disconnect(loader, nullptr, this, nullptr);
        abandoned_loaders.append(loader);
    }
    active_loaders.clear();
    QTimer::singleShot(ABANDONED_CLEANUP_DELAY_MS, this, &LogoQueue::cleanup_abandoned_loaders);
}

void LogoQueue::cleanup_abandoned_loaders() {
    // A finished loader has deleted itself (its pointer is null) or is about to.
    abandoned_loaders.removeIf([](const QPointer<QThread>& t) { return !t || (!t->isRunning() && t->isFinished()); });
}

void LogoQueue::shutdown(int wait_ms) {
    icon_queue_timer.stop();
    clear_icon_queue();
    for (const QPointer<QThread>& t : std::as_const(abandoned_loaders))
        if (t && t->isRunning()) t->wait(wait_ms);
}

}  // namespace sidebar
