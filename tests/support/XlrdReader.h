#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace tendrilo::test {

// Reads every given workbook with Debian's python3-xlrd in one process (it is slow to start).
// Per path: an array of rows of cell texts, or an error text when the file is not one sheet of
// text cells.
QJsonObject readWithXlrd(const QStringList& paths);

// The rows of cell texts of one workbook; empty, with a warning, when xlrd refused it.
QList<QStringList> readWithXlrd(const QString& path);

} // namespace tendrilo::test
