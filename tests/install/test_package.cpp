#include "installed_tree.h"

#include <QtTest>

#include <memory>

using namespace install_test;

// The Debian package as `cpack -G DEB` makes it from the build folder: named
// by the program's short name, version and architecture, holding exactly
// what `cmake --install` puts under /usr, and depending on the libraries the
// program links plus those it loads at run time.
class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void control_fields();
    void contents_as_installed();

private:
    QString field(const QString& name) const;

    QTemporaryDir out_;
    QString deb_;
};

void TestPackage::initTestCase() {
    QVERIFY(out_.isValid());
    // Its own output folder, so a package made by scripts/package stays.
    const Run cpack = run(QStringLiteral(CPACK_COMMAND), {QStringLiteral("--config"), QStringLiteral(BUILD_DIR "/CPackConfig.cmake"),
                                                          QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out_.path()});
    QVERIFY2(cpack.exit_code == 0, qPrintable(cpack.output));
    const Run arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QCOMPARE(arch.exit_code, 0);
    deb_ = out_.filePath(QStringLiteral(SHORT_NAME "_" VERSION "_") + arch.output.trimmed() + QStringLiteral(".deb"));
    QVERIFY2(QFileInfo::exists(deb_), qPrintable(QDir(out_.path()).entryList().join(' ')));
}

QString TestPackage::field(const QString& name) const {
    return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb_, name}).output.trimmed();
}

void TestPackage::control_fields() {
    const Run info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), deb_});
    qInfo().noquote() << "dpkg-deb --info:" << info.output;
    QCOMPARE(info.exit_code, 0);
    QCOMPARE(field(QStringLiteral("Package")), QStringLiteral(SHORT_NAME));
    QCOMPARE(field(QStringLiteral("Version")), QStringLiteral(VERSION));

    QStringList depends;
    for (const QString& item : field(QStringLiteral("Depends")).split(QLatin1Char(',')))
        depends.append(item.trimmed().section(QLatin1Char(' '), 0, 0));
    // Loaded at run time (libmpv, the SVG icon plugins), so no linker records them.
    QVERIFY2(depends.contains(QStringLiteral("libmpv2")), qPrintable(depends.join(' ')));
    QVERIFY2(depends.contains(QStringLiteral("libqt6svg6")), qPrintable(depends.join(' ')));
    // Found from the linked libraries.
    for (const char* linked : {"libc6", "libqt6widgets6", "libcurl4", "libexpat1", "libsodium23"})
        QVERIFY2(depends.contains(QLatin1String(linked)), qPrintable(QLatin1String(linked) + QLatin1String(" missing from ") + depends.join(' ')));
}

void TestPackage::contents_as_installed() {
    const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb_});
    QCOMPARE(contents.exit_code, 0);
    QStringList packaged;
    for (const QString& line : contents.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('d'))) continue;  // folders
        // "-rw-r--r-- root/root 1234 2024-01-01 00:00 ./usr/share/..."
        const qsizetype at = line.indexOf(QLatin1String(" ./"));
        QVERIFY2(at > 0, qPrintable(line));
        packaged.append(line.mid(at + 3));
    }
    packaged.sort();

    const InstalledTree tree;
    QVERIFY2(tree.error().isEmpty(), qPrintable(tree.error()));
    QCOMPARE(packaged, files_below(tree.root()));
    QVERIFY(packaged.contains(QStringLiteral("usr/bin/" PROGRAM)));
    QVERIFY(packaged.contains(QStringLiteral("usr/share/applications/" APP_ID ".desktop")));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
