#pragma once

#include "alarm/AlarmClock.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tendrilo {

class Database;
class Dialogs;

// The alarm tab: the controls of the alarm's settings, bound to the program's AlarmClock that
// does the rest, and which of them can be used in each state. The alarm runs whether the tab
// was ever built or not; the tab shows it as it finds it.
class AlarmTab : public QWidget {
    Q_OBJECT

public:
    AlarmTab(AlarmClock& alarm, const Database& database, Dialogs& dialogs,
             QWidget* parent = nullptr);
    ~AlarmTab() override;

    AlarmClock& alarm() { return m_alarm; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void enableSettings(bool enabled);
    void chooseSoundFile();
    void finishSettings();
    void cancelAlarm();
    void showStatus(const QString& text, bool news);
    void followArming(bool armed);

private:
    void followVisibility();
    void lockSettings();
    void unlockSettings();
    void offerSoundFile();

    Dialogs& m_dialogs;
    AlarmClock& m_alarm;
    QCheckBox* m_alarmSwitch = nullptr;
    QLineEdit* m_warningBox = nullptr;
    QLineEdit* m_soundFileBox = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QPushButton* m_playButton = nullptr;
    QPushButton* m_finishButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_status = nullptr;
    // Whether the user put the focus on "取消闹钟" (a click, Tab), not the tab on arming.
    bool m_cancelChosen = false;
};

} // namespace tendrilo
