#include "alarm/AlarmClock.h"

#include "alarm/AlarmPlanner.h"
#include "common/Clock.h"
#include "common/Error.h"
#include "common/InstallLayout.h"
#include "common/Log.h"
#include "common/UserSettings.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tendrilo {

namespace {

const QString enabledKey = QStringLiteral("alarm/enabled");
const QString warningKey = QStringLiteral("alarm/warningSeconds");
const QString soundKey = QStringLiteral("alarm/soundFile");
// Every row ripening up to this moment is accounted for: named, listed as missed or passed over.
const QString floorKey = QStringLiteral("alarm/namedUntil");
const QString namedKey = QStringLiteral("alarm/named");
const QString snoozeKey = QStringLiteral("alarm/snoozeAt");
const QString snoozedKey = QStringLiteral("alarm/snoozed");
const QString defaultWarning = QStringLiteral("120");

// However far off the next moment, the alarm looks at the wall clock at least this often: a
// suspend, a clock change or a change of time zone is caught within it.
constexpr qint64 LongestSleepMs = 60 * 1000;
constexpr qint64 CountingTickMs = 1000;

QDateTime readInstant(const QSettings& settings, const QString& key) {
    return QDateTime::fromString(settings.value(key).toString(), Qt::ISODateWithMs);
}

void writeInstant(QSettings& settings, const QString& key, const QDateTime& instant) {
    if (instant.isValid())
        settings.setValue(key, instant.toUTC().toString(Qt::ISODateWithMs));
    else
        settings.remove(key);
}

// Rows are kept by what makes them the same row (containsRow()): a refresh gives new ids.
std::vector<ListRow> readRows(QSettings& settings, const QString& key) {
    std::vector<ListRow> rows;
    const int count = settings.beginReadArray(key);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        const QDateTime at = readInstant(settings, QStringLiteral("at"));
        if (at.isValid())
            rows.emplace_back(0, settings.value(QStringLiteral("tag")).toString(),
                              settings.value(QStringLiteral("kind")).toString(), at, 0);
    }
    settings.endArray();
    return rows;
}

void writeRows(QSettings& settings, const QString& key, const std::vector<ListRow>& rows) {
    settings.remove(key);
    settings.beginWriteArray(key, int(rows.size()));
    for (int index = 0; const ListRow& row : rows) {
        settings.setArrayIndex(index++);
        writeInstant(settings, QStringLiteral("at"), row.tqtime);
        settings.setValue(QStringLiteral("tag"), row.playerid);
        settings.setValue(QStringLiteral("kind"), row.gsname);
    }
    settings.endArray();
}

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
    , m_fileWatcher(this) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AlarmClock::update);
    // The file changes with every write of this program or another: the alarm then looks at
    // the list at once instead of asking it over and over.
    connect(&m_fileWatcher, &QFileSystemWatcher::fileChanged, this, &AlarmClock::update);
    connect(&m_fileWatcher, &QFileSystemWatcher::directoryChanged, this, &AlarmClock::update);
    const UserSettings settings;
    m_warningText = settings.value(warningKey, defaultWarning).toString();
    if (!parseWarningSeconds(m_warningText)) {
        qCWarning(lcTendrilo).noquote() << "warning seconds" << m_warningText
                                        << "in the settings are no use; taking" << defaultWarning;
        m_warningText = defaultWarning;
    }
    m_soundFile = settings.value(soundKey, shippedSound()).toString();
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
    return UserSettings().value(enabledKey, false).toBool();
}

std::optional<AlarmClock::NextRing> AlarmClock::nextRing() const {
    if (!m_armed || m_arming || !m_alarmInstant.isValid())
        return std::nullopt;
    if (m_snoozeInstant.isValid() && m_alarmInstant == m_snoozeInstant)
        return NextRing{m_alarmInstant, std::nullopt};
    // The far fallback is no ring anyone waits for.
    if (!m_targetRow)
        return std::nullopt;
    return NextRing{m_alarmInstant, m_targetRow};
}

void AlarmClock::setSoundFile(const QString& path) {
    m_soundFile = path;
    UserSettings settings;
    settings.setValue(soundKey, path);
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
    UserSettings settings;
    settings.setValue(warningKey, warningText);
    scheduleArming(Arming::Fresh);
    return true;
}

void AlarmClock::armAgain() {
    arm(m_warningText);
}

void AlarmClock::resume() {
    if (!wasLeftOn())
        return;
    m_warningSeconds = *parseWarningSeconds(m_warningText);
    scheduleArming(Arming::Resume);
}

void AlarmClock::cancel() {
    disarm();
    saveProgress();
    setArmed(false);
}

void AlarmClock::snooze() {
    if (m_ringing)
        m_notifier->answer(AlarmNotifier::Answer::Snoozed);
}

void AlarmClock::setCountdownShown(bool shown) {
    m_countdownShown = shown;
    // Shown again: the count is brought up to date at once.
    if (shown)
        update();
    else
        schedule(m_clock.now().toUTC());
}

void AlarmClock::disarm() {
    m_arming.reset();
    m_alarmInstant = QDateTime();
    m_targetRow.reset();
    m_snoozed.clear();
    m_snoozeInstant = QDateTime();
    m_timer.stop();
}

void AlarmClock::setArmed(bool armed) {
    m_armed = armed;
    UserSettings settings;
    settings.setValue(enabledKey, armed);
    if (!settings.save()) {
        qCWarning(lcTendrilo).noquote() << "cannot write the settings file" << settings.fileName();
        emit settingsNotSaved(settings.fileName());
    }
    if (armed)
        watchFile();
    else
        m_fileWatcher.removePaths(m_fileWatcher.files() + m_fileWatcher.directories());
    emit armedChanged(armed);
    emit planChanged();
}

// The file itself for what is written into it, its folder for the journal that comes and goes
// with each write and for a file deleted or moved over it (which ends the watch on the file).
void AlarmClock::watchFile() {
    const QString folder = QFileInfo(m_database.path()).absolutePath();
    for (const QString& path : {m_database.path(), folder}) {
        if (!m_fileWatcher.files().contains(path) && !m_fileWatcher.directories().contains(path) &&
            QFileInfo::exists(path))
            m_fileWatcher.addPath(path);
    }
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
    if (m_alarmInstant.isValid()) {
        const std::optional<NextRing> next = nextRing();
        emit statusChanged(countdownText(secondsUntil(m_alarmInstant, now),
                                         next ? ringTargetText(next->row, now) : QString()),
                           news);
    } else if (!noTarget.isEmpty())
        emit statusChanged(noTarget, true);
    emit planChanged();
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
        watchFile();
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
    // The file may have been made only now, by this first read.
    watchFile();
    std::optional<QStringList> missed;
    if (how == Arming::Fresh) {
        // A row already inside its warning when the user turns the alarm on is one the user
        // is looking at: ringing it at once would only startle, so only later rows ring.
        m_floor = now.addSecs(m_warningSeconds);
    } else if (how == Arming::Resume) {
        loadProgress();
        if (m_floor.isValid()) {
            // Rows that ripened unnamed while the program was closed are listed, once; those
            // still to ripen ring, at once when their alarm moment passed meanwhile.
            std::vector<ListRow> passed;
            for (const ListRow& row : StealList(m_database).ripeningRows(m_floor, now)) {
                if (!containsRow(m_named, row))
                    passed.push_back(row);
            }
            missed = ripeningLines(passed, true);
            m_floor = std::max(m_floor, now);
            std::erase_if(m_named, [this](const ListRow& row) { return row.tqtime <= m_floor; });
        } else {
            m_floor = now.addSecs(m_warningSeconds);
        }
    }
    saveProgress();
    plan(now);
    return missed;
}

void AlarmClock::plan(const QDateTime& now) {
    const std::optional<AlarmPlan> found =
        planFromList(StealList(m_database), now, m_warningSeconds, m_floor, m_named);
    m_target = found ? found->target.toUTC() : QDateTime();
    m_targetRow = found ? found->row : std::nullopt;
    m_alarmInstant = found ? found->alarmInstant.toUTC() : QDateTime();
    if (m_snoozeInstant.isValid() &&
        (!m_alarmInstant.isValid() || m_snoozeInstant < m_alarmInstant))
        m_alarmInstant = m_snoozeInstant;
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
    if (m_targetRow && now >= m_target.addSecs(-m_warningSeconds))
        until = std::max(until, m_target);
    gather(until.addSecs(m_warningSeconds));
    saveProgress();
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
    if (added)
        saveProgress();
    return added;
}

void AlarmClock::ring(const QDateTime& now) {
    m_sound->play(m_soundFile);
    const QString text = alarmText(m_warningSeconds, m_shown, now);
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
        saveProgress();
    }
    m_shown.clear();
    if (m_armed)
        scheduleArming(Arming::Again);
    emit planChanged();
}

// A failed or vanished database ends the alarm for good: "完成设置" starts afresh.
void AlarmClock::stop(const QString& reason) {
    cancel();
    emit stopped(reason);
}

// The next moment the alarm has something to do; with the countdown on screen, every second
// as well. A message that is up gathers what comes due, second by second.
void AlarmClock::schedule(const QDateTime& now) {
    if (!m_armed) {
        m_timer.stop();
        return;
    }
    qint64 ms = LongestSleepMs;
    if (m_arming)
        ms = std::clamp(now.msecsTo(m_armingDue), qint64(0), qint64(ArmingDelayMs));
    else if (m_ringing)
        ms = CountingTickMs;
    else if (m_alarmInstant.isValid() && m_countdownShown)
        ms = msUntilNextCount(m_alarmInstant, now);
    else if (m_alarmInstant.isValid())
        ms = std::clamp(now.msecsTo(m_alarmInstant), qint64(0), LongestSleepMs);
    m_timer.start(int(ms));
}

void AlarmClock::loadProgress() {
    UserSettings settings;
    m_floor = readInstant(settings, floorKey);
    m_named = readRows(settings, namedKey);
    m_snoozeInstant = readInstant(settings, snoozeKey);
    m_snoozed = m_snoozeInstant.isValid() ? readRows(settings, snoozedKey) : std::vector<ListRow>();
}

// On disk at once: a kill right after must not lose it.
void AlarmClock::saveProgress() {
    UserSettings settings;
    writeInstant(settings, floorKey, m_floor);
    writeRows(settings, namedKey, m_named);
    writeInstant(settings, snoozeKey, m_snoozeInstant);
    writeRows(settings, snoozedKey, m_snoozed);
    if (!settings.save())
        qCWarning(lcTendrilo).noquote() << "cannot write the settings file" << settings.fileName();
}

} // namespace tendrilo
