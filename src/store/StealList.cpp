#include "store/StealList.h"

#include "common/DateTimeText.h"
#include "common/Messages.h"
#include "growth/KindNames.h"
#include "store/ListStatements.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <limits>

namespace tendrilo {

namespace {

// Stored in Chinese whatever the language shown, so that a list written in one language reads
// the same in the other and other programs find the tag they know.
const char selfTag[] = QT_TRANSLATE_NOOP("StealList", "自己");

// The two adds write the same columns, each under its own parameter names.
const QString insertRow = QStringLiteral(
    "insert into tqls (playerid,gsname,tqtime,alltime) values(:wjbj,:gsmc,:cssj,:sysj)");
const QString insertStealRow = QStringLiteral(
    "insert into tqls (playerid,gsname,tqtime,alltime) values(:wjid,:gsmc,:tqsj,:sysj)");

// Nothing is added when every row could be read, so the usual texts stay as they are.
QString withUnreadable(const QString& status, int unreadable) {
    if (unreadable == 0)
        return status;
    return QCoreApplication::translate("StealList", "%1，另有%n条记录的时间无法读取", nullptr,
                                       unreadable)
        .arg(status);
}

QString noRowsText() {
    return QCoreApplication::translate("StealList", "无记录，请先添加");
}

// Local times of many instants. A zone's offset holds from one transition to the next, so it
// is looked up once for each such stretch instead of once for every row; a fixed offset then
// makes each date-time without asking the zone again.
class LocalTimes {
public:
    QDateTime at(qint64 seconds) {
        if (seconds < m_from || seconds >= m_until)
            lookUp(seconds);
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::OffsetFromUTC, m_offset);
    }

private:
    void lookUp(qint64 seconds) {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        m_offset = m_zone.offsetFromUtc(moment);
        const QDateTime previous = m_zone.previousTransition(moment.addSecs(1)).atUtc;
        const QDateTime next = m_zone.nextTransition(moment).atUtc;
        // No transition on a side: the offset holds for ever that way.
        m_from =
            previous.isValid() ? previous.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        m_until = next.isValid() ? next.toSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    }

    QTimeZone m_zone = QTimeZone::systemTimeZone();
    qint64 m_from = 0;
    qint64 m_until = 0;
    int m_offset = 0;
};

// Columns: id, playerid, gsname, the ripening in seconds (NULL: unreadable), alltime, tqtime.
ListRow listRow(const QSqlQuery& row, LocalTimes& local) {
    ListRow result(row.value(0).toLongLong(), row.value(1).toString(), row.value(2).toString(),
                   QDateTime(), row.value(4).toInt());
    const QVariant seconds = row.value(3);
    if (seconds.isNull())
        result.storedText = row.value(5).toString();
    else
        result.tqtime = local.at(seconds.toLongLong());
    return result;
}

// The ids as a JSON array, for the statements that take a list of ids.
QString idArray(const std::vector<qint64>& ids) {
    QString array(QLatin1Char('['));
    for (const qint64 id : ids) {
        if (array.size() > 1)
            array += QLatin1Char(',');
        array += QString::number(id);
    }
    array += QLatin1Char(']');
    return array;
}

// "1天3小时5分": the units that are not zero, largest first; nothing but minutes when under an
// hour.
QString durationText(qint64 minutes) {
    const qint64 days = minutes / (24 * 60);
    const qint64 hours = minutes / 60 % 24;
    const qint64 rest = minutes % 60;
    QStringList parts;
    if (days > 0)
        parts.append(QCoreApplication::translate("StealList", "%1天").arg(days));
    if (hours > 0)
        parts.append(QCoreApplication::translate("StealList", "%1小时").arg(hours));
    if (rest > 0 || parts.isEmpty())
        parts.append(QCoreApplication::translate("StealList", "%1分").arg(rest));
    QString text = parts.takeFirst();
    for (const QString& part : parts)
        text = QCoreApplication::translate("StealList", "%1%2", "two units of a time left")
                   .arg(text, part);
    return text;
}

} // namespace

qint64 minutesLeft(const QDateTime& ripening, const QDateTime& now) {
    const qint64 ms = now.msecsTo(ripening);
    // Floor division of ms + 30 s rounds halves up; an exact half then steps to the even side.
    const qint64 shifted = ms + 30000;
    qint64 minutes = shifted / 60000 - (shifted % 60000 < 0 ? 1 : 0);
    if (shifted % 60000 == 0 && minutes % 2 != 0)
        --minutes;
    return minutes;
}

QString timeLeftText(const QDateTime& ripening, const QDateTime& now) {
    if (now < ripening)
        return durationText(minutesLeft(ripening, now));
    return QCoreApplication::translate("StealList", "已过 %1")
        .arg(durationText(-minutesLeft(ripening, now)));
}

QString ripeningText(const ListRow& row) {
    return row.tqtime.isValid() ? dateTimeText(row.tqtime) : row.storedText;
}

QString tagDisplayName(const QString& playerid) {
    return playerid == QString::fromUtf8(selfTag)
               ? QCoreApplication::translate("StealList", selfTag)
               : playerid;
}

QString rowLine(const ListRow& row, const QString& time) {
    // Full-width spaces, as Chinese text sets fields apart.
    return QCoreApplication::translate("StealList", "%1　%2　%3")
        .arg(tagDisplayName(row.playerid), kindDisplayName(row.gsname), time);
}

StealList::StealList(const Database& database, ViewRows viewRows, RemovedRowsKept kept)
    : m_database(database)
    , m_viewRows(viewRows)
    , m_kept(kept) {}

ListResult StealList::addFromForecast(const QString& kind,
                                      const std::vector<QDateTime>& harvests) const {
    ListResult result;
    if (harvests.empty()) {
        result.notice = QCoreApplication::translate("StealList", "还未计算时间！");
        result.refused = true;
        return result;
    }
    Transaction transaction(m_database);
    QSqlQuery insert = m_database.prepare(insertRow);
    for (const QDateTime& harvest : harvests) {
        insert.bindValue(QStringLiteral(":wjbj"), QString::fromUtf8(selfTag));
        insert.bindValue(QStringLiteral(":gsmc"), boundText(kind));
        insert.bindValue(QStringLiteral(":cssj"), storedTime(harvest));
        insert.bindValue(QStringLiteral(":sysj"), placeholderMinutes);
        Database::exec(insert);
    }
    insert.finish();
    transaction.commit();
    result.notice = QCoreApplication::translate("StealList", "加入列表成功:)");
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
    result.notice = QCoreApplication::translate("StealList", "加入列表成功！");
    result.view = ListView{};
    return result;
}

ListResult StealList::show() const {
    ListResult result;
    result.view = view(ListOrder::Store);
    return result;
}

ListResult StealList::refresh(const QDateTime& now) const {
    return rebuild(now, false);
}

ListResult StealList::prune(const QDateTime& now) const {
    return rebuild(now, true);
}

// One insert writes every row anew with its fresh minutes (so every row gets a new id, in the
// old order) and one delete removes the old ones, in one transaction: a failure or a kill at
// any point leaves the list as it was. The minutes are computed by SQLite, so no row passes
// through the program.
ListResult StealList::rebuild(const QDateTime& now, bool dropExpired) const {
    ListResult result;
    Transaction transaction(m_database);
    const QVariant last = m_database
                              .rows(QLatin1String(statements::lastId),
                                    [](const QSqlQuery& row) { return row.value(0); })
                              .at(0);
    if (last.isNull()) {
        result.status = noRowsText();
        result.view = view(ListOrder::Store);
        return result;
    }
    const qint64 origin = now.toMSecsSinceEpoch() - 30000;
    if (dropExpired && m_kept == RemovedRowsKept::Yes) {
        QSqlQuery expired = m_database.prepare(QLatin1String(statements::selectExpired));
        expired.bindValue(QStringLiteral(":origin"), origin);
        expired.bindValue(QStringLiteral(":last"), last);
        result.removed.rows = read(expired);
    }
    QSqlQuery renumber = m_database.prepare(QLatin1String(statements::renumberWithMinutes));
    renumber.bindValue(QStringLiteral(":origin"), origin);
    renumber.bindValue(QStringLiteral(":last"), last);
    renumber.bindValue(QStringLiteral(":keepExpired"), !dropExpired);
    Database::exec(renumber);
    const int kept = renumber.numRowsAffected();
    renumber.finish();
    QSqlQuery remove = m_database.prepare(QLatin1String(statements::deleteOldRows));
    remove.bindValue(QStringLiteral(":last"), last);
    Database::exec(remove);
    const int rows = remove.numRowsAffected();
    remove.finish();
    const auto [expired, unreadable] =
        m_database
            .rows(QLatin1String(statements::countExpiredAndUnreadable),
                  [](const QSqlQuery& row) {
                      return std::pair(row.value(0).toInt(), row.value(1).toInt());
                  })
            .at(0);
    if (!result.removed.rows.empty())
        result.removed.witness = lowestId();
    transaction.commit();

    if (dropExpired) {
        result.status = withUnreadable(
            QCoreApplication::translate("StealList", "删除过期数据%n条", nullptr, rows - kept),
            unreadable);
        result.view = kept == 0 ? ListView{} : view(ListOrder::Store);
    } else {
        // None expired has a text of its own, the same in Chinese, for languages that say
        // "no rows" differently from a count.
        result.status = withUnreadable(
            expired == 0 ? QCoreApplication::translate("StealList", "已有0条数据过期，请清理")
                         : QCoreApplication::translate("StealList", "已有%n条数据过期，请清理",
                                                       nullptr, expired),
            unreadable);
        result.view = view(ListOrder::Sorted);
    }
    return result;
}

int StealList::expiredCount(const QDateTime& now) const {
    QSqlQuery count = m_database.prepare(QLatin1String(statements::countExpired));
    count.bindValue(QStringLiteral(":origin"), now.toMSecsSinceEpoch() - 30000);
    count.bindValue(QStringLiteral(":last"), std::numeric_limits<qint64>::max());
    return Database::rows(count, [](const QSqlQuery& row) { return row.value(0).toInt(); }).at(0);
}

QString StealList::pruneQuestion(int count) {
    return QCoreApplication::translate("StealList", "确定删除 %n 条过期记录吗？", nullptr, count);
}

ListResult StealList::deleteRow(std::optional<qint64> id) const {
    ListResult result;
    if (!id) {
        result.status = messages::noRowChosenMessage();
        result.refused = true;
        return result;
    }
    std::optional<ListRow> removed;
    if (m_kept == RemovedRowsKept::Yes) {
        Transaction transaction(m_database);
        removed = find(*id);
        if (removed && m_database.deleteById(KeyedTable::List, *id)) {
            result.removed = {{std::move(*removed)}, lowestId()};
            transaction.commit();
        } else {
            return missingRow();
        }
    } else if (!m_database.deleteById(KeyedTable::List, *id)) {
        return missingRow();
    }
    result.status = messages::rowDeletedMessage();
    result.view = view(ListOrder::Store);
    return result;
}

ListResult StealList::missingRow() const {
    ListResult result;
    result.status = messages::staleRowMessage();
    result.refused = true;
    result.view = view(ListOrder::Store);
    return result;
}

std::optional<ListRow> StealList::find(qint64 id) const {
    QSqlQuery query = m_database.prepare(QLatin1String(statements::selectById));
    query.bindValue(QStringLiteral(":sid"), id);
    std::vector<ListRow> rows = read(query);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

QString StealList::deleteQuestion(const ListRow& row) {
    return messages::deleteRowQuestion(messages::deleteRowQuestion(),
                                       rowLine(row, ripeningText(row)));
}

ListResult StealList::clear() const {
    ListResult result;
    Transaction transaction(m_database);
    if (m_kept == RemovedRowsKept::Yes)
        result.removed.rows = storeRows();
    m_database.run(QLatin1String(statements::emptyList));
    transaction.commit();
    result.status = messages::listClearedMessage();
    result.view = ListView{};
    return result;
}

ListResult StealList::restore(RemovedRows& removed, ListOrder order) const {
    std::vector<qint64> ids;
    ids.reserve(removed.rows.size());
    for (const ListRow& row : removed.rows)
        ids.push_back(row.id);
    Transaction transaction(m_database);
    QSqlQuery taken = m_database.prepare(QLatin1String(statements::countTakenIds));
    taken.bindValue(QStringLiteral(":ids"), idArray(ids));
    taken.bindValue(QStringLiteral(":witness"),
                    removed.witness ? QVariant(*removed.witness) : QVariant());
    const bool renumbered =
        Database::rows(taken, [&removed](const QSqlQuery& row) {
            return row.value(0).toInt() > 0 || (removed.witness && !row.value(1).toBool());
        }).at(0);
    QSqlQuery insert = m_database.prepare(QLatin1String(statements::insertWithId));
    for (ListRow& row : removed.rows) {
        insert.bindValue(QStringLiteral(":sid"), renumbered ? QVariant() : QVariant(row.id));
        insert.bindValue(QStringLiteral(":wjbj"), boundText(row.playerid));
        insert.bindValue(QStringLiteral(":gsmc"), boundText(row.gsname));
        insert.bindValue(QStringLiteral(":cssj"),
                         row.tqtime.isValid() ? storedTime(row.tqtime) : row.storedText);
        insert.bindValue(QStringLiteral(":sysj"), row.alltime);
        Database::exec(insert);
        row.id = insert.lastInsertId().toLongLong();
    }
    insert.finish();
    transaction.commit();
    ListResult result;
    result.status = messages::restoredMessage(qsizetype(removed.rows.size()), renumbered);
    result.view = view(order == ListOrder::Closed ? ListOrder::Store : order);
    return result;
}

ListResult StealList::removeAgain(RemovedRows& removed, ListOrder order) const {
    Transaction transaction(m_database);
    for (const ListRow& row : removed.rows)
        m_database.deleteById(KeyedTable::List, row.id);
    removed.witness = lowestId();
    transaction.commit();
    ListResult result;
    result.view = order == ListOrder::Closed ? ListView{} : view(order);
    return result;
}

std::optional<qint64> StealList::lowestId() const {
    const QVariant lowest = m_database
                                .rows(QLatin1String(statements::lowestId),
                                      [](const QSqlQuery& row) { return row.value(0); })
                                .at(0);
    return lowest.isNull() ? std::nullopt : std::optional(lowest.toLongLong());
}

std::vector<ListRow> StealList::storeRows() const {
    return select(QLatin1String(statements::selectStoreOrder));
}

ListView StealList::view(ListOrder order) const {
    ListView result{order, {}};
    if (m_viewRows == ViewRows::Read && order != ListOrder::Closed)
        result.rows = select(QLatin1String(
            order == ListOrder::Sorted ? statements::selectSorted : statements::selectStoreOrder));
    return result;
}

std::vector<qint64> StealList::viewIds(ListOrder order) const {
    if (order == ListOrder::Closed)
        return {};
    return m_database.rows(QLatin1String(order == ListOrder::Sorted ? statements::selectSortedIds
                                                                    : statements::selectStoreIds),
                           [](const QSqlQuery& row) { return row.value(0).toLongLong(); });
}

std::vector<ListRow> StealList::rowsWithIds(const std::vector<qint64>& ids) const {
    QSqlQuery query = m_database.prepare(QLatin1String(statements::selectByIds));
    query.bindValue(QStringLiteral(":ids"), idArray(ids));
    return read(query);
}

std::vector<qint64> StealList::idsOfRowsLike(const ListRow& row) const {
    QSqlQuery query = m_database.prepare(QLatin1String(statements::selectIdsLike));
    query.bindValue(QStringLiteral(":wjbj"), row.playerid);
    query.bindValue(QStringLiteral(":gsmc"), row.gsname);
    query.bindValue(QStringLiteral(":seconds"),
                    row.tqtime.isValid() ? QVariant(row.tqtime.toSecsSinceEpoch()) : QVariant());
    query.bindValue(QStringLiteral(":stored"),
                    row.tqtime.isValid() ? QVariant() : QVariant(row.storedText));
    return Database::rows(query,
                          [](const QSqlQuery& found) { return found.value(0).toLongLong(); });
}

std::vector<ListRow> StealList::ripeningRows(const QDateTime& after,
                                             const std::optional<QDateTime>& until,
                                             std::optional<int> limit) const {
    // The stored text sorts as the moments do; whole seconds on both sides, so a moment with
    // milliseconds still leaves out the row of its own second. A text SQLite cannot read may
    // sort anywhere among them, and the alarm has no moment for it.
    QSqlQuery query = m_database.prepare(QLatin1String(statements::selectRipeningsBetween));
    query.bindValue(QStringLiteral(":after"), storedTime(after));
    // Every stored text starts with a digit, so "~" sorts after all of them.
    query.bindValue(QStringLiteral(":until"), until ? storedTime(*until) : QStringLiteral("~"));
    query.bindValue(QStringLiteral(":count"), limit.value_or(-1));
    return read(query);
}

StealList::PlanRows StealList::planRows(const QDateTime& now, const QDateTime& horizon,
                                        int limit) const {
    QSqlQuery query = m_database.prepare(QLatin1String(statements::selectPlan));
    query.bindValue(QStringLiteral(":now"), storedTime(now));
    query.bindValue(QStringLiteral(":horizon"), storedTime(horizon));
    query.bindValue(QStringLiteral(":count"), limit);
    LocalTimes local;
    PlanRows result;
    for (auto& [beyond, row] : Database::rows(query, [&local](const QSqlQuery& found) {
             return std::pair(found.value(6).toBool(), listRow(found, local));
         })) {
        if (!beyond)
            result.next = row.tqtime;
        else
            result.beyond.push_back(std::move(row));
    }
    return result;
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
    QSqlQuery query = m_database.prepare(statement);
    return read(query);
}

std::vector<ListRow> StealList::read(QSqlQuery& query) const {
    LocalTimes local;
    return Database::rows(query, [&local](const QSqlQuery& row) { return listRow(row, local); });
}

} // namespace tendrilo
