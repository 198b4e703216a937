/*
 * Drives the main window through its widgets, actions and tray icon, and checks what the user sees
 * and what reaches the database. init() opens a window before each test or data row; cleanup()
 * destroys it, closes leftover notices and demands that no error dialog was recorded. Widgets are
 * looked up by object name, so those names are part of what the tests fix. Time comes from a test
 * clock shared with the window and the alarm, which lets expected times be exact. Tests that care
 * about late building of tabs replace the window from init() with one they construct themselves.
 */
#include "OpenedPages.h"
#include "WindowTestBase.h"
#include "app/MainWindow.h"
#include "app/NoticeWindow.h"
#include "common/Links.h"
#include "growth/ForecastTab.h"
#include "growth/StealTimeTab.h"
#include "store/Database.h"
#include "store/StealList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QUrl>

using namespace tendrilo;
using namespace tendrilo::test;

class TestMainWindow : public WindowTestBase {
    Q_OBJECT

private:
    // Reads through a fresh StealList on the window's database, so the tests see what was really
    // stored and not what a tab displays.
    std::vector<ListRow> storedRows() const { return StealList(*m_database).storeRows(); }
    // Fills in the steal-time form and presses its calculate button, leaving a result that Button8
    // can add to the list. The kind has to be one the current mode offers: the picker holds crops
    // in farm mode and animals in pasture mode, so a test that has switched to pasture must switch
    // back before it asks for a crop.
    void calculateStealTime(const QString& kind, const QString& tag) {
        pick(child<QComboBox>(QStringLiteral("ComboBox2")), kind);
        child<QLineEdit>(QStringLiteral("Edit7"))->setText(QStringLiteral("1"));
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(tag);
        child<QPushButton>(QStringLiteral("Button5"))->click();
    }

    QString caption(const QString& name) { return captionOf(child<QWidget>(name)); }
    void trigger(const QString& action) { child<QAction>(action)->trigger(); }
    QTabWidget* tabs() { return child<QTabWidget>(QStringLiteral("PageControl1")); }
    QSystemTrayIcon* tray() { return child<QSystemTrayIcon>(QStringLiteral("TrayIcon1")); }
    // Notices are windows of their own, not children of the main window, so they are found among
    // the application's top-level widgets. Hidden ones are left out, because a closed window can
    // stay in that list until it is deleted. The result is a separate list, so a caller may close
    // notices while walking it.
    QList<NoticeWindow*> openNotices() {
        QList<NoticeWindow*> notices;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* notice = qobject_cast<NoticeWindow*>(window); notice && notice->isVisible())
                notices.append(notice);
        }
        return notices;
    }
    // Every caption the switch sets, in farm and in pasture mode.
    struct ModeCaption {
        // The strings are plain char pointers: the control name is decoded as Latin-1, the two
        // captions as UTF-8. An empty caption is an expectation too, namely that the control shows
        // no text in that mode.
        const char* control;
        const char* farm;
        const char* pasture;
    };
    // Built once on first use and shared by the checks. A caption that starts to depend on the
    // mode needs a row here, or verifyMode() will not notice when it is wrong. RadioButton10 has
    // no row because its caption stays the same in both modes, which modeSwitch() checks.
    static const QList<ModeCaption>& modeCaptions() {
        static const QList<ModeCaption> captions = {
            {"Label1", "选择种植作物：", "选择饲养动物："},
            {"Label2", "输入种植时间：", "输入饲养时间："},
            {"GroupBox1", "作物成熟表", "动物收获表"},
            {"Label7", "第一季收获时间：", "第一次生产时间："},
            {"Label8", "第二季收获时间：", "第二次生产时间："},
            {"Label9", "第三季收获时间：", "第三次生产时间："},
            {"Label10", "第四季收获时间：", "第四次生产时间："},
            {"Label11", "第五季收获时间：", "第五次生产时间："},
            {"Label4", "", "第六次生产时间："},
            {"Label5", "", "第七次生产时间："},
            {"Label6", "", "最后的收获时间："},
            {"Label21", "选择好友（或自己）种植的种类：", "选择好友（或自己）饲养的种类："},
            {"GroupBox2", "季别选择：", ""},
            {"GroupBox4", "阶段选择：", "所处阶段选择："},
            {"RadioButton6", "发芽", "幼仔"},
            {"RadioButton7", "小叶子", "成长期"},
            {"RadioButton8", "大叶子", "待产期"},
            {"RadioButton9", "开花", "产肉期"},
            {"Label24", "到达该阶段剩余时间：", "    该阶段剩余时间："},
        };
        return captions;
    }
    // Checks the state right after a window is built or its mode is switched: first tab in front,
    // no kind picked, captions and kinds of the given mode. A test that has moved to another tab
    // or picked a kind must not call it before switching. A failed comparison marks the test as
    // failed but returns only from this function, so the caller carries on.
    void verifyMode(bool farm) {
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(tabs()->tabText(0),
                 farm ? QStringLiteral("果实成熟预算") : QStringLiteral("动物收获预算"));
        QCOMPARE(tabs()->tabText(1), QStringLiteral("偷取时间计算"));
        for (const ModeCaption& expected : modeCaptions()) {
            QCOMPARE(caption(QString::fromLatin1(expected.control)),
                     QString::fromUtf8(farm ? expected.farm : expected.pasture));
        }
        auto* forecastKinds = child<QComboBox>(QStringLiteral("ComboBox1"));
        auto* stealKinds = child<QComboBox>(QStringLiteral("ComboBox2"));
        QCOMPARE(forecastKinds->currentIndex(), -1);
        QCOMPARE(stealKinds->currentIndex(), -1);
        // The farm lists differ by one entry: 蘑菇 can be forecast but not stolen, hence 42 against
        // 41. The two findText() checks below pin that down, -1 meaning the entry is absent. In
        // pasture mode both pickers hold 11 animals.
        QCOMPARE(forecastKinds->count(), farm ? 42 : 11);
        QCOMPARE(stealKinds->count(), farm ? 41 : 11);
        QCOMPARE(forecastKinds->findText(QStringLiteral("蘑菇")) >= 0, farm);
        QCOMPARE(stealKinds->findText(QStringLiteral("蘑菇")), -1);
        if (!farm) {
            QCOMPARE(itemsOf(stealKinds).first(), QStringLiteral("鸡"));
            QCOMPARE(itemsOf(stealKinds).last(), QStringLiteral("乌龟"));
        }
        // Farm mode offers all ten radio buttons, pasture mode only 6 to 9, the ones that take the
        // names of animal stages. For example, number 10 gives false || (true && false) in pasture
        // mode, so that button has to be disabled.
        for (int number = 1; number <= 10; ++number) {
            const bool offered = farm || (number >= 6 && number <= 9);
            QCOMPARE(child<QRadioButton>(QStringLiteral("RadioButton%1").arg(number))->isEnabled(),
                     offered);
        }
    }

private slots:
    // The default locale affects only QLocale objects made afterwards, so it is set before the
    // first window exists. The weekday names that greeting() expects are Chinese.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); }

    void init() { openWindow(); }

    // The window goes first, then any notice a failed or finished test left open, so none is
    // counted by the next test. The last check makes an unexpected error dialog fail whichever
    // test caused it; a test that provokes errors on purpose has to clear the recorded dialogs
    // itself.
    void cleanup() {
        m_window.reset();
        for (NoticeWindow* notice : openNotices())
            notice->close();
        QVERIFY(m_dialogs.texts(QStringLiteral("error")).isEmpty());
    }

    void frame() {
        // The test's own database is not the usual one: the title names it.
        QCOMPARE(m_window->windowTitle(),
                 QStringLiteral("TendriloVersion2.5 - ") + m_database->path());
        QCOMPARE(m_window->pos(), QPoint(302, 134));
        QCOMPARE(m_window->centralWidget()->size(), QSize(621, 498));
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!m_window->windowIcon().isNull());
        // Tab captions of farm mode, the mode a new window starts in. Object names count from 1
        // while page indexes count from 0, so page 0 is TabSheet1 and page 4 is TabSheet5.
        const QStringList captions{"果实成熟预算", "偷取时间计算", "偷取顺序表", "闹钟设置",
                                   "关于"};
        QCOMPARE(tabs()->count(), captions.size());
        for (int page = 0; page < tabs()->count(); ++page) {
            QCOMPARE(tabs()->tabText(page), captions.at(page));
            QCOMPARE(tabs()->widget(page)->objectName(),
                     QStringLiteral("TabSheet%1").arg(page + 1));
        }
        QCOMPARE(tabs()->currentIndex(), 0);
        QStringList entries;
        for (const QAction* entry : child<QMenuBar>(QStringLiteral("MainMenu1"))->actions())
            entries.append(entry->text());
        QCOMPARE(entries, (QStringList{"农、牧场切换", "好友名单编辑", "帮助", "Fenwold论坛"}));
        verifyMode(true);
    }

    // Only the forecast tab is built before the first frame; the others follow it, or come as
    // soon as a tab switch or a mode switch needs them, in the window's current mode.
    void laterTabs_data() {
        QTest::addColumn<QString>("cause");
        QTest::newRow("first frame") << "paint";
        QTest::newRow("tab switch") << "tab";
        QTest::newRow("pasture switch") << "N2";
    }

    // Runs once per cause. All five pages exist from the start with their names, so tab indexes
    // hold before the contents are built; only the contents come later.
    void laterTabs() {
        QFETCH(QString, cause);
        // Replaces the window from init() with one on which nothing but the constructor has run.
        // The new window is complete before the old one is destroyed, so for a moment both use the
        // same database and alarm.
        m_window = std::make_unique<MainWindow>(
            MainWindowServices{m_clock, m_dialogs, *m_database, *m_alarm});
        QVERIFY(!m_window->findChild<QComboBox*>(QStringLiteral("ComboBox2")));
        QCOMPARE(tabs()->count(), 5);
        QCOMPARE(tabs()->widget(1)->objectName(), QStringLiteral("TabSheet2"));
        if (cause == QStringLiteral("paint")) {
            // Here the tabs are built some time after the first frame, from the event loop, so the
            // check has to keep processing events until the picker turns up.
            m_window->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
            QTRY_VERIFY(m_window->findChild<QComboBox*>(QStringLiteral("ComboBox2")));
            QCOMPARE(tabs()->currentIndex(), 0);
        } else if (cause == QStringLiteral("tab")) {
            // No events are processed between the switch and the search for the grid, so the page
            // must be filled within the switch itself. Going back to tab 0 afterwards is needed
            // because verifyMode() expects the first tab.
            tabs()->setCurrentIndex(2);
            QCOMPARE(tabs()->currentIndex(), 2);
            QVERIFY(tabs()->currentWidget()->findChild<QWidget*>(QStringLiteral("DBGrid1")));
            tabs()->setCurrentIndex(0);
        } else {
            trigger(cause);
        }
        verifyMode(cause != QStringLiteral("N2"));
        // Starts at the second tab, so page 1 matches entry 0. The forecast tab is left out, as
        // verifyMode() has already checked its caption, which depends on the mode.
        const QStringList captions{"偷取时间计算", "偷取顺序表", "闹钟设置", "关于"};
        for (int page = 1; page < tabs()->count(); ++page) {
            QCOMPARE(tabs()->tabText(page), captions.at(page - 1));
            QCOMPARE(tabs()->widget(page)->objectName(),
                     QStringLiteral("TabSheet%1").arg(page + 1));
            QVERIFY(tabs()->widget(page)->findChild<QWidget*>());
        }
        m_window->buildRemainingTabs(); // a second call changes nothing
        QCOMPARE(m_window->findChildren<QComboBox*>(QStringLiteral("ComboBox2")).size(), 1);
    }

    void greeting_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("friday") << QDate(2024, 3, 1)
                                << "   感谢你的使用，今天是周五，祝你快乐每一天";
        QTest::newRow("sunday") << QDate(2024, 3, 3)
                                << "   感谢你的使用，今天是周日，祝你快乐每一天";
    }

    void greeting() {
        QFETCH(QDate, today);
        QFETCH(QString, greeting);
        // One second before midnight, still on the given day: a greeting that took the next day
        // would say 周六 instead of 周五 in the first row.
        m_clock.set(QDateTime(today, QTime(23, 59, 59)));
        // The window from init() was built before the clock was set, so a second one is needed to
        // get a greeting for this date.
        MainWindow window({m_clock, m_dialogs, *m_database, *m_alarm});
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(), greeting);
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("StatusPanel2"))->text().isEmpty());
    }

    // Both switches, and what neither of them touches.
    void modeSwitch() {
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("草莓"));
        child<QPushButton>(QStringLiteral("Button4"))->click();
        pick(child<QComboBox>(QStringLiteral("ComboBox2")), QStringLiteral("玫瑰"));
        child<QLineEdit>(QStringLiteral("Edit7"))->setText(QStringLiteral("5"));
        child<QLineEdit>(QStringLiteral("Edit8"))->setText(QStringLiteral("7"));
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QStringLiteral("阿明"));
        child<QPushButton>(QStringLiteral("Button5"))->click();
        child<QTimeEdit>(QStringLiteral("DateTimePicker2"))->setTime(QTime(7, 8, 9));
        tabs()->setCurrentIndex(4);
        // The texts are remembered instead of spelled out, since only their survival matters here.
        // They must not be empty, or the later comparisons would also pass for results that were
        // never computed.
        const QString row1 = caption(QStringLiteral("Label12"));
        const QString result1 = caption(QStringLiteral("Label22"));
        const QString result2 = caption(QStringLiteral("Label23"));
        QVERIFY(!row1.isEmpty() && !result1.isEmpty() && !result2.isEmpty());
        // Holds after both switches. RadioButton1 stays checked even in pasture mode, where it is
        // disabled, so the choice is still there on the way back. The forecast and the steal
        // result keep their farm kinds while the pickers already list animals.
        const auto verifyUnchanged = [&] {
            QCOMPARE(caption(QStringLiteral("Label12")), row1);
            QCOMPARE(caption(QStringLiteral("Label22")), result1);
            QCOMPARE(caption(QStringLiteral("Label23")), result2);
            QCOMPARE(caption(QStringLiteral("RadioButton10")), QStringLiteral("盛开"));
            QVERIFY(child<QRadioButton>(QStringLiteral("RadioButton1"))->isChecked());
            QVERIFY(child<QRadioButton>(QStringLiteral("RadioButton6"))->isChecked());
            QCOMPARE(child<QLineEdit>(QStringLiteral("Edit7"))->text(), QStringLiteral("5"));
            QCOMPARE(child<QLineEdit>(QStringLiteral("Edit8"))->text(), QStringLiteral("7"));
            QCOMPARE(child<QComboBox>(QStringLiteral("ComboBox3"))->currentText(),
                     QStringLiteral("阿明"));
            QCOMPARE(child<QTimeEdit>(QStringLiteral("DateTimePicker2"))->time(), QTime(7, 8, 9));
            QVERIFY(child<QPushButton>(QStringLiteral("Button8"))->isEnabled());
            QCOMPARE(child<ForecastTab>(QStringLiteral("TabSheet1"))->lastForecast()->kind,
                     QStringLiteral("草莓"));
            QVERIFY(child<ForecastTab>(QStringLiteral("TabSheet1"))->isForecastShown());
            QCOMPARE(child<StealTimeTab>(QStringLiteral("TabSheet2"))->lastResult()->kind,
                     QStringLiteral("玫瑰"));
        };

        // The switch is made from the last tab and, further down, from the second one.
        // verifyMode() then finds the first tab in front, so switching the mode also brings the
        // user back there.
        trigger(QStringLiteral("N2"));
        verifyMode(false);
        verifyUnchanged();
        QCOMPARE(child<ForecastTab>(QStringLiteral("TabSheet1"))->dataMode(), DataMode::Pasture);

        tabs()->setCurrentIndex(1);
        trigger(QStringLiteral("N1"));
        verifyMode(true);
        verifyUnchanged();
        QCOMPARE(child<ForecastTab>(QStringLiteral("TabSheet1"))->dataMode(), DataMode::Farm);
    }

    // Rows come from the forecast that was computed, not from what the picker shows now.
    void addForecastToList() {
        auto* add = child<QPushButton>(QStringLiteral("Button2"));
        // Without a forecast the button still reacts: it explains what is missing and stores
        // nothing.
        add->click();
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")), QStringList{"还未计算时间！"});
        QVERIFY(storedRows().empty());

        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("橙子"));
        child<QPushButton>(QStringLiteral("Button4"))->click();
        // The mode switch empties the picker and fills it with animals, so the rows added next can
        // only come from the stored forecast for 橙子.
        trigger(QStringLiteral("N2"));
        add->click();
        QCOMPARE(m_dialogs.shown().last().title, QStringLiteral("友情提示"));
        QCOMPARE(m_dialogs.shown().last().text, QStringLiteral("加入列表成功:)"));
        const std::vector<ListRow> rows = storedRows();
        QCOMPARE(rows.size(), std::size_t(3));
        const QDateTime planted = m_clock.now();
        // Hours from planting to each of the three harvests: the first after 37, then one every
        // 16, so 37 + 16 = 53 and 53 + 16 = 69. The clock moves only when told to, so reading it
        // after the click still gives the planting time to the second.
        const int hours[] = {37, 53, 69};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].playerid, QStringLiteral("自己"));
            QCOMPARE(rows[i].gsname, QStringLiteral("橙子"));
            QCOMPARE(rows[i].tqtime, planted.addSecs(hours[i] * 3600));
            QCOMPARE(rows[i].alltime, 10000);
        }

        // One forecast is added once: the button waits for the next forecast.
        QVERIFY(!add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(storedRows().size(), std::size_t(3));
        // Still in pasture mode, hence an animal. This forecast is computed but not added, so the
        // three rows from before must remain the only ones.
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("鸡"));
        child<QPushButton>(QStringLiteral("Button4"))->click();
        QVERIFY(add->isEnabled());

        // Picking another kind takes the forecast off the screen: nothing more to add.
        pick(child<QComboBox>(QStringLiteral("ComboBox1")), QStringLiteral("羊"));
        add->click();
        QCOMPARE(m_dialogs.shown().last().text, QStringLiteral("还未计算时间！"));
        QCOMPARE(storedRows().size(), std::size_t(3));
    }

    void addStealResultToList() {
        auto* add = child<QPushButton>(QStringLiteral("Button8"));
        // The quote, bracket and dashes in the tag are there on purpose: the tag has to come back
        // from the database exactly as typed.
        calculateStealTime(QStringLiteral("樱桃"), QStringLiteral("阿明 'x'); --"));
        QVERIFY(add->isEnabled());
        trigger(QStringLiteral("N2"));
        add->click();
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")), QStringList{"加入列表成功！"});
        QVERIFY(!add->isEnabled());
        std::vector<ListRow> rows = storedRows();
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows[0].playerid, QStringLiteral("阿明 'x'); --"));
        QCOMPARE(rows[0].gsname, QStringLiteral("樱桃"));
        QCOMPARE(rows[0].tqtime, m_clock.now().addSecs(60 * 3600));

        // A tag emptied after the calculation is refused, and the result can still be added.
        trigger(QStringLiteral("N1"));
        calculateStealTime(QStringLiteral("草莓"), QStringLiteral("小红"));
        child<QComboBox>(QStringLiteral("ComboBox3"))->setEditText(QString());
        add->click();
        // This refusal appears in a label on the tab and not in a dialog. The one row in the list
        // is still the 樱桃 entry from above.
        QCOMPARE(caption(QStringLiteral("Label27")), QStringLiteral("请输入玩家标记"));
        QVERIFY(add->isEnabled());
        QCOMPARE(storedRows().size(), std::size_t(1));
    }

    void minimisesWithoutATray() {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this platform has a system tray");
        QCOMPARE(tray()->toolTip(),
                 QStringLiteral("Tendrilov2.5 - %1\n闹钟已关闭").arg(m_database->path()));
        QVERIFY(!tray()->icon().isNull());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->setWindowState(Qt::WindowMinimized);
        // Gives a delayed reaction to minimising time to run. The window has to stay minimised and
        // visible: with no tray to bring it back from, hiding it would leave the user no way to
        // reach it.
        QTest::qWait(50);
        QVERIFY(m_window->isMinimized());
        QVERIFY(m_window->isVisible());
    }

    void trayActivationRestores_data() {
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("restores");
        QTest::newRow("single click") << QSystemTrayIcon::Trigger << true;
        QTest::newRow("double click") << QSystemTrayIcon::DoubleClick << true;
        QTest::newRow("middle click") << QSystemTrayIcon::MiddleClick << false;
        QTest::newRow("menu request") << QSystemTrayIcon::Context << false;
    }

    void trayActivationRestores() {
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, restores);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Minimised and hidden together, so restoring has to undo both. The two checks below are
        // opposites: a single click expects visible and not minimised, a middle click still hidden
        // and still minimised.
        m_window->setWindowState(Qt::WindowMinimized);
        m_window->hide();
        // Emitting the icon's signal directly stands in for a real click, so the test also runs
        // where no system tray exists.
        emit tray()->activated(reason);
        QCOMPARE(m_window->isVisible(), restores);
        QCOMPARE(m_window->isMinimized(), !restores);
    }

    void trayMenu() {
        QMenu* menu = tray()->contextMenu();
        QCOMPARE(menu, child<QMenu>(QStringLiteral("TrayMenu")));
        QStringList texts;
        // Only visible entries count: the snooze entry stays hidden as long as no reminder is
        // ringing.
        for (const QAction* action : menu->actions()) {
            if (action->isVisible())
                texts.append(action->text());
        }
        QCOMPARE(texts, (QStringList{"显示主窗口", "开启闹钟", "退出"}));

        m_window->hide();
        trigger(QStringLiteral("TrayRestore"));
        QVERIFY(m_window->isVisible());

        // Quitting ends the program with the window hidden; a stuck loop ends with code 1.
        m_window->hide();
        // Quitting takes effect only inside a running event loop, so the click is queued and
        // delivered once exec() has started. If it fails to end the loop, the second timer does so
        // after five seconds with code 1, and the comparison fails instead of hanging.
        QTimer::singleShot(0, child<QAction>(QStringLiteral("TrayQuit")), &QAction::trigger);
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The tray and the status bar tell the alarm's state with the window hidden and the alarm
    // tab never built; the tray's menu turns it on and off and snoozes a ring.
    void alarmStateOutsideItsTab() {
        // Opens the window again with one entry in the list, ripe at 09:20:30. The reminder is
        // expected two minutes before that, at 09:18:30.
        openWindow([](const Database& database) {
            StealList(database).addFromStealTime(QStringLiteral("阿青"), QStringLiteral("草莓"),
                                                 QDateTime(QDate(2024, 3, 1), QTime(9, 20, 30)));
        });
        // As the program makes it: no tab built before it is shown.
        m_window = std::make_unique<MainWindow>(
            MainWindowServices{m_clock, m_dialogs, *m_database, *m_alarm});
        m_window->startHidden();
        QVERIFY(!m_window->findChild<QWidget*>(QStringLiteral("CheckBox1")));
        const QString head = QStringLiteral("Tendrilov2.5 - %1\n").arg(m_database->path());
        auto* panel = child<QLabel>(QStringLiteral("StatusPanel3"));
        trigger(QStringLiteral("TrayAlarm"));
        QVERIFY(m_alarm->isArmed());
        QCOMPARE(child<QAction>(QStringLiteral("TrayAlarm"))->text(), QStringLiteral("关闭闹钟"));
        // The alarm works out its state in update(), which the test calls after each step of the
        // clock. The tray tip names player, crop and ripening time, while the status bar shows
        // only the time of the reminder.
        m_clock.advanceSecs(1);
        m_alarm->update();
        QCOMPARE(tray()->toolTip(),
                 head + QStringLiteral("闹钟已开启\n下次提醒 09:18:30：阿青 的 草莓（09:20:30）"));
        QCOMPARE(panel->text(), QStringLiteral("下次提醒 09:18:30"));

        QVERIFY(!child<QAction>(QStringLiteral("TraySnooze"))->isVisible());
        // With the second from before this makes 180, which brings the clock to the reminder.
        // Exactly one ring may have been shown, and only now does the snooze entry appear.
        m_clock.advanceSecs(179);
        m_alarm->update();
        QCOMPARE(m_shown.texts.size(), 1);
        QVERIFY(child<QAction>(QStringLiteral("TraySnooze"))->isVisible());
        trigger(QStringLiteral("TraySnooze"));
        QVERIFY(!m_shown.answered);
        QVERIFY(!child<QAction>(QStringLiteral("TraySnooze"))->isVisible());
        m_clock.advanceSecs(1);
        m_alarm->update();
        // Snoozing moves the reminder five minutes on, from 09:18:30 to 09:23:30. The tip no
        // longer names the entry, only that this is a repeat.
        QCOMPARE(tray()->toolTip(),
                 head + QStringLiteral("闹钟已开启\n下次提醒 09:23:30：再次提醒"));

        trigger(QStringLiteral("TrayAlarm"));
        QVERIFY(!m_alarm->isArmed());
        QCOMPARE(tray()->toolTip(), head + QStringLiteral("闹钟已关闭"));
        QCOMPARE(panel->text(), QString());
        QCOMPARE(child<QAction>(QStringLiteral("TrayAlarm"))->text(), QStringLiteral("开启闹钟"));
        // The alarm tab is built only now, after the alarm has been switched on and off without
        // it, and its check box must still be usable.
        m_window->buildRemainingTabs();
        QVERIFY(child<QCheckBox>(QStringLiteral("CheckBox1"))->isEnabled());
    }

    // The window tells what the alarm cannot tell itself: why it stopped, what it missed, that
    // its settings could not be kept.
    void alarmReportsReachTheUser() {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The signals are emitted by hand, so no missed entry, unwritable file or deleted database
        // has to be arranged; what is tested is how the window words them. A missed entry is
        // information, the other two are errors.
        emit m_alarm->missed({QStringLiteral("小红　草莓　2024/3/1 09:18:51")});
        QCOMPARE(m_dialogs.texts(QStringLiteral("information")),
                 QStringList{"程序关闭期间已成熟：\n小红　草莓　2024/3/1 09:18:51"});
        emit m_alarm->settingsNotSaved(QStringLiteral("/x/Tendrilo.conf"));
        emit m_alarm->stopped(QStringLiteral("数据库文件 x 已被删除"));
        QCOMPARE(m_dialogs.texts(QStringLiteral("error")),
                 (QStringList{"无法写入设置文件 /x/Tendrilo.conf，下次启动时闹钟的开关不会保留。",
                              "闹钟已停止：数据库文件 x 已被删除"}));
        // These errors were expected. Without this, cleanup() would count them as a failure.
        m_dialogs.clear();
    }

    // Only the window's close button ends the program.
    void closingTheWindowQuits() {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Queued for the same reason as in trayMenu(): closing has to happen while the event loop
        // runs, and that loop must then end by itself with code 0 before the five-second timer
        // ends it with 1.
        QTimer::singleShot(0, m_window.get(), &QWidget::close);
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        stuck.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void linkLabel() {
        OpenedPages pages;
        // Sends https addresses to the recorder's slot, called by its name, so no browser opens.
        // The recorder lives on the stack, and the handler is removed before the function ends.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        auto* link = child<QLabel>(QStringLiteral("Label32"));
        const QColor purple(0x80, 0x00, 0x80);
        QCOMPARE(link->palette().color(QPalette::WindowText), purple);
        // Move and leave events are sent straight to the label, so the colours do not depend on
        // where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(link, &move);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &leave);
        QCOMPARE(link->palette().color(QPalette::WindowText), purple);

        QTest::mouseClick(link, Qt::LeftButton);
        trigger(QStringLiteral("N6"));
        trigger(QStringLiteral("N7"));
        // The keyboard opens it as well.
        QTest::keyClick(link, Qt::Key_Space);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // Order matters: the click on the label, then N6, N7 and last the space key, which opens
        // the same page as the click.
        QCOMPARE(pages.urls,
                 (QList<QUrl>{QUrl(links::PersonalPageAddress), QUrl(links::UpdatePageAddress),
                              QUrl(links::ForumAddress), QUrl(links::PersonalPageAddress)}));
    }

    void noticeWindows() {
        trigger(QStringLiteral("N8"));
        trigger(QStringLiteral("N8"));
        const QList<NoticeWindow*> notices = openNotices();
        QCOMPARE(notices.size(), 2);
        const QRect screen = m_window->screen()->geometry();
        for (NoticeWindow* notice : notices) {
            // Both notices sit in the same corner, one on top of the other. On an 800 by 600
            // screen starting at (0, 0) the corner is (799, 599), because QRect counts its last
            // pixel; a frameless notice of 342 by 211 then starts at (458, 389).
            QCOMPARE(notice->frameGeometry().bottomRight(), screen.bottomRight());
            QCOMPARE(notice->size(), QSize(342, 211));
            QVERIFY(notice->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(notice->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QCOMPARE(notice->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                     QStringLiteral("软件使用交流群：") + links::UserGroupNumber);
        }
        // The main window stays usable while they are up.
        QVERIFY(!notices.first()->isModal());
        // Two notices must coexist: opening the second may not replace the first, and neither may
        // vanish after a moment.
        QTest::qWait(100);
        QCOMPARE(openNotices().size(), 2);
    }

    void noticeClosesItself() {
        // Nothing here deletes the notice. QPointer turns null when its object is destroyed, so
        // the last check proves that the window not only closes after its 200 ms but also frees
        // itself. At 50 ms it must still be up, which rules out one that closes at once.
        QPointer<NoticeWindow> notice = new NoticeWindow(std::chrono::milliseconds(200));
        notice->show();
        QTest::qWait(50);
        QVERIFY(notice && notice->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), 5000);
    }
};

// Creates the application object and runs the private slots in the order they are declared. The
// include below is needed because a class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
