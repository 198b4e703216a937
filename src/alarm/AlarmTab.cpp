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
    , m_ui(std::make_unique<Ui::AlarmTab>())
    , m_database(database)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , m_sound(std::move(sound))
    , m_notifier(std::move(notifier))
    , m_armingTimer(this)
    , m_countdownTimer(this) {
    m_ui->setupUi(this);
    QFont statusFont = m_ui->Label3->font();
    statusFont.setPixelSize(13);
    m_ui->Label3->setFont(statusFont);
    m_ui->Edit10->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), m_ui->Edit10));

    m_armingTimer.setObjectName(QStringLiteral("Timer1"));
    m_armingTimer.setSingleShot(true);
    m_armingTimer.setInterval(1000);
    m_countdownTimer.setObjectName(QStringLiteral("Timer2"));
    m_countdownTimer.setSingleShot(true);
    m_countdownTimer.setTimerType(Qt::PreciseTimer);

    connect(&m_armingTimer, &QTimer::timeout, this, &AlarmTab::armAlarm);
    connect(&m_countdownTimer, &QTimer::timeout, this, &AlarmTab::countDown);
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, &AlarmTab::enableSettings);
    connect(m_ui->Button11, &QPushButton::clicked, this, &AlarmTab::chooseSoundFile);
    connect(m_ui->Button15, &QPushButton::clicked, this, &AlarmTab::playSoundFile);
    connect(m_ui->Button12, &QPushButton::clicked, this, &AlarmTab::finishSettings);
    connect(m_ui->Button13, &QPushButton::clicked, this, &AlarmTab::cancelAlarm);
}

AlarmTab::~AlarmTab() = default;

QString AlarmTab::mediaFolder() {
    return InstallLayout::compiledIn().dataFolderFor(QCoreApplication::applicationDirPath()) +
           QStringLiteral("/media");
}

void AlarmTab::enableSettings(bool enabled) {
    m_ui->Edit10->setEnabled(enabled);
    m_ui->Edit11->setEnabled(enabled);
    m_ui->Button11->setEnabled(enabled);
}

void AlarmTab::chooseSoundFile() {
    const QString path = m_dialogs.openFileName(QStringLiteral("打开"), mediaFolder(),
                                                QStringLiteral("音频文件 (*.wav)"));
    if (path.isEmpty())
        return;
    m_soundFile = path;
    m_ui->Edit11->setText(path);
    m_ui->Button12->setEnabled(true);
    m_ui->Button15->setEnabled(true);
}

void AlarmTab::playSoundFile() {
    m_sound->play(m_soundFile);
}

void AlarmTab::finishSettings() {
    const std::optional<qint32> warning = parseWarningSeconds(m_ui->Edit10->text());
    if (!warning) {
        m_ui->Label3->setText(QStringLiteral("请输入正确的提前秒数！"));
        return;
    }
    m_warningSeconds = *warning;
    m_warningText = m_ui->Edit10->text();
    m_armed = true;
    m_armingTimer.start();
    const std::initializer_list<QWidget*> settings = {m_ui->CheckBox1, m_ui->Edit10,
                                                      m_ui->Edit11,    m_ui->Button11,
                                                      m_ui->Button12,  m_ui->Button15};
    for (QWidget* control : settings)
        control->setEnabled(false);
    m_ui->Button13->setEnabled(true);
}

void AlarmTab::cancelAlarm() {
    m_armed = false;
    m_armingTimer.stop();
    m_countdownTimer.stop();
    m_ui->CheckBox1->setEnabled(true);
    m_ui->CheckBox1->setChecked(false);
    m_ui->Label3->setText(QStringLiteral("闹钟已关闭..."));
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
        m_ui->Label3->setText(QStringLiteral("记录全部过期，无法开启闹钟"));
        return;
    }
    m_alarmInstant = plan->alarmInstant;
    scheduleCountdownTick();
}

void AlarmTab::countDown() {
    const QDateTime now = m_clock.now();
    m_ui->Label3->setText(countdownText(secondsUntil(m_alarmInstant, now)));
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
    m_ui->CheckBox1->setEnabled(true);
    enableSettings(m_ui->CheckBox1->isChecked());
    m_ui->Button12->setEnabled(true);
    m_ui->Button15->setEnabled(true);
}

} // namespace tendrilo
