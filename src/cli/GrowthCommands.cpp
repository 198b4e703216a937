#include "cli/GrowthCommands.h"

#include "cli/CommandLineText.h"
#include "cli/StoreCommands.h"
#include "cli/Suggestions.h"
#include "growth/Forecaster.h"
#include "growth/GrowthStage.h"
#include "growth/KindNames.h"

namespace tendrilo::cli {

namespace {

// The names a misspelt kind may have meant: those of the current language, and the Chinese
// ones, which the command line takes in every language.
QStringList typedNames(const QStringList& storedNames) {
    QStringList names;
    for (const QString& name : storedNames)
        names.append(kindDisplayName(name));
    for (const QString& name : storedNames) {
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

// The reason, the names nearest to the misspelt one, and where to find every name. An English
// name typed where the program speaks Chinese is met with its Chinese name.
Error unknownKind(const QString& kind, const QStringList& known, const QString& listing) {
    QString text = CommandLine::tr("未知的种类：“%1”").arg(kind) + QLatin1Char('\n');
    const std::optional<QString> english = kindFromEnglishName(kind);
    const QString suggested = english && known.contains(*english)
                                  ? CommandLine::tr("您是不是要输入 %1？").arg(*english)
                                  : suggestion(kind, typedNames(known));
    if (!suggested.isEmpty())
        text += suggested + QLatin1Char('\n');
    return Error(text + listing);
}

// The kind as typed: one word, or several that together are a kind's name ("Chinese cabbage"
// left unquoted). Words after a kind's name are refused, and words that name no kind with a
// hint to quote a long name.
QString typedKind(const Arguments& args) {
    const QStringList words = args.words();
    if (words.size() <= 1)
        return args.positionals({QStringLiteral("KIND")}).first();
    for (qsizetype count = words.size(); count > 1; --count) {
        const QString name = words.first(count).join(QLatin1Char(' '));
        if (!kindFromEnglishName(name))
            continue;
        if (count == words.size())
            return name;
        throw args.usageError(CommandLine::tr("多余的参数：%1").arg(words.at(count)));
    }
    throw args.usageError(
        CommandLine::tr("多余的参数：%1").arg(words.at(1)) + QLatin1Char('\n') +
        CommandLine::tr("名称中有空格时请加引号：\"%1\"").arg(words.join(QLatin1Char(' '))));
}

// "1 发芽、2 小叶子、…": the stages of `captions` with their positions.
QString numberedStages(const QStringList& captions) {
    QString text;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        const QString stage = QStringLiteral("%1 %2").arg(i + 1).arg(captions.at(i));
        text = i == 0 ? stage : CommandLine::tr("%1、%2").arg(text, stage);
    }
    return text;
}

// --stage as a position or as the stage's caption on the steal-time tab; 1 when absent.
int stagePosition(const Arguments& args, const GrowthStageKind& kind) {
    const std::optional<QString> text = args.value(QStringLiteral("stage"));
    if (!text)
        return 1;
    bool isNumber = false;
    const int position = text->toInt(&isNumber);
    if (isNumber)
        return position;
    if (const std::optional<int> named = stagePositionFromUserText(kind.captions, *text))
        return *named;
    const QStringList captions = stageCaptions(kind.captions);
    QString message = CommandLine::tr("未知的阶段：“%1”").arg(*text) + QLatin1Char('\n');
    const QString suggested = suggestion(*text, captions);
    if (!suggested.isEmpty())
        message += suggested + QLatin1Char('\n');
    throw Error(
        message +
        CommandLine::tr("%1 的阶段：%2").arg(kindDisplayName(kind.name), numberedStages(captions)));
}

// The kind of the steal-time tab that the user typed: a crop or an animal. Throws Error.
const GrowthStageKind& stealKind(const QString& typed) {
    const GrowthStageKind* kind = findGrowthStageKind(kindFromUserText(typed).value_or(QString()));
    if (!kind)
        throw unknownKind(typed, StealTimeFarmKinds() + PastureKinds(),
                          CommandLine::tr("tendrilo kinds --steal 列出全部作物，"
                                          "tendrilo kinds --pasture 列出全部动物。"));
    return *kind;
}

} // namespace

int runForecast(Context& context) {
    const Arguments& args = context.args;
    const DataMode mode =
        args.isSet(QStringLiteral("pasture")) ? DataMode::Pasture : DataMode::Farm;
    const QDateTime planting = args.moment(context.clock);
    const QString typed = typedKind(args);
    const QString kind = kindFromUserText(typed).value_or(QString());
    const std::optional<Forecast> forecast = forecastHarvests(mode, kind, planting);
    if (!forecast && mode == DataMode::Farm && FindHarvestSchedule(DataMode::Pasture, kind))
        throw Error(CommandLine::tr("%1 是牧场动物，请加 --pasture").arg(kindDisplayName(kind)));
    if (!forecast && mode == DataMode::Pasture)
        throw unknownKind(typed, PastureKinds(),
                          CommandLine::tr("tendrilo kinds --pasture 列出全部动物。"));
    if (!forecast)
        throw unknownKind(typed, FarmKinds(), CommandLine::tr("tendrilo kinds 列出全部作物。"));

    const QStringList captions = forecastCaptions(mode);
    for (std::size_t row = 0; row < forecast->rows.size(); ++row) {
        const QString& caption = captions.at(qsizetype(row));
        if (!caption.isEmpty())
            context.out << caption << '\t' << forecast->rows[row].shown.value_or(QString()) << '\n';
    }
    return 0;
}

StealInput stealInputFromArguments(Context& context) {
    const Arguments& args = context.args;
    StealInput input;
    input.season = args.intValue(QStringLiteral("season"), 1);
    input.position = 1;
    // One of the two is enough: the other is then 0. An empty value is an empty box, which the
    // calculation's own checks report.
    const std::optional<QString> hours = args.value(QStringLiteral("hours"));
    const std::optional<QString> minutes = args.value(QStringLiteral("minutes"));
    if (!hours && !minutes)
        throw args.usageError(CommandLine::tr("缺少 %1").arg(
            CommandLine::tr("%1 或 %2")
                .arg(QStringLiteral("--hours"), QStringLiteral("--minutes"))));
    input.hoursText = hours.value_or(QStringLiteral("0"));
    input.minutesText = minutes.value_or(QStringLiteral("0"));
    input.tagText = args.value(QStringLiteral("tag")).value_or(QStringLiteral("自己"));
    input.now = args.moment(context.clock);
    const QString typed = typedKind(args);
    // An empty kind is the empty picker, which the calculation's own checks report.
    if (typed.isEmpty())
        return input;
    const GrowthStageKind& kind = stealKind(typed);
    input.kind = kind.name;
    if (kind.mode == DataMode::Farm && (input.season < 1 || input.season > kind.seasons))
        throw Error(CommandLine::tr("%1 只有 %n 季", nullptr, kind.seasons)
                        .arg(kindDisplayName(kind.name)));
    input.position = stagePosition(args, kind);
    return input;
}

StealResult requireStealResult(const StealInput& input) {
    StealOutcome outcome = computeStealTime(input);
    if (!outcome.result)
        throw Error(outcome.message);
    return *outcome.result;
}

int runSteal(Context& context) {
    const bool add = context.args.isSet(QStringLiteral("add"));
    const StealInput input = stealInputFromArguments(context);
    const StealResult result = requireStealResult(input);
    context.out << result.line1 << '\n';
    if (!result.line2.isEmpty())
        context.out << result.line2 << '\n';
    if (add)
        addStealResultToList(context, input.tagText, input.kind, result.ripening);
    return 0;
}

int runKinds(Context& context) {
    const Arguments& args = context.args;
    args.requireAtMostOne({QStringLiteral("steal"), QStringLiteral("pasture")});
    const bool steal = args.isSet(QStringLiteral("steal"));
    const bool pasture = args.isSet(QStringLiteral("pasture"));
    args.positionals({});
    const QStringList& kinds = pasture ? PastureKinds()
                               : steal ? StealTimeFarmKinds()
                                       : FarmKinds();
    for (const QString& kind : kinds)
        context.out << kindDisplayName(kind) << '\n';
    return 0;
}

int runStages(Context& context) {
    for (const QString& caption : stageCaptions(stealKind(typedKind(context.args)).captions))
        context.out << caption << '\n';
    return 0;
}

} // namespace tendrilo::cli
