/*
 * Announces an alarm in a pop-up and a desktop notification, and reports one answer for both. A
 * button on either, or a call of answer(), ends the dialog with a result; finished() then
 * withdraws the notification, drops the pop-up and runs the callback.
 */
#include "alarm/PopupNotifier.h"

#include <QCoreApplication>

#include <utility>

namespace tendrilo {

PopupNotifier::PopupNotifier(const QDBusConnection& bus)
    : m_desktop(bus) {
    connect(&m_desktop, &DesktopNotifier::actionInvoked, this, [this](const QString& key) {
        if (!m_popup)
            return;
        // The keys are those notifyDesktop sends; others are ignored.
        if (key == QLatin1String("snooze"))
            m_popup->done(AlarmPopup::Snoozed);
        else if (key == QLatin1String("close"))
            m_popup->accept();
    });
}

PopupNotifier::~PopupNotifier() {
    // The pop-up has no parent, so it is deleted here, disconnected first so that its end cannot
    // reach finished().
    if (m_popup) {
        m_popup->disconnect(this);
        delete m_popup;
    }
}

void PopupNotifier::showAlarm(const QString& text, const QStringList& rows, Answered answered) {
    m_text = text;
    m_answered = std::move(answered);
    auto* popup = new AlarmPopup(text, rows);
    m_popup = popup;
    popup->setWindowModality(Qt::ApplicationModal);
    connect(popup, &QDialog::finished, this, &PopupNotifier::finished);
    popup->show();
    notifyDesktop(rows);
}

void PopupNotifier::updateRows(const QStringList& rows) {
    if (!m_popup)
        return;
    m_popup->setRows(rows);
    notifyDesktop(rows);
}

void PopupNotifier::answer(Answer answer) {
    if (m_popup)
        m_popup->done(answer == Answer::Snoozed ? AlarmPopup::Snoozed : QDialog::Accepted);
}

void PopupNotifier::notifyDesktop(const QStringList& rows) {
    // The answers read as the pop-up's buttons do (the context of its form).
    m_desktop.show(tr("闹钟提示"), (QStringList(m_text.trimmed()) + rows).join(QLatin1Char('\n')),
                   {QStringLiteral("snooze"),
                    QCoreApplication::translate("AlarmPopup", "5分钟后再提醒"),
                    QStringLiteral("close"), QCoreApplication::translate("AlarmPopup", "关闭")},
                   DesktopNotifier::Lasting::Held);
}

// Runs inside the pop-up's own signal, hence deleteLater. A result of 2 means Snoozed; others,
// such as a rejected dialog's 0, count as Closed.
void PopupNotifier::finished(int result) {
    m_desktop.close();
    if (m_popup)
        m_popup->deleteLater();
    // Both members are cleared before the callback runs, so an alarm it shows from inside keeps
    // its own pop-up and callback.
    m_popup = nullptr;
    if (Answered answered = std::exchange(m_answered, {}))
        answered(result == AlarmPopup::Snoozed ? Answer::Snoozed : Answer::Closed);
}

} // namespace tendrilo
