/*
 * Shows translated kind names in a combo box while carrying the stored names as item data,
 * independent of the language.
 */
#include "growth/KindPicker.h"

#include "growth/KindNames.h"

#include <QComboBox>

namespace tendrilo {

void fillKindPicker(QComboBox& box, const QStringList& kinds) {
    box.clear();
    for (const QString& kind : kinds)
        box.addItem(kindDisplayName(kind), kind);
    box.setCurrentIndex(-1);
}

QString pickedKind(const QComboBox& box) {
    return box.currentData().toString();
}

} // namespace tendrilo
