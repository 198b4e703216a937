#pragma once

#include <QProcessEnvironment>

namespace tendrilo {

// The languages the program speaks. Chinese is the language its texts are written in; English
// comes from the translation built into the program.
enum class Language { Chinese, English };

// The language the user's environment asks for, read as gettext reads it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set names the locale, and unless that locale is C or
// POSIX, LANGUAGE (a list such as "en_GB:fr") names the languages in the order the user prefers
// them. English when the first of those the program speaks is English; Chinese otherwise,
// also for C, POSIX and an unset locale.
Language languageFromEnvironment(const QProcessEnvironment& environment);

// Speaks the language from now on: the program's texts and the default QLocale, from which
// dates, weekday names and the language of Qt's own texts (useQtTranslations) follow. Needs
// the application object; a later call replaces the earlier choice.
void useLanguage(Language language);

// The language of the last useLanguage() call; Chinese before any.
Language currentLanguage();

} // namespace tendrilo
