#pragma once

#include "alarm/AlarmNotifier.h"
#include "alarm/SoundPlayer.h"

#include "store/StealList.h"

#include <QDateTime>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
// follows the clock towards the instant the warning seconds before it, so late ticks, a
// suspended machine or a change of time zone never move the alarm. Every tick looks whether
// the list changed, here or in another program, and then chooses again. The settings are kept
// in the user's settings file; an alarm left on is armed again at the next start.
class AlarmTab : public QWidget {
    Q_OBJECT

public:
    // The real sound and the real pop-up.
    AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
             QWidget* parent = nullptr);
    AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
             std::unique_ptr<SoundPlayer> sound, std::unique_ptr<AlarmNotifier> notifier,
             QWidget* parent = nullptr);
    ~AlarmTab() override;

    // The `media` folder where the sound picker starts: beside the program, else the
    // installed one.
    static QString mediaFolder();
    // The sound the program brings along, chosen until the user picks another.
    static QString shippedSound();
    // How long a snoozed pop-up waits before it rings again.
    static constexpr qint64 SnoozeSeconds = 5 * 60;

signals:
    // The alarm rings; `text` is the pop-up's message (for the tray or the desktop's notice).
    void fired(const QString& text);

public slots:
    // One second after arming: choose the target and start the countdown.
    void armAlarm();
    // Every second while armed: follow the list, show the seconds left, ring once when due.
    void countDown();

private slots:
    void enableSettings(bool enabled);
    void chooseSoundFile();
    void playSoundFile();
    void finishSettings();
    void cancelAlarm();

private:
    void restoreSettings();
    void saveSettings();
    void plan(const QDateTime& now);
    bool listChanged();
    void ring();
    bool addDueRows(const QDateTime& now);
    void stopOnFailure(const QString& reason);
    void unlockSettings();
    void offerSoundFile();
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

    QSettings m_settings;
    QString m_soundFile;
    qint32 m_warningSeconds = 0;
    // As typed, leading zeros and all: the pop-up repeats it.
    QString m_warningText;
    // All instants are in UTC. Invalid while no row lies ahead: the tab then only watches the
    // list.
    QDateTime m_alarmInstant;
    // The ripening the alarm announces, or the ring moment itself for a snooze.
    QDateTime m_target;
    std::optional<std::pair<qint64, qint64>> m_listVersion;
    // From "完成设置" until "取消闹钟"; a pop-up closed after a cancel does not re-arm.
    bool m_armed = false;
    // While the pop-up is up, ticks go on showing the count below zero but never ring again;
    // they add the rows that come due to it.
    bool m_ringing = false;
    QDateTime m_ringFrom;
    std::vector<ListRow> m_shownRows;
    // Rows a pop-up named, until they ripen within the warning seconds: they do not ring again.
    std::vector<ListRow> m_announcedRows;
    // The rows of a snoozed pop-up and the moment they ring again.
    std::vector<ListRow> m_snoozedRows;
    QDateTime m_snoozeInstant;
    // At a start with the alarm left on: when the program last ran, for the rows missed since.
    QDateTime m_missedSince;
};

} // namespace tendrilo
