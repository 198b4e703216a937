#include "alarm/AlarmTab.h"

#include "alarm/AutostartBox.h"
#include "common/Dialogs.h"
#include "ui_AlarmTab.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace tendrilo {

AlarmTab::AlarmTab(AlarmClock& alarm, const Database& database, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_dialogs(dialogs)
    , m_alarm(alarm) {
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
    scaleFont(*m_status, 13);
    fitWidthToText(*m_warningBox, QStringLiteral("99999"));
    keepDesignFloors(*this);
    m_warningBox->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), m_warningBox));

    connect(m_alarmSwitch, &QCheckBox::toggled, this, &AlarmTab::enableSettings);
    connect(m_chooseButton, &QPushButton::clicked, this, &AlarmTab::chooseSoundFile);
    connect(m_playButton, &QPushButton::clicked, &m_alarm, &AlarmClock::playSound);
    connect(m_finishButton, &QPushButton::clicked, this, &AlarmTab::finishSettings);
    connect(m_cancelButton, &QPushButton::clicked, this, &AlarmTab::cancelAlarm);
    connect(&m_alarm, &AlarmClock::statusChanged, this, &AlarmTab::showStatus);
    connect(&m_alarm, &AlarmClock::armedChanged, this, &AlarmTab::followArming);
    connect(&m_alarm, &AlarmClock::rang, this,
            [this](const QString& message) { announce(this, message); });
    m_cancelButton->installEventFilter(this);
    window()->installEventFilter(this);
    bindAutostartBox(ui.CheckBox2, database, dialogs);

    m_warningBox->setText(m_alarm.warningText());
    m_soundFileBox->setText(m_alarm.soundFile());
    offerSoundFile();
    if (m_alarm.isArmed())
        lockSettings();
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

void AlarmTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followVisibility();
}

void AlarmTab::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    followVisibility();
}

// The countdown counts every second only while someone can read it: not behind another tab, in
// the tray or in the task bar.
void AlarmTab::followVisibility() {
    m_alarm.setCountdownShown(isVisible() && !window()->isMinimized());
}

// The tab gives "取消闹钟" the focus on arming, as the one control left; a Return typed then was
// meant for something else (the pop-up that has just appeared), and cancelling the alarm on it
// would lose the alarm and its snooze. Return cancels once the user chose the button.
bool AlarmTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowStateChange)
        followVisibility();
    if (watched != m_cancelButton)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            m_cancelChosen = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break; // the focus comes back as it was
        default:
            m_cancelChosen = false;
            break;
        }
    } else if (event->type() == QEvent::KeyPress && !m_cancelChosen) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return false;
}

void AlarmTab::followArming(bool armed) {
    if (armed) {
        lockSettings();
        return;
    }
    showAndAnnounce(m_status, tr("闹钟已关闭..."));
    unlockSettings();
}

void AlarmTab::lockSettings() {
    // Armed from the tray's menu as well as by "完成设置".
    {
        const QSignalBlocker quiet(m_alarmSwitch);
        m_alarmSwitch->setChecked(true);
    }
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
    // "取消闹钟" stays enabled but has nothing left to do; turning the alarm on is next.
    m_alarmSwitch->setFocus();
}

void AlarmTab::showStatus(const QString& text, bool news) {
    // Arming is read out once; the ticks that follow are left for the user to read.
    if (news)
        showAndAnnounce(m_status, text);
    else
        m_status->setText(text);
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
