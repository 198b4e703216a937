#pragma once

#include "common/DateTimeText.h"
#include "store/Database.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tendrilo {

// One `tqls` row. `tqtime` is in local time (as a fixed offset from UTC, the system zone's at
// that moment); show it with ripeningText(). A ripening SQLite cannot read (written by another
// tool) leaves `tqtime` invalid and is kept in `storedText` as stored.
struct ListRow {
    // Spelled out so that the many rows written with five values need not name the sixth.
    ListRow() = default;
    ListRow(qint64 id, QString playerid, QString gsname, QDateTime tqtime, int alltime,
            QString storedText = {})
        : id(id)
        , playerid(std::move(playerid))
        , gsname(std::move(gsname))
        , tqtime(std::move(tqtime))
        , alltime(alltime)
        , storedText(std::move(storedText)) {}

    qint64 id = 0;
    QString playerid;
    QString gsname;
    QDateTime tqtime;
    int alltime = 0;
    QString storedText;
};

// The row's ripening as the user sees it: the date-time, or the text as stored.
QString ripeningText(const ListRow& row);
// The same for many rows, with one formatter for them all.
QString ripeningText(const ListRow& row, const DateTimeFormatter& formatter);

// The tag as the user sees it: the tag the forecast's rows are stored with ("自己") in the
// current language; any other tag is the user's own and shown as typed.
QString tagDisplayName(const QString& playerid);

// The row as one line for a message: its tag, its kind and `time`, in the current language.
QString rowLine(const ListRow& row, const QString& time);
// The row as words in a sentence: "小红 的 葡萄（14:35:30）", one's own "自己的 葡萄（…）".
QString rowPhrase(const ListRow& row, const QString& time);

// What the list grid shows: nothing (Closed: after adding, clearing, or a pruning that dropped
// every row), the rows in store order, or the rows sorted by remaining minutes (after a
// refresh). The export tells Closed (nothing to do) from an open empty list.
enum class ListOrder { Closed, Store, Sorted };

struct ListView {
    ListOrder order = ListOrder::Closed;
    std::vector<ListRow> rows;
    // Rows left unread (ViewRows::Left): their ids in the view's order, when the operation has
    // them at hand (a rebuild); empty: to be read.
    std::vector<qint64> ids;
};

inline constexpr int placeholderMinutes = 10000;

// The minutes from `now` to `ripening`, rounded to the nearest, an exact half to the even
// neighbour: what a refresh stores, negative once the row is overdue.
qint64 minutesLeft(const QDateTime& ripening, const QDateTime& now);

// The time from `now` to `ripening` as a player reads it: "2小时41分", "35分", "1天3小时",
// "已过 12分" once the ripening has passed, in whole minutes rounded as minutesLeft().
QString timeLeftText(const QDateTime& ripening, const QDateTime& now);

// Rows one operation took out of the list, as they were, so that an undo can put them back.
struct RemovedRows {
    std::vector<ListRow> rows; // in store order
    // A row that stayed (the lowest id left): when it has gone, the list was rebuilt since,
    // and the old ids would put the rows back out of order.
    std::optional<qint64> witness;
};

// The outcome of one list operation, for the list tab to apply.
struct ListResult {
    QString status; // new text of the status line; empty: it stays
    QString notice; // text of a message box titled messages::noticeTitle(); empty: none
    std::optional<ListView> view; // what the grid shows now; nullopt: unchanged
    bool refused = false;         // nothing was changed; status or notice says why
    RemovedRows removed;          // what a deletion took out, when the list keeps it
};

// Told how far a long operation has come, in percent, on the thread that runs it.
using Progress = std::function<void(int percent)>;

// Whether the views the operations give hold their rows (the command line, the export) or
// name only their order, for a window that reads the rows it shows (ListModel).
enum class ViewRows { Read, Left };

// Whether the deletions read the rows they take out (ListResult::removed), for an undo.
enum class RemovedRowsKept { No, Yes };

// The steal order list (`tqls`) and the operations of the list tab and the two "加入列表"
// buttons. Every function throws Error on a database failure; rebuilds run in one
// transaction, so a failure or a kill leaves `tqls` as it was.
class StealList {
public:
    explicit StealList(const Database& database, ViewRows viewRows = ViewRows::Read,
                       RemovedRowsKept kept = RemovedRowsKept::No);

    // One row per due date-time, first harvest first, tag "自己", alltime 10000; an empty
    // list (nothing computed) adds nothing and gives the notice "还未计算时间！".
    ListResult addFromForecast(const QString& kind, const std::vector<QDateTime>& harvests) const;
    // One row for a steal-time result under `tag`.
    ListResult addFromStealTime(const QString& tag, const QString& kind,
                                const QDateTime& ripening) const;
    // Every row in store order; the status line keeps its text.
    ListResult show() const;
    // Remaining minutes of every row measured against `now`; sorted view; counts m < 0.
    ListResult refresh(const QDateTime& now, const Progress& progress = {}) const;
    // Drops the rows with m <= 0 against `now`; the rest get fresh minutes, store order.
    // Both keep an unreadable row as it was, after the others, and count such rows.
    ListResult prune(const QDateTime& now, const Progress& progress = {}) const;
    // How many rows prune(now) would drop.
    int expiredCount(const QDateTime& now) const;
    // What is asked before a pruning drops `count` rows.
    static QString pruneQuestion(int count);
    // The row as stored now; nullopt when it no longer exists.
    std::optional<ListRow> find(qint64 id) const;
    // What is asked before `row` is deleted: the question, then its tag, kind and time.
    static QString deleteQuestion(const ListRow& row);
    // Deletes the highlighted row; nullopt: nothing highlighted. A row that no longer exists
    // deletes nothing and gives missingRow().
    ListResult deleteRow(std::optional<qint64> id) const;
    // A row the user picked is gone: says so and shows the list as it is now.
    ListResult missingRow() const;
    ListResult clear() const;
    // Puts rows a deletion took out back as they were, in one transaction: under their old ids,
    // or under new ones (in their old order, after every row there is) when an id is taken or
    // the list was rebuilt since; `removed` then holds the ids they have now. The view keeps
    // `order` (Closed shows store order).
    ListResult restore(RemovedRows& removed, ListOrder order) const;
    // Takes the rows of `removed` out again (a redo), in one transaction; rows gone meanwhile
    // are left alone. The status line stays.
    ListResult removeAgain(RemovedRows& removed, ListOrder order) const;

    // Every row in store order (the command line's export reads this).
    std::vector<ListRow> storeRows() const;
    // The ids of every row in the order of `order`; none when Closed.
    std::vector<qint64> viewIds(ListOrder order) const;
    // The rows with these ids that still exist, in no particular order.
    std::vector<ListRow> rowsWithIds(const std::vector<qint64>& ids) const;
    // The ids of the rows with the tag, kind and ripening of `row`, lowest first.
    std::vector<qint64> idsOfRowsLike(const ListRow& row) const;
    // The rows that ripen after `after` (to the second) and, when given, no later than
    // `until`, earliest first, rows of one second in store order; the first `limit` of them
    // when given. Reads only those rows; an unreadable one never is.
    std::vector<ListRow> ripeningRows(const QDateTime& after,
                                      const std::optional<QDateTime>& until = std::nullopt,
                                      std::optional<int> limit = std::nullopt) const;
    // What the alarm plans from, read in one query: the first ripening after `now` and the
    // first `limit` rows that ripen after `horizon` (which may lie before `now`), earliest first,
    // rows of one second in store order. Unreadable rows never are among them.
    struct PlanRows {
        std::optional<QDateTime> next;
        std::vector<ListRow> beyond;
    };
    PlanRows planRows(const QDateTime& now, const QDateTime& horizon, int limit) const;
    // Differs from an earlier answer whenever any table may have changed since: through this
    // connection, or committed by another program such as the command line.
    std::pair<qint64, qint64> version() const;

private:
    ListView view(ListOrder order) const;
    std::vector<ListRow> select(const QString& statement) const;
    std::vector<ListRow> read(QSqlQuery& query) const;
    ListResult rebuild(const QDateTime& now, bool dropExpired, const Progress& progress) const;
    std::optional<qint64> lowestId() const;

    const Database& m_database;
    ViewRows m_viewRows;
    RemovedRowsKept m_kept;
};

} // namespace tendrilo
