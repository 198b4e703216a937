#include "alarm/AlarmTab.h"

#include "alarm/AlarmPopup.h"
#include "alarm/AutostartBox.h"
#include "alarm/LazySoundPlayer.h"
#include "common/Dialogs.h"
#include "common/Messages.h"
#include "ui_AlarmTab.h"
#include "widgets/Accessibility.h"

#include <QLabel>
#include <QRegularExpressionValidator>

namespace tendrilo {

AlarmTab::AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs, QWidget* parent)
    : AlarmTab(database, clock, dialogs,
               std::make_unique<LazySoundPlayer>(AlarmClock::shippedSound()),
               std::make_unique<PopupNotifier>(), parent) {}

AlarmTab::AlarmTab(const Database& database, const Clock& clock, Dialogs& dialogs,
                   std::unique_ptr<SoundPlayer> sound, std::unique_ptr<AlarmNotifier> notifier,
                   QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_alarm(database, clock, std::move(sound), std::move(notifier), this) {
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

    connect(m_alarmSwitch, &QCheckBox::toggled, this, &AlarmTab::enableSettings);
    connect(m_chooseButton, &QPushButton::clicked, this, &AlarmTab::chooseSoundFile);
    connect(m_playButton, &QPushButton::clicked, &m_alarm, &AlarmClock::playSound);
    connect(m_finishButton, &QPushButton::clicked, this, &AlarmTab::finishSettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &AlarmTab::cancelAlarm);
    connect(&m_alarm, &AlarmClock::statusChanged, this, &AlarmTab::showStatus);
    connect(&m_alarm, &AlarmClock::armedChanged, this, &AlarmTab::lockSettings);
    connect(&m_alarm, &AlarmClock::stopped, this, &AlarmTab::stopped);
    connect(&m_alarm, &AlarmClock::missed, this, &AlarmTab::listMissed);
    connect(&m_alarm, &AlarmClock::rang, this,
            [this](const QString& message) { announce(this, message); });
    bindAutostartBox(ui.CheckBox2, database, dialogs);

    m_warningBox->setText(m_alarm.warningText());
    m_soundFileBox->setText(m_alarm.soundFile());
    offerSoundFile();
    if (m_alarm.wasLeftOn()) {
        m_alarmSwitch->setChecked(true);
        m_alarm.resume();
    }
}

AlarmTab::~AlarmTab() = default;

void AlarmTab::enableSettings(bool enabled) {
    m_warningBox->setEnabled(enabled);
    m_soundFileBox->setEnabled(enabled);
    m_chooseButton->setEnabled(enabled);
}

void AlarmTab::chooseSoundFile() {
    const QString path = m_dialogs.openFileName(tr("打开"), AlarmClock::mediaFolder(),
                                                tr("音频文件 (*.wav *.ogg *.mp3 *.flac)"));
    if (path.isEmpty())
        return;
    m_alarm.setSoundFile(path);
    m_soundFileBox->setText(path);
    offerSoundFile();
}

void AlarmTab::finishSettings() {
    if (!m_alarm.arm(m_warningBox->text())) {
        m_warningBox->setFocus();
        showAndAnnounce(m_status, tr("请输入正确的提前秒数！"));
    }
}

void AlarmTab::lockSettings(bool armed) {
    if (!armed)
        return;
    m_cancelButton->setEnabled(true);
    // The button that had the focus is about to be disabled; cancelling is what is left to do.
    m_cancelButton->setFocus();
    const std::initializer_list<QWidget*> settings = {
        m_alarmSwitch, m_warningBox, m_soundFileBox, m_chooseButton, m_finishButton, m_playButton};
    for (QWidget* control : settings)
        control->setEnabled(false);
}

void AlarmTab::cancelAlarm() {
    m_alarm.cancel();
    m_alarmSwitch->setChecked(false);
    unlockSettings();
    // "取消闹钟" stays enabled but has nothing left to do; turning the alarm on is next.
    m_alarmSwitch->setFocus();
    showAndAnnounce(m_status, tr("闹钟已关闭..."));
}

void AlarmTab::showStatus(const QString& text, bool news) {
    // Arming is read out once; the ticks that follow are left for the user to read.
    if (news)
        showAndAnnounce(m_status, text);
    else
        m_status->setText(text);
}

void AlarmTab::stopped(const QString& reason) {
    showAndAnnounce(m_status, tr("闹钟已关闭..."));
    unlockSettings();
    m_dialogs.error(tr("闹钟已停止：%1").arg(reason));
}

void AlarmTab::listMissed(const QStringList& lines) {
    m_dialogs.information(messages::noticeTitle(),
                          tr("程序关闭期间已成熟：\n%1").arg(lines.join(QLatin1Char('\n'))));
}

// After a cancel or a stop the user can change the settings and arm again.
void AlarmTab::unlockSettings() {
    m_alarmSwitch->setEnabled(true);
    enableSettings(m_alarmSwitch->isChecked());
    offerSoundFile();
}

// "完成设置" and "试听" need a sound file, and one chosen is remembered across arming and restarts.
void AlarmTab::offerSoundFile() {
    m_finishButton->setEnabled(!m_alarm.soundFile().isEmpty());
    m_playButton->setEnabled(!m_alarm.soundFile().isEmpty());
}

} // namespace tendrilo
