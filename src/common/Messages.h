#pragma once

#include <QCoreApplication>
#include <QString>

// Texts that more than one window or list operation shows, so they read the same everywhere.
namespace tendrilo::messages {

// The title of the notices after "加入列表" and of a forecast without a kind.
inline QString noticeTitle() {
    return QCoreApplication::translate("Messages", "友情提示");
}

// A clicked row that another operation deleted meanwhile.
inline QString staleRowMessage() {
    return QCoreApplication::translate("Messages", "该记录已不存在，请重新选择！");
}

// Asked before rows of a list are deleted; deleting one row names it below the question.
inline QString deleteRowQuestion() {
    return QCoreApplication::translate("Messages", "确定要删除该条记录吗？");
}

// The question about one row, followed by what the user knows it by.
inline QString deleteRowQuestion(const QString& question, const QString& row) {
    return question + QStringLiteral("\n\n") + row;
}

// "删除" with no row highlighted.
inline QString noRowChosenMessage() {
    return QCoreApplication::translate("Messages", "请选择好要删除的记录！");
}

inline QString rowDeletedMessage() {
    return QCoreApplication::translate("Messages", "删除记录成功！");
}

inline QString listClearedMessage() {
    return QCoreApplication::translate("Messages", "清空记录成功！");
}

// The same two for the friend list: the Chinese is the same, but a row there is a friend, and
// the other languages say so ("Friend removed.").
inline QString friendDeletedMessage() {
    return QCoreApplication::translate("FriendList", "删除记录成功！");
}

inline QString friendsClearedMessage() {
    return QCoreApplication::translate("FriendList", "清空记录成功！");
}

// The title of the question before rows are deleted, and its button that deletes them.
inline QString deleteRowTitle() {
    return QCoreApplication::translate("Messages", "删除记录");
}

inline QString deleteAction() {
    return QCoreApplication::translate("Messages", "删除");
}

// The title of the question before every row of a list is deleted, also its button.
inline QString deleteAllTitle() {
    return QCoreApplication::translate("Messages", "全部删除");
}

// After an undo put `count` deleted rows back; `renumbered`: under new ids, since the list
// changed in a way their old ids would clash with.
inline QString restoredMessage(qsizetype count, bool renumbered) {
    return renumbered
               ? QCoreApplication::translate("Messages",
                                             "已恢复 %n 条记录（列表已有改动，记录用了新编号）",
                                             nullptr, int(count))
               : QCoreApplication::translate("Messages", "已恢复 %n 条记录", nullptr, int(count));
}

// After an undo or a redo of the step the user knows as `step`.
inline QString undoneMessage(const QString& step) {
    return QCoreApplication::translate("Messages", "已撤销：%1").arg(step);
}
inline QString redoneMessage(const QString& step) {
    return QCoreApplication::translate("Messages", "已重做：%1").arg(step);
}

// Asked before every row of a list is deleted.
inline QString deleteAllQuestion() {
    return QCoreApplication::translate("Messages", "确定要删除所有记录吗？");
}

} // namespace tendrilo::messages
