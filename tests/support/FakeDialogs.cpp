/*
 * Answers the program's dialog calls without opening a window. Each call first appends a record to
 * m_shown, then a question or file dialog takes its reply from the front of a queue. File names
 * and their filters lie in two queues that must advance together. A question or file dialog with
 * no reply queued fails the running test and returns a refusal.
 */
#include "FakeDialogs.h"

#include <QTest>

#include <utility>

namespace tendrilo::test {

void FakeDialogs::information(const QString& title, const QString& text) {
    m_shown.append({QStringLiteral("information"), title, text, QString()});
}

void FakeDialogs::error(const QString& text) {
    m_shown.append({QStringLiteral("error"), QString(), text, QString()});
}

void FakeDialogs::error(const QString& title, const QString& text) {
    m_shown.append({QStringLiteral("error"), title, text, QString()});
}

bool FakeDialogs::confirm(const QString& title, const QString& text, const QString& action) {
    m_shown.append({QStringLiteral("confirm"), title, text, action});
    // The exchange empties m_meanwhile before the call, so the callback runs for one question
    // only, even if it leads to another confirm(). It runs before the queue is checked and may
    // still queue the answer.
    if (const std::function<void()> meanwhile = std::exchange(m_meanwhile, nullptr))
        meanwhile();
    if (m_confirms.isEmpty()) {
        // qFail() records the failure but does not leave the function, so a value is still
        // returned.
        QTest::qFail("confirmation asked without a queued answer", __FILE__, __LINE__);
        return false;
    }
    return m_confirms.dequeue();
}

QString FakeDialogs::saveFileName(const QString& caption, const QString& directory,
                                  const QString& filter, QString& selectedFilter) {
    m_lastSelectedFilter = selectedFilter;
    // Only peeks at the head: nextFileName() removes it along with the file name. A null filter
    // leaves the caller's selection alone.
    if (!m_selectedFilters.isEmpty() && !m_selectedFilters.head().isNull())
        selectedFilter = m_selectedFilters.head();
    return nextFileName(QStringLiteral("save"), caption, directory, filter);
}

QString FakeDialogs::openFileName(const QString& caption, const QString& directory,
                                  const QString& filter) {
    return nextFileName(QStringLiteral("open"), caption, directory, filter);
}

QString FakeDialogs::nextFileName(const QString& kind, const QString& caption,
                                  const QString& directory, const QString& filter) {
    m_shown.append({kind, caption, QString(), QString()});
    m_lastDirectory = directory;
    m_lastFilter = filter;
    if (m_fileNames.isEmpty()) {
        QTest::qFail("file dialog opened without a queued answer", __FILE__, __LINE__);
        return {};
    }
    // Dequeued for open dialogs too, which ignore it, to keep the filters paired with the names.
    m_selectedFilters.dequeue();
    return m_fileNames.dequeue();
}

QStringList FakeDialogs::texts(const QString& kind) const {
    QStringList result;
    for (const Shown& box : m_shown) {
        if (box.kind == kind)
            result.append(box.text);
    }
    return result;
}

// Drops unused answers as well, so allUsed() is true afterwards. A pending callback and the last
// directory and filters remain.
void FakeDialogs::clear() {
    m_shown.clear();
    m_confirms.clear();
    m_fileNames.clear();
    m_selectedFilters.clear();
}

} // namespace tendrilo::test
