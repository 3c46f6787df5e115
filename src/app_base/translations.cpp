#include "app_base/translations.h"

#include "app_base/folders.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace app {

namespace {

// Owned here, never by the application object; they live until the next call
// replaces them or the process ends.
std::unique_ptr<QTranslator>& translator_slot() {
    static std::unique_ptr<QTranslator> slot;
    return slot;
}
std::unique_ptr<QTranslator>& qt_translator_slot() {
    static std::unique_ptr<QTranslator> slot;
    return slot;
}

QString catalogue_file(const QString& folder, QStringView code) {
    return folder + QLatin1String("/quarvo_") + code + QLatin1String(".qm");
}

void empty_slot(QCoreApplication* app, std::unique_ptr<QTranslator>& slot) {
    if (!slot) return;
    // Removing a translator that was never installed has no effect.
    if (app) QCoreApplication::removeTranslator(slot.get());
    slot.reset();
}

}  // namespace

std::optional<QLatin1StringView> qt_locale_of(const QString& code) {
    for (const SupportedLanguage& lang : SUPPORTED_LANGUAGES)
        if (lang.code == code) return lang.qt_locale;
    return std::nullopt;
}

QString get_translations_path() {
    if (is_packaged_run()) return program_folder();
    if (const QString installed = platform::installed_data_dir(); !installed.isEmpty())
        return installed + QLatin1String("/translations");
    return program_folder() + QLatin1String("/translations");
}

QStringList get_available_languages() { return get_available_languages(get_translations_path()); }

QStringList get_available_languages(const QString& folder) {
    QStringList codes{QStringLiteral("en")};
    for (const SupportedLanguage& lang : SUPPORTED_LANGUAGES) {
        if (lang.code == QLatin1String("en")) continue;
        if (QFileInfo(catalogue_file(folder, QString(lang.code))).isFile()) codes.append(QString(lang.code));
    }
    return codes;
}

QString get_language_name(const QString& lang_code) {
    for (const LanguageName& entry : LANGUAGE_NAMES)
        if (entry.code == lang_code) return QString::fromUtf8(entry.name);
    return lang_code;
}

TranslationSources TranslationSources::current() {
    return {get_translations_path(), QLibraryInfo::path(QLibraryInfo::TranslationsPath), QLocale::system().name()};
}

bool load_translation(QCoreApplication* app, const std::optional<QString>& lang_code) {
    return load_translation(app, lang_code, TranslationSources::current());
}

bool load_translation(QCoreApplication* app, const std::optional<QString>& lang_code,
                      const TranslationSources& sources) {
    empty_slot(app, translator_slot());
    empty_slot(app, qt_translator_slot());

    const QString code = lang_code ? *lang_code : sources.system_locale.left(2);
    if (code == QLatin1String("en")) return true;
    const std::optional<QLatin1StringView> qt_locale = qt_locale_of(code);
    if (!qt_locale) return false;

    translator_slot() = std::make_unique<QTranslator>();
    const QString path = catalogue_file(sources.folder, code);
    if (!QFileInfo(path).isFile() || !translator_slot()->load(path)) return false;
    QCoreApplication::installTranslator(translator_slot().get());

    // Installed after the program's catalogue: Qt asks the latest translator
    // first, so Qt's standard texts come from Qt's own catalogue.
    qt_translator_slot() = std::make_unique<QTranslator>();
    if (qt_translator_slot()->load(QLatin1String("qtbase_") + *qt_locale, sources.qt_folder))
        QCoreApplication::installTranslator(qt_translator_slot().get());
    return true;
}

const QTranslator* program_translator() { return translator_slot().get(); }
const QTranslator* qt_translator() { return qt_translator_slot().get(); }

namespace {
std::optional<QString>& installed_language() {
    static std::optional<QString> language;
    return language;
}
}  // namespace

void set_active_language(const std::optional<QString>& lang_code) { installed_language() = lang_code; }
std::optional<QString> active_language() { return installed_language(); }

}  // namespace app
