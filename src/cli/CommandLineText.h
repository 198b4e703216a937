#pragma once

#include <QCoreApplication>

namespace tendrilo::cli {

// Every text the command line prints shares the translation context "CommandLine", so a text
// that two commands print is translated once: `CommandLine::tr("缺少 %1")`.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace tendrilo::cli
