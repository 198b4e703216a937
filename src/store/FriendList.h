#pragma once

#include "store/Database.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tendrilo {

// One `player` row.
struct Friend {
    qint64 id = 0;
    QString player;
};

// The outcome of one friend editor action, for the editor to apply.
struct FriendResult {
    QString status;                          // new text of the status line; empty: it stays
    QString count;                           // new text of the player count; empty: it stays
    std::optional<std::vector<Friend>> rows; // what the grid shows now; nullopt: unchanged
    bool clearEntry = false;                 // the tag entry is to be emptied
    bool refused = false;                    // nothing was changed; status says why
    // The rows the action changed, as they were before it (the added row as added), for an
    // undo.
    std::vector<Friend> changed;
};

// The friend list (`player`). Every function throws Error on a database failure.
class FriendList {
public:
    explicit FriendList(Database& database);

    // Every row and "记录玩家N名", as the editor opens with them.
    FriendResult all() const;
    // Stores `tag` exactly as typed (no trimming, duplicates kept); an empty tag is refused
    // with "请输入玩家标记！".
    FriendResult add(const QString& tag);
    // The row as stored now; nullopt when it no longer exists.
    std::optional<Friend> find(qint64 id) const;
    // What is asked before `row` is deleted: the question, then its tag.
    static QString deleteQuestion(const Friend& row);
    // Deletes the highlighted row; nullopt: nothing highlighted. A row that no longer exists
    // deletes nothing and gives missingRow().
    FriendResult remove(std::optional<qint64> id);
    // A row the user picked is gone: says so and shows the rows as they are now.
    FriendResult missingRow() const;
    // Deletes every row; the grid shows none and the count reads "玩家记录为0".
    FriendResult removeAll();
    // An edit of a tag in place in the grid; empty tags and vanished rows are refused as above.
    FriendResult rename(qint64 id, const QString& tag);

    // Puts rows back as they were, in one transaction: under their old ids, or under new ones
    // when an id is taken; `rows` then holds the ids they have now. Says how many came back.
    FriendResult restore(std::vector<Friend>& rows);
    // Deletes these rows again (an undone add, a redone delete), in one transaction; rows gone
    // meanwhile are left alone. The status line stays.
    FriendResult removeRows(const std::vector<Friend>& rows);

    std::vector<Friend> rows() const;
    // The tags in table order, duplicates included, for the tag picker.
    QStringList tags() const;

    static QString countText(qsizetype count);

private:
    Database& m_database;
};

} // namespace tendrilo
