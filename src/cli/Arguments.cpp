/*
 * Reads a command's options and positional words out of an already parsed QCommandLineParser and
 * throws an Error where they do not fit. The typed readers intValue() and moment() both go through
 * value(), so a repeated option is refused there for both. Mistakes in the shape of the line go
 * through usageError(), which appends the synopsis; a malformed number or time is thrown without
 * it. The parser is held by reference and must outlive the object.
 */
#include "cli/Arguments.h"

#include "cli/CommandLineText.h"
#include "common/Clock.h"
#include "common/DateTimeText.h"

namespace tendrilo::cli {

QString givenTwiceText(const QString& name) {
    return CommandLine::tr("--%1 只能给一次").arg(name);
}

Arguments::Arguments(const QCommandLineParser& parser, QString usage)
    : m_parser(parser)
    , m_usage(std::move(usage)) {}

bool Arguments::isSet(const QString& name) const {
    return m_parser.isSet(name);
}

std::optional<QString> Arguments::value(const QString& name) const {
    const QStringList values = m_parser.values(name);
    if (values.isEmpty())
        return std::nullopt;
    if (values.size() > 1)
        throw usageError(givenTwiceText(name));
    return values.first();
}

int Arguments::intValue(const QString& name, int fallback) const {
    const std::optional<QString> text = value(name);
    if (!text)
        return fallback;
    bool ok = false;
    const int number = text->toInt(&ok);
    if (!ok)
        throw Error(CommandLine::tr("--%1 的值不是整数：%2").arg(name, *text));
    return number;
}

QDateTime Arguments::moment(const Clock& clock) const {
    const std::optional<QString> text = value(QStringLiteral("at"));
    if (!text)
        return clock.now();
    const std::optional<QDateTime> moment = parseLocalDateTime(*text);
    if (!moment)
        throw Error(
            CommandLine::tr("--at 的时间无效：%1（格式 YYYY-MM-DD HH:MM:SS，年份 0001 至 9999，"
                            "小时 00 至 23，分和秒 00 至 59）")
                .arg(*text));
    return *moment;
}

QStringList Arguments::positionals(const QStringList& names) const {
    const QStringList words = m_parser.positionalArguments();
    // Names the first surplus word: with the one name KIND and the words "a b", words.at(1) is
    // "b".
    if (words.size() > names.size())
        throw usageError(CommandLine::tr("多余的参数：%1").arg(words.at(names.size())));
    if (words.size() < names.size())
        throw usageError(CommandLine::tr("缺少 %1").arg(names.at(words.size())));
    return words;
}

QStringList Arguments::words() const {
    return m_parser.positionalArguments();
}

void Arguments::requireAtMostOne(const QStringList& names) const {
    QString present;
    int count = 0;
    for (const QString& name : names) {
        if (!isSet(name))
            continue;
        const QString option = QStringLiteral("--") + name;
        // The text grows by joining what is already there with the next option: "--a", then "--a 和
        // --b", then that whole text with "--c".
        present = count++ == 0 ? option : CommandLine::tr("%1 和 %2").arg(present, option);
    }
    if (count > 1)
        throw usageError(CommandLine::tr("%1 只能选一个").arg(present));
}

Error Arguments::usageError(const QString& problem) const {
    return Error(problem + QLatin1Char('\n') + CommandLine::tr("用法：%1").arg(m_usage));
}

} // namespace tendrilo::cli
