/*
 * Runs prepared statements directly on the SQLite handle that Qt's driver already holds, so they
 * take part in whatever transaction is open on that connection. The constructor prepares, then
 * values are bound, step() runs, columns are read, and reset() readies another round. Result codes
 * go through check(), which turns a failure into the Error that Database builds. Parameters count
 * from 1, columns from 0.
 */
#include "store/SqliteStatement.h"

#include "store/Database.h"

#include <QCoreApplication>
#include <QSqlDriver>

#include <sqlite3.h>

#include <new>

namespace tendrilo {

namespace {

// The connection's handle, as Qt's SQLite driver hands it out.
sqlite3* connectionHandle(Database& database) {
    if (!database.isOpen())
        throw Error(database.openError());
    const QVariant handle = database.connection().driver()->handle();
    // The type name is compared before the cast below: the QVariant holds the pointer itself, so
    // constData() is the address of a sqlite3*.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw Error(QCoreApplication::translate("Database", "缺少 SQLite 驱动"));
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

SqliteStatement::SqliteStatement(Database& database, const char* statement)
    : m_connection(connectionHandle(database)) {
    // On failure SQLite leaves m_statement null, so nothing leaks although a throwing constructor
    // skips the destructor.
    check(sqlite3_prepare_v2(m_connection, statement, -1, &m_statement, nullptr));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

void SqliteStatement::check(int code) const {
    if (code == SQLITE_OK)
        return;
    // The statement is null when preparing failed; the SQL text is then left empty.
    throw Database::sqliteFailure(
        sqlite3_extended_errcode(m_connection), QString::fromUtf8(sqlite3_errmsg(m_connection)),
        m_statement ? QString::fromUtf8(sqlite3_sql(m_statement)) : QString());
}

bool SqliteStatement::step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    // SQLITE_ROW and SQLITE_DONE are not SQLITE_OK, so check() would throw on them.
    if (code != SQLITE_DONE)
        check(code);
    return false;
}

void SqliteStatement::reset() {
    // A failed step was reported already; reset() only repeats its code.
    sqlite3_reset(m_statement);
}

void SqliteStatement::bind(int parameter, qint64 value) {
    check(sqlite3_bind_int64(m_statement, parameter, value));
}

void SqliteStatement::bind(int parameter, const sqlite3_value* value) {
    check(sqlite3_bind_value(m_statement, parameter, value));
}

void SqliteStatement::bindText(int parameter, const char* text, qsizetype size) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying; the rebuild therefore fills its
    // text buffer completely before the first bind.
    check(sqlite3_bind_text64(m_statement, parameter, text, sqlite3_uint64(size), SQLITE_STATIC,
                              SQLITE_UTF8));
}

void SqliteStatement::bindBlob(int parameter, const char* bytes, qsizetype size) {
    check(sqlite3_bind_blob64(m_statement, parameter, bytes, sqlite3_uint64(size), SQLITE_STATIC));
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

int SqliteStatement::type(int column) const {
    return sqlite3_column_type(m_statement, column);
}

// A NULL column or an empty blob gives a null pointer, with size() 0.
const char* SqliteStatement::bytes(int column) const {
    // Text first: asking for the size before it could convert the value and move it.
    const void* blob = sqlite3_column_type(m_statement, column) == SQLITE_BLOB
                           ? sqlite3_column_blob(m_statement, column)
                           : sqlite3_column_text(m_statement, column);
    return static_cast<const char*>(blob);
}

qsizetype SqliteStatement::size(int column) const {
    return sqlite3_column_bytes(m_statement, column);
}

sqlite3_value* SqliteStatement::copy(int column) const {
    sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(m_statement, column));
    // Null here means memory ran out.
    if (!value)
        throw std::bad_alloc();
    return value;
}

int SqliteStatement::changes() const {
    return sqlite3_changes(m_connection);
}

// Kept per connection, so read it before another insert there.
qint64 SqliteStatement::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_connection);
}

} // namespace tendrilo
