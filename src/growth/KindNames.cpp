/*
 * Translates between the stored Chinese kind names and the names users read or type. Typed text is
 * matched against the stored names first, then against English ones.
 */
#include "growth/KindNames.h"

#include "common/Language.h"
#include "growth/HarvestSchedule.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace tendrilo {

QString kindDisplayName(const QString& storedName) {
    return QCoreApplication::translate("Kinds", storedName.toUtf8().constData());
}

std::optional<QString> kindFromUserText(const QString& text) {
    if (AllKinds().contains(text))
        return text;
    if (currentLanguage() == Language::English)
        return kindFromEnglishName(text);
    return std::nullopt;
}

std::optional<QString> kindFromEnglishName(const QString& text) {
    // The program's own English translation, read whatever language the program speaks.
    static const std::unique_ptr<QTranslator> english = [] {
        auto translator = std::make_unique<QTranslator>();
        // A failed load leaves a null pointer for the rest of the run, so later calls find nothing
        // and do not try again.
        if (!translator->load(QStringLiteral(":/i18n/tendrilo_en.qm")))
            translator.reset();
        return translator;
    }();
    if (!english)
        return std::nullopt;
    for (const QString& name : AllKinds()) {
        const QString englishName = english->translate("Kinds", name.toUtf8().constData());
        // Without the empty check, an empty text would match a kind that has no translation.
        if (!englishName.isEmpty() && englishName.compare(text, Qt::CaseInsensitive) == 0)
            return name;
    }
    return std::nullopt;
}

} // namespace tendrilo
