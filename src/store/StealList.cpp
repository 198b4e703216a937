#include "store/StealList.h"

#include "common/DateTimeText.h"
#include "common/Messages.h"
#include "growth/KindNames.h"
#include "store/ListStatements.h"
#include "store/SqliteStatement.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimeZone>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>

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

// `ms` in minutes, rounded to the nearest, an exact half to the even neighbour: u is `ms` plus
// half a minute, so its floor quotient rounds halves up; an exact half (remainder 0) with an odd
// quotient then steps down to the even one. C++'s / and % truncate towards zero, hence the
// correction for a negative remainder.
qint64 roundedMinutes(qint64 ms) {
    const qint64 u = ms + 30000;
    const qint64 quotient = u / 60000;
    const qint64 remainder = u % 60000;
    return quotient - (remainder < 0) - (remainder == 0 && quotient % 2 != 0);
}

// The minutes a rebuild stores for a ripening `seconds` since the epoch, measured against
// `nowMs`: clamped to alltime's 32 bits.
int remainingMinutes(qint64 seconds, qint64 nowMs) {
    return int(std::clamp<qint64>(roundedMinutes(seconds * 1000 - nowMs),
                                  std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Where one text of a row read by the rebuild lies among the texts read.
struct StoredText {
    qsizetype offset = 0;
    qsizetype size = 0;
    bool blob = false;
};

struct FreeValue {
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};

// A row between the rebuild's reading and writing.
struct RebuiltRow {
    qint64 id = 0;                   // as read, then as written
    std::array<StoredText, 3> texts; // playerid, gsname, tqtime
    std::optional<qint64> seconds;   // the ripening; nullopt: unreadable
    // For a readable ripening: fresh, or as stored for a row a pruning drops.
    int minutes = 0;
    std::unique_ptr<sqlite3_value, FreeValue> keptMinutes; // unreadable: alltime as stored
};

// Tells `progress` of each new percentage, once.
class ProgressSteps {
public:
    explicit ProgressSteps(const Progress& progress)
        : m_progress(progress) {}
    void reach(int percent) {
        if (m_progress && percent != m_percent) {
            m_percent = percent;
            m_progress(percent);
        }
    }

private:
    const Progress& m_progress;
    int m_percent = 0;
};

// One row of a rebuild as the list's rows are read.
ListRow listRow(const RebuiltRow& row, const QByteArray& texts, LocalTimes& local) {
    const auto text = [&texts](const StoredText& stored) {
        return QString::fromUtf8(texts.constData() + stored.offset, stored.size);
    };
    if (row.seconds)
        return {row.id, text(row.texts[0]), text(row.texts[1]), local.at(*row.seconds),
                row.minutes};
    return {row.id,
            text(row.texts[0]),
            text(row.texts[1]),
            QDateTime(),
            sqlite3_value_int(row.keptMinutes.get()),
            text(row.texts[2])};
}

// The rows written by a rebuild as a view, in the order given.
ListView rebuiltView(ListOrder order, const std::vector<RebuiltRow*>& rows, const QByteArray& texts,
                     ViewRows viewRows) {
    ListView result{order, {}, {}};
    if (viewRows == ViewRows::Left) {
        result.ids.reserve(rows.size());
        for (const RebuiltRow* row : rows)
            result.ids.push_back(row->id);
        return result;
    }
    LocalTimes local;
    result.rows.reserve(rows.size());
    for (const RebuiltRow* row : rows)
        result.rows.push_back(listRow(*row, texts, local));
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

} // namespace

QString ripeningText(const ListRow& row, const DateTimeFormatter& formatter) {
    return row.tqtime.isValid() ? formatter.text(row.tqtime) : row.storedText;
}

qint64 minutesLeft(const QDateTime& ripening, const QDateTime& now) {
    return roundedMinutes(now.msecsTo(ripening));
}

QString timeLeftText(const QDateTime& ripening, const QDateTime& now) {
    const qint64 minutes = minutesLeft(ripening, now);
    const QString text =
        durationText(std::abs(minutes) * 60, DurationStyle::Short, DurationUnit::Minute);
    return now < ripening ? text : QCoreApplication::translate("StealList", "已过 %1").arg(text);
}

QString ripeningText(const ListRow& row) {
    return ripeningText(row, DateTimeFormatter());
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

QString rowPhrase(const ListRow& row, const QString& time) {
    const QString kind = kindDisplayName(row.gsname);
    // "Me's" would not do: a row of one's own reads as one's own.
    if (row.playerid == QString::fromUtf8(selfTag))
        return QCoreApplication::translate("StealList", "自己的 %1（%2）").arg(kind, time);
    return QCoreApplication::translate("StealList", "%1 的 %2（%3）").arg(row.playerid, kind, time);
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

ListResult StealList::refresh(const QDateTime& now, const Progress& progress) const {
    return rebuild(now, false, progress);
}

ListResult StealList::prune(const QDateTime& now, const Progress& progress) const {
    return rebuild(now, true, progress);
}

// Each row is read once and its ripening parsed once; the rows are written anew in their old id
// order (so the new ids keep that order), and the old ones deleted by id, in one transaction: a
// failure or a kill at any point leaves the list as it was. A ripening that cannot be read
// (written by another tool) leaves its row's minutes as they were and puts the row after the
// readable ones, so one such row does not stop the rebuild of the others. A pruning does not
// write a readable row again whose minutes are not positive. The counts and the sorted view come
// from the rows in hand, not from more statements.
ListResult StealList::rebuild(const QDateTime& now, bool dropExpired,
                              const Progress& progress) const {
    // Reading the rows is about a fifth of the work, writing them the most of it, the final
    // delete the rest.
    constexpr int readShare = 20;
    constexpr int writeShare = 60;
    ProgressSteps steps(progress);
    // The rows a pruning drops are handed back as they were, for an undo.
    const bool keepRemoved = dropExpired && m_kept == RemovedRowsKept::Yes;
    Transaction transaction(m_database);
    std::vector<RebuiltRow> rows;
    QByteArray texts;
    {
        SqliteStatement select(m_database, statements::selectForRebuild);
        while (select.step()) {
            RebuiltRow& row = rows.emplace_back();
            row.id = select.integer(0);
            for (int column = 1; column <= 3; ++column) {
                const qsizetype size = select.size(column);
                row.texts[column - 1] = {texts.size(), size, select.type(column) == SQLITE_BLOB};
                texts.append(select.bytes(column), size);
            }
            const StoredText& tqtime = row.texts[2];
            if (!tqtime.blob)
                row.seconds = storedSeconds(
                    std::string_view(texts.constData() + tqtime.offset, std::size_t(tqtime.size)));
            if (!row.seconds)
                row.keptMinutes.reset(select.copy(4));
            else if (keepRemoved)
                row.minutes = int(select.integer(4));
        }
    }
    steps.reach(readShare);
    ListResult result;
    if (rows.empty()) {
        result.status = noRowsText();
        result.view = ListView{ListOrder::Store, {}, {}};
        return result;
    }
    const qint64 last = rows.back().id;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // Readable rows first, each kind in id order.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const RebuiltRow& row) { return row.seconds.has_value(); });
    std::vector<RebuiltRow*> written;
    written.reserve(rows.size());
    int expired = 0;
    int unreadable = 0;
    LocalTimes local;
    {
        SqliteStatement insert(m_database, statements::insertRebuiltRow);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RebuiltRow& row = rows[i];
            if (row.seconds) {
                const int minutes = remainingMinutes(*row.seconds, nowMs);
                if (dropExpired && minutes <= 0) {
                    if (keepRemoved)
                        result.removed.rows.push_back(listRow(row, texts, local));
                    continue;
                }
                row.minutes = minutes;
                expired += minutes < 0;
                insert.bind(4, qint64(row.minutes));
            } else {
                ++unreadable;
                insert.bind(4, row.keptMinutes.get());
            }
            for (int column = 0; column < 3; ++column) {
                const StoredText& text = row.texts[std::size_t(column)];
                const char* bytes = texts.constData() + text.offset;
                if (text.blob)
                    insert.bindBlob(column + 1, bytes, text.size);
                else
                    insert.bindText(column + 1, bytes, text.size);
            }
            insert.step();
            insert.reset();
            row.id = insert.lastInsertId();
            written.push_back(&row);
            steps.reach(readShare + int(qint64(writeShare) * qint64(i + 1) / qint64(rows.size())));
        }
    }
    SqliteStatement remove(m_database, statements::deleteOldRows);
    remove.bind(1, last);
    remove.step();
    if (!result.removed.rows.empty())
        result.removed.witness = lowestId();
    transaction.commit();
    steps.reach(100);

    const int kept = int(written.size());
    if (dropExpired) {
        result.status =
            withUnreadable(QCoreApplication::translate("StealList", "删除过期数据%n条", nullptr,
                                                       int(rows.size()) - kept),
                           unreadable);
        result.view =
            kept == 0 ? ListView{} : rebuiltView(ListOrder::Store, written, texts, m_viewRows);
    } else {
        // None expired has a text of its own, the same in Chinese, for languages that say
        // "no rows" differently from a count.
        result.status = withUnreadable(
            expired == 0 ? QCoreApplication::translate("StealList", "已有0条数据过期，请清理")
                         : QCoreApplication::translate("StealList", "已有%n条数据过期，请清理",
                                                       nullptr, expired),
            unreadable);
        // The sorted view: by the minutes left, the unreadable rows after the others; each
        // part in store order, which the written order is.
        std::stable_sort(written.begin(), written.end(),
                         [](const RebuiltRow* a, const RebuiltRow* b) {
                             if (a->seconds.has_value() != b->seconds.has_value())
                                 return a->seconds.has_value();
                             return a->seconds && a->minutes < b->minutes;
                         });
        result.view = rebuiltView(ListOrder::Sorted, written, texts, m_viewRows);
    }
    return result;
}

int StealList::expiredCount(const QDateTime& now) const {
    QSqlQuery count = m_database.prepare(QLatin1String(statements::countExpired));
    count.bindValue(QStringLiteral(":limit"), now.toMSecsSinceEpoch() + 30000);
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
    ListView result{order, {}, {}};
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
