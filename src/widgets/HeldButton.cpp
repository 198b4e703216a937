/*
 * Each setter stores its own flag, then recombines both, so calls may come in either order.
 */
#include "widgets/HeldButton.h"

#include <QAbstractButton>

namespace tendrilo {

HeldButton::HeldButton(QAbstractButton* button)
    : m_button(button)
    , m_ready(button->isEnabled()) {}

void HeldButton::setReady(bool ready) {
    m_ready = ready;
    update();
}

void HeldButton::hold(bool held) {
    m_held = held;
    update();
}

void HeldButton::update() {
    // A readiness set during a hold takes effect once the hold ends.
    m_button->setEnabled(m_ready && !m_held);
}

} // namespace tendrilo
