#pragma once

#include <QString>
#include <QtGlobal>

namespace tendrilo {

// Parts that bring slow-loading libraries along (Qt Multimedia for the sound, libgsf with GIO
// for the workbook) live in modules of their own, loaded when first used instead of at
// start-up. Resolves `symbol` in the module `name`, loading it if need be from one folder only
// (InstallLayout::moduleFolderFor): never the dynamic loader's search path, never a folder
// above the program's. The module is never unloaded, since code from it stays in use. Returns
// nullptr, with the loader's reason in `failure`, if the module or the symbol is missing.
QFunctionPointer resolveModuleSymbol(const QString& name, const char* symbol, QString& failure);

} // namespace tendrilo
