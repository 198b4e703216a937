#include "alarm/AlarmTab.h"

#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "alarm/LazySoundPlayer.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/InstallLayout.h"
#include "store/Database.h"
#include "store/StealList.h"
#include "ui_AlarmTab.h"
#include "widgets/Accessibility.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpressionValidator>

namespace tendrilo {

AlarmTab::AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : AlarmTab(database, clock, dialogs, std::make_unique<LazySoundPlayer>(),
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
    , m_countdownTimer(this) {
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
}

QString AlarmTab::mediaFolder() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString installed = installedDataFolder(programFolder);
    return (installed.isEmpty() ? programFolder : installed) + QStringLiteral("/media");
}

void AlarmTab::enableSettings(bool enabled) {
    m_warningBox->setEnabled(enabled);
    m_soundFileBox->setEnabled(enabled);
    m_chooseButton->setEnabled(enabled);
}

void AlarmTab::chooseSoundFile() {
    const QString path = m_dialogs.openFileName(QStringLiteral("打开"), mediaFolder(),
                                                QStringLiteral("音频文件 (*.wav)"));
    if (path.isEmpty())
        return;
    m_soundFile = path;
    m_soundFileBox->setText(path);
    m_finishButton->setEnabled(true);
    m_playButton->setEnabled(true);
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
    m_armed = true;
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
    showAndAnnounce(m_status, QStringLiteral("闹钟已关闭..."));
}

void AlarmTab::armAlarm() {
    m_armingTimer.stop();
    const QDateTime armedAt = m_clock.now();
    std::optional<AlarmPlan> plan;
    try {
        plan = planAlarm(StealList(m_database).ripeningsAfter(armedAt), armedAt, m_warningSeconds);
    } catch (const Error& error) {
        m_armed = false;
        unlockSettings();
        m_dialogs.error(error.message());
        return;
    }
    if (!plan) {
        showAndAnnounce(m_status, QStringLiteral("记录全部过期，无法开启闹钟"));
        return;
    }
    m_alarmInstant = plan->alarmInstant;
    // Arming is read out once; the ticks that follow are left for the user to read.
    announce(m_status, countdownText(secondsUntil(m_alarmInstant, armedAt)));
    scheduleCountdownTick();
}

void AlarmTab::countDown() {
    const QDateTime now = m_clock.now();
    m_status->setText(countdownText(secondsUntil(m_alarmInstant, now)));
    scheduleCountdownTick();
    if (!m_ringing && now >= m_alarmInstant)
        ring();
}

void AlarmTab::scheduleCountdownTick() {
    m_countdownTimer.start(int(msUntilNextCount(m_alarmInstant, m_clock.now())));
}

void AlarmTab::ring() {
    m_ringing = true;
    m_sound->play(m_soundFile);
    const QString text = popupText(m_warningText);
    announce(this, text);
    emit fired(text);
    // The pop-up waits for the user while the countdown goes on ticking; the tab may be gone
    // when it returns, if the program was quit meanwhile.
    const QPointer<AlarmTab> alive(this);
    m_notifier->showAlarm(text);
    if (!alive)
        return;
    m_ringing = false;
    m_countdownTimer.stop();
    if (m_armed)
        m_armingTimer.start();
}

// After a failed arming the user can change the settings and try again.
void AlarmTab::unlockSettings() {
    m_alarmSwitch->setEnabled(true);
    enableSettings(m_alarmSwitch->isChecked());
    m_finishButton->setEnabled(true);
    m_playButton->setEnabled(true);
}

} // namespace tendrilo
