#include "alarm/AlarmClock.h"

#include "alarm/AlarmPlanner.h"
#include "common/Clock.h"
#include "common/Error.h"
#include "common/InstallLayout.h"
#include "common/Log.h"
#include "store/Database.h"

#include <QCoreApplication>

#include <algorithm>

namespace tendrilo {

namespace {

const QString enabledKey = QStringLiteral("alarm/enabled");
const QString warningKey = QStringLiteral("alarm/warningSeconds");
const QString soundKey = QStringLiteral("alarm/soundFile");
const QString namedUntilKey = QStringLiteral("alarm/namedUntil");

} // namespace

AlarmClock::AlarmClock(const Database& database, const Clock& clock,
                       std::unique_ptr<SoundPlayer> sound, std::unique_ptr<AlarmNotifier> notifier,
                       QObject* parent)
    : QObject(parent)
    , m_database(database)
    , m_clock(clock)
    , m_sound(std::move(sound))
    , m_notifier(std::move(notifier))
    , m_timer(this)
    // The user's own settings file: the same whichever database the program was started with.
    , m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tendrilo"),
                 QStringLiteral("Tendrilo")) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AlarmClock::update);
    m_warningText = m_settings.value(warningKey, QStringLiteral("120")).toString();
    m_soundFile = m_settings.value(soundKey, shippedSound()).toString();
}

AlarmClock::~AlarmClock() {
    // The notifier goes first: its answer must not reach an alarm half gone.
    m_notifier.reset();
}

QString AlarmClock::mediaFolder() {
    return InstallLayout::compiledIn().dataFolderFor(QCoreApplication::applicationDirPath()) +
           QStringLiteral("/media");
}

QString AlarmClock::shippedSound() {
    return mediaFolder() + QStringLiteral("/alarm.wav");
}

bool AlarmClock::wasLeftOn() const {
    return m_settings.value(enabledKey, false).toBool();
}

void AlarmClock::setSoundFile(const QString& path) {
    m_soundFile = path;
    m_settings.setValue(soundKey, path);
}

void AlarmClock::playSound() {
    m_sound->play(m_soundFile);
}

bool AlarmClock::arm(const QString& warningText) {
    const std::optional<qint32> warning = parseWarningSeconds(warningText);
    if (!warning)
        return false;
    m_warningSeconds = *warning;
    m_warningText = warningText;
    m_settings.setValue(warningKey, warningText);
    scheduleArming(Arming::Fresh);
    return true;
}

void AlarmClock::resume() {
    const std::optional<qint32> warning = parseWarningSeconds(m_warningText);
    if (!warning || !wasLeftOn())
        return;
    m_warningSeconds = *warning;
    scheduleArming(Arming::Resume);
}

void AlarmClock::cancel() {
    m_arming.reset();
    m_alarmInstant = QDateTime();
    m_snoozed.clear();
    m_snoozeInstant = QDateTime();
    m_timer.stop();
    setArmed(false);
}

void AlarmClock::setArmed(bool armed) {
    m_armed = armed;
    m_settings.setValue(enabledKey, armed);
    m_settings.sync();
    emit armedChanged(armed);
}

void AlarmClock::scheduleArming(Arming how) {
    if (how != Arming::Again) {
        m_snoozed.clear();
        m_snoozeInstant = QDateTime();
        m_named.clear();
    }
    m_arming = how;
    m_armingDue = m_clock.now().toUTC().addMSecs(ArmingDelayMs);
    if (!m_armed)
        setArmed(true);
    schedule(m_clock.now().toUTC());
}

void AlarmClock::update() {
    if (!m_armed)
        return;
    const QDateTime now = m_clock.now().toUTC();
    const bool hadTarget = m_alarmInstant.isValid();
    bool news = false;
    bool due = false;
    bool gathered = false;
    std::optional<QStringList> missedLines;
    QString noTarget;
    try {
        if (!followFile())
            return;
        if (m_arming && now < m_armingDue) {
            schedule(now);
            return;
        }
        if (m_arming) {
            missedLines = armNow(now);
            news = true;
        } else if (!m_ringing && listChanged()) {
            plan(now);
        }
        due = !m_ringing && m_alarmInstant.isValid() && now >= m_alarmInstant;
        if (due)
            collectRing(now);
        else if (m_ringing)
            gathered = gather(now.addSecs(m_warningSeconds));
        if (!m_alarmInstant.isValid() && (news || hadTarget))
            noTarget = noTargetText();
    } catch (const Error& error) {
        stop(error.message());
        return;
    }
    schedule(now);
    if (m_alarmInstant.isValid())
        emit statusChanged(countdownText(secondsUntil(m_alarmInstant, now)), news);
    else if (!noTarget.isEmpty())
        emit statusChanged(noTarget, true);
    if (due)
        ring(now);
    else if (gathered)
        m_notifier->updateRows(alarmLines(m_shown, m_ringMoment));
    if (missedLines && !missedLines->isEmpty())
        emit missed(*missedLines);
}

// Another program may delete the file or move another one over it: the alarm follows the
// file at the path, and stops once there is none.
bool AlarmClock::followFile() {
    switch (m_database.fileState()) {
    case Database::FileState::Same:
        return true;
    case Database::FileState::Replaced:
        qCInfo(lcTendrilo).noquote() << "database file replaced, opening the new one";
        m_database.reopen();
        m_listVersion.reset();
        return true;
    case Database::FileState::Deleted:
        stop(tr("数据库文件 %1 已被删除").arg(m_database.path()));
        return false;
    }
    return true;
}

// Why nothing is ahead: an empty list is not an expired one. Throws Error.
QString AlarmClock::noTargetText() const {
    return StealList(m_database).storeRows().empty() ? tr("偷取顺序表中没有记录，请先加入作物")
                                                     : tr("记录全部过期，无法开启闹钟");
}

// The arming tick. Returns, for an alarm resumed at start, the lines of the rows missed.
std::optional<QStringList> AlarmClock::armNow(const QDateTime& now) {
    const Arming how = *m_arming;
    m_arming.reset();
    m_listVersion = StealList(m_database).version();
    std::optional<QStringList> missed;
    if (how == Arming::Fresh) {
        // Rows within the warning seconds of the arming are passed over, as they always were.
        m_floor = now.addSecs(m_warningSeconds);
        saveNamedUntil(m_floor);
    } else if (how == Arming::Resume) {
        const QDateTime namedUntil =
            QDateTime::fromString(m_settings.value(namedUntilKey).toString(), Qt::ISODateWithMs);
        if (namedUntil.isValid()) {
            missed = ripeningLines(StealList(m_database).ripeningRows(namedUntil, now), true);
            // Rows whose alarm moment passed while the program was closed ring at once.
            m_floor = std::max(namedUntil.toUTC(), now);
        } else {
            m_floor = now.addSecs(m_warningSeconds);
        }
        saveNamedUntil(m_floor);
    }
    plan(now);
    return missed;
}

void AlarmClock::plan(const QDateTime& now) {
    const std::optional<AlarmPlan> found =
        planFromList(StealList(m_database), now, m_warningSeconds, m_floor, m_named);
    m_target = found ? found->target.toUTC() : QDateTime();
    m_targetIsRow = found && found->isRow;
    m_alarmInstant = found ? found->alarmInstant.toUTC() : QDateTime();
    if (m_snoozeInstant.isValid() &&
        (!m_alarmInstant.isValid() || m_snoozeInstant < m_alarmInstant)) {
        m_alarmInstant = m_snoozeInstant;
        m_targetIsRow = false;
    }
}

bool AlarmClock::listChanged() {
    const std::pair<qint64, qint64> version = StealList(m_database).version();
    const bool changed = version != m_listVersion;
    m_listVersion = version;
    return changed;
}

// What a ring names: a snoozed message's rows when it is their time, and every row not yet
// named up to the warning seconds after the target and after now, late or not.
void AlarmClock::collectRing(const QDateTime& now) {
    m_ringing = true;
    m_ringMoment = now;
    m_shown.clear();
    if (m_snoozeInstant.isValid() && now >= m_snoozeInstant) {
        m_shown = std::exchange(m_snoozed, {});
        m_snoozeInstant = QDateTime();
    }
    QDateTime until = now;
    if (m_targetIsRow && now >= m_target.addSecs(-m_warningSeconds))
        until = std::max(until, m_target);
    gather(until.addSecs(m_warningSeconds));
}

// Adds to the message the rows after the floor up to `until` that no ring named yet.
bool AlarmClock::gather(const QDateTime& until) {
    bool added = false;
    for (const ListRow& row : StealList(m_database).ripeningRows(m_floor, until)) {
        if (containsRow(m_named, row))
            continue;
        m_shown.push_back(row);
        m_named.push_back(row);
        added = true;
    }
    std::stable_sort(m_shown.begin(), m_shown.end(),
                     [](const ListRow& a, const ListRow& b) { return a.tqtime < b.tqtime; });
    if (until > m_namedUntil)
        saveNamedUntil(until);
    return added;
}

void AlarmClock::ring(const QDateTime& now) {
    m_sound->play(m_soundFile);
    const QString text = alarmText(m_warningText, m_shown, now);
    const QStringList lines = alarmLines(m_shown, now);
    qCInfo(lcTendrilo).noquote() << "alarm rings, rows:" << m_shown.size();
    emit rang((QStringList(text.trimmed()) + lines).join(QLatin1Char('\n')));
    m_notifier->showAlarm(text, lines, [this](AlarmNotifier::Answer answer) { answered(answer); });
}

void AlarmClock::answered(AlarmNotifier::Answer answer) {
    m_ringing = false;
    if (answer == AlarmNotifier::Answer::Snoozed) {
        m_snoozed = m_shown;
        m_snoozeInstant = m_clock.now().toUTC().addSecs(SnoozeSeconds);
    }
    m_shown.clear();
    if (m_armed)
        scheduleArming(Arming::Again);
}

// A failed or vanished database ends the alarm for good: "完成设置" starts afresh.
void AlarmClock::stop(const QString& reason) {
    cancel();
    emit stopped(reason);
}

void AlarmClock::schedule(const QDateTime& now) {
    if (!m_armed) {
        m_timer.stop();
        return;
    }
    qint64 ms = 1000; // without a target the ticks only watch the list and the file
    if (m_arming)
        ms = std::clamp(now.msecsTo(m_armingDue), qint64(0), qint64(ArmingDelayMs));
    else if (m_alarmInstant.isValid())
        ms = msUntilNextCount(m_alarmInstant, now);
    m_timer.start(int(ms));
}

void AlarmClock::saveNamedUntil(const QDateTime& moment) {
    m_namedUntil = moment;
    m_settings.setValue(namedUntilKey, moment.toUTC().toString(Qt::ISODateWithMs));
    // On disk at once: a kill right after must not lose it.
    m_settings.sync();
}

} // namespace tendrilo
