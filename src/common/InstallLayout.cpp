#include "common/InstallLayout.h"

#include <QDir>

namespace tendrilo {

QString installedDataFolder(const QString& programFolder) {
    const QString share =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/tendrilo")));
    return QDir(share).exists() ? share : QString();
}

} // namespace tendrilo
