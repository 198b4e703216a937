#include "friends/TagPicker.h"

#include "common/Dialogs.h"
#include "widgets/FocusEntry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tendrilo {

namespace {

// A key that types, or one that opens the list. Arrow keys step through the list, which a
// refill would start again from the top.
bool refillsOn(const QKeyEvent& key) {
    if (key.key() == Qt::Key_F4)
        return true;
    if ((key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) &&
        key.modifiers().testFlag(Qt::AltModifier))
        return true;
    return !key.text().isEmpty();
}

} // namespace

TagPicker::TagPicker(QComboBox* combo, Database& database, Dialogs& dialogs)
    : QObject(combo)
    , m_combo(combo)
    , m_friends(database)
    , m_dialogs(dialogs) {}

TagPicker* TagPicker::attach(QComboBox* combo, Database& database, Dialogs& dialogs) {
    auto* picker = new TagPicker(combo, database, dialogs);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The line edit takes the keys, so a screen reader meets it, not the box around it.
    combo->lineEdit()->setAccessibleName(combo->accessibleName());
    combo->installEventFilter(picker);
    return picker;
}

bool TagPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_combo) {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (entersAnew(*event))
                refill();
            break;
        case QEvent::KeyPress:
            if (refillsOn(*static_cast<QKeyEvent*>(event)))
                refill();
            break;
        case QEvent::MouseButtonPress:
            refill();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TagPicker::refill() {
    QStringList tags;
    try {
        tags = m_friends.tags();
        m_failureShown = false;
    } catch (const Error& failure) {
        if (!m_failureShown) {
            m_failureShown = true;
            m_dialogs.error(failure.message());
        }
        return;
    }

    QLineEdit* edit = m_combo->lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectionLength();
    {
        // The text stays what it was, so nobody listening to the box hears of the refill.
        const QSignalBlocker quietBox(m_combo);
        const QSignalBlocker quietEdit(edit);
        m_combo->clear();
        m_combo->addItems(tags);
        m_combo->setCurrentIndex(-1);
        edit->setText(text);
    }
    if (selectionLength > 0 && cursor == selectionStart)
        edit->setSelection(selectionStart + selectionLength, -selectionLength);
    else if (selectionLength > 0)
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(cursor);
}

} // namespace tendrilo
