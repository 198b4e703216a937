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

namespace tendrilo {

namespace {

const QString fileName = QStringLiteral("dbtou.db");

QString connectionNameForNewDatabase() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("tendrilo-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString errorText(const QSqlError& error) {
    return error.text().trimmed();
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
        *reason = QStringLiteral("不是数据库文件");
        return false;
    }
    return true;
}

bool usableFolder(const QString& folder) {
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

} // namespace

Database::Database(const QString& path)
    : m_path(path)
    , m_connectionName(connectionNameForNewDatabase()) {}

const QString& Database::openError() const {
    ensureOpen();
    return m_openError;
}

void Database::ensureOpen() const {
    if (m_openTried)
        return;
    // Set first: open() runs statements through prepare(), which comes back here.
    m_openTried = true;
    try {
        open();
    } catch (const DbError& error) {
        m_openError = error.message();
        QSqlDatabase::database(m_connectionName, false).close();
    }
}

Database::~Database() {
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString Database::defaultPath() {
    return defaultPathFor(QCoreApplication::applicationDirPath());
}

// An installed program never writes beside itself: its folder is /usr/bin or the like, shared by
// every user and writable only by root, who would otherwise leave a /usr/bin/database behind.
// Only a build tree or a portable copy keeps its database in `database/` beside the program.
QString Database::defaultPathFor(const QString& programFolder) {
    if (installedDataFolder(programFolder).isEmpty()) {
        const QString beside = programFolder + QStringLiteral("/database");
        if (usableFolder(beside))
            return beside + QLatin1Char('/') + fileName;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data + QLatin1Char('/') + fileName;
}

void Database::open() const {
    const auto fail = [this](const QString& reason) {
        throw DbError(QStringLiteral("无法打开数据库 %1：%2").arg(m_path, reason));
    };
    // Before anything opens it: SQLite would take /dev/null for a new database and leave a
    // journal beside it, and reading a named pipe would wait for a writer.
    if (const std::optional<QString> kind = notARegularFile(m_path))
        fail(*kind);
    QString reason;
    if (!looksLikeSqlite(m_path, &reason))
        fail(reason);

    QSqlDatabase connection =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!connection.isValid())
        fail(QStringLiteral("缺少 SQLite 驱动"));
    connection.setDatabaseName(m_path);
    // A second running copy waits for the other's transaction instead of failing at once.
    connection.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!connection.open())
        fail(errorText(connection.lastError()));

    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        fail(errorText(query.lastError()));
    const int version = query.value(0).toInt();
    query.finish();
    if (version > schemaVersion)
        fail(QStringLiteral("数据库版本 %1 比本程序新").arg(version));
    if (version == 0) {
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            fail(errorText(query.lastError()));
        const int objects = query.value(0).toInt();
        query.finish();
        if (objects != 0)
            fail(QStringLiteral("这是别的程序的数据库"));
        createSchema();
    }
    // A rebuild rewrites the whole list in one transaction; with SQLite's default 2 MB page
    // cache a list of 100,000 rows spills to disk mid-transaction and slows down sharply.
    run(QStringLiteral("PRAGMA cache_size = -65536"));
}

void Database::createSchema() const {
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

QSqlDatabase Database::connection() const {
    ensureOpen();
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::prepare(const QString& statement) const {
    if (!openError().isEmpty())
        throw DbError(m_openError);
    QSqlQuery query(connection());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        throw DbError(QStringLiteral("数据库错误：%1\n语句：%2")
                          .arg(errorText(query.lastError()), statement));
    return query;
}

void Database::exec(QSqlQuery& query) {
    if (!query.exec())
        throw DbError(QStringLiteral("数据库错误：%1\n语句：%2")
                          .arg(errorText(query.lastError()), query.lastQuery()));
}

QSqlQuery Database::run(const QString& statement) const {
    QSqlQuery query = prepare(statement);
    exec(query);
    return query;
}

Transaction::Transaction(const Database& database)
    : m_database(database) {
    m_database.run(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (m_done)
        return;
    // Nothing may escape a destructor; a failed rollback leaves SQLite to roll back itself.
    QSqlQuery rollback(m_database.connection());
    if (!rollback.exec(QStringLiteral("ROLLBACK")))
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

QDateTime fromStoredTime(const QString& text, const QTimeZone& zone) {
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    return moment.isValid() ? moment.toTimeZone(zone) : QDateTime();
}

} // namespace tendrilo
