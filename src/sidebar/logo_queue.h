// The channel-logo queue of the sidebar: rows are handed in with a logo URL,
// a 50 ms timer starts at most `max_concurrent_loaders` loaders at a time,
// results fill the memory cache and every row waiting for that URL. Rows are
// referred to by a guarded handle (row index plus a token stored on the row),
// never by pointer, so a list rebuilt meanwhile is never touched. Loaders are
// made by a factory, which keeps this class free of the network and lets the
// tests drive it. The loaders decode and scale the logos on their own
// threads: the GUI thread only turns a finished small image into an icon.
// GUI thread; loaders run in their own threads.
#pragma once

#include "core/http_client.h"
#include "core/request_identity.h"
#include "core/json.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace sidebar {

// Item data role holding a row's logo token (a qulonglong).
inline constexpr int LOGO_TOKEN_ROLE = Qt::UserRole + 64;
inline constexpr int ICON_QUEUE_INTERVAL_MS = 50;
inline constexpr int ABANDONED_CLEANUP_DELAY_MS = 100;

// A row as the queue remembers it: its index and the token stored on it when
// it was handed in. The window checks both before it touches the row.
struct LogoRow {
    int row = -1;
    quint64 token = 0;
    friend bool operator==(const LogoRow&, const LogoRow&) = default;
};

// The rows waiting for each logo URL. A whole large playlist queues a row for
// nearly every channel: the rows of one URL are chained through one growing
// array and the URLs kept in a hash, so queueing and emptying make a few large
// blocks instead of several small ones per row (the heap would otherwise sort
// through hundreds of thousands of them inside the next large allocation).
class PendingRows {
public:
    // Adds `row` under `url`; true when the URL was not waiting yet.
    bool add(const QString& url, const LogoRow& row);
    // The rows waiting for `url`, in the order they came; the URL waits no more.
    std::vector<LogoRow> take(const QString& url);
    bool empty() const { return chains_.isEmpty(); }
    std::size_t size() const { return static_cast<std::size_t>(chains_.size()); }
    void clear();

private:
    struct Chain {
        int first = -1;
        int last = -1;
    };
    struct Link {
        LogoRow row;
        int next = -1;
    };
    QHash<QString, Chain> chains_;
    std::vector<Link> links_;
};

class LogoQueue final : public QObject {
    Q_OBJECT
public:
    // Delivers a loader's result: (logo URL, cached file path or "", the
    // logo decoded to its shown size or a null image).
    using Deliver = std::function<void(const QString&, const QString&, const QImage&)>;
    // Makes and wires (but does not start) a parentless loader thread for a
    // URL; it calls `deliver` on the GUI thread through a connection whose
    // context is `context`.
    using LoaderFactory =
        std::function<QThread*(const QString& url, const core::RequestIdentity& identity, QObject* context, Deliver deliver)>;
    // Shows `icon` on a row (when it still exists); `with_widget` also puts it
    // into the row's guide widget.
    using RowApplier = std::function<void(const LogoRow& row, const QIcon& icon, bool with_widget)>;
    // An icon from a loader's decoded logo (never null); nullopt when none
    // can be made.
    using IconMaker = std::function<std::optional<QIcon>(const QImage& image)>;
    // The identity the loaders of one tick go out with.
    using IdentityProvider = std::function<core::RequestIdentity()>;

    LogoQueue(std::map<QString, QIcon>& channel_icons, LoaderFactory factory, RowApplier applier, IconMaker maker,
              IdentityProvider identity, QObject* parent = nullptr);
    ~LogoQueue() override;

    void queue_icon(const QString& logo_url, const LogoRow& row);
    void start_icon_queue();
    void process_icon_queue();
    void on_icon_ready(const QString& logo_url, const QString& file_path, const QImage& image);
    void on_loader_finished(const QString& logo_url);
    void clear_icon_queue();
    void cleanup_abandoned_loaders();
    // Window closing: stop the timer, clear, then wait up to `wait_ms` for
    // each detached loader still running.
    void shutdown(int wait_ms = 100);

    // A fresh token for a row being handed in.
    quint64 next_token() { return ++token_counter_; }

    std::map<QString, QIcon>& channel_icons;
    std::optional<QIcon> default_icon;
    int max_concurrent_loaders = 5;
    QStringList icon_queue;
    PendingRows pending_items;
    std::map<QString, QPointer<QThread>> active_loaders;
    QList<QPointer<QThread>> abandoned_loaders;
    QTimer icon_queue_timer;

private:
    void serve_rows(std::vector<LogoRow> rows, const QIcon& icon, bool with_widget);

    LoaderFactory factory_;
    RowApplier applier_;
    IconMaker maker_;
    IdentityProvider identity_;
    quint64 generation_ = 0;  // bumped by every clear; older loaders' results are dropped
    quint64 token_counter_ = 0;
};

}  // namespace sidebar
