#pragma once

#include <QCommandLineParser>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tendrilo {

class Clock;

namespace cli {

// A failed command: the message goes to stderr and the process exits with code 2.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A command's words once QCommandLineParser has read all of them: its options by name
// (without the dashes) and its positional words. Nothing here is read before the whole line
// has been understood.
class Arguments {
public:
    // `usage` is the command's synopsis, "tendrilo forecast [--pasture] KIND [--at WHEN]".
    Arguments(const QCommandLineParser& parser, QString usage);

    bool isSet(const QString& name) const;
    // The option's value; CommandError when it is given twice.
    std::optional<QString> value(const QString& name) const;
    // An integer option; `fallback` when absent, CommandError when not a whole number.
    int intValue(const QString& name, int fallback) const;
    // --at WHEN, or the clock's current moment when absent.
    QDateTime moment(const Clock& clock) const;
    // The positional words, one for each of `names` ("KIND"); CommandError with the usage when
    // one is missing or one is left over.
    QStringList positionals(const QStringList& names) const;

    // `problem`, then the command's usage, as a CommandError.
    CommandError usageError(const QString& problem) const;

private:
    const QCommandLineParser& m_parser;
    QString m_usage;
};

} // namespace cli
} // namespace tendrilo
