#pragma once

#include <QString>

// Texts that more than one window or list operation shows, so they read the same everywhere.
namespace tendrilo::messages {

// The title of the notices after "加入列表" and of a forecast without a kind.
inline QString noticeTitle() {
    return QStringLiteral("友情提示");
}

// A clicked row that another operation deleted meanwhile.
inline QString staleRowMessage() {
    return QStringLiteral("该记录已不存在，请重新选择！");
}

// Asked before every row of a list is deleted.
inline QString deleteAllQuestion() {
    return QStringLiteral("确定要删除所有记录吗？");
}

} // namespace tendrilo::messages
