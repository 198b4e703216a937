#pragma once

#include "alarm/AlarmClock.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tendrilo {

class Clock;
class Database;
class Dialogs;

// The alarm tab: the controls of the alarm's settings, bound to the AlarmClock that does the
// rest, and which of them can be used in each state.
class AlarmTab : public QWidget {
    Q_OBJECT

public:
    // The real sound, pop-up and desktop notification.
    AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
             QWidget* parent = nullptr);
    AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
             std::unique_ptr<SoundPlayer> sound, std::unique_ptr<AlarmNotifier> notifier,
             QWidget* parent = nullptr);
    ~AlarmTab() override;

    AlarmClock& alarm() { return m_alarm; }

private slots:
    void enableSettings(bool enabled);
    void chooseSoundFile();
    void finishSettings();
    void cancelAlarm();
    void showStatus(const QString& text, bool news);
    void lockSettings(bool armed);
    void stopped(const QString& reason);
    void listMissed(const QStringList& lines);

private:
    void unlockSettings();
    void offerSoundFile();

    Dialogs& m_dialogs;
    AlarmClock m_alarm;
    QCheckBox* m_alarmSwitch = nullptr;
    QLineEdit* m_warningBox = nullptr;
    QLineEdit* m_soundFileBox = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QPushButton* m_playButton = nullptr;
    QPushButton* m_finishButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace tendrilo
