// The Stream Information dialog in the whole window with real libmpv under
// Xvfb: the refusal without a stream, one dialog per window, the live
// refresh that follows the active player, Copy, and closing with the window.
#include "config/sources.h"
#include "window/main_window.h"
#include "playback/playback.h"
#include "streaminfo/stream_info_dialog.h"
#include "streaminfo/streaminfo.h"
#include "area/ui.h"

#include "config/config_store.h"
#include "multiview/channel_picker_loader.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "player/video_options.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

class TestStreamInfoWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    static QString report_text(streaminfo::StreamInfoDialog* d) { return d ? d->browser->toPlainText() : QString(); }
    // Whether the idle clip's player has its video output up (or has none
    // to bring up).
    static bool idle_clip_output_settled(MainWindow& w) {
        const player::PlaceholderVideoWidget* idle = w.ui().videoPlaceholderVideo;
        if (idle == nullptr || idle->player == nullptr) return idle == nullptr || idle->destroyed();
        return !idle->player->get_string(QStringLiteral("current-vo")).value_or(QString()).isEmpty();
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
    }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::LoopbackServer>();
        server_->route_file(QStringLiteral("/multi.mkv"), support::clip("multi.mkv"), "video/x-matroska");
        server_->route_file(QStringLiteral("/clip.ts"), support::clip("clip.ts"), "video/mp2t");
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    void nothing_plays_no_dialog() {
        auto w = support::shown_window();
        // libX11 can corrupt its heap when one player closes its display
        // while another opens one: the idle clip's output comes up first.
        QTRY_VERIFY_WITH_TIMEOUT(idle_clip_output_settled(*w), 15000);
        w->ui().videoWidget->cleanup();  // no player at all
        w->ui().streamInfoAction->trigger();
        QCOMPARE(prompts_->calls.size(), 1);
        QCOMPARE(prompts_->calls[0].kind, QStringLiteral("information"));
        QCOMPARE(prompts_->calls[0].title, QStringLiteral("Stream Info"));
        QCOMPARE(prompts_->calls[0].text, QStringLiteral("No active stream."));
        QVERIFY(w->streaminfo()._stream_info_dialog.isNull());
    }

    // One dialog that refreshes every second from the player playing now,
    // and copies the masked report as plain text.
    void live_report_copy_and_close() {
        auto w = support::shown_window();
        const QString url = server_->url(QStringLiteral("/multi.mkv")) + QStringLiteral("?token=s3cret");
        w->playback()._play_channel(url, QStringLiteral("Multi"));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 15000);

        w->ui().streamInfoAction->trigger();
        QPointer<streaminfo::StreamInfoDialog> dialog = w->streaminfo()._stream_info_dialog;
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Stream Information"));
        QVERIFY(dialog->minimumHeight() == 760 && dialog->minimumWidth() == 360);
        QCOMPARE(dialog->size(), QSize(576, 864));  // 0.3 and 0.8 of the 1920x1080 screen
        w->ui().streamInfoAction->trigger();  // asked again: the same dialog
        QCOMPARE(w->streaminfo()._stream_info_dialog.data(), dialog.data());
        QVERIFY(prompts_->calls.isEmpty());

        QTRY_VERIFY_WITH_TIMEOUT(report_text(dialog).contains(QStringLiteral("320x240")), 5000);
        const QString text = report_text(dialog);
        QVERIFY2(text.contains(QStringLiteral("token=***")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("s3cret")));
        QVERIFY2(text.contains(QStringLiteral("h264")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("48.0 KHz")) || text.contains(QStringLiteral("44.1 KHz")), qPrintable(text));

        // A new channel: the next refresh describes it.
        const QString second = server_->url(QStringLiteral("/clip.ts"));
        w->playback()._play_channel(second, QStringLiteral("Second"));
        QTRY_VERIFY_WITH_TIMEOUT(report_text(dialog).contains(second), 5000);

        dialog->copy_btn->click();
        QCOMPARE(QApplication::clipboard()->text(), dialog->browser->toPlainText());
        QVERIFY(QApplication::clipboard()->text().contains(second));
        QVERIFY(dialog->copied_label->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->copied_label->isVisible(), 8000);

        // Closing the main window takes the dialog with it.
        w->close();
        QTRY_VERIFY(dialog.isNull());
    }

    // A channel picked in the multi-view picker plays from the short address
    // server/user/password/id; a playlist may carry a saved account's login
    // in a path of its own. Neither shows the login, nor copies it.
    void account_logins_stay_masked_data() {
        QTest::addColumn<QString>("path");  // empty: the picker's address
        QTest::addColumn<QString>("kept");
        QTest::newRow("picker address") << QString() << QStringLiteral("/***/***/77");
        QTest::newRow("account login in a playlist path") << QStringLiteral("/hls/alice/pa55-W0rd/77.ts")
                                                          << QStringLiteral("/hls/***/***/77.ts");
    }
    void account_logins_stay_masked() {
        QFETCH(QString, path);
        QFETCH(QString, kept);
        const Json account{{"name", "Mine"}, {"server", core::ss(server_->base_url())}, {"username", "alice"},
                           {"password", "pa55-W0rd"}};
        const QString url = path.isEmpty() ? multiview::xtream_live_url(xtream::login_of(config::read_account(account)), QStringLiteral("77")) : server_->url(path);
        server_->route_file(QUrl(url).path(), support::clip("clip.ts"), "video/mp2t");
        auto w = support::shown_window();
        w->settings()._update_config_value("xtreamAccounts", Json::array({account}));
        w->playback()._play_channel(url, QStringLiteral("Picked"));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 15000);

        w->ui().streamInfoAction->trigger();
        QPointer<streaminfo::StreamInfoDialog> dialog = w->streaminfo()._stream_info_dialog;
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(report_text(dialog).contains(kept), 5000);
        const QString text = report_text(dialog);
        QVERIFY2(!text.contains(QStringLiteral("pa55-W0rd")) && !text.contains(QStringLiteral("alice")), qPrintable(text));
        dialog->copy_btn->click();
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.contains(kept));
        QVERIFY2(!copied.contains(QStringLiteral("pa55-W0rd")) && !copied.contains(QStringLiteral("alice")), qPrintable(copied));
        w->close();
    }

    // The dialog reports on whichever player its owner names at each
    // refresh (the active multi-view cell follows this way).
    void follows_the_active_player() {
        auto w = support::shown_window();
        w->playback()._play_channel(server_->url(QStringLiteral("/multi.mkv")), QStringLiteral("Multi"));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 15000);
        player::MPVWidget other;
        other.resize(320, 240);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        other.play(server_->url(QStringLiteral("/clip.ts")));
        QTRY_VERIFY_WITH_TIMEOUT(other.playback_started, 15000);

        bool second = false;
        player::MPVWidget* main_video = w->ui().videoWidget;
        auto* dialog = new streaminfo::StreamInfoDialog(
            [&]() -> streaminfo::PlayerInfo {
                player::MPVWidget* v = second ? &other : main_video;
                return {v->player, v->current_url};
            },
            [](const QString& kind, const QVariant& id) -> QString { return kind + id.toString(); }, {});
        QPointer<streaminfo::StreamInfoDialog> guard(dialog);
        dialog->show();
        QVERIFY(report_text(dialog).contains(QStringLiteral("multi.mkv")));
        QVERIFY(report_text(dialog).contains(QStringLiteral("eng, deu")));  // both audio tracks listed
        second = true;
        QTRY_VERIFY_WITH_TIMEOUT(report_text(dialog).contains(QStringLiteral("clip.ts")), 5000);
        dialog->close();
        QTRY_VERIFY(guard.isNull());
        other.cleanup();
    }
};

QTEST_MAIN(TestStreamInfoWindow)
#include "test_streaminfo_window.moc"
