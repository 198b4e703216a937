#pragma once

#include "common/Error.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tendrilo {

class Clock;

namespace cli {

// The words after the command name. Options are taken out by name; what is left must be the
// positional words the command expects.
class Arguments {
public:
    explicit Arguments(QStringList words);

    bool takeFlag(const QString& name);
    std::optional<QString> takeValue(const QString& name);
    // An integer option; `fallback` when absent, Error when not a whole number.
    int takeInt(const QString& name, int fallback);
    // --at WHEN, or the clock's current moment when absent.
    QDateTime takeMoment(const Clock& clock);
    // The remaining words; Error if an unknown option is among them or their count
    // differs from `count`.
    QStringList takePositionals(qsizetype count, const QString& usage);
    // For commands without positional words: Error if anything is left.
    void expectEnd(const QString& usage);

private:
    QStringList m_words;
};

} // namespace cli
} // namespace tendrilo
