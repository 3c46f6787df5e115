// The player API without a window: server addresses, request parameters,
// the request against the loopback Xtream server with its failures, and the
// readers of categories, items, detail answers and season keys.
#include "core/json_reader.h"
#include "xtream/api.h"
#include "xtream/records.h"
#include "xtream/request_thread.h"

#include "support/xtream_server.h"

#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <map>
#include <QtTest>

using core::Json;

namespace {

// Temporary files go into a folder of the test's own while it lives.
class OwnTempFolder {
public:
    OwnTempFolder() : old_(qgetenv("TMPDIR")), had_(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", dir_.path().toLocal8Bit());
    }
    ~OwnTempFolder() {
        if (had_) qputenv("TMPDIR", old_);
        else qunsetenv("TMPDIR");
    }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool had_;
};

}  // namespace

class XtreamApiTest : public QObject {
    Q_OBJECT
private slots:
    void normalize_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks") << "   " << "";
        QTest::newRow("slash") << "/" << "";
        QTest::newRow("no scheme, blanks, slash") << "  host:8080/ " << "http://host:8080";
        QTest::newRow("https double slash") << "https://h.example//" << "https://h.example";
        QTest::newRow("http kept") << "http://h:1" << "http://h:1";
        QTest::newRow("capital scheme") << "HTTP://h" << "http://HTTP://h";
    }
    void normalize() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(xtream::_normalize_xtream_server(in), out);
    }

    void request_parameters() {
        const xtream::ServerLogin account{
            .server = QStringLiteral("http://h"), .username = QStringLiteral("u s"), .password = QStringLiteral("p&w/#?+")};
        // An extra "action" replaces the one given, in place; ids are written
        // as sent (a whole float keeps its point).
        const auto params = xtream::request_params(
            account, QStringLiteral("a"),
            {{QStringLiteral("category_id"), core::ServerValue::read(Json(5))},
             {QStringLiteral("action"), core::ServerValue::from_text(QStringLiteral("b"))},
             {QStringLiteral("series_id"), core::ServerValue::read(Json(12.0))}});
        QCOMPARE(params.size(), std::size_t(5));
        QCOMPARE(params[2].first, QStringLiteral("action"));
        QCOMPARE(params[2].second, QStringLiteral("b"));
        QCOMPARE(params[3].second, QStringLiteral("5"));
        QCOMPARE(params[4].second, QStringLiteral("12.0"));
        QCOMPARE(xtream::player_api_url(account, QStringLiteral("x")),
                 QStringLiteral("http://h/player_api.php?username=u%20s&password=p%26w%2F%23%3F%2B&action=x"));
        const QString debug = xtream::request_debug_line(account, QStringLiteral("x"));
        QVERIFY(!debug.contains(QStringLiteral("p&w")));
        QVERIFY(debug.contains(QStringLiteral("'password': '***'")));
    }

    void request_against_server() {
        support::XtreamServer server(QStringLiteral("us er"), QStringLiteral("p&w/#"));
        server.load_sample();
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("us er"), QStringLiteral("p&w/#")};
        snap.identity.user_agent = "TestAgent/1";
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"));
        QVERIFY2(answer.has_value(), qPrintable(answer ? QString() : answer.error().message));
        QCOMPARE(answer->size(), std::size_t(3));
        const auto requests = server.http().requests();
        QCOMPARE(requests.last().headers.value("user-agent"), QByteArray("TestAgent/1"));
        // The credentials arrived whole.
        QCOMPARE(server.api_requests().last().at(1).second, QStringLiteral("p&w/#"));
    }

    void request_failures_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("needle");
        QTest::newRow("401") << int(support::XtreamFault::Unauthorized) << "401";
        QTest::newRow("404") << int(support::XtreamFault::NotFound) << "404";
        QTest::newRow("html with 200") << int(support::XtreamFault::HtmlPage) << "not JSON";
        QTest::newRow("never answers") << int(support::XtreamFault::Stall) << "timed out";
    }
    void request_failures() {
        QFETCH(int, fault);
        QFETCH(QString, needle);
        support::XtreamServer server(QStringLiteral("user"), QStringLiteral("secret"));
        server.set_fault(static_cast<support::XtreamFault>(fault));
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), QStringLiteral("secret")};
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"), {}, 1);
        QVERIFY(!answer.has_value());
        QVERIFY2(answer.error().message.contains(needle), qPrintable(answer.error().message));
        QVERIFY2(!answer.error().message.contains(QStringLiteral("secret")), qPrintable(answer.error().message));
    }

    // Answers built to hurt: each ends on its own within seconds with a
    // message that says what was wrong, and the caller goes on.
    void hostile_answers_fail_clearly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("needle");
        QTest::newRow("nested 200,000 levels") << "deep" << "nests deeper than 512 levels";
        QTest::newRow("announced larger than the cap") << "huge" << "larger than 256 MiB";
        QTest::newRow("no length, on past the cap") << "endless" << "larger than 256 MiB";
        // The time-out the category requests use; a drip of 2 bytes a second
        // stays under any silence limit but not under the minimum rate.
        QTest::newRow("2 bytes a second") << "drip" << "timed out";
    }
    void hostile_answers_fail_clearly() {
        QFETCH(QString, kind);
        QFETCH(QString, needle);
        support::XtreamServer server(QStringLiteral("user"), QStringLiteral("secret"));
        support::Response r;
        r.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        if (kind == u"deep") r.body = QByteArray(200000, '[') + QByteArray(200000, ']');
        if (kind == u"huge") {
            r.body = "[";
            r.fill = "{\"category_id\": \"1\", \"category_name\": \"x\"},";
            r.generated_size = xtream::XTREAM_MAX_ANSWER_BYTES + 1;
        }
        if (kind == u"endless") {
            r.body = "[";
            r.fill = "{\"category_id\": \"1\", \"category_name\": \"x\"},";
            r.endless = true;
        }
        if (kind == u"drip") {
            r.body = "[" + QByteArray("{\"category_id\": \"1\"},").repeated(1000) + "{}]";
            r.drip_bytes = 2;
            r.drip_interval_ms = 1000;
        }
        server.http().route(QStringLiteral("/player_api.php"), r);
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), QStringLiteral("secret")};
        // The long ones wait in temporary files: none is left behind.
        OwnTempFolder temp;
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"));
        QVERIFY(!answer.has_value());
        QVERIFY2(answer.error().message.contains(needle), qPrintable(answer.error().message));
        QVERIFY2(!answer.error().message.contains(QStringLiteral("secret")), qPrintable(answer.error().message));
        QCOMPARE(temp.files(), QStringList());
    }

    // An answer longer than what is kept in memory, with and without a length
    // and gzipped, reads the same as a short one, from its temporary file,
    // which goes once the answer stands.
    void long_answers_read_whole_data() {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("gzip");
        QTest::newRow("announced") << true << false;
        QTest::newRow("no length") << false << false;
        QTest::newRow("gzip, packed below the memory part") << true << true;
    }
    void long_answers_read_whole() {
        QFETCH(bool, announced);
        QFETCH(bool, gzip);
        const QByteArray entry = "{\"category_id\": \"7\", \"category_name\": \"Sport Klub\"},";
        const qsizetype n = xtream::XTREAM_MEMORY_ANSWER_BYTES / entry.size() + 1000;
        // With the byte-order mark some panels send.
        QByteArray body = "\xEF\xBB\xBF[";
        body += entry.repeated(n) + "{\"category_id\": \"8\", \"category_name\": \"last\"}]";
        support::XtreamServer server(QStringLiteral("user"), QStringLiteral("secret"));
        support::Response r;
        r.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        r.gzip = gzip;
        r.body = body;
        r.no_length = !announced;
        server.http().route(QStringLiteral("/player_api.php"), r);
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), QStringLiteral("secret")};
        OwnTempFolder temp;
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"), {}, 60);
        QVERIFY2(answer.has_value(), qPrintable(answer ? QString() : answer.error().message));
        QCOMPARE(answer->size(), std::size_t(n + 1));
        QCOMPARE(answer->back().value("category_name", ""), std::string("last"));
        QCOMPARE(temp.files(), QStringList());
    }

    // A long answer in a temporary folder too small for it: the failure
    // names the lack of space. The folder is a small file system of the
    // test's own, mounted by a second run of this test in a namespace of its
    // own, which makes the request to this run's server.
    void an_answer_the_temporary_folder_cannot_hold_names_the_lack_of_space() {
        const QString user = QStringLiteral("user"), password = QStringLiteral("secret");
        if (const QString base = qEnvironmentVariable("TAVRIN_LOW_SPACE_SERVER"); !base.isEmpty()) {
            xtream::RequestSnapshot snap;
            snap.account = xtream::ServerLogin{base, user, password};
            const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"), {}, 60);
            QVERIFY(!answer.has_value());
            QVERIFY2(answer.error().message.contains(QStringLiteral("not enough free space in the temporary folder ") +
                                                     qEnvironmentVariable("TMPDIR")),
                     qPrintable(answer.error().message));
            return;
        }
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("no mount namespace of our own to be had here");

        const QByteArray entry = "{\"category_id\": \"7\", \"category_name\": \"Sport Klub\"},";
        QByteArray body = "[" + entry.repeated(40 * 1024 * 1024 / entry.size()) + "{\"category_id\": \"8\"}]";
        support::XtreamServer server(user, password);
        support::Response r;
        r.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        r.body = std::move(body);
        server.http().route(QStringLiteral("/player_api.php"), r);
        QTemporaryDir small;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVRIN_LOW_SPACE_SERVER"), server.base_url());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("unshare"),
                    {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("mount -t tmpfs -o size=24m tavrin-test \"$1\" && TMPDIR=\"$1\" exec \"$0\" \"$2\""),
                     QCoreApplication::applicationFilePath(), small.path(),
                     QStringLiteral("an_answer_the_temporary_folder_cannot_hold_names_the_lack_of_space")});
        QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 120000);
        const QString out = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("PASS   : XtreamApiTest::an_answer_the_temporary_folder")), qPrintable(out));
        QVERIFY(server.http().hits(QStringLiteral("/player_api.php")) >= 1);
    }

    // An object of 200,000 members (3 MB) once took minutes to read: every
    // member searched all the ones before it.
    void wide_answer_reads_whole() {
        support::XtreamServer server;
        QByteArray body = "{";
        for (int i = 0; i < 200000; ++i) body += "\"m" + QByteArray::number(i) + "\": " + QByteArray::number(i) + ",";
        body += "\"m7\": \"last\"}";
        server.http().route(QStringLiteral("/player_api.php"), support::Response::with_body(body, "application/json"));
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), QStringLiteral("pass")};
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"));
        QVERIFY(answer.has_value());
        QCOMPARE(answer->size(), std::size_t(200000));
        QCOMPARE((*answer)["m7"], Json("last"));
        QCOMPARE(xtream::listed_categories(xtream::read_categories(*answer)).size(), std::size_t(0));
    }

    void object_for_a_list_is_no_failure() {
        support::XtreamServer server;
        server.set_fault(support::XtreamFault::ObjectForList);
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), QStringLiteral("pass")};
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"));
        QVERIFY(answer.has_value());
        QVERIFY(answer->is_object());
        QCOMPARE(xtream::listed_categories(xtream::read_categories(*answer)).size(), std::size_t(0));
    }

    void no_account_sends_nothing() {
        support::XtreamServer server;
        const auto answer = xtream::xtream_request({}, QStringLiteral("get_live_categories"));
        QVERIFY(!answer.has_value());
        QCOMPARE(answer.error().message, QStringLiteral("Xtream account is not configured"));
        QCOMPARE(server.api_requests().size(), 0);
    }

    // What real panels send: a byte-order mark before the JSON, and among
    // the categories one that is no object and names that are no text. The
    // good entries stay; a number names its category.
    void a_bom_answer_with_odd_categories_is_read() {
        support::XtreamServer server;
        server.set_raw_answer(QStringLiteral("get_live_categories"),
                              "\xEF\xBB\xBF [{\"category_id\":\"1\",\"category_name\":\"News\"},"
                              "{\"category_id\":\"2\",\"category_name\":2024},"
                              "{\"category_id\":\"3\",\"category_name\":{\"en\":\"Odd\"}},\"junk\","
                              "{\"category_id\":\"4\",\"category_name\":\"Kids\"}]");
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), QStringLiteral("pass")};
        const auto answer = xtream::xtream_request(snap, QStringLiteral("get_live_categories"));
        QVERIFY2(answer.has_value(), qPrintable(answer ? QString() : answer.error().message));
        const xtream::ListedCategories cats = xtream::listed_categories(xtream::read_categories(*answer));
        QCOMPARE(cats, (xtream::ListedCategories{{"1", "News"}, {"2", "2024"}, {"3", "Category 3"}, {"4", "Kids"}}));
        // A mark alone before a web page is still no JSON.
        server.set_raw_answer(QStringLiteral("get_vod_categories"), "\xEF\xBB\xBF<html>");
        const auto page = xtream::xtream_request(snap, QStringLiteral("get_vod_categories"));
        QVERIFY(!page.has_value());
        QVERIFY2(page.error().message.contains(QStringLiteral("not JSON")), qPrintable(page.error().message));
    }

    // A refused login, in each shape servers send it, fails every request in
    // the same words with the status the server gave; an active account passes.
    void refused_logins_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("account_status");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("status");  // what the user reads; "-": not refused
        const int none = int(support::XtreamFault::None);
        QTest::newRow("wrong password, status 200") << "wrong" << none << "Active" << "get_live_categories" << "none given";
        QTest::newRow("wrong password, account query") << "wrong" << none << "Active" << "" << "none given";
        QTest::newRow("HTTP 401") << "pass" << int(support::XtreamFault::Unauthorized) << "Active" << "get_series" << "HTTP 401";
        QTest::newRow("expired, account query") << "pass" << none << "Expired" << "" << "Expired";
        QTest::newRow("banned, list query") << "pass" << none << "Banned" << "get_vod_streams" << "Banned";
        QTest::newRow("active account query") << "pass" << none << "Active" << "" << "-";
    }
    void refused_logins() {
        QFETCH(QString, password);
        QFETCH(int, fault);
        QFETCH(QString, account_status);
        QFETCH(QString, action);
        QFETCH(QString, status);
        support::XtreamServer server;
        server.set_fault(static_cast<support::XtreamFault>(fault));
        server.set_account_status(account_status);
        xtream::RequestSnapshot snap;
        snap.account = xtream::ServerLogin{server.base_url(), QStringLiteral("user"), password};
        const auto answer = xtream::xtream_request(
            snap, action, {{QStringLiteral("category_id"), core::ServerValue::from_text(QStringLiteral("1"))}});
        if (status == u"-") {
            QVERIFY2(answer.has_value(), qPrintable(answer ? QString() : answer.error().message));
            QCOMPARE(core::to_qstring((*answer)["user_info"]["status"]), QStringLiteral("Active"));
            return;
        }
        QVERIFY(!answer.has_value());
        QVERIFY(xtream::is_login_refused(answer.error()));
        QVERIFY2(answer.error().message.startsWith(
                     QStringLiteral("The server refused the login or the account is not active (status: %1).").arg(status)),
                 qPrintable(answer.error().message));
        QVERIFY(!answer.error().message.contains(password == u"wrong" ? QStringLiteral("=wrong") : QStringLiteral("=pass")));
        // The account query sends no action at all.
        const auto sent = server.api_requests().last();
        bool has_action = false;
        for (const auto& param : sent) has_action = has_action || param.first == u"action";
        QCOMPARE(has_action, !action.isEmpty());
    }

    // Elements of a category answer as servers send them, each read into
    // an item (or left out): ids keep their JSON type, names are trimmed in
    // any script, texts are written as the server sent them.
    void items_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<Json>("want");  // null: left out
        QTest::newRow("live, blank name, guide id in capitals")
            << "live" << QByteArray(R"({"stream_id": 42, "name": "   ", "EPG_CHANNEL_ID": "ch.42"})")
            << Json{{"name", "Live 42"}, {"id", 42}, {"url", "U/42.ts"}, {"epg", "ch.42"}, {"tvg", "ch.42"},
                    {"logo", ""}, {"ext", ""}, {"ref_kind", "live"}};
        QTest::newRow("live, id 0 as text is present")
            << "live"
            << QByteArray(R"({"stream_id": "0", "name": "Zero text", "stream_icon": "logos/0.png", )"
                          R"("container_extension": "m3u8"})")
            << Json{{"name", "Zero text"}, {"id", "0"}, {"url", "U/0.m3u8"}, {"logo", "logos/0.png"}, {"ext", "m3u8"}};
        QTest::newRow("live, tvg_id before the guide id")
            << "live" << QByteArray(R"({"stream_id": 3, "name": "T", "tvg_id": "t.tv", "epg_channel_id": "e.tv"})")
            << Json{{"epg", "e.tv"}, {"tvg", "t.tv"}};
        QTest::newRow("id 0 is left out") << "live" << QByteArray(R"({"stream_id": 0, "name": "skipped"})") << Json();
        QTest::newRow("no id is left out") << "vod" << QByteArray(R"({"name": "skipped"})") << Json();
        QTest::newRow("an id sent as a list is left out") << "live" << QByteArray(R"({"stream_id": [4], "name": "x"})")
                                                          << Json();
        QTest::newRow("a stream id of 0 gives way to the series id")
            << "series" << QByteArray(R"({"stream_id": 0, "series_id": "8", "name": "S"})") << Json{{"id", "8"}};
        QTest::newRow("not an object is left out") << "live" << QByteArray(R"("not an object")") << Json();
        QTest::newRow("series: cover, no address")
            << "series" << QByteArray(R"({"series_id": 8, "cover": "covers/8.jpg", "name": "S"})")
            << Json{{"name", "S"}, {"id", 8}, {"url", ""}, {"logo", "covers/8.jpg"}, {"ref_kind", "series"}, {"epg", ""}};
        QTest::newRow("movie: named as a movie, extension by its other key")
            << "vod" << QByteArray(R"({"stream_id": 7, "ext": "mkv"})")
            << Json{{"name", "Vod 7"}, {"ext", "mkv"}, {"url", ""}, {"ref_kind", "movie"}};
        QTest::newRow("plain") << "live"
                               << QByteArray(R"({"stream_id": 9, "name": "|RU| Sport 2 SD", "container_extension": "mkv"})")
                               << Json{{"name", "|RU| Sport 2 SD"}, {"ext", "mkv"}};
        QTest::newRow("ascii blanks") << "live"
                                      << QByteArray(R"({"stream_id": 9, "name": " \t Kino 1 \r\n", "container_extension": null})")
                                      << Json{{"name", "Kino 1"}, {"ext", ""}};
        QTest::newRow("no-break spaces") << "live" << QByteArray(R"({"stream_id": 9, "name": "\u00a0Télé\u2003"})")
                                         << Json{{"name", "Télé"}};
        QTest::newRow("other script inside") << "live"
                                             << QByteArray(R"({"stream_id": 9, "name": "Музыка ТВ", "container_extension": 4})")
                                             << Json{{"name", "Музыка ТВ"}, {"ext", "4"}};
        QTest::newRow("number name") << "live"
                                     << QByteArray(R"({"stream_id": 9, "name": 7.5, "container_extension": 7.0})")
                                     << Json{{"name", "7.5"}, {"ext", "7.0"}};
        QTest::newRow("blank name of another script")
            << "live" << QByteArray(R"({"stream_id": 9, "name": "\u3000", "container_extension": false})")
            << Json{{"name", "Live 9"}, {"ext", ""}};
    }
    void items() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, element);
        QFETCH(Json, want);
        const Json answer = Json::array({Json::parse(element.toStdString())});
        const xtream::ItemOrigin origin{.kind = kind,
                                        .source = core::SourceKey::xtream(QStringLiteral("Acc")),
                                        .category = QStringLiteral("Kids"),
                                        .live_url = [](const QString& id, const QString& ext) {
                                            return QString(QStringLiteral("U/") + id + QLatin1Char('.') +
                                                           (ext.isEmpty() ? QStringLiteral("ts") : ext));
                                        }};
        const xtream::Items items = xtream::read_items(answer, origin);
        // Read as the parse reaches each element, the answer gives the same
        // items as read from the whole document.
        xtream::ItemReader reader(origin);
        const std::string text = answer.dump();
        QVERIFY(core::parse_json_elements(text, [&](Json&& each) { reader.read(each); }));
        const xtream::Items streamed = reader.take();
        QCOMPARE(streamed.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const xtream::Item& a = items[i];
            const xtream::Item& b = streamed[i];
            QCOMPARE(b.channel.source, a.channel.source);
            QCOMPARE(b.channel.kind, a.channel.kind);
            QCOMPARE(b.channel.url, a.channel.url);
            QCOMPARE(b.channel.id, a.channel.id);
            QCOMPARE(b.channel.name, a.channel.name);
            QCOMPARE(b.channel.category, a.channel.category);
            QCOMPARE(b.channel.logo, a.channel.logo);
            QCOMPARE(b.kind, a.kind);
            QCOMPARE(b.extension, a.extension);
            QCOMPARE(b.epg_channel_id, a.epg_channel_id);
            QCOMPARE(b.tvg_id, a.tvg_id);
        }
        if (want.is_null()) {
            QVERIFY(items.empty());
            return;
        }
        QCOMPARE(items.size(), std::size_t(1));
        const xtream::Item& item = items[0];
        // Every item is named under the account and category it was listed in.
        QCOMPARE(item.channel.source, std::optional(core::SourceKey::xtream(QStringLiteral("Acc"))));
        QCOMPARE(item.channel.category, std::optional<QString>(QStringLiteral("Kids")));
        QCOMPARE(item.kind, kind);
        const std::map<std::string, QString> got{{"name", item.channel.name},  {"url", item.channel.url},
                                                 {"logo", item.channel.logo},  {"ext", item.extension},
                                                 {"epg", item.epg_channel_id}, {"tvg", item.tvg_id},
                                                 {"ref_kind", item.channel.kind}};
        for (const auto& [key, value] : want.items()) {
            if (key == "id") {
                QCOMPARE(item.id().json(), value);  // as sent: a number stays a number
                continue;
            }
            QCOMPARE(got.at(key), core::to_qstring(value));
        }
    }

    // A long answer is read in slices side by side: the items keep the
    // server's order, and the elements left out leave no gap.
    void a_long_answer_keeps_its_order() {
        Json answer = Json::array();
        for (int i = 1; i <= 12000; ++i) answer.push_back(i % 1000 == 0 ? Json("no item") : Json{{"stream_id", i}});
        const xtream::ItemOrigin vod{.kind = QStringLiteral("vod"), .source = {}, .category = {}, .live_url = {}};
        const xtream::Items items = xtream::read_items(answer, vod);
        QCOMPARE(items.size(), std::size_t(12000 - 12));
        long long previous = 0;
        for (const xtream::Item& item : items) {
            const long long id = item.id().json().get<long long>();
            QVERIFY2(id > previous && id % 1000 != 0, qPrintable(QString::number(id)));
            previous = id;
        }
        QVERIFY(xtream::read_items(Json::object(), vod).empty());
    }

    // The meta map the lists store with an item, by kind; ids as sent.
    void item_meta_by_kind() {
        const auto read = [](const QString& kind, const char* element) {
            const xtream::ItemOrigin origin{.kind = kind, .source = {}, .category = {}, .live_url = {}};
            return xtream::read_items(Json::array({Json::parse(element)}), origin).at(0);
        };
        QCOMPARE(xtream::item_meta(read(QStringLiteral("live"), R"({"stream_id": "5", "name": " A ", "epg_channel_id": "a.tv"})")),
                 (Json{{"stream_id", "5"}, {"ext", ""}, {"epg_channel_id", "a.tv"}, {"tvg_id", "a.tv"}, {"tvg_name", "A"}}));
        QCOMPARE(xtream::item_meta(read(QStringLiteral("vod"), R"({"stream_id": 7, "container_extension": "mkv"})")),
                 (Json{{"stream_id", 7}, {"ext", "mkv"}}));
        QCOMPARE(xtream::item_meta(read(QStringLiteral("series"), R"({"series_id": 8})")), (Json{{"series_id", 8}}));
    }

    void markup() {
        QCOMPARE(xtream::server_text_html(QStringLiteral("Tom &amp; Jerry <b>bold</b> &#233;")),
                 QStringLiteral("Tom &amp; Jerry &lt;b&gt;bold&lt;/b&gt; \u00e9"));
        const QString html = xtream::build_info_html(QStringLiteral("Movie Details"),
                                                     {QStringLiteral("Genre: a"), QString(), QStringLiteral("Rating: 4")},
                                                     {QStringLiteral("plot")});
        QCOMPARE(html, QStringLiteral("<div style='line-height:1.5;'><h3 style='margin:0 0 6px 0;'>Movie Details</h3>"
                                      "<ul style='margin:0 0 8px 18px; padding:0;'><li>Genre: a</li><li>Rating: 4</li>"
                                      "</ul><p>plot</p></div>"));
    }

    void request_thread_reports_once_and_not_when_cancelled() {
        std::atomic<int> runs{0};
        auto* worker = new xtream::XtreamRequestThread([&runs](const std::atomic<bool>*) -> core::Result<void> {
            ++runs;
            return {};
        });
        QPointer<xtream::XtreamRequestThread> first(worker);
        QSignalSpy results(worker, &xtream::XtreamRequestThread::answered);
        QSignalSpy failures(worker, &xtream::XtreamRequestThread::error);
        QSignalSpy finished(worker, &core::PooledWorker::finished);
        worker->start();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(results.size(), 1);
        QCOMPARE(failures.size(), 0);
        QCOMPARE(runs.load(), 1);
        QTRY_VERIFY(first.isNull());  // it deletes itself

        std::atomic<bool> release{false};
        auto* cancelled = new xtream::XtreamRequestThread([&release](const std::atomic<bool>*) -> core::Result<void> {
            while (!release.load()) QThread::msleep(5);
            return core::fail(QStringLiteral("late"));
        });
        QSignalSpy errors(cancelled, &xtream::XtreamRequestThread::error);
        QSignalSpy done(cancelled, &core::PooledWorker::finished);
        cancelled->start();
        cancelled->cancel();
        release.store(true);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(errors.size(), 0);
    }

    // Requests share the pool's few threads: one cancelled while its server
    // stalls stops its transfer and gives its thread back, silent, so the
    // requests after it run even when they outnumber the threads.
    void cancelled_requests_on_the_pool_give_their_thread_back() {
        support::LoopbackServer server;
        support::Response stall;
        stall.stall = true;
        server.route(QStringLiteral("/player_api.php"), stall);
        xtream::RequestSnapshot snapshot;
        snapshot.account = xtream::ServerLogin{server.base_url(), QStringLiteral("u"), QStringLiteral("p")};
        const int stalled_count = xtream::request_pool().maxThreadCount() + 1;
        QList<QPointer<xtream::XtreamRequestThread>> stalled;
        int heard = 0;
        for (int i = 0; i < stalled_count; ++i) {
            auto* worker = new xtream::XtreamRequestThread([snapshot](const std::atomic<bool>* cancel) -> core::Result<void> {
                auto answer = xtream::xtream_request(snapshot, QStringLiteral("get_vod_info"), {}, 60, cancel);
                if (!answer) return std::unexpected(answer.error());
                return {};
            });
            connect(worker, &xtream::XtreamRequestThread::answered, this, [&heard] { ++heard; });
            connect(worker, &xtream::XtreamRequestThread::error, this, [&heard] { ++heard; });
            worker->start();
            stalled << worker;
        }
        QTRY_VERIFY_WITH_TIMEOUT(server.requests().size() >= xtream::request_pool().maxThreadCount(), 20000);
        for (const auto& worker : stalled) worker->cancel();
        std::atomic<bool> ran{false};
        auto* next = new xtream::XtreamRequestThread([&ran](const std::atomic<bool>*) -> core::Result<void> {
            ran.store(true);
            return {};
        });
        QSignalSpy answered(next, &xtream::XtreamRequestThread::answered);
        next->start();
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 20000);  // long before the 60 s time-out
        QVERIFY(ran.load());
        for (const auto& worker : stalled) QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 20000);
        QCOMPARE(heard, 0);
    }
};

QTEST_GUILESS_MAIN(XtreamApiTest)
#include "test_xtream_api.moc"
