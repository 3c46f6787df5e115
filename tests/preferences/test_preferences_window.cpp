// The preferences in the real main window under Xvfb: the dialog filled from
// a settings file, OK and the keys it writes, the global proxy reaching the
// next download (through a loopback proxy with Basic authentication) and the
// window's real libmpv player, a source's own proxy winning, the connection
// test against a loopback echo service, and where a proxy password may be.
#include "config/sources.h"
#include "app_base/translations.h"
#include "window/main_window.h"

#include "config/config_store.h"
#include "config/secret_store.h"
#include "core/network_settings.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "preferences/preferences_dialog.h"
#include "support/fake_clock.h"
#include "support/closing_listener.h"
#include "support/combo_text.h"
#include "support/http_proxy.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/stdout_capture.h"
#include "support/temp_home.h"
#include "epg/guide.h"
#include "config/parental_pin.h"
#include "area/ui.h"
#include "area/window_support.h"

#include <QQueue>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QSpinBox>
#include <QtTest>

#include <memory>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int LONG = 30000;
const QByteArray SECRET = "p@ss:w0rd";

QString config_file() { return QDir(window::config_dir()).filePath(QStringLiteral("config.json")); }

const char* const FIXTURE = R"({
  "startupAction": "lastStream",
  "language": "en",
  "defaultPlaylistUserAgent": "  Fixture/1.0  ",
  "defaultEpgOffset": 30,
  "epgReloadPolicy": "12h",
  "playlistReloadPolicy": "manual",
  "backgroundRateBps": 1048576,
  "deinterlaceEnabled": false,
  "showRecordIndicator": false,
  "parentalPin": "1234",
  "protectedCategories": ["Adult", "News"],
  "proxySettings": {"enabled": false, "type": "http", "host": "10.9.9.9", "port": 3128, "username": "bob"},
  "savedProxies": {"beta": {"host": "b", "port": 1}, "Alpha": {"host": "a", "port": 2}, "alpha": {"host": "c"}}
})";

template <class W>
W* find(QDialog& d, const char* name) {
    W* w = d.findChild<W*>(QLatin1String(name));
    if (w == nullptr) qWarning("no widget %s", name);
    return w;
}

QStringList items(QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PreferencesWindowTest : public QObject {
    Q_OBJECT
    std::shared_ptr<config::MemorySecretStore> secrets_;
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<MainWindow> w_;

    void make_window(const QByteArray& config) {
        support::write_file(config_file(), config);
        w_ = std::make_unique<MainWindow>();
        if (w_->ui().videoPlaceholderVideo != nullptr) w_->ui().videoPlaceholderVideo->cleanup();
        w_->resize(1000, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    player::MpvPlayer* main_player() {
        return w_->ui().videoWidget != nullptr ? w_->ui().videoWidget->player : nullptr;
    }
    // Opens the preferences, lets `act` work on the dialog, and closes it the
    // way `act` left it (OK or Cancel were clicked, or nothing: rejected).
    void with_dialog(support::PromptRecorder& prompts, const std::function<void(QDialog&)>& act) {
        prompts.on_dialog = [act](QDialog& d) {
            if (d.windowTitle() == QLatin1String("Preferences")) act(d);
        };
        w_->preferences().show_preferences();
        prompts.on_dialog = {};
    }
    bool loaded(const QString& name) const {
        return w_->playlists().current_playlist_key() == std::optional<QString>(name) &&
               !w_->playlists().categories().isEmpty();
    }
    static void click_ok(QDialog& d) { find<QDialogButtonBox>(d, "buttons")->button(QDialogButtonBox::Ok)->click(); }
    void open_playlist(const QString& name, const QString& path) {
        const QString url = server_->url(path);
        Json saved = w_->settings()._get_config_dict("savedPlaylists");
        if (!saved.contains(core::ss(name))) saved[core::ss(name)] = Json{{"mode", "url"}, {"value", core::ss(url)}};
        saved[core::ss(name)]["value"] = core::ss(url);
        w_->settings()._update_config_value("savedPlaylists", saved);
        support::hold_stdin();
        w_->playlists().load_playlist_from_url(url, name);
    }

private Q_SLOTS:
    void initTestCase() {
        secrets_ = std::make_shared<config::MemorySecretStore>();
        MainWindow::use_secret_store(secrets_);
    }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(u"rec"_qs));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(u"shots"_qs));
        server_ = std::make_unique<support::LoopbackServer>();
        for (const QString& path : {u"/list.m3u"_qs, u"/other.m3u"_qs})
            server_->route(path, support::Response::with_body(
                                     "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://s/1\n", "audio/x-mpegurl"));
    }
    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        server_.reset();
        home_.reset();
        core::set_global_proxy_url(std::nullopt);
    }

    void dialog_opens_filled_from_the_settings() {
        make_window(FIXTURE);
        support::PromptRecorder prompts;
        bool seen = false;
        with_dialog(prompts, [&](QDialog& d) {
            seen = true;
            QVERIFY(find<QRadioButton>(d, "startup_channel_radio")->isChecked());
            QCOMPARE(find<QComboBox>(d, "language_combo")->currentData().toString(), u"en"_qs);
            QCOMPARE(find<QLineEdit>(d, "user_agent_input")->text(), u"Fixture/1.0"_qs);
            QCOMPARE(find<QSpinBox>(d, "epg_offset_spin")->text(), u"24 h"_qs);
            QCOMPARE(find<QComboBox>(d, "epg_reload_combo")->currentText(), u"Every 12 Hours"_qs);
            QCOMPARE(find<QComboBox>(d, "playlist_reload_combo")->currentText(), u"Manual Only"_qs);
            QCOMPARE(find<QComboBox>(d, "rate_combo")->currentText(), u"1 MB/s"_qs);
            QCOMPARE(find<QComboBox>(d, "rate_combo")->count(), 14);
            QCOMPARE(find<QComboBox>(d, "rate_combo")->itemText(13), u"No limit"_qs);
            QCOMPARE(find<QComboBox>(d, "category_sort_combo")->count(), 5);
            QVERIFY(!find<QCheckBox>(d, "deinterlace_checkbox")->isChecked());
            QVERIFY(!find<QCheckBox>(d, "record_indicator_checkbox")->isChecked());
            QCOMPARE(find<QLabel>(d, "pin_status_label")->text(), u"Parental PIN is set"_qs);
            QCOMPARE(find<QPushButton>(d, "set_pin_btn")->text(), u"Change PIN"_qs);
            QVERIFY(find<QPushButton>(d, "clear_pin_btn")->isEnabled());
            QCOMPARE(find<QListWidget>(d, "protected_list")->count(), 2);
            QVERIFY(!find<QPushButton>(d, "remove_protection_btn")->isEnabled());
            QVERIFY(!find<QCheckBox>(d, "proxy_enabled_checkbox")->isChecked());
            QCOMPARE(find<QLineEdit>(d, "proxy_host_input")->text(), u"10.9.9.9"_qs);
            QCOMPARE(find<QLineEdit>(d, "proxy_port_input")->text(), u"3128"_qs);
            QCOMPARE(find<QLineEdit>(d, "proxy_username_input")->text(), u"bob"_qs);
            QCOMPARE(find<QLineEdit>(d, "proxy_password_input")->echoMode(), QLineEdit::Password);
            QComboBox* saved = find<QComboBox>(d, "saved_proxy_combo");
            QCOMPARE(items(saved), (QStringList{u"Select saved proxy..."_qs, u"Alpha"_qs, u"alpha"_qs, u"beta"_qs}));
            // Choosing a saved proxy fills the fields and stores nothing.
            saved->setCurrentIndex(2);  // "alpha": no port stored
            QCOMPARE(find<QLineEdit>(d, "proxy_host_input")->text(), u"c"_qs);
            QCOMPARE(find<QLineEdit>(d, "proxy_port_input")->text(), u"8080"_qs);
            saved->setCurrentIndex(0);
            QCOMPARE(find<QLineEdit>(d, "proxy_host_input")->text(), u"c"_qs);
        });
        QVERIFY(seen);
        // Cancelled: nothing written.
        QCOMPARE(core::to_qstring(w_->settings().config["proxySettings"]["host"]), u"10.9.9.9"_qs);
        QVERIFY(!w_->settings()._config_dirty_keys.count("proxySettings"));
        QVERIFY(!w_->settings()._config_dirty_keys.count("startupAction"));
    }

    void ok_writes_the_keys_and_a_new_language_asks_to_restart() {
        make_window(FIXTURE);
        support::PromptRecorder prompts;
        prompts.question_answers.enqueue(QMessageBox::No);
        with_dialog(prompts, [&](QDialog& d) {
            find<QRadioButton>(d, "startup_multiview_radio")->setChecked(true);
            QComboBox* language = find<QComboBox>(d, "language_combo");
            language->addItem(u"Deutsch"_qs, u"de"_qs);  // as if its catalogue were installed
            language->setCurrentIndex(language->count() - 1);
            find<QLineEdit>(d, "user_agent_input")->setText(u"   "_qs);
            find<QSpinBox>(d, "epg_offset_spin")->setValue(-3);
            find<QComboBox>(d, "epg_reload_combo")->setCurrentIndex(0);
            find<QComboBox>(d, "rate_combo")->setCurrentIndex(13);
            find<QCheckBox>(d, "deinterlace_checkbox")->setChecked(true);
            find<QCheckBox>(d, "deinterlace_checkbox")->setChecked(false);
            find<QLineEdit>(d, "proxy_port_input")->setText(u"70000"_qs);
            click_ok(d);
            QVERIFY(!d.isVisible());
        });
        const Json& c = w_->settings().config;
        QCOMPARE(core::to_qstring(c["startupAction"]), u"lastMultiView"_qs);
        QCOMPARE(core::to_qstring(c["language"]), u"de"_qs);
        QCOMPARE(core::to_qstring(c["defaultPlaylistUserAgent"]), u"IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"_qs);
        QCOMPARE(c["defaultEpgOffset"], Json(-3));
        QCOMPARE(core::to_qstring(c["epgReloadPolicy"]), u"startup"_qs);
        QCOMPARE(core::to_qstring(c["playlistReloadPolicy"]), u"manual"_qs);
        QCOMPARE(c["backgroundRateBps"], Json(0));
        QCOMPARE(c["deinterlaceEnabled"], Json(false));  // toggled twice: written as it stands
        QCOMPARE(c["proxySettings"]["port"], Json(65535));
        QCOMPARE(c["proxySettings"]["type"], Json("http"));
        // "startup" owes the start-up sweep but runs no timer.
        QVERIFY(!w_->guide()._epg_auto_timer->isActive());
        QCOMPARE(prompts.count(u"question"_qs), 1);
        QCOMPARE(prompts.calls.last().title, u"Restart Required"_qs);
        QCOMPARE(prompts.calls.last().text, u"Language changed to Deutsch.\n\nThe application needs to restart for the "
                                            "change to take effect.\n\nRestart now?"_qs);
        w_->settings()._flush_config_now();
        const Json file = Json::parse(read_all(config_file()).toStdString());
        for (const char* key : {"startupAction", "language", "defaultPlaylistUserAgent", "defaultEpgOffset",
                                "epgReloadPolicy", "playlistReloadPolicy", "backgroundRateBps", "proxySettings"})
            QVERIFY2(file.contains(key), key);

    }

    // The global proxy from OK to the wire and to the player; its password
    // only in the credential store.
    void global_proxy_reaches_downloads_and_players() {
        make_window("{}");
        support::LoopbackProxy proxy("user", SECRET);
        QTRY_VERIFY_WITH_TIMEOUT(main_player() != nullptr, LONG);
        support::StdoutCapture log(home_->file(u"stdout.log"_qs));
        support::PromptRecorder prompts;
        with_dialog(prompts, [&](QDialog& d) {
            find<QCheckBox>(d, "proxy_enabled_checkbox")->setChecked(true);
            find<QLineEdit>(d, "proxy_host_input")->setText(u" 127.0.0.1 "_qs);
            find<QLineEdit>(d, "proxy_port_input")->setText(QString::number(proxy.port()));
            find<QLineEdit>(d, "proxy_username_input")->setText(u"user"_qs);
            find<QLineEdit>(d, "proxy_password_input")->setText(QString::fromUtf8(SECRET));
            click_ok(d);
        });
        const QString expected = u"http://user:p%40ss%3Aw0rd@127.0.0.1:"_qs + QString::number(proxy.port());
        QCOMPARE(core::global_proxy_url(), std::optional<QString>(expected));

        open_playlist(u"Mine"_qs, u"/list.m3u"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(proxy.forwarded("/list.m3u") >= 1, LONG);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Mine"_qs), LONG);
        QVERIFY(server_->requests().first().peer == "127.0.0.1");
        QCOMPARE(proxy.log().first().user_agent, QByteArray("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"));
        QCOMPARE(main_player()->get_string(u"http-proxy"_qs), std::optional<QString>(expected));
        QCOMPARE(main_player()->get_string(u"user-agent"_qs),
                 std::optional<QString>(u"IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"_qs));

        // The player itself goes through the proxy, logs in with the
        // password as typed (the URL carries it encoded) and sends the agent.
        QVERIFY(main_player()->command({u"loadfile"_qs, server_->url(u"/stream.ts"_qs)}));
        QTRY_VERIFY_WITH_TIMEOUT(proxy.forwarded("/stream.ts") >= 1, LONG);
        for (const support::ProxyLogEntry& e : proxy.log()) {
            if (!e.authorized || !e.target.contains("/stream.ts")) continue;
            QCOMPARE(e.user, QByteArray("user"));
            QCOMPARE(e.password, SECRET);
            QCOMPARE(e.user_agent, QByteArray("IPTV Smarters/1.8.5 (iPad; iOS 16.2; Scale/2.00)"));
        }
        QVERIFY(main_player()->command({u"stop"_qs}));

        // The password: in the credential store, in no file, log or environment.
        w_->settings()._flush_config_now();
        const QByteArray lines = log.finish();
        const QByteArray enabled_line = "[Proxy] Enabled: 127.0.0.1:" + QByteArray::number(proxy.port());
        QVERIFY2(lines.contains(enabled_line), lines.constData());
        QVERIFY(!lines.contains("p@ss") && !lines.contains("p%40ss"));
        QVERIFY(secrets_->contents().values().contains(QString::fromUtf8(SECRET)));
        const QByteArray file = read_all(config_file());
        QVERIFY(file.contains("\"proxySettings\""));
        QVERIFY(!file.contains("p@ss"));
        QVERIFY(!file.contains("p%40ss"));
        QDirIterator it(window::config_dir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) QVERIFY2(!read_all(it.next()).contains("p@ss"), qPrintable(it.filePath()));
        const QByteArray env = read_all(u"/proc/self/environ"_qs);
        QVERIFY(!env.isEmpty());
        QVERIFY(!env.contains("p@ss") && !env.contains("p%40ss"));
        QVERIFY(!env.contains("HTTP_PROXY=") && !env.contains("http_proxy="));

        // Turning it off again: the next download goes direct.
        with_dialog(prompts, [&](QDialog& d) {
            QCOMPARE(find<QLineEdit>(d, "proxy_password_input")->text(), QString::fromUtf8(SECRET));
            find<QCheckBox>(d, "proxy_enabled_checkbox")->setChecked(false);
            click_ok(d);
        });
        QVERIFY(!core::global_proxy_url());
    }

    void own_proxy_wins_over_the_global_one() {
        support::LoopbackProxy global_proxy;
        support::LoopbackProxy own_proxy;
        const QByteArray config =
            QString::fromUtf8(R"({"proxySettings": {"enabled": true, "type": "http", "host": "127.0.0.1", "port": %1},
                "savedProxies": {"Own": {"type": "http", "host": "127.0.0.1", "port": %2}, "Dead": {"host": ""}},
                "savedPlaylists": {"Mine": {"mode": "url", "value": "x", "userAgent": {"enabled": true, "value": "Mine/2"},
                                            "proxy": {"enabled": true, "name": "Own"}},
                                   "Other": {"mode": "url", "value": "x", "proxy": {"enabled": true, "name": "Dead"}}}})")
                .arg(global_proxy.port())
                .arg(own_proxy.port())
                .toUtf8();
        make_window(config);
        QTRY_VERIFY_WITH_TIMEOUT(main_player() != nullptr, LONG);
        support::PromptRecorder prompts;
        open_playlist(u"Mine"_qs, u"/list.m3u"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(own_proxy.forwarded("/list.m3u") >= 1, LONG);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Mine"_qs), LONG);
        QCOMPARE(global_proxy.log().size(), 0);
        QCOMPARE(own_proxy.log().first().user_agent, QByteArray("Mine/2"));
        const QString own_url = u"http://127.0.0.1:"_qs + QString::number(own_proxy.port());
        QCOMPARE(main_player()->get_string(u"http-proxy"_qs), std::optional<QString>(own_url));
        QCOMPARE(main_player()->get_string(u"user-agent"_qs), std::optional<QString>(u"Mine/2"_qs));
        QCOMPARE(prompts.count(u"warning"_qs), 0);

        // A chosen proxy that cannot be used: the global one, and the user is told.
        open_playlist(u"Other"_qs, u"/other.m3u"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(global_proxy.forwarded("/other.m3u") >= 1, LONG);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Other"_qs), LONG);
        QTRY_COMPARE_WITH_TIMEOUT(prompts.count(u"warning"_qs), 1, LONG);
        QVERIFY(prompts.calls.last().text.contains(u"\"Dead\""_qs));
        QCOMPARE(main_player()->get_string(u"http-proxy"_qs),
                 std::optional<QString>(u"http://127.0.0.1:"_qs + QString::number(global_proxy.port())));
    }

    // A user agent with line breaks (a hand-edited or imported settings file)
    // reaches neither a download nor the player as more than one header.
    void control_characters_never_reach_a_header() {
        make_window(R"({"savedPlaylists": {"Evil": {"mode": "url", "value": "x",
                         "userAgent": {"enabled": true, "value": "Evil/1\r\nX-Injected: 1\u0000\u0007"}}}})");
        QTRY_VERIFY_WITH_TIMEOUT(main_player() != nullptr, LONG);
        support::PromptRecorder prompts;
        open_playlist(u"Evil"_qs, u"/list.m3u"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(loaded(u"Evil"_qs), LONG);
        bool seen = false;
        for (const support::Request& sent : server_->requests()) {
            if (sent.path != "/list.m3u") continue;
            seen = true;
            QCOMPARE(sent.headers.value("user-agent"), QByteArray("Evil/1X-Injected: 1"));
            QVERIFY(!sent.headers.contains("x-injected"));
        }
        QVERIFY(seen);
        QCOMPARE(main_player()->get_string(u"user-agent"_qs), std::optional<QString>(u"Evil/1X-Injected: 1"_qs));
    }

    void connection_test_through_the_proxy() {
        make_window("{}");
        support::LoopbackProxy proxy("tester", SECRET);
        support::LoopbackServer echo;
        echo.route(u"/ip"_qs, support::Handler([](const support::Request& r) {
                       return support::Response::with_body("{\"origin\": \"" + r.peer + "\"}", "application/json");
                   }));
        echo.route(u"/no-origin"_qs, support::Response::with_body("{}", "application/json"));
        echo.route(u"/not-json"_qs, support::Response::with_body("<html>hello</html>", "text/html"));
        support::Response busy;
        busy.status = 503;
        echo.route(u"/busy"_qs, busy);
        w_->preferences()._ip_echo_url = echo.url(u"/ip"_qs);
        // A port nobody listens on: taken from the system, then let go.
        quint16 closed_port = 0;
        {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
            socklen_t len = sizeof addr;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
            closed_port = ntohs(addr.sin_port);
            ::close(fd);
        }
        support::PromptRecorder prompts;
        with_dialog(prompts, [&](QDialog& d) {
            QLabel* result = find<QLabel>(d, "proxy_test_result");
            QPushButton* test = find<QPushButton>(d, "proxy_test_btn");
            find<QLineEdit>(d, "proxy_port_input")->setText(u"x1"_qs);
            test->click();
            QCOMPARE(result->text(), u"Invalid port"_qs);
            find<QLineEdit>(d, "proxy_port_input")->setText(QString::number(proxy.port()));
            test->click();
            QCOMPARE(result->text(), u"Host required"_qs);
            QCOMPARE(result->styleSheet(), u"color: red; font-weight: bold;"_qs);

            find<QLineEdit>(d, "proxy_host_input")->setText(u"127.0.0.1"_qs);
            find<QLineEdit>(d, "proxy_username_input")->setText(u"tester"_qs);
            find<QLineEdit>(d, "proxy_password_input")->setText(QString::fromUtf8(SECRET));
            test->click();
            QCOMPARE(result->text(), u"Testing..."_qs);
            QTRY_COMPARE_WITH_TIMEOUT(result->text(), u"OK - IP: 127.0.0.1"_qs, LONG);
            QCOMPARE(result->styleSheet(), u"color: green; font-weight: bold;"_qs);

            // What the service answers, as the label shows it.
            const QList<QPair<QString, QString>> answers{{u"/no-origin"_qs, u"OK - IP: OK"_qs},
                                                          {u"/busy"_qs, u"Error: HTTP 503"_qs}};
            for (const auto& [path, shown] : answers) {
                w_->preferences()._ip_echo_url = echo.url(path);
                test->click();
                QTRY_COMPARE_WITH_TIMEOUT(result->text(), shown, LONG);
            }
            w_->preferences()._ip_echo_url = echo.url(u"/not-json"_qs);
            test->click();
            QTRY_COMPARE_WITH_TIMEOUT(result->text(), u"Error: The answer could not be read"_qs, LONG);
            w_->preferences()._ip_echo_url = echo.url(u"/ip"_qs);

            find<QLineEdit>(d, "proxy_password_input")->setText(u"wrong"_qs);
            test->click();
            QTRY_COMPARE_WITH_TIMEOUT(result->text(), u"Error: HTTP 407"_qs, LONG);

            find<QLineEdit>(d, "proxy_port_input")->setText(QString::number(closed_port));
            test->click();
            QTRY_COMPARE_WITH_TIMEOUT(result->text(), u"Error: Connection refused"_qs, LONG);
        });
        QCOMPARE(proxy.forwarded("/ip"), 1);
        QCOMPARE(proxy.forwarded("/busy"), 1);
        // The test stores nothing.
        QVERIFY(!w_->settings().config.contains("proxySettings"));
    }

    // A failed test is told in the user's language, in a line the page has
    // room for: every row of the page stays in sight, the saved-proxy list
    // shows its first entry whole, and the client's English text (with the
    // address it names) reaches only the log.
    void failed_test_reads_whole_in_the_users_language_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"en"_qs;
        QTest::newRow("German") << u"de"_qs;
    }
    void failed_test_reads_whole_in_the_users_language() {
        QFETCH(QString, language);
        app::TranslationSources catalogues = app::TranslationSources::current();
        catalogues.folder = QStringLiteral(PROGRAM_CATALOGUES);
        QVERIFY(app::load_translation(QCoreApplication::instance(), language, catalogues));
        const auto english_again = qScopeGuard([] { app::load_translation(QCoreApplication::instance(), u"en"_qs); });
        make_window(R"({"savedProxies": {"Office": {"host": "127.0.0.2", "port": 3128}}})");
        support::ClosingListener closing;
        support::PromptRecorder prompts;
        const auto tr = [](const char* text) { return QCoreApplication::translate("preferences::PreferencesDialog", text); };
        bool ran = false;
        // Its title is in the language chosen too.
        prompts.on_dialog = [&](QDialog& d) {
            if (qobject_cast<preferences::PreferencesDialog*>(&d) == nullptr) return;
            ran = true;
            auto* tabs = find<QTabWidget>(d, "tabs");
            tabs->setCurrentIndex(tabs->count() - 1);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QLabel* result = find<QLabel>(d, "proxy_test_result");
            find<QLineEdit>(d, "proxy_host_input")->setText(u"127.0.0.1"_qs);
            find<QLineEdit>(d, "proxy_port_input")->setText(QString::number(closing.port));
            find<QPushButton>(d, "proxy_test_btn")->click();
            QTRY_VERIFY_WITH_TIMEOUT(result->text() != tr("Testing..."), LONG);
            QCOMPARE(result->text(), tr("Error:") + u' ' + tr("The connection ended early"));
            QVERIFY2(language == u"en"_qs || result->text() != u"Error: The connection ended early"_qs,
                     qPrintable(result->text()));

            auto* page = qobject_cast<QScrollArea*>(tabs->currentWidget());
            QVERIFY(page != nullptr);
            QComboBox* saved = find<QComboBox>(d, "saved_proxy_combo");
            QTRY_VERIFY2(page->verticalScrollBar()->maximum() == 0 && page->horizontalScrollBar()->maximum() == 0,
                         qPrintable(QStringLiteral("page %1x%2 in %3x%4")
                                        .arg(page->widget()->width()).arg(page->widget()->height())
                                        .arg(page->viewport()->width()).arg(page->viewport()->height())));
            QVERIFY2(result->width() >= result->sizeHint().width(), qPrintable(result->text()));
            QVERIFY2(support::combo_shows_whole(*saved, saved->currentText()),
                     qPrintable(saved->currentText() + QStringLiteral(" in %1 px").arg(support::combo_text_room(*saved))));
            for (QWidget* row : {static_cast<QWidget*>(saved), static_cast<QWidget*>(find<QPushButton>(d, "saved_proxy_delete_btn"))}) {
                const QRect inside(row->mapTo(page->viewport(), QPoint(0, 0)), row->size());
                QVERIFY2(page->viewport()->rect().contains(inside), row->objectName().toUtf8().constData());
            }
        };
        w_->preferences().show_preferences();
        prompts.on_dialog = {};
        QVERIFY(ran);
    }

    void saved_proxy_library() {
        // Accounts of other versions: one with a member this version does not
        // know, one whose password is not there.
        make_window(R"({"savedPlaylists": {"A": {"mode": "url", "value": "x", "proxy": {"enabled": true, "name": "Work"}},
                                            "B": {"mode": "url", "value": "y", "proxy": {"enabled": true, "name": "Else"}}},
                        "xtreamAccounts": [{"id": "acc-1", "name": "X", "username": "u", "password": "pw", "server": "s.example",
                                            "sort": "az", "proxy": {"enabled": true, "name": "Work"}},
                                           {"id": "acc-2", "name": "Y", "username": "v", "server": "t.example",
                                            "proxy": {"enabled": true, "name": "Work"}}],
                        "savedProxies": {"Else": {"host": "e", "port": 1}}})");
        support::PromptRecorder prompts;
        prompts.text_answers.enqueue(u"  Work  "_qs);
        prompts.question_answers.enqueue(QMessageBox::Yes);  // delete
        with_dialog(prompts, [&](QDialog& d) {
            QComboBox* saved = find<QComboBox>(d, "saved_proxy_combo");
            find<QPushButton>(d, "saved_proxy_save_btn")->click();
            QCOMPARE(prompts.calls.last().text, u"Host is required to save a proxy."_qs);
            find<QLineEdit>(d, "proxy_host_input")->setText(u" w.example "_qs);
            find<QLineEdit>(d, "proxy_port_input")->setText(u"-5"_qs);
            find<QLineEdit>(d, "proxy_username_input")->setText(u"u"_qs);
            find<QLineEdit>(d, "proxy_password_input")->setText(u" secret "_qs);
            find<QPushButton>(d, "saved_proxy_save_btn")->click();
            QCOMPARE(saved->currentText(), u"Work"_qs);
            const Json work = w_->settings().config["savedProxies"]["Work"];
            const Json want = Json::parse(R"({"type": "http", "host": "w.example", "port": -5, "username": "u", "password": " secret "})");
            QCOMPARE(work, want);

            find<QPushButton>(d, "saved_proxy_delete_btn")->click();
            QCOMPARE(saved->currentIndex(), 0);
            QCOMPARE(find<QLineEdit>(d, "proxy_host_input")->text(), u" w.example "_qs);
        });
        const Json& c = w_->settings().config;
        QVERIFY(!c["savedProxies"].contains("Work"));
        const Json cleared = Json::parse(R"({"enabled": false, "name": ""})");
        QCOMPARE(c["savedPlaylists"]["A"]["proxy"], cleared);
        QCOMPARE(c["savedPlaylists"]["B"]["proxy"]["name"], Json("Else"));
        // Only the reference goes: both accounts stay, with all they had.
        const Json accounts = Json::parse(R"([{"id": "acc-1", "name": "X", "username": "u", "password": "pw", "server": "s.example",
                                               "sort": "az", "proxy": {"enabled": false, "name": ""}},
                                              {"id": "acc-2", "name": "Y", "username": "v", "server": "t.example",
                                               "proxy": {"enabled": false, "name": ""}}])");
        // (A guide download meanwhile may have noted its outcome in epg_ members.)
        Json stored = c["xtreamAccounts"];
        for (Json& account : stored)
            for (auto it = account.begin(); it != account.end();)
                it = it.key().starts_with("epg_") ? account.erase(it) : std::next(it);
        QCOMPARE(stored, accounts);
    }

    void reload_timer_follows_the_policy() {
        make_window(R"({"epgReloadPolicy": "12h"})");
        preferences::Preferences& p = w_->preferences();
        QVERIFY(w_->guide()._epg_auto_timer->isActive());
        QCOMPARE(w_->guide()._epg_auto_timer->interval(), 600000);
        QVERIFY(w_->guide().epg_startup_reload_pending());
        w_->settings()._update_config_value("epgReloadPolicy", Json("manual"));
        p._configure_epg_auto_reload(true);
        QVERIFY(!w_->guide()._epg_auto_timer->isActive());
        QVERIFY(!w_->guide().epg_startup_reload_pending());
        w_->settings()._update_config_value("epgReloadPolicy", Json("24h"));
        p._configure_epg_auto_reload(false);
        QVERIFY(w_->guide()._epg_auto_timer->isActive());
        QVERIFY(!w_->guide().epg_startup_reload_pending());  // kept without reset
        // Imported settings re-arm both through the window.
        w_->guide()._epg_auto_timer->stop();
        w_->settings()._update_config_value("epgReloadPolicy", Json("6h"));
        w_->settings()._apply_loaded_config();
        QCOMPARE(w_->guide()._epg_auto_timer->interval(), 600000);
        QVERIFY(w_->guide()._epg_auto_timer->isActive());
        QVERIFY(w_->guide().epg_startup_reload_pending());
    }

    // The rows the source editors share: filled from an entry, read back as
    // the widgets stand.
    void user_agent_and_proxy_rows() {
        make_window(R"({"defaultPlaylistUserAgent": "Fixture/1.0",
                        "savedProxies": {"beta": {"host": "b"}, "Alpha": {"host": "a"}, "alpha": {"host": "c"}}})");
        preferences::Preferences& p = w_->preferences();
        auto [empty_block, empty_get] = p._build_ua_proxy_widgets();
        std::unique_ptr<QWidget> hold_empty(empty_block);
        auto* combo = empty_block->findChild<QComboBox*>(u"proxy_combo"_qs);
        auto* ua_input = empty_block->findChild<QLineEdit*>(u"ua_input"_qs);
        QCOMPARE(items(combo), (QStringList{u"Select saved proxy..."_qs, u"Alpha"_qs, u"alpha"_qs, u"beta"_qs}));
        QVERIFY(!combo->isEnabled() && !ua_input->isEnabled());
        QCOMPARE(ua_input->placeholderText(), u"Fixture/1.0"_qs);
        const Json none = Json::parse(R"({"userAgent": {"enabled": false, "value": ""}, "proxy": {"enabled": false, "name": ""}})");
        QCOMPARE(config::network_choices_json(empty_get()), none);

        const Json entry = Json::parse(R"({"userAgent": {"enabled": true, "value": "Mine/1"},
                                           "proxy": {"enabled": true, "name": "Deleted"}})");
        auto [block, get] = p._build_ua_proxy_widgets(config::read_network_choices(entry));
        std::unique_ptr<QWidget> hold(block);
        auto* ua_check = block->findChild<QCheckBox*>(u"ua_checkbox"_qs);
        QCOMPARE(block->findChild<QComboBox*>(u"proxy_combo"_qs)->currentIndex(), 0);  // dangling name dropped
        block->findChild<QLineEdit*>(u"ua_input"_qs)->setText(u"  Other/2  "_qs);
        ua_check->setChecked(false);
        QVERIFY(!block->findChild<QLineEdit*>(u"ua_input"_qs)->isEnabled());
        const Json kept = Json::parse(R"({"userAgent": {"enabled": false, "value": "Other/2"}, "proxy": {"enabled": true, "name": ""}})");
        QCOMPARE(config::network_choices_json(get()), kept);
    }

    // The proxy records are patched: a member this version does not know
    // stays, in its place, through saving a proxy again and through OK.
    void proxy_records_keep_what_they_do_not_model() {
        make_window(R"({"proxySettings": {"enabled": true, "note": "mine", "type": "http", "host": "h", "port": 1, "username": "u"},
                        "savedProxies": {"Work": {"host": "w", "port": 2, "colour": "red"}}})");
        support::PromptRecorder prompts;
        prompts.text_answers.enqueue(u"Work"_qs);
        with_dialog(prompts, [&](QDialog& d) {
            find<QComboBox>(d, "saved_proxy_combo")->setCurrentIndex(1);  // fills the fields from Work
            find<QLineEdit>(d, "proxy_port_input")->setText(u"3"_qs);
            find<QPushButton>(d, "saved_proxy_save_btn")->click();
            const Json work = Json::parse(
                R"({"host": "w", "port": 3, "colour": "red", "type": "http", "username": "", "password": ""})");
            QCOMPARE(w_->settings().config["savedProxies"]["Work"], work);
            click_ok(d);
        });
        QCOMPARE(prompts.count(u"question"_qs), 0);
        const Json global = Json::parse(
            R"({"enabled": true, "note": "mine", "type": "http", "host": "w", "port": 3, "username": "", "password": ""})");
        QCOMPARE(w_->settings().config["proxySettings"], global);
    }

    void security_tab_acts_at_once() {
        make_window(R"({"parentalPin": "1234", "protectedCategories": ["Adult", "News", "Adult"]})");
        support::PromptRecorder prompts;
        // The PIN questions, in order: remove a protection, clear (cancelled), clear.
        QQueue<std::optional<QString>> pins;
        pins.enqueue(u"1234"_qs);
        pins.enqueue(std::nullopt);
        pins.enqueue(u"1234"_qs);
        const auto answer_pin = [&pins](QDialog& pin_dialog) {
            const std::optional<QString> pin = pins.isEmpty() ? std::nullopt : pins.dequeue();
            if (!pin) {
                pin_dialog.reject();
                return;
            }
            pin_dialog.findChild<QLineEdit*>(u"parentalPinField"_qs)->setText(*pin);
            pin_dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        const auto act = [&](QDialog& d) {
            auto* list = find<QListWidget>(d, "protected_list");
            list->setCurrentRow(0);
            QVERIFY(find<QPushButton>(d, "remove_protection_btn")->isEnabled());
            find<QPushButton>(d, "remove_protection_btn")->click();
            QCOMPARE(list->count(), 2);
            QCOMPARE(core::to_qstringlist(w_->settings().config["protectedCategories"]), (QStringList{u"News"_qs, u"Adult"_qs}));
            find<QPushButton>(d, "clear_pin_btn")->click();
            // Cancelled: the PIN stays, by now in its protected form.
            QVERIFY(lists::is_protected_pin(core::to_qstring(w_->settings().config["parentalPin"])));
            QCOMPARE(prompts.count(u"information"_qs), 0);
            find<QPushButton>(d, "clear_pin_btn")->click();
            QCOMPARE(find<QLabel>(d, "pin_status_label")->text(), u"Parental PIN is not set"_qs);
            QCOMPARE(find<QPushButton>(d, "set_pin_btn")->text(), u"Set PIN"_qs);
            QVERIFY(!find<QPushButton>(d, "clear_pin_btn")->isEnabled());
            QCOMPARE(list->count(), 0);
            QCOMPARE(prompts.calls.last().title, u"PIN Cleared"_qs);
        };
        prompts.on_dialog = [&](QDialog& d) {
            if (d.windowTitle() == QLatin1String("Preferences")) act(d);
            else answer_pin(d);
        };
        w_->preferences().show_preferences();
        prompts.on_dialog = {};
        // Cancel keeps what the tab did.
        QCOMPARE(core::to_qstring(w_->settings().config["parentalPin"]), QString());
        QCOMPARE(w_->settings().config["protectedCategories"], Json::array());
    }

    // A PIN that is set but cannot be read (the credential store lost its
    // item, or cannot be asked) is said to be so; no typed PIN lifts a
    // protection, and a new PIN comes only through the reset, which lifts
    // every protection with the old PIN.
    void security_tab_resets_a_pin_that_cannot_be_read_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("store_reachable");
        QTest::addColumn<QStringList>("protected_names");
        QTest::newRow("the store lost the item of a PIN guarding categories")
            << QByteArray(R"({"protectedCategories": ["Adult", "News"]})") << true
            << QStringList{u"Adult"_qs, u"News"_qs};
        QTest::newRow("the store lost the item of a PIN marked as set")
            << QByteArray(R"({"parentalPinSet": true})") << true << QStringList{};
        QTest::newRow("the store cannot be asked")
            << QByteArray(R"({"protectedCategories": ["Adult"], "parentalPinSet": true})") << false
            << QStringList{u"Adult"_qs};
    }
    void security_tab_resets_a_pin_that_cannot_be_read() {
        QFETCH(QByteArray, config);
        QFETCH(bool, store_reachable);
        QFETCH(QStringList, protected_names);
        (void)secrets_->remove(u"parentalPin"_qs);
        secrets_->set_available(store_reachable);
        const auto reachable_again = qScopeGuard([this] { secrets_->set_available(true); });
        support::PromptRecorder prompts;
        make_window(config);
        QStringList pin_dialog_said;
        prompts.question_answers.enqueue(QMessageBox::No);
        prompts.question_answers.enqueue(QMessageBox::Yes);
        const auto act = [&](QDialog& d) {
            auto* status = find<QLabel>(d, "pin_status_label");
            auto* set_pin = find<QPushButton>(d, "set_pin_btn");
            auto* list = find<QListWidget>(d, "protected_list");
            QCOMPARE(status->text(), u"Parental PIN is set but cannot be read from the system's credential store"_qs);
            QCOMPARE(set_pin->text(), u"Reset PIN"_qs);
            QVERIFY(find<QPushButton>(d, "clear_pin_btn")->isEnabled());
            QCOMPARE(list->count(), int(protected_names.size()));
            if (!protected_names.isEmpty()) {
                // No typed PIN lifts a single protection.
                list->setCurrentRow(0);
                find<QPushButton>(d, "remove_protection_btn")->click();
                QCOMPARE(list->count(), int(protected_names.size()));
                QCOMPARE(core::to_qstringlist(w_->settings().config["protectedCategories"]), protected_names);
            }
            // The reset is said and asked for; refused, nothing changes.
            set_pin->click();
            QCOMPARE(prompts.calls.last().title, u"Reset Parental PIN"_qs);
            QCOMPARE(status->text(), u"Parental PIN is set but cannot be read from the system's credential store"_qs);
            QCOMPARE(list->count(), int(protected_names.size()));
            QCOMPARE(core::to_qstringlist(w_->settings().config["protectedCategories"]), protected_names);
            // Agreed: the protections go with the old PIN and the new one is set.
            set_pin->click();
            QCOMPARE(list->count(), 0);
            QCOMPARE(status->text(), u"Parental PIN is set"_qs);
            QCOMPARE(set_pin->text(), u"Change PIN"_qs);
        };
        prompts.on_dialog = [&](QDialog& d) {
            if (d.windowTitle() == QLatin1String("Preferences")) {
                act(d);
            } else if (d.objectName() == u"setPinDialog") {
                d.findChild<QLineEdit*>(u"newPinField"_qs)->setText(u"1357"_qs);
                d.findChild<QLineEdit*>(u"confirmPinField"_qs)->setText(u"1357"_qs);
                d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            } else {
                pin_dialog_said << d.findChild<QLabel*>(u"parentalPinError"_qs)->text();
                d.findChild<QLineEdit*>(u"parentalPinField"_qs)->setText(u"1234"_qs);
                d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            }
        };
        w_->preferences().show_preferences();
        prompts.on_dialog = {};
        QCOMPARE(pin_dialog_said.size(), protected_names.isEmpty() ? 0 : 1);
        for (const QString& said : std::as_const(pin_dialog_said)) QVERIFY2(said.contains(u"cannot be read"_qs), qPrintable(said));
        QCOMPARE(w_->settings().config["protectedCategories"], Json::array());
        QCOMPARE(w_->settings().config["parentalPinSet"], Json(true));
        QCOMPARE(lists::check_pin(u"1357"_qs, core::to_qstring(w_->settings().config["parentalPin"])), lists::PinMatch::Match);
    }

    // "Cleanup..." leaves without applying, and asks first when that drops a change.
    void cleanup_asks_before_dropping_changes() {
        make_window(R"({"defaultEpgOffset": 2})");
        support::PromptRecorder prompts;
        with_dialog(prompts, [&](QDialog& d) {
            find<QPushButton>(d, "cleanup_btn")->click();  // nothing changed: no question
            QCOMPARE(prompts.count(u"question"_qs), 0);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        prompts.question_answers.enqueue(QMessageBox::No);
        prompts.question_answers.enqueue(QMessageBox::Yes);
        with_dialog(prompts, [&](QDialog& d) {
            find<QSpinBox>(d, "epg_offset_spin")->setValue(5);
            find<QPushButton>(d, "cleanup_btn")->click();
            QCOMPARE(prompts.count(u"question"_qs), 1);
            QCOMPARE(d.result(), int(QDialog::Rejected));  // stayed
            find<QPushButton>(d, "cleanup_btn")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        QCOMPARE(w_->settings().config["defaultEpgOffset"], Json(2));
    }

    // The due test of the window: its guide cache folder and its clock.
    void guide_due_in_the_window() {
        make_window("{}");
        support::FakeClock clock(QDateTime::fromString(u"2026-03-10 12:00:00"_qs, u"yyyy-MM-dd HH:mm:ss"_qs)
                                     .toMSecsSinceEpoch());
        support::ScopedClock use(clock);
        preferences::Preferences& p = w_->preferences();
        const QString url = u"http://guides.example/epg.xml"_qs;
        const QString stamp = u"2026-03-10 06:00:00"_qs;
        QVERIFY(p._epg_due_for_update(stamp, u"12h"_qs, url));  // no cache file yet
        const QString cached = QDir(w_->playlists()._epg_cache_dir()).filePath(
            QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex().left(16)) +
            u".xml"_qs);
        support::write_file(cached, QByteArray(1025, 'x'));
        QVERIFY(p._epg_due_for_update(stamp, u"6h"_qs, url));    // exactly six hours
        QVERIFY(!p._epg_due_for_update(stamp, u"12h"_qs, url));
        QVERIFY(!p._epg_due_for_update(stamp, u"manual"_qs, url));
        support::write_file(cached, QByteArray(1024, 'x'));
        QVERIFY(p._epg_due_for_update(stamp, u"12h"_qs, url));
    }

    void stored_copy_and_its_warnings() {
        make_window("{}");
        support::PromptRecorder prompts;
        const QString source = home_->file(u"in/LIST.m3u8"_qs);
        support::write_file(source, "#EXTM3U\n");
        const auto first = w_->preferences()._store_playlist_file(source, u"My List (HD)"_qs);
        QCOMPARE(first, std::optional<QString>(QDir(window::config_dir()).filePath(u"playlists/My_List_HD.m3u8"_qs)));
        QVERIFY(!w_->preferences()._store_playlist_file(home_->file(u"gone.m3u"_qs), u"x"_qs));
        QCOMPARE(prompts.calls.last().title, u"Playlist Import"_qs);
        QCOMPARE(prompts.calls.last().text, u"File not found:\n"_qs + home_->file(u"gone.m3u"_qs));
        QVERIFY(w_->preferences()._is_local_file(*first));
        QVERIFY(!w_->preferences()._local_file_needs_reopening(*first));
    }
};

QTEST_MAIN(PreferencesWindowTest)
#include "test_preferences_window.moc"
