#pragma once

#include "alarm/AlarmNotifier.h"
#include "alarm/SoundPlayer.h"

#include <QDateTime>
#include <QTimer>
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

// The alarm tab: the settings, and the alarm they arm over the steal order list. Arming picks
// the next ripening a second after "完成设置" (and after every pop-up); the countdown then
// follows the clock towards the moment the warning seconds before it, so late ticks or a
// suspended machine never delay the alarm.
class AlarmTab : public QWidget {
    Q_OBJECT

public:
    // The real sound and the real pop-up.
    AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
             QWidget* parent = nullptr);
    AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
             std::unique_ptr<SoundPlayer> sound, std::unique_ptr<AlarmNotifier> notifier,
             QWidget* parent = nullptr);

    // The `media` folder where the sound picker starts: beside the program, else the
    // installed one.
    static QString mediaFolder();

signals:
    // The alarm rings; `text` is the pop-up's message (for the tray or the desktop's notice).
    void fired(const QString& text);

public slots:
    // One second after arming: choose the target and start the countdown.
    void armAlarm();
    // Every second while counting and ringing: show the seconds left, ring once when due.
    void countDown();

private slots:
    void enableSettings(bool enabled);
    void chooseSoundFile();
    void playSoundFile();
    void finishSettings();
    void cancelAlarm();

private:
    void ring();
    void unlockSettings();
    void scheduleCountdownTick();

    const Database& m_database;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<AlarmNotifier> m_notifier;
    QTimer m_armingTimer;
    QTimer m_countdownTimer;
    QCheckBox* m_alarmSwitch = nullptr;
    QLineEdit* m_warningBox = nullptr;
    QLineEdit* m_soundFileBox = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QPushButton* m_playButton = nullptr;
    QPushButton* m_finishButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_status = nullptr;

    QString m_soundFile;
    qint32 m_warningSeconds = 0;
    // As typed, leading zeros and all: the pop-up repeats it.
    QString m_warningText;
    QDateTime m_alarmInstant;
    // From "完成设置" until "取消闹钟"; a pop-up closed after a cancel does not re-arm.
    bool m_armed = false;
    // While the pop-up is up, ticks go on showing the count below zero but never ring again.
    bool m_ringing = false;
};

} // namespace tendrilo
