#pragma once

#include "alarm/AlarmNotifier.h"
#include "alarm/DesktopNotifier.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace tendrilo {

// The small frameless window that announces the alarm, kept above every other window in the
// bottom-right corner of the screen. Below the message it names what ripens, a line a row, and
// grows downwards for them. "关闭" accepts it; "5分钟后再提醒" ends it with Snoozed.
class AlarmPopup : public QDialog {
    Q_OBJECT

public:
    static constexpr int Snoozed = 2;

    explicit AlarmPopup(const QString& text, const QStringList& rows = {},
                        QWidget* parent = nullptr);

    QString text() const;
    void setRows(const QStringList& rows);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showRows(const QStringList& rows);
    void placeInCorner();

    QLabel* m_message = nullptr;
    QLabel* m_rows = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_snooze = nullptr;
};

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
