#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "alarm/AlarmTab.h"
#include "store/StealList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

const QString soundFile = QStringLiteral("/tmp/chime.wav");
const QString countdownPrefix = QStringLiteral("下次提示将在 ");

class FakeSound final : public SoundPlayer {
public:
    explicit FakeSound(QStringList& played)
        : m_played(played) {}
    void play(const QString& path) override { m_played.append(path); }

private:
    QStringList& m_played;
};

// Records each alarm and, while it "is up", runs what the test wants to happen meanwhile.
class FakeNotifier final : public AlarmNotifier {
public:
    explicit FakeNotifier(QStringList& shown, std::function<void()>& whileShown)
        : m_shown(shown)
        , m_whileShown(whileShown) {}
    void showAlarm(const QString& text) override {
        m_shown.append(text);
        if (m_whileShown)
            m_whileShown();
    }

private:
    QStringList& m_shown;
    std::function<void()>& m_whileShown;
};

} // namespace

class TestAlarmTab : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    QStringList m_played;
    QStringList m_popups;
    std::function<void()> m_whileShown;
    std::unique_ptr<AlarmTab> m_tab;

    template <typename T> T* control(const char* name) const {
        return namedChild<T>(m_tab.get(), QString::fromLatin1(name));
    }
    QTimer* timer(const char* name) const { return control<QTimer>(name); }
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

    void addRipening(qint64 secondsAhead) {
        StealList(*m_database)
            .addFromStealTime(QStringLiteral("阿青"), QStringLiteral("草莓"),
                              m_clock.now().addSecs(secondsAhead));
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

    qint64 shownCount() const {
        // The test only reads back counts under one minute: "... 0 分 s 秒后 ".
        const QString text = label3();
        const qsizetype end = text.lastIndexOf(QStringLiteral(" 秒后"));
        const qsizetype start = text.lastIndexOf(QStringLiteral("分 "), end) + 2;
        return text.mid(start, end - start).toLongLong();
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
        m_popups.clear();
        m_whileShown = nullptr;
        m_tab = std::make_unique<AlarmTab>(*m_database, m_clock, m_dialogs,
                                           std::make_unique<FakeSound>(m_played),
                                           std::make_unique<FakeNotifier>(m_popups, m_whileShown));
    }
    void cleanup() {
        QVERIFY(m_dialogs.allUsed());
        m_tab.reset();
        m_database.reset();
    }

    void settingUpAndReady() {
        QCOMPARE(enabledControls(), QStringList{"CheckBox1"});
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("120"));
        QVERIFY(control<QLineEdit>("Edit11")->isReadOnly());

        control<QCheckBox>("CheckBox1")->click();
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11"}));

        m_dialogs.queueFileName(QString()); // cancelled: nothing changes
        control<QPushButton>("Button11")->click();
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11"}));

        chooseSound();
        QCOMPARE(m_dialogs.lastFilter(), QStringLiteral("音频文件 (*.wav)"));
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
        QVERIFY(!timer("Timer1")->isActive());
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12"}));
    }

    // Arming, counting, ringing and re-arming on the next row, with the texts the user sees.
    void armsCountsRingsAndRearms() {
        addRipening(300); // announced at +180
        addRipening(-60); // already ripe: never chosen
        addRipening(900); // the next one, announced at +780
        QSignalSpy fired(m_tab.get(), &AlarmTab::fired);
        setUpAndFinish(QStringLiteral("0120"));

        QCOMPARE(enabledControls(), QStringList{"Button13"});
        QVERIFY(timer("Timer1")->isActive());
        QCOMPARE(timer("Timer1")->interval(), 1000);
        QVERIFY(!timer("Timer2")->isActive());

        m_clock.advanceSecs(1);
        m_tab->armAlarm();
        QVERIFY(!timer("Timer1")->isActive());
        QVERIFY(timer("Timer2")->isActive());
        QCOMPARE(enabledControls(), QStringList{"Button13"});

        m_clock.advanceSecs(1);
        m_tab->countDown();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 0 天 0 小时 2 分 58 秒后 "));
        QCOMPARE(m_popups.size(), 0);

        // While the pop-up is up, ticks show the count below zero and never ring again.
        QStringList textsWhileShown;
        m_whileShown = [&] {
            QCOMPARE(enabledControls(), QStringList{"Button13"});
            QVERIFY(timer("Timer2")->isActive());
            for (int tick = 0; tick < 61; ++tick) {
                m_clock.advanceSecs(1);
                m_tab->countDown();
            }
            textsWhileShown.append(label3());
        };
        m_clock.advanceSecs(178); // the instant itself
        m_tab->countDown();

        QCOMPARE(m_popups, QStringList{QStringLiteral(" 0120秒钟后，有好友的果实要成熟了！  ")});
        QCOMPARE(m_played, QStringList{soundFile});
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.at(0).at(0).toString(), m_popups.at(0));
        QCOMPARE(textsWhileShown, QStringList{"下次提示将在 0 天 0 小时 -1 分 -1 秒后 "});

        // Closed: arming again a second later, on the row after the announced one.
        QVERIFY(timer("Timer1")->isActive());
        QVERIFY(!timer("Timer2")->isActive());
        m_clock.advanceSecs(1);
        m_tab->armAlarm();
        m_tab->countDown();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 0 天 0 小时 8 分 58 秒后 "));
        QCOMPARE(m_popups.size(), 1);
    }

    void noRowAheadStopsWithMessage() {
        addRipening(0);
        addRipening(-5);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        QCOMPARE(label3(), QStringLiteral("记录全部过期，无法开启闹钟"));
        QVERIFY(!timer("Timer1")->isActive());
        QVERIFY(!timer("Timer2")->isActive());
        QCOMPARE(enabledControls(), QStringList{"Button13"});
    }

    void rowsOnlyWithinWarningCountTowardsTheFallback() {
        addRipening(100);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        m_tab->countDown();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 9999 天 23 小时 58 分 0 秒后 "));
    }

    void cancelThenSetUpAgain() {
        addRipening(600);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        control<QPushButton>("Button13")->click();

        QCOMPARE(label3(), QStringLiteral("闹钟已关闭..."));
        QVERIFY(!timer("Timer1")->isActive());
        QVERIFY(!timer("Timer2")->isActive());
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Button13"}));

        control<QCheckBox>("CheckBox1")->click();
        QCOMPARE(enabledControls(),
                 (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11", "Button13"}));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), soundFile);
    }

    void cancelWhileArming() {
        setUpAndFinish(QStringLiteral("120"));
        control<QPushButton>("Button13")->click();
        QVERIFY(!timer("Timer1")->isActive());
        QCOMPARE(label3(), QStringLiteral("闹钟已关闭..."));
    }

    // The count follows the clock: a jump between two ticks neither delays nor advances the
    // alarm, and a tick after the instant rings at once.
    void clockJumpsBetweenTicks_data() {
        QTest::addColumn<qint64>("jump");
        QTest::addColumn<qint64>("shownAfterJump");
        QTest::addColumn<bool>("ringsAtJump");
        QTest::newRow("30 s forward, still before the instant")
            << qint64(30) << qint64(28) << false;
        QTest::newRow("30 s forward, past the instant") << qint64(90) << qint64(-32) << true;
    }
    void clockJumpsBetweenTicks() {
        addRipening(180); // instant at +60 with W = 120
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        m_clock.advanceSecs(1);
        m_tab->countDown();
        QCOMPARE(shownCount(), 59);

        QFETCH(qint64, jump);
        QFETCH(qint64, shownAfterJump);
        QFETCH(bool, ringsAtJump);
        m_clock.advanceSecs(jump + 1);
        m_tab->countDown();
        QCOMPARE(shownCount(), shownAfterJump);
        QCOMPARE(m_popups.size(), ringsAtJump ? 1 : 0);
        if (ringsAtJump)
            return;

        m_clock.set(m_clock.now().addSecs(shownAfterJump - 1).addMSecs(999));
        m_tab->countDown();
        QCOMPARE(m_popups.size(), 0);
        m_clock.advanceMSecs(1);
        m_tab->countDown();
        QCOMPARE(shownCount(), 0);
        QCOMPARE(m_popups.size(), 1);
    }

    // Ticks land when the shown count changes, the last one on the instant.
    void countdownTimerAimsAtTheInstant() {
        addRipening(130);
        setUpAndFinish(QStringLiteral("120"));
        m_clock.advanceMSecs(1250);
        m_tab->armAlarm();
        QCOMPARE(timer("Timer2")->interval(), 750);
        m_clock.advanceMSecs(750);
        m_tab->countDown();
        QCOMPARE(timer("Timer2")->interval(), 1000);
    }

    void databaseErrorUnlocksSettings() {
        const QString notADatabase = m_dir.filePath(QStringLiteral("broken.db"));
        QFile file(notADatabase);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no database, only text of some length");
        file.close();
        const Database broken(notADatabase);
        QVERIFY(!broken.isOpen());
        AlarmTab tab(broken, m_clock, m_dialogs, std::make_unique<FakeSound>(m_played),
                     std::make_unique<FakeNotifier>(m_popups, m_whileShown));
        m_tab.reset();

        tab.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->click();
        m_dialogs.queueFileName(soundFile);
        tab.findChild<QPushButton*>(QStringLiteral("Button11"))->click();
        tab.findChild<QPushButton*>(QStringLiteral("Button12"))->click();
        tab.armAlarm();

        QCOMPARE(m_dialogs.texts(QStringLiteral("error")), QStringList{broken.openError()});
        QVERIFY(!tab.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!tab.findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        for (const char* name :
             {"CheckBox1", "Edit10", "Edit11", "Button11", "Button15", "Button12", "Button13"})
            QVERIFY2(tab.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
    }

    void popupSitsInTheScreenCorner() {
        AlarmPopup popup(popupText(QStringLiteral("120")));
        QCOMPARE(popup.objectName(), QStringLiteral("TForm2"));
        QVERIFY(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral(" 120秒钟后，有好友的果实要成熟了！  "));
        popup.show();
        const QRect screen = popup.screen()->geometry();
        QCOMPARE(popup.frameGeometry().bottomRight(), screen.bottomRight());
        QCOMPARE(popup.size(), QSize(406, 163));

        popup.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestAlarmTab)
#include "test_alarmtab.moc"
