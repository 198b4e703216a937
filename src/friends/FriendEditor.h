#pragma once

#include "store/FriendList.h"

#include <QDialog>
#include <QUndoStack>
#include <QUrl>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace tendrilo {

class Dialogs;
class FriendEditor;

// What the friend editor can undo. An opener that keeps it beyond one opening (the main window
// keeps it while the program runs) lets an edit made in one opening be undone in the next.
class FriendEdits {
private:
    friend class FriendEditor;
    QUndoStack m_steps;
    FriendEditor* m_shown = nullptr; // the editor open now, which shows what a step did
};

// The friend editor: the stored tags in a grid, an entry to add one, and deletion of the
// selected tag or of all, each of which can be undone. Each opening is a new window that reads
// the table afresh; the undo history is `edits`, or the window's own without it:
//     FriendEditor editor(database, dialogs, mainWindow, &m_friendEdits);
//     editor.exec();
class FriendEditor : public QDialog {
    Q_OBJECT

public:
    FriendEditor(Database& database, Dialogs& dialogs, QWidget* parent = nullptr,
                 FriendEdits* edits = nullptr);
    ~FriendEditor() override;

    // The web page the picture opens: the forum's board for this program.
    static QUrl boardAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void addTag();
    void deleteHighlighted();
    void deleteAll();
    void showHighlightedTag(int row);
    void renameTag(QTableWidgetItem* item);
    void followDatabase();

private:
    void apply(const FriendResult& result);
    void showRows(const std::vector<Friend>& rows);
    template <typename Action> void run(Action&& action);
    std::optional<qint64> highlightedId() const;
    void dropHighlight();
    void setRowChosen(bool chosen);
    using Work = std::function<FriendResult()>;
    // Makes a change undoable under `text`.
    void keepForUndo(const QString& text, Work undo, Work redo);
    bool runStep(const Work& work);
    // Undo puts the rows `result` deleted back; redo deletes them again.
    void keepDeletion(const FriendResult& result, const QString& text);
    void keepRename(const Friend& before, const QString& tag);

    FriendList m_friends;
    Dialogs& m_dialogs;
    std::vector<Friend> m_rows;
    FriendEdits m_ownEdits;
    FriendEdits& m_edits;
    // Another program changed the list while a tag was being edited in place.
    bool m_reloadAfterEdit = false;
    QTableWidget* m_grid = nullptr;
    QLabel* m_picture = nullptr;
    QLineEdit* m_tagEntry = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace tendrilo
