#include "cli/TerminalProgress.h"

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace tendrilo::cli {

TerminalProgress::TerminalProgress(QTextStream& err, QString label, bool terminal,
                                   std::function<qint64()> elapsed)
    : m_err(err)
    , m_label(std::move(label))
    , m_terminal(terminal)
    , m_elapsed(std::move(elapsed)) {
    if (!m_elapsed) {
        m_timer.start();
        m_elapsed = [this] { return m_timer.elapsed(); };
    }
}

TerminalProgress::~TerminalProgress() {
    // Back to the start of the line, which is then erased: the command's own messages follow
    // as if nothing had been shown.
    if (m_shown)
        m_err << "\r\x1b[K" << Qt::flush;
}

bool TerminalProgress::stderrIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

void TerminalProgress::update(int percent) {
    if (!m_terminal || (!m_shown && m_elapsed() < 1000))
        return;
    m_shown = true;
    m_err << '\r' << m_label << ' ' << percent << '%' << Qt::flush;
}

} // namespace tendrilo::cli
