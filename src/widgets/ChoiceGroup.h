#pragma once

#include <QList>

class QAbstractButton;

namespace tendrilo {

// Keeps the Tab stop of an exclusive group of choices on the checked one. Qt moves that stop
// only when a choice gets the focus, so after the program checks another choice itself, Tab
// would land on the old, unchecked one, and Space there would change the choice by accident.
void keepTabStopOnChecked(const QList<QAbstractButton*>& group);

} // namespace tendrilo
