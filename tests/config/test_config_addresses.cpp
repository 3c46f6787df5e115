// Stream addresses of a saved Xtream account carry its password as a path
// segment. Whatever list keeps such an address, the settings file and its
// backup hold it without the password, and reading the file gives the full
// address back from the saved account; files written by older players are
// cleaned when read.
#include "config/sources.h"
#include "config_test_util.h"

#include "config/stream_addresses.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(Json)

using namespace testutil;
using config::SaveOutcome;

namespace {

const QString PASSWORD = QStringLiteral("p&w/#1");
const Json ACCOUNT = {{"name", "TV"}, {"server", "http://tv.example:8080/"}, {"username", "us er"},
                      {"password", "p&w/#1"}};
const std::string BASE = "http://tv.example:8080";
const std::string LIVE = BASE + "/live/us%20er/p%26w%2F%231/42.ts";
const std::string MOVIE = BASE + "/movie/us%20er/p%26w%2F%231/7.mp4";
const std::string SERIES = BASE + "/series/us%20er/p%26w%2F%231/901.mkv";
// The short form the multi-view picker plays: no kind, no extension.
const std::string SHORT = BASE + "/us%20er/p%26w%2F%231/42";

// Every form in which the password could show in a file.
bool holds_password(const QByteArray& bytes) {
    return bytes.contains(PASSWORD.toUtf8()) || bytes.contains("p%26w") || bytes.contains("p\\u0026w");
}

Json with_addresses(const QByteArray& pattern) {
    QByteArray text = pattern;
    text.replace("{LIVE}", QByteArray::fromStdString(LIVE));
    text.replace("{MOVIE}", QByteArray::fromStdString(MOVIE));
    text.replace("{SERIES}", QByteArray::fromStdString(SERIES));
    text.replace("{SHORT}", QByteArray::fromStdString(SHORT));
    return J(text);
}

}  // namespace

class ConfigAddressesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString dir_;
    std::shared_ptr<config::MemorySecretStore> secrets_;

    QByteArray file(const char* name) const { return file_bytes(QDir(dir_).filePath(QString::fromLatin1(name))); }

private Q_SLOTS:
    void init() {
        tmp_ = std::make_unique<QTemporaryDir>();
        dir_ = tmp_->filePath(QStringLiteral("Tavrin"));
        secrets_ = std::make_shared<config::MemorySecretStore>();
    }

    // One row per place that remembers a stream.
    void lists_keep_no_password_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("last channel") << QByteArray("lastChannel") << QByteArray(R"({"name": "News", "url": "{LIVE}"})");
        QTest::newRow("recent channels")
            << QByteArray("recentChannels")
            << QByteArray(R"([{"name": "News", "url": "{LIVE}", "type": "live"}, {"name": "Film", "url": "{MOVIE}"}])");
        QTest::newRow("favourites") << QByteArray("favorites")
                                    << QByteArray(R"([{"name": "News", "url": "{LIVE}", "category": "A", "logo": ""}])");
        QTest::newRow("watch later") << QByteArray("watchLater")
                                     << QByteArray(R"([{"type": "movie", "stream_id": "7", "url": "{MOVIE}"}])");
        QTest::newRow("playlist history") << QByteArray("playlistHistory")
                                          << QByteArray(R"([{"url": "{SERIES}", "name": "x"}])");
        QTest::newRow("saved multi-view")
            << QByteArray("lastMultiView")
            << QByteArray(R"({"layout_id": "2x2", "streams": [{"url": "{LIVE}"}, {"url": ""}, {"url": "{SERIES}"}], "active_cell": 0})");
        QTest::newRow("saved multi-view, a cell the picker filled")
            << QByteArray("lastMultiView")
            << QByteArray(R"({"layout_id": "2x2", "streams": [{"url": "{LIVE}"}, {"url": "{SHORT}", "name": "Sport"}], "active_cell": 1})");
        // A resume position is kept under the address of what played.
        QTest::newRow("resume positions") << QByteArray("resumePositions")
                                          << QByteArray(R"({"{MOVIE}": {"position": 61.5}, "other": {"position": 3}})");
    }
    void lists_keep_no_password() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        const Json full = with_addresses(value);
        const std::string name = key.toStdString();
        {
            auto store = make_store(dir_, secrets_, nullptr, false);
            store->_update_config_value("xtreamAccounts", Json::array({ACCOUNT}));
            store->_update_config_value(name, full);
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
            QCOMPARE(store->config[name], full);  // this player keeps the whole address
            store->_update_config_value("volume", 5);  // a second save writes the backup
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        for (const char* written : {"config.json", "config.bak"}) {
            const QByteArray bytes = file(written);
            QVERIFY2(!bytes.isEmpty(), written);
            QVERIFY2(!holds_password(bytes), qPrintable(QString::fromLatin1(written) + u'\n' + QString::fromUtf8(bytes)));
            QVERIFY2(bytes.contains("/us%20er//"), written);
        }
        // Read back: the account's password fills the addresses in again.
        auto again = make_store(dir_, secrets_, nullptr, false);
        QCOMPARE(again->config[name], full);
        QCOMPARE(again->config["xtreamAccounts"][0]["password"], Json("p&w/#1"));
    }

    void older_files_are_cleaned_when_read() {
        {
            auto store = make_store(dir_, secrets_, nullptr, false);
            store->_update_config_value("xtreamAccounts", Json::array({ACCOUNT}));
            QCOMPARE(store->save_config(), SaveOutcome::Saved);
        }
        // As an older player wrote it: the address whole.
        Json old = J(file("config.json"));
        old["lastChannel"] = Json{{"name", "News"}, {"url", LIVE}};
        old["theme"] = "dark";
        write_settings(dir_, old);
        QVERIFY(holds_password(file("config.json")));

        auto store = make_store(dir_, secrets_, nullptr, false);
        QCOMPARE(store->config["lastChannel"]["url"], Json(LIVE));
        QTRY_VERIFY_WITH_TIMEOUT(!holds_password(file("config.json")), 20000);
        QCOMPARE(J(file("config.json"))["theme"], Json("dark"));
        QVERIFY(!holds_password(file("config.bak")));
        // The file is written on the save's own thread; the keys count as
        // saved once its outcome is taken in, a moment later.
        QTRY_VERIFY(store->_config_dirty_keys.empty());
    }

    // Only the saved account's own addresses change, and only in the one form.
    void other_addresses_stay_as_they_are_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("other server") << "http://other:8080/live/us%20er/p%26w%2F%231/42.ts";
        QTest::newRow("other user") << "http://tv.example:8080/live/them/p%26w%2F%231/42.ts";
        QTest::newRow("other password") << "http://tv.example:8080/live/us%20er/older/42.ts";
        QTest::newRow("deeper path") << "http://tv.example:8080/live/us%20er/p%26w%2F%231/a/42.ts";
        QTest::newRow("other kind") << "http://tv.example:8080/timeshift/us%20er/p%26w%2F%231/42.ts";
        QTest::newRow("playlist shape without a password") << "http://tv.example:8080/live/us%20er/42.ts";
    }
    void other_addresses_stay_as_they_are() {
        QFETCH(QString, address);
        const std::vector<config::AccountRecord> accounts = config::read_accounts(Json::array({ACCOUNT}));
        const Json settings = {{"recentChannels", Json::array({{{"url", core::ss(address)}}})}};
        bool changed = true;
        QCOMPARE(config::stream_addresses_for_file(settings, accounts, &changed), settings);
        QVERIFY(!changed);
        Json read = settings;
        config::restore_stream_addresses(read, accounts);
        QCOMPARE(read, settings);
    }

    // An address made elsewhere (a playlist, a typed address) may spell the
    // user name and password otherwise than this player does: every spelling
    // loses the password, and reading the file back gives the address in
    // this player's spelling.
    void every_spelling_of_the_password_stays_out_data() {
        QTest::addColumn<Json>("account");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read_back");
        const Json alice = {{"name", "A"}, {"server", "http://tv.example:8080"}, {"username", "alice"},
                            {"password", "S3cr3t-Xtr3am!"}};
        const Json bob = {{"name", "B"}, {"server", "http://tv.example:8080"}, {"username", "bob smith"},
                          {"password", "my pass~1"}};
        const QString base = QString::fromStdString(BASE);
        QTest::newRow("'!' as typed, short form")
            << alice << base + "/alice/S3cr3t-Xtr3am!/102.ts" << base + "/alice//102.ts"
            << base + "/alice/S3cr3t-Xtr3am%21/102.ts";
        QTest::newRow("'!' as typed, live") << alice << base + "/live/alice/S3cr3t-Xtr3am!/102.ts"
                                             << base + "/live/alice//102.ts" << base + "/live/alice/S3cr3t-Xtr3am%21/102.ts";
        QTest::newRow("lower-case hex") << ACCOUNT << base + "/live/us%20er/p%26w%2f%231/42.ts"
                                        << base + "/live/us%20er//42.ts" << QString::fromStdString(LIVE);
        QTest::newRow("'&' as typed, user in lower-case hex") << ACCOUNT << base + "/movie/us%20er/p&w%2F%231/7.mp4"
                                                               << base + "/movie/us%20er//7.mp4" << QString::fromStdString(MOVIE);
        QTest::newRow("'+' for a blank") << bob << base + "/live/bob+smith/my+pass~1/5.ts" << base + "/live/bob+smith//5.ts"
                                         << base + "/live/bob+smith/my%20pass~1/5.ts";
        QTest::newRow("'~' as %7E") << bob << base + "/series/bob%20smith/my%20pass%7E1/9.mkv"
                                    << base + "/series/bob%20smith//9.mkv" << base + "/series/bob%20smith/my%20pass~1/9.mkv";
    }
    void every_spelling_of_the_password_stays_out() {
        QFETCH(Json, account);
        QFETCH(QString, address);
        QFETCH(QString, stored);
        QFETCH(QString, read_back);
        const std::vector<config::AccountRecord> accounts = config::read_accounts(Json::array({account}));
        const Json settings = {{"lastMultiView", {{"streams", Json::array({{{"url", core::ss(address)}}})}}},
                               {"resumePositions", {{core::ss(address), {{"position", 3}}}}}};
        bool changed = false;
        const Json file = config::stream_addresses_for_file(settings, accounts, &changed);
        QVERIFY(changed);
        QCOMPARE(file["lastMultiView"]["streams"][0]["url"], Json(core::ss(stored)));
        QVERIFY(file["resumePositions"].contains(core::ss(stored)));
        Json read = file;
        config::restore_stream_addresses(read, accounts);
        QCOMPARE(read["lastMultiView"]["streams"][0]["url"], Json(core::ss(read_back)));
    }

    // Without the password this session (no credential store) the address
    // stays as the file has it rather than gaining a wrong one.
    void no_password_no_change() {
        Json settings = {{"lastChannel", {{"url", BASE + "/live/us%20er//42.ts"}}}};
        const Json before = settings;
        Json account = ACCOUNT;
        account.erase("password");
        config::restore_stream_addresses(settings, config::read_accounts(Json::array({account})));
        QCOMPARE(settings, before);
    }
};

QTEST_GUILESS_MAIN(ConfigAddressesTest)
#include "test_config_addresses.moc"
