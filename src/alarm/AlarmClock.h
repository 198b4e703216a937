#pragma once

#include "alarm/AlarmNotifier.h"
#include "alarm/SoundPlayer.h"
#include "store/StealList.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tendrilo {

class Clock;
class Database;

// The alarm over the steal order list: its settings, its state from arming to ringing, its
// timer. Arming takes, a second after it was asked for, the earliest ripening more than the
// warning seconds ahead; the alarm then rings the warning seconds before it. The countdown
// follows the clock, so late ticks, a suspended machine or a change of time zone never move
// the alarm. It wakes only for what it has to do: its next moment, at least once a minute (a
// suspend, a clock change), and a change of the database file (here or in another program); it
// then looks whether the list changed and whether the file is still the one open, and plans
// again. Only while its countdown is on screen does it wake every second to count.
//
// The one rule of what rings: every row ripening after the floor (the moment of the first
// arming plus the warning seconds, or the moment a later start listed what it missed) rings
// once, named by a ring, however the list changes around its alarm moment and whenever it was
// written; a row whose alarm moment has passed rings at once. A ring names the rows up to the
// warning seconds after its target, and after now; while the message is up, every row that
// comes due joins it.
//
// The settings live in the user's settings file, and so do the floor, the rows named and a
// snoozed message, written at once: an alarm left on is armed again at the next start (after a
// quit, a logout, a kill or a crash), lists once the rows that ripened unnamed meanwhile, and
// rings a snooze at its moment, at once when that passed.
class AlarmClock : public QObject {
    Q_OBJECT

public:
    // How long a snoozed message waits before it rings again.
    static constexpr qint64 SnoozeSeconds = 5 * 60;
    // From asking to arm until the arming looks at the list.
    static constexpr int ArmingDelayMs = 1000;

    AlarmClock(Database& database, const Clock& clock, std::unique_ptr<SoundPlayer> sound,
               std::unique_ptr<AlarmNotifier> notifier, QObject* parent = nullptr);
    ~AlarmClock() override;

    // The `media` folder where the sound picker starts: beside the program, else the
    // installed one.
    static QString mediaFolder();
    // The sound the program brings along, chosen until the user picks another.
    static QString shippedSound();

    // The settings as last used, leading zeros of the warning seconds and all.
    const QString& warningText() const { return m_warningText; }
    const QString& soundFile() const { return m_soundFile; }
    // Whether the alarm was on when the program last ended.
    bool wasLeftOn() const;
    bool isArmed() const { return m_armed; }
    // While its message is up.
    bool isRinging() const { return m_ringing; }
    // When the alarm rings next and the row it names then; no row for a snooze. Nothing while
    // no row lies ahead to ring for.
    struct NextRing {
        QDateTime moment;
        std::optional<ListRow> row;
    };
    std::optional<NextRing> nextRing() const;

    void setSoundFile(const QString& path);
    void playSound();
    // Arms with the warning seconds as typed; false, and nothing armed, for a text that is no
    // whole number up to 2,147,483,647.
    bool arm(const QString& warningText);
    // Arms again an alarm left on at the last run, with the settings it had, listing what was
    // missed meanwhile.
    void resume();
    // Arms again with the settings last used, as "完成设置" would with them.
    void armAgain();
    void cancel();
    // Answers the message that is up with "5分钟后再提醒".
    void snooze();
    // While the countdown is on screen, the alarm wakes every second to count it.
    void setCountdownShown(bool shown);
    // Does what is due at the clock's moment: arming, following the list and the file,
    // counting, ringing. The timer calls it when something changes next.
    void update();

signals:
    void armedChanged(bool armed);
    // The countdown text or the message that no row lies ahead. `news` for the first text
    // after an arming, worth reading out; the once-a-second ticks are not.
    void statusChanged(const QString& text, bool news);
    // The message and its lines, one text, as the alarm rings.
    void rang(const QString& message);
    // The alarm turned itself off: the database failed or its file was deleted.
    void stopped(const QString& reason);
    // At a resumed arming: the rows that ripened while nothing could ring for them.
    void missed(const QStringList& lines);
    // What nextRing() or isRinging() tell may have changed.
    void planChanged();
    // Turning the alarm on or off could not be written to `file`: the next start will not
    // know of it.
    void settingsNotSaved(const QString& file);

private:
    enum class Arming { Fresh, Resume, Again };

    void scheduleArming(Arming how);
    bool followFile();
    std::optional<QStringList> armNow(const QDateTime& now);
    void plan(const QDateTime& now);
    bool listChanged();
    QString noTargetText() const;
    void collectRing(const QDateTime& now);
    bool gather(const QDateTime& until);
    void ring(const QDateTime& now);
    void answered(AlarmNotifier::Answer answer);
    void stop(const QString& reason);
    void disarm();
    void schedule(const QDateTime& now);
    void watchFile();
    void loadProgress();
    void saveProgress();
    void setArmed(bool armed);

    Database& m_database;
    const Clock& m_clock;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<AlarmNotifier> m_notifier;
    QTimer m_timer;
    QFileSystemWatcher m_fileWatcher;
    bool m_countdownShown = false;
    QString m_soundFile;
    QString m_warningText;
    qint32 m_warningSeconds = 0;

    // From arm() until cancel() or a stop.
    bool m_armed = false;
    // An arming asked for and not yet done, and when it is due.
    std::optional<Arming> m_arming;
    QDateTime m_armingDue;
    std::optional<std::pair<qint64, qint64>> m_listVersion;
    // All instants are in UTC. Invalid while no row lies ahead: the alarm then only watches
    // the list.
    QDateTime m_alarmInstant;
    QDateTime m_target;
    std::optional<ListRow> m_targetRow;
    // Rows ripening up to the floor never ring; those after it ring unless a ring named them.
    // Both are saved as they change, so the next start knows what was named.
    QDateTime m_floor;
    std::vector<ListRow> m_named;
    // While the message is up: its rows. Ticks go on counting below zero but never ring again.
    // Its lines read as at the ring, so they agree with its message: a row that ripens while
    // the message is up is not called ripe.
    bool m_ringing = false;
    QDateTime m_ringMoment;
    std::vector<ListRow> m_shown;
    // The rows of a snoozed message and the moment they ring again.
    std::vector<ListRow> m_snoozed;
    QDateTime m_snoozeInstant;
};

} // namespace tendrilo
