#include "store/ListWorker.h"

#include <utility>

namespace tendrilo {

ListWorker::ListWorker(QString databasePath, Reports reports, QObject* parent)
    : QObject(parent)
    , m_databasePath(std::move(databasePath))
    , m_reports(std::move(reports))
    , m_context(new QObject) {
    m_context->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread.start();
}

ListWorker::~ListWorker() {
    // The connection belongs to the worker thread: it is closed there.
    QMetaObject::invokeMethod(
        m_context, [this] { m_database.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool ListWorker::run(Task task) {
    if (m_busy)
        return false;
    m_busy = true;
    QMetaObject::invokeMethod(m_context, [this, task = std::move(task)] {
        // Back to the thread that made the worker; `this` outlives every such call, since the
        // destructor waits for the worker thread, and events for a deleted object are dropped.
        const auto report = [this](auto&& tell) {
            QMetaObject::invokeMethod(this, std::forward<decltype(tell)>(tell),
                                      Qt::QueuedConnection);
        };
        const Progress progress = [&report, this](int percent) {
            report([this, percent] { m_reports.progressed(percent); });
        };
        try {
            if (!m_database)
                m_database = std::make_unique<Database>(m_databasePath);
            StealList list(*m_database, ViewRows::IdsOnly, RemovedRowsKept::Yes);
            report([this, done = task(list, progress)] {
                m_busy = false;
                done();
            });
        } catch (const Error& error) {
            report([this, message = error.message()] {
                m_busy = false;
                m_reports.failed(message);
            });
        }
    });
    return true;
}

} // namespace tendrilo
