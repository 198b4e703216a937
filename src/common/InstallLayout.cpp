#include "common/InstallLayout.h"

#include <QFileInfo>

namespace tendrilo {

namespace {

// Symbolic links resolved (the program's own folder comes resolved from /proc/self/exe), so a
// /bin that links to /usr/bin still matches.
QString resolved(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical;
}

} // namespace

InstallLayout InstallLayout::compiledIn() {
    return {QStringLiteral(TENDRILO_INSTALL_BINDIR), QStringLiteral(TENDRILO_INSTALL_MODULEDIR),
            QStringLiteral(TENDRILO_INSTALL_DATADIR)};
}

bool InstallLayout::isInstalledAt(const QString& folder) const {
    return resolved(folder) == resolved(programFolder);
}

QString InstallLayout::moduleFolderFor(const QString& folder) const {
    return isInstalledAt(folder) ? moduleFolder : folder;
}

QString InstallLayout::dataFolderFor(const QString& folder) const {
    return isInstalledAt(folder) ? dataFolder : folder;
}

} // namespace tendrilo
