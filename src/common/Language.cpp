/*
 * Picks the language of the program from the environment and switches to it.
 * languageFromEnvironment() only reads variables and returns a choice; useLanguage() applies one
 * by setting the default locale and swapping the translator. The choice is kept in one file-wide
 * variable, which currentLanguage() reads back.
 */
#include "common/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <optional>

namespace tendrilo {

namespace {

Language chosen = Language::Chinese;

// The language part of a locale name: "en" of "en_US.UTF-8" or "en@quot".
QString languageCode(const QString& locale) {
    qsizetype end = 0;
    while (end < locale.size() && locale.at(end).isLetter())
        ++end;
    return locale.left(end).toLower();
}

// Nothing for a language without texts here, so a caller can go on to its next candidate.
std::optional<Language> spoken(const QString& locale) {
    const QString code = languageCode(locale);
    if (code == QLatin1String("en"))
        return Language::English;
    if (code == QLatin1String("zh"))
        return Language::Chinese;
    return std::nullopt;
}

} // namespace

Language languageFromEnvironment(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    // An empty code covers an unset locale; "C.UTF-8" gives "c", so it ends here too and LANGUAGE
    // is not consulted.
    const QString code = languageCode(locale);
    if (code.isEmpty() || code == QLatin1String("c") || code == QLatin1String("posix"))
        return Language::Chinese;
    const QStringList preferred =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // With "fr:en_GB", "fr" is passed over and "en_GB" gives English.
    for (const QString& entry : preferred) {
        if (const auto language = spoken(entry))
            return *language;
    }
    return spoken(locale).value_or(Language::Chinese);
}

void useLanguage(Language language) {
    chosen = language;
    if (language == Language::English) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        // A Chinese locale of the user's own (Taiwan, Hong Kong) keeps its dates.
        const QLocale system = QLocale::system();
        QLocale::setDefault(system.language() == QLocale::Chinese
                                ? system
                                : QLocale(QLocale::Chinese, QLocale::China));
    }
    // Qt does not take ownership of an installed translator, so it has to outlive this call.
    static std::unique_ptr<QTranslator> program;
    if (program)
        QCoreApplication::removeTranslator(program.get());
    program.reset();
    if (language == Language::English) {
        program = std::make_unique<QTranslator>();
        // Without a usable translation the texts stay as written in the source.
        if (!program->load(QStringLiteral(":/i18n/tendrilo_en.qm")) ||
            !QCoreApplication::installTranslator(program.get()))
            program.reset();
    }
}

Language currentLanguage() {
    return chosen;
}

} // namespace tendrilo
