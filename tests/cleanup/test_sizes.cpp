// Sizes and size texts of the cleanup dialog, and which files of a media
// folder are the program's own.
#include "cleanup/sizes.h"

#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSizes : public QObject {
    Q_OBJECT

private slots:
    void human_size_data();
    void human_size();
    void serialized_size();
    void media_files_data();
    void media_files();
    void folder_sizes();
};

void TestSizes::human_size_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    const qint64 K = 1024;
    QTest::newRow("negative") << qint64(-5) << "0 B";
    QTest::newRow("2") << qint64(2) << "0 B";
    QTest::newRow("3") << qint64(3) << "3 B";
    QTest::newRow("1023") << qint64(1023) << "1023 B";
    QTest::newRow("1024") << K << "1.0 KB";
    QTest::newRow("tie to even") << qint64(1280) << "1.2 KB";
    QTest::newRow("1536") << qint64(1536) << "1.5 KB";
    QTest::newRow("just below a MB") << K * K - 1 << "1024.0 KB";
    QTest::newRow("MB") << K * K << "1.0 MB";
    QTest::newRow("GB") << K * K * K << "1.0 GB";
    QTest::newRow("TB") << K * K * K * K << "1.0 TB";
    QTest::newRow("5 TB") << 5 * K * K * K * K << "5.0 TB";
}

void TestSizes::human_size() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(cleanup::_human_size(bytes), text);
}

void TestSizes::serialized_size() {
    QCOMPARE(cleanup::_serialized_size(Json::array()), 2);
    QCOMPARE(cleanup::_serialized_size(Json::object()), 2);
    QCOMPARE(cleanup::_serialized_size(Json::array({"\xc3\xa9"})), 6);
    QCOMPARE(cleanup::_serialized_size(Json{{"a", 1}, {"b", {1, 2}}}), 21);
    QCOMPARE(cleanup::_serialized_size(Json(1.0)), 3);
    // Text that is not UTF-8 cannot be written.
    QCOMPARE(cleanup::_serialized_size(Json::array({std::string("\xff\xfe")})), 0);
}

void TestSizes::media_files_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ours");
    QTest::newRow("recording") << "News_One_20250101_120000_123456.ts" << true;
    QTest::newRow("screenshot") << "mpv-shot0001.jpg" << true;
    QTest::newRow("png screenshot") << "mpv-shot0042.png" << true;
    QTest::newRow("user picture") << "holiday.jpg" << false;
    QTest::newRow("user video") << "wedding.ts" << false;
    QTest::newRow("user document") << "notes.txt" << false;
}

void TestSizes::media_files() {
    QFETCH(QString, name);
    QFETCH(bool, ours);
    QCOMPARE(cleanup::is_program_media_file(name), ours);
}

void TestSizes::folder_sizes() {
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("A_20250101_120000_000000.ts"));
    support::write_file(ours, QByteArray(10, 'x'));
    support::write_file(dir.filePath(QStringLiteral("sub/B_20250101_120000_000000.ts")), QByteArray(100, 'x'));
    support::write_file(dir.filePath(QStringLiteral("mine.mkv")), QByteArray(50, 'x'));
    QCOMPARE(cleanup::_media_dir_size(dir.path()), 10);
    QCOMPARE(cleanup::tree_size(dir.path()), 160);
    QCOMPARE(cleanup::_media_dir_size(dir.filePath(QStringLiteral("missing"))), 0);
    QStringList log;
    cleanup::_clear_media_dir(dir.filePath(QStringLiteral("missing")), [&log](const QString& l) { log << l; });
    cleanup::_clear_media_dir(dir.path(), [&log](const QString& l) { log << l; });
    QVERIFY(log.isEmpty());
    QVERIFY(!QFile::exists(ours));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("mine.mkv"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sub/B_20250101_120000_000000.ts"))));
}

QTEST_GUILESS_MAIN(TestSizes)
#include "test_sizes.moc"
