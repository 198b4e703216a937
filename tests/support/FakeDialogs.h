#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace tendrilo::test {

// Records every box that would have been shown and answers from queued replies.
// A test that queues an answer the code never asks for fails in verifyAllUsed().
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind; // "information", "error", "confirm", "save", "open"
        QString title;
        QString text;
        QString action; // the button that goes ahead, for "confirm"
    };

    void information(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    void error(const QString& title, const QString& text) override;
    bool confirm(const QString& title, const QString& text, const QString& action) override;
    QString saveFileName(const QString& caption, const QString& directory, const QString& filter,
                         QString& selectedFilter) override;
    QString openFileName(const QString& caption, const QString& directory,
                         const QString& filter) override;

    void queueConfirm(bool answer) { m_confirms.enqueue(answer); }
    // Runs `meanwhile` while the next question is open, as another program might, then answers.
    void whileAsking(std::function<void()> meanwhile) { m_meanwhile = std::move(meanwhile); }
    // A name for a file dialog; for the save dialog with `selectedFilter` left selected (none:
    // the selection as it was at first).
    void queueFileName(const QString& name, const QString& selectedFilter = QString()) {
        m_fileNames.enqueue(name);
        m_selectedFilters.enqueue(selectedFilter);
    }

    const QList<Shown>& shown() const { return m_shown; }
    // The texts of the boxes of one kind, in the order shown.
    QStringList texts(const QString& kind) const;
    // The directory, filter and filter selected at first of the last file dialog.
    QString lastDirectory() const { return m_lastDirectory; }
    QString lastFilter() const { return m_lastFilter; }
    QString lastSelectedFilter() const { return m_lastSelectedFilter; }
    void clear();
    // True when every queued answer was used.
    bool allUsed() const { return m_confirms.isEmpty() && m_fileNames.isEmpty(); }

private:
    QString nextFileName(const QString& kind, const QString& caption, const QString& directory,
                         const QString& filter);

    QList<Shown> m_shown;
    QQueue<bool> m_confirms;
    std::function<void()> m_meanwhile;
    QQueue<QString> m_fileNames;
    QQueue<QString> m_selectedFilters; // one for each file name
    QString m_lastDirectory;
    QString m_lastFilter;
    QString m_lastSelectedFilter;
};

} // namespace tendrilo::test
