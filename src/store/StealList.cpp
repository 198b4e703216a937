#include "store/StealList.h"

#include "common/DateTimeText.h"
#include "common/Messages.h"

#include <QSqlError>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace tendrilo {

namespace {

const QString selfTag = QStringLiteral("自己");

// The forecast and the rebuilds share one insert; the steal-time add has its own parameter
// names for the tag and the ripening.
const QString insertRow = QStringLiteral(
    "insert into tqls (playerid,gsname,tqtime,alltime) values(:wjbj,:gsmc,:cssj,:sysj)");
const QString insertStealRow = QStringLiteral(
    "insert into tqls (playerid,gsname,tqtime,alltime) values(:wjid,:gsmc,:tqsj,:sysj)");
const QString insertScratchRow = QStringLiteral(
    "insert into linshi (playerid,gsname,tqtime,alltime) values(:wjbj,:gsmc,:cssj,:sysj)");
const QString selectStoreOrder =
    QStringLiteral("select id,playerid,gsname,tqtime,alltime from tqls order by id");
const QString selectSorted =
    QStringLiteral("select id,playerid,gsname,tqtime,alltime from tqls order by alltime,id");

int clampedMinutes(qint64 minutes) {
    return int(std::clamp<qint64>(minutes, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

DbError invalidTime(qint64 id, const QString& text) {
    return DbError(QStringLiteral("记录 %1 的成熟时间无效：%2").arg(id).arg(text));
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
// from the copies (so every row gets a new id), and `linshi` is emptied again, all in one
// transaction: a failure or a kill at any point leaves both tables as they were.
ListResult StealList::rebuild(const QDateTime& now, bool dropExpired) const {
    ListResult result;
    Transaction transaction(m_database);
    const std::vector<StoredRow> rows = selectStored();
    if (rows.empty()) {
        result.status = noRowsText();
        result.view = ListView{ListOrder::Store, {}};
        return result;
    }

    // Both moments in UTC: the difference then needs no local-time conversion per row.
    const QDateTime nowUtc = now.toUTC();
    int expired = 0;
    int kept = 0;
    QSqlQuery insert = m_database.prepare(insertScratchRow);
    for (const StoredRow& row : rows) {
        const int minutes = clampedMinutes(remainingMinutes(row.ripeningUtc, nowUtc));
        const bool isExpired = dropExpired ? minutes <= 0 : minutes < 0;
        if (isExpired)
            ++expired;
        if (dropExpired && isExpired)
            continue;
        insert.bindValue(QStringLiteral(":wjbj"), boundText(row.playerid));
        insert.bindValue(QStringLiteral(":gsmc"), boundText(row.gsname));
        insert.bindValue(QStringLiteral(":cssj"), row.tqtime);
        insert.bindValue(QStringLiteral(":sysj"), minutes);
        Database::exec(insert);
        ++kept;
    }
    insert.finish();
    m_database.run(QStringLiteral("delete from tqls"));
    m_database.run(QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) "
                                  "select playerid,gsname,tqtime,alltime from linshi "
                                  "order by rowid"));
    m_database.run(QStringLiteral("delete from linshi"));
    transaction.commit();

    if (dropExpired) {
        result.status = QStringLiteral("删除过期数据%1条").arg(expired);
        result.view = kept == 0 ? ListView{} : ListView{ListOrder::Store, storeRows()};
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

// The rows as stored, in store order, for a rebuild: the ripening text is copied as it is.
std::vector<StealList::StoredRow> StealList::selectStored() const {
    QSqlQuery query =
        m_database.run(QStringLiteral("select id,playerid,gsname,tqtime from tqls order by id"));
    std::vector<StoredRow> rows;
    while (query.next()) {
        StoredRow row{
            query.value(1).toString(), query.value(2).toString(), query.value(3).toString(), {}};
        row.ripeningUtc = QDateTime::fromString(row.tqtime, Qt::ISODate);
        if (!row.ripeningUtc.isValid())
            throw invalidTime(query.value(0).toLongLong(), row.tqtime);
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid())
        throw DbError(QStringLiteral("数据库错误：%1").arg(query.lastError().text()));
    return rows;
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
    Database::exec(query);
    return select(query);
}

std::pair<qint64, qint64> StealList::version() const {
    QSqlQuery own = m_database.run(QStringLiteral("select total_changes()"));
    QSqlQuery others = m_database.run(QStringLiteral("PRAGMA data_version"));
    if (!own.next() || !others.next())
        throw DbError(QStringLiteral("数据库错误：%1").arg(others.lastError().text()));
    return {own.value(0).toLongLong(), others.value(0).toLongLong()};
}

std::vector<ListRow> StealList::select(const QString& statement) const {
    QSqlQuery query = m_database.run(statement);
    return select(query);
}

std::vector<ListRow> StealList::select(QSqlQuery& query) {
    const QTimeZone zone = QTimeZone::systemTimeZone();
    std::vector<ListRow> rows;
    while (query.next()) {
        ListRow row;
        row.id = query.value(0).toLongLong();
        row.playerid = query.value(1).toString();
        row.gsname = query.value(2).toString();
        const QString time = query.value(3).toString();
        row.tqtime = fromStoredTime(time, zone);
        if (!row.tqtime.isValid())
            throw invalidTime(row.id, time);
        row.alltime = query.value(4).toInt();
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid())
        throw DbError(QStringLiteral("数据库错误：%1").arg(query.lastError().text()));
    return rows;
}

} // namespace tendrilo
