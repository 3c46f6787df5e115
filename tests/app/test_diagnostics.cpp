#include "core/diagnostics.h"
#include "core/channel_ref.h"
#include "core/known_logins.h"

#include <QProcess>
#include <QtTest>

#include <atomic>
#include <thread>

class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    void redact_masks_data();
    void redact_masks();
    void redact_any_value();
    void redact_channel_data();
    void redact_channel();
    void redact_from_many_threads();
    void redact_known_logins_data();
    void redact_known_logins();
    void debug_switch_data();
    void debug_switch();
};

void TestDiagnostics::redact_masks_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Query credentials.
    QTest::newRow("username and password") << "http://h/get.php?username=bob&password=s3cret&type=m3u"
                                           << "http://h/get.php?username=***&password=***&type=m3u";
    QTest::newRow("every word") << "pass=a passwd=b pwd=c user=d token=e key=f"
                                << "pass=*** passwd=*** pwd=*** user=*** token=*** key=***";
    QTest::newRow("case kept") << "PASSWORD=x&Password=y&User=z" << "PASSWORD=***&Password=***&User=***";
    QTest::newRow("no word boundary") << "?monkey=banana&apikey=1&user_id=5" << "?monkey=banana&apikey=1&user_id=5";
    QTest::newRow("empty value") << "a?password=&user= x token='q' key=\"k\"" << "a?password=&user= x token='q' key=\"k\"";
    QTest::newRow("value runs past # ; , /") << "token=ab#c;d,e/f&x=1" << "token=***&x=1";
    QTest::newRow("value stops at quote") << "key=abc'rest" << "key=***'rest";
    QTest::newRow("unicode boundary") << "élan_user=1 éuser=2" << "élan_user=1 éuser=2";

    // Xtream stream paths.
    QTest::newRow("live") << "http://srv:8080/live/alice/pa55/12345.ts" << "http://srv:8080/live/***/***/12345.ts";
    QTest::newRow("movie and series") << "http://h/movie/u/p/1.mkv and https://h:1/series/u/p/2.mp4"
                                      << "http://h/movie/***/***/1.mkv and https://h:1/series/***/***/2.mp4";
    QTest::newRow("kind case kept") << "http://s/LIVE/u/p/1.m3u8" << "http://s/LIVE/***/***/1.m3u8";
    QTest::newRow("timeshift and movies") << "http://s/timeshift/u/p/60/x rtmp://s/movies/a/b/c"
                                          << "http://s/timeshift/***/***/60/x rtmp://s/movies/***/***/c";
    QTest::newRow("below a folder of the server") << "http://s/tv/live/u/p/1.ts" << "http://s/tv/live/***/***/1.ts";
    QTest::newRow("in a query") << "http://proxy/?to=/live/u/p/1.ts" << "http://proxy/?to=/live/***/***/1.ts";
    // A local folder of the same shape is no stream: a checkout or a home under
    // a folder named "live" stays readable in every line that names a file.
    QTest::newRow("local folder") << "/home/live/me/src/build/tests/peer" << "/home/live/me/src/build/tests/peer";
    QTest::newRow("local folder, then an address") << "['/srv/live/a/b/peer', 'http://h/live/u/p/1.ts']"
                                                   << "['/srv/live/a/b/peer', 'http://h/live/***/***/1.ts']";
    QTest::newRow("needs closing slash") << "http://s/live/u/p" << "http://s/live/u/p";
    QTest::newRow("not a kind segment") << "http://s/lives/u/p/1.ts" << "http://s/lives/u/p/1.ts";

    // The short stream address: server, user, password, stream id.
    QTest::newRow("short, no extension") << "http://srv:8080/alice/pa55/12345" << "http://srv:8080/***/***/12345";
    QTest::newRow("short, extension") << "http://srv/alice/pa55/12345.m3u8" << "http://srv/***/***/12345.m3u8";
    QTest::newRow("short, then text") << "Playing http://h/a%2Fb/c/7 (x) and 'http://h/d/e/8'?"
                                      << "Playing http://h/***/***/7 (x) and 'http://h/***/***/8'?";
    QTest::newRow("short, query kept") << "http://h/u/p/9.ts?x=1" << "http://h/***/***/9.ts?x=1";
    QTest::newRow("three segments, no stream id") << "https://example.com/docs/guide/intro"
                                                  << "https://example.com/docs/guide/intro";
    QTest::newRow("four segments") << "https://cdn.example/a/b/c/12.ts" << "https://cdn.example/a/b/c/12.ts";

    // URL user information.
    QTest::newRow("http userinfo") << "http://bob:secret@example.com:81/x" << "http://***@example.com:81/x";
    QTest::newRow("socks proxy") << "socks5h://u:p@proxy:1080" << "socks5h://***@proxy:1080";
    QTest::newRow("two urls") << "https://a@h1/ and ftp://b:c@h2/" << "https://***@h1/ and ftp://***@h2/";
    QTest::newRow("plain address") << "mail bob@example.com" << "mail bob@example.com";
    QTest::newRow("at sign in path") << "http://host/path@x" << "http://host/path@x";

    // All three in one URL, in order.
    QTest::newRow("combined") << "http://u:p@h/live/u/p/1.ts?token=t&user=u"
                              << "http://***@h/live/***/***/1.ts?token=***&user=***";

    // Text that must stay untouched.
    QTest::newRow("plain") << "[EPG] loaded 1200 channels in 0.4 s" << "[EPG] loaded 1200 channels in 0.4 s";
    QTest::newRow("clean url") << "https://example.com/playlist.m3u?type=m3u_plus"
                               << "https://example.com/playlist.m3u?type=m3u_plus";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("line feeds kept") << "a\nuser=x\nb" << "a\nuser=***\nb";
}

void TestDiagnostics::redact_masks() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(core::redact(input), expected);
    // Masking is stable: a second pass changes nothing more.
    QCOMPARE(core::redact(core::redact(input)), expected);
}

void TestDiagnostics::redact_any_value() {
    QCOMPARE(core::redact(42), QStringLiteral("42"));
    QCOMPARE(core::redact(-7LL), QStringLiteral("-7"));
    QCOMPARE(core::redact(2.5), QStringLiteral("2.5"));
    QCOMPARE(core::redact(core::Error{QStringLiteral("GET http://u:p@h/ failed"), 3}),
             QStringLiteral("GET http://***@h/ failed"));
    QCOMPARE(core::redact(std::runtime_error("bad key=zzz")), QStringLiteral("bad key=***"));
    QCOMPARE(core::redact(QUrl(QStringLiteral("http://a:b@h/live/x/y/1.ts"))),
             QStringLiteral("http://***@h/live/***/***/1.ts"));
    QCOMPARE(core::redact(core::Json("token=abc")), QStringLiteral("token=***"));
    QCOMPARE(core::redact(core::Json{{"url", "http://u@h"}}), QStringLiteral("{\"url\":\"http://***@h\"}"));
    QCOMPARE(core::redact(std::string("pwd=1")), QStringLiteral("pwd=***"));
    QCOMPARE(core::redact(QByteArray("user=me")), QStringLiteral("user=***"));
}

void TestDiagnostics::redact_channel_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<core::Json>("id");
    QTest::addColumn<QString>("expected");
    const core::Json none = nullptr;
    QTest::newRow("Xtream live address") << "News" << "http://srv:8080/live/alice/pa55/12.ts" << "live" << core::Json(12)
                                         << "News -> http://srv:8080/live/***/***/12.ts";
    QTest::newRow("playlist address with a query login") << "Kids" << "http://h/get.php?username=bob&password=s3"
                                                         << "" << none << "Kids -> http://h/get.php?username=***&password=***";
    QTest::newRow("user information") << "Film" << "http://bob:secret@h/film.mp4" << "movie" << core::Json("7")
                                      << "Film -> http://***@h/film.mp4";
    QTest::newRow("short stream address") << "One" << "http://srv/alice/pa55/12345" << "" << none
                                          << "One -> http://srv/***/***/12345";
    QTest::newRow("named by its address") << "http://h/u/p/9.ts" << "http://h/u/p/9.ts" << "" << none
                                          << "http://h/***/***/9.ts -> http://h/***/***/9.ts";
    QTest::newRow("no name") << "" << "http://h/live/u/p/1.ts" << "" << none << "http://h/live/***/***/1.ts";
    QTest::newRow("no address: its kind and id") << "Episode 1" << "" << "series" << core::Json(901)
                                                 << "Episode 1 [series 901]";
    QTest::newRow("a name with a login in it") << "token=abc" << "http://h/1.ts" << "" << none
                                               << "token=*** -> http://h/1.ts";
}

void TestDiagnostics::redact_channel() {
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, kind);
    QFETCH(core::Json, id);
    QFETCH(QString, expected);
    core::ChannelRef channel = core::ChannelRef::address(url, name);
    channel.kind = kind;
    channel.id = core::ServerValue::read(id);
    channel.category = QStringLiteral("password=kept-out");  // not part of what is logged
    QCOMPARE(core::redact(channel), expected);
    // A log line given the channel shows the same masked text.
    QCOMPARE(core::redact(core::detail::text_of(channel)), expected);
}

void TestDiagnostics::redact_from_many_threads() {
    const QString input = QStringLiteral("http://u:p@h/live/a/b/1.ts?password=x");
    const QString expected = QStringLiteral("http://***@h/live/***/***/1.ts?password=***");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                if (core::redact(input) != expected) ++wrong;
        });
    for (auto& t : threads) t.join();
    QCOMPARE(wrong.load(), 0);
}

// Any address path carrying a saved account's user name and password,
// whatever its shape, as typed or percent-encoded.
void TestDiagnostics::redact_known_logins_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unknown path shape") << "http://h/play/alice/secret9/abc.m3u8" << "http://h/play/***/***/abc.m3u8";
    QTest::newRow("at the end") << "http://h/alice/secret9" << "http://h/***/***";
    QTest::newRow("before a query") << "http://h/hls/alice/secret9?x=1" << "http://h/hls/***/***?x=1";
    QTest::newRow("percent-encoded") << "http://h/v/b%20b/p%40ss%2F1/x.ts" << "http://h/v/***/***/x.ts";
    QTest::newRow("twice") << "http://h/x/alice/secret9/1.ts http://g/y/alice/secret9/2.ts"
                           << "http://h/x/***/***/1.ts http://g/y/***/***/2.ts";
    QTest::newRow("a longer segment is another login") << "http://h/v/alice/secret99/x"
                                                       << "http://h/v/alice/secret99/x";
    QTest::newRow("other text") << "alice said secret9" << "alice said secret9";
}

void TestDiagnostics::redact_known_logins() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    core::set_known_logins({{QStringLiteral("alice"), QStringLiteral("secret9")},
                            {QStringLiteral("b b"), QStringLiteral("p@ss/1")},
                            {QString(), QStringLiteral("ignored")}});
    const QString masked = core::redact(input);
    core::set_known_logins({});
    QCOMPARE(masked, expected);
    // Once the accounts are gone their logins are not looked for any more.
    if (input.contains(QStringLiteral("/play/"))) QCOMPARE(core::redact(input), input);
}

void TestDiagnostics::debug_switch_data() {
    QTest::addColumn<QByteArray>("value");  // "<unset>" leaves the variable out
    QTest::addColumn<bool>("on");
    QTest::newRow("unset") << QByteArray("<unset>") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("yes") << QByteArray("yes") << false;
    QTest::newRow("01") << QByteArray("01") << false;
    QTest::newRow("space 1") << QByteArray(" 1") << false;
    QTest::newRow("1") << QByteArray("1") << true;
}

void TestDiagnostics::debug_switch() {
    QFETCH(QByteArray, value);
    QFETCH(bool, on);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QUARVO_DEBUG"));
    if (value != "<unset>") env.insert(QStringLiteral("QUARVO_DEBUG"), QString::fromLatin1(value));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(DEBUG_PROBE), {});
    QVERIFY(probe.waitForFinished(10000));
    QCOMPARE(probe.exitCode(), 0);
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());

    if (!on) {
        QCOMPARE(out, QString());
        return;
    }
    const QString expected = QStringLiteral(
        "[DEBUG] [probe] fetching http://***@example.com/get.php?username=***&password=*** 42\n"
        "[DEBUG]\n"
        "[DEBUG] \n"
        "[DEBUG] [probe] stream http://h:8080/live/***/***/123.ts token=*** failed\n"
        "[DEBUG] [probe] two\nlines key=*** pass=*** rejected 2.5 true\n"
        "[DEBUG] [probe] picked http://h:8080/***/***/77 from http://h/hls/***/***/77.m3u8\n"
        // The variable changed after start: the switch stays as it was.
        "[DEBUG] [probe] late\n");
    QCOMPARE(out, expected);
}

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
