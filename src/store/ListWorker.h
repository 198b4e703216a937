#pragma once

#include "store/StealList.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

namespace tendrilo {

// Runs the list's long operations (refresh, pruning, clearing) on a thread of its own, with a
// connection of its own to the database file, so that the window's thread never waits for
// them: the grid goes on showing the rows committed before, the alarm and the change watcher
// go on reading them. One operation at a time. What it tells comes back on the thread that
// made the worker, through the functions given to it.
class ListWorker final : public QObject {
public:
    struct Reports {
        std::function<void(int percent)> progressed;
        std::function<void(const ListResult& result)> finished;
        std::function<void(const QString& message)> failed;
    };
    using Job = std::function<ListResult(StealList& list, const Progress& progress)>;

    ListWorker(QString databasePath, Reports reports, QObject* parent = nullptr);
    // Waits for an operation under way to end: it commits or rolls back as a whole.
    ~ListWorker() override;

    bool busy() const { return m_busy; }
    // Runs `job` over the worker's own list (ViewRows::IdsOnly: a view's ids in the order shown,
    // no rows; RemovedRowsKept::Yes: the rows a deletion took out, for an undo). False, and nothing
    // run, while an operation is under way.
    bool start(Job job);

private:
    QString m_databasePath;
    Reports m_reports;
    QThread m_thread;
    // Lives on the worker thread; the connection is opened, used and closed there.
    QObject* m_context;
    std::unique_ptr<Database> m_database;
    bool m_busy = false;
};

} // namespace tendrilo
