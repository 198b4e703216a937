#include "FakeClock.h"
#include "FakeDialogs.h"
#include "FakeNotifier.h"
#include "FakeSound.h"
#include "GuiTestHelpers.h"
#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "alarm/AlarmTab.h"
#include "common/UserSettings.h"
#include "store/StealList.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

const QString soundFile = QStringLiteral("/tmp/chime.wav");
const QString countdownPrefix = QStringLiteral("下次提示将在 ");

} // namespace

class TestAlarmTab : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    QStringList m_played;
    Shown m_shown;
    std::unique_ptr<AlarmClock> m_alarm;
    std::unique_ptr<AlarmTab> m_tab;

    // The program starts: its alarm, armed again if it was left on, then the tab.
    void start() {
        m_tab.reset();
        m_alarm = std::make_unique<AlarmClock>(*m_database, m_clock,
                                               std::make_unique<FakeSound>(m_played),
                                               std::make_unique<FakeNotifier>(m_shown));
        m_alarm->resume();
        m_tab = std::make_unique<AlarmTab>(*m_alarm, *m_database, m_dialogs);
    }

    template <typename T> T* control(const char* name) const {
        return namedChild<T>(m_tab.get(), QString::fromLatin1(name));
    }
    QString label3() const { return control<QLabel>("Label3")->text(); }

    // The names of the tab's controls that can be used now.
    QStringList enabledControls() const {
        QStringList names;
        for (const char* name :
             {"CheckBox1", "Edit10", "Edit11", "Button11", "Button15", "Button12", "Button13"}) {
            if (control<QWidget>(name)->isEnabled())
                names.append(QString::fromLatin1(name));
        }
        return names;
    }

    void addRipening(qint64 secondsAhead, const QString& tag = QStringLiteral("阿青")) {
        StealList(*m_database)
            .addFromStealTime(tag, QStringLiteral("草莓"), m_clock.now().addSecs(secondsAhead));
    }

    // Lets the arming second pass.
    void passArming() {
        m_clock.advanceSecs(1);
        m_tab->alarm().update();
    }

    void chooseSound() {
        m_dialogs.queueFileName(soundFile);
        control<QPushButton>("Button11")->click();
    }

    // Checks the box, picks the sound, types the warning seconds and clicks "完成设置".
    void setUpAndFinish(const QString& warning) {
        control<QCheckBox>("CheckBox1")->click();
        chooseSound();
        control<QLineEdit>("Edit10")->setText(warning);
        control<QPushButton>("Button12")->click();
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_database = std::make_unique<Database>(m_dir.filePath(QStringLiteral("alarm.db")));
        QVERIFY2(m_database->isOpen(), qPrintable(m_database->openError()));
        StealList(*m_database).clear();
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
        m_dialogs.clear();
        m_played.clear();
        m_shown = Shown();
        UserSettings().clear();
        start();
    }
    void cleanup() {
        QVERIFY(m_dialogs.allUsed());
        m_tab.reset();
        m_alarm.reset();
        m_database.reset();
    }

    void settingUpAndReady() {
        // At first start the shipped sound is chosen, so "完成设置" works at once.
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Button15", "Button12"}));
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("120"));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), AlarmClock::shippedSound());
        QVERIFY(control<QLineEdit>("Edit11")->isReadOnly());

        control<QCheckBox>("CheckBox1")->click();
        const QStringList ready{"CheckBox1", "Edit10",   "Edit11",
                                "Button11",  "Button15", "Button12"};
        QCOMPARE(enabledControls(), ready);

        m_dialogs.queueFileName(QString()); // cancelled: nothing changes
        control<QPushButton>("Button11")->click();
        QCOMPARE(enabledControls(), ready);
        QCOMPARE(control<QLineEdit>("Edit11")->text(), AlarmClock::shippedSound());

        chooseSound();
        QCOMPARE(m_dialogs.lastFilter(), QStringLiteral("音频文件 (*.wav *.ogg *.mp3 *.flac)"));
        QVERIFY(m_dialogs.lastDirectory().endsWith(QStringLiteral("/media")));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), soundFile);
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12"}));

        control<QPushButton>("Button15")->click();
        QCOMPARE(m_played, QStringList{soundFile});

        // Clearing the box locks the three settings but keeps arming possible.
        control<QCheckBox>("CheckBox1")->click();
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Button15", "Button12"}));
        QCOMPARE(label3(), QString());
    }

    void warningKeepsDigitsOnly() {
        control<QCheckBox>("CheckBox1")->click();
        QLineEdit* edit = control<QLineEdit>("Edit10");
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1a2-3 "));
        edit->insert(QStringLiteral("４")); // a full-width digit is no digit here
        QCOMPARE(edit->text(), QStringLiteral("123"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("12"));
    }

    void unusableWarningDoesNotArm_data() {
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << QString();
        QTest::newRow("above 2,147,483,647") << QStringLiteral("2147483648");
    }
    void unusableWarningDoesNotArm() {
        QFETCH(QString, warning);
        setUpAndFinish(warning);
        QCOMPARE(label3(), QStringLiteral("请输入正确的提前秒数！"));
        QVERIFY(!m_tab->alarm().isArmed());
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12"}));
    }

    // The tab shows what the alarm says: the countdown, a ring, its end; "取消闹钟" unlocks the
    // settings and leaves the focus on the switch, the next thing to use.
    void armShowsTheCountdownAndCancelUnlocks() {
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
        addRipening(300);
        setUpAndFinish(QStringLiteral("0120"));
        QCOMPARE(enabledControls(), QStringList{"Button13"});
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("Button13"));
        passArming();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 2分59秒后：阿青 的 草莓（09:20:30）"));
        m_clock.advanceSecs(179);
        m_tab->alarm().update();
        QCOMPARE(m_shown.rows, QList<QStringList>{{"阿青　草莓　09:20:30"}});
        QCOMPARE(m_played, QStringList{soundFile});

        control<QPushButton>("Button13")->click();
        QCOMPARE(label3(), QStringLiteral("闹钟已关闭..."));
        QVERIFY(!m_tab->alarm().isArmed());
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(QApplication::focusWidget(), control<QWidget>("CheckBox1"));
        // The chosen sound is kept: arming again needs no trip through the file dialog.
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Button15", "Button12", "Button13"}));
        control<QCheckBox>("CheckBox1")->click();
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12", "Button13"}));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), soundFile);
    }

    // The alarm stops by itself when the database file is deleted: the settings are unlocked
    // for a new start (the window tells why).
    void stopUnlocks() {
        addRipening(600);
        setUpAndFinish(QStringLiteral("120"));
        passArming();
        QVERIFY(QFile::remove(m_database->path()));
        passArming();
        passArming();
        QCOMPARE(label3(), QStringLiteral("闹钟已关闭..."));
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12", "Button13"}));
    }

    // The settings outlive the program; an alarm left on is armed again at the next start, and
    // a tab built then shows it armed.
    void settingsAndRearmAtStart() {
        addRipening(900);
        setUpAndFinish(QStringLiteral("90"));
        passArming();

        addRipening(200, QStringLiteral("小红"));
        m_clock.advanceSecs(600);
        start();
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("90"));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), soundFile);
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(enabledControls(), QStringList{"Button13"});
        passArming();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 3分28秒后：阿青 的 草莓（09:30:30）"));

        control<QPushButton>("Button13")->click();
        start();
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!m_tab->alarm().isArmed());
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("90"));
    }

    // The tab follows the alarm turned on and off elsewhere (the tray's menu).
    void followsTheAlarmArmedElsewhere() {
        m_alarm->armAgain();
        QCOMPARE(enabledControls(), QStringList{"Button13"});
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        m_alarm->cancel();
        QCOMPARE(label3(), QStringLiteral("闹钟已关闭..."));
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12", "Button13"}));
    }

    // Arming leaves the focus on "取消闹钟"; a Return then was meant for something else and
    // never cancels. Once the user picks the button, Return cancels.
    void returnCancelsOnlyOnceTheUserChoseTheButton() {
        // As in the window: Return presses the focused button.
        for (QPushButton* button : m_tab->findChildren<QPushButton*>())
            button->setAutoDefault(true);
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
        setUpAndFinish(QStringLiteral("120"));
        auto* cancel = control<QPushButton>("Button13");
        QCOMPARE(QApplication::focusWidget(), cancel);
        QTest::keyClick(cancel, Qt::Key_Return);
        QTest::keyClick(cancel, Qt::Key_Enter);
        QVERIFY(m_alarm->isArmed());
        // The window loses the keyboard to the pop-up and gets it back: still not chosen.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        m_tab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
        QTest::keyClick(cancel, Qt::Key_Return);
        QVERIFY(m_alarm->isArmed());

        control<QWidget>("Edit10")->setEnabled(true); // somewhere to Tab from
        control<QWidget>("Edit10")->setFocus(Qt::OtherFocusReason);
        cancel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cancel, Qt::Key_Return);
        QVERIFY(!m_alarm->isArmed());
    }

    // The pop-up takes the keyboard when it appears: Return and Escape answer it with "关闭",
    // and the desktop's copy is held until then.
    void popupTakesTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void popupTakesTheKeyboard() {
        QFETCH(int, key);
        m_tab->show();
        QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
        PopupNotifier notifier(QDBusConnection(QStringLiteral("no bus")));
        std::optional<AlarmNotifier::Answer> answer;
        notifier.showAlarm(popupText(120), {},
                           [&answer](AlarmNotifier::Answer given) { answer = given; });
        AlarmPopup* popup = notifier.popup();
        QVERIFY(QTest::qWaitForWindowActive(popup));
        QCOMPARE(QApplication::focusWidget(), popup->findChild<QPushButton*>("Button1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(answer, AlarmNotifier::Answer::Closed);
    }

    void popupSitsInTheScreenCorner() {
        AlarmPopup popup(popupText(120));
        QVERIFY(!popup.findChild<QLabel*>(QStringLiteral("Label2"))->isVisibleTo(&popup));
        QCOMPARE(popup.objectName(), QStringLiteral("TForm2"));
        QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral(" 2分钟后成熟：  "));
        popup.show();
        const QRect screen = popup.screen()->geometry();
        QCOMPARE(popup.frameGeometry().bottomRight(), screen.bottomRight());
        QCOMPARE(popup.size(), QSize(406, 163));

        popup.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.result(), int(QDialog::Accepted));
    }

    // With twelve rows the pop-up names ten and counts the rest; that last line, and the
    // buttons below it, show whole.
    void popupShowsItsLastLineWhole() {
        std::vector<ListRow> rows;
        for (int i = 0; i < 12; ++i)
            rows.push_back(
                {i, QStringLiteral("小红"), QStringLiteral("葡萄"), m_clock.now().addSecs(i), 0});
        AlarmPopup popup(popupText(120), alarmLines(rows, m_clock.now()));
        popup.show();
        const auto* lines = popup.findChild<QLabel*>(QStringLiteral("Label2"));
        QVERIFY(lines->text().endsWith(QStringLiteral("还有 2 条")));
        QVERIFY(lines->height() >= lines->sizeHint().height());
        const QRect button = popup.findChild<QPushButton*>(QStringLiteral("Button1"))->geometry();
        QVERIFY(button.top() >= lines->geometry().bottom());
        QVERIFY(popup.rect().contains(button));
    }

    // The real notifier: an application-modal pop-up, answered by its two buttons.
    void popupNotifierAnswers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("snoozed");
        QTest::newRow("关闭") << "Button1" << false;
        QTest::newRow("5分钟后再提醒") << "Button2" << true;
    }
    void popupNotifierAnswers() {
        QFETCH(QString, button);
        QFETCH(bool, snoozed);
        PopupNotifier notifier(QDBusConnection(QStringLiteral("no bus")));
        std::optional<AlarmNotifier::Answer> answer;
        notifier.showAlarm(popupText(120), {QStringLiteral("阿青　草莓　09:20:30")},
                           [&answer](AlarmNotifier::Answer given) { answer = given; });
        AlarmPopup* popup = notifier.popup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->windowModality(), Qt::ApplicationModal);
        notifier.updateRows(
            {QStringLiteral("阿青　草莓　09:20:30"), QStringLiteral("小红　草莓　09:21:00")});
        QCOMPARE(popup->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("阿青　草莓　09:20:30\n小红　草莓　09:21:00"));
        popup->findChild<QPushButton*>(button)->click();
        QCOMPARE(answer, snoozed ? AlarmNotifier::Answer::Snoozed : AlarmNotifier::Answer::Closed);
        QTRY_VERIFY(!notifier.popup());
    }
};

QTEST_MAIN(TestAlarmTab)
#include "test_alarmtab.moc"
