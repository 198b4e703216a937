#include "cli/Commands.h"
#include "cli/StoreCommands.h"
#include "export/ListExport.h"
#include "store/StealList.h"

namespace tendrilo::cli {

int runExport(Context& context) {
    const QString usage = QStringLiteral("tendrilo export FILE");
    const QString chosen = context.args.takePositionals(1, usage).first();
    if (chosen.isEmpty())
        throw Error(QStringLiteral("用法：%1").arg(usage));
    return withDatabase(context, [&](const Database& database) {
        const std::vector<ListRow> rows = StealList(database).storeRows();
        if (rows.empty())
            throw Error(nothingToExportText());
        if (const std::optional<QString> failure = exportList(chosen, rows))
            throw Error(*failure);
        context.out << exportedMessage() << '\n';
        return 0;
    });
}

} // namespace tendrilo::cli
