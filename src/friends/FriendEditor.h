#pragma once

#include "store/FriendList.h"

#include <QDialog>
#include <QUrl>

#include <optional>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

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

private:
    void apply(const FriendResult& result);
    void showRows(const std::vector<Friend>& rows);
    template <typename Action> void run(Action&& action);
    std::optional<qint64> highlightedId() const;
    void dropHighlight();
    void setRowChosen(bool chosen);

    FriendList m_friends;
    Dialogs& m_dialogs;
    std::vector<Friend> m_rows;
    QTableWidget* m_grid = nullptr;
    QLabel* m_picture = nullptr;
    QLineEdit* m_tagEntry = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace tendrilo
