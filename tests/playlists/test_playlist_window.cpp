// The playlist area inside the real main window, against the loopback HTTP
// server under Xvfb: opening by URL, the cache with its background refresh
// that keeps the user's place, failures that keep the old list, the header's
// age, reload and stop, newest-opening-wins, logos and the context menu.
#include "window/main_window.h"
#include "config/config_store.h"
#include "app_base/translations.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "sidebar/guide_row_marker.h"
#include "sidebar/logo_queue.h"

#include "core/clock.h"
#include "json_text.h"
#include "net/playlist_fetch.h"
#include "playlists/cache_folder.h"
#include "sidebar/eliding_button.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "area/window_support.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>


namespace {

// The window's own video player may hold the event loop for seconds while
// it starts; waits allow for it.
constexpr int LONG = 30000;

QByteArray playlist(int sport_channels, const QString& logo_base = {}, const QString& tag = {}) {
    QByteArray out = "#EXTM3U\n";
    out += "#EXTINF:-1 tvg-id=\"n1\" group-title=\"News\",News One" + tag.toUtf8() + "\nhttp://streams/n1\n";
    out += "#EXTINF:-1 tvg-id=\"n2\" group-title=\"News\",News Two\nhttp://streams/n2\n";
    for (int i = 0; i < sport_channels; ++i) {
        QByteArray logo;
        if (!logo_base.isEmpty()) logo = " tvg-logo=\"" + logo_base.toUtf8() + (i % 2 ? "/bad.png" : "/logo.png") + "\"";
        out += "#EXTINF:-1" + logo + " group-title=\"Sport\",Sport " + QByteArray::number(i) + "\nhttp://streams/s" +
               QByteArray::number(i) + "\n";
    }
    return out;
}

QByteArray png_bytes() {
    QImage image(96, 56, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}


void age_file(const QString& path, qint64 seconds) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

support::Response status_only(int status) {
    support::Response r;
    r.status = status;
    return r;
}

QStringList menu_texts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) out << (a->isSeparator() ? u"-"_qs : a->text());
    return out;
}

}  // namespace

class PlaylistWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<MainWindow> w_;

    void save_entry(const QString& name, const QString& url) {
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        saved[core::ss(name)] = Json{{"mode", "url"}, {"value", core::ss(url)}};
        w_->settings()._update_config_value("savedPlaylists", saved);
    }
    Json entry(const QString& name) { return w_->settings()._get_config_dict("savedPlaylists")[core::ss(name)]; }
    int sidebar_rows() const { return w_->ui().sidebar->count(); }
    // Names of the category rows the sidebar lists, in order.
    QStringList category_rows() const {
        QStringList out;
        for (int i = 0; i < w_->ui().sidebar->count(); ++i) {
            const sidebar::RowTarget row = sidebar::row_target(w_->ui().sidebar->item(i)->data(Qt::UserRole));
            if (row.node && row.node->type == sidebar::RowNode::Type::Category) out << row.node->value;
        }
        return out;
    }
    int row_of_category(const QString& name) const {
        for (int i = 0; i < w_->ui().sidebar->count(); ++i) {
            const sidebar::RowTarget row = sidebar::row_target(w_->ui().sidebar->item(i)->data(Qt::UserRole));
            if (row.node && row.node->value == name) return i;
        }
        return -1;
    }
    // Opens `url` under `name` and waits until its categories are listed.
    void open_and_wait(const QString& url, const QString& name) {
        support::hold_stdin();
        w_->playlists().load_playlist_from_url(url, name);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists().current_playlist_source_ == url && !w_->playlists().categories().isEmpty(), LONG);
    }

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(u"rec"_qs));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(u"shots"_qs));
        server_ = std::make_unique<support::LoopbackServer>();
        w_ = support::window_without_video();
        w_->resize(1200, 800);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        server_.reset();
        home_.reset();
    }

    void url_playlist_opens_and_fills_the_sidebar() {
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(3), "audio/x-mpegurl"));
        const QString url = server_->url(u"/list.m3u"_qs);
        save_entry(u"Mine"_qs, url);
        open_and_wait(url, u"Mine"_qs);
        QCOMPARE(w_->playlists().categories(), (QStringList{u"News"_qs, u"Sport"_qs}));
        QCOMPARE(w_->playlists().channels_.size(), 5);
        QVERIFY(!w_->playlists().only_default_category_);
        QCOMPARE(category_rows(), (QStringList{u"News"_qs, u"Sport"_qs}));
        QCOMPARE(w_->playlists().current_playlist_name_, u"Mine"_qs);
        QCOMPARE(w_->playlists().current_playlist_key_, std::optional<QString>(u"Mine"_qs));
        QVERIFY(QFileInfo(w_->playlists()._playlist_cache_path(url)).isFile());
        QCOMPARE(core::loose_int(entry(u"Mine"_qs)["cache_channels"]).value_or(0), 5);
        QCOMPARE(core::to_qstring(entry(u"Mine"_qs)["cache_last_error"]), QString());
        QCOMPARE(core::to_qstring(w_->settings().config["lastPlaylistURL"]), url);
        QVERIFY(w_->ui().playlistHeader->isVisible());
        QCOMPARE(w_->ui().playlistAgeLabel->text(), u"Updated just now"_qs);
        QCOMPARE(w_->ui().playlistNameLabel->toolTip(), u"Mine\nOpen the playlist manager"_qs);
        auto* name_button = qobject_cast<ElidingButton*>(w_->ui().playlistNameLabel);
        QVERIFY(name_button);
        QCOMPARE(name_button->fullText(), u"Mine"_qs);

        // A fresh copy opens without the network.
        const int hits = server_->hits(u"/list.m3u"_qs);
        w_->playlists().current_playlist_source_.clear();
        open_and_wait(url, u"Mine"_qs);
        QTest::qWait(100);
        QCOMPARE(server_->hits(u"/list.m3u"_qs), hits);
    }

    void stale_copy_opens_at_once_and_refreshes_in_place() {
        const QString url = server_->url(u"/list.m3u"_qs);
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(200), "audio/x-mpegurl"));
        save_entry(u"Mine"_qs, url);
        open_and_wait(url, u"Mine"_qs);
        w_->sidebar().show_channels_for(u"Sport"_qs);
        QCoreApplication::processEvents();
        QScrollBar* bar = w_->ui().sidebar->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 50, LONG);
        bar->setValue(bar->maximum() / 2);
        const int scroll = bar->value();
        age_file(w_->playlists()._playlist_cache_path(url), 2 * 86400);

        // The refresh arrives slowly: the cached list must be there first.
        support::Response slow = support::Response::with_body(playlist(200, {}, u" HD"_qs), "audio/x-mpegurl");
        slow.drip_bytes = 2000;
        slow.drip_interval_ms = 40;
        server_->route(u"/list.m3u"_qs, slow);
        w_->playlists().current_playlist_source_.clear();
        w_->playlists().load_playlist_from_url(url, u"Mine"_qs);
        QTRY_COMPARE_WITH_TIMEOUT(w_->playlists().current_playlist_source_, url, LONG);
        QVERIFY(w_->playlists()._playlist_refresh_running());
        QCOMPARE(w_->playlists().channels_.first().name, std::optional<QString>(u"News One"_qs));  // the cached copy
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"Refreshing..."_qs, LONG);
        QCOMPARE(w_->ui().reloadPlaylistButton->toolTip(), u"Stop refreshing"_qs);

        // The user went back into Sport meanwhile, from a scrolled category
        // list; the refresh keeps them there.
        w_->sidebar()._playlist_category_scroll = 7;
        w_->sidebar().show_channels_for(u"Sport"_qs);
        QCoreApplication::processEvents();
        bar->setValue(scroll);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists().channels_.first().name == std::optional<QString>(u"News One HD"_qs), 20000);
        QCOMPARE(w_->sidebar().current_category_, std::optional<QString>(u"Sport"_qs));
        QVERIFY(!w_->sidebar().showing_categories_);
        QTRY_COMPARE_WITH_TIMEOUT(bar->value(), scroll, LONG);
        // The category list's late scroll restore has run, and left the
        // channel list where it was.
        QTRY_VERIFY_WITH_TIMEOUT(!w_->sidebar()._suppress_category_scroll_updates, LONG);
        QCOMPARE(bar->value(), scroll);
        QTRY_VERIFY_WITH_TIMEOUT(!w_->playlists()._playlist_refresh_running(), LONG);
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"Updated just now"_qs, LONG);
    }

    void failed_refresh_keeps_the_list() {
        const QString url = server_->url(u"/gone.m3u"_qs);
        server_->route(u"/gone.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        save_entry(u"Gone"_qs, url);
        open_and_wait(url, u"Gone"_qs);
        const QByteArray before = support::read_file(w_->playlists()._playlist_cache_path(url));
        support::Response not_found = status_only(404);
        not_found.reason = "<b>Gone</b>";  // a server's own words are no markup
        server_->route(u"/gone.m3u"_qs, not_found);
        w_->playlists().reload_current_playlist();
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"Playlist not found on the server"_qs, LONG);
        QVERIFY(w_->ui().playlistAgeLabel->toolTip().contains(u"404"_qs));
        QVERIFY(w_->ui().playlistAgeLabel->toolTip().contains(u"&lt;b&gt;Gone&lt;/b&gt;"_qs));
        QCOMPARE(w_->playlists().channels_.size(), 4);
        QCOMPARE(support::read_file(w_->playlists()._playlist_cache_path(url)), before);
        QVERIFY(core::to_qstring(entry(u"Gone"_qs)["cache_last_error"]).contains(u"404"_qs));

        // A server answering with a web page is no playlist either.
        server_->route(u"/gone.m3u"_qs, support::Response::with_body("<html><body>login</body></html>", "text/html"));
        QTRY_VERIFY_WITH_TIMEOUT(!w_->playlists()._playlist_refresh_running(), LONG);
        w_->playlists().reload_current_playlist();
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"The server did not return a playlist"_qs, LONG);
        QCOMPARE(support::read_file(w_->playlists()._playlist_cache_path(url)), before);

        // A playlist without a single channel is no update: the list, the
        // copy and its count stay.
        server_->route(u"/gone.m3u"_qs, support::Response::with_body("#EXTM3U\n#EXTINF:-1,A\n", "audio/x-mpegurl"));
        QTRY_VERIFY_WITH_TIMEOUT(!w_->playlists()._playlist_refresh_running(), LONG);
        w_->playlists().reload_current_playlist();
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"Could not refresh"_qs, LONG);
        QVERIFY(w_->ui().playlistAgeLabel->toolTip().replace(QChar::Nbsp, u' ').contains(u"No channels found"_qs));
        QCOMPARE(w_->playlists().channels_.size(), 4);
        QCOMPARE(support::read_file(w_->playlists()._playlist_cache_path(url)), before);
        QCOMPARE(core::loose_int(entry(u"Gone"_qs)["cache_channels"]).value_or(0), 4);
    }

    // A server that takes the connection and says nothing fails in seconds
    // (here a second, by default 30), in plain words, and the playlist that
    // was open stays open.
    void reload_right_after_a_refresh_ended_starts_a_new_one() {
        // On a busy machine the window learns late that a refresh's thread
        // has ended; the header already offers Reload, so a click must not
        // be swallowed by the ended refresh.
        const QString url = server_->url(u"/again.m3u"_qs);
        server_->route(u"/again.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        save_entry(u"Again"_qs, url);
        open_and_wait(url, u"Again"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), LONG);
        server_->route(u"/again.m3u"_qs, status_only(404));
        w_->playlists().reload_current_playlist();
        QCOMPARE(w_->playlists()._playlist_workers.size(), 1);
        auto* ended = qobject_cast<QThread*>(*w_->playlists()._playlist_workers.begin());
        QVERIFY(ended->wait(LONG));  // ended, its answer and its end still queued
        QVERIFY(!w_->playlists()._playlist_refresh_running());

        server_->route(u"/again.m3u"_qs, support::Response::with_body("<html><body>login</body></html>", "text/html"));
        w_->playlists().reload_current_playlist();
        QCOMPARE(w_->playlists()._playlist_workers.size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"The server did not return a playlist"_qs, LONG);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), LONG);
        QCOMPARE(w_->playlists().channels_.size(), 4);
    }

    void a_silent_server_fails_in_seconds_and_keeps_the_open_list() {
        support::PromptRecorder prompts;
        server_->route(u"/good.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        const QString good = server_->url(u"/good.m3u"_qs);
        save_entry(u"Good"_qs, good);
        open_and_wait(good, u"Good"_qs);
        QCOMPARE(w_->playlists().playlist_first_byte_timeout_, core::DEFAULT_FIRST_BYTE_TIMEOUT);
        support::Response silent;
        silent.stall = true;
        server_->route(u"/silent.m3u"_qs, silent);
        w_->playlists().playlist_first_byte_timeout_ = 1.0;
        w_->playlists().load_playlist_from_url(server_->url(u"/silent.m3u"_qs), u"Silent"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(prompts.count(u"warning"_qs) == 1, LONG);
        const support::PromptCall warning = prompts.calls.last();
        QCOMPARE(warning.title, u"Error"_qs);
        QVERIFY2(warning.text.startsWith(u"Failed to download playlist:\nThe server did not respond.\n"_qs),
                 qPrintable(warning.text));
        // The first-byte limit ended it, not the read time-out of minutes.
        QVERIFY2(warning.text.contains(u"no answer within 1.0s of connecting"_qs), qPrintable(warning.text));
        QCOMPARE(w_->playlists().current_playlist_source_, good);
        QCOMPARE(w_->playlists().channels_.size(), 4);
        QVERIFY(!w_->ui().loadingOverlay || !w_->ui().loadingOverlay->isVisible());
    }

    // A download that breaks off after its first megabytes is told as
    // such, not as a server out of reach.
    void a_download_cut_short_says_the_connection_broke() {
        support::PromptRecorder prompts;
        support::Response cut = support::Response::with_body(playlist(2) + QByteArray(4 << 20, '\n'), "audio/x-mpegurl");
        cut.close_after_bytes = 3 << 20;
        server_->route(u"/cut.m3u"_qs, cut);
        w_->playlists().load_playlist_from_url(server_->url(u"/cut.m3u"_qs), u"Cut"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(prompts.count(u"warning"_qs) == 1, LONG);
        const support::PromptCall warning = prompts.calls.last();
        QVERIFY2(warning.text.startsWith(u"Failed to download playlist:\nThe connection broke during the download.\n"_qs),
                 qPrintable(warning.text));
    }

    void error_texts_are_stored_without_credentials() {
        const QString url = server_->url(u"/get.php?username=alice&password=s3cret"_qs);
        server_->route(u"/get.php"_qs, support::Response::with_body(playlist(1), "audio/x-mpegurl"));
        save_entry(u"Acc"_qs, url);
        open_and_wait(url, u"Acc"_qs);
        // A refresh still under way would take the reload's place (a reload
        // does not start a second one), and its answer is the good list.
        QTRY_VERIFY_WITH_TIMEOUT(!w_->playlists()._playlist_refresh_running(), LONG);
        server_->route(u"/get.php"_qs, status_only(403));
        w_->playlists().reload_current_playlist();
        QTRY_COMPARE_WITH_TIMEOUT(w_->ui().playlistAgeLabel->text(), u"The server rejected these credentials"_qs, LONG);
        const QString stored = core::to_qstring(entry(u"Acc"_qs)["cache_last_error"]);
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(u"s3cret"_qs));
        QVERIFY(!w_->ui().playlistAgeLabel->toolTip().contains(u"s3cret"_qs));
    }

    // A long message beside the name (a refresh that found no CA
    // certificates) takes a second line: the name stays whole, the message
    // is shown whole and the sidebar column keeps its width.
    void a_long_header_message_leaves_the_name_and_the_column_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_qs;
        QTest::newRow("German") << u"de"_qs;
    }
    void a_long_header_message_leaves_the_name_and_the_column() {
        QFETCH(QString, language);
        app::TranslationSources catalogues = app::TranslationSources::current();
        catalogues.folder = QStringLiteral(PROGRAM_CATALOGUES);
        QVERIFY(app::load_translation(QCoreApplication::instance(), language, catalogues));
        const auto english_again = qScopeGuard([] { app::load_translation(QCoreApplication::instance(), u"en"_qs); });
        w_->resize(1000, 700);
        const QString url = server_->url(u"/list.m3u"_qs);
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        save_entry(u"News and Sport"_qs, url);
        open_and_wait(url, u"News and Sport"_qs);
        auto* name = qobject_cast<ElidingButton*>(w_->ui().playlistNameLabel);
        QVERIFY(name != nullptr);
        QWidget* column = w_->ui().playlistHeader->parentWidget();
        QTRY_COMPARE(name->text(), u"News and Sport"_qs);
        const int width = column->width();

        const QString ca_error = u"The system's CA certificate file /etc/ssl/certs/ca-certificates.crt is missing or "
                                 "unreadable for url: https://127.0.0.1:9/list.m3u"_qs;
        const QString message = w_->playlists()._playlist_error_summary(ca_error);
        QVERIFY(message.contains(u"CA"_qs));
        w_->playlists()._show_playlist_header_message(message, 60000, ca_error);
        QLabel* age = w_->ui().playlistAgeLabel;
        // Whole: on one line in the label's width, or wrapped in its height.
        const auto message_whole = [&] {
            return age->fontMetrics().horizontalAdvance(message) <= age->width() ||
                   (age->wordWrap() && age->height() >= age->heightForWidth(age->width()));
        };
        const auto laid_out = [&] {
            return age->text() == message && message_whole() && name->text() == name->fullText() &&
                   column->width() == width;
        };
        QTRY_VERIFY2(laid_out(), qPrintable(QStringLiteral("name \"%1\", column %2 (was %3), message %4x%5")
                                                .arg(name->text()).arg(column->width()).arg(width)
                                                .arg(age->width()).arg(age->height())));
        // The message fits beside the name and the button.
        const QRect header = w_->ui().playlistHeader->rect();
        for (QWidget* part : {static_cast<QWidget*>(name), static_cast<QWidget*>(age)})
            QVERIFY(header.contains(QRect(part->mapTo(w_->ui().playlistHeader, QPoint(0, 0)), part->size())));
    }

    void header_age_and_stop_button() {
        const QString url = server_->url(u"/list.m3u"_qs);
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        open_and_wait(url, QString());  // unsaved: named after the host
        QCOMPARE(w_->playlists().current_playlist_name_, u"127.0.0.1:%1"_qs.arg(server_->port()));
        age_file(w_->playlists()._playlist_cache_path(url), 5 * 60 + 10);
        w_->playlists()._tick_playlist_age();
        QCOMPARE(w_->ui().playlistAgeLabel->text(), u"Updated 5 minutes ago"_qs);

        support::Response stalled = support::Response::with_body(playlist(2), "audio/x-mpegurl");
        stalled.stall_after_headers = true;
        server_->route(u"/list.m3u"_qs, stalled);
        w_->ui().reloadPlaylistButton->click();  // reload
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_refresh_running(), LONG);
        QCOMPARE(w_->ui().playlistAgeLabel->text(), u"Refreshing..."_qs);
        QCOMPARE(w_->ui().reloadPlaylistButton->property("busy").toString(), u"true"_qs);
        w_->ui().reloadPlaylistButton->click();  // stop
        QCOMPARE(w_->ui().playlistAgeLabel->text(), u"Refresh stopped"_qs);
        QCOMPARE(w_->ui().reloadPlaylistButton->toolTip(), u"Reload Playlist"_qs);
        QCOMPARE(w_->ui().reloadPlaylistButton->property("busy").toString(), u"false"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), 5000);
        QCOMPARE(w_->playlists().channels_.size(), 4);
        // A stopped refresh leaves no temporary file behind.
        const QStringList left = QDir(w_->playlists()._playlist_cache_dir()).entryList(QDir::Files);
        QCOMPARE(left.size(), 1);
    }

    void newest_opening_wins() {
        support::Response slow = support::Response::with_body(playlist(1, {}, u" Slow"_qs), "audio/x-mpegurl");
        slow.drip_bytes = 20;
        slow.drip_interval_ms = 30;
        server_->route(u"/slow.m3u"_qs, slow);
        server_->route(u"/fast.m3u"_qs, support::Response::with_body(playlist(1, {}, u" Fast"_qs), "audio/x-mpegurl"));
        w_->playlists().load_playlist_from_url(server_->url(u"/slow.m3u"_qs));
        w_->playlists().load_playlist_from_url(server_->url(u"/fast.m3u"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(w_->playlists().current_playlist_source_, server_->url(u"/fast.m3u"_qs), LONG);
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), 10000);
        // The older download still filled its cache, but the newer list stays.
        QVERIFY(QFileInfo(w_->playlists()._playlist_cache_path(server_->url(u"/slow.m3u"_qs))).isFile());
        QCOMPARE(w_->playlists().current_playlist_source_, server_->url(u"/fast.m3u"_qs));
        QCOMPARE(w_->playlists().channels_.first().name, std::optional<QString>(u"News One Fast"_qs));
    }

    void logos_with_default_fallback() {
        server_->route(u"/logo.png"_qs, support::Response::with_body(png_bytes(), "image/png"));
        server_->route(u"/bad.png"_qs, status_only(404));
        const QString url = server_->url(u"/list.m3u"_qs);
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(6, server_->base_url()), "audio/x-mpegurl"));
        open_and_wait(url, QString());
        QVERIFY(w_->sidebar().default_icon_.has_value());
        w_->sidebar().show_channels_for(u"Sport"_qs);
        QCOMPARE(sidebar_rows(), 6);
        const QString logo = server_->base_url() + u"/logo.png"_qs;
        QTRY_VERIFY_WITH_TIMEOUT(w_->sidebar().channel_icons.contains(logo), LONG);
        QTRY_VERIFY_WITH_TIMEOUT(w_->sidebar()._logo_queue->active_loaders.empty(), LONG);
        QCOMPARE(server_->hits(u"/logo.png"_qs), 1);  // one loader for three rows
        const qint64 logo_key = w_->sidebar().channel_icons[logo].cacheKey();
        for (int row = 0; row < 6; ++row) {
            const QIcon icon = w_->ui().sidebar->item(row)->icon();
            QVERIFY(!icon.isNull());
            if (row % 2 == 0)
                QCOMPARE(icon.cacheKey(), logo_key);
            else
                QCOMPARE(icon.cacheKey(), w_->sidebar().default_icon_->cacheKey());
        }
        QCOMPARE(w_->sidebar().channel_icons[logo].availableSizes().value(0), QSize(48, 28));

        // A guide row shows the logo inside its widget, not as the row's icon.
        auto* guide_row = new QListWidgetItem(w_->ui().sidebar);
        auto* guide_widget = new QWidget();
        sidebar::mark_guide_row_widget(guide_widget);
        (new QLabel(guide_widget))->setObjectName(u"iconLabel"_qs);
        w_->ui().sidebar->setItemWidget(guide_row, guide_widget);
        w_->sidebar().queue_icon(logo, guide_row);
        QVERIFY(guide_row->icon().isNull());
        QVERIFY(!guide_row->data(Qt::DecorationRole).isValid());

        // Rows rebuilt while a logo loads are never touched by its late result.
        support::Response slow_logo = support::Response::with_body(png_bytes(), "image/png");
        slow_logo.drip_bytes = 16;
        slow_logo.drip_interval_ms = 40;
        server_->route(u"/logo2.png"_qs, slow_logo);
        auto* row = new QListWidgetItem(u"late"_qs, w_->ui().sidebar);
        w_->sidebar().queue_icon(server_->base_url() + u"/logo2.png"_qs, row);
        w_->sidebar().start_icon_queue();
        QTRY_VERIFY_WITH_TIMEOUT(!w_->sidebar()._logo_queue->active_loaders.empty(), LONG);
        w_->ui().sidebar->clear();  // a rebuild that does not clear the queue
        auto* other = new QListWidgetItem(u"other"_qs, w_->ui().sidebar);
        QTRY_VERIFY_WITH_TIMEOUT(w_->sidebar().channel_icons.contains(server_->base_url() + u"/logo2.png"_qs), 10000);
        QVERIFY(other->icon().isNull());
    }

    // Logos of thousands of pixels a side reach their rows fitted to the
    // logo box and centred in it, beside an ordinary one, each showing its
    // own picture.
    void large_logos_arrive_on_their_rows() {
        const auto picture = [](QSize size, QColor colour) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(colour);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return bytes;
        };
        struct Logo {
            QString path;
            QSize shown;
            QColor colour;
        };
        const QList<Logo> logos{{u"/big.png"_qs, QSize(28, 28), QColor(Qt::darkGreen)},
                                {u"/wide.png"_qs, QSize(48, 12), QColor(Qt::magenta)},
                                {u"/logo.png"_qs, QSize(48, 28), QColor(Qt::blue)}};
        server_->route(logos[0].path, support::Response::with_body(picture(QSize(4000, 4000), logos[0].colour), "image/png"));
        server_->route(logos[1].path, support::Response::with_body(picture(QSize(4000, 1000), logos[1].colour), "image/png"));
        server_->route(logos[2].path, support::Response::with_body(png_bytes(), "image/png"));
        QByteArray list = "#EXTM3U\n";
        for (int i = 0; i < logos.size(); ++i)
            list += "#EXTINF:-1 tvg-logo=\"" + server_->url(logos[i].path).toUtf8() + "\" group-title=\"Sport\",Sport " +
                    QByteArray::number(i) + "\nhttp://streams/s" + QByteArray::number(i) + "\n";
        const QString url = server_->url(u"/list.m3u"_qs);
        server_->route(u"/list.m3u"_qs, support::Response::with_body(list, "audio/x-mpegurl"));
        open_and_wait(url, QString());
        w_->sidebar().show_channels_for(u"Sport"_qs);
        QCOMPARE(sidebar_rows(), int(logos.size()));
        for (const Logo& logo : logos)
            QTRY_VERIFY_WITH_TIMEOUT(w_->sidebar().channel_icon(server_->url(logo.path)) != nullptr, LONG);
        for (int row = 0; row < logos.size(); ++row) {
            const QIcon icon = w_->ui().sidebar->item(row)->icon();
            QCOMPARE(icon.cacheKey(), w_->sidebar().channel_icon(server_->url(logos[row].path))->cacheKey());
            // Every icon is the whole box, so every row's text starts at
            // the same place; the picture is fitted into it, centred.
            const QSize box(48, 28);
            QCOMPARE(icon.availableSizes().value(0), box);
            const QImage shown = icon.pixmap(box).toImage();
            QCOMPARE(shown.pixelColor(box.width() / 2, box.height() / 2), logos[row].colour);
            const QRect placed(QPoint((box.width() - logos[row].shown.width()) / 2,
                                      (box.height() - logos[row].shown.height()) / 2),
                               logos[row].shown);
            for (const QPoint corner : {placed.topLeft(), placed.bottomRight()})
                QCOMPARE(shown.pixelColor(corner), logos[row].colour);
            if (placed.left() > 0) QCOMPARE(shown.pixelColor(placed.left() - 1, box.height() / 2).alpha(), 0);
            if (placed.top() > 0) QCOMPARE(shown.pixelColor(box.width() / 2, placed.top() - 1).alpha(), 0);
        }
    }

    void context_menu_per_row_kind() {
        const QString url = server_->url(u"/list.m3u"_qs);
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        open_and_wait(url, QString());
        QStringList seen;
        const auto open_menu_at_row = [&](int row) {
            seen.clear();
            QTimer::singleShot(50, this, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    seen = menu_texts(menu);
                    menu->close();
                }
            });
            const QRect rect = w_->ui().sidebar->visualItemRect(w_->ui().sidebar->item(row));
            w_->sidebar().show_context_menu(rect.center());
        };
        w_->sidebar().show_categories();
        QVERIFY(row_of_category(u"News"_qs) >= 0);
        open_menu_at_row(row_of_category(u"News"_qs));
        QCOMPARE(seen, (QStringList{u"Star Category"_qs, u"-"_qs, u"Add Parental Protection"_qs}));
        w_->sidebar().show_channels_for(u"News"_qs);
        open_menu_at_row(0);
        QCOMPARE(seen, (QStringList{u"Add to Favorites"_qs, u"TV Guide"_qs, u"-"_qs, u"Copy Stream URL"_qs,
                                    u"Copy Stream Title"_qs}));
        // Below the last row: no menu.
        seen = {u"untouched"_qs};
        w_->sidebar().show_context_menu(QPoint(5, w_->ui().sidebar->viewport()->height() - 2));
        QCOMPARE(seen, QStringList{u"untouched"_qs});
    }

    void speed_cap_only_on_refreshes_nobody_asked_for() {
        const QString url = server_->url(u"/list.m3u"_qs);
        support::Response slow = support::Response::with_body(playlist(2), "audio/x-mpegurl");
        slow.stall_after_headers = true;
        server_->route(u"/list.m3u"_qs, support::Response::with_body(playlist(2), "audio/x-mpegurl"));
        open_and_wait(url, QString());
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), LONG);
        server_->route(u"/list.m3u"_qs, slow);
        w_->settings()._update_config_value("backgroundRateBps", 524288);

        // A silent refresh may be capped; while nothing plays the cap in force is 0.
        auto* silent = w_->playlists()._start_playlist_refresh(url, QString(), /*silent=*/true);
        QVERIFY(silent);
        QVERIFY(silent->throttled);
        QCOMPARE(silent->rate_limit_bps.load(), 0);
        QVERIFY(w_->playlists()._refresh_rate_timer && w_->playlists()._refresh_rate_timer->isActive());
        QCOMPARE(w_->playlists()._background_rate_limit(), 524288);
        // A second request for the same URL starts nothing.
        QVERIFY(!w_->playlists()._start_playlist_refresh(url, QString(), true));
        w_->playlists().cancel_playlist_refresh();

        // The user's own reload is never capped.
        auto* asked = w_->playlists()._start_playlist_refresh(url, QString(), false, /*user_initiated=*/true);
        QVERIFY(asked);
        QVERIFY(!asked->throttled);
        w_->playlists().cancel_playlist_refresh();
        QTRY_VERIFY_WITH_TIMEOUT(w_->playlists()._playlist_workers.isEmpty(), LONG);
        w_->playlists()._update_playlist_refresh_rate_limits();  // nothing left: the timer stops
        QVERIFY(!w_->playlists()._refresh_rate_timer->isActive());
    }

    void local_files_open_directly() {
        support::PromptRecorder prompts;
        const QString path = home_->file(u"lists/my.list.m3u8"_qs);
        // No groups: one flat list.
        support::write_file(path, "#EXTM3U\n#EXTINF:-1,One\nhttp://streams/1\n#EXTINF:-1,Two\nhttp://streams/2\n");
        w_->playlists().load_playlist_from_file(path);
        QTRY_COMPARE_WITH_TIMEOUT(w_->playlists().current_playlist_source_, path, LONG);
        QCOMPARE(w_->playlists().current_playlist_name_, u"my.list"_qs);
        QVERIFY(w_->playlists().only_default_category_);
        QVERIFY(w_->playlists().categories().isEmpty());
        QCOMPARE(w_->ui().sidebar->count(), 2);
        QVERIFY(w_->playlists()._playlist_cache_path(path).isEmpty());
        QVERIFY(!QFileInfo::exists(w_->playlists()._playlist_cache_dir()));  // local files are never cached
        QVERIFY(!w_->ui().reloadPlaylistButton->isVisible());

        w_->playlists().load_playlist_from_file(home_->file(u"missing.m3u"_qs));
        QCOMPARE(prompts.count(u"warning"_qs), 1);
        QCOMPARE(prompts.calls.last().text, u"The playlist file is missing.\n"_qs + home_->file(u"missing.m3u"_qs));
        QCOMPARE(w_->playlists().current_playlist_source_, path);
    }

    void import_dialog_asks_before_replacing() {
        support::PromptRecorder prompts;
        save_entry(u"News"_qs, u"http://old/list.m3u"_qs);
        prompts.on_dialog = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(u"playlist_name_input"_qs)->setText(u" News "_qs);
            dialog.findChild<QLineEdit*>(u"playlist_url_input"_qs)->setText(u" http://new/list.m3u "_qs);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        prompts.question_answers.enqueue(QMessageBox::No);
        prompts.dialog_answers.enqueue(QDialog::Accepted);
        QVERIFY(!w_->playlists()._prompt_playlist_import(nullptr, false).has_value());  // declined: still open, then closed
        QCOMPARE(prompts.count(u"question"_qs), 1);

        prompts.question_answers.enqueue(QMessageBox::Yes);
        prompts.dialog_answers.enqueue(QDialog::Accepted);
        const auto result = w_->playlists()._prompt_playlist_import(nullptr, false);
        QVERIFY(result.has_value());
        QCOMPARE(result->name, u"News"_qs);
        QCOMPARE(result->value, u"http://new/list.m3u"_qs);
        QVERIFY(!result->from_file);
        QVERIFY(result->epg_auto);
    }

    void start_up_prune_runs_on_a_snapshot() {
        const QString url = server_->url(u"/list.m3u"_qs);
        save_entry(u"Kept"_qs, url);
        const QString dir = w_->playlists()._playlist_cache_dir();
        support::write_file(w_->playlists()._playlist_cache_path(url), "#EXTM3U\n");
        support::write_file(dir + u"/0123456789abcdef.m3u"_qs, "#EXTM3U\n");  // no saved playlist
        w_->playlists()._prune_caches_background();
        // Changing the settings now does not reach the running pass.
        w_->settings()._update_config_value("savedPlaylists", Json::object());
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(dir + u"/0123456789abcdef.m3u"_qs), LONG);
        w_->playlists()._wait_for_cache_prune(2000);
        QVERIFY(QFileInfo::exists(w_->playlists()._playlist_cache_path(url)));
    }
};

QTEST_MAIN(PlaylistWindowTest)
#include "test_playlist_window.moc"
