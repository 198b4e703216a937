/*
 * Writes the steal order list, with its ids taken in store order, to the workbook named by the one
 * positional argument. The name is checked before withDatabase opens the database, and a failed
 * export comes back from exportList as text, which is rethrown as the command's Error.
 */
#include "cli/CommandLineText.h"
#include "cli/Commands.h"
#include "cli/StoreCommands.h"
#include "cli/TerminalProgress.h"
#include "store/ListExport.h"
#include "store/StealList.h"

#include <QDir>
#include <QFileInfo>

namespace tendrilo::cli {

int runExport(Context& context) {
    const QString chosen = context.args.positionals({QStringLiteral("FILE")}).first();
    if (chosen.isEmpty())
        throw context.args.usageError(CommandLine::tr("FILE 不能为空"));
    // A folder's name would become a hidden ".xls" inside it, or "NAME.xls" beside it.
    if (chosen.endsWith(QLatin1Char('/')) || QFileInfo(chosen).isDir())
        throw Error(CommandLine::tr("%1 是文件夹，请给出要写入的文件名")
                        .arg(QDir::toNativeSeparators(chosen)));
    return withDatabase(context, [&](Database& database) {
        const StealList list(database);
        const std::vector<qint64> ids = list.viewIds(ListOrder::Store);
        if (ids.empty())
            throw Error(nothingToExportText());
        // Declared outside the block so that it outlives `progress`, whose destructor erases the
        // progress line before the error is thrown or the success message printed.
        std::optional<QString> failure;
        {
            TerminalProgress progress(context.err, CommandLine::tr("正在导出…"),
                                      TerminalProgress::stderrIsTerminal());
            failure = exportList(workbookFileName(chosen), list, ids,
                                 [&progress](int percent) { progress.update(percent); });
        }
        if (failure)
            throw Error(*failure);
        context.out << exportedMessage(qsizetype(ids.size())) << '\n';
        return 0;
    });
}

} // namespace tendrilo::cli
