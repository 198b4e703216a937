#include "cli/GrowthCommands.h"

#include "cli/StoreCommands.h"
#include "growth/Forecaster.h"
#include "growth/GrowthStage.h"

namespace tendrilo::cli {

namespace {

const QString forecastUsage = QStringLiteral("tendrilo forecast [--pasture] KIND [--at WHEN]");
const QString stealUsage =
    QStringLiteral("tendrilo steal KIND [--season N] [--stage P] --hours H --minutes M "
                   "[--tag TAG] [--add] [--at WHEN]");

QString unknownKind(const QString& kind) {
    return QStringLiteral("未知的种类：“%1”").arg(kind);
}

} // namespace

int runForecast(Context& context) {
    const DataMode mode =
        context.args.takeFlag(QStringLiteral("--pasture")) ? DataMode::Pasture : DataMode::Farm;
    const QDateTime planting = context.args.takeMoment(context.clock);
    const QString kind = context.args.takePositionals(1, forecastUsage).first();
    const std::optional<Forecast> forecast = forecastHarvests(mode, kind, planting);
    if (!forecast && mode == DataMode::Farm && FindHarvestSchedule(DataMode::Pasture, kind))
        throw Error(QStringLiteral("%1 是牧场动物，请加 --pasture").arg(kind));
    if (!forecast)
        throw Error(unknownKind(kind));

    const QStringList captions = forecastCaptions(mode);
    for (std::size_t row = 0; row < forecast->rows.size(); ++row) {
        const QString& caption = captions.at(qsizetype(row));
        if (!caption.isEmpty())
            context.out << caption << '\t' << forecast->rows[row].shown.value_or(QString()) << '\n';
    }
    return 0;
}

StealInput stealInputFromArguments(Context& context) {
    Arguments& args = context.args;
    StealInput input;
    input.season = args.takeInt(QStringLiteral("--season"), 1);
    input.position = args.takeInt(QStringLiteral("--stage"), 1);
    // An absent option is an empty box, which the calculation's own checks report.
    input.hoursText = args.takeValue(QStringLiteral("--hours")).value_or(QString());
    input.minutesText = args.takeValue(QStringLiteral("--minutes")).value_or(QString());
    input.tagText = args.takeValue(QStringLiteral("--tag")).value_or(QStringLiteral("自己"));
    input.now = args.takeMoment(context.clock);
    input.kind = args.takePositionals(1, stealUsage).first();
    if (!input.kind.isEmpty() && !findGrowthStageKind(input.kind))
        throw Error(unknownKind(input.kind));
    return input;
}

StealResult requireStealResult(const StealInput& input) {
    StealOutcome outcome = computeStealTime(input);
    if (!outcome.result)
        throw Error(outcome.message);
    return *outcome.result;
}

int runSteal(Context& context) {
    // Options that act on the result (storing it) are taken here, before the input is read.
    const bool add = context.args.takeFlag(QStringLiteral("--add"));
    const StealInput input = stealInputFromArguments(context);
    const StealResult result = requireStealResult(input);
    context.out << result.line1 << '\n';
    if (!result.line2.isEmpty())
        context.out << result.line2 << '\n';
    if (add)
        addStealResultToList(context, input.tagText, input.kind, result.ripening);
    return 0;
}

} // namespace tendrilo::cli
