#include "common/Module.h"

#include "common/InstallLayout.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tendrilo {

QFunctionPointer resolveModuleSymbol(const QString& name, const char* symbol, QString& failure) {
    const QString folder =
        InstallLayout::compiledIn().moduleFolderFor(QCoreApplication::applicationDirPath());
    // An absolute path with the file's whole name: the loader opens that file and searches
    // nowhere else.
    QLibrary module(folder + QLatin1Char('/') + name + QStringLiteral(".so"));
    if (const QFunctionPointer function = module.resolve(symbol))
        return function;
    failure = module.errorString();
    return nullptr;
}

} // namespace tendrilo
