// The program's own message catalogues, as built for the running program:
// every text of every language is translated, keeps the placeholders and
// markup the code fills in, and the texts of the window-free parts (looked up
// under a context of their own) are found at run time.
#include "app_base/translations.h"
#include "help/pages.h"
#include "playlists/header_text.h"
#include "sidebar/context_menu.h"
#include "streaminfo/report.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

struct Entry {
    QString context;
    QString source;
};

QList<Entry> entries_of(const QString& ts_path, QString* error) {
    QList<Entry> out;
    QFile f(ts_path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + ts_path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") context = xml.readElementText();
        else if (xml.name() == u"source") out.append({context, xml.readElementText()});
    }
    if (xml.hasError()) *error = xml.errorString();
    return out;
}

// What the code fills in or the label renders: placeholders and tag names.
QStringList fillings(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(%L?\d+|%[sdn]|\{[A-Za-z_][A-Za-z_0-9]*\}|</?([A-Za-z][A-Za-z0-9]*)[^>]*>)"));
    QStringList out;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << (m.captured(1).isEmpty() ? m.captured(0) : QLatin1Char('<') + m.captured(1).toLower() + QLatin1Char('>'));
    }
    out.sort();
    return out;
}

app::TranslationSources program_catalogues() {
    return {QStringLiteral(PROGRAM_CATALOGUES), QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("en_US")};
}

}  // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { app::load_translation(QCoreApplication::instance(), QStringLiteral("en")); }

    void every_text_is_translated_with_its_placeholders_data() {
        QTest::addColumn<QString>("code");
        for (const app::SupportedLanguage& language : app::SUPPORTED_LANGUAGES)
            if (language.code != QLatin1String("en")) QTest::newRow(language.code.data()) << QString(language.code);
    }
    void every_text_is_translated_with_its_placeholders() {
        QFETCH(QString, code);
        QString error;
        const QList<Entry> entries = entries_of(QStringLiteral(TS_DIR "/quarvo_%1.ts").arg(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(entries.size() > 500);

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(PROGRAM_CATALOGUES "/quarvo_%1.qm").arg(code)));
        QStringList faults;
        for (const Entry& e : entries) {
            const QString translated =
                translator.translate(e.context.toUtf8().constData(), e.source.toUtf8().constData());
            if (translated.trimmed().isEmpty()) faults << QStringLiteral("untranslated: ") + e.source;
            else if (fillings(translated) != fillings(e.source))
                faults << QStringLiteral("placeholders or markup differ: %1 -> %2").arg(e.source, translated);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 10).join(u'\n')));
    }

    // A text added to the code but to no catalogue shows in English whatever
    // the user chose: every text the code asks for is in every catalogue.
    // lupdate reads the texts from the sources as the catalogues' own refresh
    // (`ninja tavrin_lupdate`) does.
    void every_text_of_the_code_is_in_every_catalogue() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString extracted = dir.filePath(QStringLiteral("code.ts"));
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                QStringLiteral("none"), QStringLiteral(SRC_DIR), QStringLiteral("-ts"),
                                                extracted});
        QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        QString error;
        const QList<Entry> code = entries_of(extracted, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(code.size() > 500);

        for (const app::SupportedLanguage& language : app::SUPPORTED_LANGUAGES) {
            if (language.code == QLatin1String("en")) continue;
            const QList<Entry> catalogue =
                entries_of(QStringLiteral(TS_DIR "/quarvo_%1.ts").arg(QString(language.code)), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QSet<QString> known;
            for (const Entry& e : catalogue) known.insert(e.context + u'\x1f' + e.source);
            QStringList missing;
            for (const Entry& e : code)
                if (!known.contains(e.context + u'\x1f' + e.source)) missing << e.context + QLatin1String(": ") + e.source;
            QVERIFY2(missing.isEmpty(), qPrintable(QString(language.code) + QLatin1String(" lacks:\n") +
                                                   missing.mid(0, 10).join(u'\n')));
        }
    }

    // Texts built outside any window class are looked up under contexts of
    // their own; a lookup under another context would leave them English.
    void window_free_texts_follow_the_language_data() {
        QTest::addColumn<std::function<QString()>>("text");
        QTest::newRow("playlist age") << std::function<QString()>([] { return playlists::human_age(600); });
        QTest::newRow("help page") << std::function<QString()>([] { return help::help_page(); });
        QTest::newRow("shortcuts page") << std::function<QString()>([] { return help::shortcuts_page(); });
        QTest::newRow("stream info") << std::function<QString()>([] { return streaminfo::build_html({}); });
        QTest::newRow("stream menu") << std::function<QString()>([] {
            sidebar::ContextMenuInputs in;
            in.target.url = QStringLiteral("http://example.invalid/live.ts");
            in.name = QStringLiteral("News");
            in.row_text = QStringLiteral("News");
            in.is_favorite = [](const QString&) { return false; };
            QStringList texts;
            for (const sidebar::MenuEntry& entry : sidebar::plan_context_menu(in).entries) texts << entry.text;
            return texts.join(u'|');
        });
    }
    void window_free_texts_follow_the_language() {
        QFETCH(std::function<QString()>, text);
        const QString english = text();
        QVERIFY(!english.isEmpty());
        QVERIFY(app::load_translation(QCoreApplication::instance(), QStringLiteral("de"), program_catalogues()));
        const QString german = text();
        QVERIFY2(german != english, qPrintable(english.left(200)));
        QVERIFY(!german.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
