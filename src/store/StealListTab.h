#pragma once

#include "store/StealList.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace tendrilo {

class Clock;
class Dialogs;
class ListTableModel;

// The steal order list tab: the grid over `tqls` and its buttons. The grid shows what the
// last operation left (nothing, store order, or sorted after "刷新"); showing the tab loads
// the list again, so a change made elsewhere is on screen whenever the user looks.
class StealListTab : public QWidget {
    Q_OBJECT

public:
    StealListTab(const Database& database, const Clock& clock, Dialogs& dialogs,
                 QWidget* parent = nullptr);

public slots:
    // Every row in store order; the status line keeps its text.
    void showList();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void refreshList();
    void pruneExpired();
    void deleteHighlighted();
    void clearList();
    void exportToWorkbook();

private:
    void apply(const ListResult& result);
    template <typename Operation> void run(Operation&& operation);
    void highlightLastRow();

    StealList m_list;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    ListTableModel* m_model;
    QTableView* m_grid = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace tendrilo
