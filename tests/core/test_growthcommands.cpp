/*
 * Runs the forecast and steal commands inside the test process through cli::runCommand and
 * compares exit code, output and error text with exact strings. run() hands the command a
 * FakeClock set to 2024-03-01 09:15:30 and two strings in place of stdout and stderr, so the
 * expected times do not depend on the day of the test. The data rows feed two short checks:
 * success is exit code 0 with no error text, failure is exit code 2 with no output. program() then
 * repeats a few cases on the built executable, a separate process that the fake clock does not
 * reach.
 */
#include "cli/CommandLine.h"

#include "FakeClock.h"
#include "ProgramRun.h"
#include "ScopedTimeZone.h"

#include <QFileInfo>
#include <QLocale>
#include <QTest>

using namespace tendrilo;
using namespace Qt::Literals::StringLiterals;

namespace {

// What one command left behind. out keeps its line ends, while error has lost its last one, which
// is why the expected outputs below end in a line break and the expected errors do not.
struct Run {
    int exitCode;
    QString out;
    QString error;
};

// The command with its words, as `tendrilo COMMAND WORDS…` runs it; the error without its
// line end.
Run run(bool forecast, const QStringList& words) {
    const test::FakeClock clock(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const cli::GlobalOptions options{QString(), forecast ? u"forecast"_s : u"steal"_s, words};
    // The command runs while this initializer is evaluated; the two texts are filled in only after
    // the streams are flushed, so that nothing written is still in a buffer.
    Run result{cli::runCommand(options, clock, outStream, errStream), {}, {}};
    outStream.flush();
    errStream.flush();
    result.out = out;
    // Takes off a single line end, so an extra blank line at the end of an error would still fail
    // the comparison.
    result.error = err.endsWith(u'\n') ? err.chopped(1) : err;
    return result;
}

// Strawberries planted at 2024-03-01 09:15:30: the first harvest is 24 hours later, the second 11
// hours after that, and the three remaining rows say that the crop has two seasons. The moment
// must stay equal to the one in run(), because the "forecast from now" row expects this text
// without giving --at.
const QString strawberryRows = u"第一季收获时间：\t2024/3/2 09:15:30 周六\n"
                               u"第二季收获时间：\t2024/3/2 20:15:30 周六\n"
                               u"第三季收获时间：\t本作物为二季作物！\n"
                               u"第四季收获时间：\t本作物为二季作物！\n"
                               u"第五季收获时间：\t本作物为二季作物！\n"_s;

} // namespace

class TestGrowthCommands : public QObject {
    Q_OBJECT

private slots:
    // The expected texts hold Chinese weekday names, so the default locale is fixed here and not
    // taken from the machine. It is set for the whole process, before the first test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void succeeds_data() {
        QTest::addColumn<bool>("forecast");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("out");

        QTest::newRow("forecast at a given moment")
            << true << QStringList{u"草莓"_s, u"--at"_s, u"2024-03-01 09:15:30"_s}
            << strawberryRows;
        QTest::newRow("forecast from now") << true << QStringList{u"草莓"_s} << strawberryRows;
        // The first product comes 10 hours after 22:00 and the others 8 hours apart; the third
        // falls on midnight and is shown as the date alone. A rabbit produces five times, so rows
        // six and seven say so, and the last row is 4 hours after the fifth product.
        QTest::newRow("pasture forecast prints eight rows")
            << true << QStringList{u"--pasture"_s, u"兔子"_s, u"--at"_s, u"2024-03-01 22:00:00"_s}
            << u"第一次生产时间：\t2024/3/2 08:00:00 周六\n"
               u"第二次生产时间：\t2024/3/2 16:00:00 周六\n"
               u"第三次生产时间：\t2024/3/3 周日\n"
               u"第四次生产时间：\t2024/3/3 08:00:00 周日\n"
               u"第五次生产时间：\t2024/3/3 16:00:00 周日\n"
               u"第六次生产时间：\t此动物只能生产5次\n"
               u"第七次生产时间：\t此动物只能生产5次\n"
               u"最后的收获时间：\t2024/3/3 20:00:00 周日\n"_s;
        // The time given is what is left of the named stage, and the later stages are added to it:
        // 5 h 20 min plus 29 h gives 34 h 20 min, counted from --at and not from the clock.
        QTest::newRow("steal a crop")
            << false << QStringList{u"葡萄"_s,    u"--stage"_s, u"2"_s,
                                    u"--hours"_s, u"5"_s,       u"--minutes"_s,
                                    u"20"_s,      u"--at"_s,    u"2024-03-02 08:00:00"_s}
            << u"作物下次成熟将在2024/3/3 18:20:00\n距离现在还有34小时20分钟\n"_s;
        // Stage 4 of the second season has 10 hours after it: 5 h 20 min becomes 15 h 20 min, and
        // 09:15:30 on 1 March becomes 00:35:30 on the 2nd.
        QTest::newRow("steal in a later season")
            << false
            << QStringList{u"葡萄"_s, u"--season"_s,  u"2"_s,  u"--stage"_s, u"4"_s,   u"--hours"_s,
                           u"5"_s,    u"--minutes"_s, u"20"_s, u"--tag"_s,   u"小明"_s}
            << u"作物下次成熟将在2024/3/2 00:35:30\n距离现在还有15小时20分钟\n"_s;
        // A missing option counts as zero as long as the other one is given; with neither, the
        // command fails (see "neither hours nor minutes" below).
        QTest::newRow("--hours alone is no minutes")
            << false << QStringList{u"葡萄"_s, u"--stage"_s, u"2"_s, u"--hours"_s, u"5"_s}
            << u"作物下次成熟将在2024/3/2 19:15:30\n距离现在还有34小时0分钟\n"_s;
        QTest::newRow("--minutes alone is no hours")
            << false << QStringList{u"葡萄"_s, u"--stage"_s, u"2"_s, u"--minutes"_s, u"20"_s}
            << u"作物下次成熟将在2024/3/2 14:35:30\n距离现在还有29小时20分钟\n"_s;
        // Must give the same answer as "--hours alone" above, since 小叶子 is the grape's stage 2.
        QTest::newRow("stage by the tab's name")
            << false << QStringList{u"葡萄"_s, u"--stage"_s, u"小叶子"_s, u"--hours"_s, u"5"_s}
            << u"作物下次成熟将在2024/3/2 19:15:30\n距离现在还有34小时0分钟\n"_s;
        // A stage name is looked up in the stages of the chosen kind: 开花 is the grape's fourth
        // stage but the peach's second, with 26 hours still to follow it.
        QTest::newRow("the peach flowers second")
            << false << QStringList{u"桃子"_s, u"--stage"_s, u"开花"_s, u"--hours"_s, u"1"_s}
            << u"作物下次成熟将在2024/3/2 12:15:30\n距离现在还有27小时0分钟\n"_s;
        QTest::newRow("a flower's bud")
            << false << QStringList{u"玫瑰"_s, u"--stage"_s, u"花蕾"_s, u"--minutes"_s, u"10"_s}
            << u"作物下次成熟将在2024/3/1 14:25:30\n距离现在还有5小时10分钟\n"_s;
        // Nothing is added after this stage: 09:15:30 plus the 2 hours given is 11:15:30.
        QTest::newRow("an animal's stage by name")
            << false << QStringList{u"羊"_s, u"--stage"_s, u"成长期"_s, u"--hours"_s, u"2"_s}
            << u"动物下次生产将在2024/3/1 11:15:30\n"_s;
        // Without --stage the same 2 hours lead to 18:45:30, that is 7 h 30 min more than in the
        // row above, so the stage assumed for an animal is not 成长期.
        QTest::newRow("steal from an animal prints one line")
            << false << QStringList{u"羊"_s, u"--hours"_s, u"2"_s, u"--minutes"_s, u"0"_s}
            << u"动物下次生产将在2024/3/1 18:45:30\n"_s;
    }
    void succeeds() {
        QFETCH(bool, forecast);
        QFETCH(QStringList, words);
        QFETCH(QString, out);

        const Run result = run(forecast, words);
        // The error text is compared first, so that when a command fails the report shows its
        // message and not just a wrong exit code.
        QCOMPARE(result.error, QString());
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, out);
    }

    // A time in the hour the clock skips is no format error.
    void atInTheSkippedHour() {
        // On this day Berlin's clocks go from 02:00 straight to 03:00, so 02:30 does not exist.
        // The expected row is 24 hours after 03:00, the first moment past the gap. Only the
        // beginning of the output is compared.
        const test::ScopedTimeZone berlin("Europe/Berlin");
        const Run result = run(true, {u"草莓"_s, u"--at"_s, u"2024-03-31 02:30:00"_s});
        QCOMPARE(result.error, QString());
        QVERIFY2(result.out.startsWith(u"第一季收获时间：\t2024/4/1 03:00:00 周一\n"_s),
                 qPrintable(result.out));
    }

    void fails_data() {
        QTest::addColumn<bool>("forecast");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("error");

        // 2024 is a leap year, but February still ends on the 29th. The day is refused and not
        // carried over into March; forecast and steal share this text.
        const QString badAt =
            u"--at 的时间无效：2024-02-30 10:00:00（格式 YYYY-MM-DD HH:MM:SS，年份 0001 至 9999，"
            u"小时 00 至 23，分和秒 00 至 59）"_s;
        // The blank at the end is part of the name: it is not trimmed away, but the name without
        // it is offered as a suggestion.
        QTest::newRow("forecast of an unknown kind")
            << true << QStringList{u"蘑菇 "_s}
            << u"未知的种类：“蘑菇 ”\n您是不是要输入 蘑菇？\ntendrilo kinds 列出全部作物。"_s;
        // A name known on the pasture gets a hint about the missing option instead of "unknown
        // kind". The reverse, in the next row, gets no such hint.
        QTest::newRow("forecast of an animal without --pasture")
            << true << QStringList{u"鸡"_s} << u"鸡 是牧场动物，请加 --pasture"_s;
        QTest::newRow("forecast of a crop on the pasture")
            << true << QStringList{u"--pasture"_s, u"草莓"_s}
            << u"未知的种类：“草莓”\ntendrilo kinds --pasture 列出全部动物。"_s;
        QTest::newRow("forecast at a day that does not exist")
            << true << QStringList{u"草莓"_s, u"--at"_s, u"2024-02-30 10:00:00"_s} << badAt;
        QTest::newRow("forecast before the year 1")
            << true << QStringList{u"草莓"_s, u"--at"_s, u"-0500-03-01 10:00:00"_s}
            << u"--at 的时间无效：-0500-03-01 10:00:00（格式 YYYY-MM-DD HH:MM:SS，年份 0001 至 "
               u"9999，"
               u"小时 00 至 23，分和秒 00 至 59）"_s;
        // The mushroom is a crop that forecast can suggest, but steal does not accept it, and the
        // message therefore points to the list of kinds for steal.
        QTest::newRow("steal of a kind without stages")
            << false << QStringList{u"蘑菇"_s, u"--hours"_s, u"1"_s, u"--minutes"_s, u"0"_s}
            << u"未知的种类：“蘑菇”\ntendrilo kinds --steal 列出全部作物，"
               u"tendrilo kinds --pasture 列出全部动物。"_s;
        // An option given with empty text is an error of its own and is not treated like one left
        // out, which would count as zero.
        QTest::newRow("steal with empty hours")
            << false << QStringList{u"葡萄"_s, u"--hours"_s, QString(), u"--minutes"_s, u"0"_s}
            << u"小时数为0时请输入0！"_s;
        QTest::newRow("steal with 61 minutes")
            << false << QStringList{u"葡萄"_s, u"--hours"_s, u"1"_s, u"--minutes"_s, u"61"_s}
            << u"分钟数不能大于60！"_s;
        QTest::newRow("steal with an empty tag")
            << false << QStringList{u"葡萄"_s, u"--hours"_s, u"1"_s,   u"--minutes"_s,
                                    u"0"_s,    u"--tag"_s,   QString()}
            << u"请输入玩家标记"_s;
        QTest::newRow("steal in a season the crop lacks")
            << false
            << QStringList{u"苹果"_s,    u"--season"_s, u"3"_s,         u"--stage"_s, u"4"_s,
                           u"--hours"_s, u"1"_s,        u"--minutes"_s, u"0"_s}
            << u"苹果 只有 2 季"_s;
        QTest::newRow("a later season of a crop of one")
            << false << QStringList{u"白萝卜"_s, u"--season"_s, u"2"_s, u"--hours"_s, u"1"_s}
            << u"白萝卜 只有 1 季"_s;
        // 发芽 is a stage of the grape, so the name itself is accepted; it is the second season that
        // has no such stage. Hence a different message from the one for a misspelt name.
        QTest::newRow("a stage the season lacks")
            << false << QStringList{u"葡萄"_s, u"--season"_s, u"2"_s, u"--stage"_s,
                                    u"发芽"_s, u"--hours"_s,  u"1"_s}
            << u"所选种类没有这个季别或阶段的生长数据！"_s;
        QTest::newRow("neither hours nor minutes")
            << false << QStringList{u"葡萄"_s}
            << u"缺少 --hours 或 --minutes\n用法：tendrilo steal KIND [--season N] [--stage P] "
               u"[--hours H] [--minutes M] [--tag TAG] [--add] [--at WHEN]\n"
               u"tendrilo steal --help 显示说明。"_s;
        QTest::newRow("misspelt stage")
            << false << QStringList{u"葡萄"_s, u"--stage"_s, u"小页子"_s, u"--hours"_s, u"1"_s}
            << u"未知的阶段：“小页子”\n您是不是要输入 小叶子？\n"
               u"葡萄 的阶段：1 发芽、2 小叶子、3 大叶子、4 开花、5 成熟"_s;
        // No suggestion here, unlike the misspelling above: the rose's stages are listed, and 花蕾
        // and 盛开 stand where the grape has 开花 and 成熟.
        QTest::newRow("a stage another kind has")
            << false << QStringList{u"玫瑰"_s, u"--stage"_s, u"开花"_s, u"--hours"_s, u"1"_s}
            << u"未知的阶段：“开花”\n玫瑰 的阶段：1 发芽、2 小叶子、3 大叶子、4 花蕾、5 盛开"_s;
        // With the Chinese locale an English name is not accepted as input, but it is recognised
        // well enough to suggest the Chinese one.
        QTest::newRow("English name in Chinese")
            << true << QStringList{u"strawberry"_s}
            << u"未知的种类：“strawberry”\n您是不是要输入 草莓？\ntendrilo kinds 列出全部作物。"_s;
        // The words are joined with a blank and looked up as one name, so the second is not
        // reported as a surplus argument. In the next row the first word is a kind by itself, and
        // there the second word is.
        QTest::newRow("English name of several words, unquoted, in Chinese")
            << true << QStringList{u"Chinese"_s, u"cabbage"_s}
            << u"未知的种类：“Chinese cabbage”\n您是不是要输入 大白菜？\n"
               u"tendrilo kinds 列出全部作物。"_s;
        QTest::newRow("two kinds") << true << QStringList{u"草莓"_s, u"西瓜"_s}
                                   << u"多余的参数：西瓜\n名称中有空格时请加引号：\"草莓 西瓜\"\n"
                                      u"用法：tendrilo forecast [--pasture] KIND [--at WHEN]\n"
                                      u"tendrilo forecast --help 显示说明。"_s;
        QTest::newRow("steal at a bad moment") << false << QStringList{u"葡萄"_s,
                                                                       u"--hours"_s,
                                                                       u"1"_s,
                                                                       u"--minutes"_s,
                                                                       u"0"_s,
                                                                       u"--at"_s,
                                                                       u"2024-02-30 10:00:00"_s}
                                               << badAt;
    }
    void fails() {
        QFETCH(bool, forecast);
        QFETCH(QStringList, words);
        QFETCH(QString, error);

        const Run result = run(forecast, words);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.error, error);
        QCOMPARE(result.out, QString());
    }

    // The built program, where it links, prints the same rows and reports errors on stderr.
    void program() {
        const QString binary = qEnvironmentVariable("TENDRILO_BINARY");
        // With the variable unset the path is empty and the check fails too, so the test is
        // skipped and not reported as a failure.
        if (!QFileInfo(binary).isExecutable())
            QSKIP("the tendrilo program is not built");
        // --at is needed here to match strawberryRows, as the program runs in a process of its own
        // without the fake clock.
        test::ProgramRun result =
            test::runTendrilo({u"forecast"_s, u"草莓"_s, u"--at"_s, u"2024-03-01 09:15:30"_s});
        QVERIFY2(result.ended, qPrintable(result.error));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, strawberryRows);

        result = test::runTendrilo({u"forecast"_s, u"鸡"_s});
        QCOMPARE(result.exitCode, 2);
        // Looks only for the option's name, so this check does not depend on the language of the
        // message.
        QVERIFY(result.error.contains(u"--pasture"_s));

        // --help answers on the command line instead of opening a window.
        result = test::runTendrilo({u"--help"_s});
        QCOMPARE(result.exitCode, 0);
        QVERIFY(result.out.contains(u"  forecast  "_s));
    }
};

QTEST_GUILESS_MAIN(TestGrowthCommands)
#include "test_growthcommands.moc"
