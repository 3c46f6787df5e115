// The translation loader: the twelve interface languages, where their message
// catalogues lie, which are installed, and putting one into effect on the
// application object (the program's catalogue, then Qt's own for standard
// buttons). English is the source language and has no catalogue.
// GUI thread only; called once before any window is built.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QCoreApplication;
class QTranslator;

namespace app {

struct SupportedLanguage {
    QLatin1StringView code;       // value of the `language` setting, middle of the file name
    QLatin1StringView qt_locale;  // locale of Qt's own "qtbase_" catalogue
};
// In the order of the language list.
inline constexpr std::array<SupportedLanguage, 12> SUPPORTED_LANGUAGES{{
    {QLatin1StringView("en"), QLatin1StringView("en_GB")},
    {QLatin1StringView("es"), QLatin1StringView("es_ES")},
    {QLatin1StringView("pt"), QLatin1StringView("pt_PT")},
    {QLatin1StringView("fr"), QLatin1StringView("fr_FR")},
    {QLatin1StringView("de"), QLatin1StringView("de_DE")},
    {QLatin1StringView("it"), QLatin1StringView("it_IT")},
    {QLatin1StringView("ru"), QLatin1StringView("ru_RU")},
    {QLatin1StringView("ar"), QLatin1StringView("ar_SA")},
    {QLatin1StringView("tr"), QLatin1StringView("tr_TR")},
    {QLatin1StringView("nl"), QLatin1StringView("nl_NL")},
    {QLatin1StringView("zh_cn"), QLatin1StringView("zh_CN")},
    {QLatin1StringView("pl"), QLatin1StringView("pl_PL")},
}};

struct LanguageName {
    QLatin1StringView code;
    const char* name;  // UTF-8, the language's own name
};
// Same keys, same order as SUPPORTED_LANGUAGES.
inline constexpr std::array<LanguageName, 12> LANGUAGE_NAMES{{
    {QLatin1StringView("en"), "English"},
    {QLatin1StringView("es"), "Español"},
    {QLatin1StringView("pt"), "Português"},
    {QLatin1StringView("fr"), "Français"},
    {QLatin1StringView("de"), "Deutsch"},
    {QLatin1StringView("it"), "Italiano"},
    {QLatin1StringView("ru"), "Русский"},
    {QLatin1StringView("ar"), "العربية"},
    {QLatin1StringView("tr"), "Türkçe"},
    {QLatin1StringView("nl"), "Nederlands"},
    {QLatin1StringView("zh_cn"), "简体中文"},
    {QLatin1StringView("pl"), "Polski"},
}};

// Qt locale of a supported code; nullopt for any other text.
std::optional<QLatin1StringView> qt_locale_of(const QString& code);

// The catalogue folder: the packaged program's own folder in a packaged run,
// "translations" in the data folder of an installed program, else
// "translations" beside the executable. Not checked for existence.
QString get_translations_path();

// "en" first, then every other supported code whose "quarvo_<code>.qm"
// exists in the catalogue folder, in table order.
QStringList get_available_languages();
QStringList get_available_languages(const QString& folder);

// The language's own name, or `lang_code` itself when it is unknown.
QString get_language_name(const QString& lang_code);

// Where load_translation looks; the defaults are the running program's.
struct TranslationSources {
    QString folder;         // program catalogues
    QString qt_folder;      // Qt's catalogues
    QString system_locale;  // e.g. "de_DE"; used when no code is given
    static TranslationSources current();
};

// Removes both translators of an earlier call, then installs `lang_code`
// (nullopt: the system locale's first two letters). True when the language
// is in effect: "en", or the program's catalogue was installed (whether or
// not Qt's own catalogue was found). False for an unsupported code or a
// missing or unreadable catalogue; the interface then stays in English.
bool load_translation(QCoreApplication* app, const std::optional<QString>& lang_code = std::nullopt);
bool load_translation(QCoreApplication* app, const std::optional<QString>& lang_code,
                      const TranslationSources& sources);

// The loader's two translator slots (null when empty), for the preferences
// and for tests; a slot may hold a translator that failed to load.
const QTranslator* program_translator();
const QTranslator* qt_translator();

// The interface language that start-up installed (none: the built-in
// English), for the preferences to tell a change that needs a restart.
void set_active_language(const std::optional<QString>& lang_code);
std::optional<QString> active_language();

}  // namespace app
