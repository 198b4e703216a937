#pragma once

#include "store/FriendList.h"

#include <QObject>

class QComboBox;

namespace tendrilo {

class Dialogs;

// Keeps an editable combo box offering the stored friend tags: its list is read again
// whenever the user enters the box, types into it or opens its list, so a friend added in
// the editor meanwhile is offered at once. The typed text, the cursor and the selection that
// auto-completion made are kept across each refill.
class TagPicker : public QObject {
    Q_OBJECT

public:
    // The picker belongs to `combo` from then on. The box is made editable, and what the
    // user types is never added to its list: the list shows the stored tags only.
    static TagPicker* attach(QComboBox* combo, Database& database, Dialogs& dialogs);

    void refill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TagPicker(QComboBox* combo, Database& database, Dialogs& dialogs);

    QComboBox* m_combo;
    FriendList m_friends;
    Dialogs& m_dialogs;
    // A broken database is reported once, not at every key or focus change.
    bool m_failureShown = false;
};

} // namespace tendrilo
