/*
 * Listens to each button's toggled signal, so nothing changes until the first toggle after the
 * call.
 */
#include "widgets/ChoiceGroup.h"

#include <QAbstractButton>

namespace tendrilo {

void keepTabStopOnChecked(const QList<QAbstractButton*>& group) {
    for (QAbstractButton* choice : group) {
        QObject::connect(choice, &QAbstractButton::toggled, choice, [group, choice](bool on) {
            // Exclusive buttons also report being unchecked; acting on that would hand the Tab
            // stop to the one just left.
            if (!on)
                return;
            for (QAbstractButton* other : group) {
                const Qt::FocusPolicy policy = other->focusPolicy();
                other->setFocusPolicy(other == choice ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                      : Qt::FocusPolicy(policy & ~Qt::TabFocus));
            }
        });
    }
}

} // namespace tendrilo
