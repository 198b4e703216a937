#include "common/Module.h"

#include "common/InstallLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace tendrilo {

namespace {

// The window's module makes the application object itself, so it is looked for before there is
// one: then the kernel's link to the running file names the folder, as Qt itself reads it.
QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
}

} // namespace

QFunctionPointer resolveModuleSymbol(const QString& name, const char* symbol, QString& failure) {
    const QString folder = InstallLayout::compiledIn().moduleFolderFor(programFolder());
    // An absolute path with the file's whole name: the loader opens that file and searches
    // nowhere else.
    QLibrary module(folder + QLatin1Char('/') + name + QStringLiteral(".so"));
    if (const QFunctionPointer function = module.resolve(symbol))
        return function;
    failure = module.errorString();
    return nullptr;
}

} // namespace tendrilo
