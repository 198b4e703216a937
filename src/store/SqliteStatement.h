#pragma once

#include <QString>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace tendrilo {

class Database;

// A statement run through SQLite's own interface on the connection a Database opened, for the
// loops over every row of the list: QtSql turns each value of each row into a QVariant, which
// cost the list's rebuild more than SQLite's own work. Every call is checked; a failure throws
// Error with the same texts as Database::exec().
class SqliteStatement {
public:
    SqliteStatement(Database& database, const char* statement);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The next row of a query: false once there is none. A statement that writes runs to its
    // end at the first call.
    bool step();
    // Ready to run again with new values; the values bound stay until bound anew.
    void reset();
    void bind(int parameter, qint64 value);
    // A copy of a value read (sqlite3_value_dup), with its type: SQLite converts nothing.
    void bind(int parameter, const sqlite3_value* value);
    // Text or a blob that stays where it is until the statement runs.
    void bindText(int parameter, const char* text, qsizetype size);
    void bindBlob(int parameter, const char* bytes, qsizetype size);

    // The columns of the current row; the text and the blob stay valid until the next step().
    qint64 integer(int column) const;
    int type(int column) const;
    const char* bytes(int column) const;
    qsizetype size(int column) const;
    // The column's value, for bind() after the row has gone; freed with sqlite3_value_free().
    sqlite3_value* copy(int column) const;

    // The rows the last statement that wrote changed, and the id it gave the last row.
    int changes() const;
    qint64 lastInsertId() const;

private:
    void check(int code) const;

    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace tendrilo
