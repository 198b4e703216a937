/*
 * The stack makes both actions itself, which keeps their enabled state and text in step with it;
 * `owner` becomes their parent.
 */
#include "widgets/UndoStep.h"

#include <QAction>
#include <QCoreApplication>
#include <QUndoStack>
#include <QWidget>

namespace tendrilo {

std::pair<QAction*, QAction*> addUndoActions(QWidget& owner, QUndoStack& stack) {
    QAction* undo = stack.createUndoAction(&owner, QCoreApplication::translate("UndoStep", "撤销"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = stack.createRedoAction(&owner, QCoreApplication::translate("UndoStep", "重做"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {undo, redo}) {
        // The keys work while the focus is in `owner` or its children, and only because addAction
        // attaches the action to it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        owner.addAction(action);
    }
    return {undo, redo};
}

} // namespace tendrilo
