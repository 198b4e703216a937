#pragma once

#include "store/StealList.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tendrilo {

// Runs the list's long operations (refresh, pruning, clearing, the count before a pruning, the
// export) on a thread of its own, with a connection of its own to the database file, so that
// the window's thread never waits for them: the grid goes on showing the rows committed before,
// the alarm and the change watcher go on reading them. One operation at a time. What it tells
// comes back on the thread that made the worker.
class ListWorker final : public QObject {
public:
    struct Reports {
        std::function<void(int percent)> progressed;
        std::function<void(const QString& message)> failed;
    };

    ListWorker(QString databasePath, Reports reports, QObject* parent = nullptr);
    // Waits for an operation under way to end: it commits or rolls back as a whole.
    ~ListWorker() override;

    bool busy() const { return m_busy; }
    // Runs `job(list, progress)` over the worker's own list (ViewRows::IdsOnly: a view's ids in the
    // order shown, no rows; RemovedRowsKept::Yes: the rows a deletion took out, for an undo);
    // `done` then gets what it returned, here, unless it threw Error (Reports::failed). False,
    // and nothing run, while an operation is under way; `done` may start the next one.
    template <typename Job, typename Done> bool start(Job job, Done done) {
        return run([job = std::move(job), done = std::move(done)](
                       StealList& list, const Progress& progress) -> std::function<void()> {
            using Result = std::invoke_result_t<Job&, StealList&, const Progress&>;
            // Moved into `done`: a long result (the rows a pruning took out) is never copied.
            auto result = std::make_shared<Result>(job(list, progress));
            return [done, result] { done(std::move(*result)); };
        });
    }

private:
    // Runs on the worker thread; what it returns is then run here.
    using Task = std::function<std::function<void()>(StealList&, const Progress&)>;
    bool run(Task task);

    QString m_databasePath;
    Reports m_reports;
    QThread m_thread;
    // Lives on the worker thread; the connection is opened, used and closed there.
    QObject* m_context;
    std::unique_ptr<Database> m_database;
    bool m_busy = false;
};

} // namespace tendrilo
