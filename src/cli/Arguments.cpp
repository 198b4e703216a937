#include "cli/Arguments.h"

#include "common/Clock.h"
#include "common/DateTimeText.h"

namespace tendrilo::cli {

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
        throw usageError(QStringLiteral("--%1 只能给一次").arg(name));
    return values.first();
}

QString Arguments::required(const QString& name) const {
    const std::optional<QString> text = value(name);
    if (!text)
        throw usageError(QStringLiteral("缺少 --%1").arg(name));
    return *text;
}

int Arguments::intValue(const QString& name, int fallback) const {
    const std::optional<QString> text = value(name);
    if (!text)
        return fallback;
    bool ok = false;
    const int number = text->toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("--%1 的值不是整数：%2").arg(name, *text));
    return number;
}

QDateTime Arguments::moment(const Clock& clock) const {
    const std::optional<QString> text = value(QStringLiteral("at"));
    if (!text)
        return clock.now();
    const std::optional<QDateTime> moment = parseLocalDateTime(*text);
    if (!moment)
        throw Error(
            QStringLiteral("--at 的时间无效：%1（格式 YYYY-MM-DD HH:MM:SS，年份 0001 至 9999，"
                           "小时 00 至 23，分和秒 00 至 59）")
                .arg(*text));
    return *moment;
}

QStringList Arguments::positionals(const QStringList& names) const {
    const QStringList words = m_parser.positionalArguments();
    if (words.size() > names.size())
        throw usageError(QStringLiteral("多余的参数：%1").arg(words.at(names.size())));
    if (words.size() < names.size())
        throw usageError(QStringLiteral("缺少 %1").arg(names.at(words.size())));
    return words;
}

Error Arguments::usageError(const QString& problem) const {
    return Error(QStringLiteral("%1\n用法：%2").arg(problem, m_usage));
}

} // namespace tendrilo::cli
