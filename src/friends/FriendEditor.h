#pragma once

#include "friends/FriendList.h"

#include <QDialog>
#include <QUrl>

#include <memory>
#include <optional>

class QTableWidgetItem;

namespace Ui {
class FriendEditor;
}

namespace tendrilo {

class Dialogs;

// The friend editor: the stored tags in a grid, an entry to add one, and deletion of the
// selected tag or of all. Each opening is a new window that reads the table afresh:
//     FriendEditor editor(database, dialogs, mainWindow);
//     editor.exec();
class FriendEditor : public QDialog {
    Q_OBJECT

public:
    FriendEditor(const Database& database, Dialogs& dialogs, QWidget* parent = nullptr);
    ~FriendEditor() override;

    // The web page the picture opens: the forum's board for this program.
    static QUrl boardAddress();

    // The row last clicked, until the entry is touched or a deletion uses it up.
    std::optional<qint64> selectedId() const { return m_selectedId; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void addTag();
    void deleteSelected();
    void deleteAll();
    void selectRow(int row);
    void renameTag(QTableWidgetItem* item);

private:
    void apply(const FriendResult& result);
    void showRows(const std::vector<Friend>& rows);
    template <typename Action> void run(Action&& action);

    std::unique_ptr<Ui::FriendEditor> m_ui;
    FriendList m_friends;
    Dialogs& m_dialogs;
    std::vector<Friend> m_rows;
    std::optional<qint64> m_selectedId;
};

} // namespace tendrilo
