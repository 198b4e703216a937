#pragma once

#include <QUndoCommand>

class QAction;
class QUndoStack;
class QWidget;

#include <functional>
#include <utility>

namespace tendrilo {

// One change the user can undo, pushed once it has been made: the push does not make it again.
// `undo` and `redo` report a failure to the user themselves and return false; a step that
// failed is dropped from the stack, since the rows are no longer where it left them.
//     stack.push(new UndoStep(tr("清空列表"), [=] { return putBack(); }, [=] { ... }));
class UndoStep final : public QUndoCommand {
public:
    using Work = std::function<bool()>;

    UndoStep(const QString& text, Work undo, Work redo)
        : QUndoCommand(text)
        , m_undo(std::move(undo))
        , m_redo(std::move(redo)) {}

    void undo() override {
        if (!m_undo())
            setObsolete(true);
    }
    void redo() override {
        if (std::exchange(m_pushed, true) && !m_redo())
            setObsolete(true);
    }

private:
    Work m_undo;
    Work m_redo;
    bool m_pushed = false;
};

// Undo (Ctrl+Z) and redo (Ctrl+Shift+Z, Ctrl+Y) of `stack` for `owner` and the widgets in it,
// named after the step they would undo or redo; returned for a context menu.
std::pair<QAction*, QAction*> addUndoActions(QWidget& owner, QUndoStack& stack);

} // namespace tendrilo
