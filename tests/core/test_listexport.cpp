#include "ProgramRun.h"
#include "WorkbookReader.h"
#include "common/DateTimeText.h"
#include "store/ListExport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

// Hidden files are listed too, so that a leftover temporary file under a dot name shows up where a
// test compares the folder.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QDateTime local(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second),
                     QTimeZone::systemTimeZone());
}

// The heads of an export in Chinese; englishExport expects other words for the same five columns.
// typedRows and shownRows put them first, so table row 0 is row 1 there.
const QStringList header = {"id", "playerid", "gsname", "tqtime", "alltime"};

// One table of list rows for every reader.
const std::vector<ListRow> table = {
    {1, QStringLiteral("Farmer Joe"), QStringLiteral("corn"), local(2026, 12, 2, 7, 3, 9), 10000},
    {2, QStringLiteral("老王"), QStringLiteral("草莓"), local(2026, 12, 15, 23, 59, 59), -5},
    {17, QStringLiteral("🐔 \"阿花\", 'x'"), QStringLiteral("玉米🌽"), local(2024, 3, 4, 0, 0), 0},
    {123456789, QStringLiteral("自己"), QStringLiteral("鸡"), local(2024, 2, 29, 12, 0), 1456},
};

// The rows as xlrd and openpyxl should see them (see WorkbookReader.h).
QList<QStringList> typedRows(const std::vector<ListRow>& rows) {
    // The tags keep types apart: the text "1" and the number 1 would otherwise compare equal. The
    // row with id 17 lies at midnight and becomes date:2024-03-04 00:00:00|yyyy/m/d, the part
    // after the bar being the cell's number format.
    QList<QStringList> typed{header};
    for (const ListRow& row : rows) {
        const bool midnight = row.tqtime.time() == QTime(0, 0);
        typed.append(
            {QStringLiteral("number:%1").arg(row.id), row.playerid, row.gsname,
             QStringLiteral("date:%1|%2")
                 .arg(row.tqtime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      midnight ? QStringLiteral("yyyy/m/d") : QStringLiteral("yyyy/m/d hh:mm:ss")),
             QStringLiteral("number:%1").arg(row.alltime)});
    }
    return typed;
}

// The texts the list grid shows for the rows, with the id in front.
QList<QStringList> shownRows(const std::vector<ListRow>& rows) {
    QList<QStringList> shown{header};
    for (const ListRow& row : rows)
        shown.append({QString::number(row.id), row.playerid, row.gsname, dateTimeText(row.tqtime),
                      QString::number(row.alltime)});
    return shown;
}

// The fields of LibreOffice's CSV, "" quoting; no field here holds a line break.
QList<QStringList> parseCsv(const QByteArray& bytes) {
    QList<QStringList> rows;
    // A match begins at the start of the line or at a comma, which stays outside group 1. The
    // quoted form is tried first, since the plain one would end at a comma inside the quotes, as
    // in the name of row 17.
    static const QRegularExpression field(QStringLiteral("(?:^|,)(\"(?:[^\"]|\"\")*\"|[^,]*)"));
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList row;
        for (const QRegularExpressionMatch& match : field.globalMatch(line)) {
            QString text = match.captured(1);
            if (text.startsWith(u'"'))
                text = text.mid(1, text.size() - 2)
                           .replace(QStringLiteral("\"\""), QStringLiteral("\""));
            row.append(text);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

class TestListExport : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. It reaches only this process: a program started by
    // runProgram does not see it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void sheetOfList() {
        // 2 December 2026 is day 46358, and 07:03:09 is 25389 of the day's 86400 seconds, about
        // 0.2939. The flag in SerialDate tells whether the cell carries a time of day.
        const Sheet sheet = listSheet(table);
        QCOMPARE(sheet.header, header);
        QCOMPARE(sheet.rows.size(), qsizetype(table.size()));
        // Days since 1899-12-30 in local time; midnight is the date alone.
        QCOMPARE(
            sheet.rows.at(0),
            (QList<Cell>{1.0, QStringLiteral("Farmer Joe"), QStringLiteral("corn"),
                         SerialDate{46358 + (7 * 3600 + 3 * 60 + 9) / 86400.0, true}, 10000.0}));
        QCOMPARE(sheet.rows.at(2).at(3), Cell(SerialDate{45355, false}));
        // Spreadsheets take 1900 for a leap year: earlier date-times stay text.
        const std::vector<ListRow> early = {
            {1, QStringLiteral("a"), QStringLiteral("b"), local(1900, 2, 28, 8, 0), 1},
            {2, QStringLiteral("a"), QStringLiteral("b"), local(1900, 3, 1, 0, 0), 1}};
        // 28 February 1900 is day 60, which a calendar with a 29 February 1900 shows as that day.
        // 1 March, day 61, is the first on which both calendars agree.
        QCOMPARE(listSheet(early).rows.at(0).at(3), Cell(QStringLiteral("1900/2/28 08:00:00")));
        QCOMPARE(listSheet(early).rows.at(1).at(3), Cell(SerialDate{61, false}));
    }

    // Through the command line, in both formats: xlrd and openpyxl see numbers and dates with
    // their formats; LibreOffice shows the texts of the list grid.
    void commandLineExportsTypedCells() {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        {
            Database store(database);
            StealList list(store);
            for (const ListRow& row : table)
                list.addFromStealTime(row.playerid, row.gsname, row.tqtime);
        }
        std::vector<ListRow> stored = table;
        for (size_t i = 0; i < stored.size(); ++i) {
            stored[i].id = qint64(i + 1);
            stored[i].alltime = placeholderMinutes;
        }

        QStringList written;
        for (const QString& chosen :
             {QStringLiteral("list"), QStringLiteral("again.XLS"), QStringLiteral("list.xlsx")}) {
            const ProgramRun run =
                runTendrilo({"--database", database, "export", dir.filePath(chosen)});
            QVERIFY2(run.exitCode == 0, qPrintable(run.error));
            QCOMPARE(run.out, exportedMessage(qsizetype(table.size())) + QLatin1Char('\n'));
            written.append(dir.filePath(workbookFileName(chosen)));
        }
        QCOMPARE(entries(dir.path()),
                 (QStringList{"again.XLS", "dbtou.db", "list.xls", "list.xlsx"}));
        const QJsonObject read = readWorkbooks(written);
        for (const QString& path : written)
            QCOMPARE(rowsOf(read.value(path)), typedRows(stored));

        // Rows straight from the table, for its minutes and ids.
        const QString tableXls = dir.filePath(QStringLiteral("table.xls"));
        const QString tableXlsx = dir.filePath(QStringLiteral("table.xlsx"));
        QVERIFY(!exportList(tableXls, table));
        QVERIFY(!exportList(tableXlsx, table));
        const QJsonObject tableRead = readWorkbooks({tableXls, tableXlsx});
        for (const QString& path : {tableXls, tableXlsx})
            QCOMPARE(rowsOf(tableRead.value(path)), typedRows(table));

        // Each column is at least as wide as its widest text as shown, a Chinese character
        // counting two digits: narrower, a spreadsheet shows a date-time as "###".
        QList<double> needed(header.size(), 0);
        for (const QStringList& row : shownRows(table)) {
            for (qsizetype column = 0; column < row.size(); ++column) {
                double width = 0;
                for (const QChar ch : row.at(column))
                    width += ch.unicode() >= 0x2E80 ? 2 : 1;
                needed[column] = std::max(needed[column], width);
            }
        }
        QCOMPARE(needed.at(3), 19.0); // "2026/12/15 23:59:59"
        for (const QString& path : {tableXls, tableXlsx}) {
            const QList<double> widths = readColumnWidths(path);
            QCOMPARE(widths.size(), header.size());
            for (qsizetype column = 0; column < widths.size(); ++column)
                QVERIFY2(widths.at(column) >= needed.at(column) + 1,
                         qPrintable(QStringLiteral("%1: column %2 is %3 wide, needs %4")
                                        .arg(path)
                                        .arg(column)
                                        .arg(widths.at(column))
                                        .arg(needed.at(column))));
        }

        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY2(!soffice.isEmpty(), "LibreOffice is needed: run scripts/install-deps");
        for (const QString& path : {tableXls, tableXlsx}) {
            const QString csvDir = path + QStringLiteral(".csv");
            const ProgramRun office = runProgram(
                soffice, {QStringLiteral("-env:UserInstallation=file://%1")
                              .arg(dir.filePath(QStringLiteral("profile"))),
                          "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                          "--outdir", csvDir, path});
            QVERIFY2(office.exitCode == 0, qPrintable(office.error));
            QFile csv(QDir(csvDir).filePath(QStringLiteral("table.csv")));
            QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
            QCOMPARE(parseCsv(csv.readAll()), shownRows(table));
        }
    }

    // A list longer than a .xls sheet is refused with a pointer to .xlsx, which takes it.
    void longList() {
        QTemporaryDir dir;
        // One row too many: with the header the sheet would need 65537 lines, and .xls ends at
        // 65536. The rows are copies of one, so the last gets a name of its own, which shows
        // further down that it was not cut off.
        std::vector<ListRow> rows(65536, table.front());
        rows.back().playerid = QStringLiteral("最后");
        const QString xls = dir.filePath(QStringLiteral("long.xls"));
        const std::optional<QString> refused = exportList(xls, rows);
        QCOMPARE(refused.value_or(QString()),
                 QStringLiteral("要导出 65536 行，.xls 工作表在标题行之外最多只能容纳 65535 "
                                "行，请改存为 .xlsx"));
        QVERIFY(entries(dir.path()).isEmpty());

        const QString xlsx = dir.filePath(QStringLiteral("long.xlsx"));
        QVERIFY(!exportList(xlsx, rows));
        const QList<QStringList> read = readWorkbook(xlsx);
        QCOMPARE(read.size(), 65537);
        QCOMPARE(read.last().at(1), QStringLiteral("最后"));
    }

    // The rows of a list by their ids, as the window exports the rows it shows: in the order
    // of the ids, read a part at a time, a row deleted since left out, the progress told as it
    // goes: for each of the three parts read, for the rows of an .xlsx file as they are
    // written, and at the end.
    void exportByIds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("steps");
        QTest::newRow(".xls") << "list.xls" << 4;
        QTest::newRow(".xlsx") << "list.xlsx" << 6;
    }

    void exportByIds() {
        QFETCH(QString, name);
        QFETCH(int, steps);
        QTemporaryDir dir;
        Database store(dir.filePath(QStringLiteral("dbtou.db")));
        store.run(QStringLiteral(
            "with recursive n(i) as (select 1 union all select i+1 from n where i < 10000) "
            "insert into tqls (playerid,gsname,tqtime,alltime) "
            "select 'p'||i,'草莓','2024-03-02T01:15:30Z',i from n"));
        const StealList list(store);
        std::vector<qint64> ids = list.viewIds(ListOrder::Store);
        std::reverse(ids.begin(), ids.end());
        QVERIFY(store.deleteById(KeyedTable::List, 5000));
        QList<int> told;
        const QString path = dir.filePath(name);
        QVERIFY(!exportList(path, list, ids, [&told](int percent) { told.append(percent); }));

        const QList<QStringList> read = readWorkbook(path);
        QCOMPARE(read.size(), qsizetype(10000));
        QCOMPARE(read.at(1).mid(0, 2), (QStringList{"number:10000", "p10000"}));
        QCOMPARE(read.last().mid(0, 2), (QStringList{"number:1", "p1"}));
        QVERIFY(std::none_of(read.begin(), read.end(),
                             [](const QStringList& row) { return row.at(1) == "p5000"; }));
        QCOMPARE(told.size(), steps);
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QCOMPARE(told.last(), 100);
    }

    // An English export gives its reader words for the column heads, the kinds and the
    // forecast's own tag in English, and the list's English dates; a user's tag and a kind the
    // program does not know stay as stored.
    void englishExport() {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        {
            Database store(database);
            StealList list(store);
            list.addHarvests(QStringLiteral("草莓"), {local(2026, 12, 2, 7, 3, 9)});
            list.addFromStealTime(QStringLiteral("老王"), QStringLiteral("鸡"),
                                  local(2026, 12, 15, 23, 59, 59));
            list.addFromStealTime(QStringLiteral("Joe"), QStringLiteral("仙人掌"),
                                  local(2026, 12, 16, 0, 0));
        }
        QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
        for (const QString& name : QStringList{"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            english.remove(name);
        english.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        const QString path = dir.filePath(QStringLiteral("list.xlsx"));
        const ProgramRun run = runTendrilo({"--database", database, "export", path}, english);
        QVERIFY2(run.exitCode == 0, qPrintable(run.error));
        QCOMPARE(run.out, QStringLiteral("Saved 3 rows to the workbook.\n"));
        // The date-times in the list's English format too.
        const QString dateTime = QStringLiteral("date:%1|yyyy-mm-dd hh:mm:ss");
        QCOMPARE(readWorkbook(path),
                 (QList<QStringList>{{"ID", "Player", "Kind", "Ripens", "Minutes left"},
                                     {"number:1", "Me", "Strawberry",
                                      dateTime.arg("2026-12-02 07:03:09"), "number:10000"},
                                     {"number:2", "老王", "Chicken",
                                      dateTime.arg("2026-12-15 23:59:59"), "number:10000"},
                                     {"number:3", "Joe", "仙人掌",
                                      "date:2026-12-16 00:00:00|yyyy-mm-dd", "number:10000"}}));
    }

    void commandLineFailure_data() {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty list") << false << "list" << nothingToExportText();
        QTest::newRow("missing folder") << true << "missing/list"
                                        << "无法导出：文件夹不存在\n";
        QTest::newRow("missing folder, .xlsx") << true << "missing/list.xlsx"
                                               << "无法导出：文件夹不存在\n";
    }
    void commandLineFailure() {
        QFETCH(bool, withRows);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        {
            Database store(database);
            QVERIFY2(store.isOpen(), qPrintable(store.openError()));
            if (withRows)
                StealList(store).addFromStealTime(QStringLiteral("老王"), QStringLiteral("草莓"),
                                                  local(2024, 3, 3, 7, 3));
        }
        const QStringList before = entries(dir.path());

        const ProgramRun run =
            runTendrilo({"--database", database, "export", dir.filePath(target)});

        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.error.startsWith(message), qPrintable(run.error));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(entries(dir.path()), before);
    }

    // A full disk, on a small file system of its own (a mount namespace, where the system
    // allows one to an unprivileged user; skipped otherwise).
    void commandLineDiskFull_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow(".xls") << "list.xls";
        QTest::newRow(".xlsx") << "list.xlsx";
    }
    void commandLineDiskFull() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        {
            Database store(database);
            StealList list(store);
            for (int i = 0; i < 200; ++i)
                list.addFromStealTime(QStringLiteral("玩家%1").arg(i), QStringLiteral("草莓"),
                                      local(2024, 3, 3, 7, i % 60));
        }
        const QString small = dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(small));
        if (runProgram(QStringLiteral("unshare"),
                       {"-rm", "mount", "-t", "tmpfs", "-o", "size=4k", "tmpfs", small})
                .exitCode != 0)
            QSKIP("no mount namespace for this user");

        const ProgramRun run =
            runProgram(QStringLiteral("unshare"),
                       {"-rm", "sh", "-c",
                        "mount -t tmpfs -o size=4k tmpfs \"$1\" && \"$2\" --database \"$3\" "
                        "export \"$1/$4\" ; status=$?; ls -A \"$1\"; exit $status",
                        "sh", small, qEnvironmentVariable("TENDRILO_BINARY"), database, name});

        QCOMPARE(run.exitCode, 2);
        // libxlsxwriter reports on stderr too, before the program does.
        QVERIFY2(run.error.contains(QStringLiteral("无法导出：磁盘已满\n")), qPrintable(run.error));
        // The C library's text, in the language of the locale the program runs in.
        QVERIFY2(run.error.endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC)) + u'\n'),
                 qPrintable(run.error));
        QCOMPARE(run.out, QString()); // nothing left in the full folder
    }

    // A name up to the file system's limit replaces the workbook there, whatever its characters:
    // the file written first is never named longer than the limit allows. Past the limit the
    // export fails and leaves nothing behind.
    void longNames_data() {
        // The limit counts bytes, not characters: 长 takes three in UTF-8, so 83 of them and .xls
        // make 253, while 252 letters and .xls make 256, one above the 255 allowed. The names that
        // fit leave 0 to 6 bytes, too little for a temporary name made by adding a longer suffix.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("249 bytes") << QString(245, u'a') + QStringLiteral(".xls") << true;
        QTest::newRow("251 bytes") << QString(247, u'a') + QStringLiteral(".xls") << true;
        QTest::newRow("255 bytes, .xlsx") << QString(250, u'a') + QStringLiteral(".xlsx") << true;
        QTest::newRow("253 bytes of Chinese")
            << QString(83, u'长') + QStringLiteral(".xls") << true;
        QTest::newRow("256 bytes") << QString(252, u'a') + QStringLiteral(".xls") << false;
    }
    void longNames() {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile old(path);
        // Opening for writing creates the file, so that the export has something to replace. For
        // the name of 256 bytes the file system refuses, which confirms that the limit is where
        // the data puts it.
        QCOMPARE(old.open(QIODevice::WriteOnly), fits);
        old.close();

        const std::optional<QString> failure = exportList(path, table);

        if (fits) {
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            QCOMPARE(readWorkbook(path).size(), qsizetype(table.size() + 1));
            // One entry: the new workbook took the old file's place, and the file written first is
            // gone.
            QCOMPARE(entries(dir.path()), QStringList{name});
        } else {
            QVERIFY(failure);
            QVERIFY2(failure->endsWith(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))),
                     qPrintable(*failure));
            QCOMPARE(entries(dir.path()), QStringList());
        }
    }

    // A broken install: the program without its writer module says why it cannot export.
    void commandLineWithoutWriterModule() {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("tendrilo"));
        QVERIFY(QFile::copy(qEnvironmentVariable("TENDRILO_BINARY"), program));
        const QString database = dir.filePath(QStringLiteral("dbtou.db"));
        {
            Database store(database);
            StealList(store).addFromStealTime(QStringLiteral("老王"), QStringLiteral("草莓"),
                                              local(2024, 3, 3, 7, 3));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));

        const ProgramRun run = runProgram(
            program, {"--database", database, "export", dir.filePath(QStringLiteral("list"))},
            environment);

        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.error.startsWith(notInstalledText() + QLatin1Char('\n')),
                 qPrintable(run.error));
        QVERIFY2(run.error.contains(QStringLiteral("tendrilo_export")), qPrintable(run.error));
        QCOMPARE(entries(dir.path()), (QStringList{"dbtou.db", "tendrilo"}));
    }
};

QTEST_GUILESS_MAIN(TestListExport)
#include "test_listexport.moc"
