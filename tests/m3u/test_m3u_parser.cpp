// The M3U parser, playlist sniffing and the cache key, on small fixtures that
// each show one rule of the format.
#include "m3u/m3u_parser.h"
#include "net/playlist_cache.h"

#include <QRandomGenerator>
#include <QtTest>

using m3u::Channel;

namespace {

QString U(const char16_t* text) { return QStringView(text).toString(); }

QString field(const std::optional<QString>& v) { return v ? *v : QStringLiteral("<none>"); }

// One line per record: name|url|category|logo|tvg_id, absent values as <none>.
QString describe(const QList<Channel>& channels) {
    QStringList lines;
    for (const Channel& c : channels)
        lines << QStringList{field(c.name), c.url, field(c.category), field(c.logo), field(c.tvg_id)}.join(u'|');
    return lines.join(u'\n');
}

}  // namespace

class M3uParserTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString none = QStringLiteral("<none>");

        QTest::newRow("all attributes")
            << "#EXTM3U x-tvg-url=\"http://g/x.xml\"\n"
               "#EXTINF:-1 tvg-id=\"news.uk\" tvg-name=\"News One\" tvg-logo=\"http://l/1.png\" group-title=\"  UK News \",Title\n"
               "http://s/1.ts\n"
            << "News One|http://s/1.ts|UK News|http://l/1.png|news.uk";
        QTest::newRow("blank after comma stays; a comma in the title stays")
            << "#EXTINF:-1, My Title\nhttp://a\n"
               "#EXTINF:-1 group-title=\"Western\",The Good, the Bad and the Ugly\nhttp://b"
            << " My Title|http://a||<none>|<none>\n"
               "The Good, the Bad and the Ugly|http://b|Western|<none>|<none>";
        QTest::newRow("commas inside quoted values are not the title's")
            << "#EXTINF:-1 tvg-logo=\"http://l/a,b.png\" group-title=\"News, Local\",Title, Two\nhttp://a"
            << "Title, Two|http://a|News, Local|http://l/a,b.png|<none>";
        QTest::newRow("no title: attribute text never becomes the name")
            << "#EXTINF:-1 tvg-logo=\"http://l/a,b.png\"\nhttp://a\n#EXTINF:-1 tvg-id=\"x\"\nhttp://b"
            << "|http://a||http://l/a,b.png|<none>\n|http://b||<none>|x";
        // Lists write tvg-name="" and put the name after the comma.
        QTest::newRow("empty or blank tvg-name gives way to the title")
            << U(u"#EXTINF:-1 tvg-name=\"\",Title\nhttp://a\n"
                 u"#EXTINF:-1 tvg-id=\"x\" tvg-name=\" \t\u00a0\" tvg-logo=\"l\" group-title=\"G\", Two, Words\nhttp://b\n"
                 u"#EXTINF:-1 tvg-name=\"\",\nhttp://c\n#EXTINF:-1 tvg-name=\"\"\nhttp://d\n"
                 u"#EXTINF:-1 tvg-name=\" Kept \",T\nhttp://e")
            << "Title|http://a||<none>|<none>\n Two, Words|http://b|G|l|x\n|http://c||<none>|<none>\n"
               "|http://d||<none>|<none>\n Kept |http://e||<none>|<none>";
        QTest::newRow("comma inside tvg-name is part of it")
            << "#EXTINF:-1 tvg-name=\"A, B\",C\nhttp://a" << "A, B|http://a||<none>|<none>";
        QTest::newRow("unquoted and single-quoted tvg-name are not markers")
            << "#EXTINF:-1 tvg-name=Foo,Bar\nhttp://a\n#EXTINF:-1 tvg-name='Foo',Baz\nhttp://b"
            << "Bar|http://a||<none>|<none>\nBaz|http://b||<none>|<none>";
        QTest::newRow("no closing quote anywhere: values run to the end")
            << "#EXTINF:-1 tvg-name=\"N,T\nhttp://a\n#EXTINF:-1 group-title=\" G,T\nhttp://b\n"
               "#EXTINF:-1 tvg-logo=\"x.png,T\nhttp://c"
            << "N,T|http://a||<none>|<none>\nT|http://b|G,T|<none>|<none>\nT|http://c||x.png,T|<none>";
        QTest::newRow("unclosed values stop at the next marker's quote")
            << "#EXTINF:-1 tvg-id=\"abc tvg-logo=\"x group-title=\"G tvg-name=\"N,T\nhttp://a"
            << "N,T|http://a|G tvg-name=|x group-title=|abc tvg-logo=";
        QTest::newRow("tvg-id without its quote runs to the next quote")
            << "#EXTINF:-1 tvg-id=\"x group-title=\"G\",T\nhttp://a" << "T|http://a|G|<none>|x group-title=";
        QTest::newRow("tvg-id alone without any closing quote is absent")
            << "#EXTINF:-1 tvg-id=\"abc,Name\nhttp://a" << "Name|http://a||<none>|<none>";
        QTest::newRow("TVG-ID in capitals is found, GROUP-TITLE is not")
            << "#EXTINF:-1 TVG-ID=\"Up\" GROUP-TITLE=\"G\",T\nhttp://a" << "T|http://a||<none>|Up";
        QTest::newRow("empty logo and id are present but empty")
            << "#EXTINF:-1 tvg-logo=\"\" tvg-id=\"\",T\nhttp://a" << "T|http://a|||";
        QTest::newRow("same marker twice ends the value")
            << "#EXTINF:-1 tvg-name=\"A tvg-name=\"B\",T\nhttp://a" << "A |http://a||<none>|<none>";
        QTest::newRow("blank group title is empty")
            << "#EXTINF:-1 group-title=\"   \",T\nhttp://a" << "T|http://a||<none>|<none>";
        QTest::newRow("url before the first entry has no values")
            << "http://early\n#EXTINF:-1,A\nhttp://a"
            << none + "|http://early|" + none + "|" + none + "|" + none + "\nA|http://a||<none>|<none>";
        QTest::newRow("two urls share one entry")
            << "#EXTINF:-1 tvg-id=\"i\" group-title=\"G\",A\nhttp://a\nhttp://b"
            << "A|http://a|G|<none>|i\nA|http://b|G|<none>|i";
        QTest::newRow("entry after entry and entry last leave nothing")
            << "#EXTINF:-1,A\n#EXTINF:-1,B\nhttp://b\n#EXTINF:-1,C" << "B|http://b||<none>|<none>";
        QTest::newRow("network schemes in any case are urls")
            << "#EXTINF:-1,A\nhttps://a\nHTTP://caps\nrtmp://r/live\nRTMPS://r\nrtsp://c:554/s\nrtp://@239.0.0.1:5004\n"
               "udp://@1.2.3.4:1234\nmms://m\nmmsh://m\nSrt://s:9000"
            << "A|https://a||<none>|<none>\nA|HTTP://caps||<none>|<none>\nA|rtmp://r/live||<none>|<none>\n"
               "A|RTMPS://r||<none>|<none>\nA|rtsp://c:554/s||<none>|<none>\nA|rtp://@239.0.0.1:5004||<none>|<none>\n"
               "A|udp://@1.2.3.4:1234||<none>|<none>\nA|mms://m||<none>|<none>\nA|mmsh://m||<none>|<none>\n"
               "A|Srt://s:9000||<none>|<none>";
        QTest::newRow("local paths, file: and unknown schemes are skipped")
            << "#EXTINF:-1,A\n/local/file.ts\nfile:///etc/passwd\nFILE:/x\nC:\\tv\\a.ts\nstream.ts\nhttpfoo\n"
               "https\nftp://f/x.ts\nrtmpx://r\nhttp://a"
            << "A|http://a||<none>|<none>";
        QTest::newRow("lower-case #extinf is no entry")
            << "#extinf:-1,A\nhttp://a" << none + "|http://a|" + none + "|" + none + "|" + none;
        QTest::newRow("indent and every line ending")
            << U(u"  \t#EXTINF:-1,A\r\thttp://a\r\n#EXTINF:-1,B\u2028http://b\v#EXTINF:-1,C\fhttp://c"
                       u"\x1c#EXTINF:-1,D\u0085http://d\u2029#EXTINF:-1,E\x1ehttp://e")
            << "A|http://a||<none>|<none>\nB|http://b||<none>|<none>\nC|http://c||<none>|<none>\n"
               "D|http://d||<none>|<none>\nE|http://e||<none>|<none>";
        {
            // Quotes and every line end right after non-ASCII text, at each
            // place in a group of eight characters the parser reads at once,
            // and a tab (a control character that ends no line) before them.
            QString text, expected;
            for (const char16_t* end : {u"\n", u"\r", u"\r\n", u"\v", u"\f", u"\x1c", u"\x1d", u"\x1e", u"\u0085",
                                        u"\u2028", u"\u2029"}) {
                for (int n = 1; n <= 9; ++n) {
                    const QString name(n, QChar(u'\u041a')), group(n + 1, QChar(u'\u65e5'));
                    text += QStringLiteral("#EXTINF:-1 tvg-name=\"") + name + QStringLiteral("\" group-title=\"") + group +
                            QStringLiteral("\",x\ty") + U(end) + QStringLiteral("http://h/") + name + U(end);
                    expected += name + QStringLiteral("|http://h/") + name + u'|' + group + QStringLiteral("|<none>|<none>\n");
                }
            }
            expected.chop(1);
            QTest::newRow("quotes and line ends after non-ascii text") << text << expected;
        }
        QTest::newRow("unicode blanks are trimmed, zero-width space is not")
            << U(u"#EXTINF:-1,A\n\u00a0\u3000http://a\u2003\x1f\n\u200bhttp://b") << "A|http://a||<none>|<none>";
        QTest::newRow("byte-order mark before the first entry")
            << U(u"\ufeff#EXTINF:-1 group-title=\"G\",A\nhttp://a") << "A|http://a|G|<none>|<none>";
        QTest::newRow("byte-order mark and blanks before the first entry")
            << U(u"\ufeff \t#EXTINF:-1,A\nhttp://a") << "A|http://a||<none>|<none>";
        QTest::newRow("non-ascii names kept as written")
            << U(u"#EXTINF:-1 tvg-name=\"Télé 5 ✓\" group-title=\"Français\",x\nhttp://a/é")
            << U(u"Télé 5 ✓|http://a/é|Français|<none>|<none>");
        QTest::newRow("empty text") << "" << "";
        QTest::newRow("playlist without urls") << "#EXTM3U\n#EXTINF:-1,A\n# comment\n" << "";
        QTest::newRow("html page") << "<!DOCTYPE html><html><body>Login</body></html>" << "";
        QTest::newRow("json body") << "{\"user_info\":{\"auth\":0}}" << "";
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(describe(m3u::parse_m3u(text)), expected);
    }

    void constructor_keeps_values() {
        const Channel c(QStringLiteral(" n "), QStringLiteral("u"), QString());
        QCOMPARE(*c.name, QStringLiteral(" n "));
        QVERIFY(c.category && c.category->isEmpty());
        QVERIFY(!c.logo && !c.tvg_id);
        const Json j = m3u::to_json(c);
        QVERIFY(j["logo"].is_null());
        QCOMPARE(j["name"].get<std::string>(), std::string(" n "));
        QCOMPARE(j.begin().key(), std::string("name"));
    }

    void categories_are_shared() {
        const QString text = QStringLiteral(
            "#EXTINF:-1 group-title=\"Sport\",A\nhttp://a\n#EXTINF:-1 group-title=\" Sport \",B\nhttp://b\n"
            "#EXTINF:-1 group-title=\"News\",C\nhttp://c");
        const auto list = m3u::parse_m3u(text);
        QCOMPARE(list.size(), 3);
        QCOMPARE(*list[0].category, *list[1].category);
        QCOMPARE(list[0].category->constData(), list[1].category->constData());
        QVERIFY(list[0].category->constData() != list[2].category->constData());
    }

    // The texts of many records share blocks of memory, yet each behaves as
    // a value of its own: changing one, alone in its block or not, leaves its
    // neighbours as they were and keeps its end marked.
    void texts_are_values() {
        QString text;
        for (int i = 0; i < 3000; ++i)
            text += QStringLiteral("#EXTINF:-1 tvg-logo=\"\" group-title=\"G\",N%1\nhttp://s/%1\n").arg(i);
        QList<QString> urls, names;
        {
            const auto list = m3u::parse_m3u(text);
            QCOMPARE(list.size(), 3000);
            QVERIFY(list[5].logo && list[5].logo->isEmpty());  // present though empty
            QVERIFY(!list[5].tvg_id && list[5].tvg_id == std::nullopt);
            for (const Channel& c : list) {
                urls << c.url;
                names << *c.name;
            }
        }
        urls[0].append(QStringLiteral("-long-enough-to-reach-the-next-text"));
        urls[1][0] = u'H';
        names.resize(2);
        urls.resize(2);
        names[1].append(QStringLiteral("-x"));  // shares its block with the first name: a copy
        // The first name is now alone in its block: it grows in place, over
        // the room its neighbours had.
        names[0].append(QStringLiteral("-and-more"));
        names[0].append(QStringLiteral("-and-even-more"));
        QCOMPARE(urls[0], QStringLiteral("http://s/0-long-enough-to-reach-the-next-text"));
        QCOMPARE(urls[1], QStringLiteral("Http://s/1"));
        QCOMPARE(names[0], QStringLiteral("N0-and-more-and-even-more"));
        QCOMPARE(names[1], QStringLiteral("N1-x"));
        for (const QString& s : {urls[0], urls[1], names[0], names[1]}) QCOMPARE(s.utf16()[s.size()], u'\0');
    }

    // Room for a large playlist puts its texts in blocks of huge pages: the
    // records equal those of the ordinary path, across more than one block,
    // and each text stays a value of its own with its end marked.
    void large_playlist_gives_the_same_records() {
        QString text;
        for (int i = 0; i < 70000; ++i)
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"id%1\" tvg-logo=\"http://l/%1.png\" group-title=\"G%2\",N\u00e9 %1\n"
                                   "http://s/%1\n")
                        .arg(i)
                        .arg(i % 9);
        m3u::StreamParser large;
        large.reserve(1000000);  // 120 MB of room: a large playlist
        large.feed(text);
        QList<Channel> records = large.take();
        const QList<Channel> ordinary = m3u::parse_m3u(text);
        QCOMPARE(records.size(), 70000);
        QVERIFY(records == ordinary);
        for (const Channel& c : {records.first(), records[35000], records.last()})
            for (const QString& s : {*c.name, c.url, *c.logo, *c.tvg_id}) QCOMPARE(s.utf16()[s.size()], u'\0');
        QString url = records[35000].url;
        records.clear();
        url.append(QStringLiteral("/more"));
        QCOMPARE(url, QStringLiteral("http://s/35000/more"));
        QCOMPARE(ordinary[35001].url, QStringLiteral("http://s/35001"));
    }

    // An absent text and the empty text are told apart, as the record's
    // users read them with the words of std::optional.
    void optional_text() {
        const m3u::OptionalText absent;
        const m3u::OptionalText empty = QString();
        const m3u::OptionalText word = QStringLiteral("a");
        QVERIFY(!absent && !absent.has_value() && absent == std::nullopt);
        QVERIFY(empty && empty->isEmpty() && !(empty == std::nullopt));
        QVERIFY(!(absent == empty) && absent != empty && word != empty);
        QCOMPARE(word, QStringLiteral("a"));
        QCOMPARE(absent.value_or(QStringLiteral("x")), QStringLiteral("x"));
        QCOMPARE(empty.value_or(QStringLiteral("x")), QString());
        QCOMPARE(std::optional<QString>(absent), std::nullopt);
        QCOMPARE(std::optional<QString>(empty), std::optional<QString>(QString()));
        QVERIFY(m3u::OptionalText(std::optional<QString>()) == absent);
        QVERIFY(m3u::OptionalText(std::optional<QString>(QString())) == empty);
        QCOMPARE(sizeof(m3u::OptionalText), sizeof(QString));
    }

    // Feeding the text cut at random line ends, also between an entry line
    // and its URL and between the CR and LF of one line end, gives the same
    // records as parsing it whole, for every kind of line end.
    void pieces_equal_whole_data() {
        QTest::addColumn<QString>("eol");
        QTest::newRow("LF") << "\n";
        QTest::newRow("CRLF") << "\r\n";
        QTest::newRow("lone CR") << "\r";
    }
    void pieces_equal_whole() {
        QFETCH(QString, eol);
        QString text = "\ufeffhttp://first" + eol;
        QRandomGenerator rng(11);
        for (int i = 0; i < 300; ++i) {
            text += QStringLiteral("#EXTINF:-1 tvg-id=\"id%1\" group-title=\"G%2\",Name %1").arg(i).arg(i % 7) + eol;
            const int urls = rng.bounded(3);
            for (int u = 0; u < urls; ++u) text += QStringLiteral("http://s/%1/%2").arg(i).arg(u) + eol;
            if (i % 11 == 0) text += "#EXTVLCOPT:x" + eol + eol;
        }
        const auto whole = m3u::parse_m3u(text);
        m3u::StreamParser stream;
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype at = from + rng.bounded(200);
            qsizetype end = text.size();
            for (qsizetype i = at; i < text.size(); ++i) {
                if (text[i] == u'\n' || text[i] == u'\r') {
                    end = i + 1;
                    break;
                }
            }
            stream.feed(QStringView(text).sliced(from, end - from));
            from = end;
        }
        QCOMPARE(stream.count(), whole.size());
        const auto joined = stream.take();
        QCOMPARE(describe(joined), describe(whole));
        QVERIFY(whole.size() > 250);
        QCOMPARE(joined.first().name, std::nullopt);  // the mark did not hide the first line
    }

    // Hostile bodies: no crash, no hang, the results the rules give.
    void bad_input() {
        QByteArray garbage(1 << 20, Qt::Uninitialized);
        QRandomGenerator rng(7);
        for (auto& b : garbage) b = static_cast<char>(rng.bounded(256));
        QVERIFY(m3u::parse_m3u(QString::fromUtf8(garbage)).size() >= 0);

        // One 10 MB entry line without a closing quote, then its URL.
        QString huge = QStringLiteral("#EXTINF:-1 tvg-name=\"");
        huge += QString(10 * 1024 * 1024, u'a');
        huge += QStringLiteral("\nhttp://a");
        const auto one = m3u::parse_m3u(huge);
        QCOMPARE(one.size(), 1);
        QCOMPARE(one[0].name->size(), 10 * 1024 * 1024);

        // A 10 MB line of attribute-like noise.
        QString noise;
        noise.reserve(10 * 1024 * 1024 + 32);
        noise += QStringLiteral("#EXTINF:-1 ");
        while (noise.size() < 10 * 1024 * 1024) noise += QStringLiteral("tvg-id=\"=\"tvg-name=\",");
        noise += QStringLiteral("\nhttp://b");
        QCOMPARE(m3u::parse_m3u(noise).size(), 1);
    }

    void sniff_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("playlist");
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("bom, blank lines, upper-case header")
            << U(u"\ufeff\r\n \t\n#EXTM3U\n") << 0 << true;
        QTest::newRow("mixed-case header") << "#ExtM3u" << 0 << true;
        QTest::newRow("html doctype with extinf below")
            << "<!DOCTYPE HTML>\n#EXTINF:-1,A\nhttp://a" << 1 << false;
        QTest::newRow("html tag") << "  <HTML><body>" << 0 << false;
        QTest::newRow("xml") << "<?xml version=\"1.0\"?><tv/>" << 0 << false;
        QTest::newRow("json object with channels") << "{\"a\":\"http://x\"}" << 3 << false;
        QTest::newRow("json array") << "\n[1,2]" << 0 << false;
        QTest::newRow("extinf without header") << "junk\n#extinf:-1,x" << 0 << true;
        QTest::newRow("no markers, channels") << "http://a\nhttp://b" << 2 << true;
        QTest::newRow("no markers, no channels") << "hello world" << 0 << false;
        QTest::newRow("header behind 2048 blanks, marker later")
            << QString(2100, u' ') + "#EXTM3U" << 0 << false;
        QTest::newRow("extinf behind 2048 blanks still within 8192")
            << QString(2100, u' ') + "#EXTM3U\n#EXTINF:-1,A" << 0 << true;
        QTest::newRow("no-break space before header is not stripped")
            << U(u"\u00a0#EXTM3U") << 0 << false;
        QTest::newRow("extinf beyond 8192") << QString(9000, u'x') + "#EXTINF" << 0 << false;
    }
    void sniff() {
        QFETCH(QString, text);
        QFETCH(int, channels);
        QFETCH(bool, playlist);
        QList<Channel> list;
        for (int i = 0; i < channels; ++i) list.append(Channel(QString(), QStringLiteral("http://x"), QString()));
        QCOMPARE(net::looks_like_playlist(text, list), playlist);
    }

    // The same judgement on a download's first bytes, before the rest arrives.
    void sniff_head_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("may_be");
        QTest::newRow("header") << QByteArray("#EXTM3U\n#EXTINF:-1,A\nhttp://a") << true;
        QTest::newRow("utf-8 mark, header") << QByteArray("\xef\xbb\xbf#EXTM3U\n") << true;
        QTest::newRow("stream lines only") << QByteArray("http://a\nhttp://b\n") << true;
        QTest::newRow("web page") << QByteArray("<!doctype html>#EXTINF") << false;
        QTest::newRow("api answer") << QByteArray("{\"user_info\":{\"auth\":0}}") << false;
        QTest::newRow("zero bytes") << QByteArray(8192, '\0') << false;
        QTest::newRow("text without markers") << QByteArray(8192, 'a') << false;
    }
    void sniff_head() {
        QFETCH(QByteArray, head);
        QFETCH(bool, may_be);
        QCOMPARE(net::head_may_be_playlist(head), may_be);
    }

    void cache_key_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << "" << "da39a3ee5e6b4b0d";
        QTest::newRow("plain") << "http://example.com/list.m3u" << "a95c81027eeabba1";
        QTest::newRow("case differs") << "http://Example.com/list.m3u" << "e9f8c4a8fba90749";
        QTest::newRow("trailing slash") << "http://example.com/list.m3u/" << "cab277540873d80c";
        QTest::newRow("utf-8") << U(u"http://ü.example/ä?x=1&y=2") << "3b77313f59415429";
    }
    void cache_key() {
        QFETCH(QString, url);
        QFETCH(QString, key);
        QCOMPARE(net::playlist_cache_key(url), key);
    }
};

QTEST_GUILESS_MAIN(M3uParserTest)
#include "test_m3u_parser.moc"
