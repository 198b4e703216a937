#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

#include <functional>

namespace tendrilo::cli {

// How far a long command has come, on stderr: "正在刷新列表… 45%", rewritten in place and
// erased when the work ends. Only when stderr is a terminal, and only once the work has lasted
// a second, so a short command, or one whose stderr goes to a file or a program, prints nothing
// more than before.
class TerminalProgress {
public:
    // `terminal`: whether `err` is shown on a terminal; `elapsed`: milliseconds since the work
    // began (a steady clock started now, unless a test gives its own).
    TerminalProgress(QTextStream& err, QString label, bool terminal,
                     std::function<qint64()> elapsed = {});
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    // Whether the program's own stderr is a terminal.
    static bool stderrIsTerminal();

    // The work has come `percent` far.
    void update(int percent);

private:
    QTextStream& m_err;
    QString m_label;
    bool m_terminal;
    QElapsedTimer m_timer;
    std::function<qint64()> m_elapsed;
    bool m_shown = false;
};

} // namespace tendrilo::cli
