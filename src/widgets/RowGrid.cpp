#include "widgets/RowGrid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace tendrilo {

namespace {

// Takes the Delete key from the grid it watches. A key filter, not a shortcut: a shortcut
// waits for its window to be the active one, which it is not always again when a box closes
// without a window manager to hand activation back.
class DeleteKey final : public QObject {
public:
    DeleteKey(QAbstractItemView& grid, std::function<void()> deleteRow)
        : QObject(&grid)
        , m_deleteRow(std::move(deleteRow)) {
        grid.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Delete)) {
            m_deleteRow();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_deleteRow;
};

} // namespace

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
    new DeleteKey(grid, deleteRow);
}

std::optional<int> highlightedRow(const QAbstractItemView& grid) {
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid() || !grid.selectionModel()->isRowSelected(current.row()))
        return std::nullopt;
    return current.row();
}

} // namespace tendrilo
