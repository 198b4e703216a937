/*
 * Runs the tendrilo program on database files in a temporary folder and checks its exit code,
 * output and error text. run() leaves the outcome of the latest command in three members, which
 * the checks after it read. Commands within a test build on the file the earlier ones left, so
 * their order matters. Where printed text is not enough, a test opens the same file through
 * Database to read what was stored or to prepare a state the commands do not produce.
 */
#include "ProgramRun.h"
#include "store/Database.h"
#include "store/FriendList.h"
#include "store/StealList.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;
using namespace tendrilo::test;

class TestStoreCli : public QObject {
    Q_OBJECT

private:
    // One folder serves all the test functions, so each uses a file name of its own and does not
    // see another's rows.
    QTemporaryDir m_dir;
    int m_exitCode = -1;
    QString m_out;
    QString m_err;

    // A failed check here returns from run() only, leaving the members as the command before set
    // them; QtTest has by then marked the test as failed.
    void run(const QStringList& arguments, const QString& database) {
        const ProgramRun run = runTendrilo(QStringList{"--database", database} + arguments);
        QVERIFY2(run.ended, qPrintable(run.error));
        m_exitCode = run.exitCode;
        m_out = run.out;
        m_err = run.error;
    }
    QString database() const { return m_dir.filePath(QStringLiteral("dbtou.db")); }

private slots:
    void listAndFriendsThroughTheCommandLine() {
        run({"list", "--refresh"}, database());
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out, QStringLiteral("无记录，请先添加\n"));

        // The quote in the tag would break an SQL statement that had the text pasted into it. --at
        // fixes the current time, so the outcome does not depend on the day of the run.
        run({"steal", "草莓", "--hours", "1", "--minutes", "5", "--tag", "x'y", "--add", "--at",
             "2024-03-01 10:00:00"},
            database());
        QCOMPARE(m_exitCode, 0);
        const QStringList lines = m_out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.last(), QStringLiteral("加入列表成功！"));
        // Takes the ripening from the program's own answer, so the test needs no growth data for
        // this kind and still checks that the list shows the same moment.
        const QString ripening = lines.first().section(QStringLiteral("将在"), 1);

        run({"list"}, database());
        QCOMPARE(m_out, QStringLiteral("1\tx'y\t草莓\t%1\t10000\n").arg(ripening));

        // The refresh rewrites the list: the row's number goes from 1 to 2 and its last field from
        // 10000 to a negative value, as the ripening lies before this --at.
        run({"list", "--refresh", "--at", "2024-03-03 10:00:00"}, database());
        QCOMPARE(m_exitCode, 0);
        QVERIFY2(m_out.startsWith(QStringLiteral("2\tx'y\t草莓\t%1\t-").arg(ripening)),
                 qPrintable(m_out));
        QVERIFY(m_out.endsWith(QStringLiteral("已有1条数据过期，请清理\n")));

        // Number 1 was valid before the refresh. A stale number must be refused, not applied to
        // the row that is now 2.
        run({"list", "--delete", "1"}, database());
        QCOMPARE(m_exitCode, 2);
        QCOMPARE(m_err, QStringLiteral("该记录已不存在，请重新选择！\n"));

        run({"list", "--prune", "--at", "2024-03-03 10:00:00"}, database());
        QCOMPARE(m_out, QStringLiteral("删除过期数据1条\n"));

        run({"friends", "--add", ""}, database());
        QCOMPARE(m_exitCode, 2);
        QCOMPARE(m_err, QStringLiteral("请输入玩家标记！\n"));
        // A single space is a valid tag and is kept untrimmed. The count of 1 also shows that the
        // refused empty tag was not stored.
        run({"friends", "--add", " "}, database());
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out, QStringLiteral("1\t \n记录玩家1名\n添加成功！\n"));
    }

    // A tag holding control characters prints as one line of escapes, and nothing reaches the
    // terminal raw; the stored tag is the one given.
    void controlCharactersPrintEscaped() {
        const QString database = m_dir.filePath(QStringLiteral("escapes.db"));
        const QString tag = QStringLiteral("a\nb\tc\x1b[31m红\\d\r\x7f\u009b👨\u200d🌾");
        const QString shown = QStringLiteral("a\\nb\\tc\\x1b[31m红\\\\d\\r\\x7f\\u009b👨\u200d🌾");
        run({"steal", "草莓", "--hours", "1", "--minutes", "5", "--tag", tag, "--add", "--at",
             "2024-03-01 10:00:00"},
            database);
        QCOMPARE(m_exitCode, 0);
        run({"friends", "--add", tag}, database);
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out, QStringLiteral("1\t%1\n记录玩家1名\n添加成功！\n").arg(shown));

        run({"list"}, database);
        QCOMPARE(m_exitCode, 0);
        QVERIFY2(m_out.startsWith(QStringLiteral("1\t%1\t草莓\t").arg(shown)), qPrintable(m_out));
        // The only newline is the one ending the row; the one inside the tag was escaped.
        QCOMPARE(m_out.count(u'\n'), 1);

        Database store(database);
        QCOMPARE(StealList(store).storeRows().at(0).playerid, tag);
        QCOMPARE(FriendList(store).all().rows->at(0).player, tag);
    }

    // Every field printed is escaped: a ripening another tool stored as text no program could
    // read, and the bidirectional controls that would reorder the line.
    void everyFieldPrintsEscaped() {
        const QString database = m_dir.filePath(QStringLiteral("fields.db"));
        run({"friends", "--add", QStringLiteral("a\u202eb\u2066c\u2069d\u202ae")}, database);
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out.section('\n', 0, 0), QStringLiteral("1\ta\\u202eb\\u2066c\\u2069d\\u202ae"));
        {
            // The block closes this connection before the program opens the file.
            Database store(database);
            // char(27) and char(10) make SQLite store a real escape and a real newline where a
            // time belongs.
            store.run(QStringLiteral("insert into tqls (playerid,gsname,tqtime,alltime) "
                                     "values('x\u202d','鸡',char(27)||'[2J'||char(10)||'y',5)"));
        }
        run({"list"}, database);
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out, QStringLiteral("1\tx\\u202d\t鸡\t\\x1b[2J\\ny\t5\n"));
    }

    // A folder is no workbook's name: refused before anything is written in or beside it.
    void exportToAFolderIsRefused() {
        const QString database = m_dir.filePath(QStringLiteral("folder.db"));
        // Stores a row, so that the refusals below cannot come from an empty list.
        run({"steal", "草莓", "--hours", "1", "--minutes", "5", "--add"}, database);
        QCOMPARE(m_exitCode, 0);
        QTemporaryDir target;
        const QString folder = target.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkdir(folder));
        // An existing folder, the same with a slash, and a folder that does not exist: in the last
        // case the trailing slash alone must be enough.
        for (const QString& name :
             {folder, folder + '/', target.filePath(QStringLiteral("new/"))}) {
            run({"export", name}, database);
            QCOMPARE(m_exitCode, 2);
            QVERIFY2(m_err.contains(QStringLiteral("是文件夹")), qPrintable(m_err));
        }
        // Hidden entries count too, so a leftover temporary file would be found, as would a newly
        // made "new".
        QCOMPARE(
            QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"out"});
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A failed statement is reported once, by the command, not a second time by the log.
    void databaseErrorPrintedOnce() {
        const QString database = m_dir.filePath(QStringLiteral("broken.db"));
        // Lets the program create the file and its tables, so that one can be dropped below.
        run({"friends"}, database);
        QCOMPARE(m_exitCode, 0);
        {
            Database store(database);
            QVERIFY(QSqlQuery(store.connection()).exec(QStringLiteral("DROP TABLE player")));
        }
        run({"friends", "--add", "甲"}, database);
        QCOMPARE(m_exitCode, 2);
        QVERIFY2(m_err.contains(QStringLiteral("no such table: player")), qPrintable(m_err));
        QCOMPARE(m_err.count(QStringLiteral("no such table")), 1);
    }

    void notADatabaseIsReportedAndKept() {
        const QString path = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes");
        // Closing writes the text to disk before the program looks at the file.
        file.close();
        run({"friends", "--add", "甲"}, path);
        QCOMPARE(m_exitCode, 2);
        QVERIFY2(m_err.contains(QStringLiteral("不是数据库文件")), qPrintable(m_err));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("notes"));
    }
};

QTEST_GUILESS_MAIN(TestStoreCli)
#include "test_storecli.moc"
