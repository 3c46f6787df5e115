// The update check in the whole window (no video), against a loopback feed
// signed with an ephemeral key: one notice about 3 s after start for a newer
// release, none for a tampered feed.
#include "window/main_window.h"
#include "updates/updates.h"

#include "signing.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

QList<QMessageBox*> notices(MainWindow& w) {
    QList<QMessageBox*> out;
    for (QMessageBox* box : w.findChildren<QMessageBox*>())
        if (box->isVisible() && box->windowTitle() == QStringLiteral("Quarvo Player")) out << box;
    return out;
}

}  // namespace

class TestUpdatesWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    std::unique_ptr<support::LoopbackServer> server_;
    support::TestKey key_ = support::TestKey::make();

    QByteArray feed(const std::string& version, bool tamper) {
        const std::string url = server_->url(QStringLiteral("/download/Quarvo-%1.AppImage").arg(QString::fromStdString(version)))
                                    .toStdString();
        const std::string payload =
            Json{{"v", 1}, {"issued_at", 1700000000}, {"kind", "appcast"}, {"version", version}, {"url", url}}.dump();
        std::string sent = payload;
        if (tamper) sent.replace(sent.find(version), version.size(), "99.0.0");
        return QByteArray::fromStdString(support::block(sent, Json::array({key_.signature(payload)})).dump());
    }

    // A window whose check reads the loopback feed and trusts the test key;
    // set before the event loop runs, so before the 3 s timer fires.
    std::unique_ptr<MainWindow> window() {
        auto w = support::window_without_video();
        updates::Updates& u = w->updates();
        const QString feed_url = server_->url(QStringLiteral("/latest.json"));
        const QString prefix = server_->url(QStringLiteral("/download/"));
        u.policy_source_ = [feed_url, prefix] {
            return platform::distribution::UpdatePolicy{feed_url, QStringLiteral("appcast"), prefix, QString()};
        };
        u.verifier_.keys = {key_.entry()};
        return w;
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::LoopbackServer>();
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    void newer_release_announced_once() {
        server_->route(QStringLiteral("/latest.json"), support::Response::with_body(feed("1.32.0", false), "application/json"));
        QElapsedTimer since;
        since.start();
        auto w = window();
        QTRY_VERIFY_WITH_TIMEOUT(notices(*w).size() == 1, 20000);
        // Not before the three seconds after start (a coarse timer, which Qt
        // may fire up to 5% early).
        QVERIFY(since.elapsed() >= 2850);
        QCOMPARE(server_->hits(QStringLiteral("/latest.json")), 1);
        QMessageBox* box = notices(*w).first();
        QCOMPARE(box->text(), QStringLiteral("A new version is available: 1.32.0. You are running 1.31.1."));
        QVERIFY(!box->isModal());
        // A second newer feed in the same run shows nothing more.
        w->updates()._on_appcast_fetched(*core::parse_json(feed("1.33.0", false)));
        QCOMPARE(notices(*w).size(), 1);
        QList<QUrl> opened;
        w->updates().open_url_ = [&opened](const QUrl& url) {
            opened << url;
            return true;
        };
        // Close deletes the box and opens nothing.
        const QPointer<QMessageBox> gone(box);
        box->button(QMessageBox::Close)->click();
        QTRY_VERIFY(gone.isNull());
        QVERIFY(opened.isEmpty());

        // Download opens exactly the verified address.
        w->updates()._update_notified = false;
        w->updates()._notify_update(QStringLiteral("1.32.0"), server_->url(QStringLiteral("/download/Quarvo-1.32.0.AppImage")));
        QCOMPARE(notices(*w).size(), 1);
        for (QAbstractButton* b : notices(*w).first()->buttons())
            if (b->text() == QStringLiteral("Download")) b->click();
        QCOMPARE(opened, QList<QUrl>{QUrl(server_->url(QStringLiteral("/download/Quarvo-1.32.0.AppImage")))});
    }

    // A document that is no signed block is refused at the door, before the
    // verifier is asked to get ready.
    void document_of_another_shape_shows_nothing() {
        auto w = window();
        int asked = 0;
        w->updates().verifier_.ready = [&asked] {
            ++asked;
            return true;
        };
        for (const char* document : {"{}", "[]", R"({"payload": 5, "signatures": [{}]})",
                                     R"({"payload": "{}", "signatures": []})", R"({"payload": "{}", "signatures": {}})"}) {
            w->updates()._on_appcast_fetched(*core::parse_json(std::string_view(document)));
            QCOMPARE(asked, 0);
        }
        QVERIFY(notices(*w).isEmpty());
        w->updates()._on_appcast_fetched(*core::parse_json(feed("1.32.0", false)));
        QCOMPARE(asked, 1);
        QCOMPARE(notices(*w).size(), 1);
    }

    void tampered_feed_shows_nothing() {
        server_->route(QStringLiteral("/latest.json"), support::Response::with_body(feed("1.32.0", true), "application/json"));
        auto w = window();
        QTRY_VERIFY_WITH_TIMEOUT(server_->hits(QStringLiteral("/latest.json")) == 1, 20000);
        // The worker lets go of itself once it has handed over the document.
        QTRY_VERIFY_WITH_TIMEOUT(w->updates()._appcast_fetcher.isNull(), 20000);
        QCoreApplication::processEvents();
        QVERIFY(notices(*w).isEmpty());
        QVERIFY(!w->updates()._update_notified);
    }
};

QTEST_MAIN(TestUpdatesWindow)
#include "test_updates_window.moc"
