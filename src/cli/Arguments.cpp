#include "cli/Arguments.h"

#include "common/Clock.h"
#include "common/DateTimeText.h"

namespace tendrilo::cli {

Arguments::Arguments(QStringList words)
    : m_words(std::move(words)) {}

bool Arguments::takeFlag(const QString& name) {
    return m_words.removeAll(name) > 0;
}

std::optional<QString> Arguments::takeValue(const QString& name) {
    const qsizetype at = m_words.indexOf(name);
    if (at < 0)
        return std::nullopt;
    if (at + 1 >= m_words.size())
        throw Error(QStringLiteral("%1 需要一个值").arg(name));
    const QString value = m_words.at(at + 1);
    m_words.remove(at, 2);
    return value;
}

int Arguments::takeInt(const QString& name, int fallback) {
    const std::optional<QString> text = takeValue(name);
    if (!text)
        return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("%1 的值不是整数：%2").arg(name, *text));
    return value;
}

QDateTime Arguments::takeMoment(const Clock& clock) {
    const std::optional<QString> text = takeValue(QStringLiteral("--at"));
    if (!text)
        return clock.now();
    const std::optional<QDateTime> moment = parseLocalDateTime(*text);
    if (!moment)
        throw Error(QStringLiteral("--at 的时间无效：%1（格式 YYYY-MM-DD HH:MM:SS）").arg(*text));
    return *moment;
}

QStringList Arguments::takePositionals(qsizetype count, const QString& usage) {
    for (const QString& word : std::as_const(m_words)) {
        if (word.startsWith(QLatin1String("--")))
            throw Error(QStringLiteral("未知选项：%1\n用法：%2").arg(word, usage));
    }
    if (m_words.size() != count)
        throw Error(QStringLiteral("用法：%1").arg(usage));
    QStringList result;
    result.swap(m_words);
    return result;
}

void Arguments::expectEnd(const QString& usage) {
    takePositionals(0, usage);
}

} // namespace tendrilo::cli
