// A desktop session whose D-Bus has no Secret Service (common on minimal
// desktops): the program's own credential store answers that it cannot be
// used, so an account's or a saved proxy's password lasts for the session.
// In the next session the account is still listed, can be edited with its
// password typed again and removed; opening it (by the start-up action too,
// once the box shown first is closed) asks for the password, and adding it again replaces it: no hidden copy is
// ever made. A saved proxy likewise stays one entry that takes its password
// again. The test runs itself on a private bus that starts no services.
#include "config/sources.h"
#include "window/main_window.h"

#include "config/config_store.h"
#include "config/secret_store.h"
#include "manager/manager.h"
#include "manager/playlist_manager_dialog.h"
#include "preferences/preferences.h"
#include "support/list_rows.h"
#include "manager_dialogs.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "support/xtream_server.h"
#include "area/ui.h"
#include "area/window_support.h"
#include "xtream/xtream.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

using support::texts;

constexpr int LONG = 30000;
const QString ACCOUNT = QStringLiteral("Films TV");
const QString NO_PASSWORD_TEXT =
    QStringLiteral("The password of the account \"Films TV\" is not available. Enter it to open the account:");
const QString REQUIRED_TEXT = QStringLiteral("Name, username, password, and server are required.");

QString config_file() { return QDir(window::config_dir()).filePath(QStringLiteral("config.json")); }

Json file_settings() {
    return core::parse_json(support::read_file(config_file())).value_or(Json::object());
}

using support::click_ok;
using support::find;

}  // namespace

class TestWithoutCredentialStore : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::XtreamServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    std::unique_ptr<MainWindow> w_;
    std::function<int(QDialog&)> form_;  // answers a form opened inside a dialog

    // A new session of the program on the same home.
    void start_session() {
        if (w_) w_->close();
        w_.reset();
        prompts_->calls.clear();
        w_ = support::window_without_video();
        w_->resize(1000, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void with_manager(const support::ManagerAction& act) {
        support::with_manager(*prompts_, form_, act, [this] { w_->manager().show_playlist_manager(); });
    }
    // The account form filled with the account's login; `password` typed.
    std::function<int(QDialog&)> account_form(const QString& password, QString* password_shown = nullptr) {
        return [this, password, password_shown](QDialog& d) {
            if (d.windowTitle() != u"Xtream API Account") return int(QDialog::Rejected);
            if (password_shown) *password_shown = find<QLineEdit>(d, "pass_input")->text();
            find<QLineEdit>(d, "name_input")->setText(ACCOUNT);
            find<QLineEdit>(d, "user_input")->setText(server_->username());
            find<QLineEdit>(d, "pass_input")->setText(password);
            find<QLineEdit>(d, "server_input")->setText(server_->base_url());
            click_ok(d);
            return d.result();
        };
    }
    int prompts_of(const QString& kind, const QString& text) const {
        int n = 0;
        for (const support::PromptCall& c : prompts_->calls) n += c.kind == kind && c.text == text;
        return n;
    }
    QStringList manager_rows() {
        QStringList rows;
        with_manager([&](manager::PlaylistManagerDialog& d) { rows = texts(find<QListWidget>(d, "xtream_list")); });
        return rows;
    }
    Json accounts_on_disk() { return core::member(file_settings(), "xtreamAccounts"); }
    // A request from the `from`th on carried `password`.
    bool logged_in_with(const QString& password, qsizetype from = 0) const {
        const auto requests = server_->api_requests();
        for (qsizetype i = from; i < requests.size(); ++i)
            for (const auto& [name, value] : requests[i])
                if (name == u"password" && value == password) return true;
        return false;
    }

    // The first session: the account is added and opened, with the notice
    // that its password is kept for this session only.
    void add_and_open_the_account() {
        start_session();
        form_ = account_form(server_->password());
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QPushButton>(d, "add_xtream_button")->click();
            auto* list = find<QListWidget>(d, "xtream_list");
            QCOMPARE(texts(list), QStringList({ACCOUNT}));
            Q_EMIT list->itemDoubleClicked(list->item(0));
        });
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().xtream_mode() && logged_in_with(server_->password()), LONG);
        QTRY_COMPARE_WITH_TIMEOUT(prompts_->count(QStringLiteral("warning")), 1, LONG);
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Passwords Kept for This Session Only"));
        w_->settings()._flush_config_now();
        const Json accounts = accounts_on_disk();
        QCOMPARE(accounts.size(), size_t(1));
        QVERIFY(!accounts[0].contains("password"));
        QVERIFY(!support::read_file(config_file()).contains(server_->password().toUtf8()));
    }

private Q_SLOTS:
    void initTestCase() {
        // The real store of the program, which this bus cannot serve.
        MainWindow::use_secret_store(nullptr);
        config::KeychainSecretStore keychain(config::default_secret_service(), 5000);
        QVERIFY2(!keychain.read(QStringLiteral("probe")).has_value(), "a Secret Service answered on the private bus");
    }
    void init() {
        config::_reset_secret_notice_for_tests();
        home_ = std::make_unique<support::TempHome>();
        server_ = std::make_unique<support::XtreamServer>(QStringLiteral("viewer"), QStringLiteral("pw-films"));
        server_->load_sample();
        prompts_ = std::make_unique<support::PromptRecorder>();
    }
    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        prompts_.reset();
        server_.reset();
        home_.reset();
    }

    // The next session opens the last account by itself: the password is
    // asked for (not the box that says the fields are required), and once
    // typed the account opens and the manager keeps one entry of it.
    void the_start_up_action_asks_for_the_missing_password_data() {
        QTest::addColumn<bool>("typed");  // a password typed, or the question cancelled
        QTest::newRow("typed") << true;
        QTest::newRow("cancelled") << false;
    }
    void the_start_up_action_asks_for_the_missing_password() {
        QFETCH(bool, typed);
        add_and_open_the_account();
        QCOMPARE(core::to_qstring(core::member(file_settings(), "lastPlaylistType")), QStringLiteral("xtream"));
        const qsizetype asked_before = server_->api_requests().size();

        start_session();
        if (typed) prompts_->text_answers.enqueue(QStringLiteral(" pw-films "));
        // A box shown first (the notice about the store) is closed before
        // the question comes: no two stand over each other.
        QMessageBox notice;
        notice.setWindowModality(Qt::ApplicationModal);
        notice.show();
        w_->settings().schedule_startup_action();
        QTest::qWait(config::ConfigStore::STARTUP_ACTION_DELAY_MS * 3);
        QCOMPARE(prompts_of(QStringLiteral("text"), NO_PASSWORD_TEXT), 0);
        notice.close();
        QTRY_COMPARE_WITH_TIMEOUT(prompts_of(QStringLiteral("text"), NO_PASSWORD_TEXT), 1, LONG);
        QCOMPARE(prompts_of(QStringLiteral("warning"), REQUIRED_TEXT), 0);
        if (typed) {
            QVERIFY(w_->xtream().xtream_mode());
            QCOMPARE(w_->xtream().xtream_account()->password, QStringLiteral("pw-films"));
            QTRY_VERIFY_WITH_TIMEOUT(logged_in_with(QStringLiteral("pw-films"), asked_before), LONG);
        } else {
            QVERIFY(!w_->xtream().xtream_mode());
        }
        QCOMPARE(manager_rows(), QStringList({ACCOUNT}));
        w_->settings()._flush_config_now();
        QCOMPARE(accounts_on_disk().size(), size_t(1));
    }

    // In the next session the manager's "Update TV Guide" and "Info" ask for
    // the password of the account as opening it does, and go on with the one
    // typed; a cancelled question does nothing more.
    void the_managers_buttons_ask_for_the_missing_password_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("typed");
        QTest::newRow("update, typed") << QStringLiteral("update_xtream_epg_button") << true;
        QTest::newRow("update, cancelled") << QStringLiteral("update_xtream_epg_button") << false;
        QTest::newRow("info, typed") << QStringLiteral("info_xtream_button") << true;
        QTest::newRow("info, cancelled") << QStringLiteral("info_xtream_button") << false;
    }
    void the_managers_buttons_ask_for_the_missing_password() {
        QFETCH(QString, button);
        QFETCH(bool, typed);
        const bool update = button == u"update_xtream_epg_button";
        server_->http().route(QStringLiteral("/xmltv.php"),
                              support::Response::with_body(
                                  "<tv><channel id='a'><display-name>A</display-name></channel><programme channel='a' "
                                  "start='20300101000000 +0000' stop='20300101010000 +0000'><title>T</title></programme></tv>\n" +
                                      QByteArray(2000, ' '),
                                  "application/xml"));
        add_and_open_the_account();
        start_session();
        const qsizetype asked_before = server_->api_requests().size();
        const int guides_before = server_->http().hits(QStringLiteral("/xmltv.php"));
        if (typed) prompts_->text_answers.enqueue(QStringLiteral(" pw-films "));
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "xtream_list");
            list->setCurrentRow(0);
            find<QPushButton>(d, qPrintable(button))->click();
            if (!typed) return;
            if (update)
                QTRY_VERIFY_WITH_TIMEOUT(find<QLabel>(d, "xtream_epg_status")->text().startsWith(u"Last TV guide update: "),
                                         LONG);
            else
                QTRY_COMPARE_WITH_TIMEOUT(prompts_->calls.last().title, QStringLiteral("Xtream API Account Info"), LONG);
        });
        QCOMPARE(prompts_of(QStringLiteral("text"), NO_PASSWORD_TEXT), 1);
        QCOMPARE(prompts_of(QStringLiteral("warning"), QStringLiteral("Account not found.")), 0);
        QCOMPARE(prompts_of(QStringLiteral("warning"), QStringLiteral("Username, password, and server are required.")), 0);
        QCOMPARE(server_->http().hits(QStringLiteral("/xmltv.php")), guides_before + (typed && update ? 1 : 0));
        QCOMPARE(logged_in_with(QStringLiteral("pw-films"), asked_before), typed && !update);
        // Still one entry, and no password in the file.
        QCOMPARE(manager_rows(), QStringList({ACCOUNT}));
        w_->settings()._flush_config_now();
        QCOMPARE(accounts_on_disk().size(), size_t(1));
        QVERIFY(!support::read_file(config_file()).contains(server_->password().toUtf8()));
    }

    // In the next session the manager lists the account; it is edited with
    // the password typed again, opened, added again (which replaces it) and
    // removed, and never stands in the file twice.
    void the_account_stays_listed_editable_and_single() {
        add_and_open_the_account();
        start_session();
        QCOMPARE(manager_rows(), QStringList({ACCOUNT}));

        // Edit: the form shows no password; the one typed opens the account.
        QString shown = QStringLiteral("unset");
        form_ = account_form(server_->password(), &shown);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "xtream_list");
            list->setCurrentRow(0);
            find<QPushButton>(d, "edit_xtream_button")->click();
            QCOMPARE(texts(list), QStringList({ACCOUNT}));
            Q_EMIT list->itemDoubleClicked(list->item(0));
        });
        QCOMPARE(shown, QString());
        QCOMPARE(prompts_of(QStringLiteral("text"), NO_PASSWORD_TEXT), 0);
        QVERIFY(w_->xtream().xtream_mode());
        QCOMPARE(w_->xtream().xtream_account()->password, server_->password());
        QCOMPARE(accounts_on_disk().size(), size_t(1));

        // Added again under its name: it replaces the one there.
        form_ = account_form(server_->password());
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        QStringList after_add;
        with_manager([&](manager::PlaylistManagerDialog& d) {
            find<QPushButton>(d, "add_xtream_button")->click();
            after_add = texts(find<QListWidget>(d, "xtream_list"));
        });
        QCOMPARE(prompts_->calls.last().text, QStringLiteral("An account named \"Films TV\" already exists. Replace it?"));
        QCOMPARE(after_add, QStringList({ACCOUNT}));
        w_->settings()._flush_config_now();
        QCOMPARE(accounts_on_disk().size(), size_t(1));

        // A third session: still one entry, and it can be removed.
        start_session();
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        with_manager([&](manager::PlaylistManagerDialog& d) {
            auto* list = find<QListWidget>(d, "xtream_list");
            QCOMPARE(texts(list), QStringList({ACCOUNT}));
            list->setCurrentRow(0);
            find<QPushButton>(d, "remove_xtream_button")->click();
            QCOMPARE(list->count(), 0);
        });
        w_->settings()._flush_config_now();
        QCOMPARE(accounts_on_disk(), Json::array());
    }

    // A saved proxy whose password the store could not keep stays the one
    // entry of its name; its password is typed again and saved over it.
    void a_saved_proxy_stays_single_and_takes_its_password_again() {
        const auto with_preferences = [this](const std::function<void(QDialog&)>& act) {
            prompts_->on_dialog = [act](QDialog& d) {
                if (d.windowTitle() == QLatin1String("Preferences")) act(d);
            };
            w_->preferences().show_preferences();
            prompts_->on_dialog = {};
        };
        start_session();
        prompts_->text_answers.enqueue(QStringLiteral("Office"));
        with_preferences([](QDialog& d) {
            find<QLineEdit>(d, "proxy_host_input")->setText(QStringLiteral("proxy.example"));
            find<QLineEdit>(d, "proxy_port_input")->setText(QStringLiteral("3128"));
            find<QLineEdit>(d, "proxy_username_input")->setText(QStringLiteral("pu"));
            find<QLineEdit>(d, "proxy_password_input")->setText(QStringLiteral("pw-proxy"));
            find<QPushButton>(d, "saved_proxy_save_btn")->click();
        });
        w_->settings()._flush_config_now();
        QVERIFY(!support::read_file(config_file()).contains("pw-proxy"));

        start_session();
        prompts_->text_answers.enqueue(QStringLiteral("Office"));
        prompts_->question_answers.enqueue(QMessageBox::Yes);  // overwrite
        QString shown = QStringLiteral("unset");
        with_preferences([&shown](QDialog& d) {
            QComboBox* saved = find<QComboBox>(d, "saved_proxy_combo");
            QCOMPARE(saved->count(), 2);
            saved->setCurrentIndex(1);
            QCOMPARE(find<QLineEdit>(d, "proxy_host_input")->text(), QStringLiteral("proxy.example"));
            shown = find<QLineEdit>(d, "proxy_password_input")->text();
            find<QLineEdit>(d, "proxy_password_input")->setText(QStringLiteral("pw-proxy"));
            find<QPushButton>(d, "saved_proxy_save_btn")->click();
            QCOMPARE(saved->count(), 2);
        });
        QCOMPARE(shown, QString());
        const Json saved = core::member(w_->settings().config, "savedProxies");
        QCOMPARE(saved.size(), size_t(1));
        QCOMPARE(core::to_qstring(core::member(saved["Office"], "password")), QStringLiteral("pw-proxy"));
        w_->settings()._flush_config_now();
        QCOMPARE(core::member(file_settings(), "savedProxies").size(), size_t(1));
        QVERIFY(!support::read_file(config_file()).contains("pw-proxy"));
    }
};

// The test runs itself again on a private session bus whose configuration
// names no service folders: nothing can be started to answer for the Secret
// Service, which an installed keyring would otherwise be.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("TAVRIN_BUS_WITHOUT_SECRETS")) {
        setenv("TAVRIN_BUS_WITHOUT_SECRETS", "1", 1);
        std::vector<char*> args{const_cast<char*>("dbus-run-session"),
                                const_cast<char*>("--config-file=" BUS_WITHOUT_SECRETS), const_cast<char*>("--")};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        std::perror("dbus-run-session");
        return 1;
    }
    QApplication app(argc, argv);
    TestWithoutCredentialStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_without_credential_store.moc"
