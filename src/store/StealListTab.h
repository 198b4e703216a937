#pragma once

#include "store/ListWorker.h"
#include "store/StealList.h"

#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QTableView;

namespace tendrilo {

class ChangeWatcher;
class Clock;
class Dialogs;
class ListModel;

// The steal order list tab: the grid over `tqls` and its buttons. The grid shows what the
// last operation left (nothing, store order, or sorted after "刷新"); showing the tab loads
// the list again, and a change another program makes is loaded while the tab is on screen, so
// the grid shows the list as it is whenever the user looks. The grid reads only the rows it
// shows, so its cost follows the screen, not the length of the list. The rebuilds, the
// clearing, the count before a pruning and the export run on a worker thread: the grid shows
// the rows committed before until the new ones are, and the window answers meanwhile. While the tab
// is on screen the time left of the rows shown moves on with the clock. Deletions can be undone for
// as long as the program runs.
class StealListTab : public QWidget {
    Q_OBJECT

public:
    StealListTab(Database& database, const Clock& clock, Dialogs& dialogs,
                 QWidget* parent = nullptr);

public slots:
    // Every row in store order; the status line and the highlighted row stay.
    void showList();

signals:
    // An operation on the worker thread has started (true) or ended: meanwhile anything that
    // writes to the database on the window's thread would wait for it.
    void workerBusy(bool busy);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void refreshList();
    void pruneExpired();
    void deleteHighlighted();
    void clearList();
    void exportToWorkbook();
    void followDatabase();
    void rememberHighlightedRow();
    void moveTimeOn();
    void planTimeMove();

private:
    void apply(ListResult result);
    template <typename Operation> void run(Operation&& operation);
    void reload(ListOrder order);
    std::optional<int> rowLike(const ListRow& row) const;
    void highlight(int row);
    // Runs `job` on the worker thread (see ListWorker::start), the controls that would conflict
    // disabled meanwhile and `busyText` with the progress on the status line once it lasts half
    // a second; `done` then gets its result. Nothing happens while another one runs.
    template <typename Job, typename Done>
    void runOnWorker(const QString& busyText, Job job, Done done);
    void enableConflicting(bool enabled);
    // The same for an operation that changes the list: the grid then shows what it left, with
    // the highlight on the row it was on; `finished` first sees the result.
    template <typename Job>
    void changeOnWorker(const QString& busyText, Job job,
                        std::function<void(ListResult&)> finished = {});
    void endLongOperation();
    void showProgress();
    // Makes the deletion of `result` undoable under `text`, taking its removed rows;
    // `redoneOrder` is the view a redo leaves (nullopt: the one shown then).
    void keepForUndo(ListResult& result, const QString& text, std::optional<ListOrder> redoneOrder);

    StealList m_list;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    ListModel* m_model;
    ChangeWatcher* m_watcher;
    QUndoStack m_undoStack;
    std::pair<QAction*, QAction*> m_undoActions;
    QTimer m_timeMover;
    QTableView* m_grid = nullptr;
    QLabel* m_status = nullptr;
    // The highlighted row as read when it was highlighted: another program's rebuild gives it a
    // new id, and it is found again by what it holds.
    std::optional<ListRow> m_highlighted;
    ListWorker* m_worker;
    std::vector<QWidget*> m_conflicting;
    // The control that had the focus when a long operation began, to have it again after.
    QPointer<QWidget> m_refocus;
    QTimer* m_progressDelay;
    QString m_busyText;
    // What the status line said before the busy text took its place.
    QString m_statusBefore;
    std::optional<int> m_percent;
};

} // namespace tendrilo
