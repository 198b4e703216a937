#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "ScopedTimeZone.h"
#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmPopup.h"
#include "alarm/AlarmTab.h"
#include "alarm/LazySoundPlayer.h"
#include "alarm/QtSoundPlayer.h"
#include "store/StealList.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/stat.h>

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

// Records each alarm with its rows and, while it "is up", runs what the test wants to happen
// meanwhile; then answers as the test chose.
class FakeNotifier final : public AlarmNotifier {
public:
    FakeNotifier(QStringList& shown, QList<QStringList>& rows, std::function<void()>& whileShown,
                 Answer& answer)
        : m_shown(shown)
        , m_rows(rows)
        , m_whileShown(whileShown)
        , m_answer(answer) {}
    Answer showAlarm(const QString& text, const QStringList& rows) override {
        m_shown.append(text);
        m_rows.append(rows);
        if (m_whileShown)
            m_whileShown();
        return m_answer;
    }
    void updateRows(const QStringList& rows) override { m_rows.last() = rows; }

private:
    QStringList& m_shown;
    QList<QStringList>& m_rows;
    std::function<void()>& m_whileShown;
    Answer& m_answer;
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
    QList<QStringList> m_popupRows;
    std::function<void()> m_whileShown;
    AlarmNotifier::Answer m_answer = AlarmNotifier::Answer::Closed;
    std::unique_ptr<AlarmTab> m_tab;

    std::unique_ptr<AlarmTab> makeTab(const Database& database,
                                      std::unique_ptr<SoundPlayer> sound = nullptr) {
        if (!sound)
            sound = std::make_unique<FakeSound>(m_played);
        return std::make_unique<AlarmTab>(
            database, m_clock, m_dialogs, std::move(sound),
            std::make_unique<FakeNotifier>(m_popups, m_popupRows, m_whileShown, m_answer));
    }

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

    void addRipening(qint64 secondsAhead, const QString& tag = QStringLiteral("阿青"),
                     const Database* database = nullptr) {
        StealList(database ? *database : *m_database)
            .addFromStealTime(tag, QStringLiteral("草莓"), m_clock.now().addSecs(secondsAhead));
    }

    // Ticks once a second for `seconds` seconds, as the timer would.
    void tickFor(qint64 seconds) {
        for (qint64 tick = 0; tick < seconds; ++tick) {
            m_clock.advanceSecs(1);
            m_tab->countDown();
        }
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
        m_popupRows.clear();
        m_whileShown = nullptr;
        m_answer = AlarmNotifier::Answer::Closed;
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tendrilo"),
                  QStringLiteral("Tendrilo"))
            .clear();
        m_tab = makeTab(*m_database);
    }
    void cleanup() {
        QVERIFY(m_dialogs.allUsed());
        m_tab.reset();
        m_database.reset();
    }

    void settingUpAndReady() {
        // At first start the shipped sound is chosen, so "完成设置" works at once.
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Button15", "Button12"}));
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("120"));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), AlarmTab::shippedSound());
        QVERIFY(control<QLineEdit>("Edit11")->isReadOnly());

        control<QCheckBox>("CheckBox1")->click();
        const QStringList ready{"CheckBox1", "Edit10",   "Edit11",
                                "Button11",  "Button15", "Button12"};
        QCOMPARE(enabledControls(), ready);

        m_dialogs.queueFileName(QString()); // cancelled: nothing changes
        control<QPushButton>("Button11")->click();
        QCOMPARE(enabledControls(), ready);
        QCOMPARE(control<QLineEdit>("Edit11")->text(), AlarmTab::shippedSound());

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
        QCOMPARE(m_popupRows.at(0), QStringList{"阿青　草莓　09:20:30"});
        QCOMPARE(fired.at(0).at(0).toString(),
                 m_popups.at(0).trimmed() + "\n" + m_popupRows.at(0).at(0));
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

    void noRowAheadWaitsForOne() {
        addRipening(0);
        addRipening(-5);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        QCOMPARE(label3(), QStringLiteral("记录全部过期，无法开启闹钟"));
        QVERIFY(!timer("Timer1")->isActive());
        QCOMPARE(timer("Timer2")->interval(), 1000); // only watching the list
        QCOMPARE(enabledControls(), QStringList{"Button13"});
        tickFor(3);
        QCOMPARE(label3(), QStringLiteral("记录全部过期，无法开启闹钟"));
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
        // The chosen sound is kept: arming again needs no trip through the file dialog.
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Button15", "Button12", "Button13"}));

        control<QCheckBox>("CheckBox1")->click();
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12", "Button13"}));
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

    // A database that fails stops the alarm for good, with the reason, and unlocks the settings;
    // "完成设置" then starts afresh. Here another program removes the list's table while armed.
    void databaseFailureStopsTheAlarm() {
        addRipening(600);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        tickFor(1);
        Database other(m_database->path());
        other.run(QStringLiteral("drop table tqls"));
        tickFor(1);

        const QStringList errors = m_dialogs.texts(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.at(0).startsWith(QStringLiteral("闹钟已停止：")), qPrintable(errors.at(0)));
        QVERIFY2(errors.at(0).contains(QStringLiteral("tqls")), qPrintable(errors.at(0)));
        QCOMPARE(label3(), QStringLiteral("闹钟已关闭..."));
        QVERIFY(!timer("Timer1")->isActive());
        QVERIFY(!timer("Timer2")->isActive());
        QCOMPARE(enabledControls(), (QStringList{"CheckBox1", "Edit10", "Edit11", "Button11",
                                                 "Button15", "Button12", "Button13"}));
        tickFor(600);
        QCOMPARE(m_popups.size(), 0);

        other.run(QStringLiteral("CREATE TABLE tqls (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "playerid TEXT NOT NULL, gsname TEXT NOT NULL, "
                                 "tqtime TEXT NOT NULL, alltime INTEGER NOT NULL)"));
        addRipening(300);
        control<QPushButton>("Button12")->click();
        QVERIFY(timer("Timer1")->isActive());
        m_tab->armAlarm();
        m_tab->countDown();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 0 天 0 小时 3 分 0 秒后 "));
        QCOMPARE(m_dialogs.texts(QStringLiteral("error")).size(), 1);
    }

    // The alarm instant is an instant: a change of the system's zone while armed, or a
    // daylight-saving switch, leaves the ring at the real ripening less the warning seconds.
    void zoneChangeWhileArmed_data() {
        QTest::addColumn<QByteArray>("armedIn");
        QTest::addColumn<QByteArray>("ringsIn");
        QTest::addColumn<QDateTime>("armedAt");
        const QDateTime march(QDate(2024, 3, 1), QTime(1, 15, 30), Qt::UTC);
        QTest::newRow("+8 to +7") << QByteArray("Asia/Shanghai") << QByteArray("Asia/Bangkok")
                                  << march;
        QTest::newRow("+9 to +10")
            << QByteArray("Asia/Tokyo") << QByteArray("Australia/Brisbane") << march;
        // 01:55 in Berlin, five minutes before the clocks go forward.
        QTest::newRow("daylight saving starts")
            << QByteArray("Europe/Berlin") << QByteArray("Europe/Berlin")
            << QDateTime(QDate(2024, 3, 31), QTime(0, 55), Qt::UTC);
    }
    void zoneChangeWhileArmed() {
        QFETCH(QByteArray, armedIn);
        QFETCH(QByteArray, ringsIn);
        QFETCH(QDateTime, armedAt);
        const ScopedTimeZone armingZone(armedIn);
        m_clock.set(armedAt);
        addRipening(600);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        const ScopedTimeZone ringingZone(ringsIn);
        tickFor(479);
        QCOMPARE(shownCount(), 1);
        QCOMPARE(m_popups.size(), 0);
        tickFor(1);
        QCOMPARE(m_popups.size(), 1);
        m_tab->armAlarm();
        tickFor(3600);
        QCOMPARE(m_popups.size(), 1);
    }

    // Every change to the list, from this program or another, chooses the target again by the
    // rule of the first arming, at the next tick.
    void followsTheList_data() {
        QTest::addColumn<QList<qint64>>("rows");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("ringsAfter"); // seconds after the change; -1: no ring
        QTest::newRow("target deleted") << QList<qint64>{300, 900} << "delete first"
                                        << "下次提示将在 0 天 0 小时 12 分 59 秒后 " << qint64(779);
        QTest::newRow("list cleared") << QList<qint64>{300, 900} << "clear"
                                      << "记录全部过期，无法开启闹钟" << qint64(-1);
        QTest::newRow("earlier row added")
            << QList<qint64>{900} << "add 400"
            << "下次提示将在 0 天 0 小时 4 分 40 秒后 " << qint64(280);
        QTest::newRow("row added after all expired")
            << QList<qint64>{-60} << "add 400"
            << "下次提示将在 0 天 0 小时 4 分 40 秒后 " << qint64(280);
        QTest::newRow("row added by another program")
            << QList<qint64>{900} << "other adds 400"
            << "下次提示将在 0 天 0 小时 4 分 40 秒后 " << qint64(280);
        QTest::newRow("refresh keeps the target")
            << QList<qint64>{300, 900} << "refresh"
            << "下次提示将在 0 天 0 小时 2 分 59 秒后 " << qint64(179);
    }
    void followsTheList() {
        QFETCH(QList<qint64>, rows);
        QFETCH(QString, change);
        QFETCH(QString, shown);
        QFETCH(qint64, ringsAfter);
        for (qint64 ahead : rows)
            addRipening(ahead);
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        m_clock.advanceSecs(1);
        const StealList list(*m_database);
        if (change == "delete first")
            list.deleteRow(list.storeRows().front().id);
        else if (change == "clear")
            list.clear();
        else if (change == "add 400")
            addRipening(400);
        else if (change == "refresh")
            list.refresh(m_clock.now());
        else {
            const Database other(m_database->path());
            addRipening(400, QStringLiteral("阿青"), &other);
        }
        m_tab->countDown();
        QCOMPARE(label3(), shown);
        if (ringsAfter < 0) {
            tickFor(1200);
            QCOMPARE(m_popups.size(), 0);
            return;
        }
        tickFor(ringsAfter - 1);
        QCOMPARE(m_popups.size(), 0);
        tickFor(1);
        QCOMPARE(m_popups.size(), 1);
    }

    // The pop-up names what ripens: the rows of the target's second, those within the warning
    // seconds after it, and those that come due while it is open; "5分钟后再提醒" rings again
    // for the same rows five minutes later.
    void popupNamesTheRowsAndSnoozes() {
        addRipening(300, QStringLiteral("小红"));
        addRipening(300, QStringLiteral("阿青"));
        addRipening(400, QStringLiteral("小明")); // within 120 s of the target
        addRipening(500, QStringLiteral("小刚")); // beyond: its own alarm
        setUpAndFinish(QStringLiteral("120"));
        m_tab->armAlarm();
        m_whileShown = [this] {
            if (m_popups.size() != 1)
                return;
            tickFor(30);                              // now +210: rows up to +330 are due
            addRipening(100, QStringLiteral("阿花")); // +310
            m_tab->countDown();
        };
        m_answer = AlarmNotifier::Answer::Snoozed;
        tickFor(180);

        const QStringList named{"小红　草莓　09:20:30", "阿青　草莓　09:20:30",
                                "阿花　草莓　09:20:40", "小明　草莓　09:22:10"};
        QCOMPARE(m_popups.size(), 1);
        QCOMPARE(m_popupRows.at(0), named);

        m_answer = AlarmNotifier::Answer::Closed;
        m_tab->armAlarm(); // now +210: "小刚" at +500 rings at +380, the snooze at +510
        tickFor(170);
        QCOMPARE(m_popups.size(), 2);
        QCOMPARE(m_popupRows.at(1), QStringList{"小刚　草莓　09:23:50"});
        m_tab->armAlarm();
        tickFor(129);
        QCOMPARE(m_popups.size(), 2);
        tickFor(1);
        QCOMPARE(m_popups.size(), 3);
        QCOMPARE(m_popupRows.at(2), named);
        m_tab->armAlarm();
        tickFor(600);
        QCOMPARE(m_popups.size(), 3);
    }

    // The settings outlive the program; an alarm left on is armed again at the next start and
    // lists once what ripened while the program was closed.
    void settingsAndRearmAtStart() {
        addRipening(900);
        setUpAndFinish(QStringLiteral("90"));
        m_tab->armAlarm();
        m_tab.reset(); // the program closes

        addRipening(60, QStringLiteral("小红"));
        m_clock.advanceSecs(600);
        m_tab = makeTab(*m_database);
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("90"));
        QCOMPARE(control<QLineEdit>("Edit11")->text(), soundFile);
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(timer("Timer1")->isActive());
        QCOMPARE(enabledControls(), QStringList{"Button13"});

        m_clock.advanceSecs(1);
        m_tab->armAlarm();
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")),
                 QStringList{"程序关闭期间已成熟：\n小红　草莓　2024/3/1 09:16:30"});
        m_tab->countDown();
        QCOMPARE(label3(), QStringLiteral("下次提示将在 0 天 0 小时 3 分 29 秒后 "));

        control<QPushButton>("Button13")->click();
        m_tab = makeTab(*m_database);
        QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!timer("Timer1")->isActive());
        QCOMPARE(control<QLineEdit>("Edit10")->text(), QStringLiteral("90"));
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")).size(), 1);
    }

    // A sound file that never answers (a named pipe) neither blocks the window nor the
    // countdown; after two seconds the shipped sound plays in its place.
    void soundThatNeverAnswersKeepsTicking() {
        const QString pipe = m_dir.filePath(QStringLiteral("x.wav"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        m_tab = makeTab(*m_database, std::make_unique<LazySoundPlayer>(AlarmTab::shippedSound()));
        addRipening(900);
        control<QCheckBox>("CheckBox1")->click();
        m_dialogs.queueFileName(pipe);
        control<QPushButton>("Button11")->click();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("did not answer in time.*x\\.wav")));
        control<QPushButton>("Button15")->click(); // returns at once
        control<QPushButton>("Button12")->click();
        m_tab->armAlarm();
        QSignalSpy ticks(timer("Timer2"), &QTimer::timeout);
        QTest::qWait(QtSoundPlayer::ReadTimeoutMs + 500);
        QVERIFY2(ticks.size() >= 2, QByteArray::number(ticks.size()).constData());
        QVERIFY(timer("Timer2")->isActive());
    }

    void popupSitsInTheScreenCorner() {
        AlarmPopup popup(popupText(QStringLiteral("120")));
        QVERIFY(!popup.findChild<QLabel*>(QStringLiteral("Label2"))->isVisibleTo(&popup));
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
