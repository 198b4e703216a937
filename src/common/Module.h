#pragma once

#include <QString>
#include <QtGlobal>

namespace tendrilo {

// Parts that bring slow-loading libraries along (Qt Multimedia for the sound, libgsf with GIO
// for the workbook) live in modules of their own, loaded when first used instead of at
// start-up. Resolves `symbol` in the module `name`, loading it if need be: beside the program
// (a build tree or a portable copy), in its installed module folder, then wherever the dynamic
// loader looks (LD_LIBRARY_PATH). The module is never unloaded, since code from it stays in
// use. Returns nullptr, with the loader's reasons in `failures`, if no module has the symbol.
QFunctionPointer resolveModuleSymbol(const QString& name, const char* symbol, QString& failures);

} // namespace tendrilo
