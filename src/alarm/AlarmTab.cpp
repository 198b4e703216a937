#include "alarm/AlarmTab.h"

#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "alarm/AutostartBox.h"
#include "alarm/LazySoundPlayer.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/InstallLayout.h"
#include "common/Messages.h"
#include "store/Database.h"
#include "store/StealList.h"
#include "ui_AlarmTab.h"
#include "widgets/Accessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace tendrilo {

namespace {

const QString enabledKey = QStringLiteral("alarm/enabled");
const QString warningKey = QStringLiteral("alarm/warningSeconds");
const QString soundKey = QStringLiteral("alarm/soundFile");
const QString lastRunKey = QStringLiteral("alarm/lastRunning");

QString instantText(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

AlarmTab::AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : AlarmTab(database, clock, dialogs, std::make_unique<LazySoundPlayer>(shippedSound()),
               std::make_unique<PopupNotifier>(), parent) {}

AlarmTab::AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
                   std::unique_ptr<SoundPlayer> sound, std::unique_ptr<AlarmNotifier> notifier,
                   QWidget* parent)
    : QWidget(parent)
    , m_database(database)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , m_sound(std::move(sound))
    , m_notifier(std::move(notifier))
    , m_armingTimer(this)
    , m_countdownTimer(this)
    // The user's own settings file: the same whichever database the program was started with.
    , m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tendrilo"),
                 QStringLiteral("Tendrilo")) {
    Ui::AlarmTab ui;
    ui.setupUi(this);
    m_alarmSwitch = ui.CheckBox1;
    m_warningBox = ui.Edit10;
    m_soundFileBox = ui.Edit11;
    m_chooseButton = ui.Button11;
    m_playButton = ui.Button15;
    m_finishButton = ui.Button12;
    m_cancelButton = ui.Button13;
    m_status = ui.Label3;
    QFont statusFont = m_status->font();
    statusFont.setPixelSize(13);
    m_status->setFont(statusFont);
    m_warningBox->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), m_warningBox));

    m_armingTimer.setObjectName(QStringLiteral("Timer1"));
    m_armingTimer.setSingleShot(true);
    m_armingTimer.setInterval(1000);
    m_countdownTimer.setObjectName(QStringLiteral("Timer2"));
    m_countdownTimer.setSingleShot(true);
    m_countdownTimer.setTimerType(Qt::PreciseTimer);

    connect(&m_armingTimer, &QTimer::timeout, this, &AlarmTab::armAlarm);
    connect(&m_countdownTimer, &QTimer::timeout, this, &AlarmTab::countDown);
    connect(m_alarmSwitch, &QCheckBox::toggled, this, &AlarmTab::enableSettings);
    connect(m_chooseButton, &QPushButton::clicked, this, &AlarmTab::chooseSoundFile);
    connect(m_playButton, &QPushButton::clicked, this, &AlarmTab::playSoundFile);
    connect(m_finishButton, &QPushButton::clicked, this, &AlarmTab::finishSettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &AlarmTab::cancelAlarm);
    bindAutostartBox(ui.CheckBox2, database, dialogs);
    restoreSettings();
}

AlarmTab::~AlarmTab() {
    // The next start lists what ripened from now on, while nothing could ring for it.
    if (m_armed)
        m_settings.setValue(lastRunKey, instantText(m_clock.now()));
}

QString AlarmTab::mediaFolder() {
    return InstallLayout::compiledIn().dataFolderFor(QCoreApplication::applicationDirPath()) +
           QStringLiteral("/media");
}

QString AlarmTab::shippedSound() {
    return mediaFolder() + QStringLiteral("/alarm.wav");
}

void AlarmTab::restoreSettings() {
    m_warningBox->setText(m_settings.value(warningKey, QStringLiteral("120")).toString());
    m_soundFile = m_settings.value(soundKey, shippedSound()).toString();
    m_soundFileBox->setText(m_soundFile);
    offerSoundFile();
    if (!m_settings.value(enabledKey, false).toBool())
        return;
    m_missedSince = QDateTime::fromString(m_settings.value(lastRunKey).toString(), Qt::ISODate);
    m_alarmSwitch->setChecked(true);
    finishSettings();
}

void AlarmTab::saveSettings() {
    m_settings.setValue(enabledKey, m_armed);
    m_settings.setValue(warningKey, m_warningBox->text());
    m_settings.setValue(soundKey, m_soundFile);
}

void AlarmTab::enableSettings(bool enabled) {
    m_warningBox->setEnabled(enabled);
    m_soundFileBox->setEnabled(enabled);
    m_chooseButton->setEnabled(enabled);
}

void AlarmTab::chooseSoundFile() {
    const QString path =
        m_dialogs.openFileName(QStringLiteral("打开"), mediaFolder(),
                               QStringLiteral("音频文件 (*.wav *.ogg *.mp3 *.flac)"));
    if (path.isEmpty())
        return;
    m_soundFile = path;
    m_soundFileBox->setText(path);
    offerSoundFile();
    saveSettings();
}

void AlarmTab::playSoundFile() {
    m_sound->play(m_soundFile);
}

void AlarmTab::finishSettings() {
    const std::optional<qint32> warning = parseWarningSeconds(m_warningBox->text());
    if (!warning) {
        m_warningBox->setFocus();
        showAndAnnounce(m_status, QStringLiteral("请输入正确的提前秒数！"));
        return;
    }
    m_warningSeconds = *warning;
    m_warningText = m_warningBox->text();
    m_snoozedRows.clear();
    m_snoozeInstant = QDateTime();
    m_announcedRows.clear();
    m_armed = true;
    saveSettings();
    m_armingTimer.start();
    const std::initializer_list<QWidget*> settings = {
        m_alarmSwitch, m_warningBox, m_soundFileBox, m_chooseButton, m_finishButton, m_playButton};
    m_cancelButton->setEnabled(true);
    // The button that had the focus is about to be disabled; cancelling is what is left to do.
    m_cancelButton->setFocus();
    for (QWidget* control : settings)
        control->setEnabled(false);
}

void AlarmTab::cancelAlarm() {
    m_armed = false;
    m_armingTimer.stop();
    m_countdownTimer.stop();
    m_alarmSwitch->setEnabled(true);
    m_alarmSwitch->setChecked(false);
    offerSoundFile();
    showAndAnnounce(m_status, QStringLiteral("闹钟已关闭..."));
    saveSettings();
}

void AlarmTab::armAlarm() {
    m_armingTimer.stop();
    const QDateTime now = m_clock.now();
    std::vector<ListRow> missed;
    try {
        m_listVersion = StealList(m_database).version();
        plan(now);
        if (m_missedSince.isValid())
            missed = StealList(m_database).ripeningRows(m_missedSince, now);
    } catch (const Error& error) {
        stopOnFailure(error.message());
        return;
    }
    m_missedSince = QDateTime();
    // Arming is read out once; the ticks that follow are left for the user to read.
    if (m_alarmInstant.isValid())
        announce(m_status, countdownText(secondsUntil(m_alarmInstant, now)));
    scheduleCountdownTick();
    if (!missed.empty())
        m_dialogs.information(messages::noticeTitle(),
                              QStringLiteral("程序关闭期间已成熟：\n") +
                                  ripeningLines(missed, true).join(QLatin1Char('\n')));
}

// The rule of the first arming, whenever the list changed: the earliest ripening more than the
// warning seconds ahead, leaving out those a pop-up already named.
void AlarmTab::plan(const QDateTime& now) {
    const QDateTime horizon = now.addSecs(m_warningSeconds);
    std::erase_if(m_announcedRows,
                  [&horizon](const ListRow& row) { return row.tqtime <= horizon; });
    const std::optional<AlarmPlan> found =
        planFromList(StealList(m_database), now, m_warningSeconds, m_announcedRows);
    m_target = found ? found->target.toUTC() : QDateTime();
    m_alarmInstant = found ? found->alarmInstant.toUTC() : QDateTime();
    if (m_snoozeInstant.isValid() &&
        (!m_alarmInstant.isValid() || m_snoozeInstant < m_alarmInstant)) {
        m_alarmInstant = m_snoozeInstant;
        m_target = m_snoozeInstant;
    }
    if (!m_alarmInstant.isValid())
        showAndAnnounce(m_status, QStringLiteral("记录全部过期，无法开启闹钟"));
}

bool AlarmTab::listChanged() {
    const std::pair<qint64, qint64> version = StealList(m_database).version();
    const bool changed = version != m_listVersion;
    m_listVersion = version;
    return changed;
}

void AlarmTab::countDown() {
    const QDateTime now = m_clock.now();
    bool due = false;
    bool rowsAdded = false;
    try {
        if (!m_ringing && listChanged())
            plan(now);
        due = !m_ringing && m_alarmInstant.isValid() && now >= m_alarmInstant;
        if (due) {
            m_ringFrom = now.toUTC();
            m_shownRows.clear();
            if (m_snoozeInstant.isValid() && now >= m_snoozeInstant) {
                m_shownRows = std::exchange(m_snoozedRows, {});
                m_snoozeInstant = QDateTime();
            }
        }
        if (due || m_ringing)
            rowsAdded = addDueRows(now);
    } catch (const Error& error) {
        stopOnFailure(error.message());
        return;
    }
    scheduleCountdownTick();
    if (!m_alarmInstant.isValid())
        return;
    m_status->setText(countdownText(secondsUntil(m_alarmInstant, now)));
    if (due)
        ring();
    else if (rowsAdded)
        m_notifier->updateRows(ripeningLines(m_shownRows));
}

// The rows the pop-up names: those ripening from the ring on until the warning seconds after
// its target, or after now while it stays open, unless an earlier pop-up named them.
bool AlarmTab::addDueRows(const QDateTime& now) {
    const QDateTime until = std::max(m_target, now.toUTC()).addSecs(m_warningSeconds);
    bool added = false;
    for (const ListRow& row : StealList(m_database).ripeningRows(m_ringFrom, until)) {
        if (containsRow(m_shownRows, row) || containsRow(m_announcedRows, row))
            continue;
        m_shownRows.push_back(row);
        added = true;
    }
    std::stable_sort(m_shownRows.begin(), m_shownRows.end(),
                     [](const ListRow& a, const ListRow& b) { return a.tqtime < b.tqtime; });
    return added;
}

void AlarmTab::scheduleCountdownTick() {
    // Without a target the tick only watches the list.
    m_countdownTimer.start(
        m_alarmInstant.isValid() ? int(msUntilNextCount(m_alarmInstant, m_clock.now())) : 1000);
}

void AlarmTab::ring() {
    m_ringing = true;
    m_sound->play(m_soundFile);
    const QString text = popupText(m_warningText);
    const QStringList lines = ripeningLines(m_shownRows);
    const QString message = (QStringList(text.trimmed()) + lines).join(QLatin1Char('\n'));
    announce(this, message);
    emit fired(message);
    // The pop-up waits for the user while the countdown goes on ticking; the tab may be gone
    // when it returns, if the program was quit meanwhile.
    const QPointer<AlarmTab> alive(this);
    const AlarmNotifier::Answer answer = m_notifier->showAlarm(text, lines);
    if (!alive)
        return;
    m_ringing = false;
    m_countdownTimer.stop();
    if (answer == AlarmNotifier::Answer::Snoozed) {
        m_snoozedRows = m_shownRows;
        m_snoozeInstant = m_clock.now().toUTC().addSecs(SnoozeSeconds);
    }
    m_announcedRows.insert(m_announcedRows.end(), m_shownRows.begin(), m_shownRows.end());
    m_shownRows.clear();
    if (m_armed)
        m_armingTimer.start();
}

// A failed database ends the alarm for good: the user sees why, and "完成设置" starts afresh.
void AlarmTab::stopOnFailure(const QString& reason) {
    m_armed = false;
    m_armingTimer.stop();
    m_countdownTimer.stop();
    m_alarmInstant = QDateTime();
    showAndAnnounce(m_status, QStringLiteral("闹钟已关闭..."));
    unlockSettings();
    saveSettings();
    m_dialogs.error(QStringLiteral("闹钟已停止：") + reason);
}

// After a failed arming the user can change the settings and try again.
void AlarmTab::unlockSettings() {
    m_alarmSwitch->setEnabled(true);
    enableSettings(m_alarmSwitch->isChecked());
    offerSoundFile();
}

// "完成设置" and "试听" need a sound file, and one chosen is remembered across arming and restarts.
void AlarmTab::offerSoundFile() {
    m_finishButton->setEnabled(!m_soundFile.isEmpty());
    m_playButton->setEnabled(!m_soundFile.isEmpty());
}

} // namespace tendrilo
