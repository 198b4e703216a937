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

// The reason, the names nearest to the misspelt one, and where to find every name.
Error unknownKind(const QString& kind, const QStringList& known, const QString& listing) {
    QString text = CommandLine::tr("未知的种类：“%1”").arg(kind) + QLatin1Char('\n');
    const QString suggested = suggestion(kind, typedNames(known));
    if (!suggested.isEmpty())
        text += suggested + QLatin1Char('\n');
    return Error(text + listing);
}

} // namespace

int runForecast(Context& context) {
    const Arguments& args = context.args;
    const DataMode mode =
        args.isSet(QStringLiteral("pasture")) ? DataMode::Pasture : DataMode::Farm;
    const QDateTime planting = args.moment(context.clock);
    const QString typed = args.positionals({QStringLiteral("KIND")}).first();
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
    input.position = args.intValue(QStringLiteral("stage"), 1);
    // An empty value is an empty box, which the calculation's own checks report.
    input.hoursText = args.required(QStringLiteral("hours"));
    input.minutesText = args.required(QStringLiteral("minutes"));
    input.tagText = args.value(QStringLiteral("tag")).value_or(QStringLiteral("自己"));
    input.now = args.moment(context.clock);
    const QString typed = args.positionals({QStringLiteral("KIND")}).first();
    // An empty kind is the empty picker, which the calculation's own checks report.
    input.kind = typed.isEmpty() ? typed : kindFromUserText(typed).value_or(QString());
    if (!typed.isEmpty() && !findGrowthStageKind(input.kind))
        throw unknownKind(typed, StealTimeFarmKinds() + PastureKinds(),
                          CommandLine::tr("tendrilo kinds --steal 列出全部作物，"
                                          "tendrilo kinds --pasture 列出全部动物。"));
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

} // namespace tendrilo::cli
