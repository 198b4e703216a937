#include "widgets/RowGrid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QShortcut>

namespace tendrilo {

void useAsRowPicker(QAbstractItemView& grid, const std::function<void()>& deleteRow) {
    grid.setTabKeyNavigation(false);
    QItemSelectionModel* selection = grid.selectionModel();
    // Entering the grid with Tab makes its first row current without selecting it; the row
    // the keyboard reached is the one the user means.
    QObject::connect(selection, &QItemSelectionModel::currentChanged, &grid,
                     [selection](const QModelIndex& current) {
                         if (current.isValid() && !selection->isRowSelected(current.row()))
                             selection->select(current, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
                     });
    auto* deleteKey =
        new QShortcut(QKeySequence::Delete, &grid, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(deleteKey, &QShortcut::activated, &grid, deleteRow);
}

std::optional<int> highlightedRow(const QAbstractItemView& grid) {
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid() || !grid.selectionModel()->isRowSelected(current.row()))
        return std::nullopt;
    return current.row();
}

} // namespace tendrilo
