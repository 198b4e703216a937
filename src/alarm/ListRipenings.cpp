/*
 * Collects the ripening times still ahead by copying list rows into the table linshi, reading them
 * back and emptying it, all within one transaction.
 */
#include "alarm/ListRipenings.h"

#include "store/StealList.h"

#include <QSqlError>
#include <QVariant>

namespace tendrilo {

std::vector<QDateTime> ripeningsAhead(const Database& database, const QDateTime& armedAt) {
    Transaction transaction(database);
    QSqlQuery insert =
        database.prepare(QStringLiteral("insert into linshi (playerid,gsname,tqtime,alltime) "
                                        "values(:wjbj,:gsmc,:cssj,:sysj)"));
    for (const ListRow& row : StealList(database).storeRows()) {
        // A row that ripens exactly at armedAt is left out as well.
        if (row.tqtime <= armedAt)
            continue;
        insert.bindValue(QStringLiteral(":wjbj"), row.playerid);
        insert.bindValue(QStringLiteral(":gsmc"), row.gsname);
        insert.bindValue(QStringLiteral(":cssj"), storedTime(row.tqtime));
        insert.bindValue(QStringLiteral(":sysj"), row.alltime);
        Database::exec(insert);
    }
    insert.finish();

    std::vector<QDateTime> ripenings;
    QSqlQuery copies = database.run(QStringLiteral("select tqtime from linshi"));
    while (copies.next())
        ripenings.push_back(fromStoredTime(copies.value(0).toString()));
    // next() returns false both at the end and on an error, so a broken read would otherwise pass
    // for a short list.
    if (copies.lastError().isValid())
        throw DbError(copies.lastError().text());
    copies.finish();
    // Left behind, these rows would be returned again by the next call, whose select has no
    // filter.
    database.run(QStringLiteral("delete from linshi"));
    transaction.commit();
    return ripenings;
}

} // namespace tendrilo
