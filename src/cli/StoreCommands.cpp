/*
 * Runs the commands on the steal order list and the friend list, and lets the steal command add
 * its result to the former. runList and runFriends first read their words, then open the database
 * through withDatabase, carry out one operation and hand its result to printList or printFriends.
 * Those turn a refusal into an Error, and otherwise write tab-separated rows, with stored text
 * passed through printable, followed by the status. Without an option that picks an operation, the
 * command lists what is stored.
 */
#include "cli/StoreCommands.h"

#include "cli/CommandLineText.h"
#include "cli/TerminalProgress.h"
#include "growth/KindNames.h"
#include "store/FriendList.h"
#include "store/StealList.h"

namespace tendrilo::cli {

namespace {

// The whole word has to be a decimal number: "12x", an empty word and a number too large for 64
// bits all end in the Error. Zero and negative numbers pass and go on to the store's own
// operation.
qint64 takeId(const QString& text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok)
        throw Error(CommandLine::tr("ID 不是整数：%1").arg(text));
    return id;
}

// Whether a character reorders the text around it in the terminal: the bidirectional embeddings,
// overrides and isolates, which a tag could use to make a line read other than it is.
bool reordersText(uint code) {
    return (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

// Stored text as one line that cannot drive the terminal: control characters (a line break, a
// tab, an escape sequence's start) and the bidirectional controls are written as C escapes,
// and so is the backslash, so that the printed text reads back unambiguously. The stored text
// stays as it is.
QString printable(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    // Goes through the UTF-16 units one by one. The halves of a surrogate pair are not in the
    // category Other_Control, so a character such as an emoji is copied unchanged.
    for (const QChar character : text) {
        const uint code = character.unicode();
        switch (code) {
        case '\\':
            shown += QStringLiteral("\\\\");
            break;
        case '\n':
            shown += QStringLiteral("\\n");
            break;
        case '\t':
            shown += QStringLiteral("\\t");
            break;
        case '\r':
            shown += QStringLiteral("\\r");
            break;
        default:
            if (character.category() != QChar::Other_Control && !reordersText(code))
                shown += character;
            else if (code < 0x80)
                shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
            else
                shown += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

// A refused operation changed nothing; its reason is the command's error.
int printList(Context& context, const ListResult& result) {
    if (result.refused)
        throw Error(result.status);
    if (result.view) {
        // The formatter works out the locale's date and time formats when it is built, so one
        // serves all the rows.
        const DateTimeFormatter formatter;
        for (const ListRow& row : result.view->rows)
            context.out << row.id << '\t' << printable(tagDisplayName(row.playerid)) << '\t'
                        << printable(kindDisplayName(row.gsname)) << '\t'
                        << printable(ripeningText(row, formatter)) << '\t' << row.alltime << '\n';
    }
    if (!result.status.isEmpty())
        context.out << result.status << '\n';
    return 0;
}

int printFriends(Context& context, const FriendResult& result) {
    if (result.refused)
        throw Error(result.status);
    // Rows, count and status are independent: a part that is absent or empty prints no line.
    if (result.rows) {
        for (const Friend& row : *result.rows)
            context.out << row.id << '\t' << printable(row.player) << '\n';
    }
    if (!result.count.isEmpty())
        context.out << result.count << '\n';
    if (!result.status.isEmpty())
        context.out << result.status << '\n';
    return 0;
}

} // namespace

int runList(Context& context) {
    const Arguments& args = context.args;
    args.requireAtMostOne({QStringLiteral("refresh"), QStringLiteral("prune"),
                           QStringLiteral("clear"), QStringLiteral("delete")});
    const bool refresh = args.isSet(QStringLiteral("refresh"));
    const bool prune = args.isSet(QStringLiteral("prune"));
    const bool clear = args.isSet(QStringLiteral("clear"));
    const std::optional<QString> deleteText = args.value(QStringLiteral("delete"));
    // --at only means something to the refresh and the pruning.
    if (args.isSet(QStringLiteral("at")) && !refresh && !prune)
        throw args.usageError(CommandLine::tr("--at 只与 --refresh 或 --prune 一起用"));
    // The clock or --at is consulted just for the two operations that take a moment; otherwise
    // `now` stays invalid and is not used.
    const QDateTime now = refresh || prune ? args.moment(context.clock) : QDateTime();
    args.positionals({});
    // Parsed here rather than in the lambda, so a malformed id ends the command before the
    // database is opened.
    const std::optional<qint64> id =
        deleteText ? std::optional<qint64>(takeId(*deleteText)) : std::nullopt;

    return withDatabase(context, [&](Database& database) {
        StealList list(database);
        if (refresh || prune) {
            // Optional because it is filled inside the block, which must close before printList
            // runs: the end of `progress` erases its line on stderr, and the rows or the Error
            // then follow.
            std::optional<ListResult> result;
            {
                TerminalProgress progress(context.err,
                                          refresh ? CommandLine::tr("正在刷新列表…")
                                                  : CommandLine::tr("正在删除过期记录…"),
                                          TerminalProgress::stderrIsTerminal());
                const auto update = [&progress](int percent) { progress.update(percent); };
                result = refresh ? list.refresh(now, update) : list.prune(now, update);
            }
            return printList(context, *result);
        }
        if (clear)
            return printList(context, list.clear());
        // Tests whether --delete was given, not the number: an id of 0 still reaches deleteRow
        // instead of falling through to the listing.
        if (id) {
            return printList(context, list.deleteRow(id));
        }
        return printList(context, list.inStoreOrder());
    });
}

int runFriends(Context& context) {
    const Arguments& args = context.args;
    args.requireAtMostOne(
        {QStringLiteral("add"), QStringLiteral("delete"), QStringLiteral("clear")});
    const std::optional<QString> tag = args.value(QStringLiteral("add"));
    const std::optional<QString> deleteText = args.value(QStringLiteral("delete"));
    const bool clear = args.isSet(QStringLiteral("clear"));
    args.positionals({});
    const std::optional<qint64> id =
        deleteText ? std::optional<qint64>(takeId(*deleteText)) : std::nullopt;

    return withDatabase(context, [&](Database& database) {
        FriendList friends(database);
        // At most one of the three options gets this far, so the order of these tests does not
        // matter.
        if (tag)
            return printFriends(context, friends.add(*tag));
        if (id)
            return printFriends(context, friends.remove(id));
        if (clear)
            return printFriends(context, friends.removeAll());
        return printFriends(context, friends.all());
    });
}

void addStealResultToList(Context& context, const QString& tag, const QString& kind,
                          const QDateTime& ripening) {
    // The steal command has printed its calculation by now, so a database that fails to open still
    // leaves those lines on the output. The 0 is there because withDatabase returns what the work
    // returns; it is dropped here.
    withDatabase(context, [&](Database& database) {
        context.out << StealList(database).addFromStealTime(tag, kind, ripening).notice << '\n';
        return 0;
    });
}

} // namespace tendrilo::cli
