/*
 * Turns the program's words into a window start, a command run, or a text to print before exiting,
 * all driven by one table of commands that also feeds the usage and help texts. Reading goes in
 * two passes: readCommandLine() takes the global options up to the first positional word and keeps
 * the rest unread, and runCommand() later parses those kept words with a parser built from the
 * command's row. A problem in the first pass comes back inside a Start, one in the second is
 * thrown as an Error and printed by runCommand(); both give exit code 2. withStandardStreams()
 * lends the work its streams and turns a failed write into a failing exit code.
 */
#include "cli/CommandLine.h"

#include "cli/CommandLineText.h"
#include "cli/Commands.h"
#include "cli/Suggestions.h"
#include "common/Version.h"

#include <QCommandLineParser>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace tendrilo::cli {

namespace {

using Runner = int (*)(Context&);

// An option as its command's parser takes it and its help shows it.
// The descriptions, summaries and notes are source texts, translated where they are shown.
struct OptionSpec {
    QString name; // without the dashes
    // Empty for a flag. This decides both whether runCommand() registers the option as taking a
    // value and how optionLeft() shows it.
    QString valueName;
    const char* description;
};

// A positional word as the help lists it, for display only: runCommand() registers just the
// options with the parser, so a change here alters the help page but not which words a command
// accepts.
struct ArgumentSpec {
    QString name;
    const char* description;
};

// One row of the command table. It supplies the runner, the parser's options, the line in usage()
// and the help page, so an option added to `options` is parsed and documented at once. The
// synopsis is written by hand and has to be kept in step with the two lists.
struct CommandSpec {
    // runCommand() compares this with the literal "help", so that row cannot be renamed on its
    // own.
    QString name;
    Runner run;
    // After "tendrilo ".
    QString synopsis;
    // Written without a closing full stop: commandHelp() adds one, while programHelp() shows the
    // summary bare in its column.
    const char* summary;
    QList<ArgumentSpec> arguments;
    // Leaves out --help, which runCommand() adds to the parser and commandHelp() to the page for
    // every command.
    QList<OptionSpec> options;
    // Said below the options; may be null.
    const char* note;
};

// Declared ahead because the table below needs its address, while its body needs the table through
// programHelp().
int runHelp(Context& context);

// The note below the options of the commands that take --at.
const char* const whenText = QT_TRANSLATE_NOOP(
    "CommandLine", "WHEN 的格式为 \"YYYY-MM-DD HH:MM:SS\"（本地时间，年份 0001 至 9999，"
                   "小时 00 至 23，分和秒 00 至 59）。");

// The KIND of steal and stages.
const char* const stealKindText =
    QT_TRANSLATE_NOOP("CommandLine", "作物或动物的名称，有空格时请加引号；"
                                     "tendrilo kinds --steal 列出作物，"
                                     "tendrilo kinds --pasture 列出动物");

// The table is built on the first call and then lives as long as the process, so the pointers that
// findCommand() hands out stay valid. Its order is the order of the lines in usage() and
// programHelp(). Where a row ends in an empty {}, the note is a null pointer, which commandHelp()
// tests for.
const QList<CommandSpec>& commands() {
    static const QList<CommandSpec> table{
        {QStringLiteral("forecast"),
         runForecast,
         QStringLiteral("forecast [--pasture] KIND [--at WHEN]"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "果实成熟预算：作物每一季（牧场动物每一次生产）的收获时间"),
         {{QStringLiteral("KIND"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "作物的名称，加 --pasture 时为动物的名称；tendrilo kinds 列出作物，"
                             "tendrilo kinds --pasture 列出动物")}},
         {{QStringLiteral("pasture"),
           {},
           QT_TRANSLATE_NOOP("CommandLine", "KIND 是牧场动物：算每一次生产和最后的收获时间")},
          {QStringLiteral("at"), QStringLiteral("WHEN"),
           QT_TRANSLATE_NOOP("CommandLine", "种下作物（放养动物）的时间，默认为现在")}},
         whenText},
        {QStringLiteral("steal"),
         runSteal,
         QStringLiteral("steal KIND [--season N] [--stage P] [--hours H] [--minutes M] [--tag TAG] "
                        "[--add] [--at WHEN]"),
         QT_TRANSLATE_NOOP(
             "CommandLine",
             "偷取时间计算：从好友农场上看到的阶段和剩余时间，算出作物何时成熟（动物何时生产）"),
         {{QStringLiteral("KIND"), stealKindText}},
         {{QStringLiteral("season"), QStringLiteral("N"),
           QT_TRANSLATE_NOOP("CommandLine", "作物的季别，1 至 5，默认为 1；动物不分季别")},
          {QStringLiteral("stage"), QStringLiteral("P"),
           QT_TRANSLATE_NOOP(
               "CommandLine",
               "剩余时间所到的阶段：1 至 5 或阶段的名称，如发芽、小叶子、大叶子、开花、成熟"
               "（动物 1 至 4：幼仔、成长期、待产期、产肉期），默认为 1")},
          {QStringLiteral("hours"), QStringLiteral("H"),
           QT_TRANSLATE_NOOP("CommandLine", "到达该阶段剩余的小时数；只给 --minutes 时为 0")},
          {QStringLiteral("minutes"), QStringLiteral("M"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "到达该阶段剩余的分钟数，0 至 60；只给 --hours 时为 0")},
          {QStringLiteral("tag"), QStringLiteral("TAG"),
           QT_TRANSLATE_NOOP("CommandLine", "玩家标记，默认为“自己”；--add 时记在这一行")},
          {QStringLiteral("add"), {}, QT_TRANSLATE_NOOP("CommandLine", "把结果加入偷取顺序表")},
          {QStringLiteral("at"), QStringLiteral("WHEN"),
           QT_TRANSLATE_NOOP("CommandLine", "代替现在的时间，默认为现在")}},
         whenText},
        {QStringLiteral("list"),
         runList,
         QStringLiteral(
             "list [--refresh [--at WHEN] | --prune [--at WHEN] | --delete ID | --clear]"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "偷取顺序表：不带选项时按存储顺序列出每一行（ID、玩家标记、种类、"
                           "成熟时间、剩余分钟数）"),
         {},
         {{QStringLiteral("refresh"),
           {},
           QT_TRANSLATE_NOOP("CommandLine", "重新计算剩余分钟数，按它排序列出，并报告过期的条数")},
          {QStringLiteral("prune"),
           {},
           QT_TRANSLATE_NOOP("CommandLine", "删除已经过期的行，其余的重新计算剩余分钟数")},
          {QStringLiteral("at"), QStringLiteral("WHEN"),
           QT_TRANSLATE_NOOP("CommandLine", "只与 --refresh 或 --prune 一起用：代替现在的时间")},
          {QStringLiteral("delete"), QStringLiteral("ID"),
           QT_TRANSLATE_NOOP("CommandLine", "删除这一行（ID 为列出的第一列）")},
          {QStringLiteral("clear"), {}, QT_TRANSLATE_NOOP("CommandLine", "清空偷取顺序表")}},
         whenText},
        {QStringLiteral("friends"),
         runFriends,
         QStringLiteral("friends [--add TAG | --delete ID | --clear]"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "好友列表：不带选项时列出每一名玩家（ID、玩家标记）和人数"),
         {},
         {{QStringLiteral("add"), QStringLiteral("TAG"),
           QT_TRANSLATE_NOOP("CommandLine", "添加一名玩家")},
          {QStringLiteral("delete"), QStringLiteral("ID"),
           QT_TRANSLATE_NOOP("CommandLine", "删除这名玩家（ID 为列出的第一列）")},
          {QStringLiteral("clear"), {}, QT_TRANSLATE_NOOP("CommandLine", "清空好友列表")}},
         {}},
        {QStringLiteral("export"),
         runExport,
         QStringLiteral("export FILE"),
         QT_TRANSLATE_NOOP("CommandLine", "把偷取顺序表导出为 .xls 或 .xlsx 工作簿"),
         {{QStringLiteral("FILE"),
           QT_TRANSLATE_NOOP("CommandLine",
                             "工作簿的文件名：以 .xlsx 结尾（不分大小写）时写 .xlsx 工作簿，否则写 "
                             ".xls 工作簿，不以 .xls 结尾时加上 .xls；已有的普通文件被替换，"
                             "设备、命名管道和文件夹不接受")}},
         {},
         QT_TRANSLATE_NOOP("CommandLine",
                           ".xls 工作表在标题行之外最多容纳 65535 行，更长的列表请导出为 .xlsx。")},
        {QStringLiteral("kinds"),
         runKinds,
         QStringLiteral("kinds [--steal | --pasture]"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "按目录顺序列出种类的名称，一行一个；不带选项时为 forecast 的作物"),
         {},
         {{QStringLiteral("steal"), {}, QT_TRANSLATE_NOOP("CommandLine", "列出 steal 认得的作物")},
          {QStringLiteral("pasture"),
           {},
           QT_TRANSLATE_NOOP("CommandLine", "列出牧场动物（forecast --pasture 与 steal 都用）")}},
         {}},
        {QStringLiteral("stages"),
         runStages,
         QStringLiteral("stages KIND"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "按顺序列出 steal --stage 认得的阶段名称，一行一个：第 N 行是阶段 N"),
         {{QStringLiteral("KIND"), stealKindText}},
         {},
         {}},
        {QStringLiteral("help"),
         runHelp,
         QStringLiteral("help [COMMAND]"),
         QT_TRANSLATE_NOOP("CommandLine", "显示用法；给出 COMMAND 时显示该命令的用法和选项"),
         {{QStringLiteral("COMMAND"), QT_TRANSLATE_NOOP("CommandLine", "命令的名称")}},
         {},
         {}},
    };
    return table;
}

// Compares whole names, case included. Null when no row matches, which is also the answer for an
// empty name.
const CommandSpec* findCommand(const QString& name) {
    for (const CommandSpec& command : commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// Two columns: the left one padded to its longest entry (ASCII only, so characters count).
QString columns(const QList<std::pair<QString, QString>>& rows) {
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    QString text;
    // With "list" and "friends" as left entries the width is 7, so "list" gets three spaces of
    // padding before the two that part the columns. Both texts go into a single arg() call, which
    // fills them in one pass: a "%1" within a left entry is not taken for a place to fill.
    for (const auto& row : rows)
        text += QStringLiteral("  %1  %2\n").arg(row.first.leftJustified(width), row.second);
    return text;
}

// Gives "--at WHEN" for an option with a value and "--add" for a flag.
QString optionLeft(const OptionSpec& option) {
    return option.valueName.isEmpty()
               ? QStringLiteral("--") + option.name
               : QStringLiteral("--%1 %2").arg(option.name, option.valueName);
}

// A heading of the help ("选项："), with the empty line before it.
QString heading(const QString& title) {
    return QLatin1Char('\n') + title + QLatin1Char('\n');
}

// Builds a command's page from its row. "tendrilo --help list", "tendrilo list --help" and
// "tendrilo help list" all end here, so they print the same text.
QString commandHelp(const CommandSpec& command) {
    QString text = CommandLine::tr("用法：%1")
                       .arg(QStringLiteral("tendrilo [--database FILE] ") + command.synopsis) +
                   QLatin1Char('\n') +
                   CommandLine::tr("%1。").arg(CommandLine::tr(command.summary)) +
                   QLatin1Char('\n');
    if (!command.arguments.isEmpty()) {
        QList<std::pair<QString, QString>> rows;
        for (const ArgumentSpec& argument : command.arguments)
            rows.append({argument.name, CommandLine::tr(argument.description)});
        text += heading(CommandLine::tr("参数：")) + columns(rows);
    }
    QList<std::pair<QString, QString>> rows;
    for (const OptionSpec& option : command.options)
        rows.append({optionLeft(option), CommandLine::tr(option.description)});
    // Added for every command, so the options section has at least this row and needs no test for
    // being empty, unlike the arguments above.
    rows.append({QStringLiteral("-h, --help"), CommandLine::tr("显示本命令的用法")});
    text += heading(CommandLine::tr("选项：")) + columns(rows);
    if (command.note)
        text += QLatin1Char('\n') + CommandLine::tr(command.note) + QLatin1Char('\n');
    return text;
}

// Ends without a line break; usage() and programHelp() add it themselves.
QString usageLine() {
    return CommandLine::tr("用法：tendrilo [--database FILE] [COMMAND [参数…]]");
}

// The long text for --help and for "help" alone; usage() is the short one that follows an error.
// The commands and the global options go through columns() separately, so each block is padded to
// its own longest entry: 8 characters for "forecast", 15 for "--database FILE".
QString programHelp() {
    QString text =
        usageLine() + QLatin1Char('\n') +
        CommandLine::tr("不带 COMMAND 时打开窗口；带 COMMAND 时不开窗口，在命令行上运行该命令。") +
        QLatin1Char('\n') + heading(CommandLine::tr("命令："));
    QList<std::pair<QString, QString>> rows;
    for (const CommandSpec& command : commands())
        rows.append({command.name, CommandLine::tr(command.summary)});
    text += columns(rows);
    text += heading(CommandLine::tr("全局选项："));
    text += columns(
        {{QStringLiteral("--database FILE"),
          CommandLine::tr("使用这个数据库文件，而不是默认的 dbtou.db（窗口和命令都适用）")},
         {QStringLiteral("--hidden"),
          CommandLine::tr("窗口启动时不显示，只在托盘中（没有托盘时最小化），如登录时自动启动")},
         {QStringLiteral("-h, --help"), CommandLine::tr("显示本说明")},
         {QStringLiteral("--version"), CommandLine::tr("显示版本")}});
    text +=
        CommandLine::tr("窗口另接受 Qt 的选项，如 -platform NAME、-style NAME。\n"
                        "\n窗口的闹钟设置（开关、提前秒数、声音文件）保存在 "
                        "~/.config/Tendrilo/Tendrilo.conf，\n与所用的数据库无关；闹钟开着时，"
                        "下次打开窗口会重新设定。\n"
                        "\ntendrilo COMMAND --help 显示该命令的用法和选项；详见 man tendrilo。\n");
    return text;
}

// Runs for "tendrilo help" with no further word: runCommand() answers "help COMMAND" itself before
// it calls a runner.
int runHelp(Context& context) {
    context.args.positionals({});
    context.out << programHelp();
    return 0;
}

// The option as the user spelled it ("--databse"), for a name that the parser did not know.
QString spelled(const QString& name, const QStringList& words) {
    // The parser reports unknown names without dashes, so the words are searched for the one that
    // gave the name. "--databse=x.db" is cut at the equals sign to "--databse", its two dashes are
    // counted off, and the rest equals "databse"; the message then shows "--databse". A word typed
    // with one dash keeps its one dash.
    for (const QString& word : words) {
        const QString option = word.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < option.size() && option.at(dashes) == QLatin1Char('-'))
            ++dashes;
        // Without the test for a dash, a plain word that happens to equal the name, such as an
        // option's value, would be returned as the option.
        if (dashes > 0 && option.mid(dashes) == name)
            return option;
    }
    return QStringLiteral("--") + name;
}

// `problem`, and on a line of its own the suggestion when there is one.
QString withSuggestion(const QString& problem, const QString& suggested) {
    return suggested.isEmpty() ? problem : problem + QLatin1Char('\n') + suggested;
}

QStringList commandNames() {
    QStringList names;
    for (const CommandSpec& command : commands())
        names.append(command.name);
    return names;
}

QString unknownCommand(const QString& word) {
    return withSuggestion(CommandLine::tr("未知命令：%1").arg(word),
                          suggestion(word, commandNames()));
}

// What fills the %1 of QCommandLineParser's `message` in `text`, when `text` is that message
// in the language Qt's own translations speak; empty otherwise.
QString parserMessageArgument(const QString& text, const char* message) {
    // Translated in Qt's own context, so that the pattern is in the same language as the parser's
    // error text. For "Missing value after '--at'." the part before %1 is 21 characters and the
    // part after it 2; of the 27 characters in the text, the 4 in between are the answer, "--at".
    const QString pattern = QCoreApplication::translate("QCommandLineParser", message);
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    // A translation that lacks the %1 has no place to take the argument from, so it counts as no
    // match.
    if (at < 0)
        return QString();
    const QString before = pattern.left(at);
    const QString after = pattern.mid(at + 2);
    // The size test demands at least one character between the two parts. It keeps them from
    // overlapping in a short text, and it lets the caller read an empty result as "not this
    // message".
    if (text.size() <= before.size() + after.size() || !text.startsWith(before) ||
        !text.endsWith(after))
        return QString();
    return text.mid(before.size(), text.size() - before.size() - after.size());
}

// QCommandLineParser's reason in the program's words, whatever language Qt's own texts are in.
// `known` are the options a misspelt one may have meant.
QString parseProblem(const QCommandLineParser& parser, const QStringList& words,
                     const QStringList& known) {
    // Unknown options come first because the parser lists them by name, with no text to take
    // apart; where there are several, the first is reported. Its other reasons exist only as
    // finished sentences, so they are recognised by matching them against Qt's patterns.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return withSuggestion(CommandLine::tr("未知选项：%1").arg(spelled(unknown.first(), words)),
                              suggestion(unknown.first(), known, QStringLiteral("--")));
    const QString text = parser.errorText();
    const QString missing = parserMessageArgument(text, "Missing value after '%1'.");
    if (!missing.isEmpty())
        return CommandLine::tr("%1 需要一个值").arg(missing);
    const QString unexpected = parserMessageArgument(text, "Unexpected value after '%1'.");
    if (!unexpected.isEmpty())
        return CommandLine::tr("%1 不带值").arg(unexpected);
    // Neither pattern fits: Qt's own sentence is shown as it stands, so the user still gets a
    // reason.
    return text;
}

// An empty `command` points to the program's help, "forecast" to "tendrilo forecast --help". The
// text ends with a line break; callers that put it last in an Error or in a usage text trim it,
// because runCommand() ends the message with a line break of its own.
QString helpHint(const QString& command) {
    return CommandLine::tr("%1 显示说明。")
               .arg(command.isEmpty() ? QStringLiteral("tendrilo --help")
                                      : QStringLiteral("tendrilo %1 --help").arg(command)) +
           QLatin1Char('\n');
}

// Packs a first-pass problem into a Start instead of printing it here. Exit code 2 is the same
// that runCommand() returns for a command's errors.
Start usageError(const QString& problem) {
    Start start;
    start.action = Start::Action::Exit;
    start.exitCode = 2;
    start.err = problem + QLatin1Char('\n') + usage();
    return start;
}

// Qt's own options, which QGuiApplication, QApplication and the xcb platform take out of argv
// when the window starts (with one dash or two). They are accepted, and left to Qt.
void addQtOptions(QCommandLineParser& parser) {
    // The parser has to know that these take a value. Otherwise, in "-platform offscreen", the
    // word "offscreen" would be the first positional one and be refused as an unknown command.
    static const char* const withValue[] = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "geometry",
                                            "qwindowtitle",
                                            "title",
                                            "qwindowicon",
                                            "icon",
                                            "session",
                                            "style",
                                            "stylesheet",
                                            "display",
                                            "name",
                                            "visual",
                                            "qmljsdebugger"};
    // These take no value. Listed above instead, they would swallow the next word: "-reverse list"
    // would lose its command.
    static const char* const flags[] = {"reverse", "widgetcount", "nograb",
                                        "dograb",  "sync",        "testability"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

QString versionText() {
    return QStringLiteral("tendrilo ") + QLatin1String(programVersion);
}

// The short text after an error: the general form, then one synopsis for each row of the table. It
// ends with a line break, which comes from helpHint().
QString usage() {
    QString text = usageLine() + QLatin1Char('\n');
    for (const CommandSpec& command : commands())
        text += QStringLiteral("  tendrilo %1\n").arg(command.synopsis);
    text += QStringLiteral("  tendrilo --version\n");
    text += CommandLine::tr("不带 COMMAND 时打开窗口。") + QLatin1Char('\n') + helpHint(QString());
    return text;
}

// The first pass. "--database a.db list --refresh" gives the path "a.db", the command "list", the
// unread words {"--refresh"} and the action Command. The order of the checks settles mixed input:
// an unknown command is refused even with --help, --help wins over --version and --hidden, and
// either of those two together with a command is an error.
Start readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform); a command's words are its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Stops option reading at the first positional word. In "list --delete 3" this parser would
    // otherwise refuse --delete, which only the command's own parser knows. It also means that a
    // global option has to stand before the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption(
        QCommandLineOption(QStringLiteral("database"), QString(), QStringLiteral("FILE")));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("version")));
    parser.addOption(QCommandLineOption(QStringLiteral("hidden")));
    // The start-up benchmark's and the package test's: the window closes after its first frame.
    QCommandLineOption quit(QStringLiteral("quit-after-first-paint"));
    quit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quit);
    addQtOptions(parser);

    // The parser skips the first element as the program's name, so one is put in front; without it
    // the user's first word would be ignored.
    if (!parser.parse(QStringList{QStringLiteral("tendrilo")} + arguments))
        return usageError(parseProblem(parser, arguments,
                                       {QStringLiteral("database"), QStringLiteral("help"),
                                        QStringLiteral("version"), QStringLiteral("hidden")}));
    // Asks for all the values, because value() would quietly give the last one and hide that the
    // option was repeated.
    const QStringList databases = parser.values(QStringLiteral("database"));
    if (databases.size() > 1)
        return usageError(givenTwiceText(QStringLiteral("database")));
    // An empty name would quietly stand for the default database.
    if (databases.size() == 1 && databases.first().isEmpty())
        return usageError(CommandLine::tr("--database 的文件名不能为空"));

    Start start;
    // value(0) gives an empty string when --database is absent, where first() would need a list
    // that is not empty. The empty path stands for the default database.
    start.options.databasePath = databases.value(0);
    const QStringList positionals = parser.positionalArguments();
    if (!positionals.isEmpty()) {
        if (!findCommand(positionals.first()))
            return usageError(unknownCommand(positionals.first()));
        start.options.command = positionals.first();
        start.options.words = positionals.mid(1);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // "tendrilo --help forecast" answers as "tendrilo forecast --help" does.
        start.action = Start::Action::Exit;
        // The pointer can be followed here because an unknown command has already returned above;
        // that check has to stay ahead of this one.
        start.out = start.options.command.isEmpty()
                        ? programHelp()
                        : commandHelp(*findCommand(start.options.command));
        return start;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        if (!start.options.command.isEmpty())
            return usageError(CommandLine::tr("--version 不与命令一起用"));
        start.action = Start::Action::Exit;
        start.out = versionText() + QLatin1Char('\n');
        return start;
    }
    start.options.hidden = parser.isSet(QStringLiteral("hidden"));
    if (start.options.hidden && !start.options.command.isEmpty())
        return usageError(CommandLine::tr("--hidden 只用于窗口，不与命令一起用"));
    start.action = start.options.command.isEmpty() ? Start::Action::Window : Start::Action::Command;
    return start;
}

// The second pass: finds the row, parses the kept words by it and returns the runner's exit code.
// An Error thrown while parsing or in the runner is printed to `err` and becomes 2; exceptions of
// other types go on to the caller.
int runCommand(const GlobalOptions& options, const Clock& clock, QTextStream& out,
               QTextStream& err) {
    const CommandSpec* command = findCommand(options.command);
    if (!command) {
        err << unknownCommand(options.command) << '\n' << usage();
        return 2;
    }
    const QString synopsis = QStringLiteral("tendrilo ") + command->synopsis;
    QCommandLineParser parser;
    // Single-dash words are read as in the first pass, so -at means --at. Options after positional
    // words keep the parser's default here and are still read as options, which "forecast KIND
    // --at WHEN" relies on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The names that parseProblem() may suggest for a misspelt option, gathered while the parser
    // is filled.
    QStringList optionNames;
    for (const OptionSpec& option : command->options) {
        parser.addOption(option.valueName.isEmpty()
                             ? QCommandLineOption(option.name)
                             : QCommandLineOption(option.name, QString(), option.valueName));
        optionNames.append(option.name);
    }
    optionNames.append(QStringLiteral("help"));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));

    try {
        if (!parser.parse(QStringList{synopsis} + options.words)) {
            throw Error(parseProblem(parser, options.words, optionNames) + QLatin1Char('\n') +
                        CommandLine::tr("用法：%1").arg(synopsis) + QLatin1Char('\n') +
                        helpHint(command->name).trimmed());
        }
        // Answered before the runner looks at the positional words, so "tendrilo steal --help"
        // works without a KIND.
        if (parser.isSet(QStringLiteral("help"))) {
            out << commandHelp(*command);
            return 0;
        }
        // "help COMMAND" is the one command that names another.
        if (command->name == QLatin1String("help") && !parser.positionalArguments().isEmpty()) {
            const QStringList words = parser.positionalArguments();
            const CommandSpec* named = findCommand(words.first());
            // More than one word is refused as a whole: "help list export" is reported as the
            // unknown command "list export", although "list" alone would be found.
            if (!named || words.size() > 1)
                throw Error(unknownCommand(words.join(QLatin1Char(' '))) + QLatin1Char('\n') +
                            CommandLine::tr("用法：%1").arg(synopsis));
            out << commandHelp(*named);
            return 0;
        }
        // Arguments keeps a reference to the parser, not a copy, so the parser has to outlive it.
        // Both are locals of this function and last until the runner has returned.
        Arguments args(parser, synopsis + QLatin1Char('\n') + helpHint(command->name).trimmed());
        Context context{args, out, err, clock, options.databasePath};
        return command->run(context);
    } catch (const Error& error) {
        // What the runner wrote before it failed is still buffered in `out`; flushing first puts
        // it ahead of the message when both streams go to the same terminal.
        out.flush();
        err << error.message() << Qt::endl;
        return 2;
    }
}

// Opens both standard streams, runs `work` on them and returns its exit code, or 1 when the work
// succeeded but its output could not be written. Ignoring SIGPIPE applies to the whole process and
// stays in force after the return.
int withStandardStreams(const std::function<int(QTextStream& out, QTextStream& err)>& work) {
    // A closed pipe then fails the write, which is reported, instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The files are declared before the text streams and so are destroyed after them: a
    // QTextStream writes what it still holds to its device as it goes, and needs the device to be
    // there.
    QFile outFile;
    outFile.open(stdout, QIODevice::WriteOnly);
    QFile errFile;
    errFile.open(stderr, QIODevice::WriteOnly);
    QTextStream out(&outFile);
    QTextStream err(&errFile);
    int code = work(out, err);
    // Has to come before the test below: text still in the buffer has not met the device yet, so a
    // full disk or a closed pipe might not show.
    out.flush();
    if (out.status() != QTextStream::Ok || outFile.error() != QFileDevice::NoError) {
        err << CommandLine::tr("无法写入标准输出：%1").arg(outFile.errorString()) << Qt::endl;
        // A failure code from the work itself, such as 2 for a refused command, says more than the
        // failed write and is kept.
        if (code == 0)
            code = 1;
    }
    err.flush();
    return code;
}

} // namespace tendrilo::cli
