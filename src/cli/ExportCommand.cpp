#include "cli/CommandLineText.h"
#include "cli/Commands.h"
#include "cli/StoreCommands.h"
#include "store/ListExport.h"
#include "store/StealList.h"

namespace tendrilo::cli {

int runExport(Context& context) {
    const QString chosen = context.args.positionals({QStringLiteral("FILE")}).first();
    if (chosen.isEmpty())
        throw context.args.usageError(CommandLine::tr("FILE 不能为空"));
    return withDatabase(context, [&](const Database& database) {
        const std::vector<ListRow> rows = StealList(database).storeRows();
        if (rows.empty())
            throw Error(nothingToExportText());
        if (const std::optional<QString> failure = exportList(workbookFileName(chosen), rows))
            throw Error(*failure);
        context.out << exportedMessage(qsizetype(rows.size())) << '\n';
        return 0;
    });
}

} // namespace tendrilo::cli
