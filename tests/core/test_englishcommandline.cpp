/*
 * Starts the built program as a child process and checks its exit code and its output by language.
 * run() is the way every test goes: it sets up the locale, waits for the process and leaves the
 * results in members, which have to be read before the next run overwrites them. TENDRILO_BINARY
 * must name the program, and TENDRILO_SOURCE_DIR the source folder that holds the bash completion
 * script. One temporary folder serves the whole test object, so a database made in it lasts from
 * one run to the next.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The built program in an English locale and, where the two differ, in a Chinese one, as a user
// runs it on a machine without a display.
class TestEnglishCommandLine : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Results of the latest run; -1 stands until there has been one and matches no exit code
    // expected here.
    int m_exitCode = -1;
    QString m_out;
    QString m_err;

    // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can override the language of messages, so
    // the settings of whoever runs the tests would win over `lang` if they stayed. The display
    // variables go too, so that no run depends on a desktop. All other variables are inherited.
    static QProcessEnvironment environment(const QString& lang) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s,
                                    u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANGUAGE"_s})
            environment.remove(name);
        environment.insert(u"LANG"_s, lang);
        return environment;
    }

    // Runs `program arguments` in the locale `lang`; "DB" among the arguments stands for a
    // database in the test's folder.
    void run(const QString& lang, QStringList arguments,
             const QString& program = qEnvironmentVariable("TENDRILO_BINARY")) {
        // The anchors limit this to an argument that is exactly "DB"; "--database" is left as it
        // is. The list is a copy, so the caller's stays unchanged.
        arguments.replaceInStrings(QRegularExpression(u"^DB$"_s), m_dir.filePath(u"dbtou.db"_s));
        QProcess process;
        process.setProcessEnvironment(environment(lang));
        // No shell lies between, so blanks and Chinese characters in an argument need no quoting.
        process.start(program, arguments);
        // False after 30 seconds, and also when the program could not be started; the arguments in
        // the message tell which run it was.
        QVERIFY2(process.waitForFinished(30000), qPrintable(arguments.join(u' ')));
        m_exitCode = process.exitCode();
        m_out = QString::fromUtf8(process.readAllStandardOutput());
        m_err = QString::fromUtf8(process.readAllStandardError());
    }

    void runEnglish(const QStringList& arguments) { run(u"en_US.UTF-8"_s, arguments); }
    void runChinese(const QStringList& arguments) { run(u"zh_CN.UTF-8"_s, arguments); }

    // Gives the first Chinese character of the text, or an empty string if there is none. The
    // ranges take in full-width punctuation such as "：" (U+FF1A), which may be all that remains of
    // an untranslated message. Curly quotes (U+201C, U+201D) lie outside them, so English messages
    // may use those.
    static QString firstChinese(const QString& text) {
        static const QRegularExpression chinese(
            u"[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FFEF}]"_s);
        return chinese.match(text).captured();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Help, usage, kind names and errors, from every stage of reading the line, are English.
    void english_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed"); // a part of stdout and stderr together

        // The newlines around the heading pin it to a line of its own, so the words inside a
        // sentence would not do.
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << u"\nGlobal options:\n"_s;
        for (const char* command : {"forecast", "steal", "list", "friends", "export", "kinds"}) {
            QTest::addRow("%s --help", command)
                << QStringList{QString::fromLatin1(command), u"--help"_s} << 0 << u"Usage: "_s;
        }
        QTest::newRow("help COMMAND")
            << QStringList{u"help"_s, u"help"_s} << 0 << u"\nArguments:\n  COMMAND  "_s;
        // Also fixes the order: Carrot has to follow White radish on the very next line.
        QTest::newRow("kinds") << QStringList{u"kinds"_s} << 0 << u"\nWhite radish\nCarrot\n"_s;
        QTest::newRow("kinds --steal")
            << QStringList{u"kinds"_s, u"--steal"_s} << 0 << u"\nGrape\n"_s;
        QTest::newRow("kinds --pasture")
            << QStringList{u"kinds"_s, u"--pasture"_s} << 0 << u"Chicken\nRabbit\n"_s;
        // From here on the rows are refused command lines, which exit with 2; the help and the
        // lists above exit with 0.
        QTest::newRow("misspelt command")
            << QStringList{u"lst"_s} << 2 << u"Unknown command: lst\nDid you mean list?\n"_s;
        QTest::newRow("misspelt option")
            << QStringList{u"kinds"_s, u"--pastur"_s} << 2 << u"Did you mean --pasture?"_s;
        QTest::newRow("misspelt kind")
            << QStringList{u"forecast"_s, u"Strawbery"_s} << 2
            << u"Unknown kind: “Strawbery”\nDid you mean Strawberry?\n"_s;
        // Hours and minutes are given so that the kind is the only mistake on the line.
        QTest::newRow("misspelt kind to steal")
            << QStringList{u"steal"_s, u"Chery"_s, u"--hours"_s, u"1"_s, u"--minutes"_s, u"0"_s}
            << 2 << u"Did you mean Cherry?\n"_s;
        // The lower-case name is recognised as an animal, so the complaint is about the option and
        // not about an unknown kind.
        QTest::newRow("animal without --pasture")
            << QStringList{u"forecast"_s, u"chicken"_s} << 2
            << u"Chicken is a pasture animal: add --pasture"_s;
        QTest::newRow("missing option")
            << QStringList{u"steal"_s, u"Grape"_s, u"--minutes"_s, u"0"_s} << 2
            << u"Missing --hours\nUsage: tendrilo steal"_s;
        QTest::newRow("two choices at once")
            << QStringList{u"kinds"_s, u"--steal"_s, u"--pasture"_s} << 2
            << u"--steal and --pasture cannot be used together"_s;
    }
    void english() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);

        runEnglish(arguments);
        QCOMPARE(m_exitCode, exitCode);
        // Joined so that a row need not say which stream its text comes from.
        const QString all = m_out + m_err;
        QVERIFY2(all.contains(printed), qPrintable(all));
        // Searches the whole output, not just the expected part, so one untranslated line anywhere
        // fails the row.
        QVERIFY2(firstChinese(all).isEmpty(),
                 qPrintable(u"Chinese left: "_s + firstChinese(all) + u"\n"_s + all));
    }

    // English names, in any case, and Chinese names go in; the list stores the Chinese name and
    // shows each in the language of its reader. Chinese takes no English name.
    void kindNamesRoundTrip() {
        // A fixed planting time makes the forecasts of separate runs comparable as whole texts.
        const QStringList at{u"--at"_s, u"2024-03-01 09:15:30"_s};
        runEnglish(QStringList{u"forecast"_s, u"草莓"_s} + at);
        QCOMPARE(m_exitCode, 0);
        const QString strawberries = m_out;
        QVERIFY(!strawberries.isEmpty());
        for (const QString& name : {u"Strawberry"_s, u"sTRAWBERRY"_s}) {
            runEnglish(QStringList{u"forecast"_s, name} + at);
            QCOMPARE(m_exitCode, 0);
            QCOMPARE(m_out, strawberries);
        }

        const QStringList steal{u"--hours"_s, u"1"_s,    u"--minutes"_s,          u"5"_s,
                                u"--add"_s,   u"--at"_s, u"2024-03-01 10:00:00"_s};
        // The three additions name a crop in lower-case English, one in Chinese and an animal in
        // English. The blank in the first stays inside a single argument.
        runEnglish(QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"white radish"_s} + steal);
        QCOMPARE(m_exitCode, 0);
        runEnglish(QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"葡萄"_s} + steal);
        QCOMPARE(m_exitCode, 0);
        runEnglish(QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"Cow"_s} + steal);
        QCOMPARE(m_exitCode, 0);

        const QStringList list{u"--database"_s, u"DB"_s, u"list"_s};
        runChinese(list);
        QCOMPARE(m_exitCode, 0);
        const QStringList stored = m_out.split(u'\n', Qt::SkipEmptyParts);
        // Has to come before the at() calls below, which need three lines to exist.
        QCOMPARE(stored.size(), 3);
        // Fields are separated by tabs and counted from 0, so section 2 is the third one, the
        // kind.
        const QStringList storedKinds{stored.at(0).section(u'\t', 2, 2),
                                      stored.at(1).section(u'\t', 2, 2),
                                      stored.at(2).section(u'\t', 2, 2)};
        // The inner parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(storedKinds, (QStringList{u"白萝卜"_s, u"葡萄"_s, u"牛"_s}));
        runEnglish(list);
        QCOMPARE(m_exitCode, 0);
        QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts).at(0).section(u'\t', 2, 2),
                 u"White radish"_s);
        QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts).at(2).section(u'\t', 2, 2), u"Cow"_s);

        // The same arguments succeeded above in English; only the locale differs.
        runChinese(QStringList{u"forecast"_s, u"Strawberry"_s} + at);
        QCOMPARE(m_exitCode, 2);
        QCOMPARE(m_err, u"未知的种类：“Strawberry”\ntendrilo kinds 列出全部作物。\n"_s);
        runChinese(QStringList{u"--database"_s, u"DB"_s, u"steal"_s, u"Grape"_s} + steal);
        QCOMPARE(m_exitCode, 2);
        QVERIFY2(m_err.startsWith(u"未知的种类：“Grape”\n"_s), qPrintable(m_err));
    }

    // The completion offers the names the program takes in the user's language: English ones
    // (a blank escaped) and Chinese ones in English, Chinese ones alone in Chinese.
    void completion_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");

        const QString english = u"en_US.UTF-8"_s;
        QTest::newRow("English name")
            << english << QStringList{u"forecast"_s, u"Straw"_s} << QStringList{u"Strawberry"_s};
        // The word is as typed in the shell, with a backslash before the blank, and the offer must
        // carry the backslash too, or bash would see two words.
        QTest::newRow("English name with a blank")
            << english << QStringList{u"forecast"_s, u"White\\ r"_s}
            << QStringList{u"White\\ radish"_s};
        QTest::newRow("Chinese name in English")
            << english << QStringList{u"steal"_s, u"葡"_s} << QStringList{u"葡萄"_s};
        QTest::newRow("animal") << english << QStringList{u"forecast"_s, u"--pasture"_s, u"Ch"_s}
                                << QStringList{u"Chicken"_s};
        QTest::newRow("no English name in Chinese")
            << u"zh_CN.UTF-8"_s << QStringList{u"forecast"_s, u"Straw"_s} << QStringList{};
        QTest::newRow("Chinese name in Chinese")
            << u"zh_CN.UTF-8"_s << QStringList{u"forecast"_s, u"草"_s} << QStringList{u"草莓"_s};
    }
    void completion() {
        QFETCH(QString, lang);
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);

        const QString script =
            qEnvironmentVariable("TENDRILO_SOURCE_DIR") + u"/resources/tendrilo-completion.bash"_s;
        // The words come in as arguments: $1 the program, then the line after it.
        const QString complete = uR"(source "$0"
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
_tendrilo "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}")"_s;
        // After "-c" and the command text, bash takes the next argument as $0, here the completion
        // script to source; the program becomes $1 and the words follow. With "forecast" and
        // "Straw", $# is 3 and COMP_CWORD 2, so the function gets the program, "Straw" as the
        // current word and "forecast" as the one before.
        run(lang,
            QStringList{u"-c"_s, complete, script, qEnvironmentVariable("TENDRILO_BINARY")} + words,
            u"/bin/bash"_s);
        // Shows up errors from bash itself, such as a script that cannot be sourced.
        QCOMPARE(m_err, QString());
        // With nothing offered, printf still writes one empty line; skipping empty parts turns it
        // into the empty list the row expects.
        QCOMPARE(m_out.split(u'\n', Qt::SkipEmptyParts), offered);
    }
};

QTEST_GUILESS_MAIN(TestEnglishCommandLine)
#include "test_englishcommandline.moc"
