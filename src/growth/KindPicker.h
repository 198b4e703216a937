#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

namespace tendrilo {

// Fills a kind picker with `kinds` (stored names): each entry shows the kind's name in the
// current language and keeps the stored name, which is what a pick passes on. Nothing is
// chosen afterwards.
void fillKindPicker(QComboBox& box, const QStringList& kinds);

// The stored name of the kind chosen in a picker that fillKindPicker filled; empty when none is.
QString pickedKind(const QComboBox& box);

} // namespace tendrilo
