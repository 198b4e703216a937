#include "app/MainWindow.h"

#include "alarm/AlarmClock.h"
#include "alarm/AlarmPlanner.h"
#include "alarm/AlarmTab.h"
#include "alarm/DesktopNotifier.h"
#include "app/AboutTab.h"
#include "app/FirstPaintProbe.h"
#include "app/HelpWindow.h"
#include "app/NoticeWindow.h"
#include "common/Clock.h"
#include "common/DateTimeText.h"
#include "common/Guarded.h"
#include "common/Links.h"
#include "common/Messages.h"
#include "common/UserSettings.h"
#include "common/Version.h"
#include "friends/FriendEditor.h"
#include "friends/TagPicker.h"
#include "growth/ForecastTab.h"
#include "growth/StealTime.h"
#include "growth/StealTimeTab.h"
#include "store/StealListTab.h"
#include "ui_MainWindow.h"
#include "widgets/Accessibility.h"
#include "widgets/DesignSize.h"
#include "widgets/TextColour.h"
#include "widgets/WebPage.h"
#include "widgets/WindowPlacement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QUrl>

#include <array>

// Outside the namespace: the resource initialiser is a global function of the static library.
static void initResources() {
    Q_INIT_RESOURCE(tendrilo);
}

namespace tendrilo {

namespace {

// Return on a focused button of `page` presses it, as Space does.
void pressFocusedButtonOnReturn(QWidget* page) {
    for (QPushButton* button : page->findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

const QColor linkColour(layoutPurple);

// How long the status bar tells that a page could not be opened.
constexpr int failureShownMs = 15000;
const QColor linkHoverColour(Qt::red);

} // namespace

MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_clock(services.clock)
    , m_dialogs(services.dialogs)
    , m_database(services.database)
    , m_alarm(services.alarm) {
    initResources();
    // The font comes before any child, and every tab is made inside the tab widget: a widget
    // made with another font would measure its texts twice, loading font sizes it never shows.
    // Chinese text needs no shaping; skipping it spares loading the CJK fonts' large layout
    // tables.
    QFont base = font();
    base.setPixelSize(11);
    base.setStyleStrategy(QFont::PreferNoShaping);
    setFont(base);
    Ui::MainWindow ui;
    ui.setupUi(this);
    // Two windows over two databases are told apart by their file.
    if (QFileInfo(m_database.path()).absoluteFilePath() !=
        QFileInfo(Database::defaultPath()).absoluteFilePath())
        m_databaseNote = QStringLiteral(" - ") + QDir::toNativeSeparators(m_database.path());
    setWindowTitle(tr("TendriloVersion%1").arg(QLatin1String(shortVersion)) + m_databaseNote);
    m_tabs = ui.PageControl1;
    m_link = ui.Label32;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tendrilo.svg")));

    m_forecast = new ForecastTab(services.clock, services.dialogs, m_tabs);
    addPage(m_forecast, ForecastTab::caption(DataMode::Farm));
    // The first frame shows the forecast tab alone; the other four are built right after it
    // (about a twentieth of the start-up), or as soon as something needs them. Until then
    // their pages are empty.
    const QStringList laterCaptions{StealTimeTab::caption(), tr("偷取顺序表"), tr("闹钟设置"),
                                    tr("关于")};
    for (const QString& caption : laterCaptions) {
        auto* page = new QWidget(m_tabs);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(m_tabs->count() + 1));
        addPage(page, caption);
    }
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::buildRemainingTabs);

    setUpStatusBar(services.clock);
    setUpLinkLabel();
    setUpTabKeys();

    setUpTray();
    setUpAlarm();
    // Putting the icon in the tray asks the desktop over D-Bus and draws the icon: that waits
    // for the window's first frame.
    FirstPaintProbe::install(this, [this] {
        showTrayIcon();
        buildRemainingTabs();
    });
    connect(m_forecast, &ForecastTab::addToListRequested, this, &MainWindow::addForecastToList);

    connect(ui.N1, &QAction::triggered, this, &MainWindow::switchToFarm);
    connect(ui.N2, &QAction::triggered, this, &MainWindow::switchToPasture);
    connect(ui.N4, &QAction::triggered, this, &MainWindow::openFriendEditor);
    connect(ui.N6, &QAction::triggered, this, &MainWindow::openUpdatePage);
    connect(ui.N7, &QAction::triggered, this, &MainWindow::openForum);
    connect(ui.N8, &QAction::triggered, this, &MainWindow::showNotice);
    connect(ui.HelpContents, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui.HelpAbout, &QAction::triggered, this, &MainWindow::showAbout);

    // The tabs are laid out at fixed positions, so the window keeps one size where it can.
    keepDesignSize(centralWidget(), QSize(621, 498));
    layout()->setSizeConstraint(compositorSetsWindowSize() ? QLayout::SetMinimumSize
                                                           : QLayout::SetFixedSize);
    fitOnScreen();
}

void MainWindow::fitOnScreen() {
    const QPoint designPosition(302, 134);
    QScreen* home = QGuiApplication::screenAt(designPosition);
    if (!home)
        home = QGuiApplication::primaryScreen();
    const QRect area = home->availableGeometry();
    // The window system draws the frame and tells its size only once the window is shown: a
    // title bar and a border are allowed for.
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const QSize frame(2 * border,
                      style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border);
    const QSize designSize = sizeHint();
    const QSize room = area.size() - frame;
    QSize shown = designSize;
    if (designSize.width() > room.width() || designSize.height() > room.height()) {
        // At a large scale on a small screen the fixed size would run off the screen, out of
        // reach: the window fits the screen instead and its content scrolls.
        shown = designSize.boundedTo(room);
        auto* scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("ContentScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(takeCentralWidget());
        setCentralWidget(scroller);
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMaximumSize(designSize);
        resize(shown);
    }
    move(placeWithin(designPosition, shown + frame, area));
}

void MainWindow::buildRemainingTabs() {
    if (m_stealTime)
        return;
    // Each tab is made inside the tab widget, so it measures its texts in the window's font
    // once.
    m_stealTime = new StealTimeTab(m_clock, m_dialogs, m_tabs);
    const std::array<QWidget*, 4> built{
        m_stealTime, new StealListTab(m_database, m_clock, m_dialogs, m_tabs),
        new AlarmTab(m_alarm, m_database, m_dialogs, m_tabs), new AboutTab(m_tabs)};
    // Swapping the pages is no change of tab for the user.
    const int current = m_tabs->currentIndex();
    const QSignalBlocker quiet(m_tabs);
    for (int index = 1; QWidget * tab : built) {
        QWidget* emptyPage = m_tabs->widget(index);
        const QString caption = m_tabs->tabText(index);
        m_tabs->removeTab(index);
        pressFocusedButtonOnReturn(tab);
        m_tabs->insertTab(index, tab, caption);
        delete emptyPage;
        ++index;
    }
    m_tabs->setCurrentIndex(current);

    TagPicker::attach(m_stealTime->tagBox(), m_database, m_dialogs);
    connect(m_stealTime, &StealTimeTab::addToListRequested, this,
            &MainWindow::addStealResultToList);
}

void MainWindow::addPage(QWidget* page, const QString& caption) {
    pressFocusedButtonOnReturn(page);
    m_tabs->addTab(page, caption);
}

void MainWindow::setUpTabKeys() {
    // Ctrl+Tab and Ctrl+Shift+Tab walk the tabs round wherever the focus is: the tab widget
    // does so only for the keys that reach it, and a drop-down list keeps the Tab as a letter
    // to search for.
    const auto walk = [this](QKeySequence::StandardKey keys, int step) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, step] {
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + m_tabs->count()) %
                                    m_tabs->count());
        });
        addAction(action);
    };
    walk(QKeySequence::NextChild, 1);
    walk(QKeySequence::PreviousChild, -1);
}

void MainWindow::setUpStatusBar(const Clock& clock) {
    // The weekday's format is the translators' to choose: "Happy Tuesday!" wants the long name.
    const QString weekday = QLocale().toString(clock.now().date(), tr("ddd", "weekday format"));
    auto* greeting = new QLabel(tr("   感谢你的使用，今天是%1，祝你快乐每一天").arg(weekday));
    greeting->setObjectName(QStringLiteral("StatusPanel1"));
    greeting->setFixedWidth(300);
    auto* contact = new QLabel(tr("软件使用交流群：%1").arg(links::UserGroupNumber));
    contact->setObjectName(QStringLiteral("StatusPanel2"));
    contact->setFixedWidth(200);
    m_nextRing = new QLabel;
    m_nextRing->setObjectName(QStringLiteral("StatusPanel3"));
    statusBar()->addWidget(greeting);
    statusBar()->addWidget(contact);
    statusBar()->addWidget(m_nextRing, 1);
    statusBar()->setFixedHeight(19);
    // The bar keeps three pixels above its panels and two below, which leaves a line of 11 px
    // type no room for the tails of g, p and y. A pixel less of each makes the panels two
    // pixels taller about the same middle, so the text stays where it was.
    if (auto* bar = qobject_cast<QBoxLayout*>(statusBar()->layout()); bar && bar->count() == 3) {
        QSpacerItem* above = bar->itemAt(0)->spacerItem();
        QSpacerItem* below = bar->itemAt(2)->spacerItem();
        if (above && below) {
            above->changeSize(0, 2, QSizePolicy::Minimum, QSizePolicy::Fixed);
            below->changeSize(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed);
            bar->invalidate();
        }
    }
}

void MainWindow::setUpLinkLabel() {
    QFont font = m_link->font();
    font.setPixelSize(13);
    font.setBold(true);
    m_link->setFont(font);
    setTextColour(*m_link, linkColour, QPalette::Window);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setMouseTracking(true);
    m_link->installEventFilter(this);
    exposeAsLink(m_link, [this] { openPersonalPage(); });
    // Being first in the tab order, the link would take the focus when the window opens; the
    // tabs take it instead.
    m_tabs->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_link)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::FocusIn:
        setTextColour(*m_link, linkHoverColour, QPalette::Window);
        break;
    case QEvent::Leave:
    case QEvent::FocusOut:
        setTextColour(*m_link, linkColour, QPalette::Window);
        break;
    default:
        break;
    }
    return false;
}

void MainWindow::switchToFarm() {
    applyDataMode(DataMode::Farm);
}

void MainWindow::switchToPasture() {
    applyDataMode(DataMode::Pasture);
}

void MainWindow::applyDataMode(DataMode mode) {
    runGuarded(m_dialogs, [&] {
        buildRemainingTabs();
        m_tabs->setCurrentIndex(0);
        m_tabs->setTabText(0, ForecastTab::caption(mode));
        m_tabs->setTabText(1, StealTimeTab::caption());
        m_forecast->setDataMode(mode);
        m_stealTime->setDataMode(mode);
    });
}

void MainWindow::openPage(const QString& address) {
    const QString failure = openWebPage(this, QUrl(address));
    if (!failure.isEmpty())
        statusBar()->showMessage(failure, failureShownMs);
}

void MainWindow::openPersonalPage() {
    openPage(links::PersonalPageAddress);
}

void MainWindow::openUpdatePage() {
    openPage(links::UpdatePageAddress);
}

void MainWindow::openForum() {
    openPage(links::ForumAddress);
}

void MainWindow::showNotice() {
    runGuarded(m_dialogs, [&] {
        auto* notice = new NoticeWindow;
        placeAtBottomRight(*notice, screen()->geometry());
        notice->show();
    });
}

void MainWindow::openFriendEditor() {
    runGuarded(m_dialogs, [this] {
        FriendEditor editor(m_database, m_dialogs, this, &m_friendEdits);
        editor.exec();
    });
}

void MainWindow::addForecastToList() {
    runGuarded(m_dialogs, [this] {
        // The kind is the one that was forecast: after a mode switch the picker is empty.
        std::vector<QDateTime> harvests;
        QString kind;
        if (const std::optional<Forecast>& forecast = m_forecast->lastForecast();
            forecast && m_forecast->isForecastShown()) {
            kind = forecast->kind;
            for (const ForecastRow& row : forecast->rows) {
                if (row.due)
                    harvests.push_back(*row.due);
            }
        }
        const ListResult result = StealList(m_database).addFromForecast(kind, harvests);
        if (!result.refused)
            m_forecast->markForecastAdded();
        m_dialogs.information(messages::noticeTitle(), result.notice);
    });
}

void MainWindow::addStealResultToList() {
    runGuarded(m_dialogs, [this] {
        const std::optional<StealTimeTab::Result>& computed = m_stealTime->lastResult();
        if (!computed)
            return;
        const QString tag = m_stealTime->tagText();
        if (tag.isEmpty()) {
            m_stealTime->showMessage(missingTagMessage());
            return;
        }
        const ListResult result =
            StealList(m_database).addFromStealTime(tag, computed->kind, computed->ripening);
        m_stealTime->markResultAdded();
        m_dialogs.information(messages::noticeTitle(), result.notice);
    });
}

void MainWindow::setUpTray() {
    m_tray = new QSystemTrayIcon(windowIcon(), this);
    m_tray->setObjectName(QStringLiteral("TrayIcon1"));
    connect(m_tray, &QSystemTrayIcon::activated, this, &MainWindow::restoreFromTray);
    // The menu is the way back and out for a window hidden to a tray that sends no activation
    // at all, and quitting must not depend on the window being shown to be closed.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TrayMenu"));
    QAction* restore = menu->addAction(tr("显示主窗口"));
    restore->setObjectName(QStringLiteral("TrayRestore"));
    connect(restore, &QAction::triggered, this, &MainWindow::restoreWindow);
    m_trayAlarm = menu->addAction(tr("开启闹钟"));
    m_trayAlarm->setObjectName(QStringLiteral("TrayAlarm"));
    connect(m_trayAlarm, &QAction::triggered, this,
            [this] { m_alarm.isArmed() ? m_alarm.cancel() : m_alarm.armAgain(); });
    m_traySnooze = menu->addAction(QCoreApplication::translate("AlarmPopup", "5分钟后再提醒"));
    m_traySnooze->setObjectName(QStringLiteral("TraySnooze"));
    connect(m_traySnooze, &QAction::triggered, &m_alarm, &AlarmClock::snooze);
    m_quit = menu->addAction(tr("退出"));
    m_quit->setObjectName(QStringLiteral("TrayQuit"));
    // Ctrl+Q quits from any of the program's windows that has the focus, the main window
    // hidden or not; the tray menu shows it.
    m_quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quit->setShortcutContext(Qt::ApplicationShortcut);
    addAction(m_quit);
    connect(m_quit, &QAction::triggered, QCoreApplication::instance(), &QCoreApplication::quit);
    m_tray->setContextMenu(menu);
}

void MainWindow::setUpAlarm() {
    connect(&m_alarm, &AlarmClock::planChanged, this, &MainWindow::showAlarmState);
    connect(&m_alarm, &AlarmClock::missed, this, &MainWindow::listMissed);
    connect(&m_alarm, &AlarmClock::stopped, this,
            [this](const QString& reason) { m_dialogs.error(tr("闹钟已停止：%1").arg(reason)); });
    connect(&m_alarm, &AlarmClock::settingsNotSaved, this, [this](const QString& file) {
        m_dialogs.error(tr("无法写入设置文件 %1，下次启动时闹钟的开关不会保留。")
                            .arg(QDir::toNativeSeparators(file)));
    });
    showAlarmState();
}

// The tray tells whether the alarm is on and what rings next, with the window hidden; the
// status bar tells when.
void MainWindow::showAlarmState() {
    QStringList tip{QStringLiteral("Tendrilov") + QLatin1String(shortVersion) + m_databaseNote};
    QString next;
    QString nextInFull;
    if (!m_alarm.isArmed()) {
        tip << tr("闹钟已关闭");
    } else if (const std::optional<AlarmClock::NextRing> ring = m_alarm.nextRing()) {
        const QDateTime now = m_clock.now();
        const QString when = timeOrDateTimeText(ring->moment.toLocalTime(), now.toLocalTime());
        next = tr("下次提醒 %1").arg(when);
        nextInFull = tr("下次提醒 %1：%2").arg(when, ringTargetText(ring->row, now));
        tip << tr("闹钟已开启") << nextInFull;
    } else {
        tip << tr("闹钟已开启，暂无要提醒的记录");
    }
    const QString toolTip = tip.join(QLatin1Char('\n'));
    if (m_tray->toolTip() != toolTip)
        m_tray->setToolTip(toolTip);
    m_trayAlarm->setText(m_alarm.isArmed() ? tr("关闭闹钟") : tr("开启闹钟"));
    m_traySnooze->setVisible(m_alarm.isRinging());
    m_nextRing->setText(next);
    m_nextRing->setToolTip(nextInFull);
}

// A hidden start tells it on the desktop alone; the window tells it again once it is shown.
void MainWindow::listMissed(const QStringList& lines) {
    const QString text = tr("程序关闭期间已成熟：\n%1").arg(lines.join(QLatin1Char('\n')));
    notices().show(messages::noticeTitle(), text);
    if (isVisible() && !isMinimized())
        m_dialogs.information(messages::noticeTitle(), text);
    else
        m_missedUnread = text;
}

DesktopNotifier& MainWindow::notices() {
    if (!m_notices)
        m_notices = new DesktopNotifier(QDBusConnection::sessionBus(), this);
    return *m_notices;
}

void MainWindow::showTrayIcon() {
    // Qt's X11 tray icon watches for a tray that starts later. Elsewhere, with no tray, that
    // watch is all showing would set up, and it only prints a warning.
    if (QSystemTrayIcon::isSystemTrayAvailable() ||
        QGuiApplication::platformName() == QLatin1String("xcb"))
        m_tray->show();
}

void MainWindow::startHidden() {
    showTrayIcon();
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !m_tray->isVisible())
        showMinimized();
}

void MainWindow::showHelp() {
    runGuarded(m_dialogs, [this] {
        if (!m_help) {
            m_help = new HelpWindow(m_database.path(), this);
            m_help->addAction(m_quit);
        }
        m_help->show();
        m_help->raise();
        m_help->activateWindow();
    });
}

void MainWindow::showAbout() {
    const QString folder = QFileInfo(m_database.path()).absolutePath();
    m_dialogs.information(
        tr("关于 Tendrilo"),
        tr("<p><b>Tendrilo %1</b></p>"
           "<p>农场游戏助手：果实成熟预算、偷取时间计算、偷取顺序表与闹钟提示。</p>"
           "<p>许可证：GNU 通用公共许可证（GPL）第 3 版或（由你选择）任何更新的版本。"
           "本程序不提供任何担保。</p>"
           "<p>数据文件夹：<a href=\"%2\">%3</a></p>")
            .arg(QLatin1String(programVersion),
                 QUrl::fromLocalFile(folder).toString().toHtmlEscaped(),
                 QDir::toNativeSeparators(folder).toHtmlEscaped()));
}

void MainWindow::restoreFromTray(QSystemTrayIcon::ActivationReason reason) {
    // Trays speaking the StatusNotifierItem protocol send single activations only.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
        restoreWindow();
}

void MainWindow::restoreWindow() {
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized())
        return;
    // Without a tray to bring it back from, a hidden window would be lost: it stays minimised.
    if (QSystemTrayIcon::isSystemTrayAvailable() && m_tray->isVisible())
        QTimer::singleShot(0, this, &MainWindow::hideToTray);
}

// The first time the window goes, the user is told where: a program that vanishes from the
// task bar looks as if it had ended, alarm and all.
void MainWindow::hideToTray() {
    hide();
    const QString toldKey = QStringLiteral("tray/toldStillRunning");
    UserSettings settings;
    if (settings.value(toldKey, false).toBool())
        return;
    notices().show(tr("Tendrilo 仍在运行"),
                   tr("Tendrilo 在托盘中继续运行，闹钟照常提醒。点击托盘图标打开窗口，"
                      "从托盘菜单退出。"));
    settings.setValue(toldKey, true);
}

// The window's close button ends the program; closing any other window never does.
void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_missedUnread.isEmpty())
        return;
    // After the window is on screen, so the box opens over it.
    QTimer::singleShot(0, this, [this] {
        const QString text = std::exchange(m_missedUnread, {});
        if (!text.isEmpty())
            m_dialogs.information(messages::noticeTitle(), text);
    });
}

} // namespace tendrilo
