#include "store/StealList.h"

#include "common/Messages.h"
#include <QVariant>

namespace tendrilo {

namespace {

const QString selfTag = QStringLiteral("自己");

// The forecast and the rebuilds share one insert; the steal-time add has its own parameter
// names for the tag and the ripening.
const QString insertRow = QStringLiteral(
    "insert into tqls (playerid,gsname,tqtime,alltime) values(:wjbj,:gsmc,:cssj,:sysj)");
const QString insertStealRow = QStringLiteral(
    "insert into tqls (playerid,gsname,tqtime,alltime) values(:wjid,:gsmc,:tqsj,:sysj)");
// Remaining minutes in integers, as (tqtime - now) in ms / 60000 rounded to the nearest, an
// exact half to the even neighbour: u is that difference plus half a minute (:origin is now
// less 30 s), so its floor quotient rounds halves up; an exact half (remainder 0) with an odd
// quotient then steps down to the even one. SQLite's / and % truncate towards zero, hence the
// correction for a negative remainder. The result is clamped to alltime's 32 bits.
const QString copyWithMinutes = QStringLiteral(
    "insert into linshi (playerid,gsname,tqtime,alltime) "
    "select playerid,gsname,tqtime,max(-2147483648,min(2147483647,"
    "u/60000 - (u%60000 < 0) - (u%60000 = 0 and (u/60000)%2 <> 0))) "
    "from (select id,playerid,gsname,tqtime,unixepoch(tqtime)*1000 - :origin as u from tqls) "
    "order by id");
const QString selectStoreOrder =
    QStringLiteral("select id,playerid,gsname,tqtime,alltime from tqls order by id");
const QString selectSorted =
    QStringLiteral("select id,playerid,gsname,tqtime,alltime from tqls order by alltime,id");

Error invalidTime(qint64 id, const QString& text) {
    return Error(QStringLiteral("记录 %1 的成熟时间无效：%2").arg(id).arg(text));
}

QDateTime ripening(qint64 id, const QString& text, const QTimeZone& zone) {
    const QDateTime moment = fromStoredTime(text, zone);
    if (!moment.isValid())
        throw invalidTime(id, text);
    return moment;
}

// A row of a select of id,playerid,gsname,tqtime,alltime.
ListRow listRow(const QSqlQuery& query, const QTimeZone& zone) {
    ListRow row;
    row.id = query.value(0).toLongLong();
    row.playerid = query.value(1).toString();
    row.gsname = query.value(2).toString();
    row.tqtime = ripening(row.id, query.value(3).toString(), zone);
    row.alltime = query.value(4).toInt();
    return row;
}

QString noRowsText() {
    return QStringLiteral("无记录，请先添加");
}

} // namespace

StealList::StealList(const Database& database)
    : m_database(database) {}

ListResult StealList::addFromForecast(const QString& kind,
                                      const std::vector<QDateTime>& harvests) const {
    ListResult result;
    if (harvests.empty()) {
        result.notice = QStringLiteral("还未计算时间！");
        result.refused = true;
        return result;
    }
    Transaction transaction(m_database);
    QSqlQuery insert = m_database.prepare(insertRow);
    for (const QDateTime& harvest : harvests) {
        insert.bindValue(QStringLiteral(":wjbj"), selfTag);
        insert.bindValue(QStringLiteral(":gsmc"), boundText(kind));
        insert.bindValue(QStringLiteral(":cssj"), storedTime(harvest));
        insert.bindValue(QStringLiteral(":sysj"), placeholderMinutes);
        Database::exec(insert);
    }
    insert.finish();
    transaction.commit();
    result.notice = QStringLiteral("加入列表成功:)");
    result.view = ListView{};
    return result;
}

ListResult StealList::addFromStealTime(const QString& tag, const QString& kind,
                                       const QDateTime& ripening) const {
    QSqlQuery insert = m_database.prepare(insertStealRow);
    insert.bindValue(QStringLiteral(":wjid"), boundText(tag));
    insert.bindValue(QStringLiteral(":gsmc"), boundText(kind));
    insert.bindValue(QStringLiteral(":tqsj"), storedTime(ripening));
    insert.bindValue(QStringLiteral(":sysj"), placeholderMinutes);
    Database::exec(insert);
    ListResult result;
    result.notice = QStringLiteral("加入列表成功！");
    result.view = ListView{};
    return result;
}

ListResult StealList::show() const {
    ListResult result;
    result.view = ListView{ListOrder::Store, storeRows()};
    return result;
}

ListResult StealList::refresh(const QDateTime& now) const {
    return rebuild(now, false);
}

ListResult StealList::prune(const QDateTime& now) const {
    return rebuild(now, true);
}

// Every row is copied with its fresh minutes into `linshi`, `tqls` is emptied and refilled
// from the copies (so every row gets a new id, in the old order), and `linshi` is emptied
// again, all in one transaction: a failure or a kill at any point leaves both tables as they
// were. The minutes are computed by SQLite, so no row passes through the program.
ListResult StealList::rebuild(const QDateTime& now, bool dropExpired) const {
    ListResult result;
    Transaction transaction(m_database);
    QSqlQuery copy = m_database.prepare(copyWithMinutes);
    copy.bindValue(QStringLiteral(":origin"), now.toMSecsSinceEpoch() - 30000);
    try {
        Database::exec(copy);
    } catch (const Error&) {
        throwOnInvalidTime();
        throw;
    }
    const int copied = copy.numRowsAffected();
    copy.finish();
    if (copied == 0) {
        result.status = noRowsText();
        result.view = ListView{ListOrder::Store, {}};
        return result;
    }

    int expired = 0;
    if (dropExpired) {
        QSqlQuery drop = m_database.run(QStringLiteral("delete from linshi where alltime <= 0"));
        expired = drop.numRowsAffected();
    } else {
        expired = count(QStringLiteral("select count(*) from linshi where alltime < 0"));
    }
    m_database.run(QStringLiteral("delete from tqls"));
    m_database.run(QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) "
                                  "select playerid,gsname,tqtime,alltime from linshi "
                                  "order by rowid"));
    m_database.run(QStringLiteral("delete from linshi"));
    transaction.commit();

    if (dropExpired) {
        result.status = QStringLiteral("删除过期数据%1条").arg(expired);
        result.view = expired == copied ? ListView{} : ListView{ListOrder::Store, storeRows()};
    } else {
        result.status = QStringLiteral("已有%1条数据过期，请清理").arg(expired);
        result.view = ListView{ListOrder::Sorted, select(selectSorted)};
    }
    return result;
}

ListResult StealList::deleteRow(std::optional<qint64> id) const {
    ListResult result;
    if (!id) {
        result.status = QStringLiteral("请选择好要删除的记录！");
        result.refused = true;
        return result;
    }
    QSqlQuery remove = m_database.prepare(QStringLiteral("delete from tqls where id=:sid"));
    remove.bindValue(QStringLiteral(":sid"), *id);
    Database::exec(remove);
    const bool deleted = remove.numRowsAffected() > 0;
    remove.finish();
    result.status = deleted ? QStringLiteral("删除记录成功！") : messages::staleRowMessage();
    result.refused = !deleted;
    result.forgetSelection = true;
    result.view = ListView{ListOrder::Store, storeRows()};
    return result;
}

ListResult StealList::clear() const {
    m_database.run(QStringLiteral("delete from tqls"));
    ListResult result;
    result.status = QStringLiteral("清空记录成功！");
    result.view = ListView{};
    return result;
}

std::vector<ListRow> StealList::storeRows() const {
    return select(selectStoreOrder);
}

std::vector<QDateTime> StealList::ripeningsAfter(const QDateTime& moment,
                                                 std::optional<int> limit) const {
    std::vector<QDateTime> ripenings;
    for (const ListRow& row : ripeningRows(moment, std::nullopt, limit))
        ripenings.push_back(row.tqtime);
    return ripenings;
}

std::vector<ListRow> StealList::ripeningRows(const QDateTime& after,
                                             const std::optional<QDateTime>& until,
                                             std::optional<int> limit) const {
    // The stored text sorts as the moments do; whole seconds on both sides, so a moment with
    // milliseconds still leaves out the row of its own second.
    QSqlQuery query = m_database.prepare(
        QStringLiteral("select id,playerid,gsname,tqtime,alltime from tqls where tqtime > :after "
                       "and tqtime <= :until order by tqtime,id limit :count"));
    query.bindValue(QStringLiteral(":after"), storedTime(after));
    // Every stored text starts with a digit, so "~" sorts after all of them.
    query.bindValue(QStringLiteral(":until"), until ? storedTime(*until) : QStringLiteral("~"));
    query.bindValue(QStringLiteral(":count"), limit.value_or(-1));
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return Database::rows(query, [&zone](const QSqlQuery& row) { return listRow(row, zone); });
}

// total_changes() counts this connection's own writes, data_version moves with every commit of
// another connection.
std::pair<qint64, qint64> StealList::version() const {
    return m_database
        .rows(QStringLiteral("select total_changes(),data_version from pragma_data_version"),
              [](const QSqlQuery& row) {
                  return std::pair(row.value(0).toLongLong(), row.value(1).toLongLong());
              })
        .at(0);
}

std::vector<ListRow> StealList::select(const QString& statement) const {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return m_database.rows(statement, [&zone](const QSqlQuery& row) { return listRow(row, zone); });
}

int StealList::count(const QString& statement) const {
    return m_database.rows(statement, [](const QSqlQuery& row) { return row.value(0).toInt(); })
        .at(0);
}

// A ripening SQLite cannot read leaves its minutes NULL, which `linshi` refuses; the row is
// named instead of the constraint.
void StealList::throwOnInvalidTime() const {
    const auto invalid = m_database.rows(
        QStringLiteral("select id,tqtime from tqls where unixepoch(tqtime) is null limit 1"),
        [](const QSqlQuery& row) {
            return invalidTime(row.value(0).toLongLong(), row.value(1).toString());
        });
    if (!invalid.empty())
        throw invalid.front();
}

} // namespace tendrilo
