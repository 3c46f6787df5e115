// Secrets of the settings: kept in the credential store, never in
// config.json, back in memory after a restart; older plain values migrate;
// with no store they last for the session and the user is told once.
#include "config/sources.h"
#include "config_test_util.h"

#include "config/secrets.h"
#include "config/parental_pin.h"
#include "core/diagnostics.h"
#include "support/prompt_recorder.h"
#include "support/temp_home.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>

using namespace testutil;
using config::MemorySecretStore;
using config::SaveOutcome;

namespace {

const char* WITH_SECRETS =
    "{\n"
    "  \"xtreamAccounts\": [{\"name\": \"A\", \"server\": \"s.example\", \"username\": \"u\", \"password\": \"pw-account\"},\n"
    "                     {\"name\": \"B\", \"server\": \"t.example\", \"username\": \"v\", \"password\": \"pw-other\"}],\n"
    "  \"lastXtreamAccount\": {\"name\": \"A\", \"server\": \"s.example\", \"username\": \"u\", \"password\": \"pw-account\"},\n"
    "  \"watchLater\": [{\"key\": \"k\", \"account\": {\"name\": \"A\", \"server\": \"s.example\", \"username\": \"u\", \"password\": \"pw-account\"}},\n"
    "                 \"not an entry\"],\n"
    "  \"proxySettings\": {\"enabled\": true, \"type\": \"http\", \"host\": \"p\", \"port\": 8080, \"username\": \"pu\", \"password\": \"pw-proxy\"},\n"
    "  \"savedProxies\": {\"office\": {\"type\": \"socks5\", \"host\": \"q\", \"port\": \"1080\", \"username\": \"qu\", \"password\": \"pw-saved\"}},\n"
    "  \"parentalPin\": \"4321\",\n"
    "  \"theme\": \"dark\"\n"
    "}\n";

// The settings without the identities the store gives to accounts.
Json without_ids(Json settings) {
    if (settings.is_object() && settings.contains("xtreamAccounts") && settings["xtreamAccounts"].is_array())
        for (Json& a : settings["xtreamAccounts"])
            if (a.is_object()) a.erase("id");
    return settings;
}

// Equal whatever the member order (a secret filled back in comes last).
bool same_content(const Json& a, const Json& b) {
    return nlohmann::json::parse(without_ids(a).dump()) == nlohmann::json::parse(without_ids(b).dump());
}

bool mentions_a_secret(const QByteArray& text) {
    return text.contains("pw-") || text.contains("4321");
}

bool opens_with(const QString& stored, const char* pin) {
    return lists::check_pin(QString::fromLatin1(pin), stored) == lists::PinMatch::Match;
}

// `settings` with the PIN as the store gave it back (a one-way form is salted
// afresh each time, so it is compared by what it opens).
Json pin_aside(Json settings) {
    settings.erase("parentalPin");
    return settings;
}

}  // namespace

// Settings texts (no "//" inside: moc would read a comment there).
const char* const ACCOUNTS_IN_CLEAR = R"([{"name": "A", "username": "u", "password": "pw-a", "server": "s.example", "epg_offset": 0},
                             {"name": "B", "username": "v", "password": "pw-b", "server": "t.example", "epg_offset": 0}])";
const char* const ACCOUNTS_OF_OTHER_VERSIONS = R"([{"name": "A", "username": "u", "server": "s.example", "epg_offset": "0", "extra": [1]},
                             {"name": "B", "username": "v", "server": "t.example"}])";
const char* const GLOBAL_AND_SAVED_PROXIES = R"({"proxySettings": {"enabled": true, "type": "http", "host": "p", "port": 8080, "username": "pu", "password": "pw-proxy"},
                              "savedProxies": {"office": {"type": "http", "host": "q", "port": 3128, "username": "qu", "password": "pw-saved"}},
                              "theme": "dark"})";
const char* const OLDER_ITEM_OF_A = R"(xtream:["s.example","u"])";
const char* const OLDER_ITEM_OF_B = R"(xtream:["t.example","v"])";

class ConfigSecretsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString dir_;

private Q_SLOTS:
    void init() {
        config::_reset_secret_notice_for_tests();
        tmp_ = std::make_unique<QTemporaryDir>();
        dir_ = tmp_->filePath(QStringLiteral("Tavrin"));
    }

    // redact learns the logins of the accounts and of their copies from the
    // store's records, and forgets one whose record is gone.
    void store_tells_redact_the_account_logins_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("password");
        QTest::newRow("a listed account")
            << QByteArray(R"({"xtreamAccounts": [{"name": "A", "server": "s", "username": "alice", "password": "secret9"}]})")
            << QStringLiteral("secret9");
        QTest::newRow("the last account's copy")
            << QByteArray(R"({"lastXtreamAccount": {"name": "A", "server": "s", "username": "alice", "password": "secret9"}})")
            << QStringLiteral("secret9");
        QTest::newRow("a watch-later copy")
            << QByteArray(R"({"watchLater": [{"url": "u", "account": {"name": "A", "server": "s", "username": "alice",
                                                                      "password": "secret9"}}]})")
            << QStringLiteral("secret9");
        // A hand-edited file: the account logs in with the number as text, so
        // its addresses carry it.
        QTest::newRow("a password written as a number")
            << QByteArray(R"({"xtreamAccounts": [{"name": "A", "server": "s", "username": "alice", "password": 918273}]})")
            << QStringLiteral("918273");
    }
    void store_tells_redact_the_account_logins() {
        QFETCH(QByteArray, settings);
        QFETCH(QString, password);
        const QString address = QStringLiteral("http://h/play/alice/") + password + QStringLiteral("/abc.m3u8");
        auto store = make_store(dir_, {}, nullptr, false);
        QCOMPARE(core::redact(address), address);
        const Json object = J(settings);
        const std::string key = object.begin().key();
        store->_update_config_value(key, object.begin().value());
        QCOMPARE(core::redact(address), QStringLiteral("http://h/play/***/***/abc.m3u8"));
        store->_update_config_value(key, object.begin().value().is_array() ? Json::array() : Json::object());
        QCOMPARE(core::redact(address), address);
    }

    void secrets_stay_out_of_the_file_and_come_back() {
        auto secrets = std::make_shared<MemorySecretStore>();
        const Json settings = J(WITH_SECRETS);
        {
            auto store = make_store(dir_, secrets, nullptr, false);
            for (auto it = settings.begin(); it != settings.end(); ++it) store->_update_config_value(it.key(), it.value());
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
            const QByteArray text = file_bytes(QDir(dir_).filePath(QStringLiteral("config.json")));
            QVERIFY2(!mentions_a_secret(text), text.constData());
            // Every other field of the records is in the file.
            const Json file = file_json(dir_);
            QCOMPARE(without_ids(file)["xtreamAccounts"][0], J(R"({"name": "A", "server": "s.example", "username": "u"})"));
            QCOMPARE(file["proxySettings"]["host"], Json("p"));
            QCOMPARE(file["theme"], Json("dark"));
            // In memory nothing changed but the accounts' identities.
            QCOMPARE(without_ids(store->config), settings);
            // One entry per login: the copies of account A share it.
            QCOMPARE(secrets->contents().size(), qsizetype(5));
            QCOMPARE(secrets->contents().value(QStringLiteral("parentalPin")), QStringLiteral("4321"));
        }
        // A restart fills them back in.
        auto again = make_store(dir_, secrets, nullptr, false);
        QVERIFY(same_content(again->config, settings));
        // A save that changes nothing of theirs writes nothing to the store.
        const int writes = secrets->writes();
        again->_update_config_value("theme", "light");
        QCOMPARE(again->save_config(), SaveOutcome::Saved);
        QCOMPARE(secrets->writes(), writes);
    }

    void older_plain_values_take_effect_and_move_into_the_store() {
        write_settings(dir_, J(WITH_SECRETS));
        auto secrets = std::make_shared<MemorySecretStore>();
        secrets->write(QStringLiteral("parentalPin"), QStringLiteral("9999"));  // older than the file's value
        auto store = make_store(dir_, secrets, nullptr, false);
        QVERIFY(same_content(pin_aside(store->config), pin_aside(J(WITH_SECRETS))));
        // The plain PIN is in force, but only in its one-way form: that is
        // what reaches the store.
        QVERIFY(opens_with(core::to_qstring(store->config["parentalPin"]), "4321"));
        store->_update_config_value("volume", 50);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QVERIFY(!mentions_a_secret(file_bytes(QDir(dir_).filePath(QStringLiteral("config.json")))));
        QVERIFY(!file_json(dir_).contains("parentalPin"));
        const QString filed = secrets->contents().value(QStringLiteral("parentalPin"));
        QVERIFY2(lists::is_protected_pin(filed) && opens_with(filed, "4321"), qPrintable(filed));
        // The backup of the older file does not keep them in clear either, and
        // keeps everything else.
        const QByteArray backup = file_bytes(QDir(dir_).filePath(QStringLiteral("config.bak")));
        QVERIFY2(!mentions_a_secret(backup), backup.constData());
        QCOMPARE(without_ids(J(backup))["xtreamAccounts"][1], J(R"({"name": "B", "server": "t.example", "username": "v"})"));
        QCOMPARE(J(backup)["theme"], Json("dark"));
        auto again = make_store(dir_, secrets, nullptr, false);
        QCOMPARE(again->config["xtreamAccounts"][1]["password"], Json("pw-other"));
        QCOMPARE(again->config["savedProxies"]["office"]["password"], Json("pw-saved"));
        QCOMPARE(again->config["parentalPin"], Json(core::ss(filed)));
    }

    // The PIN across a restart when the credential store cannot be used: it
    // stays in force (so protected categories stay closed) and is never in
    // config.json other than in its one-way form.
    void the_pin_outlives_a_restart_without_a_store_data() {
        QTest::addColumn<QByteArray>("file");          // config.json before the first start
        QTest::addColumn<bool>("store_at_first_start");
        QTest::addColumn<bool>("set_pin");             // the first start sets the PIN 2468
        QTest::addColumn<QByteArray>("pin");           // what opens it after the restart
        QTest::addColumn<bool>("told");                // the user hears that the store failed
        const QByteArray guarded = R"({"protectedCategories": ["Adult"]})";
        QTest::newRow("no store ever") << guarded << false << true << QByteArray("2468") << false;
        QTest::newRow("store gone after the save") << guarded << true << true << QByteArray("2468") << true;
        QTest::newRow("plain PIN of an older file, no store")
            << QByteArray(R"({"protectedCategories": ["Adult"], "parentalPin": "4321"})") << false << false
            << QByteArray("4321") << false;
        QTest::newRow("plain PIN moved into the store, then the store is gone")
            << QByteArray(R"({"protectedCategories": ["Adult"], "parentalPin": "4321"})") << true << false
            << QByteArray("4321") << true;
    }
    void the_pin_outlives_a_restart_without_a_store() {
        QFETCH(QByteArray, file);
        QFETCH(bool, store_at_first_start);
        QFETCH(bool, set_pin);
        QFETCH(QByteArray, pin);
        QFETCH(bool, told);
        write_settings(dir_, J(file.constData()));
        auto secrets = std::make_shared<MemorySecretStore>();
        secrets->set_available(store_at_first_start);
        support::PromptRecorder prompts;
        {
            auto store = make_store(dir_, secrets, nullptr, false);
            if (set_pin) store->_update_config_value("parentalPin", core::js(*lists::protect_pin(QStringLiteral("2468"))));
            store->_update_config_value("volume", 7);
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        const QByteArray text = file_bytes(QDir(dir_).filePath(QStringLiteral("config.json")));
        QVERIFY2(!text.contains("\"parentalPin\": \"4321\"") && !text.contains("2468"), text.constData());
        // The backup of the file as it was keeps no PIN in clear either.
        const QByteArray backup = file_bytes(QDir(dir_).filePath(QStringLiteral("config.bak")));
        QVERIFY2(!backup.contains("\"4321\""), backup.constData());
        if (!store_at_first_start && file.contains("4321"))
            QVERIFY(opens_with(core::to_qstring(J(backup.constData())["parentalPin"]), "4321"));
        if (store_at_first_start) {
            QVERIFY2(!text.contains("parentalPin"), "the store took it");
            QVERIFY(opens_with(secrets->contents().value(QStringLiteral("parentalPin")), pin.constData()));
        }

        secrets->set_available(false);
        config::_reset_secret_notice_for_tests();
        prompts.calls.clear();
        auto again = make_store(dir_, secrets);
        const QString in_force = core::to_qstring(again->config["parentalPin"]);
        QVERIFY2(!in_force.isEmpty(), "a protection is never dropped");
        if (store_at_first_start) {
            // Out of reach: nothing opens the protected categories this session.
            QVERIFY(lists::is_unreadable_pin(in_force));
            QCOMPARE(lists::check_pin(QString::fromLatin1(pin), in_force), lists::PinMatch::NoMatch);
        } else {
            QVERIFY(opens_with(in_force, pin.constData()));
        }
        if (told) QTRY_COMPARE(prompts.count(QStringLiteral("warning")), 1);
        QTest::qWait(20);
        QCOMPARE(prompts.count(QStringLiteral("warning")), told ? 1 : 0);

        // The stand-in is never written anywhere, and the store comes back
        // with the PIN it had.
        again->_update_config_value("volume", 8);
        QCOMPARE(again->save_config(), SaveOutcome::Saved);
        QVERIFY(!file_bytes(QDir(dir_).filePath(QStringLiteral("config.json"))).contains(lists::UNREADABLE_PIN));
        secrets->set_available(true);
        auto back = make_store(dir_, secrets, nullptr, false);
        QVERIFY(opens_with(core::to_qstring(back->config["parentalPin"]), pin.constData()));
    }

    void cleared_and_removed_secrets_leave_the_store() {
        auto secrets = std::make_shared<MemorySecretStore>();
        auto store = make_store(dir_, secrets, nullptr, false);
        const Json settings = J(WITH_SECRETS);
        for (auto it = settings.begin(); it != settings.end(); ++it) store->_update_config_value(it.key(), it.value());
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(secrets->contents().size(), qsizetype(5));

        // Account B removed, the saved proxy's password cleared, no PIN.
        Json accounts = store->_get_config_list("xtreamAccounts");
        accounts.erase(1);
        store->_update_config_value("xtreamAccounts", accounts);
        Json proxies = store->_get_config_dict("savedProxies");
        proxies["office"]["password"] = "";
        store->_update_config_value("savedProxies", proxies);
        store->_update_config_value("parentalPin", "");
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(QStringList(secrets->contents().keys()).size(), qsizetype(2));
        QVERIFY(!secrets->contents().contains(QStringLiteral("parentalPin")));
        QCOMPARE(file_json(dir_)["parentalPin"], Json(""));

        auto again = make_store(dir_, secrets, nullptr, false);
        QCOMPARE(again->config["parentalPin"], Json(""));
        QCOMPARE(again->config["savedProxies"]["office"]["password"], Json(""));
        QCOMPARE(again->config["xtreamAccounts"][0]["password"], Json("pw-account"));
    }

    void a_save_asks_the_store_again_only_once_another_player_saved() {
        auto secrets = std::make_shared<MemorySecretStore>();
        auto store = make_store(dir_, secrets, nullptr, false);
        const Json settings = J(WITH_SECRETS);
        for (auto it = settings.begin(); it != settings.end(); ++it) store->_update_config_value(it.key(), it.value());
        QCOMPARE(store->save_config(), SaveOutcome::Saved);

        // While the file is this player's own, its saves ask the store nothing.
        const int reads = secrets->reads();
        for (int volume : {1, 2, 3}) {
            store->_update_config_value("volume", volume);
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        QCOMPARE(secrets->reads(), reads);

        // Another player gives account B a new password: the next save here
        // asks again, takes it and leaves it in the store.
        {
            auto other = make_store(dir_, secrets, nullptr, false);
            Json accounts = other->_get_config_list("xtreamAccounts");
            accounts[1]["password"] = "pw-changed";
            other->_update_config_value("xtreamAccounts", accounts, true);
        }
        store->_update_config_value("volume", 4);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QVERIFY(secrets->reads() > reads);
        QCOMPARE(store->config["xtreamAccounts"][1]["password"], Json("pw-changed"));
        QVERIFY(secrets->contents().values().contains(QStringLiteral("pw-changed")));
        QVERIFY(!secrets->contents().values().contains(QStringLiteral("pw-other")));
        QCOMPARE(make_store(dir_, secrets, nullptr, false)->config["xtreamAccounts"][1]["password"], Json("pw-changed"));

        // A secret changed here is written and known from then on.
        Json accounts = store->_get_config_list("xtreamAccounts");
        accounts[0]["password"] = "pw-mine";
        store->_update_config_value("xtreamAccounts", accounts);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        const int after_mine = secrets->reads();
        store->_update_config_value("volume", 5);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QCOMPARE(secrets->reads(), after_mine);
        QCOMPARE(make_store(dir_, secrets, nullptr, false)->config["xtreamAccounts"][0]["password"], Json("pw-mine"));
    }

    void whole_replace_keeps_the_secrets_its_records_do_not_carry() {
        auto secrets = std::make_shared<MemorySecretStore>();
        auto store = make_store(dir_, secrets, nullptr, false);
        store->_update_config_value("parentalPin", "4321");
        store->_update_config_value("xtreamAccounts", J(R"([{"name": "A", "server": "s", "username": "u", "password": "pw"}])"), true);
        QCOMPARE(secrets->contents().size(), qsizetype(2));
        store->config = J(R"({"theme": "dark", "xtreamAccounts": [{"name": "A", "server": "s", "username": "u"}]})");
        store->_config_dirty_keys.clear();
        QCOMPARE(store->save_config(true), SaveOutcome::Saved);
        QCOMPARE(secrets->contents().size(), qsizetype(2));
        auto again = make_store(dir_, secrets, nullptr, false);
        QCOMPARE(again->config["parentalPin"], Json("4321"));
        QCOMPARE(again->config["xtreamAccounts"][0]["password"], Json("pw"));
    }

    void import_of_a_file_without_secrets_keeps_every_stored_one() {
        support::TempHome home;
        auto secrets = std::make_shared<MemorySecretStore>();
        FakeHost host;
        support::PromptRecorder prompts;
        auto store = make_store(dir_, secrets, &host, false);
        const Json settings = J(WITH_SECRETS);
        for (auto it = settings.begin(); it != settings.end(); ++it) store->_update_config_value(it.key(), it.value());
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        store->_update_config_value("volume", 30, true);
        const QHash<QString, QString> kept = secrets->contents();
        QCOMPARE(kept.size(), qsizetype(5));

        // The program's own backup holds no secret at all.
        const QString backup = QDir(dir_).filePath(QStringLiteral("config.bak"));
        QVERIFY(!mentions_a_secret(file_bytes(backup)));
        host.open_answer = backup;
        store->import_config();
        QCOMPARE(prompts.calls.back().text, QStringLiteral("Configuration imported successfully."));
        QCOMPARE(secrets->contents(), kept);
        QVERIFY(same_content(store->config, settings));
        QVERIFY(same_content(make_store(dir_, secrets, nullptr, false)->config, settings));

        // An empty field is a change: that one secret goes.
        Json edited = J(file_bytes(backup));
        edited["parentalPin"] = "";
        edited["savedProxies"]["office"]["password"] = "";
        const QString path = home.file(QStringLiteral("edited.json"));
        support::write_file(path, QByteArray::fromStdString(config::write_json_text(edited)));
        host.open_answer = path;
        store->import_config();
        QCOMPARE(secrets->contents().size(), qsizetype(3));
        QVERIFY(!secrets->contents().contains(QStringLiteral("parentalPin")));
        QCOMPARE(store->config["parentalPin"], Json(""));
        QCOMPARE(store->config["xtreamAccounts"][1]["password"], Json("pw-other"));
    }

    void without_a_store_secrets_last_the_session_and_nothing_new_is_written_in_clear() {
        // An older file holds account A's password in clear.
        write_settings(dir_, J(R"({"xtreamAccounts": [{"name": "A", "server": "s.example", "username": "u", "password": "pw-account"}]})"));
        auto secrets = std::make_shared<MemorySecretStore>();
        secrets->set_available(false);
        support::PromptRecorder prompts;
        auto store = make_store(dir_, secrets);
        Json accounts = store->_get_config_list("xtreamAccounts");
        accounts.push_back(J(R"({"name": "B", "server": "t.example", "username": "v", "password": "pw-new"})"));
        store->_update_config_value("xtreamAccounts", accounts);
        store->_update_config_value("parentalPin", "4321");
        QCOMPARE(store->save_config(), SaveOutcome::Saved);

        const QByteArray text = file_bytes(QDir(dir_).filePath(QStringLiteral("config.json")));
        QVERIFY2(!text.contains("pw-new") && !text.contains("4321"), text.constData());
        QVERIFY2(text.contains("pw-account"), "a value the file already held is not lost");
        QCOMPARE(store->config["xtreamAccounts"][1]["password"], Json("pw-new"));
        QTRY_COMPARE(prompts.count(QStringLiteral("warning")), 1);
        QCOMPARE(prompts.calls.front().title, QStringLiteral("Passwords Kept for This Session Only"));

        // Another player's save does not take them away from this one.
        auto other = make_store(dir_, secrets, nullptr, false);
        other->_update_config_value("theme", "dark", true);
        QTRY_COMPARE_WITH_TIMEOUT(store->config.value("theme", Json()), Json("dark"), 15000);
        QCOMPARE(store->config["xtreamAccounts"][1]["password"], Json("pw-new"));
        QCOMPARE(store->config["parentalPin"], Json("4321"));
        store->_update_config_value("volume", 1);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        QTest::qWait(50);
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
    }

    void without_a_store_the_user_is_told_only_when_a_secret_is_at_stake_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("told");
        QTest::newRow("no secrets at all") << QByteArray(R"({"theme": "dark", "proxySettings": {"host": "p"}})") << false;
        QTest::newRow("cleared PIN") << QByteArray(R"({"parentalPin": ""})") << false;
        QTest::newRow("account password kept in the store")
            << QByteArray(R"({"xtreamAccounts": [{"name": "A", "server": "s", "username": "u"}]})") << true;
        QTest::newRow("proxy login kept in the store")
            << QByteArray(R"({"savedProxies": {"o": {"host": "q", "username": "qu"}}})") << true;
    }
    void without_a_store_the_user_is_told_only_when_a_secret_is_at_stake() {
        QFETCH(QByteArray, file);
        QFETCH(bool, told);
        write_settings(dir_, J(file.constData()));
        auto secrets = std::make_shared<MemorySecretStore>();
        secrets->set_available(false);
        support::PromptRecorder prompts;
        LogCapture log;
        auto store = make_store(dir_, secrets, nullptr, false);
        store->_update_config_value("volume", 3);
        QCOMPARE(store->save_config(), SaveOutcome::Saved);
        // Told from the event loop, so only after it has run.
        if (told) QTRY_COMPARE(prompts.count(QStringLiteral("warning")), 1);
        QTest::qWait(20);
        QCOMPARE(prompts.count(QStringLiteral("warning")), told ? 1 : 0);
        QVERIFY(log.has(QStringLiteral("[Config] Credential store unavailable: ")));
    }

    void malformed_records_are_skipped() {
        const Json odd = J(R"({"xtreamAccounts": ["x", 3, {"password": 5}], "watchLater": [{"account": "no"}],
                                "savedProxies": {"p": [1]}, "proxySettings": "off", "parentalPin": 1234})");
        auto secrets = std::make_shared<MemorySecretStore>();
        Json copy = odd;
        auto filled = config::fill_secrets(copy, *secrets);
        QCOMPARE(copy, odd);
        auto stored = config::store_secrets(odd, *secrets);
        QVERIFY(!stored.store_error);
        QCOMPARE(stored.file_object, odd);
        QVERIFY(secrets->contents().isEmpty());
    }

    // Records that agree on server and login (or on proxy type, host, port
    // and user) each keep their own password in the real credential store,
    // through a rename and a reorder, as another process sees them on start.
    void records_sharing_fields_keep_their_own_secrets_across_a_restart_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("then");  // keys written afterwards
        QTest::addColumn<bool>("rename_and_reorder");
        QTest::addColumn<QByteArray>("expected");  // pointer -> value after the restart
        QTest::newRow("new global proxy password beside a saved proxy on the same login")
            << QByteArray(R"({"savedProxies": {"office": {"type": "http", "host": "p", "port": 8080, "username": "pu", "password": "pw-saved"}},
                             "proxySettings": {"enabled": true, "type": "http", "host": "p", "port": 8080, "username": "pu", "password": "pw-global"}})")
            << QByteArray(R"({"proxySettings": {"enabled": true, "type": "http", "host": "p", "port": 8080, "username": "pu", "password": "pw-global-new"}})")
            << false
            << QByteArray(R"({"/proxySettings/password": "pw-global-new", "/savedProxies/office/password": "pw-saved"})");
        QTest::newRow("two saved proxies on one host and user")
            << QByteArray(R"({"savedProxies": {"a": {"type": "http", "host": "p", "port": 8080, "username": "pu", "password": "pw-a"},
                                               "b": {"type": "http", "host": "p", "port": 8080, "username": "pu", "password": "pw-b"}}})")
            << QByteArray("{}") << false
            << QByteArray(R"({"/savedProxies/a/password": "pw-a", "/savedProxies/b/password": "pw-b"})");
        const QByteArray two_accounts =
            R"({"xtreamAccounts": [{"name": "A", "server": "s.example", "username": "u", "password": "pw-a"},
                                   {"name": "B", "server": "s.example", "username": "u", "password": "pw-b"}]})";
        QTest::newRow("two accounts with one login on one server")
            << two_accounts << QByteArray("{}") << false
            << QByteArray(R"({"/xtreamAccounts/0/password": "pw-a", "/xtreamAccounts/1/password": "pw-b"})");
        QTest::newRow("the same accounts renamed and reordered")
            << two_accounts << QByteArray("{}") << true
            << QByteArray(R"({"/xtreamAccounts/0/name": "C", "/xtreamAccounts/0/password": "pw-b",
                             "/xtreamAccounts/1/name": "A", "/xtreamAccounts/1/password": "pw-a"})");
    }
    void records_sharing_fields_keep_their_own_secrets_across_a_restart() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, then);
        QFETCH(bool, rename_and_reorder);
        QFETCH(QByteArray, expected);
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs the session bus and keyring that scripts/test starts");
        const QString service = QStringLiteral("TavrinTest-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        auto keychain = std::make_shared<config::KeychainSecretStore>(service);
        auto probe = keychain->read(QStringLiteral("probe"));
        QVERIFY2(probe.has_value(), qPrintable(probe ? QString() : probe.error().message));

        {
            auto store = make_store(dir_, keychain, nullptr, false);
            const Json settings = J(first.constData());
            for (auto it = settings.begin(); it != settings.end(); ++it) store->_update_config_value(it.key(), it.value());
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
            const Json later = J(then.constData());
            for (auto it = later.begin(); it != later.end(); ++it) store->_update_config_value(it.key(), it.value());
            if (rename_and_reorder) {
                Json accounts = store->_get_config_list("xtreamAccounts");
                std::reverse(accounts.begin(), accounts.end());
                for (Json& a : accounts)
                    if (a["name"] == "B") a["name"] = "C";
                store->_update_config_value("xtreamAccounts", accounts);
            }
            if (!later.empty() || rename_and_reorder) QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        const QByteArray text = file_bytes(QDir(dir_).filePath(QStringLiteral("config.json")));
        QVERIFY2(!text.contains("pw-"), text.constData());

        QProcess peer;
        peer.start(QStringLiteral(CONFIG_PEER), {QStringLiteral("dump"), dir_, service});
        QVERIFY(peer.waitForFinished(20000));
        auto parsed = config::parse_json_text(peer.readAllStandardOutput());
        QVERIFY(parsed.value);
        const Json restarted = *parsed.value;
        for (const auto& slot : config::secret_slots(config::read_sources(restarted), config::read_account_copies(restarted)))
            keychain->remove(slot.key);

        const Json want = J(expected.constData());
        for (auto it = want.begin(); it != want.end(); ++it) {
            const Json::json_pointer at(it.key());
            QVERIFY2(restarted.contains(at), it.key().c_str());
            QCOMPARE(restarted.at(at), it.value());
        }
    }

    // A settings file of an earlier version: accounts without ids, beside a
    // global and a saved proxy. Another key is saved first (a new proxy
    // password), then the accounts are written back with their guide status
    // (what a guide download does), ids given on the way. The file keeps two
    // accounts, each with one credential item.
    void accounts_without_ids_stay_single_through_later_saves_data() {
        QTest::addColumn<QByteArray>("accounts");
        QTest::addColumn<bool>("legacy_items");  // the passwords sit in the older shared items
        QTest::newRow("passwords in clear")
            << QByteArray(ACCOUNTS_IN_CLEAR)
            << false;
        QTest::newRow("passwords in older items, members of other versions")
            << QByteArray(ACCOUNTS_OF_OTHER_VERSIONS)
            << true;
    }
    void accounts_without_ids_stay_single_through_later_saves() {
        QFETCH(QByteArray, accounts);
        QFETCH(bool, legacy_items);
        Json settings = J(GLOBAL_AND_SAVED_PROXIES);
        settings["xtreamAccounts"] = J(accounts);
        write_settings(dir_, settings);
        auto secrets = std::make_shared<MemorySecretStore>();
        if (legacy_items) {
            secrets->write(QString::fromUtf8(OLDER_ITEM_OF_A), QStringLiteral("pw-a"));
            secrets->write(QString::fromUtf8(OLDER_ITEM_OF_B), QStringLiteral("pw-b"));
        }
        {
            auto store = make_store(dir_, secrets, nullptr, false);
            Json proxy = store->_get_config_dict("proxySettings");
            proxy["password"] = "pw-proxy-new";
            store->_update_config_value("proxySettings", proxy);
            QCOMPARE(store->save_config(), SaveOutcome::Saved);

            Json stored = store->_get_config_list("xtreamAccounts");
            for (Json& a : stored) a["epg_last_error"] = "404 Client Error: Not Found for url: http://s.example/xmltv.php";
            store->_update_config_value("xtreamAccounts", stored);
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
            QCOMPARE(store->config["xtreamAccounts"].size(), std::size_t(2));
        }
        const Json file = file_json(dir_);
        QCOMPARE(file["xtreamAccounts"].size(), std::size_t(2));
        QCOMPARE(file["xtreamAccounts"][0]["name"], Json("A"));
        QCOMPARE(file["xtreamAccounts"][1]["name"], Json("B"));
        QVERIFY(!file["xtreamAccounts"][0]["id"].get<std::string>().empty());
        QStringList account_items;
        for (const QString& key : secrets->contents().keys())
            if (key.startsWith(QStringLiteral("xtream"))) account_items << key;
        QCOMPARE(account_items.size(), qsizetype(2));
        for (const QString& key : account_items) QVERIFY2(!key.endsWith(QStringLiteral("-2")), qPrintable(key));

        auto again = make_store(dir_, secrets, nullptr, false);
        QCOMPARE(again->config["xtreamAccounts"].size(), std::size_t(2));
        QCOMPARE(again->config["xtreamAccounts"][0]["password"], Json("pw-a"));
        QCOMPARE(again->config["xtreamAccounts"][1]["password"], Json("pw-b"));
        QCOMPARE(again->config["proxySettings"]["password"], Json("pw-proxy-new"));
    }

    // Ids are given on the records and patched in: every other member, and
    // the elements that are no account, stay as they were stored.
    void account_ids_are_patched_into_the_stored_list() {
        const Json stored = J(R"([{"name": "A", "server": "s", "username": "u", "epg_auto": null},
                                 "plain", {"id": 7, "name": "B", "server": "t", "username": "v"},
                                 {"id": "kept", "name": "C"}])");
        const auto previous = config::read_accounts(J(R"([{"id": "was-a", "name": "A"}, {"id": "was-b", "name": "X"}])"));
        const Json written = config::write_accounts(config::with_account_ids(config::read_accounts(stored), previous));
        QCOMPARE(written[0].dump(), std::string(R"({"name":"A","server":"s","username":"u","epg_auto":null,"id":"was-a"})"));
        QCOMPARE(written[1], Json("plain"));
        // A number is no id of its own: a derived one takes its place, where it stood.
        QCOMPARE(written[2].begin().key(), std::string("id"));
        QCOMPARE(written[2]["id"].get<std::string>().size(), std::size_t(16));
        QCOMPARE(written[3], stored[3]);
        // Given twice, nothing changes any more.
        QCOMPARE(config::write_accounts(config::with_account_ids(config::read_accounts(written), previous)).dump(),
                 written.dump());
    }

    // Secrets an older version filed under shared keys come back once, move
    // into each record's own item, and the shared items go.
    void older_shared_items_are_read_once_and_moved() {
        write_settings(dir_, J(R"({"xtreamAccounts": [{"name": "A", "server": "s.example", "username": "u"},
                                                      {"name": "B", "server": "s.example", "username": "u"}],
                                   "lastXtreamAccount": {"name": "A", "server": "s.example", "username": "u"},
                                   "proxySettings": {"type": "http", "host": "p", "port": 8080, "username": "pu"},
                                   "savedProxies": {"office": {"type": "http", "host": "p", "port": 8080, "username": "pu"}},
                                   "theme": "dark"})"));
        auto secrets = std::make_shared<MemorySecretStore>();
        secrets->write(QStringLiteral(R"(xtream:["s.example","u"])"), QStringLiteral("pw-old"));
        secrets->write(QStringLiteral(R"(proxy:["http","p","8080","pu"])"), QStringLiteral("pw-proxy"));
        const auto passwords = [](const Json& c) {
            return QStringList{core::qs(c["xtreamAccounts"][0].value("password", "")),
                               core::qs(c["xtreamAccounts"][1].value("password", "")),
                               core::qs(c["lastXtreamAccount"].value("password", "")),
                               core::qs(c["proxySettings"].value("password", "")),
                               core::qs(c["savedProxies"]["office"].value("password", ""))};
        };
        const QStringList old_ones{"pw-old", "pw-old", "pw-old", "pw-proxy", "pw-proxy"};
        {
            auto store = make_store(dir_, secrets, nullptr, false);
            QCOMPARE(passwords(store->config), old_ones);
            store->_update_config_value("volume", 5);
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        // Four records, four items; nothing left under the shared keys.
        const QStringList keys = secrets->contents().keys();
        QCOMPARE(keys.size(), qsizetype(4));
        for (const QString& key : keys)
            QVERIFY2(!key.startsWith(QStringLiteral("xtream:")) && !key.startsWith(QStringLiteral("proxy:")), qPrintable(key));
        auto again = make_store(dir_, secrets, nullptr, false);
        QCOMPARE(passwords(again->config), old_ones);

        // From now on each is its own: a new password for B leaves A alone.
        Json accounts = again->_get_config_list("xtreamAccounts");
        accounts[1]["password"] = "pw-b";
        again->_update_config_value("xtreamAccounts", accounts, true);
        auto third = make_store(dir_, secrets, nullptr, false);
        QCOMPARE(passwords(third->config), (QStringList{"pw-old", "pw-b", "pw-old", "pw-proxy", "pw-proxy"}));
    }

    void real_secret_service_keeps_the_password_across_a_restart() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs the session bus and keyring that scripts/test starts");
        const QString service = QStringLiteral("TavrinTest-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        auto keychain = std::make_shared<config::KeychainSecretStore>(service);
        auto probe = keychain->read(QStringLiteral("probe"));
        QVERIFY2(probe.has_value(), qPrintable(probe ? QString() : probe.error().message));

        // An older file with the password in clear.
        write_settings(dir_, J(R"({"xtreamAccounts": [{"name": "A", "server": "s.example", "username": "u", "password": "s3cret-pw"}]})"));
        auto dump = [&] {
            QProcess peer;
            peer.start(QStringLiteral(CONFIG_PEER), {QStringLiteral("dump"), dir_, service});
            if (!peer.waitForFinished(20000)) return Json();
            auto parsed = config::parse_json_text(peer.readAllStandardOutput());
            return parsed.value ? *parsed.value : Json();
        };
        {
            auto store = make_store(dir_, keychain, nullptr, false);
            store->_update_config_value("theme", "dark");
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        QVERIFY(!file_bytes(QDir(dir_).filePath(QStringLiteral("config.json"))).contains("s3cret-pw"));
        QCOMPARE(dump()["xtreamAccounts"][0]["password"], Json("s3cret-pw"));

        {
            auto store = make_store(dir_, keychain, nullptr, false);
            Json accounts = store->_get_config_list("xtreamAccounts");
            accounts[0]["password"] = "changed-pw";
            store->_update_config_value("xtreamAccounts", accounts, true);
        }
        QVERIFY(!file_bytes(QDir(dir_).filePath(QStringLiteral("config.json"))).contains("changed-pw"));
        QCOMPARE(dump()["xtreamAccounts"][0]["password"], Json("changed-pw"));

        const Json left = J(R"({"xtreamAccounts": [{"server": "s.example", "username": "u"}]})");
        for (const auto& slot : config::secret_slots(config::read_sources(left), config::read_account_copies(left)))
            keychain->remove(slot.key);
    }
};

QTEST_MAIN(ConfigSecretsTest)
#include "test_config_secrets.moc"
