#pragma once

#include "alarm/AlarmNotifier.h"
#include "alarm/AlarmPopup.h"
#include "alarm/DesktopNotifier.h"

#include <QPointer>

namespace tendrilo {

// Every alarm gets a new pop-up, application modal: the main window takes no input until it is
// closed. The desktop's notification follows it, since the pop-up may sit under another
// window: it names the same rows, offers the same two answers, and goes when the pop-up goes.
class PopupNotifier final : public QObject, public AlarmNotifier {
    Q_OBJECT

public:
    explicit PopupNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~PopupNotifier() override;

    void showAlarm(const QString& text, const QStringList& rows, Answered answered) override;
    void updateRows(const QStringList& rows) override;
    void answer(Answer answer) override;

    // The pop-up shown, if any.
    AlarmPopup* popup() const { return m_popup; }

private:
    void notifyDesktop(const QStringList& rows);
    void finished(int result);

    QPointer<AlarmPopup> m_popup;
    DesktopNotifier m_desktop;
    QString m_text;
    Answered m_answered;
};

} // namespace tendrilo
