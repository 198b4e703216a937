/*
 * Carries out the friend editor's actions on the `player` table and gives back each outcome as a
 * FriendResult, in which an unset field leaves that part of the editor as it is. An action that
 * has to look before it writes does both inside one Transaction, so no other program can change
 * the table in between, and a return before commit() rolls back. After a successful change the
 * grid's rows are read afresh from the table, except when it was just emptied. Input that can be
 * refused without the database is turned away before the write lock is taken. Database failures
 * pass through as exceptions.
 */
#include "store/FriendList.h"

#include "common/Messages.h"

#include <QCoreApplication>
#include <QVariant>

namespace tendrilo {

namespace {

QString emptyTagText() {
    return QCoreApplication::translate("FriendList", "请输入玩家标记！");
}

// Leaves `rows` and `count` unset, so the grid and the player count stay as they are unless the
// caller fills them in.
FriendResult refusal(const QString& status) {
    FriendResult result;
    result.status = status;
    result.refused = true;
    return result;
}

} // namespace

FriendList::FriendList(Database& database)
    : m_database(database) {}

QString FriendList::countText(qsizetype count) {
    return QCoreApplication::translate("FriendList", "记录玩家%n名", nullptr, int(count));
}

FriendResult FriendList::all() const {
    FriendResult result;
    result.rows = rows();
    result.count = countText(qsizetype(result.rows->size()));
    return result;
}

FriendResult FriendList::add(const QString& tag) {
    if (tag.isEmpty())
        return refusal(emptyTagText());
    QSqlQuery insert =
        m_database.prepare(QStringLiteral("insert into player (player) values(:wjbj)"));
    insert.bindValue(QStringLiteral(":wjbj"), boundText(tag));
    Database::exec(insert);
    // Read before finish(), which makes the query inactive and the id unavailable.
    const qint64 id = insert.lastInsertId().toLongLong();
    insert.finish();
    FriendResult result = all();
    result.status = QCoreApplication::translate("FriendList", "添加成功！");
    result.changed = {{id, tag}};
    return result;
}

FriendResult FriendList::remove(std::optional<qint64> id) {
    if (!id)
        return refusal(messages::noRowChosenMessage());
    Transaction transaction(m_database);
    // Read before the delete, because `changed` must hold the whole row for an undo and the caller
    // passes just its id.
    std::optional<Friend> removed = find(*id);
    if (!removed || !m_database.deleteById(KeyedTable::Friends, *id))
        return missingRow();
    transaction.commit();
    FriendResult result = all();
    result.changed = {std::move(*removed)};
    // The same Chinese as the steal order list's; other languages speak of a friend.
    result.status = messages::friendDeletedMessage();
    result.clearEntry = true;
    return result;
}

// Also called with a transaction open: the early return in remove() and rename() then rolls back,
// and nothing had been changed.
FriendResult FriendList::missingRow() const {
    FriendResult result = all();
    result.status = messages::staleRowMessage();
    result.refused = true;
    return result;
}

std::optional<Friend> FriendList::find(qint64 id) const {
    QSqlQuery query =
        m_database.prepare(QStringLiteral("select id,player from player where id=:sid"));
    query.bindValue(QStringLiteral(":sid"), id);
    Database::exec(query);
    if (!query.next())
        return std::nullopt;
    return Friend{query.value(0).toLongLong(), query.value(1).toString()};
}

QString FriendList::deleteQuestion(const Friend& row) {
    return messages::deleteRowQuestion(
        QCoreApplication::translate("FriendList", "确定要删除该记录吗？"), row.player);
}

FriendResult FriendList::removeAll() {
    FriendResult result;
    Transaction transaction(m_database);
    // Read under the same write lock as the delete, so `changed` holds exactly the rows that go.
    result.changed = rows();
    m_database.run(QStringLiteral("delete from player"));
    transaction.commit();
    result.status = messages::friendsClearedMessage();
    result.count = QCoreApplication::translate("FriendList", "玩家记录为0");
    // An empty vector, not nullopt, which would leave the deleted rows on display.
    result.rows = std::vector<Friend>{};
    return result;
}

FriendResult FriendList::rename(qint64 id, const QString& tag) {
    // The grid shows the stored tag again in place of the refused edit.
    if (tag.isEmpty()) {
        FriendResult result = refusal(emptyTagText());
        result.rows = rows();
        return result;
    }
    Transaction transaction(m_database);
    std::optional<Friend> before = find(id);
    if (!before)
        return missingRow();
    QSqlQuery update =
        m_database.prepare(QStringLiteral("update player set player=:wjbj where id=:sid"));
    update.bindValue(QStringLiteral(":wjbj"), boundText(tag));
    update.bindValue(QStringLiteral(":sid"), id);
    Database::exec(update);
    update.finish();
    transaction.commit();
    // The status and count texts stay empty: a rename alters neither the number of players nor the
    // status line.
    FriendResult result;
    result.rows = rows();
    result.changed = {std::move(*before)};
    return result;
}

// One taken id gives all the rows new ids, so old and new ids do not mix within one restore: with
// 4 and 7 to put back and 7 in use, 4 is renumbered too. The ids are all checked before the first
// insert, and the write lock keeps the free ones free until commit().
FriendResult FriendList::restore(std::vector<Friend>& rows) {
    Transaction transaction(m_database);
    bool renumbered = false;
    for (const Friend& row : rows)
        renumbered = renumbered || find(row.id).has_value();
    QSqlQuery insert =
        m_database.prepare(QStringLiteral("insert into player (id,player) values(:sid,:wjbj)"));
    for (Friend& row : rows) {
        // A null id lets SQLite pick one.
        insert.bindValue(QStringLiteral(":sid"), renumbered ? QVariant() : QVariant(row.id));
        insert.bindValue(QStringLiteral(":wjbj"), boundText(row.player));
        Database::exec(insert);
        // Written back to the caller's row, so that a later removeRows() with the same vector
        // finds the rows under the ids they have now.
        row.id = insert.lastInsertId().toLongLong();
    }
    insert.finish();
    transaction.commit();
    FriendResult result = all();
    result.status = messages::restoredMessage(qsizetype(rows.size()), renumbered);
    return result;
}

// A false from deleteById() is ignored, so a row that is already gone does not stop the others.
// `changed` stays empty, since the caller holds these rows already.
FriendResult FriendList::removeRows(const std::vector<Friend>& rows) {
    Transaction transaction(m_database);
    for (const Friend& row : rows)
        m_database.deleteById(KeyedTable::Friends, row.id);
    transaction.commit();
    return all();
}

std::vector<Friend> FriendList::rows() const {
    // The order by id gives the grid and tags() the same sequence.
    return m_database.rows(QStringLiteral("select id,player from player order by id"),
                           [](const QSqlQuery& row) {
                               return Friend{row.value(0).toLongLong(), row.value(1).toString()};
                           });
}

QStringList FriendList::tags() const {
    QStringList tags;
    for (const Friend& row : rows())
        tags.append(row.player);
    return tags;
}

} // namespace tendrilo
