// Stored copies of playlist files (safe names, "_N" counters, nothing
// overwritten), the local-file test and the sandboxed build's reopen probe.
#include "platform/fsutil.h"
#include "preferences/local_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

QString make_file(const QDir& dir, const QString& name, const QByteArray& bytes = "#EXTM3U\n") {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(bytes);
    return f.fileName();
}

}  // namespace

class LocalFilesTest : public QObject {
    Q_OBJECT
private slots:
    void stored_names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces and brackets") << "My List (HD)" << "foo.M3U8" << "linux" << "My_List_HD.M3U8";
        QTest::newRow("punctuation") << "Sport & News: 24/7" << "list.m3u" << "linux" << "Sport_News_24_7.m3u";
        QTest::newRow("nothing allowed") << "***" << "b.txt" << "linux" << "playlist.txt";
        QTest::newRow("blank name takes the file's") << "  " << "archive.tar.gz" << "linux" << "archive.tar.gz";
        QTest::newRow("no extension") << "x" << "channels" << "linux" << "x.m3u";
        QTest::newRow("only a leading dot") << "x" << ".hidden" << "linux" << "x.m3u";
        QTest::newRow("outer underscores") << "__a b__" << "l.m3u" << "linux" << "a_b.m3u";
        QTest::newRow("non-ASCII") << "电视" << "l.m3u" << "linux" << "playlist.m3u";
        QTest::newRow("device name on Windows") << "con" << "l.m3u" << "win32" << "_con.m3u";
        QTest::newRow("device name elsewhere") << "con" << "l.m3u" << "linux" << "con.m3u";
    }
    void stored_names() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, os);
        QFETCH(QString, stored);
        QCOMPARE(preferences::stored_base_name(name, file, os) + preferences::stored_extension(file), stored);
    }

    void copies_count_up_and_never_overwrite() {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString source = make_file(dir, u"LIST.M3U"_qs, "#EXTM3U\nfirst\n");
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
        const QString folder = dir.filePath(u"config/playlists"_qs);  // made on the first store

        const auto first = preferences::store_playlist_file(source, u"Mine"_qs, folder);
        QVERIFY(first);
        QCOMPARE(*first, QDir(folder).filePath(u"Mine.M3U"_qs));
        QCOMPARE(QFile::permissions(*first) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther),
                 QFile::ReadOwner | QFile::WriteOwner);

        make_file(dir, u"LIST.M3U"_qs, "#EXTM3U\nsecond\n");
        const auto second = preferences::store_playlist_file(source, u"Mine"_qs, folder);
        const auto third = preferences::store_playlist_file(source, u"Mine"_qs, folder);
        QVERIFY(second && third);
        QCOMPARE(QFileInfo(*second).fileName(), u"Mine_1.M3U"_qs);
        QCOMPARE(QFileInfo(*third).fileName(), u"Mine_2.M3U"_qs);
        QFile kept(*first);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("#EXTM3U\nfirst\n"));
    }

    void failures_are_told_apart() {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const auto missing = preferences::store_playlist_file(dir.filePath(u"nope.m3u"_qs), u"x"_qs, dir.filePath(u"p"_qs));
        QVERIFY(!missing && missing.error().not_found);
        QVERIFY(dir.mkdir(u"folder.m3u"_qs));
        const auto folder = preferences::store_playlist_file(dir.filePath(u"folder.m3u"_qs), u"x"_qs, dir.filePath(u"p"_qs));
        QVERIFY(!folder && !folder.error().not_found);
        QVERIFY(!folder.error().message.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath(u"p/x.m3u"_qs)));
    }

    void local_file_test() {
        QTemporaryDir tmp;
        const QDir dir(tmp.path());
        const QString file = make_file(dir, u"a.m3u"_qs);
        QVERIFY(QFile::link(file, dir.filePath(u"link.m3u"_qs)));
        QVERIFY(platform::is_local_file(file));
        QVERIFY(platform::is_local_file(dir.filePath(u"link.m3u"_qs)));
        QVERIFY(!platform::is_local_file(QString()));
        QVERIFY(!platform::is_local_file(u"http://example.com/a.m3u"_qs));
        QVERIFY(!platform::is_local_file(u"file://"_qs + file));
        QVERIFY(!platform::is_local_file(tmp.path()));
    }

    void reopen_probe() {
        int asked = 0;
        QByteArray probed;
        const auto refusing = [&](int code) {
            return preferences::OpenProbe([&, code](const QByteArray& path) {
                ++asked;
                probed = path;
                return code;
            });
        };
        // Outside the sandboxed build nothing is probed at all.
        QVERIFY(!preferences::local_file_needs_reopening(u"/tmp/a.m3u"_qs, false, refusing(EPERM)));
        QCOMPARE(asked, 0);
        QVERIFY(preferences::local_file_needs_reopening(u"/tmp/a.m3u"_qs, true, refusing(EPERM)));
        QVERIFY(preferences::local_file_needs_reopening(u"file:///tmp/a%20b.m3u"_qs, true, refusing(EPERM)));
        QCOMPARE(probed, QByteArray("/tmp/a b.m3u"));
        QVERIFY(!preferences::local_file_needs_reopening(u"/tmp/a.m3u"_qs, true, refusing(EACCES)));
        QVERIFY(!preferences::local_file_needs_reopening(u"/tmp/a.m3u"_qs, true, refusing(ENOENT)));
        QVERIFY(!preferences::local_file_needs_reopening(u"/tmp/a.m3u"_qs, true, refusing(0)));
        asked = 0;
        QVERIFY(!preferences::local_file_needs_reopening(u"relative.m3u"_qs, true, refusing(EPERM)));
        QVERIFY(!preferences::local_file_needs_reopening(u"http://h/a.m3u"_qs, true, refusing(EPERM)));
        QCOMPARE(asked, 0);
        // The real probe: a missing file is no reason to ask again.
        QVERIFY(!preferences::local_file_needs_reopening(u"/nonexistent/x.m3u"_qs, true));
    }
};

QTEST_GUILESS_MAIN(LocalFilesTest)
#include "test_local_files.moc"
