#include "store/Database.h"

#include "common/DateTimeText.h"
#include "common/FileKind.h"
#include "common/InstallLayout.h"
#include "common/Log.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>

#include <sys/stat.h>

namespace tendrilo {

namespace {

const QString fileName = QStringLiteral("dbtou.db");

QString connectionNameForNewDatabase() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("tendrilo-%1").arg(counter.fetchAndAddRelaxed(1));
}

// SQLite's result codes whose cause the user can act on. Qt passes on the extended code as the
// native error code; its low byte is the primary one.
enum SqliteCode {
    SqliteError = 1,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteNotADatabase = 26,
    // A write to a file that was deleted or replaced since it was opened.
    SqliteReadOnlyMoved = SqliteReadOnly | (4 << 8),
};

int primaryCode(const QSqlError& error) {
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLite's own message; Qt's text around it ("Unable to fetch row") adds nothing for the user.
QString technicalText(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

QString cause(const QSqlError& error) {
    if (error.nativeErrorCode().toInt() == SqliteReadOnlyMoved)
        return QCoreApplication::translate("Database", "数据库文件已被删除或替换");
    switch (primaryCode(error)) {
    case SqliteBusy:
    case SqliteLocked:
        return QCoreApplication::translate("Database", "数据库正被另一个程序使用，请稍后再试");
    case SqliteReadOnly:
        return QCoreApplication::translate("Database", "数据库文件只读");
    case SqliteFull:
        return QCoreApplication::translate("Database", "磁盘已满");
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return QCoreApplication::translate("Database", "数据库文件已损坏");
    default:
        return QCoreApplication::translate("Database", "数据库错误");
    }
}

// A first line naming the cause, SQLite's own text after it. The user reads the message once,
// where the error is reported; the statement goes to the log, which shows it on request
// (QT_LOGGING_RULES="tendrilo.info=true").
Error failure(const QSqlError& error, const QString& statement) {
    const QString message = cause(error) + QLatin1Char('\n') + technicalText(error);
    if (!statement.isEmpty())
        qCInfo(lcTendrilo).noquote() << message + QStringLiteral("\nstatement: ") + statement;
    return Error(message);
}

// SQLite would accept any file and only fail on the first read; checking the header first
// means nothing is ever written to a file of another kind.
bool looksLikeSqlite(const QString& path, QString* reason) {
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    static const QByteArray magic("SQLite format 3\0", 16);
    if (file.read(magic.size()) != magic) {
        *reason = QCoreApplication::translate("Database", "不是数据库文件");
        return false;
    }
    return true;
}

std::optional<std::pair<quint64, quint64>> fileIdentity(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return std::pair(quint64(status.st_dev), quint64(status.st_ino));
}

bool usableFolder(const QString& folder) {
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

} // namespace

Database::Database(const QString& path)
    : m_path(path)
    , m_connectionName(connectionNameForNewDatabase()) {}

const QString& Database::openError() {
    ensureOpen();
    return m_openError;
}

void Database::ensureOpen() {
    if (m_openTried)
        return;
    // Set first: open() runs statements through prepare(), which comes back here.
    m_openTried = true;
    try {
        open();
    } catch (const Error& error) {
        m_openError = QCoreApplication::translate("Database", "无法打开数据库 %1：%2")
                          .arg(m_path, error.message());
        m_fileId.reset();
        QSqlDatabase::database(m_connectionName, false).close();
    }
}

Database::~Database() {
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString Database::defaultPath() {
    return defaultPathFor(QCoreApplication::applicationDirPath(), InstallLayout::compiledIn());
}

// An installed program never writes beside itself: its folder is /usr/bin or the like, shared by
// every user and writable only by root, who would otherwise leave a /usr/bin/database behind.
// Only a build tree or a portable copy keeps its database in `database/` beside the program.
QString Database::defaultPathFor(const QString& programFolder, const InstallLayout& layout) {
    if (!layout.isInstalledAt(programFolder)) {
        const QString beside = programFolder + QStringLiteral("/database");
        if (usableFolder(beside))
            return beside + QLatin1Char('/') + fileName;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data + QLatin1Char('/') + fileName;
}

void Database::open() {
    // Before anything opens it: SQLite would take /dev/null for a new database and leave a
    // journal beside it, and reading a named pipe would wait for a writer.
    if (const std::optional<QString> kind = notARegularFile(m_path))
        throw Error(*kind);
    QString reason;
    if (!looksLikeSqlite(m_path, &reason))
        throw Error(reason);

    QSqlDatabase connection =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!connection.isValid())
        throw Error(QCoreApplication::translate("Database", "缺少 SQLite 驱动"));
    connection.setDatabaseName(m_path);
    // A second running copy waits for the other's transaction instead of failing at once, and
    // long enough for the longest one: a rebuild of a million rows under load, some seconds.
    // Only a copy that holds the file far longer (stopped in a debugger) makes a write fail.
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
    if (!connection.open())
        throw failure(connection.lastError(), QString());
    m_fileId = fileIdentity(m_path);

    const auto number = [this](const QString& statement) {
        return rows(statement, [](const QSqlQuery& row) { return row.value(0).toInt(); }).at(0);
    };
    const int version = number(QStringLiteral("PRAGMA user_version"));
    if (version > schemaVersion)
        throw Error(
            QCoreApplication::translate("Database", "数据库版本 %1 比本程序新").arg(version));
    if (version == 0) {
        if (number(QStringLiteral("SELECT count(*) FROM sqlite_master")) != 0)
            throw Error(QCoreApplication::translate("Database", "这是别的程序的数据库"));
        createSchema();
    }
    addTimeIndex();
}

void Database::createSchema() {
    Transaction transaction(*this);
    run(QStringLiteral("CREATE TABLE tqls (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "playerid TEXT NOT NULL, gsname TEXT NOT NULL, tqtime TEXT NOT NULL, "
                       "alltime INTEGER NOT NULL)"));
    run(QStringLiteral("CREATE TABLE linshi (playerid TEXT NOT NULL, gsname TEXT NOT NULL, "
                       "tqtime TEXT NOT NULL, alltime INTEGER NOT NULL)"));
    run(QStringLiteral(
        "CREATE TABLE player (id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL)"));
    run(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    transaction.commit();
}

Database::FileState Database::fileState() const {
    if (!m_fileId)
        return FileState::Same;
    const std::optional<std::pair<quint64, quint64>> now = fileIdentity(m_path);
    if (!now)
        return FileState::Deleted;
    return *now == *m_fileId ? FileState::Same : FileState::Replaced;
}

void Database::reopen() {
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_openTried = false;
    m_openError.clear();
    m_fileId.reset();
}

// The alarm looks up the next ripenings by time. A file made before the index gets it here; one
// that cannot be written now (read-only, another program in the middle of a write) still opens
// and works without it, and gets it at a later opening.
void Database::addTimeIndex() {
    const QString name = QStringLiteral("tqls_tqtime");
    QSqlQuery exists =
        prepare(QStringLiteral("select 1 from sqlite_master where type='index' and name=:name"));
    exists.bindValue(QStringLiteral(":name"), name);
    if (!rows(exists, [](const QSqlQuery&) { return true; }).empty())
        return;
    try {
        run(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON tqls(tqtime)").arg(name));
    } catch (const Error& error) {
        qCInfo(lcTendrilo).noquote() << "no index on tqtime:" << error.message();
    }
}

QSqlDatabase Database::connection() {
    ensureOpen();
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::prepare(const QString& statement) {
    if (!openError().isEmpty())
        throw Error(m_openError);
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw failure(query.lastError(), statement);
    return query;
}

void Database::exec(QSqlQuery& query) {
    if (!query.exec())
        throw failure(query.lastError(), query.lastQuery());
}

Error Database::sqliteFailure(int code, const QString& message, const QString& statement) {
    return failure(QSqlError(QString(), message, QSqlError::StatementError, QString::number(code)),
                   statement);
}

QSqlQuery Database::run(const QString& statement) {
    QSqlQuery query = prepare(statement);
    exec(query);
    return query;
}

bool Database::deleteById(KeyedTable table, qint64 id) {
    QSqlQuery remove =
        prepare(table == KeyedTable::List ? QStringLiteral("delete from tqls where id=:sid")
                                          : QStringLiteral("delete from player where id=:sid"));
    remove.bindValue(QStringLiteral(":sid"), id);
    exec(remove);
    const bool deleted = remove.numRowsAffected() > 0;
    remove.finish();
    return deleted;
}

void Database::checkFinished(const QSqlQuery& query) {
    if (query.lastError().isValid())
        throw failure(query.lastError(), query.lastQuery());
}

Transaction::Transaction(Database& database)
    : m_database(database) {
    m_database.run(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (m_done)
        return;
    // Nothing may escape a destructor; a failed rollback leaves SQLite to roll back itself.
    // After a full disk or an I/O error SQLite has rolled back already, and ROLLBACK finds no
    // transaction (SQLITE_ERROR): the tables are as wanted, so that is no failure.
    QSqlQuery rollback(m_database.connection());
    if (!rollback.exec(QStringLiteral("ROLLBACK")) &&
        primaryCode(rollback.lastError()) != SqliteError)
        qCWarning(lcTendrilo) << "rollback failed:" << rollback.lastError().text();
}

void Transaction::commit() {
    m_database.run(QStringLiteral("COMMIT"));
    m_done = true;
}

QString boundText(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

QString storedTime(const QDateTime& moment) {
    return toWholeSeconds(moment).toUTC().toString(Qt::ISODate);
}

std::optional<qint64> storedSeconds(std::string_view text) {
    static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != shape[i])
            return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    // The fields' own ranges, as SQLite's reading of the text checks them; a day past the end
    // of its month (February 30) or the hour 24 is read as the moment that many days or hours
    // after the month's start or the day's, as SQLite reads it.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 24 || minute > 59 || second > 59)
        return std::nullopt;
    // Days since 1970-01-01 in the proleptic Gregorian calendar, with March as the first month
    // of the year so that February's leap day comes last; linear in the day, so a day past the
    // end of its month runs on into the next.
    const int shiftedYear = month <= 2 ? year - 1 : year;
    const int era = (shiftedYear >= 0 ? shiftedYear : shiftedYear - 399) / 400;
    const int yearOfEra = shiftedYear - era * 400;
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const qint64 days = qint64(era) * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace tendrilo
