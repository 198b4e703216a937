#include "FakeClock.h"
#include "FakeNotifier.h"
#include "FakeSound.h"
#include "ScopedTimeZone.h"
#include "alarm/AlarmClock.h"
#include "common/UserSettings.h"
#include "store/Database.h"
#include "store/StealList.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace tendrilo;
using namespace tendrilo::test;

namespace {

const QString soundFile = QStringLiteral("/tmp/chime.ogg");

} // namespace

class TestAlarmClock : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    FakeClock m_clock;
    QStringList m_played;
    Shown m_shown;
    std::unique_ptr<AlarmClock> m_alarm;
    QString m_status;
    QStringList m_stops;
    QList<QStringList> m_missed;

    QString path() const { return m_dir.filePath(QStringLiteral("alarm.db")); }

    void makeAlarm() {
        m_alarm = std::make_unique<AlarmClock>(*m_database, m_clock,
                                               std::make_unique<FakeSound>(m_played),
                                               std::make_unique<FakeNotifier>(m_shown));
        connect(m_alarm.get(), &AlarmClock::statusChanged, this,
                [this](const QString& text) { m_status = text; });
        connect(m_alarm.get(), &AlarmClock::stopped, this,
                [this](const QString& reason) { m_stops.append(reason); });
        connect(m_alarm.get(), &AlarmClock::missed, this,
                [this](const QStringList& lines) { m_missed.append(lines); });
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
            m_alarm->update();
        }
    }

    // Arms with `warning` and lets the arming second pass.
    void armAndWait(const QString& warning) {
        QVERIFY(m_alarm->arm(warning));
        tickFor(1);
    }

    void answer(AlarmNotifier::Answer answer) {
        QVERIFY(m_shown.answered);
        std::exchange(m_shown.answered, {})(answer);
    }

    qint64 shownCount() const {
        // Only counts under one minute are read back: "下次提示将在 s秒后：…"; -1 for others.
        static const QRegularExpression seconds(QStringLiteral("^下次提示将在 (\\d+)秒后"));
        const QRegularExpressionMatch match = seconds.match(m_status);
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        QFile::remove(path());
        m_database = std::make_unique<Database>(path());
        QVERIFY2(m_database->isOpen(), qPrintable(m_database->openError()));
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
        m_played.clear();
        m_shown = Shown();
        m_status.clear();
        m_stops.clear();
        m_missed.clear();
        UserSettings().clear();
        makeAlarm();
        m_alarm->setSoundFile(soundFile);
    }
    void cleanup() {
        m_alarm.reset();
        m_database.reset();
    }

    // Arming, counting, ringing and re-arming on the next row, with the texts the user sees.
    void armsCountsRingsAndRearms() {
        addRipening(300); // announced at +180
        addRipening(-60); // already ripe: never chosen
        addRipening(900); // the next one, announced at +780
        QSignalSpy rang(m_alarm.get(), &AlarmClock::rang);
        QVERIFY(m_alarm->arm(QStringLiteral("0120")));
        m_alarm->update();
        QCOMPARE(m_status, QString()); // the arming waits a second
        tickFor(2);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 2分58秒后：阿青 的 草莓（09:20:30）"));

        tickFor(178); // the instant itself
        QCOMPARE(m_shown.texts, QStringList{" 2分钟后成熟：  "});
        QCOMPARE(m_shown.rows.at(0), QStringList{"阿青　草莓　09:20:30"});
        QCOMPARE(m_played, QStringList{soundFile});
        QCOMPARE(rang.size(), 1);
        QCOMPARE(rang.at(0).at(0).toString(),
                 QStringLiteral("2分钟后成熟：\n阿青　草莓　09:20:30"));

        // While the message is up, the count stays at zero and it never rings again.
        tickFor(61);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 0秒后：阿青 的 草莓（09:20:30）"));
        QCOMPARE(m_shown.texts.size(), 1);

        // Closed: arming again a second later, on the row after the announced one.
        answer(AlarmNotifier::Answer::Closed);
        tickFor(1);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 8分58秒后：阿青 的 草莓（09:30:30）"));
        QCOMPARE(m_shown.texts.size(), 1);
    }

    void noRowAheadWaitsForOne() {
        addRipening(0);
        addRipening(-5);
        armAndWait(QStringLiteral("120"));
        QCOMPARE(m_status, QStringLiteral("记录全部过期，无法开启闹钟"));
        tickFor(3);
        QCOMPARE(m_status, QStringLiteral("记录全部过期，无法开启闹钟"));
        addRipening(400);
        tickFor(1);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 4分39秒后：阿青 的 草莓（09:22:14）"));
    }

    // An empty list is not an expired one: the status says what to do.
    void emptyListAsksForARow() {
        armAndWait(QStringLiteral("120"));
        QCOMPARE(m_status, QStringLiteral("偷取顺序表中没有记录，请先加入作物"));
        addRipening(400);
        tickFor(1);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 4分39秒后：阿青 的 草莓（09:22:11）"));
    }

    void rowsOnlyWithinWarningCountTowardsTheFallback() {
        addRipening(100);
        armAndWait(QStringLiteral("120"));
        QCOMPARE(m_status, QStringLiteral("下次提示将在 9999天23小时58分后"));
    }

    void unusableWarningDoesNotArm() {
        QVERIFY(!m_alarm->arm(QString()));
        QVERIFY(!m_alarm->arm(QStringLiteral("2147483648")));
        QVERIFY(!m_alarm->isArmed());
    }

    // The count follows the clock: a jump between two ticks neither delays nor advances the
    // alarm, and a tick after the instant rings at once.
    void clockJumpsBetweenTicks_data() {
        QTest::addColumn<qint64>("jump");
        QTest::addColumn<qint64>("shownAfterJump");
        QTest::addColumn<bool>("ringsAtJump");
        QTest::newRow("30 s forward, still before the instant")
            << qint64(30) << qint64(28) << false;
        // The ring is up: the count stays at zero instead of going below.
        QTest::newRow("90 s forward, past the instant") << qint64(90) << qint64(0) << true;
    }
    void clockJumpsBetweenTicks() {
        addRipening(181); // instant at +61 with W = 120
        armAndWait(QStringLiteral("120"));
        tickFor(1);
        QCOMPARE(shownCount(), 59);

        QFETCH(qint64, jump);
        QFETCH(qint64, shownAfterJump);
        QFETCH(bool, ringsAtJump);
        m_clock.advanceSecs(jump + 1);
        m_alarm->update();
        QCOMPARE(shownCount(), shownAfterJump);
        QCOMPARE(m_shown.texts.size(), ringsAtJump ? 1 : 0);
        if (ringsAtJump)
            return;
        m_clock.set(m_clock.now().addSecs(shownAfterJump - 1).addMSecs(999));
        m_alarm->update();
        QCOMPARE(m_shown.texts.size(), 0);
        m_clock.advanceMSecs(1);
        m_alarm->update();
        QCOMPARE(shownCount(), 0);
        QCOMPARE(m_shown.texts.size(), 1);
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
        addRipening(601);
        armAndWait(QStringLiteral("120"));
        const ScopedTimeZone ringingZone(ringsIn);
        tickFor(479);
        QCOMPARE(shownCount(), 1);
        QCOMPARE(m_shown.texts.size(), 0);
        tickFor(1);
        QCOMPARE(m_shown.texts.size(), 1);
    }

    // Every change to the list, from this program or another, plans again; a row whose alarm
    // moment has passed unrung rings whatever changes around it.
    void followsTheList_data() {
        QTest::addColumn<QList<qint64>>("rows");
        QTest::addColumn<QString>("change");
        QTest::addColumn<qint64>("ringsAfter"); // seconds after the change; -1: no ring
        QTest::addColumn<QStringList>("named");
        QTest::newRow("target deleted") << QList<qint64>{301, 901} << "delete first" << qint64(780)
                                        << QStringList{"阿青　草莓　09:30:31"};
        QTest::newRow("list cleared")
            << QList<qint64>{301, 901} << "clear" << qint64(-1) << QStringList();
        QTest::newRow("earlier row added") << QList<qint64>{901} << "add 400" << qint64(280)
                                           << QStringList{"小红　草莓　09:22:11"};
        QTest::newRow("row added by another program")
            << QList<qint64>{901} << "other adds 400" << qint64(280)
            << QStringList{"小红　草莓　09:22:11"};
        QTest::newRow("row added after its alarm moment rings at once")
            << QList<qint64>{301} << "add late" << qint64(0) << QStringList{"小红　草莓　09:17:51"};
        QTest::newRow("refresh keeps the target")
            << QList<qint64>{301, 901} << "refresh" << qint64(180)
            << QStringList{"阿青　草莓　09:20:31"};
    }
    void followsTheList() {
        QFETCH(QList<qint64>, rows);
        QFETCH(QString, change);
        QFETCH(qint64, ringsAfter);
        QFETCH(QStringList, named);
        for (qint64 ahead : rows)
            addRipening(ahead);
        armAndWait(QStringLiteral("120"));
        const StealList list(*m_database);
        if (change == "delete first")
            list.deleteRow(list.storeRows().front().id);
        else if (change == "clear")
            list.clear();
        else if (change == "add 400")
            addRipening(400, QStringLiteral("小红"));
        else if (change == "add late") {
            tickFor(30);
            addRipening(110, QStringLiteral("小红")); // due at +21, added at +31
        } else if (change == "refresh")
            list.refresh(m_clock.now());
        else {
            const Database other(path());
            addRipening(400, QStringLiteral("小红"), &other);
        }
        m_alarm->update();
        if (ringsAfter < 0) {
            QCOMPARE(m_status, QStringLiteral("偷取顺序表中没有记录，请先加入作物"));
            tickFor(1200);
            QCOMPARE(m_shown.texts.size(), 0);
            return;
        }
        tickFor(ringsAfter - 1);
        QCOMPARE(m_shown.texts.size(), ringsAfter == 0 ? 1 : 0);
        tickFor(1);
        QCOMPARE(m_shown.texts.size(), 1);
        QCOMPARE(m_shown.rows.at(0), named);
    }

    // Another program writes every 0.2 s around the alarm moment (the command line, a second
    // window), and the alarm looks at any moment, on its instant or not: it still rings once,
    // naming its row.
    void writesAroundTheAlarmMoment_data() {
        QTest::addColumn<qint64>("phaseMs");
        QTest::addColumn<int>("warning");
        QTest::newRow("looks on the instant") << qint64(0) << 120;
        QTest::newRow("looks 70 ms off it") << qint64(70) << 120;
        QTest::newRow("warning 0") << qint64(0) << 0;
        QTest::newRow("warning 0, 70 ms off") << qint64(70) << 0;
    }
    void writesAroundTheAlarmMoment() {
        QFETCH(qint64, phaseMs);
        QFETCH(int, warning);
        addRipening(135);
        addRipening(900, QStringLiteral("小红"));
        armAndWait(QString::number(warning));
        const Database other(path());
        m_clock.set(m_clock.now().addSecs(134 - warning - 5).addMSecs(phaseMs));
        for (int step = 0; step < 50; ++step) {
            m_clock.advanceMSecs(200);
            other.run(QStringLiteral("insert into player (player) values ('x')"));
            m_alarm->update();
        }
        QCOMPARE(m_shown.texts, QStringList{warning > 0 ? QStringLiteral(" 2分钟后成熟：  ")
                                                        : QStringLiteral(" 已经成熟：  ")});
        QCOMPARE(m_shown.rows.at(0), QStringList{"阿青　草莓　09:17:45"});

        // A row that comes due while the message is up joins it; the lines still read as at
        // the ring, in step with its message.
        const QDateTime later = m_clock.now().addSecs(1 + warning); // due a second from now
        addRipening(1 + warning, QStringLiteral("小明"));
        tickFor(3);
        QCOMPARE(m_shown.rows.at(0), (QStringList{"阿青　草莓　09:17:45",
                                                  QStringLiteral("小明　草莓　") +
                                                      later.toString(QStringLiteral("HH:mm:ss"))}));
    }

    // A late ring (the process was stopped, the machine slept) names its target, every row
    // that came due meanwhile and those within the warning seconds; the ripe ones read so.
    void lateRingNamesWhatCameDue() {
        addRipening(300, QStringLiteral("小红"));
        addRipening(400, QStringLiteral("阿青"));
        addRipening(700, QStringLiteral("小明")); // due at +580, within W of the late ring
        addRipening(900, QStringLiteral("小刚")); // beyond
        armAndWait(QStringLiteral("120"));
        m_clock.advanceSecs(600); // paused from +1 until +601
        m_alarm->update();
        QCOMPARE(m_shown.texts, QStringList{" 已经成熟：  "});
        QCOMPARE(m_shown.rows.at(0),
                 (QStringList{"小红　草莓　09:20:30　已成熟", "阿青　草莓　09:22:10　已成熟",
                              "小明　草莓　09:27:10"}));
        answer(AlarmNotifier::Answer::Closed);
        tickFor(178);
        QCOMPARE(m_shown.texts.size(), 1);
        tickFor(1);
        QCOMPARE(m_shown.rows.at(1), QStringList{"小刚　草莓　09:30:30"});
    }

    // The message names what ripens: the rows of the target's second, those within the
    // warning seconds after it, and those that come due while it is up; "5分钟后再提醒" rings
    // again for the same rows five minutes later, ripe by then.
    void namesTheRowsAndSnoozes() {
        addRipening(300, QStringLiteral("小红"));
        addRipening(300, QStringLiteral("阿青"));
        addRipening(400, QStringLiteral("小明")); // within 120 s of the target
        addRipening(500, QStringLiteral("小刚")); // beyond: its own alarm
        armAndWait(QStringLiteral("120"));
        tickFor(179);
        QCOMPARE(m_shown.texts.size(), 1);
        tickFor(30);                              // now +210
        addRipening(100, QStringLiteral("阿花")); // +310, added while the message is up
        tickFor(1);
        const QStringList named{"小红　草莓　09:20:30", "阿青　草莓　09:20:30",
                                "阿花　草莓　09:20:40", "小明　草莓　09:22:10"};
        QCOMPARE(m_shown.rows.at(0), named);

        answer(AlarmNotifier::Answer::Snoozed); // now +211: the snooze rings at +511
        tickFor(170);                           // "小刚" at +500 rings at +380
        QCOMPARE(m_shown.texts.size(), 2);
        QCOMPARE(m_shown.rows.at(1), QStringList{"小刚　草莓　09:23:50"});
        answer(AlarmNotifier::Answer::Closed);
        tickFor(129);
        QCOMPARE(m_shown.texts.size(), 2);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 1秒后：再次提醒"));
        tickFor(1);
        QCOMPARE(m_shown.texts.size(), 3);
        QCOMPARE(m_shown.texts.at(2), QStringLiteral(" 已经成熟：  "));
        QCOMPARE(m_shown.rows.at(2),
                 (QStringList{"小红　草莓　09:20:30　已成熟", "阿青　草莓　09:20:30　已成熟",
                              "阿花　草莓　09:20:40　已成熟", "小明　草莓　09:22:10　已成熟"}));
        answer(AlarmNotifier::Answer::Closed);
        tickFor(600);
        QCOMPARE(m_shown.texts.size(), 3);
    }

    // Another program deletes the database file or moves another over it: within a tick the
    // alarm follows the new file's rows, or stops with one message.
    void followsTheFile_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replaced") << true;
        QTest::newRow("deleted") << false;
    }
    void followsTheFile() {
        QFETCH(bool, replaced);
        addRipening(600, QStringLiteral("旧"));
        armAndWait(QStringLiteral("120"));
        tickFor(1);
        const QString otherPath = m_dir.filePath(QStringLiteral("other.db"));
        QFile::remove(otherPath);
        if (replaced) {
            {
                const Database other(otherPath);
                addRipening(300, QStringLiteral("新"), &other);
            }
            QCOMPARE(std::rename(QFile::encodeName(otherPath).constData(),
                                 QFile::encodeName(path()).constData()),
                     0);
        } else {
            QVERIFY(QFile::remove(path()));
        }
        tickFor(1);
        if (!replaced) {
            QCOMPARE(m_stops.size(), 1);
            QVERIFY2(m_stops.at(0).contains(QStringLiteral("已被删除")), qPrintable(m_stops.at(0)));
            QVERIFY(!m_alarm->isArmed());
            tickFor(900);
            QCOMPARE(m_shown.texts.size(), 0);
            QCOMPARE(m_stops.size(), 1);
            return;
        }
        QCOMPARE(m_status, QStringLiteral("下次提示将在 2分59秒后：新 的 草莓（09:20:32）"));
        tickFor(179);
        QCOMPARE(m_shown.rows, QList<QStringList>{{"新　草莓　09:20:32"}});
        QVERIFY(m_stops.isEmpty());
    }

    // A failing database stops the alarm for good, with the reason.
    void databaseFailureStops() {
        addRipening(600);
        armAndWait(QStringLiteral("120"));
        Database(path()).run(QStringLiteral("drop table tqls"));
        tickFor(1);
        QCOMPARE(m_stops.size(), 1);
        QVERIFY2(m_stops.at(0).contains(QStringLiteral("tqls")), qPrintable(m_stops.at(0)));
        QVERIFY(!m_alarm->isArmed());
        QVERIFY(!UserSettings().value(QStringLiteral("alarm/enabled")).toBool());
    }

    // The program ends (a quit, a logout, a kill: nothing is written at the end) with the
    // alarm on. The next start arms again and lists once each row that ripened after what was
    // named, never one a message named; a row whose alarm moment passed meanwhile rings.
    void missedAfterAnyEnd_data() {
        QTest::addColumn<bool>("ringing");
        QTest::newRow("ended while counting") << false;
        QTest::newRow("ended while the message was up") << true;
    }
    void missedAfterAnyEnd() {
        QFETCH(bool, ringing);
        const QDateTime start = m_clock.now();
        addRipening(200, QStringLiteral("小红"));
        addRipening(400, QStringLiteral("小明"));
        addRipening(4000, QStringLiteral("阿青"));
        armAndWait(QStringLiteral("90")); // rings at +110 for 小红 alone
        tickFor(ringing ? 110 : 100);
        QCOMPARE(m_shown.texts.size(), ringing ? 1 : 0);
        m_alarm.reset(); // nothing is saved on the way out that was not saved before
        m_shown = Shown();

        m_clock.set(start.addSecs(1901));
        addRipening(50, QStringLiteral("阿花")); // its alarm moment passed meanwhile
        makeAlarm();
        QCOMPARE(m_alarm->warningText(), QStringLiteral("90"));
        QCOMPARE(m_alarm->soundFile(), soundFile);
        QVERIFY(m_alarm->wasLeftOn());
        m_alarm->resume();
        tickFor(1);
        QStringList missed{"小红　草莓　2024/3/1 09:18:50", "小明　草莓　2024/3/1 09:22:10"};
        if (ringing)
            missed.removeFirst();
        QCOMPARE(m_missed, QList<QStringList>{missed});
        QCOMPARE(m_shown.rows, QList<QStringList>{{"阿花　草莓　09:48:01"}});
        answer(AlarmNotifier::Answer::Closed);

        // A quick restart lists nothing again.
        m_alarm.reset();
        m_clock.advanceSecs(5);
        makeAlarm();
        m_alarm->resume();
        tickFor(1);
        QCOMPARE(m_missed.size(), 1);
        QCOMPARE(m_status, QStringLiteral("下次提示将在 33分22秒后：阿青 的 草莓（10:22:10）"));

        // Cancelled, it stays off at the next start.
        m_alarm->cancel();
        makeAlarm();
        QVERIFY(!m_alarm->wasLeftOn());
    }

    // Which rows were named is kept row by row: a row written after a ring whose warning
    // seconds already covered its ripening still rings, once, in this run or after a restart;
    // a row a ring named stays quiet after a restart.
    void rowWrittenAfterACoveringRingRings_data() {
        QTest::addColumn<bool>("restart");
        QTest::newRow("same run") << false;
        QTest::newRow("after a restart") << true;
    }
    void rowWrittenAfterACoveringRingRings() {
        QFETCH(bool, restart);
        addRipening(300, QStringLiteral("小红")); // rings at +180, names up to +420
        armAndWait(QStringLiteral("120"));
        tickFor(179);
        QCOMPARE(m_shown.texts.size(), 1);
        answer(AlarmNotifier::Answer::Closed);
        tickFor(5);
        addRipening(300 - 185 + 89, QStringLiteral("阿青")); // 89 s after the one announced
        if (restart) {
            m_alarm.reset();
            makeAlarm();
            m_alarm->resume();
        }
        // Its alarm moment: 120 s before it, 84 s after it was written.
        tickFor(83);
        QCOMPARE(m_missed, QList<QStringList>());
        QCOMPARE(m_shown.texts.size(), 1);
        tickFor(1);
        QCOMPARE(m_shown.texts.size(), 2);
        QCOMPARE(m_shown.rows.at(1), QStringList{"阿青　草莓　09:21:59"});
        answer(AlarmNotifier::Answer::Closed);

        // Neither rings again, whatever the restarts.
        m_alarm.reset();
        makeAlarm();
        m_alarm->resume();
        tickFor(600);
        QCOMPARE(m_shown.texts.size(), 2);
        QCOMPARE(m_missed, QList<QStringList>());
    }

    // A snooze outlives the program: killed before its moment, the next start rings it at that
    // moment; started after it, at once; either way with its rows.
    void snoozeOutlivesTheProgram_data() {
        QTest::addColumn<qint64>("downFor");
        QTest::addColumn<qint64>("ringsAfter");
        QTest::newRow("back before its moment") << qint64(60) << qint64(239);
        QTest::newRow("back after its moment") << qint64(900) << qint64(0);
    }
    void snoozeOutlivesTheProgram() {
        QFETCH(qint64, downFor);
        QFETCH(qint64, ringsAfter);
        addRipening(300, QStringLiteral("小红"));
        addRipening(7200, QStringLiteral("阿青"));
        armAndWait(QStringLiteral("120"));
        tickFor(179);
        answer(AlarmNotifier::Answer::Snoozed); // rings again at +480
        m_alarm.reset();                        // killed: nothing written on the way out
        m_clock.advanceSecs(downFor);
        makeAlarm();
        m_alarm->resume();
        tickFor(1);
        if (ringsAfter > 0) {
            tickFor(ringsAfter - 1);
            QCOMPARE(m_shown.texts.size(), 1);
            tickFor(1);
        }
        QCOMPARE(m_shown.texts.size(), 2);
        QCOMPARE(m_shown.rows.at(1), QStringList{"小红　草莓　09:20:30　已成熟"});
        QCOMPARE(m_missed, QList<QStringList>());
        answer(AlarmNotifier::Answer::Closed);
        m_alarm.reset();
        makeAlarm();
        m_alarm->resume();
        tickFor(600);
        QCOMPARE(m_shown.texts.size(), 2);
    }

    // Between its moments the alarm sleeps: it wakes for the next one, at least once a minute
    // to look at the clock, and every second only while its countdown is on screen or its
    // message is up.
    void wakesOnlyForItsMoments() {
        auto* timer = m_alarm->findChild<QTimer*>();
        QVERIFY(timer);
        addRipening(3600);
        armAndWait(QStringLiteral("120"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 60 * 1000);
        m_alarm->setCountdownShown(true);
        QCOMPARE(timer->interval(), 1000);
        m_alarm->setCountdownShown(false);
        QCOMPARE(timer->interval(), 60 * 1000);
        m_clock.advanceSecs(3600 - 120 - 30 - 1);
        m_alarm->update();
        QCOMPARE(timer->interval(), 30 * 1000); // wakes on the alarm moment itself
        m_clock.advanceSecs(30);
        m_alarm->update();
        QCOMPARE(m_shown.texts.size(), 1);
        QCOMPARE(timer->interval(), 1000);
        answer(AlarmNotifier::Answer::Closed);
        m_alarm->cancel();
        QVERIFY(!timer->isActive());
    }

    // A write to the database file, by this program or another, is looked at when it happens,
    // not at the next wake.
    void fileChangeWakesTheAlarm() {
        addRipening(3600);
        armAndWait(QStringLiteral("120"));
        const QString before = m_status;
        const Database other(path());
        addRipening(600, QStringLiteral("小红"), &other);
        QTRY_COMPARE_WITH_TIMEOUT(
            m_status, QStringLiteral("下次提示将在 8分后：小红 的 草莓（09:25:31）"), 5000);
        QVERIFY(m_status != before);
    }

    // Hand-edited settings: a warning that is no use reads as 120, and the alarm is armed again.
    void unusableWarningInTheSettings_data() {
        QTest::addColumn<QString>("warning");
        QTest::newRow("negative") << "-30";
        QTest::newRow("absurd") << "99999999999";
        QTest::newRow("no number") << "soon";
    }
    void unusableWarningInTheSettings() {
        QFETCH(QString, warning);
        armAndWait(QStringLiteral("60"));
        m_alarm.reset();
        UserSettings().setValue(QStringLiteral("alarm/warningSeconds"), warning);
        addRipening(600);
        makeAlarm();
        QCOMPARE(m_alarm->warningText(), QStringLiteral("120"));
        m_alarm->resume();
        tickFor(1);
        QVERIFY(m_alarm->isArmed());
        QCOMPARE(m_status, QStringLiteral("下次提示将在 7分59秒后：阿青 的 草莓（09:25:31）"));
    }

    // A settings file that cannot be written: turning the alarm on or off says so.
    void unwritableSettingsAreReported() {
        const QString file = UserSettings().fileName();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be: even root cannot
        QSignalSpy notSaved(m_alarm.get(), &AlarmClock::settingsNotSaved);
        armAndWait(QStringLiteral("120"));
        QCOMPARE(notSaved.size(), 1);
        QCOMPARE(notSaved.at(0).at(0).toString(), file);
        m_alarm->cancel();
        QCOMPARE(notSaved.size(), 2);
        QVERIFY(QDir(file).removeRecursively());
    }
};

QTEST_GUILESS_MAIN(TestAlarmClock)
#include "test_alarmclock.moc"
