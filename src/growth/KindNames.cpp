#include "growth/KindNames.h"

#include "common/Language.h"
#include "growth/HarvestSchedule.h"

#include <QCoreApplication>

namespace tendrilo {

QString kindDisplayName(const QString& storedName) {
    return QCoreApplication::translate("Kinds", storedName.toUtf8().constData());
}

std::optional<QString> kindFromUserText(const QString& text) {
    const bool english = currentLanguage() == Language::English;
    for (const QString& name : AllKinds()) {
        if (name == text ||
            (english && kindDisplayName(name).compare(text, Qt::CaseInsensitive) == 0))
            return name;
    }
    return std::nullopt;
}

} // namespace tendrilo
