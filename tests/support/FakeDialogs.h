#pragma once

#include "common/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace tendrilo::test {

// Records every box that would have been shown and answers from queued replies.
// A test that queues an answer the code never asks for fails in verifyAllUsed().
class FakeDialogs final : public Dialogs {
public:
    struct Shown {
        QString kind; // "information", "error", "confirm", "save", "open"
        QString title;
        QString text;
    };

    void information(const QString& title, const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    QString saveFileName(const QString& caption, const QString& directory,
                         const QString& filter) override;
    QString openFileName(const QString& caption, const QString& directory,
                         const QString& filter) override;

    void queueConfirm(bool answer) { m_confirms.enqueue(answer); }
    void queueFileName(const QString& name) { m_fileNames.enqueue(name); }

    const QList<Shown>& shown() const { return m_shown; }
    // The texts of the boxes of one kind, in the order shown.
    QStringList texts(const QString& kind) const;
    // The directory and filter of the last file dialog.
    QString lastDirectory() const { return m_lastDirectory; }
    QString lastFilter() const { return m_lastFilter; }
    void clear();
    // True when every queued answer was used.
    bool allUsed() const { return m_confirms.isEmpty() && m_fileNames.isEmpty(); }

private:
    QString nextFileName(const QString& kind, const QString& caption, const QString& directory,
                         const QString& filter);

    QList<Shown> m_shown;
    QQueue<bool> m_confirms;
    QQueue<QString> m_fileNames;
    QString m_lastDirectory;
    QString m_lastFilter;
};

} // namespace tendrilo::test
