#include "widgets/EnterKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace tendrilo {

namespace {

// Sees the key presses that the focused control passed on to its page.
class EnterFilter final : public QObject {
public:
    EnterFilter(QWidget* page, QAbstractButton* button)
        : QObject(page)
        , m_page(page)
        , m_button(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_page || event->type() != QEvent::KeyPress || !m_button)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries the keypad modifier; any other modifier means another command.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        m_button->click();
        return true;
    }

private:
    QWidget* m_page;
    QPointer<QAbstractButton> m_button;
};

} // namespace

void clickOnEnter(QWidget* page, QAbstractButton* button) {
    page->installEventFilter(new EnterFilter(page, button));
}

} // namespace tendrilo
