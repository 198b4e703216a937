#include "cli/StoreCommands.h"

#include "common/DateTimeText.h"
#include "friends/FriendList.h"
#include "store/StealList.h"

namespace tendrilo::cli {

namespace {

const QString listUsage = QStringLiteral(
    "tendrilo list [--refresh | --prune] [--at WHEN] | list --delete ID | list --clear");
const QString friendsUsage = QStringLiteral("tendrilo friends [--add TAG | --delete ID | --clear]");

qint64 takeId(const QString& text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("ID 不是整数：%1").arg(text));
    return id;
}

// At most one of the given options may be present.
void requireAtMostOne(std::initializer_list<bool> present, const QString& usage) {
    if (std::count(present.begin(), present.end(), true) > 1)
        throw Error(QStringLiteral("用法：%1").arg(usage));
}

// A refused operation changed nothing; its reason is the command's error.
int printList(Context& context, const ListResult& result) {
    if (result.refused)
        throw Error(result.status);
    if (result.view) {
        for (const ListRow& row : result.view->rows)
            context.out << row.id << '\t' << row.playerid << '\t' << row.gsname << '\t'
                        << dateTimeText(row.tqtime) << '\t' << row.alltime << '\n';
    }
    if (!result.status.isEmpty())
        context.out << result.status << '\n';
    return 0;
}

int printFriends(Context& context, const FriendResult& result) {
    if (result.refused)
        throw Error(result.status);
    if (result.rows) {
        for (const Friend& row : *result.rows)
            context.out << row.id << '\t' << row.player << '\n';
    }
    if (!result.count.isEmpty())
        context.out << result.count << '\n';
    if (!result.status.isEmpty())
        context.out << result.status << '\n';
    return 0;
}

} // namespace

int runList(Context& context) {
    Arguments& args = context.args;
    const bool refresh = args.takeFlag(QStringLiteral("--refresh"));
    const bool prune = args.takeFlag(QStringLiteral("--prune"));
    const bool clear = args.takeFlag(QStringLiteral("--clear"));
    const std::optional<QString> deleteText = args.takeValue(QStringLiteral("--delete"));
    requireAtMostOne({refresh, prune, clear, deleteText.has_value()}, listUsage);
    // --at only means something to the refresh and the pruning; elsewhere expectEnd refuses it.
    const QDateTime now = refresh || prune ? args.takeMoment(context.clock) : QDateTime();
    args.expectEnd(listUsage);
    const std::optional<qint64> id =
        deleteText ? std::optional<qint64>(takeId(*deleteText)) : std::nullopt;

    return withDatabase(context, [&](const Database& database) {
        const StealList list(database);
        if (refresh)
            return printList(context, list.refresh(now));
        if (prune)
            return printList(context, list.prune(now));
        if (clear)
            return printList(context, list.clear());
        if (id) {
            return printList(context, list.deleteRow(id));
        }
        return printList(context, list.show());
    });
}

int runFriends(Context& context) {
    Arguments& args = context.args;
    const std::optional<QString> tag = args.takeValue(QStringLiteral("--add"));
    const std::optional<QString> deleteText = args.takeValue(QStringLiteral("--delete"));
    const bool clear = args.takeFlag(QStringLiteral("--clear"));
    requireAtMostOne({tag.has_value(), deleteText.has_value(), clear}, friendsUsage);
    args.expectEnd(friendsUsage);
    const std::optional<qint64> id =
        deleteText ? std::optional<qint64>(takeId(*deleteText)) : std::nullopt;

    return withDatabase(context, [&](const Database& database) {
        const FriendList friends(database);
        if (tag)
            return printFriends(context, friends.add(*tag));
        if (id)
            return printFriends(context, friends.remove(id));
        if (clear)
            return printFriends(context, friends.removeAll());
        return printFriends(context, friends.open());
    });
}

void addStealResultToList(Context& context, const QString& tag, const QString& kind,
                          const QDateTime& ripening) {
    withDatabase(context, [&](const Database& database) {
        context.out << StealList(database).addFromStealTime(tag, kind, ripening).notice << '\n';
        return 0;
    });
}

} // namespace tendrilo::cli
