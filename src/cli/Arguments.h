#pragma once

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

// The words after the command name. Options are taken out by name; what is left must be the
// positional words the command expects.
class Arguments {
public:
    explicit Arguments(QStringList words);

    bool takeFlag(const QString& name);
    std::optional<QString> takeValue(const QString& name);
    // An integer option; `fallback` when absent, CommandError when not a whole number.
    int takeInt(const QString& name, int fallback);
    // --at WHEN, or the clock's current moment when absent.
    QDateTime takeMoment(const Clock& clock);
    // The remaining words; CommandError if an unknown option is among them or their count
    // differs from `count`.
    QStringList takePositionals(qsizetype count, const QString& usage);
    // For commands without positional words: CommandError if anything is left.
    void expectEnd(const QString& usage);

private:
    QStringList m_words;
};

} // namespace cli
} // namespace tendrilo
