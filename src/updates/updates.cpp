#include "updates/updates.h"

#include "app_base/constants.h"
#include "core/diagnostics.h"
#include "net/json_fetchers.h"
#include "updates/release.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace updates {

Updates::Updates(window::WindowServices& services, QObject* parent)
    : QObject(parent),
      window::Area(services),
      _store_build(platform::distribution::is_mac_appstore()),
      policy_source_([] { return platform::distribution::update_policy(); }),
      open_url_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

void Updates::_check_for_update() {
    const platform::distribution::UpdatePolicy policy = policy_source_();
    if (!policy.appcast_url) return;
    // Without a trusted key no feed can verify: no need to ask the site.
    if (verifier_.keys.empty()) {
        core::debug_print(QStringLiteral("[UPDATE] no signing keys in this build; no check"));
        return;
    }
    start_check(*policy.appcast_url);
}

void Updates::start_check(const QString& url) {
    auto* fetcher = new net::JsonObjectFetcher(url, 5.0);
    // A failed fetch ends the check without a trace: error stays unconnected.
    connect(fetcher, &net::JsonObjectFetcher::resultReady, this, &Updates::_on_appcast_fetched);
    _appcast_fetcher = fetcher;
    fetcher->start();
}

void Updates::_on_appcast_fetched(const Json& document) {
    const platform::distribution::UpdatePolicy policy = policy_source_();
    const auto block = read_signed_block(document);
    const VerifiedManifest manifest =
        block ? verifier_.verify_manifest(*block, policy.appcast_kind) : VerifiedManifest(std::unexpected(block.error()));
    const std::optional<Release> release = newer_release(manifest, policy, QString(app::VERSION),
                                                         [](const QString& line) { core::debug_print(line); });
    if (release) _notify_update(release->version, release->url);
}

void Updates::_notify_update(const QString& version, const QString& url) {
    if (_update_notified) return;
    // Used up before the box exists, so a failure while building it still
    // keeps the run to one notice.
    _update_notified = true;
    auto* box = new QMessageBox(window_widget());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Quarvo Player"));
    QString text = QCoreApplication::translate("MainWindow", "A new version is available: {v}. You are running {c}.");
    text.replace(QStringLiteral("{v}"), version);
    text.replace(QStringLiteral("{c}"), QString(app::VERSION));
    // The version comes from the feed: shown as the text it is.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    QPushButton* download = box->addButton(QCoreApplication::translate("MainWindow", "Download"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Close);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    const QPointer<QPushButton> download_button(download);
    const QPointer<Updates> self(this);
    connect(box, &QMessageBox::buttonClicked, box, [self, download_button, url](QAbstractButton* clicked) {
        if (self && clicked != nullptr && clicked == download_button.data()) self->open_url_(QUrl(url));
    });
    notice_ = box;
    box->show();
}

}  // namespace updates
