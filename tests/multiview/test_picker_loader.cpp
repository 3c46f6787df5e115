// The channel picker's loader against the loopback server: the four loads,
// their failures (masked), the source's own user agent, the Xtream replies of
// odd shapes, and cancellation before and during a transfer.
#include "multiview/channel_picker_loader.h"

#include "platform/constants.h"
#include "xtream/api.h"
#include "support/http_server.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace multiview;

namespace {

core::RequestIdentity own_agent(const QByteArray& agent) {
    core::RequestIdentity network;
    network.user_agent = agent;
    return network;
}

xtream::ServerLogin account_for(const support::LoopbackServer& server, const QString& suffix = {}) {
    return xtream::ServerLogin{server.base_url() + suffix, QStringLiteral("u s"), QStringLiteral("p&w")};
}

struct Run {
    std::unique_ptr<QSignalSpy> channels, streams, categories, errors;
};

// Starts the loader and waits until it has ended; the spies hold what came.
Run run(ChannelPickerLoadThread* loader) {
    Run r;
    r.channels = std::make_unique<QSignalSpy>(loader, &ChannelPickerLoadThread::finished_loading);
    r.streams = std::make_unique<QSignalSpy>(loader, &ChannelPickerLoadThread::streams_loaded);
    r.categories = std::make_unique<QSignalSpy>(loader, &ChannelPickerLoadThread::categories_loaded);
    r.errors = std::make_unique<QSignalSpy>(loader, &ChannelPickerLoadThread::error_occurred);
    loader->start();
    if (!loader->wait(30000)) qWarning("loader still running");
    QCoreApplication::processEvents();
    return r;
}

}  // namespace

class TestPickerLoader : public QObject {
    Q_OBJECT
private slots:
    void init() { server_ = std::make_unique<support::LoopbackServer>(); }
    void cleanup() { server_.reset(); }

    void urls_encode_credentials() {
        const xtream::ServerLogin account{QStringLiteral("http://h:8080///"), QStringLiteral("a b"), QStringLiteral("p/w&x")};
        QCOMPARE(xtream_api_url(account, QStringLiteral("get_live_categories")),
                 QStringLiteral("http://h:8080/player_api.php?username=a%20b&password=p%2Fw%26x&action=get_live_categories"));
        QCOMPARE(xtream_api_url(account, QStringLiteral("get_live_streams"), core::ServerValue::read(Json(5))),
                 QStringLiteral("http://h:8080/player_api.php?username=a%20b&password=p%2Fw%26x&action=get_live_streams&category_id=5"));
        const xtream::ServerLogin plain{QStringLiteral("http://h/"), QStringLiteral("user"), QStringLiteral("pass")};
        QCOMPARE(xtream_live_url(plain, QStringLiteral("57")), QStringLiteral("http://h/user/pass/57"));
    }

    // Each stream keeps its name, id and logo as sent; its channel gets the
    // address made from the id and the category it is filed under.
    void stream_records() {
        const xtream::ServerLogin account{QStringLiteral("http://h"), QStringLiteral("u"), QStringLiteral("p")};
        const Json reply = Json::array({Json{{"stream_id", 57}, {"name", "One"}, {"stream_icon", "http://i/1.png"}},
                                        Json{{"stream_id", "58"}}, Json{{"name", "no id"}},
                                        Json{{"stream_id", 59}, {"name", nullptr}, {"stream_icon", nullptr}},
                                        Json{{"stream_id", "007"}, {"name", "Spelled"}},
                                        Json{{"stream_id", 18446744073709551615ULL}, {"name", "Huge"}}});
        PickerStreamReader reader;
        for (const Json& element : reply) reader.read(element);
        const auto streams = reader.finish(Json::array());
        QVERIFY(streams);
        QCOMPARE((*streams)->size(), std::size_t(5));
        std::vector<m3u::Channel> channels;
        for (std::size_t k = 0; k < (*streams)->size(); ++k)
            channels.push_back((*streams)->at(k).channel(account, QStringLiteral("News")));
        QCOMPARE(channels.at(0).url, QStringLiteral("http://h/u/p/57"));
        QCOMPARE(channels.at(0).name, std::optional<QString>(QStringLiteral("One")));
        QCOMPARE(channels.at(0).logo, std::optional<QString>(QStringLiteral("http://i/1.png")));
        QCOMPARE(channels.at(1).url, QStringLiteral("http://h/u/p/58"));
        QCOMPARE(channels.at(1).name, std::optional<QString>(QStringLiteral("Unknown")));
        QCOMPARE(channels.at(1).logo, std::optional<QString>(QString()));
        QCOMPARE(channels.at(2).name, std::nullopt);
        QCOMPARE(channels.at(2).logo, std::nullopt);
        // An id is spelled as the server spelled it.
        QCOMPARE(channels.at(3).url, QStringLiteral("http://h/u/p/007"));
        QCOMPARE(channels.at(4).url, QStringLiteral("http://h/u/p/18446744073709551615"));
        for (const m3u::Channel& ch : channels) QCOMPARE(ch.category, std::optional<QString>(QStringLiteral("News")));
        // What the parse gives back besides the elements decides the rest.
        for (const char* empty : {"null", "[]", "{}", "false"}) {
            PickerStreamReader none;
            const auto read = none.finish(Json::parse(empty));
            QVERIFY2(read && (*read)->empty(), empty);
        }
        PickerStreamReader refused;
        QVERIFY(!refused.finish(Json::parse(R"({"user_info": {}})")));
        PickerStreamReader odd;
        odd.read(Json(1));
        odd.read(Json{{"stream_id", 5}});
        QVERIFY(!odd.finish(Json::array()));
    }

    void m3u_file_drops_invalid_bytes() {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.m3u");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#EXTM3U\n#EXTINF:-1 group-title=\"News\",Ne\xffws\nhttp://a/1.ts\n");
        f.close();
        Run r = run(new ChannelPickerLoadThread(QStringLiteral("m3u_file"), path));
        QCOMPARE(r.errors->count(), 0);
        QCOMPARE(r.channels->count(), 1);
        const auto channels = r.channels->at(0).at(0).value<QList<m3u::Channel>>();
        QCOMPARE(channels.size(), 1);
        QCOMPARE(channels[0].name, std::optional<QString>(QStringLiteral("News")));

        Run missing = run(new ChannelPickerLoadThread(QStringLiteral("m3u_file"), dir.filePath("gone.m3u")));
        QCOMPARE(missing.channels->count(), 0);
        QCOMPARE(missing.errors->count(), 1);
        QVERIFY(missing.errors->at(0).at(0).toString().contains(QStringLiteral("gone.m3u")));
    }

    void m3u_url_with_own_agent() {
        server_->route(QStringLiteral("/list.m3u"),
                       support::Response::with_body("#EXTM3U\n#EXTINF:-1,A\nhttp://a/1.ts\n#EXTINF:-1,B\nhttp://a/2.ts\n",
                                                    "audio/x-mpegurl"));
        Run r = run(new ChannelPickerLoadThread(QStringLiteral("m3u_url"), server_->url("/list.m3u"), {}, {},
                                                own_agent("Own Agent/1")));
        QCOMPARE(r.channels->count(), 1);
        QCOMPARE(r.channels->at(0).at(0).value<QList<m3u::Channel>>().size(), 2);
        QCOMPARE(server_->requests().last().headers.value("user-agent"), QByteArray("Own Agent/1"));

        Run plain = run(new ChannelPickerLoadThread(QStringLiteral("m3u_url"), server_->url("/list.m3u")));
        QCOMPARE(plain.channels->count(), 1);
        QCOMPARE(server_->requests().last().headers.value("user-agent"), QByteArray("Mozilla/5.0"));

        Run gone = run(new ChannelPickerLoadThread(QStringLiteral("m3u_url"), server_->url("/missing.m3u")));
        QCOMPARE(gone.channels->count(), 0);
        QCOMPARE(gone.errors->count(), 1);
        QVERIFY(gone.errors->at(0).at(0).toString().contains(QStringLiteral("404")));
    }

    void xtream_categories_and_streams() {
        server_->route(QStringLiteral("/player_api.php"), [](const support::Request& req) {
            if (req.query.contains("get_live_categories"))
                return support::Response::with_body(R"([{"category_id": "5", "category_name": "News"}])", "application/json");
            return support::Response::with_body(R"([{"stream_id": 7, "name": "Seven"}])", "application/json");
        });
        Run cats = run(new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), {}, account_for(*server_, "//")));
        QCOMPARE(cats.errors->count(), 0);
        QCOMPARE(cats.categories->count(), 1);
        const auto listed = cats.categories->at(0).at(0).value<xtream::Categories>();
        QCOMPARE(listed.size(), std::size_t(1));
        QCOMPARE(listed[0].id.json(), Json("5"));
        QCOMPARE(listed[0].name, QStringLiteral("News"));
        const support::Request first = server_->requests().last();
        QCOMPARE(first.path, QByteArray("/player_api.php"));
        QCOMPARE(first.query, QByteArray("username=u%20s&password=p%26w&action=get_live_categories"));
        QCOMPARE(first.headers.value("user-agent"), QByteArray(platform::XTREAM_USER_AGENT.data()));

        const xtream::ServerLogin login = account_for(*server_);
        Run streams = run(new ChannelPickerLoadThread(QStringLiteral("xtream_streams"), {}, login,
                                                      core::ServerValue::read(Json("5"))));
        QCOMPARE(streams.errors->count(), 0);
        QCOMPARE(streams.channels->count(), 0);
        QCOMPARE(streams.streams->count(), 1);
        QVERIFY(server_->requests().last().query.endsWith("&action=get_live_streams&category_id=5"));
        const auto read = streams.streams->at(0).at(0).value<std::shared_ptr<const PickerStreams>>();
        QVERIFY(read);
        QCOMPARE(read->size(), std::size_t(1));
        QCOMPARE(read->at(0).name, QStringLiteral("Seven"));
        QCOMPARE(read->at(0).channel(login, QString()).url, server_->base_url() + QStringLiteral("/u%20s/p%26w/7"));
    }

    void xtream_failures_are_masked() {
        support::Response refused;
        refused.status = 401;
        server_->route(QStringLiteral("/player_api.php"), refused);
        const xtream::ServerLogin account{server_->base_url(), QStringLiteral("secretuser"), QStringLiteral("secretpass")};
        Run r = run(new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), {}, account));
        QCOMPARE(r.errors->count(), 1);
        const QString text = r.errors->at(0).at(0).toString();
        QVERIFY2(text.contains(QStringLiteral("401")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("secretuser")) && !text.contains(QStringLiteral("secretpass")), qPrintable(text));

        // Refused credentials answered as an object are no category list.
        server_->route(QStringLiteral("/player_api.php"),
                       support::Response::with_body(R"({"user_info": {"auth": 0}})", "application/json"));
        Run odd = run(new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), {}, account));
        QCOMPARE(odd.categories->count(), 0);
        QCOMPARE(odd.errors->count(), 1);

        for (const char* empty : {"null", "[]", "{}"}) {
            server_->route(QStringLiteral("/player_api.php"), support::Response::with_body(empty, "application/json"));
            Run none = run(new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), {}, account));
            QCOMPARE(none.categories->count(), 1);
            QVERIFY(none.categories->at(0).at(0).value<xtream::Categories>().empty());
        }

        // Not JSON (a blank answer neither), read as the sidebar reads it.
        for (const char* broken_body : {"not json", ""}) {
            server_->route(QStringLiteral("/player_api.php"), support::Response::with_body(broken_body, "application/json"));
            Run broken = run(new ChannelPickerLoadThread(QStringLiteral("xtream_streams"), {}, account,
                                                         core::ServerValue::read(Json(1))));
            QCOMPARE(broken.streams->count(), 0);
            QCOMPARE(broken.errors->count(), 1);
            QVERIFY2(broken.errors->at(0).at(0).toString().startsWith(QStringLiteral("The server's answer ")),
                     qPrintable(broken.errors->at(0).at(0).toString()));
        }
    }

    // An answer over the cap is refused as the sidebar refuses it: at its
    // announced length, or as it passes the cap, with the sidebar's message
    // and the address masked; what came meanwhile waited in a temporary
    // file, which is gone afterwards.
    void answers_over_the_cap_are_refused_as_in_the_sidebar_data() {
        QTest::addColumn<bool>("announced");
        QTest::newRow("announced larger than the cap") << true;
        QTest::newRow("no length, on past the cap") << false;
    }
    void answers_over_the_cap_are_refused_as_in_the_sidebar() {
        QFETCH(bool, announced);
        support::Response r;
        r.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        r.body = "[";
        r.fill = "{\"stream_id\": 1, \"name\": \"x\"},";
        if (announced) r.generated_size = xtream::XTREAM_MAX_ANSWER_BYTES + 1;
        else r.endless = true;
        server_->route(QStringLiteral("/player_api.php"), r);
        QTemporaryDir temp;
        const QByteArray old_temp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        const xtream::ServerLogin account{server_->base_url(), QStringLiteral("secretuser"), QStringLiteral("secretpass")};
        Run run_ = run(new ChannelPickerLoadThread(QStringLiteral("xtream_streams"), {}, account,
                                                   core::ServerValue::read(Json(1))));
        qputenv("TMPDIR", old_temp);
        QCOMPARE(run_.streams->count(), 0);
        QCOMPARE(run_.errors->count(), 1);
        const QString text = run_.errors->at(0).at(0).toString();
        QVERIFY2(text.startsWith(QStringLiteral("The server's answer is larger than 256 MiB: ") + server_->base_url() +
                                 QStringLiteral("/player_api.php?username=***&password=***")),
                 qPrintable(text));
        QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void cancelled_loads_say_nothing() {
        server_->route(QStringLiteral("/list.m3u"), support::Response::with_body("#EXTM3U\n"));
        auto* early = new ChannelPickerLoadThread(QStringLiteral("m3u_url"), server_->url("/list.m3u"));
        early->cancel();
        Run r = run(early);
        QCOMPARE(r.channels->count() + r.errors->count(), 0);
        QCOMPARE(server_->hits(QStringLiteral("/list.m3u")), 0);

        // A server that never answers: the cancel ends the transfer itself.
        support::Response stall;
        stall.stall = true;
        server_->route(QStringLiteral("/stall.m3u"), stall);
        auto* loader = new ChannelPickerLoadThread(QStringLiteral("m3u_url"), server_->url("/stall.m3u"));
        QSignalSpy channels(loader, &ChannelPickerLoadThread::finished_loading);
        QSignalSpy errors(loader, &ChannelPickerLoadThread::error_occurred);
        loader->start();
        QTRY_COMPARE_WITH_TIMEOUT(server_->hits(QStringLiteral("/stall.m3u")), 1, 10000);
        loader->cancel();
        QVERIFY(loader->wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(channels.count() + errors.count(), 0);

        Run other = run(new ChannelPickerLoadThread(QStringLiteral("other")));
        QCOMPARE(other.channels->count() + other.categories->count() + other.errors->count(), 0);
    }

private:
    std::unique_ptr<support::LoopbackServer> server_;
};

QTEST_GUILESS_MAIN(TestPickerLoader)
#include "test_picker_loader.moc"
