#pragma once

#include <QString>

#include <optional>

namespace tendrilo {

// A kind's name as the user reads it: in the current language. The lists store the Chinese
// name whatever the language, so a list is the same file in either; a text that is no kind's
// name (a row written by hand) is shown as it is.
QString kindDisplayName(const QString& storedName);

// The stored (Chinese) name of the kind the user typed: a Chinese name always, and in English
// also an English name, case ignored. Nothing when no kind has that name.
std::optional<QString> kindFromUserText(const QString& text);

// The stored name of the kind whose English name the user typed, case ignored, in whichever
// language the program speaks (a Chinese reader who types "Strawberry" is shown 草莓).
std::optional<QString> kindFromEnglishName(const QString& text);

} // namespace tendrilo
