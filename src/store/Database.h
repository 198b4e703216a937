#pragma once

#include "common/Error.h"
#include "common/InstallLayout.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tendrilo {

// The tables whose rows the user picks by their id: the steal order list and the friend list.
enum class KeyedTable { List, Friends };

// The program's one SQLite file, opened through its own named connection. The file is opened
// (and, when new, given its tables) on first use, not on construction, so the window shows before
// the driver and the file are loaded. Nothing throws on opening: a file that cannot be opened, is
// not a regular file (a device, a named pipe, a folder) or is not a database of this program, is
// left untouched, isOpen() is false, and every later statement throws Error with openError(), so
// each operation reports the same reason.
class Database {
public:
    static constexpr int schemaVersion = 1;

    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // `database/dbtou.db` beside the program when the program is not installed and that folder
    // exists or can be made there and is writable; otherwise the same name under the user's
    // application data folder.
    static QString defaultPath();
    // The same for a program in `programFolder`, installed as `layout` says.
    static QString defaultPathFor(const QString& programFolder, const InstallLayout& layout);

    // Both open the file if nothing has yet.
    bool isOpen() { return openError().isEmpty(); }
    const QString& openError();
    const QString& path() const { return m_path; }

    // A statement ready for binding (named parameters such as :sid).
    QSqlQuery prepare(const QString& statement);
    // Runs a prepared statement. Error: a first line in Chinese naming a cause the user can
    // act on (read-only file, another program holding the lock, full disk, the file deleted or
    // replaced while open, a damaged file), SQLite's own text after it; the statement goes to
    // the log only.
    static void exec(QSqlQuery& query);
    // The same Error for a statement run through SQLite's own interface: its extended result
    // code and message.
    static Error sqliteFailure(int code, const QString& message, const QString& statement);
    // prepare() and exec() of a statement without parameters.
    QSqlQuery run(const QString& statement);
    // Deletes the row of `table` whose id is `id`; false when there is no such row (another
    // program deleted it, or a rebuild of the list gave every row a new id).
    bool deleteById(KeyedTable table, qint64 id);

    // Runs a prepared select and turns each row into a value with `read`. A step that fails
    // ends the rows as the last one would, so this checks for it: Error, as exec().
    template <typename Read> static auto rows(QSqlQuery& query, Read&& read) {
        exec(query);
        std::vector<std::invoke_result_t<Read&, const QSqlQuery&>> result;
        while (query.next())
            result.push_back(read(std::as_const(query)));
        checkFinished(query);
        return result;
    }
    // The same for a statement without parameters.
    template <typename Read> auto rows(const QString& statement, Read&& read) {
        QSqlQuery query = prepare(statement);
        return rows(query, std::forward<Read>(read));
    }

    QSqlDatabase connection();

    // What became of the file since it was opened: another program may delete it, or put
    // another file in its place (`mv other.db dbtou.db`), while the connection still reads the
    // old one. Same while nothing is open.
    enum class FileState { Same, Replaced, Deleted };
    FileState fileState() const;
    // Lets go of the file open now; the next statement opens whatever is at the path then.
    void reopen();

private:
    void ensureOpen();
    void open();
    void createSchema();
    void addTimeIndex();
    static void checkFinished(const QSqlQuery& query);

    QString m_path;
    QString m_connectionName;
    bool m_openTried = false;
    QString m_openError;
    // The device and inode of the file opened: the identity of the file, whatever its name.
    std::optional<std::pair<quint64, quint64>> m_fileId;
};

// Rolls back unless commit() ran, so an exception or an early return leaves the tables as
// they were. It takes the write lock at the start (BEGIN IMMEDIATE): a transaction that read
// first and then had to wait for another copy's write lock would fail at once as "locked"
// instead of waiting for the busy timeout.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_database;
    bool m_done = false;
};

// A text parameter as bound: a null QString would be stored as NULL, so it becomes ''.
QString boundText(const QString& text);

// `tqtime` as stored: ISO 8601 in UTC, whole seconds ("2024-03-02T01:15:30Z").
QString storedTime(const QDateTime& moment);

// The moment a stored `tqtime` text names, in seconds since the epoch, read exactly as the
// list's statements read it: only text in the form storedTime() writes, its fields in their
// ranges; nullopt otherwise. Like SQLite, it takes "2024-02-30T00:00:00Z" for March 1 and an
// hour 24 for the next day.
std::optional<qint64> storedSeconds(std::string_view text);

} // namespace tendrilo
