// Updates and the distribution channel: whether this is the Mac App Store
// build, and the one update check a few seconds after start that announces a
// newer verified release once per run. A child of the main window; GUI
// thread. The feed is fetched by a worker on its own thread.
#pragma once

#include "core/json.h"
#include "platform/channel.h"
#include "updates/signed_blocks.h"
#include "area/area.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QMessageBox;

namespace net {
class JsonObjectFetcher;
}

namespace updates {

class Updates : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Updates(window::WindowServices& services, QObject* parent);

    // True when running as the Mac App Store distribution; asked once.
    bool is_store_build() const { return _store_build; }
    // The policy's feed, fetched in the background; nothing without a feed.
    void _check_for_update();
    void start_check(const QString& url);
    // A fetched feed document: read as a signed block, verified, compared,
    // announced when newer.
    void _on_appcast_fetched(const Json& document);
    // The non-modal notice, at most once per run.
    void _notify_update(const QString& version, const QString& url);

private:
    bool _store_build = false;
    QPointer<net::JsonObjectFetcher> _appcast_fetcher;
    bool _update_notified = false;
    QPointer<QMessageBox> notice_;
    // The running process's policy and the build's keys; tests replace them.
    std::function<platform::distribution::UpdatePolicy()> policy_source_;
    Verifier verifier_;
    // Opens an address in the system browser; tests replace it.
    std::function<bool(const QUrl&)> open_url_;

    TAVRIN_AREA_TESTS;
};

}  // namespace updates
