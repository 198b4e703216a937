#pragma once

#include <QString>

namespace tendrilo {

// Where `cmake --install` and the Debian package put the program's parts: compiled in from the
// build's install prefix.
struct InstallLayout {
    QString programFolder; // the binary folder
    QString moduleFolder;  // the run-time modules
    QString dataFolder;    // shared files (the alarm sounds)

    static InstallLayout compiledIn();

    // Whether a program in `folder` runs from the binary folder it was installed to. Decided
    // from the path alone, so no folder that someone else could create beside a copy (a
    // `../share/tendrilo` or `../lib/tendrilo`) makes a copy look installed.
    bool isInstalledAt(const QString& folder) const;
    // The one folder a program in `folder` loads its modules from: the installed module folder
    // for an installed program, its own folder for a build tree or a portable copy.
    QString moduleFolderFor(const QString& folder) const;
    // The same for the shared files.
    QString dataFolderFor(const QString& folder) const;
};

} // namespace tendrilo
