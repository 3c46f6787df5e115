#include "installed_tree.h"

#include <QtTest>

#include <memory>

using namespace install_test;

// The Debian package as `cpack -G DEB` makes it from the build folder: named
// by the program's short name, version and architecture, holding exactly
// what `cmake --install` puts under /usr, depending on the libraries the
// program links plus what it needs at run time, with its copyright file and
// changelog, passed by lintian, and with a stripped program that holds no
// path of the machine that built it.
class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void control_fields();
    void contents_as_installed();
    void copyright_and_changelog();
    void program_stripped_without_build_paths();
    void lintian_finds_no_error();

private:
    QString field(const QString& name) const;
    QString unpacked(const QString& below_root) const { return unpacked_.filePath(below_root); }

    QTemporaryDir out_;
    QTemporaryDir unpacked_;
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
    QVERIFY(unpacked_.isValid());
    const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, unpacked_.path()});
    QVERIFY2(unpack.exit_code == 0, qPrintable(unpack.output));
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
    // libcurl checks every https:// server against the system's CA file,
    // which a minimal system has only with this package.
    QVERIFY2(depends.contains(QStringLiteral("ca-certificates")), qPrintable(depends.join(' ')));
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

void TestPackage::copyright_and_changelog() {
    QFile copyright(unpacked(QStringLiteral("usr/share/doc/" SHORT_NAME "/copyright")));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(copyright.readAll());
    // Machine-readable: its format named first, the program's licence setting,
    // and what ships in it under other licences.
    QVERIFY(text.startsWith(QLatin1String("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY2(text.contains(QLatin1String("\nFiles: *\n")) && text.contains(QLatin1String("License: " LICENSE "\n")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("License: CC-BY-4.0")));  // the toolbar icons
    for (const char* linked : {"Qt 6", "libmpv", "libcurl", "libsodium", "Expat", "QtKeychain", "zlib"})
        QVERIFY2(text.contains(QLatin1String(linked)), linked);
    // The licence texts where the package puts them.
    QVERIFY2(text.contains(QLatin1String(" /usr/share/" SHORT_NAME "/licenses/")), qPrintable(text));
    QVERIFY(QFileInfo::exists(unpacked(QStringLiteral("usr/share/" SHORT_NAME "/licenses/CC-BY-4.0.txt"))));

    const Run changelog = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), unpacked(QStringLiteral("usr/share/doc/" SHORT_NAME "/changelog.gz"))});
    QCOMPARE(changelog.exit_code, 0);
    QVERIFY2(changelog.output.startsWith(QLatin1String(SHORT_NAME " (" VERSION ") ")), qPrintable(changelog.output));
}

void TestPackage::program_stripped_without_build_paths() {
    const QString program = unpacked(QStringLiteral("usr/bin/" PROGRAM));
    const Run file = run(QStringLiteral("file"), {QStringLiteral("-b"), program});
    QVERIFY2(file.output.contains(QLatin1String(", stripped")), qPrintable(file.output));
    QVERIFY2(QFileInfo(program).size() < 40 * 1024 * 1024, qPrintable(QString::number(QFileInfo(program).size())));
    // A copy without its own files must not find the build machine's: no
    // folder of that machine is named anywhere in the program, in 8-bit text
    // nor in the UTF-16 of Qt's string literals.
    QString text;
    for (const char* encoding : {"S", "l"}) {
        const Run strings = run(QStringLiteral("strings"), {QStringLiteral("-a"), QStringLiteral("-e"), QLatin1String(encoding), program});
        QCOMPARE(strings.exit_code, 0);
        text += strings.output;
    }
    QVERIFY(text.contains(QLatin1String(PLAYER_NAME)));  // the program's own texts are read at all
    QStringList named;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String(SOURCE_DIR)) || line.contains(QLatin1String(BUILD_DIR))) named.append(line);
    QVERIFY2(named.isEmpty(), qPrintable(named.mid(0, 10).join(QLatin1Char('\n'))));
}

void TestPackage::lintian_finds_no_error() {
    // Debian's own checks of a package; warnings and notes are printed, an
    // error fails.
    // Its temporary files go into this test's own folder, which goes with
    // the test.
    const QString scratch = out_.filePath(QStringLiteral("lintian-tmp"));
    QVERIFY(QDir().mkpath(scratch));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), scratch);
    const Run lintian = run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"),
                                                        QStringLiteral("--tag-display-limit"), QStringLiteral("0"), deb_},
                            env, 480000);
    qInfo().noquote() << "lintian:" << (lintian.output.isEmpty() ? QStringLiteral("(no output)") : lintian.output);
    QVERIFY2(lintian.exit_code == 0, qPrintable(lintian.output));
    for (const QString& line : lintian.output.split(QLatin1Char('\n'))) QVERIFY2(!line.startsWith(QLatin1String("E: ")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
