#pragma once

#include "common/Error.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tendrilo {

class Clock;

namespace cli {

// "--at 只能给一次": the option `name` (without the dashes) was given more than once.
QString givenTwiceText(const QString& name);

// A command's words once QCommandLineParser has read all of them: its options by name
// (without the dashes) and its positional words. Nothing here is read before the whole line
// has been understood.
class Arguments {
public:
    // `usage` is the command's synopsis, "tendrilo forecast [--pasture] KIND [--at WHEN]".
    Arguments(const QCommandLineParser& parser, QString usage);

    bool isSet(const QString& name) const;
    // The option's value; Error when it is given twice.
    std::optional<QString> value(const QString& name) const;
    // An integer option; `fallback` when absent, Error when not a whole number.
    int intValue(const QString& name, int fallback) const;
    // --at WHEN, or the clock's current moment when absent.
    QDateTime moment(const Clock& clock) const;
    // The positional words, one for each of `names` ("KIND"); Error with the usage when
    // one is missing or one is left over.
    QStringList positionals(const QStringList& names) const;
    // The positional words as given, however many.
    QStringList words() const;
    // Error with the usage when more than one of the options `names` is present.
    void requireAtMostOne(const QStringList& names) const;

    // `problem`, then the command's usage, as an Error.
    Error usageError(const QString& problem) const;

private:
    const QCommandLineParser& m_parser;
    QString m_usage;
};

} // namespace cli
} // namespace tendrilo
