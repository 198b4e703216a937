#pragma once

#include <QString>
#include <QStringList>

namespace tendrilo::cli {

// "您是不是要输入 list？" for the candidates nearest to a misspelt `word`, each with `prefix`
// ("--") in front: those the fewest edits away (a character added, left out, changed, or two
// neighbours swapped; case does not count), as long as that is at most two edits and at most
// half of the longer name. Empty when none is that near.
QString suggestion(const QString& word, const QStringList& candidates,
                   const QString& prefix = QString());

} // namespace tendrilo::cli
