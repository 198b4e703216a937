/*
 * Drives StealList against real SQLite files in a temporary folder and compares its answers, and
 * what the table tqls holds afterwards, with fixed expectations. Each test starts on a new, empty
 * database, so ids count up from 1 and can be written into the expectations. The current moment is
 * passed in as an argument, which lets a test move "now" by milliseconds without waiting. A
 * refresh or a pruning rebuilds the table and renumbers its rows; several tests follow rows
 * through such rebuilds, through undo, through reopening and through another connection's writes.
 * Expected texts are in Chinese unless a test switches the language, and some expectations need a
 * local time eight hours ahead of UTC.
 */
#include "ScopedTimeZone.h"
#include "common/Language.h"
#include "store/ListExport.h"
#include "store/ListModel.h"
#include "store/StealList.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

using namespace tendrilo;

namespace {

// Local time, as no zone is given. Where the local zone is eight hours ahead of UTC, it is stored
// as 2024-03-01T04:00:00Z, the same moment that waitsForAnotherWriter writes by hand for its
// second row.
const QDateTime noon(QDate(2024, 3, 1), QTime(12, 0));

// Keeps the order of the rows, as tags() does, so comparing the result with a fixed list checks
// the order and the number of rows together with their values.
std::vector<qint64> ids(const std::vector<ListRow>& rows) {
    std::vector<qint64> result;
    for (const ListRow& row : rows)
        result.push_back(row.id);
    return result;
}

QStringList tags(const std::vector<ListRow>& rows) {
    QStringList result;
    for (const ListRow& row : rows)
        result.append(row.playerid);
    return result;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for a function with a
// _data partner once per data row. No row or id carries over from one case to the next.
class TestStealList : public QObject {
    Q_OBJECT

private:
    // Declared before the database, so that it is destroyed after it if the members go without
    // cleanup(): the folder has to outlast the file that is open in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_database;

    QString path() const { return m_dir->filePath(QStringLiteral("dbtou.db")); }
    // Builds a new StealList at each call over the one shared Database. Two calls in a row
    // therefore share nothing held in a StealList: what the second one sees has gone through the
    // database.
    StealList list() const { return StealList(*m_database); }
    // The table name is joined into the statement because SQL takes no bound value in place of a
    // name. The callers pass fixed names from this file.
    qint64 count(const QString& table) const {
        QSqlQuery query = m_database->run(QStringLiteral("select count(*) from ") + table);
        query.next();
        return query.value(0).toLongLong();
    }
    // On a fresh file the rows added this way get the ids 1, 2, 3 and so on, which later calls
    // such as find(2) or deleteRow(1) count on. The minutes left hold a placeholder until a
    // rebuild works them out.
    void add(const QString& tag, const QDateTime& ripening) {
        list().addFromStealTime(tag, QStringLiteral("草莓"), ripening);
    }
    // Another program's write: a thread takes the write lock on a connection of its own, runs
    // `statement` (if any) and commits `ms` milliseconds later. Returns once the lock is held.
    std::unique_ptr<QThread> holdWriteLock(unsigned long ms, const QString& statement = {}) {
        QSemaphore locked;
        // The thread goes on after this method has returned, so the delay and the statement are
        // captured by copy. The semaphore is a local captured by reference; the acquire below
        // waits until the thread has released it.
        std::unique_ptr<QThread> other(QThread::create([this, ms, statement, &locked] {
            {
                // Opened inside the thread because a Qt SQL connection may be used only by the
                // thread that created it. The inner block makes the connection object and its
                // query go away before removeDatabase, which expects that nothing uses the
                // connection any more.
                QSqlDatabase connection =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                connection.setDatabaseName(path());
                connection.open();
                QSqlQuery query(connection);
                // An immediate transaction takes the write lock at once. A plain begin would put
                // that off until the first write, and with no statement given the lock would never
                // be taken.
                query.exec(QStringLiteral("begin immediate"));
                if (!statement.isEmpty())
                    query.exec(statement);
                // Released after the statement has run but before the commit: when the caller goes
                // on, the new row exists in the open transaction and no other connection can see
                // it yet.
                locked.release();
                QThread::msleep(ms);
                query.exec(QStringLiteral("commit"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        }));
        other->start();
        locked.acquire();
        // The callers call wait() on the thread before it goes out of scope, so the commit is done
        // and the connection removed by then.
        return other;
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        // A failed check in init() makes Qt Test skip the test function itself, so a test does not
        // run on a folder or a database that could not be made.
        QVERIFY(m_dir->isValid());
        m_database = std::make_unique<Database>(path());
        QVERIFY2(m_database->isOpen(), qPrintable(m_database->openError()));
    }
    void cleanup() {
        // The database goes first: destroying the QTemporaryDir deletes the folder with the file
        // in it, and by then the connection should be closed.
        m_database.reset();
        m_dir.reset();
    }

    void freshFileGetsSchema() {
        QSqlQuery version = m_database->run(QStringLiteral("PRAGMA user_version"));
        QVERIFY(version.next());
        QCOMPARE(version.value(0).toInt(), Database::schemaVersion);
        version.finish();
        for (const char* table : {"tqls", "linshi", "player"})
            QCOMPARE(count(QLatin1String(table)), 0);
    }

    // The window shows before the file is touched: the database opens with its first use.
    void opensOnFirstUse() {
        const QString later = m_dir->filePath(QStringLiteral("later.db"));
        Database database(later);
        QVERIFY(!QFile::exists(later));
        // The first statement has to do two things: create the file, and give it the schema, since
        // the count reads tqls right away and expects 0.
        QSqlQuery rows = database.run(QStringLiteral("select count(*) from tqls"));
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 0);
        QVERIFY(QFile::exists(later));
    }

    void rowsSurviveReopening() {
        add(QStringLiteral("甲"), noon);
        // The new Database is constructed before the assignment destroys the old one, so for a
        // moment two objects exist for the same path. What is read afterwards comes from the new
        // one, and so from the file.
        m_database = std::make_unique<Database>(path());
        const std::vector<ListRow> rows = list().storeRows();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].tqtime, noon);
    }

    // The alarm finds the next ripenings through an index on tqtime; a file made before it
    // gets it when opened.
    void olderFileGetsTheTimeIndex() {
        // Lists the SQL text of each index in the file. An index that SQLite makes by itself for a
        // unique column would also appear, with an empty text, so the comparison below also holds
        // that there is none.
        const auto indexes = [this] {
            return m_database->rows(
                QStringLiteral("select sql from sqlite_master where type='index'"),
                [](const QSqlQuery& row) { return row.value(0).toString(); });
        };
        QCOMPARE(indexes(),
                 std::vector<QString>{QStringLiteral("CREATE INDEX tqls_tqtime ON tqls(tqtime)")});
        // Makes the file look like an older one by taking away the index alone. The schema version
        // stays at the current value, so the index has to come back on opening even when the
        // version gives no sign that something is missing.
        m_database->run(QStringLiteral("drop index tqls_tqtime"));
        QVERIFY(indexes().empty());
        m_database = std::make_unique<Database>(path());
        QCOMPARE(indexes().size(), std::size_t(1));
    }

    void unusableFileIsRefusedUntouched_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text file") << "text" << QStringLiteral("不是数据库文件");
        QTest::newRow("another program's database")
            << "foreign" << QStringLiteral("这是别的程序的数据库");
        QTest::newRow("newer schema") << "newer" << QStringLiteral("比本程序新");
    }
    void unusableFileIsRefusedUntouched() {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        const QString other = m_dir->filePath(QStringLiteral("other.db"));
        if (setup == QLatin1String("text")) {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("my notes, not a database\n");
        } else {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
            raw.setDatabaseName(other);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            // The foreign file has a table but leaves user_version at 0, so its version alone does
            // not tell it from an empty file. The newer one is the reverse: no table at all, just
            // a version number above the program's own.
            QVERIFY(query.exec(setup == QLatin1String("foreign")
                                   ? QStringLiteral("create table notes (text)")
                                   : QStringLiteral("PRAGMA user_version = 99")));
            // The order matters: the query is finished, the connection closed and the last
            // QSqlDatabase copy dropped before the name is removed. The file is then complete on
            // disk when its bytes are read below.
            query.finish();
            raw.close();
            raw = QSqlDatabase();
            QSqlDatabase::removeDatabase("raw");
        }
        // The bytes are taken before a Database touches the file. Comparing them at the end
        // catches even a small change, such as a schema or a version number written before the
        // refusal.
        QFile before(other);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        Database database(other);
        QVERIFY(!database.isOpen());
        QVERIFY2(database.openError().contains(reason), qPrintable(database.openError()));
        QVERIFY(database.openError().contains(other));
        try {
            // Using a list on a refused file has to throw, with the same text that openError()
            // gives, so the user reads one reason wherever the failure shows up.
            StealList(database).refresh(noon);
            QFAIL("a refresh on an unopened database did not fail");
        } catch (const Error& error) {
            QCOMPARE(error.message(), database.openError());
        }
        QFile after(other);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }

    // The common causes of a failed write, each named on the first line in words the user can
    // act on; SQLite's text follows, the statement stays in the log.
    void databaseErrorsNameTheirCause_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("read-only") << "read-only" << QStringLiteral("数据库文件只读");
        QTest::newRow("locked") << "locked"
                                << QStringLiteral("数据库正被另一个程序使用，请稍后再试");
        QTest::newRow("full") << "full" << QStringLiteral("磁盘已满");
        QTest::newRow("deleted") << "deleted" << QStringLiteral("数据库文件已被删除或替换");
        QTest::newRow("replaced") << "replaced" << QStringLiteral("数据库文件已被删除或替换");
        QTest::newRow("corrupt") << "corrupt" << QStringLiteral("数据库文件已损坏");
    }
    void databaseErrorsNameTheirCause() {
        QFETCH(QString, cause);
        QFETCH(QString, firstLine);
        add(QStringLiteral("甲"), noon);
        // SQLite rolls back by itself after some failures; that is no failure of the rollback.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("rollback")));

        QSqlDatabase other;
        if (cause == QLatin1String("read-only")) {
            // With query_only on, SQLite refuses each change with its read-only error. Taking away
            // the file's write permission instead would have no effect when the tests run as root.
            m_database->run(QStringLiteral("PRAGMA query_only = ON"));
        } else if (cause == QLatin1String("locked")) {
            // Without a wait the lock is reported at once. With the program's own waiting time,
            // which writerWaitsForALongRebuild shows to be over 6.5 seconds, this row would stand
            // still for that long.
            m_database->run(QStringLiteral("PRAGMA busy_timeout = 0"));
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path());
            QVERIFY(other.open());
            // The temporary query runs its statement when it is constructed. The transaction
            // belongs to the connection and not to the query, so the write lock stays held until
            // `other` is closed at the end.
            QSqlQuery(QStringLiteral("BEGIN IMMEDIATE"), other);
        } else if (cause == QLatin1String("full")) {
            QSqlQuery pages = m_database->run(QStringLiteral("PRAGMA page_count"));
            QVERIFY(pages.next());
            // Sets the limit to the present size: a file of 6 pages may have 6 and no more. The
            // first write that needs another page then fails as it would on a full disk.
            m_database->run(
                QStringLiteral("PRAGMA max_page_count = %1").arg(pages.value(0).toInt()));
        } else if (cause == QLatin1String("deleted")) {
            // On Unix a removed file lives on for whoever has it open, so the connection could go
            // on writing to a file that no name leads to any more. The program has to notice this
            // and report it.
            QVERIFY(QFile::remove(path()));
        } else if (cause == QLatin1String("replaced")) {
            // The copy has the same contents and ends up under the same name, so neither tells it
            // from the old file. What differs is the file itself: the open connection still holds
            // the one that was removed.
            const QString copy = path() + QStringLiteral(".copy");
            QVERIFY(QFile::copy(path(), copy));
            QVERIFY(QFile::remove(path()));
            QVERIFY(QFile::rename(copy, path()));
        } else if (cause == QLatin1String("corrupt")) {
            // Closed before the damage is done, so that no page read earlier is still in memory
            // and the statements below have to read the damaged ones.
            m_database.reset();
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Past the first page, which holds the header and the schema: the tables' pages.
            QVERIFY(file.seek(4096));
            file.write(QByteArray(int(file.size()) - 4096, '\xff'));
            file.close();
            // Opening still succeeds, as the header and the schema on the first page are intact.
            // The damage shows when the rows themselves are read or written.
            m_database = std::make_unique<Database>(path());
            QVERIFY2(m_database->isOpen(), qPrintable(m_database->openError()));
        }

        try {
            // One more row could fit into free space on the existing pages, so 500 are added to
            // make the file grow. Either of the two calls may be the one that throws; a case in
            // which both succeed ends at QFAIL.
            list().addHarvests(QStringLiteral("草莓"), std::vector<QDateTime>(500, noon));
            list().refresh(noon);
            QFAIL("the write did not fail");
        } catch (const Error& error) {
            // The message has to be two lines: the cause in the program's words, then SQLite's own
            // text. value(0) gives an empty string instead of failing if there is no line, and the
            // size is checked before lines[1] is read.
            const QStringList lines = error.message().split(QLatin1Char('\n'));
            QCOMPARE(lines.value(0), firstLine);
            QCOMPARE(lines.size(), 2);
            QVERIFY(!lines[1].isEmpty());
        }
        // Valid for the "locked" row alone, since no other branch assigns it. Closing ends the
        // open transaction, and the copy is dropped before the connection's name is removed, so
        // that cleanup() and the next data row start without it.
        if (other.isValid()) {
            other.close();
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        }
    }

    // Another copy of the program in the middle of a write: this one waits for it.
    void waitsForAnotherWriter() {
        add(QStringLiteral("甲"), noon);
        const std::unique_ptr<QThread> other =
            holdWriteLock(500, QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) "
                                              "values ('乙','鸡','2024-03-01T04:00:00Z',10000)"));
        // The second row is written but not yet committed when this starts. It is expected in the
        // result, so the refresh has to read the list after it has got the lock: reading first and
        // waiting afterwards would lose the other program's row.
        const ListResult refreshed = list().refresh(noon);
        other->wait();
        QCOMPARE(tags(refreshed.view->rows), QStringList({"甲", "乙"}));
    }

    // An add while another program rebuilds a long list waits for it, however long past the
    // few seconds a short write takes: nothing is refused.
    void writerWaitsForALongRebuild() {
        // 6.5 seconds is more than the 5 seconds that Qt's SQLite driver waits by default, so the
        // add below succeeds only if the program sets a longer wait of its own.
        const std::unique_ptr<QThread> other = holdWriteLock(6500);
        add(QStringLiteral("甲"), noon);
        other->wait();
        QCOMPARE(tags(list().storeRows()), QStringList{"甲"});
    }

    // The rebuild reads each ripening in C++, the views and the alarm in SQL: both must take
    // exactly the same texts for moments, and the same moments.
    void storedSecondsReadAsTheStatementsRead_data() {
        QTest::addColumn<QString>("stored");
        // The texts cover the ends of the range, leap days that exist and ones that do not, fields
        // out of range, and near misses in spelling: small letters, a missing Z, a blank,
        // fractions, an offset. Bare numbers are there because SQLite reads them as Julian days.
        for (const char* text : {"2024-03-02T01:15:30Z",
                                 "1970-01-01T00:00:00Z",
                                 "1969-12-31T23:59:59Z",
                                 "0000-01-01T00:00:00Z",
                                 "0001-01-01T00:00:00Z",
                                 "9999-12-31T23:59:59Z",
                                 "2024-02-29T12:00:00Z",
                                 "2023-02-29T12:00:00Z",
                                 "2000-02-29T00:00:00Z",
                                 "1900-02-29T00:00:00Z",
                                 "2024-02-30T00:00:00Z",
                                 "2024-04-31T00:00:00Z",
                                 "2024-13-01T00:00:00Z",
                                 "2024-00-10T00:00:00Z",
                                 "2024-01-00T00:00:00Z",
                                 "2024-03-01T24:00:00Z",
                                 "2024-03-01T23:60:00Z",
                                 "2024-03-01T23:59:60Z",
                                 "2024-03-01t01:00:00Z",
                                 "2024-03-01T01:00:00z",
                                 "2024-03-01T01:00:00",
                                 "2024-03-01 01:00:00Z",
                                 "2024-03-01T01:00:00.000Z",
                                 "2024-03-01T01:00:00+08:00",
                                 " 2024-03-01T01:00:00Z",
                                 "2024-03-01T01:00:00Z ",
                                 "+024-03-01T01:00:00Z",
                                 "2024-3-01T01:00:00Z",
                                 "2460000",
                                 "12345",
                                 "",
                                 "garbage"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void storedSecondsReadAsTheStatementsRead() {
        QFETCH(QString, stored);
        // The text counts as a moment only if SQLite writes it back unchanged.
        // 2023-02-29T12:00:00Z is read as 1 March and comes back as 2023-03-01T12:00:00Z, so the
        // two differ and the result is null, where unixepoch alone would have given a number.
        QSqlQuery query = m_database->prepare(QStringLiteral(
            "select case when strftime('%Y-%m-%dT%H:%M:%SZ',?) = ? then unixepoch(?) end"));
        for (int i = 0; i < 3; ++i)
            query.addBindValue(stored);
        const QVariant expected =
            Database::rows(query, [](const QSqlQuery& row) { return row.value(0); }).at(0);
        // Has to be a named variable: the string_view below points into its bytes and does not own
        // them. Latin-1 loses nothing here, as the texts are plain ASCII.
        const QByteArray bytes = stored.toLatin1();
        const std::optional<qint64> seconds =
            storedSeconds(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        // Both readings must first agree on whether the text is a moment at all. The seconds are
        // compared after that, and only when there are some.
        QCOMPARE(seconds.has_value(), !expected.isNull());
        if (seconds)
            QCOMPARE(*seconds, expected.toLongLong());
    }

    void ripeningStoredAsUtcToTheSecond() {
        // The 700 milliseconds are cut off, not rounded: 30.7 seconds become 30 and not 31. The
        // hour goes from 09 to 01, which holds for a local zone eight hours ahead of UTC.
        add(QStringLiteral("甲"), QDateTime(QDate(2024, 3, 2), QTime(9, 15, 30, 700)));
        QSqlQuery query = m_database->run(QStringLiteral("select tqtime from tqls"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("2024-03-02T01:15:30Z"));
    }

    void ripeningAcrossDaylightSavingRoundTrips() {
        const test::ScopedTimeZone zone("Europe/Berlin");
        // 02:30 on 2024-10-27 happens twice in Berlin; the stored instant keeps which one.
        const QDateTime first =
            QDateTime(QDate(2024, 10, 27), QTime(0, 30), QTimeZone::utc()).toLocalTime();
        // addSecs moves by time that really passes: 00:30 UTC is 02:30 in summer time, and 01:30
        // UTC is 02:30 again in winter time. The next line makes sure that the clock does show the
        // same time twice.
        const QDateTime second = first.addSecs(3600);
        QCOMPARE(second.time(), first.time());
        add(QStringLiteral("甲"), first);
        add(QStringLiteral("乙"), second);
        const std::vector<ListRow> rows = list().refresh(first).view->rows;
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].alltime, 0);
        // An hour lies between the two although both read 02:30. Minutes worked out from the clock
        // times would be 0 for both rows.
        QCOMPARE(rows[1].alltime, 60);
        QCOMPARE(rows[1].tqtime, second);
    }

    // Offsets from now to the ripening, which is stored to the whole second; now itself may
    // carry milliseconds.
    void remainingMinutesAtTheEdges_data() {
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<int>("minutes");
        // The two flags differ at zero. A refresh counts a row as expired when its rounded minutes
        // are below 0, while a pruning also removes a row at 0. So 20 s ahead is not reported as
        // expired and is still dropped.
        QTest::addColumn<bool>("expiredForRefresh");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("20 s ahead") << qint64(20000) << 0 << false << true;
        QTest::newRow("exactly now") << qint64(0) << 0 << false << true;
        QTest::newRow("20 s ago") << qint64(-20000) << 0 << false << true;
        QTest::newRow("half a minute ahead goes to even 0") << qint64(30000) << 0 << false << true;
        QTest::newRow("half a minute ago goes to even 0") << qint64(-30000) << 0 << false << true;
        QTest::newRow("30.5 s ahead") << qint64(30500) << 1 << false << false;
        QTest::newRow("30.5 s ago") << qint64(-30500) << -1 << true << true;
        QTest::newRow("40 s ago") << qint64(-40000) << -1 << true << true;
        QTest::newRow("one and a half minutes ahead goes to even 2")
            << qint64(90000) << 2 << false << false;
        QTest::newRow("one and a half minutes ago goes to even -2")
            << qint64(-90000) << -2 << true << true;
        QTest::newRow("two and a half minutes ago goes to even -2")
            << qint64(-150000) << -2 << true << true;
        // Together with the row for exactly half a minute this pins the rounding: 30000 ms ago is
        // half a minute and goes to the even 0, one millisecond more goes to -1.
        QTest::newRow("just over half a minute ago") << qint64(-30001) << -1 << true << true;
        QTest::newRow("100 s ahead") << qint64(100000) << 2 << false << false;
        QTest::newRow("a day ahead") << qint64(86400000) << 1440 << false << false;
    }
    void remainingMinutesAtTheEdges() {
        QFETCH(qint64, offsetMs);
        QFETCH(int, minutes);
        QFETCH(bool, expiredForRefresh);
        QFETCH(bool, dropped);
        // The offset is put into now and not into the ripening, because the ripening is stored
        // without milliseconds. For 30500 ms ahead, now is 11:59:29.500 and the ripening stays at
        // 12:00:00.
        const QDateTime now = noon.addMSecs(-offsetMs);
        add(QStringLiteral("甲"), noon);
        const qint64 before = list().storeRows().at(0).id;

        const ListResult refreshed = list().refresh(now);
        QCOMPARE(refreshed.status,
                 QStringLiteral("已有%1条数据过期，请清理").arg(expiredForRefresh ? 1 : 0));
        QCOMPARE(refreshed.view->order, ListOrder::Sorted);
        QCOMPARE(refreshed.view->rows.size(), std::size_t(1));
        QCOMPARE(refreshed.view->rows[0].alltime, minutes);
        // The rebuild writes the rows anew, so even a list of one row whose ripening did not
        // change comes back under a higher id.
        QVERIFY(refreshed.view->rows[0].id > before);

        const ListResult pruned = list().prune(now);
        QCOMPARE(pruned.status, QStringLiteral("删除过期数据%1条").arg(dropped ? 1 : 0));
        // A pruning that leaves nothing closes the view; one that leaves rows shows them in store
        // order. The status gives the number deleted in both cases, 0 included.
        QCOMPARE(pruned.view->order, dropped ? ListOrder::Closed : ListOrder::Store);
        QCOMPARE(pruned.view->rows.size(), std::size_t(dropped ? 0 : 1));
        QCOMPARE(count(QStringLiteral("tqls")), dropped ? 0 : 1);
        if (!dropped)
            QCOMPARE(pruned.view->rows[0].alltime, minutes);
        // The table linshi has to be empty again after the two rebuilds, or its rows would be left
        // in the file.
        QCOMPARE(count(QStringLiteral("linshi")), 0);
        // The window's own arithmetic and the question before a pruning agree with SQLite's.
        QCOMPARE(minutesLeft(noon, now), qint64(minutes));
        // The pruning may have emptied the list, so a row with the same ripening is added before
        // counting. If the first row was dropped, this one alone is counted, giving 1; if it was
        // kept, neither of the two counts, giving 0.
        add(QStringLiteral("乙"), noon);
        QCOMPARE(list().expiredCount(now), dropped ? 1 : 0);
    }

    void timeLeftText_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<qint64>("offsetMs");
        QTest::addColumn<QString>("text");
        // Adds each case twice under the same offset, once for each language, so the two wordings
        // cannot drift apart in which cases they cover.
        const auto both = [](const char* name, qint64 ms, const char* chinese,
                             const char* english) {
            QTest::addRow("%s", name) << false << ms << QString::fromUtf8(chinese);
            QTest::addRow("%s, English", name) << true << ms << QString::fromUtf8(english);
        };
        both("35 min", 35 * 60000, "35分", "35 min");
        both("2 h 41 min", (2 * 60 + 41) * 60000, "2小时41分", "2 h 41 min");
        both("59 min 29 s", 59 * 60000 + 29000, "59分", "59 min");
        // The minutes are rounded before they are split: 59 min 30 s is 59.5, goes to the even 60
        // and becomes one hour with no minutes part.
        both("59 min 30 s rounds to the hour", 59 * 60000 + 30000, "1小时", "1 h");
        both("an hour and a minute", 61 * 60000, "1小时1分", "1 h 1 min");
        both("a day, 3 hours", (27 * 60) * 60000, "1天3小时", "1 d 3 h");
        // Parts that are zero are left out: 1445 minutes are 1 day, 0 hours and 5 minutes, and the
        // hours do not appear.
        both("a day and 5 minutes", (24 * 60 + 5) * 60000, "1天5分", "1 d 5 min");
        both("the placeholder's 10000 minutes", 10000 * 60000LL, "6天22小时40分",
             "6 d 22 h 40 min");
        both("20 s ahead", 20000, "0分", "0 min");
        // Whether a ripening is past follows from the moment itself and not from the rounded
        // minutes. 20 s ahead and exactly now both round to 0, yet only the second reads as past.
        both("exactly now", 0, "已过 0分", "0 min ago");
        both("12 minutes ago", -12 * 60000, "已过 12分", "12 min ago");
        both("half a minute ago", -30000, "已过 0分", "0 min ago");
        both("2 h 5 min ago", -(2 * 60 + 5) * 60000, "已过 2小时5分", "2 h 5 min ago");
        // 18041 minutes are 12 days (17280) with 761 left, which are 12 hours (720) and 41
        // minutes.
        both("12 days ago", -18041 * 60000LL, "已过 12天12小时41分", "12 d 12 h 41 min ago");
    }
    void timeLeftText() {
        QFETCH(bool, english);
        QFETCH(qint64, offsetMs);
        QFETCH(QString, text);
        if (english)
            useLanguage(Language::English);
        // The language is a setting of the whole program. The guard puts Chinese back even when
        // the comparison below fails and leaves the function early; otherwise later tests would
        // compare against English texts.
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        // The namespace has to be written out: inside the class the plain name finds the test slot
        // of the same name and not the function under test.
        QCOMPARE(tendrilo::timeLeftText(noon, noon.addMSecs(-offsetMs)), text);
    }

    void refreshSortsAndPruningKeepsStoreOrder() {
        // Added out of time order on purpose, with two rows equal in tag and time. Sorting has to
        // place them by ripening and must not merge the twins.
        add(QStringLiteral("later"), noon.addSecs(3600));
        add(QStringLiteral("long ago"), noon.addSecs(-7200));
        add(QStringLiteral("soon"), noon.addSecs(120));
        add(QStringLiteral("twin"), noon.addSecs(-120));
        add(QStringLiteral("twin"), noon.addSecs(-120));

        const ListResult refreshed = list().refresh(noon);
        QCOMPARE(refreshed.status, QStringLiteral("已有3条数据过期，请清理"));
        QCOMPARE(tags(refreshed.view->rows),
                 QStringList({"long ago", "twin", "twin", "soon", "later"}));
        QCOMPARE(refreshed.view->rows[0].alltime, -120);
        QCOMPARE(refreshed.view->rows[0].tqtime, noon.addSecs(-7200));

        const ListResult pruned = list().prune(noon);
        QCOMPARE(pruned.status, QStringLiteral("删除过期数据3条"));
        // The table has to keep the order in which rows were added, though the refresh before it
        // answered with a sorted view. Had the sorted order been written back, "soon" would come
        // before "later" here.
        QCOMPARE(pruned.view->order, ListOrder::Store);
        // Store order after the refresh was the refresh's own order (insertion order).
        QCOMPARE(tags(pruned.view->rows), QStringList({"later", "soon"}));
        QCOMPARE(pruned.view->rows[1].alltime, 2);
    }

    // In English the statuses count in the plural the count asks for, with the note on
    // unreadable rows after them; the grid and the question before a delete show the
    // forecast's own tag and the kind in English.
    void english() {
        useLanguage(Language::English);
        const auto chinese = qScopeGuard([] { useLanguage(Language::Chinese); });
        // addHarvests takes no tag from the caller and stores the forecast's own one. That tag is
        // the Chinese 自己 in the file and is turned into "Me" only for display, as the grid and the
        // question below show.
        list().addHarvests(QStringLiteral("草莓"), {noon.addSecs(-60)});
        StealList shownList = list();
        ListModel model(shownList);
        model.show(ListOrder::Store);
        QStringList shown;
        for (int column = 0; column < model.columnCount(); ++column)
            shown.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        QCOMPARE(shown, QStringList({"Player", "Kind", "Ripens", "Time left"}));
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Me"));
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(),
                 QStringLiteral("Strawberry"));
        QCOMPARE(StealList::deleteQuestion(*list().find(1)),
                 QStringLiteral("Delete this row?\n\nMe, Strawberry, 2024-03-01 11:59:00"));

        // An hour before noon the row still has 59 minutes to go, so none has expired. At noon the
        // same row is one minute past and the singular wording is due.
        QCOMPARE(list().refresh(noon.addSecs(-3600)).status,
                 QStringLiteral("No rows have expired."));
        QCOMPARE(list().refresh(noon).status,
                 QStringLiteral("1 row has expired. Use “Delete expired” to remove it."));
        add(QStringLiteral("阿青"), noon.addSecs(-120));
        // The stored minutes of 0 would make a readable row fall to the pruning. Here the time
        // cannot be read, so the row is counted in the note alone, and it is still there to be
        // counted after the pruning.
        m_database->run(QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) "
                                       "values('x','鸡','garbage',0)"));
        QCOMPARE(list().refresh(noon).status,
                 QStringLiteral("2 rows have expired. Use “Delete expired” to remove them. "
                                "1 row has a time that cannot be read."));
        QCOMPARE(list().prune(noon).status,
                 QStringLiteral("Deleted 2 expired rows. 1 row has a time that cannot be read."));
    }

    void emptyListRebuilds() {
        for (bool prune : {false, true}) {
            const ListResult result = prune ? list().prune(noon) : list().refresh(noon);
            // An empty list gives the same hint to add something for both operations, not a count
            // of 0, and the view is open and empty, not closed.
            QCOMPARE(result.status, QStringLiteral("无记录，请先添加"));
            QCOMPARE(result.view->order, ListOrder::Store);
            QVERIFY(result.view->rows.empty());
        }
    }

    // The rows of a forecast that fall due go in, in row order, under the forecast's own tag;
    // a forecast with none (nothing computed) adds nothing. A steal-time result needs a tag.
    void adds() {
        const std::vector<QDateTime> harvests{noon, noon.addDays(1),
                                              QDateTime(QDate(2024, 3, 5), QTime(0, 0))};
        // Three of the rows get a due time, with gaps between them. Row 1 has a text to show and
        // no due time, so it must be passed over: it is the due time that makes a row go in, not
        // the text.
        Forecast forecast{DataMode::Farm, QStringLiteral("草莓"), {}};
        forecast.rows[0].due = harvests[0];
        forecast.rows[1].shown = QStringLiteral("还能收获");
        forecast.rows[2].due = harvests[1];
        forecast.rows[5].due = harvests[2];
        const ListResult added = list().addFromForecast(forecast);
        QCOMPARE(added.notice, QStringLiteral("加入列表成功:)"));
        QVERIFY(added.status.isEmpty());
        // An add answers with a closed view, so the stored rows are read separately on the next
        // line.
        QCOMPARE(added.view->order, ListOrder::Closed);
        const std::vector<ListRow> rows = list().storeRows();
        QCOMPARE(rows.size(), std::size_t(3));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].playerid, QStringLiteral("自己"));
            QCOMPARE(rows[i].gsname, QStringLiteral("草莓"));
            QCOMPARE(rows[i].tqtime, harvests[i]);
            // An add does not work out the time left: the column holds the placeholder until a
            // refresh replaces it.
            QCOMPARE(rows[i].alltime, placeholderMinutes);
        }

        // A forecast without a due time is refused with a notice, while the missing tag below is
        // refused with a status and the name of the field to correct. The caller can tell the two
        // apart by which text is empty.
        const ListResult nothing = list().addFromForecast(Forecast{});
        QCOMPARE(nothing.notice, QStringLiteral("还未计算时间！"));
        QVERIFY(nothing.refused);

        const ListResult untagged =
            list().addFromStealTime(QString(), QStringLiteral("草莓"), noon);
        QVERIFY(untagged.refused);
        QCOMPARE(untagged.status, QStringLiteral("请输入玩家标记"));
        QCOMPARE(untagged.wrongField, StealField::Tag);
        QVERIFY(untagged.notice.isEmpty());
        // Still the three rows of the forecast: neither of the two refused adds has written
        // anything.
        QCOMPARE(count(QStringLiteral("tqls")), 3);

        const ListResult tagged =
            list().addFromStealTime(QStringLiteral("阿青"), QStringLiteral("草莓"), noon);
        QVERIFY(!tagged.refused);
        QCOMPARE(tagged.notice, QStringLiteral("加入列表成功！"));
        QCOMPARE(count(QStringLiteral("tqls")), 4);
    }

    void idsAreRenewedAndNeverReused() {
        add(QStringLiteral("甲"), noon);
        add(QStringLiteral("乙"), noon);
        const std::vector<qint64> first = ids(list().storeRows());
        QCOMPARE(first, std::vector<qint64>({1, 2}));
        QCOMPARE(ids(list().refresh(noon).view->rows), std::vector<qint64>({3, 4}));
        // At a moment a day earlier nothing has expired, so the pruning deletes no row. It still
        // rebuilds the table, and the ids go from 3 and 4 to 5 and 6.
        QCOMPARE(ids(list().prune(noon.addDays(-1)).view->rows), std::vector<qint64>({5, 6}));

        // Id 1 was given out before the two rebuilds. A selection kept from an older view must be
        // refused and not hit a row that has taken its place, which works because ids are not used
        // twice.
        const ListResult stale = list().deleteRow(first[0]);
        QCOMPARE(stale.status, QStringLiteral("该记录已不存在，请重新选择！"));
        QVERIFY(stale.refused);
        QCOMPARE(count(QStringLiteral("tqls")), 2);

        QCOMPARE(list().clear().status, QStringLiteral("清空记录成功！"));
        QCOMPARE(list().deleteRow(6).status, QStringLiteral("该记录已不存在，请重新选择！"));
        // The list is empty here, yet the next id is 7 and not 1. After reopening it goes on with
        // 8, so the count of used ids lives in the file and survives both clearing and closing.
        add(QStringLiteral("丙"), noon);
        m_database = std::make_unique<Database>(path());
        add(QStringLiteral("丁"), noon);
        QCOMPARE(ids(list().storeRows()), std::vector<qint64>({7, 8}));
    }

    void deleteOne() {
        const ListResult none = list().deleteRow(std::nullopt);
        QCOMPARE(none.status, QStringLiteral("请选择好要删除的记录！"));
        // With nothing selected there is no view in the answer at all, which differs from a closed
        // or an empty one: the list has not changed.
        QVERIFY(!none.view);

        add(QStringLiteral("甲"), noon);
        add(QStringLiteral("乙"), noon);
        add(QStringLiteral("丙"), noon.addSecs(30));
        // The question names the row as it is stored, the fields set apart by full-width spaces.
        const std::optional<ListRow> second = list().find(2);
        QVERIFY(second);
        QCOMPARE(StealList::deleteQuestion(*second),
                 QStringLiteral("确定要删除该条记录吗？\n\n乙　草莓　2024/3/1 12:00:00"));
        QCOMPARE(list().find(3)->tqtime, noon.addSecs(30));
        QVERIFY(!list().find(4));
        const ListResult deleted = list().deleteRow(2);
        QCOMPARE(deleted.status, QStringLiteral("删除记录成功！"));
        QVERIFY(!deleted.refused);
        QCOMPARE(deleted.view->order, ListOrder::Store);
        QCOMPARE(tags(deleted.view->rows), QStringList({"甲", "丙"}));
    }

    // Each deletion keeps what it took out; an undo puts it back as it was, under the old ids
    // unless another program's change since would clash with them, and a redo takes it out
    // again.
    void undoOfEachDeletion_data() {
        // The second column says what happens between the deletion and the undo: nothing, an add,
        // a refresh, or another row put under one of the deleted ids.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<bool>("renumbered");
        for (const char* operation : {"delete", "prune", "clear"}) {
            QTest::addRow("%s", operation) << operation << "" << false;
            // A row added meanwhile takes a new id: the old ones are free.
            QTest::addRow("%s after an add elsewhere", operation) << operation << "add" << false;
            QTest::addRow("%s after an id was taken elsewhere", operation)
                << operation << "take" << true;
        }
        // A refresh gives every row that stayed a new id.
        QTest::addRow("delete after a refresh elsewhere") << "delete"
                                                          << "refresh" << true;
        // After a refresh the old ids may be free, but the rows that stayed now have higher ones,
        // so a row back under its old id would stand before them all. There is no such case for
        // "clear", which leaves no row to renumber.
        QTest::addRow("prune after a refresh elsewhere") << "prune"
                                                         << "refresh" << true;
    }
    void undoOfEachDeletion() {
        QFETCH(QString, operation);
        QFETCH(QString, elsewhere);
        QFETCH(bool, renumbered);
        add(QStringLiteral("早"), noon.addSecs(-3600));
        add(QStringLiteral("晚"), noon.addSecs(3600));
        add(QStringLiteral("更早"), noon.addSecs(-7200));
        // Gives each row minutes of its own, 7, 14 and 21, that fit neither its ripening nor the
        // placeholder. An undo that worked them out again instead of putting them back would be
        // found out.
        m_database->run(QStringLiteral("update tqls set alltime=id*7"));
        // Row 4 has a time that cannot be read. The pruning leaves it alone, while clearing takes
        // it out, and the undo then has to bring back its text and its -3 minutes as they were.
        m_database->run(QStringLiteral(
            "insert into tqls (playerid,gsname,tqtime,alltime) values('坏','鸡','garbage',-3)"));
        const std::vector<ListRow> before = list().storeRows();

        // This list is told to keep what it removes. The ones made by list() are not, and their
        // results come back without removed rows.
        StealList kept(*m_database, ViewRows::Read, RemovedRowsKept::Yes);
        ListResult result = operation == QLatin1String("delete")  ? kept.deleteRow(2)
                            : operation == QLatin1String("prune") ? kept.prune(noon)
                                                                  : kept.clear();
        // A copy that can change: restore() writes the ids it used back into it, and both the
        // look-ups below and removeAgain() depend on those.
        RemovedRows removed = result.removed;
        const QStringList removedTags = operation == QLatin1String("delete") ? QStringList{"晚"}
                                        : operation == QLatin1String("prune")
                                            ? QStringList{"早", "更早"}
                                            : QStringList{"早", "晚", "更早", "坏"};
        std::vector<ListRow> expected;
        std::copy_if(before.begin(), before.end(), std::back_inserter(expected),
                     [&](const ListRow& row) { return removedTags.contains(row.playerid); });
        QCOMPARE(tags(removed.rows), removedTags);
        // Counted before the outside change and `beforeUndo` after it. The difference is what the
        // other program added, and the undo and the redo must leave that alone.
        const qsizetype left = count(QStringLiteral("tqls"));

        StealList other(*m_database);
        if (elsewhere == QLatin1String("add"))
            add(QStringLiteral("新"), noon);
        else if (elsewhere == QLatin1String("refresh"))
            other.refresh(noon);
        else if (elsewhere == QLatin1String("take"))
            m_database->run(QStringLiteral("insert into tqls (id,playerid,gsname,tqtime,alltime) "
                                           "values(%1,'占','鸡','garbage',0)")
                                .arg(expected.front().id));
        const qsizetype beforeUndo = count(QStringLiteral("tqls"));

        const ListResult restored = kept.restore(removed, ListOrder::Store);
        QCOMPARE(restored.status,
                 renumbered ? QStringLiteral("已恢复 %1 条记录（列表已有改动，记录用了新编号）")
                                  .arg(expected.size())
                            : QStringLiteral("已恢复 %1 条记录").arg(expected.size()));
        QCOMPARE(restored.view->order, ListOrder::Store);
        QCOMPARE(count(QStringLiteral("tqls")), beforeUndo + qsizetype(expected.size()));
        QCOMPARE(removed.rows.size(), expected.size());
        const qint64 highest = list().storeRows().back().id;
        for (size_t i = 0; i < expected.size(); ++i) {
            // Looked up by the id now in `removed` and not by the old one: after a renumbering the
            // old id may belong to the row that was put in elsewhere.
            const std::optional<ListRow> back = list().find(removed.rows[i].id);
            QVERIFY(back);
            QCOMPARE(back->playerid, expected[i].playerid);
            QCOMPARE(back->gsname, expected[i].gsname);
            QCOMPARE(back->tqtime, expected[i].tqtime);
            QCOMPARE(back->storedText, expected[i].storedText);
            QCOMPARE(back->alltime, expected[i].alltime);
            // New ids have to lie above the deleted rows' old ones. Otherwise each row must have
            // exactly the id it had before the deletion.
            if (renumbered)
                QVERIFY(back->id > expected.back().id && back->id <= highest);
            else
                QCOMPARE(back->id, expected[i].id);
        }
        // New ids keep the rows' old order among themselves.
        QVERIFY(std::is_sorted(removed.rows.begin(), removed.rows.end(),
                               [](const ListRow& a, const ListRow& b) { return a.id < b.id; }));

        kept.removeAgain(removed, ListOrder::Store);
        QCOMPARE(count(QStringLiteral("tqls")), beforeUndo);
        // After the redo, what is left over the count right after the deletion is the one row
        // added or put in elsewhere, or none if there was no outside change or just a refresh.
        QCOMPARE(count(QStringLiteral("tqls")) - left,
                 elsewhere.isEmpty() || elsewhere == QLatin1String("refresh") ? 0 : 1);
        // And back once more, the ids still free.
        QCOMPARE(kept.restore(removed, ListOrder::Sorted).status,
                 QStringLiteral("已恢复 %1 条记录").arg(expected.size()));
        QCOMPARE(count(QStringLiteral("tqls")), beforeUndo + qsizetype(expected.size()));
    }

    // Without being asked to, a deletion reads nothing for an undo (the command line).
    void deletionsKeepNothingUnlessAsked() {
        add(QStringLiteral("甲"), noon.addSecs(-3600));
        add(QStringLiteral("乙"), noon.addSecs(-3600));
        add(QStringLiteral("丙"), noon.addSecs(-3600));
        QVERIFY(list().deleteRow(1).removed.rows.empty());
        QVERIFY(list().prune(noon).removed.rows.empty());
        QCOMPARE(count(QStringLiteral("tqls")), 0);
    }

    void clearClosesTheView() {
        add(QStringLiteral("甲"), noon);
        const ListResult cleared = list().clear();
        // Clearing closes the view, unlike deleting one row, after which the rest is shown in
        // store order.
        QCOMPARE(cleared.view->order, ListOrder::Closed);
        QCOMPARE(count(QStringLiteral("tqls")), 0);
    }

    void tagsRoundTripExactly_data() {
        QTest::addColumn<QString>("tag");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" `x`");
        QTest::newRow("SQL text") << QStringLiteral("x'); delete from tqls; --");
        QTest::newRow("emoji") << QStringLiteral("🍓农场👩‍🌾");
        // Blanks are a tag like any other and are not trimmed away; an empty tag is what gets
        // refused.
        QTest::newRow("blanks only") << QStringLiteral("   ");
        QTest::newRow("thousands of characters") << QString(5000, QChar(0x83dc));
    }
    void tagsRoundTripExactly() {
        QFETCH(QString, tag);
        // The tag is written three times over: by the add, by the refresh and by the pruning,
        // whose moment lies a day earlier so that the row stays. A loss in any of these steps
        // shows in the comparison after it.
        add(tag, noon);
        QCOMPARE(list().storeRows().at(0).playerid, tag);
        QCOMPARE(list().refresh(noon).view->rows.at(0).playerid, tag);
        QCOMPARE(list().prune(noon.addDays(-1)).view->rows.at(0).playerid, tag);
    }

    // Rows written straight into the table, as an older copy or another tool may have left
    // them: stale minutes and placeholders, ripenings around the spring-forward night in a zone
    // with daylight saving, and ones so far off that their minutes leave 32 bits.
    void rebuildOfAFixedTable() {
        const test::ScopedTimeZone zone("Europe/Berlin");
        // 01:59:30 in Berlin, half a minute before the clocks jump from 02:00 to 03:00.
        const QDateTime now = QDateTime(QDate(2024, 3, 31), QTime(0, 59, 30), QTimeZone::utc());
        struct Row {
            const char* tqtime;
            int alltime;
            int minutes;
        };
        // The first minutes column is what stands in the file, the second what the rebuild must
        // make of it. The year 9999 is over four thousand million minutes away, more than an int
        // can hold, so the largest int is expected there; the year 1 still fits.
        const std::vector<Row> table{
            {"2024-03-31T01:00:00Z", 10000, 0},   // 03:00 local, half a minute ahead: even 0
            {"2024-03-31T01:01:00Z", 5, 2},       // one and a half ahead: even 2
            {"2024-03-31T01:00:01Z", 10000, 1},   // just over half ahead
            {"2024-03-31T00:59:00Z", 10000, 0},   // half a minute ago: even 0
            {"2024-03-31T00:58:00Z", -7, -2},     // one and a half ago: even -2
            {"2024-03-31T00:57:00Z", 10000, -2},  // two and a half ago: even -2
            {"2024-03-31T01:59:30Z", 10000, 60},  // 04:59:30 local, an hour ahead
            {"2024-03-30T23:59:30Z", 10000, -60}, // 00:59:30 local, an hour ago
            {"9999-12-31T23:59:59Z", 10000, std::numeric_limits<int>::max()},
            {"0001-01-01T00:00:00Z", 10000, -1064124060}, // an exact half too: even
        };
        QSqlQuery insert = m_database->prepare(
            QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) values(?,?,?,?)"));
        for (std::size_t i = 0; i < table.size(); ++i) {
            // The row's place in the table serves as its tag, so the tags left after the pruning
            // name the table entries directly.
            insert.addBindValue(QString::number(i));
            insert.addBindValue(QStringLiteral("草莓"));
            insert.addBindValue(QString::fromLatin1(table[i].tqtime));
            insert.addBindValue(table[i].alltime);
            Database::exec(insert);
        }
        insert.finish();
        // The rows were the first in a new file, so the last id equals their number, 10. The
        // refresh then gives 11 to 20 in the same order, and the first row kept by the pruning
        // gets 21.
        const qint64 lastId = qint64(table.size());

        const ListResult refreshed = list().refresh(now);
        // Four rows are below 0: numbers 4, 5, 7 and 9. The pruning further down removes six, as
        // numbers 0 and 3 stand at exactly 0.
        QCOMPARE(refreshed.status, QStringLiteral("已有4条数据过期，请清理"));
        const std::vector<ListRow> rows = list().storeRows();
        QCOMPARE(rows.size(), table.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].id, lastId + 1 + qint64(i));
            QCOMPARE(rows[i].playerid, QString::number(i));
            QCOMPARE(rows[i].gsname, QStringLiteral("草莓"));
            QCOMPARE(rows[i].tqtime,
                     QDateTime::fromString(QString::fromLatin1(table[i].tqtime), Qt::ISODate));
            QCOMPARE(rows[i].alltime, table[i].minutes);
        }

        const ListResult pruned = list().prune(now);
        QCOMPARE(pruned.status, QStringLiteral("删除过期数据6条"));
        QCOMPARE(tags(pruned.view->rows), QStringList({"1", "2", "6", "8"}));
        QCOMPARE(pruned.view->rows.front().id, lastId + qint64(table.size()) + 1);
        QCOMPARE(count(QStringLiteral("linshi")), 0);
    }

    // Rows another tool wrote with a ripening that is not text in the stored form (nonsense, a
    // number SQLite would take for a Julian day, a blob, another date format) stay as stored,
    // after the readable ones, and keep out of the alarm, while the others are rebuilt as usual.
    // Their stored minutes (some not positive) must neither expire nor sort them.
    void unreadableRowsStayAsStored_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("view");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("alarm");
        const QStringList all{"甲", "乙", "丙", "丁", "戊", "己", "庚"};
        QTest::newRow("show") << "show" << QString() << all << all << QStringList{"丙", "甲"};
        // The view is sorted by time and the stored rows keep the order of their adding, so 丙 and
        // 甲 change places between the two. In both, the five unreadable rows follow the readable
        // ones in their old order.
        QTest::newRow("refresh") << "refresh"
                                 << "已有1条数据过期，请清理，另有5条记录的时间无法读取"
                                 << QStringList{"丙", "甲", "乙", "丁", "戊", "己", "庚"}
                                 << QStringList{"甲", "丙", "乙", "丁", "戊", "己", "庚"}
                                 << QStringList{"丙", "甲"};
        QTest::newRow("prune") << "prune"
                               << "删除过期数据1条，另有5条记录的时间无法读取"
                               << QStringList{"甲", "乙", "丁", "戊", "己", "庚"}
                               << QStringList{"甲", "乙", "丁", "戊", "己", "庚"}
                               << QStringList{"甲"};
    }
    void unreadableRowsStayAsStored() {
        QFETCH(QString, operation);
        QFETCH(QString, status);
        QFETCH(QStringList, view);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, alarm);
        // The bytes given for 己 spell a correct time, but as a blob and not as text, so the type
        // alone makes it unreadable. The stored minutes are a mix of negative, zero and positive,
        // to show that none of them has an effect.
        const QHash<QString, std::pair<QVariant, int>> unreadable{
            {QStringLiteral("乙"), {QStringLiteral("garbage"), -5}},
            {QStringLiteral("丁"), {QStringLiteral("2024-13-45"), 7}},
            {QStringLiteral("戊"), {12345, 3}},
            {QStringLiteral("己"), {QByteArray("2024-03-02T01:15:30Z"), -2}},
            {QStringLiteral("庚"), {QStringLiteral("2024-03-02 01:15:30"), 0}}};
        // Binds the value as the QVariant holds it, so text, number and blob reach SQLite as
        // different types. Written into the statement as quoted text they would all arrive as
        // text.
        const auto addUnreadable = [&](const QString& tag) {
            QSqlQuery insert = m_database->prepare(QStringLiteral(
                "insert into tqls (playerid,gsname,tqtime,alltime) values(?,'鸡',?,?)"));
            insert.addBindValue(tag);
            insert.addBindValue(unreadable[tag].first);
            insert.addBindValue(unreadable[tag].second);
            Database::exec(insert);
        };
        add(QStringLiteral("甲"), noon.addSecs(600));
        addUnreadable(QStringLiteral("乙"));
        add(QStringLiteral("丙"), noon.addSecs(-600));
        addUnreadable(QStringLiteral("丁"));
        for (const char16_t* tag : {u"戊", u"己", u"庚"})
            addUnreadable(QString::fromUtf16(tag));

        const ListResult result = operation == QLatin1String("refresh") ? list().refresh(noon)
                                  : operation == QLatin1String("prune") ? list().prune(noon)
                                                                        : list().inStoreOrder();
        QCOMPARE(result.status, status);
        QCOMPARE(tags(result.view->rows), view);
        const std::vector<ListRow> rows = list().storeRows();
        QCOMPARE(tags(rows), stored);
        QCOMPARE(count(QStringLiteral("linshi")), 0);

        const Sheet sheet = listSheet(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ListRow& row = rows[i];
            if (!unreadable.contains(row.playerid)) {
                QVERIFY(row.tqtime.isValid());
                continue;
            }
            const QString text = unreadable[row.playerid].first.toString();
            const int minutes = unreadable[row.playerid].second;
            QVERIFY(!row.tqtime.isValid());
            QCOMPARE(row.alltime, minutes);
            QCOMPARE(ripeningText(row), text);
            // The exported sheet has its rows in the order of the list, and its fourth column
            // shows an unreadable time as the stored text and not as an empty cell.
            QCOMPARE(sheet.rows.at(qsizetype(i)).at(3), Cell(text));
            const std::optional<ListRow> found = list().find(row.id);
            QVERIFY(found);
            QVERIFY(StealList::deleteQuestion(*found).endsWith(text));
        }

        // A day before noon both readable ripenings lie ahead, 丙 included, which is ten minutes
        // past at noon. Whether a row is missing from the alarm then depends on its being
        // unreadable or pruned.
        const QDateTime dayBefore = noon.addDays(-1);
        QCOMPARE(tags(list().ripeningRows(dayBefore)), alarm);
    }

    // What the alarm arms on: only the rows after the moment, earliest first.
    void ripeningsAfterAMoment() {
        for (int offset : {3600, -60, 1, 0, 120})
            add(QString::number(offset), noon.addSecs(offset));
        // Half a second past noon: the ripening at noon itself is already over and that at one
        // second past is still to come, so a moment with milliseconds has to be compared correctly
        // with times in whole seconds.
        const QDateTime moment = noon.addMSecs(500);
        const std::vector<QDateTime> expected{noon.addSecs(1), noon.addSecs(120),
                                              noon.addSecs(3600)};
        const auto ripenings = [](const std::vector<ListRow>& rows) {
            std::vector<QDateTime> times;
            for (const ListRow& row : rows)
                times.push_back(row.tqtime);
            return times;
        };
        QCOMPARE(ripenings(list().ripeningRows(moment)), expected);
        // The limit takes effect after the sorting: the one row returned is the earliest, though
        // the ripening an hour ahead was added first.
        QCOMPARE(ripenings(list().ripeningRows(moment, std::nullopt, 1)),
                 std::vector<QDateTime>{noon.addSecs(1)});
        // The upper end counts as inside, so the row at 120 seconds is returned. The lower end
        // does not: asked from the last ripening on, the list is empty.
        QCOMPARE(ripenings(list().ripeningRows(moment, noon.addSecs(120))),
                 (std::vector<QDateTime>{noon.addSecs(1), noon.addSecs(120)}));
        QVERIFY(list().ripeningRows(noon.addSecs(3600)).empty());
    }

    // A failure at either write of a rebuild leaves tqls exactly as it was and linshi empty.
    void failedRebuildRollsBack_data() {
        QTest::addColumn<QString>("trigger");
        // The trigger makes SQLite itself refuse the write in the middle of the rebuild, so the
        // real error path and the real rollback run.
        QTest::newRow("writing the rows anew")
            << "create trigger fail before insert on tqls begin select "
               "raise(abort, 'injected'); end";
        QTest::newRow("deleting the old rows")
            << "create trigger fail before delete on tqls begin select "
               "raise(abort, 'injected'); end";
    }
    void failedRebuildRollsBack() {
        QFETCH(QString, trigger);
        add(QStringLiteral("甲"), noon.addSecs(-600));
        add(QStringLiteral("乙"), noon.addSecs(600));
        const std::vector<ListRow> before = list().storeRows();
        // Set up after the two rows are in, since the trigger on inserts would stop those adds as
        // well. Both rebuilds then run against it, the second on what the first rollback has left.
        m_database->run(trigger);
        for (bool prune : {false, true}) {
            try {
                prune ? list().prune(noon) : list().refresh(noon);
                QFAIL("the rebuild did not report the failure");
            } catch (const Error& error) {
                QVERIFY2(error.message().contains(QLatin1String("injected")),
                         qPrintable(error.message()));
            }
            const std::vector<ListRow> after = list().storeRows();
            QCOMPARE(ids(after), ids(before));
            QCOMPARE(tags(after), tags(before));
            // A refresh that got part of the way would have left worked-out minutes, -10 for this
            // row. The placeholder shows that the old row is back and not a copy of it.
            QCOMPARE(after[0].alltime, placeholderMinutes);
            QCOMPARE(count(QStringLiteral("linshi")), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestStealList)
#include "test_steallist.moc"
