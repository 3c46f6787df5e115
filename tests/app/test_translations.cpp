#include "app_base/translations.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QtTest>

// The fixture catalogue (built from fixtures/quarvo_de.ts into the
// "translations" folder beside this test) translates "Channels" and, to show
// which catalogue Qt asks first, Qt's own "Cancel".
namespace {

QString channels() { return QCoreApplication::translate("TestTranslations", "Channels"); }
QString qt_cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

QString fixture_catalogue() { return app::get_translations_path() + QStringLiteral("/quarvo_de.qm"); }

app::TranslationSources sources_in(const QString& folder, const QString& locale = QStringLiteral("en_US")) {
    return {folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath), locale};
}

void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { app::load_translation(QCoreApplication::instance(), QStringLiteral("en")); }
    void german_from_the_program_folder();
    void english_removes_earlier_languages();
    void failures_leave_english_data();
    void failures_leave_english();
    void system_locale_data();
    void system_locale();
    void qt_catalogue_missing_still_succeeds();
    void available_languages();
    void language_names();
};

void TestTranslations::german_from_the_program_folder() {
    QVERIFY(QFileInfo::exists(fixture_catalogue()));
    QCOMPARE(channels(), QStringLiteral("Channels"));
    QVERIFY(app::load_translation(QCoreApplication::instance(), QStringLiteral("de")));
    QCOMPARE(channels(), QStringLiteral("Kanäle"));
    // Qt's catalogue went in after the program's, so Qt's own text wins there.
    QCOMPARE(qt_cancel(), QStringLiteral("Abbrechen"));
    QVERIFY(app::program_translator() && app::qt_translator());
}

void TestTranslations::english_removes_earlier_languages() {
    QVERIFY(app::load_translation(QCoreApplication::instance(), QStringLiteral("de")));
    QCOMPARE(channels(), QStringLiteral("Kanäle"));
    QVERIFY(app::load_translation(QCoreApplication::instance(), QStringLiteral("en")));
    QCOMPARE(channels(), QStringLiteral("Channels"));
    QCOMPARE(qt_cancel(), QStringLiteral("Cancel"));
    QVERIFY(!app::program_translator() && !app::qt_translator());
}

void TestTranslations::failures_leave_english_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("catalogue");  // written as quarvo_<code>.qm; "-" writes none
    QTest::newRow("missing catalogue") << "de" << QByteArray("-");
    QTest::newRow("empty file") << "de" << QByteArray("");
    QTest::newRow("other format") << "de" << QByteArray("<?xml version=\"1.0\"?><TS/>");
    QTest::newRow("unsupported code") << "xx" << QByteArray("-");
    QTest::newRow("empty code") << "" << QByteArray("-");
    QTest::newRow("upper-case code") << "DE" << QByteArray("-");
}

void TestTranslations::failures_leave_english() {
    QFETCH(QString, code);
    QFETCH(QByteArray, catalogue);
    QTemporaryDir dir;
    if (catalogue != "-") write(dir.filePath(QStringLiteral("quarvo_%1.qm").arg(code)), catalogue);
    // A language installed before must be gone afterwards, too.
    QVERIFY(app::load_translation(QCoreApplication::instance(), QStringLiteral("de")));
    QVERIFY(!app::load_translation(QCoreApplication::instance(), code, sources_in(dir.path())));
    QCOMPARE(channels(), QStringLiteral("Channels"));
    QCOMPARE(qt_cancel(), QStringLiteral("Cancel"));
}

void TestTranslations::system_locale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("de_AT") << "de_AT" << true;
    QTest::newRow("pt_BR picks pt") << "pt_BR" << true;
    QTest::newRow("zh_CN gives zh") << "zh_CN" << false;
    QTest::newRow("C") << "C" << false;
    QTest::newRow("en_US") << "en_US" << true;
}

void TestTranslations::system_locale() {
    QFETCH(QString, locale);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture_catalogue(), dir.filePath(QStringLiteral("quarvo_de.qm"))));
    QVERIFY(QFile::copy(fixture_catalogue(), dir.filePath(QStringLiteral("quarvo_pt.qm"))));
    QCOMPARE(app::load_translation(QCoreApplication::instance(), std::nullopt, sources_in(dir.path(), locale)), loaded);
    const bool translated = loaded && !locale.startsWith(QLatin1String("en"));
    QCOMPARE(channels(), translated ? QStringLiteral("Kanäle") : QStringLiteral("Channels"));
}

void TestTranslations::qt_catalogue_missing_still_succeeds() {
    QTemporaryDir dir;
    QVERIFY(QFile::copy(fixture_catalogue(), dir.filePath(QStringLiteral("quarvo_zh_cn.qm"))));
    QTemporaryDir no_qt;
    app::TranslationSources sources = sources_in(dir.path());
    sources.qt_folder = no_qt.path();
    QVERIFY(app::load_translation(QCoreApplication::instance(), QStringLiteral("zh_cn"), sources));
    QCOMPARE(channels(), QStringLiteral("Kanäle"));
    QCOMPARE(qt_cancel(), QStringLiteral("Programm-Abbrechen"));  // only the program's catalogue is in
    QVERIFY(app::qt_translator() && app::qt_translator()->isEmpty());
}

void TestTranslations::available_languages() {
    QTemporaryDir dir;
    QCOMPARE(app::get_available_languages(dir.path()), QStringList{QStringLiteral("en")});
    write(dir.filePath(QStringLiteral("quarvo_pl.qm")), "x");
    write(dir.filePath(QStringLiteral("quarvo_de.qm")), "x");
    write(dir.filePath(QStringLiteral("quarvo_en.qm")), "x");  // English never needs one
    write(dir.filePath(QStringLiteral("quarvo_xx.qm")), "x");
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("quarvo_fr.qm"))));  // a folder is no catalogue
    QCOMPARE(app::get_available_languages(dir.path()),
             (QStringList{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("pl")}));
    QCOMPARE(app::get_available_languages(), (QStringList{QStringLiteral("en"), QStringLiteral("de")}));
}

void TestTranslations::language_names() {
    QCOMPARE(app::get_language_name(QStringLiteral("ar")), QStringLiteral("العربية"));
    QCOMPARE(app::get_language_name(QStringLiteral("zh_cn")), QStringLiteral("简体中文"));
    QCOMPARE(app::get_language_name(QStringLiteral("xx")), QStringLiteral("xx"));
    for (size_t i = 0; i < app::SUPPORTED_LANGUAGES.size(); ++i)
        QCOMPARE(app::LANGUAGE_NAMES[i].code, app::SUPPORTED_LANGUAGES[i].code);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
