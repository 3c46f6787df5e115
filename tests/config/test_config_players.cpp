// Several player processes on one settings file, and starting a new player.
#include "config_test_util.h"

#include "config/new_player.h"
#include "support/prompt_recorder.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace testutil;
using config::SaveOutcome;

namespace {

const QString PEER = QStringLiteral(CONFIG_PEER);

Json read_json(const QString& path) {
    auto parsed = config::parse_json_text(file_bytes(path));
    return parsed.value ? *parsed.value : Json();
}

QMap<QString, QStringList> read_probe(const QString& path) {
    QMap<QString, QStringList> out;
    for (const QByteArray& line : file_bytes(path).split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0) out[QString::fromUtf8(line.left(blank))] << QString::fromUtf8(line.mid(blank + 1));
    }
    return out;
}

// Children of this process that still exist (a zombie would count).
int own_children() {
    int n = 0;
    const QString me = QString::number(::getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray stat = file_bytes(QStringLiteral("/proc/%1/stat").arg(pid));
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0) continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1] == me.toUtf8()) ++n;
    }
    return n;
}

}  // namespace

class ConfigPlayersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;
    QString dir_;

private Q_SLOTS:
    void init() {
        tmp_ = std::make_unique<QTemporaryDir>();
        dir_ = tmp_->filePath(QStringLiteral("Tavrin"));
    }

    void two_players_changing_different_keys_keep_both() {
        write_settings(dir_, J(R"({"base": 1})"));
        // Both change their key at one moment, after both have started; each
        // then runs long enough to save (2 s later) and to follow the other's
        // save, even when one of them starts late on a busy machine.
        const qint64 start_at = QDateTime::currentMSecsSinceEpoch() + 3000;
        const QString out_one = tmp_->filePath(QStringLiteral("one.json"));
        const QString out_two = tmp_->filePath(QStringLiteral("two.json"));
        QProcess one, two;
        one.start(PEER, {QStringLiteral("player"), dir_, QStringLiteral("one"), QStringLiteral("1"),
                         QString::number(start_at), QStringLiteral("9000"), out_one});
        two.start(PEER, {QStringLiteral("player"), dir_, QStringLiteral("two"), QStringLiteral("\"zwei\""),
                         QString::number(start_at), QStringLiteral("9000"), out_two});
        QVERIFY(one.waitForFinished(40000) && two.waitForFinished(40000));
        QCOMPARE(one.exitCode(), 0);
        QCOMPARE(two.exitCode(), 0);
        const Json both = J(R"({"base": 1, "one": 1, "two": "zwei"})");
        auto same = [](const Json& a, const Json& b) {
            return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump());
        };
        QVERIFY2(same(read_json(out_one), both), read_json(out_one).dump().c_str());
        QVERIFY2(same(read_json(out_two), both), read_json(out_two).dump().c_str());
        QVERIFY2(same(file_json(dir_), both), file_json(dir_).dump().c_str());
    }

    // Two players change one list at the same moment, each from the same
    // file: whichever saves second applies only its own changes to the list
    // the first one saved, so both players and the file end with every
    // addition, removal and move. Which player saves first is up to the
    // machine: either order is one of the outcomes.
    void two_players_changing_one_list_at_once_keep_every_change_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("one");
        QTest::addColumn<QByteArray>("two");
        QTest::addColumn<QByteArrayList>("outcomes");
        const auto favs = [](std::initializer_list<const char*> ids) {
            Json out = Json::array();
            for (const char* id : ids)
                out.push_back(Json{{"url", std::string("http://h/") + id}, {"name", id}, {"category", ""}, {"logo", ""}});
            return QByteArray::fromStdString(out.dump());
        };
        // One removes b and adds x at the end; two moves d to the top,
        // removes c and adds y at the end.
        QTest::newRow("favourites: add, remove and move")
            << u"favorites"_qs << favs({"a", "b", "c", "d"}) << favs({"a", "c", "d", "x"}) << favs({"d", "a", "b", "y"})
            << QByteArrayList{favs({"d", "a", "y", "x"}), favs({"d", "x", "a", "y"})};
        // Both put a stream on top of a full recent list: the newest two lead
        // and the list keeps its ten entries.
        const auto recent = [](std::initializer_list<const char*> ids) {
            Json out = Json::array();
            for (const char* id : ids) out.push_back(Json{{"name", id}, {"url", std::string("http://h/") + id}});
            return QByteArray::fromStdString(out.dump());
        };
        QTest::newRow("recent streams: both add on top of a full list")
            << u"recentChannels"_qs << recent({"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"})
            << recent({"A", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"})
            << recent({"B", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"})
            << QByteArrayList{recent({"B", "A", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}),
                              recent({"A", "B", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"})};
        QTest::newRow("starred categories: one unstars, the other stars")
            << u"favoriteCategories"_qs << QByteArray(R"(["News","Film"])") << QByteArray(R"(["Film"])")
            << QByteArray(R"(["News","Film","Sport"])") << QByteArrayList{QByteArray(R"(["Film","Sport"])")};
        // One renames account A and adds X; the other removes B and adds Y.
        // An account is known by its id, so the rename is no removal.
        const auto accounts = [](std::initializer_list<std::pair<const char*, const char*>> ids) {
            Json out = Json::array();
            for (const auto& [id, name] : ids)
                out.push_back(Json{{"id", id}, {"name", name}, {"server", "http://x"}, {"username", std::string("u") + id}});
            return QByteArray::fromStdString(out.dump());
        };
        QTest::newRow("Xtream accounts: rename and add, remove and add")
            << u"xtreamAccounts"_qs << accounts({{"a", "A"}, {"b", "B"}}) << accounts({{"a", "Alpha"}, {"b", "B"}, {"x", "X"}})
            << accounts({{"a", "A"}, {"y", "Y"}})
            << QByteArrayList{accounts({{"a", "Alpha"}, {"y", "Y"}, {"x", "X"}}), accounts({{"a", "Alpha"}, {"x", "X"}, {"y", "Y"}})};
        // One changes P's address and adds N1; the other removes Q and adds N2.
        const auto playlists = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
            Json out = Json::object();
            for (const auto& [name, address] : entries) out[name] = Json{{"mode", "url"}, {"value", address}};
            return QByteArray::fromStdString(out.dump());
        };
        QTest::newRow("saved playlists: change and add, remove and add")
            << u"savedPlaylists"_qs << playlists({{"P", "http://p"}, {"Q", "http://q"}})
            << playlists({{"P", "http://p2"}, {"Q", "http://q"}, {"N1", "http://n1"}})
            << playlists({{"P", "http://p"}, {"N2", "http://n2"}})
            << QByteArrayList{playlists({{"P", "http://p2"}, {"N1", "http://n1"}, {"N2", "http://n2"}}),
                              playlists({{"P", "http://p2"}, {"N2", "http://n2"}, {"N1", "http://n1"}})};
    }
    void two_players_changing_one_list_at_once_keep_every_change() {
        QFETCH(QString, key);
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, one);
        QFETCH(QByteArray, two);
        QFETCH(QByteArrayList, outcomes);
        const std::string k = key.toStdString();
        write_settings(dir_, Json{{"volume", 50}, {k, J(base)}});
        // Within one debounce of each other, as when two players are used
        // side by side; both run long enough to save and follow the other.
        const qint64 start_at = QDateTime::currentMSecsSinceEpoch() + 3000;
        const QString out_one = tmp_->filePath(QStringLiteral("one.json"));
        const QString out_two = tmp_->filePath(QStringLiteral("two.json"));
        QProcess p1, p2;
        p1.start(PEER, {QStringLiteral("player"), dir_, key, QString::fromUtf8(one), QString::number(start_at),
                        QStringLiteral("9000"), out_one});
        p2.start(PEER, {QStringLiteral("player"), dir_, key, QString::fromUtf8(two), QString::number(start_at + 300),
                        QStringLiteral("8700"), out_two});
        QVERIFY(p1.waitForFinished(40000) && p2.waitForFinished(40000));
        QCOMPARE(p1.exitCode(), 0);
        QCOMPARE(p2.exitCode(), 0);
        const Json in_file = file_json(dir_)[k];
        bool expected = false;
        for (const QByteArray& outcome : outcomes) expected = expected || in_file == J(outcome);
        QVERIFY2(expected, in_file.dump().c_str());
        QCOMPARE(read_json(out_one)[k], in_file);
        QCOMPARE(read_json(out_two)[k], in_file);
        QCOMPARE(file_json(dir_)["volume"], Json(50));
    }

    void save_waits_for_a_third_process_holding_the_lock() {
        write_settings(dir_, J(R"({"base": 1})"));
        const QString ready = tmp_->filePath(QStringLiteral("ready"));
        QProcess holder;
        // Held well past the save's own wait for the lock, even if this test
        // gets going late on a busy machine.
        holder.start(PEER, {QStringLiteral("hold"), dir_, QStringLiteral("9000"), QStringLiteral("holder"),
                            QStringLiteral("true"), ready});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 10000);

        auto store = make_store(dir_, {}, nullptr, false);
        LogCapture log;
        store->_update_config_value("mine", 1);
        QCOMPARE(store->save_config(), SaveOutcome::LockBusy);
        // Not merged behind the holder's back: the file is as the holder has it.
        QCOMPARE(file_json(dir_), J(R"({"base": 1})"));
        QVERIFY(log.has(QStringLiteral("[Config] Could not acquire lock in time")));
        QVERIFY(store->_config_dirty_keys.contains("mine"));

        QVERIFY(holder.waitForFinished(30000));
        QCOMPARE(holder.exitCode(), 0);
        QCOMPARE(file_json(dir_), J(R"({"base": 1, "holder": true})"));
        // The retry merges over what the holder wrote.
        QTRY_COMPARE_WITH_TIMEOUT(file_json(dir_), J(R"({"base": 1, "holder": true, "mine": 1})"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(store->config, J(R"({"base": 1, "holder": true, "mine": 1})"), 15000);
    }

    void new_player_runs_detached_in_a_session_of_its_own() {
        const QString out = tmp_->filePath(QStringLiteral("probe.txt"));
        qputenv("TAVRIN_PROBE", "inherited");
        const int stray = ::open("/dev/zero", O_RDONLY);  // not close-on-exec: must not reach the child
        QVERIFY(stray >= 0);
        auto started = config::spawn_detached({PEER, QStringLiteral("probe"), out});
        ::close(stray);
        QVERIFY2(started, qPrintable(started ? QString() : started.error().message));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        const auto probe = read_probe(out);
        QCOMPARE(probe.value(QStringLiteral("pid")).value(0).toLongLong(), *started);
        QVERIFY(probe.value(QStringLiteral("sid")).value(0).toLongLong() != qint64(::getsid(0)));
        QVERIFY(probe.value(QStringLiteral("ppid")).value(0).toLongLong() != qint64(::getpid()));
        QCOMPARE(probe.value(QStringLiteral("env")), QStringList{QStringLiteral("inherited")});
        QCOMPARE(probe.value(QStringLiteral("cwd")), QStringList{QDir::currentPath()});
        QCOMPARE(probe.value(QStringLiteral("fd")),
                 (QStringList{QStringLiteral("0 /dev/null"), QStringLiteral("1 /dev/null"), QStringLiteral("2 /dev/null")}));
        QCOMPARE(own_children(), 0);
    }

    void start_failures_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/tavrin")
                                 << QStringLiteral("[Errno 2] No such file or directory: '/nonexistent/tavrin'");
        QTest::newRow("missing on PATH") << QStringLiteral("tavrin-no-such-program")
                                         << QStringLiteral("[Errno 2] No such file or directory: 'tavrin-no-such-program'");
        QTest::newRow("not executable") << QStringLiteral("<text file>") << QStringLiteral("[Errno 13] Permission denied: ");
    }
    void start_failures() {
        QFETCH(QString, program);
        QFETCH(QString, error);
        if (program == u"<text file>") {
            program = tmp_->filePath(QStringLiteral("notes.txt"));
            QFile f(program);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("just text\n");
        }
        support::PromptRecorder prompts;
        LogCapture log;
        config::StoreOptions options;
        options.secrets = std::make_shared<config::MemorySecretStore>();
        options.watch = false;
        options.relaunch_command = [program] { return QStringList{program}; };
        config::ConfigStore store(dir_, options);
        store.open_new_player();
        QCOMPARE(prompts.count(QStringLiteral("warning")), 1);
        QCOMPARE(prompts.calls.front().title, QStringLiteral("New Player"));
        QVERIFY2(prompts.calls.front().text.startsWith(QStringLiteral("Could not open a new player window:\n") + error),
                 qPrintable(prompts.calls.front().text));
        QVERIFY(log.has(QStringLiteral("[NewPlayer] Failed to launch: ") + error));
        QCOMPARE(own_children(), 0);
    }

    void two_quick_activations_start_two_players() {
        support::PromptRecorder prompts;
        LogCapture log;
        int n = 0;
        config::StoreOptions options;
        options.secrets = std::make_shared<config::MemorySecretStore>();
        options.watch = false;
        options.relaunch_command = [&] {
            return QStringList{PEER, QStringLiteral("probe"), tmp_->filePath(QStringLiteral("p%1").arg(++n))};
        };
        config::ConfigStore store(dir_, options);
        store.open_new_player();
        store.open_new_player();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(tmp_->filePath(QStringLiteral("p1"))) &&
                                     QFile::exists(tmp_->filePath(QStringLiteral("p2"))),
                                 10000);
        QVERIFY(read_probe(tmp_->filePath(QStringLiteral("p1")))[QStringLiteral("pid")] !=
                read_probe(tmp_->filePath(QStringLiteral("p2")))[QStringLiteral("pid")]);
        QCOMPARE(prompts.calls.size(), qsizetype(0));
        QVERIFY(log.has(QStringLiteral("[NewPlayer] Launched new instance: ['") + PEER + QStringLiteral("', 'probe', '")));
    }
};

QTEST_MAIN(ConfigPlayersTest)
#include "test_config_players.moc"
