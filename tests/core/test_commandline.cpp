/*
 * Starts the built program as a separate process and compares its exit code, stdout and stderr
 * with what a user should see, in Chinese and in English. Control goes through run(), which fills
 * in the placeholders, builds the environment from m_lang and m_environment and leaves the result
 * in m_exitCode, m_out and m_err. A test therefore sets language and variables before a run and
 * reads the result before the next one overwrites it. After each row cleanup deletes the database
 * and clears both settings. The program, its version and the source folder are taken from
 * TENDRILO_ environment variables.
 */
#include "growth/HarvestSchedule.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tendrilo;
using namespace Qt::Literals::StringLiterals;

namespace {

// Values for LANG; they decide the language only because run() takes away the variables that rank
// above it.
const QString englishLocale = u"en_US.UTF-8"_s;
const QString chineseLocale = u"zh_CN.UTF-8"_s;

} // namespace

// The built program as a user runs it on a machine without a display: no X11, no Wayland and
// no platform chosen, so a window started by mistake would abort instead of passing.
class TestCommandLine : public QObject {
    Q_OBJECT

private:
    // Shared by the tests of this class and deleted with the test object; cleanup removes only the
    // database in it.
    QTemporaryDir m_dir;
    // Stays -1 until a run has ended. The tests expect 0 for success, 1 for output that cannot be
    // written and 2 for a refused line or file.
    int m_exitCode = -1;
    QString m_out;
    QString m_err;
    // The locale the program runs in, LANG alone choosing its language; empty: the test's own.
    QString m_lang;
    // More variables for the program's environment.
    QHash<QString, QString> m_environment;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Runs the program (or `program`, such as a shell); "DB" among the arguments stands for a
    // database in the test's folder, "DIR" for that folder.
    void run(QStringList arguments, const QString& stdoutFile = QString(),
             const QString& program = qEnvironmentVariable("TENDRILO_BINARY")) {
        // The pattern is anchored, so only an argument that is exactly DB is replaced; a joined
        // form such as --database=DB would reach the program as it stands.
        arguments.replaceInStrings(QRegularExpression(u"^DB$"_s), path(u"dbtou.db"_s));
        arguments.replaceInStrings(QRegularExpression(u"^DIR$"_s), m_dir.path());
        QProcess process;
        // Starts from the tester's environment, so PATH and the like stay; the steps below then
        // take away or override single variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environment.remove(name);
        // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can name a preferred language besides.
        // Left in place, the tester's own settings could decide the language instead of m_lang.
        if (!m_lang.isEmpty()) {
            for (const QString& name : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
                environment.remove(name);
            environment.insert(u"LANG"_s, m_lang);
        }
        // Inserted last, so a test's own variable wins over the inherited ones and over LANG.
        for (auto variable = m_environment.cbegin(); variable != m_environment.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        process.setProcessEnvironment(environment);
        // The process then writes straight to that file, and m_out is empty after the run.
        if (!stdoutFile.isEmpty())
            process.setStandardOutputFile(stdoutFile);
        process.start(program, arguments);
        // Waits at most 30 seconds. The result is also false when the program could not be started
        // at all, so a wrong path ends up in the same message as a hang.
        const bool finished = process.waitForFinished(30000);
        // The process is killed and waited for before the check, because a failed QVERIFY2 leaves
        // the function at once and would destroy a QProcess that is still running.
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(finished, qPrintable(arguments.join(u' ') + u" did not finish"_s));
        // After a crash the exit code means nothing, so the way the process ended is checked
        // before the code is read.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        m_exitCode = process.exitCode();
        m_out = QString::fromUtf8(process.readAllStandardOutput());
        m_err = QString::fromUtf8(process.readAllStandardError());
    }

    // The language stays set for later calls of run() in the same test, until cleanup or another
    // runIn changes it.
    void runIn(const QString& lang, const QStringList& arguments) {
        m_lang = lang;
        run(arguments);
    }

    // The first Han character, CJK punctuation or full-width form in the text; empty when none.
    static QString firstChinese(const QString& text) {
        // Compiled once and kept. The curly quotes “ and ” (U+201C and U+201D) lie outside these
        // ranges, so an English message such as Unknown kind: “Strawbery” counts as free of
        // Chinese.
        static const QRegularExpression han(
            u"[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FFEF}]"_s);
        return han.match(text).captured();
    }

    // lstat does not follow links, so a symbolic link to a pipe gives false, and so does a missing
    // file. A true result means that the name itself is still the pipe.
    static bool isNamedPipe(const QString& file) {
        struct stat status {};
        return ::lstat(QFile::encodeName(file).constData(), &status) == 0 &&
               S_ISFIFO(status.st_mode);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each row, a failed one included. The last exit code and output are left as they
    // are, since the next run replaces them.
    void cleanup() {
        QFile::remove(path(u"dbtou.db"_s));
        m_lang.clear();
        m_environment.clear();
    }

    // A command starts as a console program: the dynamic loader, asked to name every library it
    // loads, names no GUI library. Those that need no list leave the database alone, not even
    // making its folder.
    void commandsLoadNoGuiLibrary_data() {
        // These words follow a --database option that the test puts in front, so even a command
        // without need of a database is given a path it could touch.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("usesDatabase");
        QTest::newRow("--version") << QStringList{u"--version"_s} << false;
        QTest::newRow("help") << QStringList{u"help"_s} << false;
        QTest::newRow("forecast") << QStringList{u"forecast"_s, u"草莓"_s} << false;
        // Without --add the steal is only worked out, not stored, so the database has to stay
        // away.
        QTest::newRow("steal") << QStringList{u"steal"_s, u"草莓"_s,      u"--hours"_s,
                                              u"1"_s,     u"--minutes"_s, u"5"_s}
                               << false;
        QTest::newRow("usage error") << QStringList{u"forecast"_s, u"--nonsense"_s} << false;
        QTest::newRow("list") << QStringList{u"list"_s} << true;
    }
    void commandsLoadNoGuiLibrary() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, usesDatabase);
        // The test never makes this folder; if it exists after the run, the program made it.
        const QString folder = path(u"missing"_s);
        // Makes the glibc loader report the files it handles on stderr, so m_err holds that report
        // beside the program's own messages.
        m_environment.insert(u"LD_DEBUG"_s, u"files"_s);
        run(QStringList{u"--database"_s, usesDatabase ? u"DB"_s : folder + u"/dbtou.db"_s} +
            arguments);
        // Guards the next check: with no report from the loader, the search for GUI libraries
        // would find nothing and pass without having tested anything.
        QVERIFY2(m_err.contains(u"libQt6Core.so"_s), "the loader named no library");
        // The part before .so may go on after the listed name, but not across a slash or a blank,
        // so libxcb-shm.so and libGLX.so are caught within one file name while libQt6Core.so is
        // not.
        static const QRegularExpression gui(
            u"lib(Qt6(Gui|Widgets|Svg|OpenGL|XcbQpa)|X11|xcb|GL|EGL|fontconfig|freetype)[^/ ]*\\.so"_s);
        // Compares the matched text with an empty string instead of testing for a match, so a
        // failure shows which library was loaded.
        QCOMPARE(gui.match(m_err).captured(), QString());
        // Listing makes the database even when there is nothing in it to show.
        QCOMPARE(QFile::exists(path(u"dbtou.db"_s)), usesDatabase);
        QVERIFY(!QFile::exists(folder));
    }

    // The rows leave m_lang empty, so the Chinese texts expected here depend on the locale of the
    // test's own environment. The database column speaks only of the file that DB stands for.
    void lines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");   // a part of stdout; empty: stdout stays empty
        QTest::addColumn<QString>("err");   // a part of stderr; empty: stderr stays empty
        QTest::addColumn<bool>("database"); // whether the database is made

        const QString usage = u"用法：tendrilo"_s;
        // The expected text runs over three lines, which fixes the order as well: the reason, the
        // suggestion, then the usage.
        QTest::newRow("misspelt command")
            << QStringList{u"lst"_s} << 2 << QString()
            << u"未知命令：lst\n您是不是要输入 list？\n用法：tendrilo"_s << false;
        QTest::newRow("misspelt command, a kind after it")
            << QStringList{u"forcast"_s, u"草莓"_s} << 2 << QString()
            << u"未知命令：forcast\n您是不是要输入 forecast？\n"_s << false;
        // A command is matched with its case, yet the suggestion is found across case: LIST is
        // refused and list is offered.
        QTest::newRow("command in capitals")
            << QStringList{u"LIST"_s} << 2 << QString() << u"您是不是要输入 list？"_s << false;
        // The usage follows directly on the reason, which shows that no suggestion was put between
        // them when nothing is close enough.
        QTest::newRow("command near none") << QStringList{u"frobnicate"_s} << 2 << QString()
                                           << u"未知命令：frobnicate\n用法："_s << false;
        // The rest of the line is a valid request to add a friend. It must not be carried out once
        // an option before it is unknown.
        QTest::newRow("misspelt global option")
            << QStringList{u"--databse"_s, u"DB"_s, u"friends"_s, u"--add"_s, u"张三"_s} << 2
            << QString() << u"未知选项：--databse\n您是不是要输入 --database？\n"_s << false;
        QTest::newRow("misspelt window option") << QStringList{u"--hiden"_s} << 2 << QString()
                                                << u"您是不是要输入 --hidden？"_s << false;
        // Once the command is known, the usage shown is that command's own and not the general
        // one.
        QTest::newRow("misspelt command option")
            << QStringList{u"--database"_s, u"DB"_s, u"list"_s, u"--refesh"_s} << 2 << QString()
            << u"未知选项：--refesh\n您是不是要输入 --refresh？\n用法：tendrilo list"_s << false;
        QTest::newRow("help of a misspelt command")
            << QStringList{u"help"_s, u"exprot"_s} << 2 << QString()
            << u"未知命令：exprot\n您是不是要输入 export？\n"_s << false;
        // Both suggestions differ from 草梅 in one character: 草莓 in the second, 杨梅 in the first.
        // Near names are all offered, joined by 或.
        QTest::newRow("misspelt kind")
            << QStringList{u"forecast"_s, u"草梅"_s} << 2 << QString()
            << u"未知的种类：“草梅”\n您是不是要输入 草莓 或 杨梅？\ntendrilo kinds 列出全部作物。\n"_s
            << false;
        // A steal takes crops and animals alike, so the closing line points to both lists, whereas
        // forecast above points only to the crops.
        QTest::newRow("misspelt kind to steal, several near")
            << QStringList{u"--database"_s, u"DB"_s,        u"steal"_s, u"冬瓜"_s, u"--hours"_s,
                           u"1"_s,          u"--minutes"_s, u"0"_s,     u"--add"_s}
            << 2 << QString()
            << u"未知的种类：“冬瓜”\n您是不是要输入 南瓜 或 西瓜 或 丝瓜 或 木瓜？\n"
               u"tendrilo kinds --steal 列出全部作物，tendrilo kinds --pasture 列出全部动物。\n"_s
            << false;
        // With --pasture the closing line names the list of animals, the only kinds that this line
        // could mean.
        QTest::newRow("kind near none")
            << QStringList{u"forecast"_s, u"--pasture"_s, u"恐龙"_s} << 2 << QString()
            << u"未知的种类：“恐龙”\ntendrilo kinds --pasture 列出全部动物。\n"_s << false;
        // The kind is valid and --add is given, but without a time left nothing may be stored.
        QTest::newRow("steal without --hours or --minutes")
            << QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"葡萄"_s, u"--add"_s} << 2
            << QString() << u"缺少 --hours 或 --minutes\n用法：tendrilo steal KIND"_s << false;
        // The null string reaches the program as an empty argument, which counts as the value of
        // --database; the word friends after it is not taken in its place.
        QTest::newRow("empty --database")
            << QStringList{u"--database"_s, QString(), u"friends"_s, u"--add"_s, u"甲"_s} << 2
            << QString() << u"--database 的文件名不能为空\n用法：tendrilo"_s << false;
        // The joined form has to be refused in the same way, with nothing after the equals sign.
        QTest::newRow("empty --database=")
            << QStringList{u"--database="_s, u"list"_s} << 2 << QString()
            << u"--database 的文件名不能为空"_s << false;
        QTest::newRow("--database without its file")
            << QStringList{u"--database"_s} << 2 << QString() << u"--database 需要一个值"_s
            << false;
        QTest::newRow("--hidden with a command")
            << QStringList{u"--hidden"_s, u"kinds"_s} << 2 << QString()
            << u"--hidden 只用于窗口，不与命令一起用"_s << false;
        QTest::newRow("a flag with a value") << QStringList{u"kinds"_s, u"--steal=1"_s} << 2
                                             << QString() << u"--steal 不带值"_s << false;
        // A repeated option is refused; neither the first value nor the last one silently wins.
        QTest::newRow("an option twice") << QStringList{u"forecast"_s, u"草莓"_s,
                                                        u"--at"_s,     u"2024-03-01 10:00:00"_s,
                                                        u"--at"_s,     u"2024-03-02 10:00:00"_s}
                                         << 2 << QString() << u"--at 只能给一次"_s << false;
        QTest::newRow("a word too many") << QStringList{u"kinds"_s, u"farm"_s} << 2 << QString()
                                         << u"多余的参数：farm"_s << false;
        // The number is read from the environment, so the expected text follows the build and not
        // a literal here.
        QTest::newRow("version") << QStringList{u"--version"_s} << 0
                                 << u"tendrilo %1\n"_s.arg(qEnvironmentVariable("TENDRILO_VERSION"))
                                 << QString() << false;
        // The blanks on both sides match the command's line in the table, not the word kinds
        // somewhere in running text.
        QTest::newRow("help lists the commands")
            << QStringList{u"--help"_s} << 0 << u"  kinds  "_s << QString() << false;
        QTest::newRow("forecast --help points to kinds")
            << QStringList{u"forecast"_s, u"--help"_s} << 0 << u"tendrilo kinds --pasture"_s
            << QString() << false;
        // A request for help wins over the missing KIND and the missing time, and ends with 0
        // without making the database that the line names.
        QTest::newRow("steal --help points to kinds --steal")
            << QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"-h"_s} << 0
            << u"tendrilo kinds --steal"_s << QString() << false;
        // The option --refresh belongs to list, so finding it proves that the help of the command
        // was printed and not the general one.
        QTest::newRow("--help before a command")
            << QStringList{u"--help"_s, u"list"_s} << 0 << u"--refresh"_s << QString() << false;
        QTest::newRow("help COMMAND")
            << QStringList{u"help"_s, u"export"_s} << 0
            << u"tendrilo [--database FILE] export FILE"_s << QString() << false;
        QTest::newRow("help of no command")
            << QStringList{u"help"_s, u"lst"_s} << 2 << QString() << u"未知命令：lst"_s << false;
        // Qt's option and its value have to be skipped together, or offscreen would be taken for
        // the command. The first harvest comes 24 hours after --at: from 09:15:30 on 1 March to
        // 09:15:30 on 2 March.
        QTest::newRow("Qt's option before a command")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"forecast"_s,
                           u"草莓"_s,      u"--at"_s,      u"2024-03-01 09:15:30"_s}
            << 0 << u"第一季收获时间：\t2024/3/2 09:15:30"_s << QString() << false;
        // The value starts with a dash and still has to be read as the time of --at, so the
        // complaint is about the time and not about an unknown option.
        QTest::newRow("year before 1")
            << QStringList{u"forecast"_s, u"草莓"_s, u"--at"_s, u"-0500-03-01 10:00:00"_s} << 2
            << QString() << u"--at 的时间无效"_s << false;
        // Pruning deletes records, so the time is refused before the database is even made.
        QTest::newRow("pruning at a year before 1")
            << QStringList{u"--database"_s, u"DB"_s,   u"list"_s,
                           u"--prune"_s,    u"--at"_s, u"-0500-03-01 10:00:00"_s}
            << 2 << QString() << u"--at 的时间无效"_s << false;
        // Hours 00 to 23, minutes and seconds 00 to 59, as the window's time editor takes them;
        // a steal added at such a moment is not stored.
        for (const QString& time : {u"24:00:00"_s, u"23:60:00"_s, u"23:59:60"_s, u"99:99:99"_s}) {
            QTest::addRow("at %s", qPrintable(time))
                << QStringList{u"--database"_s,
                               u"DB"_s,
                               u"steal"_s,
                               u"葡萄"_s,
                               u"--hours"_s,
                               u"1"_s,
                               u"--minutes"_s,
                               u"0"_s,
                               u"--add"_s,
                               u"--at"_s,
                               u"2024-03-01 "_s + time}
                << 2 << QString() << u"--at 的时间无效"_s << false;
        }
        // ISO 8601 notation can write midnight at the end of a day as hour 24; forecast refuses it
        // just as steal does.
        QTest::newRow("forecast at hour 24")
            << QStringList{u"forecast"_s, u"草莓"_s, u"--at"_s, u"2024-03-01 24:00:00"_s} << 2
            << QString() << u"--at 的时间无效"_s << false;
        // The year has a digit too many; the whole text is refused, not cut down to a shorter
        // year.
        QTest::newRow("year 10000")
            << QStringList{u"forecast"_s, u"草莓"_s, u"--at"_s, u"10000-03-01 10:00:00"_s} << 2
            << QString() << u"--at 的时间无效"_s << false;
        // A plain list has no use for a moment, and the option is refused instead of being
        // ignored.
        QTest::newRow("--at with a plain list")
            << QStringList{u"--database"_s, u"DB"_s, u"list"_s, u"--at"_s, u"2024-03-01 10:00:00"_s}
            << 2 << QString() << u"--at 只与 --refresh 或 --prune 一起用"_s << false;
        // The one row here that expects the database to be made. It is new and so empty, which is
        // reported on stdout as a success.
        QTest::newRow("--at with --refresh")
            << QStringList{u"--database"_s, u"DB"_s,   u"list"_s,
                           u"--refresh"_s,  u"--at"_s, u"2024-03-01 10:00:00"_s}
            << 0 << u"无记录"_s << QString() << true;
        // DIR becomes the test's own folder, which exists; the refusal has to say that it is a
        // folder.
        QTest::newRow("a folder as the database")
            << QStringList{u"--database"_s, u"DIR"_s, u"list"_s} << 2 << QString() << u"文件夹"_s
            << false;
        // Neither action may run, so the line cannot clear the friends before the clash is
        // noticed.
        QTest::newRow("two actions at once")
            << QStringList{u"--database"_s, u"DB"_s,       u"friends"_s,
                           u"--clear"_s,    u"--delete"_s, u"1"_s}
            << 2 << QString() << u"只能选一个"_s << false;
    }
    // Every line is understood as a whole before anything happens: a refused one prints the
    // reason and the usage on stderr and leaves the database alone.
    void lines() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, database);

        run(arguments);
        QCOMPARE(m_exitCode, exitCode);
        // An empty expectation demands an empty stream. A message that goes to the wrong stream
        // therefore fails the row even if its text is right.
        if (out.isEmpty())
            QCOMPARE(m_out, QString());
        else
            QVERIFY2(m_out.contains(out), qPrintable(m_out));
        if (err.isEmpty())
            QCOMPARE(m_err, QString());
        else
            QVERIFY2(m_err.contains(err), qPrintable(m_err));
        QCOMPARE(QFile::exists(path(u"dbtou.db"_s)), database);
    }

    // The kind names, one a line, in the pickers' order.
    void kinds_data() {
        // The expected names come from the same functions that the schedule code offers, so a name
        // lost there would be missing on both sides. The count, written out by hand, catches that.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<int>("count");
        QTest::newRow("forecast's crops") << QString() << FarmKinds() << 42;
        QTest::newRow("steal's crops") << u"--steal"_s << StealTimeFarmKinds() << 41;
        QTest::newRow("animals") << u"--pasture"_s << PastureKinds() << 11;
    }
    void kinds() {
        QFETCH(QString, option);
        QFETCH(QStringList, kinds);
        QFETCH(int, count);
        // An empty option is left out altogether, because an empty string in the list would still
        // be passed on as an argument.
        run(option.isEmpty() ? QStringList{u"kinds"_s} : QStringList{u"kinds"_s, option});
        QCOMPARE(m_exitCode, 0);
        // The whole output is compared, the line feed after the last name included, so no heading
        // or extra line can slip in.
        QCOMPARE(m_out, kinds.join(u'\n') + u'\n');
        QCOMPARE(kinds.size(), count);
    }

    // The stage names that steal --stage takes for a kind, one a line in their order, in the
    // language of the texts; a kind it does not know is refused as steal refuses it.
    void stages_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed"); // stdout, or stderr on an error
        QTest::newRow("crop") << chineseLocale << QStringList{u"stages"_s, u"葡萄"_s} << 0
                              << u"发芽\n小叶子\n大叶子\n开花\n成熟\n"_s;
        // Shares its first three stages with the crop above, but ends in bud and full bloom, so
        // the names depend on the kind and not only on the number of the stage.
        QTest::newRow("flower") << chineseLocale << QStringList{u"stages"_s, u"玫瑰"_s} << 0
                                << u"发芽\n小叶子\n大叶子\n花蕾\n盛开\n"_s;
        QTest::newRow("peach, which flowers first")
            << chineseLocale << QStringList{u"stages"_s, u"桃子"_s} << 0
            << u"发芽\n开花\n小叶子\n大叶子\n成熟\n"_s;
        // An animal has four stages where the crops here have five.
        QTest::newRow("animal") << chineseLocale << QStringList{u"stages"_s, u"鸡"_s} << 0
                                << u"幼仔\n成长期\n待产期\n产肉期\n"_s;
        // The name comes in lower case and as two arguments, which have to be joined with a blank
        // before it is looked up.
        QTest::newRow("English, a name of two words")
            << englishLocale << QStringList{u"stages"_s, u"chinese"_s, u"cabbage"_s} << 0
            << u"Sprout\nLeaflet\nLeafy\nFlower\nRipe\n"_s;
        // The language of the name does not choose the language of the answer: a Chinese name
        // gives English stages here.
        QTest::newRow("English, a Chinese name")
            << englishLocale << QStringList{u"stages"_s, u"鸡"_s} << 0
            << u"Young\nGrowing\nReady\nMeat\n"_s;
        QTest::newRow("misspelt kind")
            << chineseLocale << QStringList{u"stages"_s, u"草梅"_s} << 2
            << u"未知的种类：“草梅”\n您是不是要输入 草莓 或 杨梅？\n"
               u"tendrilo kinds --steal 列出全部作物，tendrilo kinds --pasture 列出全部动物。\n"_s;
        QTest::newRow("no kind") << chineseLocale << QStringList{u"stages"_s} << 2
                                 << u"缺少 KIND\n用法：tendrilo stages KIND\n"_s;
    }
    void stages() {
        QFETCH(QString, lang);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        runIn(lang, arguments);
        QCOMPARE(m_exitCode, exitCode);
        // On success stdout has to match in full. On an error only the start of stderr is
        // compared, as long as the expected text, because the usage may go on after it.
        QCOMPARE(exitCode == 0 ? m_out : m_err.left(printed.size()), printed);
    }

    // Output that cannot be written is an error, not a success.
    void stdoutOnAFullDevice() {
        // Writing to this Linux device fails as if the disk were full; systems without it skip the
        // test.
        if (!QFile::exists(u"/dev/full"_s))
            QSKIP("no /dev/full");
        // One command and the help text, so that both ways of printing are seen to report the
        // failure. Short output can sit in a buffer until it is flushed, so the error may show
        // only at the very end.
        for (const QStringList& arguments : {QStringList{u"kinds"_s}, QStringList{u"--help"_s}}) {
            run(arguments, u"/dev/full"_s);
            QCOMPARE(m_exitCode, 1);
            QVERIFY2(m_err.contains(u"无法写入标准输出"_s), qPrintable(m_err));
        }
    }

    // A named pipe, directly or through a symbolic link, is neither a database nor a place for
    // the workbook: it is refused, stays a named pipe, and nothing appears beside it.
    void namedPipes() {
        // A folder apart from m_dir, so the database written further down does not change the
        // listing that is compared at the end.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pipe = folder.filePath(u"pipe.xls"_s);
        const QString link = folder.filePath(u"link.xls"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(QFile::link(pipe, link));
        // A named pipe is listed only with the System filter. The list is taken before the first
        // run and sorted by name by default, so it can be compared as a whole later.
        const QStringList before =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        // Opening a pipe that nobody holds at the other end can block for good. Such a hang would
        // show as a run that did not finish within the limit of run().
        for (const QString& name : {pipe, link}) {
            run({u"--database"_s, name, u"friends"_s, u"--add"_s, u"甲"_s});
            QCOMPARE(m_exitCode, 2);
            QVERIFY2(m_err.contains(u"命名管道"_s), qPrintable(m_err));
        }

        // Gives export a record to write, so an empty list cannot be the reason why it stops.
        run({u"--database"_s, u"DB"_s, u"steal"_s, u"草莓"_s, u"--hours"_s, u"1"_s, u"--minutes"_s,
             u"5"_s, u"--add"_s});
        QCOMPARE(m_exitCode, 0);
        for (const QString& name : {pipe, link}) {
            run({u"--database"_s, u"DB"_s, u"export"_s, name});
            QCOMPARE(m_exitCode, 2);
            QVERIFY2(m_err.contains(u"命名管道"_s), qPrintable(m_err));
        }

        // Asks about the pipe itself; writing the workbook under a temporary name and moving it
        // into place would have turned it into a plain file.
        QVERIFY(isNamedPipe(pipe));
        // The same names as before mean that no temporary file or other remnant was left next to
        // the pipe.
        QCOMPARE(
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            before);
    }

    // Help, usage, kind names and errors, from every stage of reading the line, are English.
    void english_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed"); // a part of stdout and stderr together

        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << u"\nGlobal options:\n"_s;
        // The command help is checked one by one, as each has texts of its own in which a Chinese
        // phrase could be left.
        for (const char* command :
             {"forecast", "steal", "list", "friends", "export", "kinds", "stages"}) {
            QTest::addRow("%s --help", command)
                << QStringList{QString::fromLatin1(command), u"--help"_s} << 0 << u"Usage: "_s;
        }
        QTest::newRow("help COMMAND")
            << QStringList{u"help"_s, u"help"_s} << 0 << u"\nArguments:\n  COMMAND  "_s;
        // The leading line feed means that White radish does not open the list; it and Carrot have
        // to be whole lines next to each other.
        QTest::newRow("kinds") << QStringList{u"kinds"_s} << 0 << u"\nWhite radish\nCarrot\n"_s;
        QTest::newRow("kinds --steal")
            << QStringList{u"kinds"_s, u"--steal"_s} << 0 << u"\nGrape\n"_s;
        QTest::newRow("kinds --pasture")
            << QStringList{u"kinds"_s, u"--pasture"_s} << 0 << u"Chicken\nRabbit\n"_s;
        QTest::newRow("misspelt command")
            << QStringList{u"lst"_s} << 2 << u"Unknown command: lst\nDid you mean list?\n"_s;
        QTest::newRow("misspelt option")
            << QStringList{u"kinds"_s, u"--pastur"_s} << 2 << u"Did you mean --pasture?"_s;
        QTest::newRow("misspelt kind")
            << QStringList{u"forecast"_s, u"Strawbery"_s} << 2
            << u"Unknown kind: “Strawbery”\nDid you mean Strawberry?\n"_s;
        QTest::newRow("misspelt kind to steal")
            << QStringList{u"steal"_s, u"Chery"_s, u"--hours"_s, u"1"_s, u"--minutes"_s, u"0"_s}
            << 2 << u"Did you mean Cherry?\n"_s;
        // The name is known, in lower case too, but as an animal; the message names the missing
        // option instead of calling the kind unknown.
        QTest::newRow("animal without --pasture")
            << QStringList{u"forecast"_s, u"chicken"_s} << 2
            << u"Chicken is a pasture animal: add --pasture"_s;
        QTest::newRow("neither hours nor minutes")
            << QStringList{u"steal"_s, u"Grape"_s, u"--tag"_s, u"Ann"_s} << 2
            << u"Missing --hours or --minutes\nUsage: tendrilo steal"_s;
        // Both words after the command form the kind. Its first season ends 14 hours after --at:
        // 09:15:30 becomes 23:15:30 on the same Friday.
        QTest::newRow("unquoted name of two words")
            << QStringList{u"forecast"_s, u"Chinese"_s, u"cabbage"_s, u"--at"_s,
                           u"2024-03-01 09:15:30"_s}
            << 0 << u"Season 1:\t2024-03-01 23:15:30 Fri\n"_s;
        // The words White and radish are joined to a known kind, which leaves carrot as the one
        // word too many.
        QTest::newRow("words after a kind")
            << QStringList{u"forecast"_s, u"White"_s, u"radish"_s, u"carrot"_s} << 2
            << u"Extra argument: carrot\nUsage: tendrilo forecast"_s;
        // Joining the words gives no known kind, so the second one is reported as extra, with the
        // advice to put the name in quotes.
        QTest::newRow("misspelt name of two words")
            << QStringList{u"forecast"_s, u"Chinese"_s, u"cabage"_s} << 2
            << u"Extra argument: cabage\nPut a name with spaces in quotes: \"Chinese cabage\"\n"_s;
        // A missing --hours counts as 0. The 5 minutes are what is left of the Leafy stage, and
        // the later stages take 20 hours more, so 09:15:30 becomes 05:20:30 on the next day.
        QTest::newRow("stage by its English name, minutes alone")
            << QStringList{u"steal"_s,     u"Grape"_s, u"--stage"_s, u"leafy"_s,
                           u"--minutes"_s, u"5"_s,     u"--at"_s,    u"2024-03-01 09:15:30"_s}
            << 0 << u"Ripens at 2024-03-02 05:20:30\n20 h 5 min from now\n"_s;
        // The stages are listed with their numbers because --stage takes a number as well as a
        // name.
        QTest::newRow("misspelt stage")
            << QStringList{u"steal"_s, u"Grape"_s, u"--stage"_s, u"Leafi"_s, u"--hours"_s, u"1"_s}
            << 2
            << u"Unknown stage: “Leafi”\nDid you mean Leafy?\n"
               u"Stages of Grape: 1 Sprout, 2 Leaflet, 3 Leafy, 4 Flower, 5 Ripe\n"_s;
        QTest::newRow("a season too many")
            << QStringList{u"steal"_s, u"Grape"_s, u"--season"_s, u"4"_s, u"--hours"_s, u"1"_s} << 2
            << u"Grape has only 3 seasons\n"_s;
        QTest::newRow("two choices at once")
            << QStringList{u"kinds"_s, u"--steal"_s, u"--pasture"_s} << 2
            << u"--steal and --pasture cannot be used together"_s;
        // The second season ends 35 hours after --at: 24 hours lead to 09:15:30 on 2 March,
        // another 11 to 20:15:30. The third column only says that there are two seasons.
        QTest::newRow("forecast")
            << QStringList{u"forecast"_s, u"Strawberry"_s, u"--at"_s, u"2024-03-01 09:15:30"_s} << 0
            << u"Season 2:\t2024-03-02 20:15:30 Sat\nSeason 3:\t(2 seasons only)\n"_s;
        // Stage 3 is Leafy, as in the row that names it, so the same 20 hours follow: with 2 hours
        // and 5 minutes left it makes 22 h 5 min.
        QTest::newRow("steal") << QStringList{u"steal"_s,     u"Grape"_s,
                                              u"--stage"_s,   u"3"_s,
                                              u"--hours"_s,   u"2"_s,
                                              u"--minutes"_s, u"5"_s,
                                              u"--at"_s,      u"2024-03-01 09:15:30"_s}
                               << 0 << u"Ripens at 2024-03-02 07:20:30\n22 h 5 min from now\n"_s;
    }
    void english() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);

        runIn(englishLocale, arguments);
        QCOMPARE(m_exitCode, exitCode);
        // Joined because the rows do not say which stream a text belongs to, and because neither
        // may contain Chinese.
        const QString all = m_out + m_err;
        QVERIFY2(all.contains(printed), qPrintable(all));
        // Looks at the whole output and not just at the expected part, so a single text without a
        // translation fails the row.
        QVERIFY2(firstChinese(all).isEmpty(),
                 qPrintable(u"Chinese left: "_s + firstChinese(all) + u"\n"_s + all));
    }

    // English names, in any case, and Chinese names go in; the list stores the Chinese name and
    // shows each in the language of its reader. Chinese takes no English name.
    void kindNamesRoundTrip() {
        // A fixed moment makes the forecasts below comparable word for word; with the current time
        // two runs could differ by a second.
        const QStringList at{u"--at"_s, u"2024-03-01 09:15:30"_s};
        runIn(englishLocale, QStringList{u"forecast"_s, u"草莓"_s} + at);
        QCOMPARE(m_exitCode, 0);
        const QString strawberries = m_out;
        QVERIFY(!strawberries.isEmpty());
        // The Chinese name gave the reference output, so equality shows that both spellings lead
        // to the same kind.
        for (const QString& name : {u"Strawberry"_s, u"sTRAWBERRY"_s}) {
            runIn(englishLocale, QStringList{u"forecast"_s, name} + at);
            QCOMPARE(m_exitCode, 0);
            QCOMPARE(m_out, strawberries);
        }

        const QStringList steal{u"--hours"_s, u"1"_s,    u"--minutes"_s,          u"5"_s,
                                u"--add"_s,   u"--at"_s, u"2024-03-01 10:00:00"_s};
        // The three steals go into one database, which lasts through the whole test, as cleanup
        // runs only after it. The list is expected in the order in which they are added.
        runIn(englishLocale,
              QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"white radish"_s} + steal);
        QCOMPARE(m_exitCode, 0);
        runIn(englishLocale, QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"葡萄"_s} + steal);
        QCOMPARE(m_exitCode, 0);
        // An animal goes in without --pasture, which only forecast asks for.
        runIn(englishLocale, QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"Cow"_s} + steal);
        QCOMPARE(m_exitCode, 0);

        const QStringList list{u"--database"_s, u"DB"_s, u"list"_s};
        // Read in Chinese first, to see the names as they are stored, although two of them were
        // typed in English.
        runIn(chineseLocale, list);
        QCOMPARE(m_exitCode, 0);
        // Drops the empty piece after the last line feed, so the size is the number of records.
        const QStringList stored = m_out.split(u'\n', Qt::SkipEmptyParts);
        // Has to come before the calls of at() below, which must not go beyond the end of the
        // list.
        QCOMPARE(stored.size(), 3);
        // Sections are counted from 0, so 2 to 2 is the third column between tabs, the one with
        // the kind.
        const QStringList storedKinds{stored.at(0).section(u'\t', 2, 2),
                                      stored.at(1).section(u'\t', 2, 2),
                                      stored.at(2).section(u'\t', 2, 2)};
        QCOMPARE(storedKinds, (QStringList{u"白萝卜"_s, u"葡萄"_s, u"牛"_s}));
        // The database is the same; only the language of the reader has changed, and with it the
        // shown names.
        runIn(englishLocale, list);
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts).at(0).section(u'\t', 2, 2),
                 u"White radish"_s);
        QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts).at(2).section(u'\t', 2, 2), u"Cow"_s);

        // The English name is refused in Chinese, yet it is recognised well enough to suggest the
        // Chinese one.
        runIn(chineseLocale, QStringList{u"forecast"_s, u"Strawberry"_s} + at);
        QCOMPARE(m_exitCode, 2);
        // Compared in full: after an unknown kind comes the pointer to the list, and no usage.
        QCOMPARE(
            m_err,
            u"未知的种类：“Strawberry”\n您是不是要输入 草莓？\ntendrilo kinds 列出全部作物。\n"_s);
        runIn(chineseLocale, QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"Grape"_s} + steal);
        QCOMPARE(m_exitCode, 2);
        QVERIFY2(m_err.startsWith(u"未知的种类：“Grape”\n您是不是要输入 葡萄？\n"_s),
                 qPrintable(m_err));
    }

    // The completion offers the names the program takes in the user's language: English ones
    // (a blank escaped) and Chinese ones in English, Chinese ones alone in Chinese.
    void completion_data() {
        // The words are the line after the program's name, and the last of them is the one being
        // completed. All offers are compared, their order included.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");

        QTest::newRow("English name") << englishLocale << QStringList{u"forecast"_s, u"Straw"_s}
                                      << QStringList{u"Strawberry"_s};
        // The word is what the shell sees on the typed line, a backslash before the blank; the
        // offer carries the backslash too, so the shell keeps the name as one argument.
        QTest::newRow("English name with a blank")
            << englishLocale << QStringList{u"forecast"_s, u"White\\ r"_s}
            << QStringList{u"White\\ radish"_s};
        QTest::newRow("Chinese name in English")
            << englishLocale << QStringList{u"steal"_s, u"葡"_s} << QStringList{u"葡萄"_s};
        QTest::newRow("animal") << englishLocale
                                << QStringList{u"forecast"_s, u"--pasture"_s, u"Ch"_s}
                                << QStringList{u"Chicken"_s};
        QTest::newRow("no English name in Chinese")
            << chineseLocale << QStringList{u"forecast"_s, u"Straw"_s} << QStringList{};
        QTest::newRow("Chinese name in Chinese")
            << chineseLocale << QStringList{u"forecast"_s, u"草"_s} << QStringList{u"草莓"_s};
        // Two commands fit, and they are offered as steal before stages, not in alphabetical
        // order.
        QTest::newRow("commands") << chineseLocale << QStringList{u"st"_s}
                                  << QStringList{u"steal"_s, u"stages"_s};
        QTest::newRow("kind of stages")
            << chineseLocale << QStringList{u"stages"_s, u"玫"_s} << QStringList{u"玫瑰"_s};
        // Stage names are the kind's own, in the user's language and in Chinese.
        QTest::newRow("stage in Chinese")
            << chineseLocale << QStringList{u"steal"_s, u"葡萄"_s, u"--stage"_s, u"小"_s}
            << QStringList{u"小叶子"_s};
        // The value of --season stands before the kind and must not be taken for it. The empty
        // last word has no letters to narrow the choice, so all five stages are offered.
        QTest::newRow("stage of a flower")
            << chineseLocale
            << QStringList{u"steal"_s, u"--season"_s, u"1"_s, u"玫瑰"_s, u"--stage"_s, u""_s}
            << QStringList{u"发芽"_s, u"小叶子"_s, u"大叶子"_s, u"花蕾"_s, u"盛开"_s};
        // An empty word in English brings the five English names first and then the five Chinese
        // ones, as both are accepted.
        QTest::newRow("stage in English")
            << englishLocale << QStringList{u"steal"_s, u"Grape"_s, u"--stage"_s, u""_s}
            << QStringList{u"Sprout"_s, u"Leaflet"_s, u"Leafy"_s,  u"Flower"_s, u"Ripe"_s,
                           u"发芽"_s,   u"小叶子"_s,  u"大叶子"_s, u"开花"_s,   u"成熟"_s};
        // The kind has to be put together from two words on the line before its stages are known.
        QTest::newRow("stage of a kind of several words")
            << englishLocale
            << QStringList{u"steal"_s, u"Chinese"_s, u"cabbage"_s, u"--stage"_s, u"Le"_s}
            << QStringList{u"Leaflet"_s, u"Leafy"_s};
        QTest::newRow("stage of an animal")
            << englishLocale << QStringList{u"steal"_s, u"Chicken"_s, u"--stage"_s, u"G"_s}
            << QStringList{u"Growing"_s};
        QTest::newRow("stage of a kind whose blank is escaped")
            << englishLocale << QStringList{u"steal"_s, u"White\\ radish"_s, u"--stage"_s, u"R"_s}
            << QStringList{u"Ripe"_s};
        // With no kind on the line yet there are no stages to choose from, so nothing is offered.
        QTest::newRow("stage before the kind")
            << chineseLocale << QStringList{u"steal"_s, u"--stage"_s, u""_s} << QStringList{};
    }
    void completion() {
        QFETCH(QString, lang);
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);

        // Taken from the source tree, so the test needs no installed copy of the completion.
        const QString script =
            qEnvironmentVariable("TENDRILO_SOURCE_DIR") + u"/resources/tendrilo-completion.bash"_s;
        // The words come in as arguments: $1 the program, then the line after it.
        const QString complete = uR"(source "$0"
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
_tendrilo "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}")"_s;
        // Set directly and not through runIn, which has no way to start a program other than the
        // built one.
        m_lang = lang;
        // After -c and its script, bash takes the next argument as $0, here the completion file,
        // and the program as $1. For forecast Straw, COMP_WORDS holds three words and COMP_CWORD
        // is 2, so the function gets Straw as the current word and forecast as the one before.
        run(QStringList{u"-c"_s, complete, script, qEnvironmentVariable("TENDRILO_BINARY")} + words,
            QString(), u"/bin/bash"_s);
        // The exit code is not looked at here, so an error while reading the file or completing
        // has to show up as text on stderr.
        QCOMPARE(m_err, QString());
        // With no offers printf still prints one empty line; skipping empty parts turns that into
        // the empty list that such rows expect.
        QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts), offered);
    }
};

// Makes a plain core application for the test itself, so the test needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
