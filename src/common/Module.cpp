#include "common/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tendrilo {

QFunctionPointer resolveModuleSymbol(const QString& name, const char* symbol, QString& failures) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The installed folder's path relative to the program comes from the build.
    const QStringList candidates{
        programFolder.filePath(name),
        QDir(programFolder.filePath(QStringLiteral(TENDRILO_MODULE_DIR))).filePath(name), name};
    for (const QString& candidate : candidates) {
        QLibrary module(candidate);
        if (const QFunctionPointer function = module.resolve(symbol))
            return function;
        failures += QLatin1Char('\n') + module.errorString();
    }
    return nullptr;
}

} // namespace tendrilo
