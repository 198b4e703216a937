#include "app/MainWindow.h"

#include "alarm/AlarmTab.h"
#include "app/AboutTab.h"
#include "app/FirstPaintProbe.h"
#include "app/NoticeWindow.h"
#include "app/Settings.h"
#include "common/Clock.h"
#include "common/DateTimeText.h"
#include "common/DesignSize.h"
#include "common/Guarded.h"
#include "friends/FriendEditor.h"
#include "friends/TagPicker.h"
#include "growth/ForecastTab.h"
#include "growth/StealTime.h"
#include "growth/StealTimeTab.h"
#include "store/StealListTab.h"
#include "ui_MainWindow.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <array>

// Outside the namespace: the resource initialiser is a global function of the static library.
static void initResources() {
    Q_INIT_RESOURCE(tendrilo);
}

namespace tendrilo {

namespace {

const QColor linkColour(0x80, 0x00, 0x80);
const QColor linkHoverColour(0xff, 0x00, 0x00);

} // namespace

MainWindow::MainWindow(const MainWindowServices& services, QWidget* parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_clock(services.clock)
    , m_dialogs(services.dialogs)
    , m_database(services.database) {
    initResources();
    // The font comes before any child, and every tab is made inside the tab widget: a widget
    // made with another font would measure its texts twice, loading font sizes it never shows.
    // Chinese text needs no shaping; skipping it spares loading the CJK fonts' large layout
    // tables.
    QFont base = font();
    base.setPixelSize(11);
    base.setStyleStrategy(QFont::PreferNoShaping);
    setFont(base);
    m_ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tendrilo.svg")));

    QTabWidget* tabs = m_ui->PageControl1;
    m_forecast = new ForecastTab(services.clock, services.dialogs, tabs);
    addPage(m_forecast, ForecastTab::caption(DataMode::Farm));
    // The first frame shows the forecast tab alone; the other four are built right after it
    // (about a twentieth of the start-up), or as soon as something needs them. Until then
    // their pages are empty.
    const QStringList laterCaptions{StealTimeTab::caption(), QStringLiteral("偷取顺序表"),
                                    QStringLiteral("闹钟设置"), QStringLiteral("关于")};
    for (const QString& caption : laterCaptions) {
        auto* page = new QWidget(tabs);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(tabs->count() + 1));
        addPage(page, caption);
    }
    m_ui->PageControl1->setCurrentIndex(0);
    connect(tabs, &QTabWidget::currentChanged, this, &MainWindow::buildRemainingTabs);

    setUpStatusBar(services.clock);
    setUpLinkLabel();

    m_tray = new QSystemTrayIcon(windowIcon(), this);
    m_tray->setToolTip(QStringLiteral("Tendrilov2.5"));
    // Putting the icon in the tray asks the desktop over D-Bus and draws the icon: that waits
    // for the window's first frame.
    FirstPaintProbe::install(this, [this] {
        showTrayIcon();
        buildRemainingTabs();
    });
    connect(m_tray, &QSystemTrayIcon::activated, this, &MainWindow::showFromTray);
    connect(m_forecast, &ForecastTab::addToListRequested, this, &MainWindow::addForecastToList);

    connect(m_ui->N1, &QAction::triggered, this, &MainWindow::switchToFarm);
    connect(m_ui->N2, &QAction::triggered, this, &MainWindow::switchToPasture);
    connect(m_ui->N4, &QAction::triggered, this, &MainWindow::openFriendEditor);
    connect(m_ui->N6, &QAction::triggered, this, &MainWindow::openUpdatePage);
    connect(m_ui->N7, &QAction::triggered, this, &MainWindow::openForum);
    connect(m_ui->N8, &QAction::triggered, this, &MainWindow::showNotice);

    // The tabs are laid out at fixed positions, so the window keeps one size where it can.
    keepDesignSize(centralWidget(), QSize(621, 498));
    layout()->setSizeConstraint(compositorSetsWindowSize() ? QLayout::SetMinimumSize
                                                           : QLayout::SetFixedSize);
    move(302, 134);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildRemainingTabs() {
    if (m_stealTime)
        return;
    // Each tab is made inside the tab widget, so it measures its texts in the window's font
    // once.
    QTabWidget* tabs = m_ui->PageControl1;
    m_stealTime = new StealTimeTab(m_clock, m_dialogs, tabs);
    auto* alarm = new AlarmTab(m_database, m_clock, m_dialogs, tabs);
    const std::array<QWidget*, 4> built{m_stealTime,
                                        new StealListTab(m_database, m_clock, m_dialogs, tabs),
                                        alarm, new AboutTab(tabs)};
    // Swapping the pages is no change of tab for the user.
    const int current = tabs->currentIndex();
    const QSignalBlocker quiet(tabs);
    for (int index = 1; QWidget * tab : built) {
        QWidget* emptyPage = tabs->widget(index);
        const QString caption = tabs->tabText(index);
        tabs->removeTab(index);
        tabs->insertTab(index, tab, caption);
        delete emptyPage;
        ++index;
    }
    tabs->setCurrentIndex(current);

    // The pop-up may sit under another window; the notice is seen anyway.
    connect(alarm, &AlarmTab::fired, this, &MainWindow::announceAlarm);
    TagPicker::attach(m_stealTime->findChild<QComboBox*>(QStringLiteral("ComboBox3")), m_database,
                      m_dialogs);
    connect(m_stealTime, &StealTimeTab::addToListRequested, this,
            &MainWindow::addStealResultToList);
}

void MainWindow::addPage(QWidget* page, const QString& caption) {
    m_ui->PageControl1->addTab(page, caption);
}

void MainWindow::setUpStatusBar(const Clock& clock) {
    auto* greeting = new QLabel(QStringLiteral("   感谢你的使用，今天是") +
                                weekdayText(clock.now()) + QStringLiteral("，祝你快乐每一天"));
    greeting->setObjectName(QStringLiteral("StatusPanel1"));
    greeting->setFixedWidth(300);
    auto* contact = new QLabel(QStringLiteral("软件使用交流群：") + settings::UserGroupNumber);
    contact->setObjectName(QStringLiteral("StatusPanel2"));
    contact->setFixedWidth(200);
    m_ui->StatusBar1->addWidget(greeting);
    m_ui->StatusBar1->addWidget(contact);
    m_ui->StatusBar1->setFixedHeight(19);
}

void MainWindow::setUpLinkLabel() {
    QLabel* link = m_ui->Label32;
    QFont font = link->font();
    font.setPixelSize(13);
    font.setBold(true);
    link->setFont(font);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, linkColour);
    link->setPalette(palette);
    link->setCursor(Qt::PointingHandCursor);
    link->setMouseTracking(true);
    link->installEventFilter(this);
    // Keyboard users reach the link too: Enter or Space opens the page. Being first in the tab
    // order, it would take the focus when the window opens; the tabs take it instead.
    link->setFocusPolicy(Qt::TabFocus);
    m_ui->PageControl1->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_ui->Label32)
        return QMainWindow::eventFilter(watched, event);
    QPalette palette = m_ui->Label32->palette();
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::FocusIn:
        palette.setColor(QPalette::WindowText, linkHoverColour);
        m_ui->Label32->setPalette(palette);
        break;
    case QEvent::Leave:
    case QEvent::FocusOut:
        palette.setColor(QPalette::WindowText, linkColour);
        m_ui->Label32->setPalette(palette);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            break;
        openPersonalPage();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            m_ui->Label32->rect().contains(mouse->position().toPoint()))
            openPersonalPage();
        break;
    }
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
        m_ui->PageControl1->setCurrentIndex(0);
        m_ui->PageControl1->setTabText(0, ForecastTab::caption(mode));
        m_ui->PageControl1->setTabText(1, StealTimeTab::caption());
        m_forecast->setDataMode(mode);
        m_stealTime->setDataMode(mode);
    });
}

void MainWindow::openPage(const QString& address) {
    // Nothing is reported when no browser opens the page.
    runGuarded(m_dialogs, [&] { QDesktopServices::openUrl(QUrl(address)); });
}

void MainWindow::openPersonalPage() {
    openPage(settings::PersonalPageAddress);
}

void MainWindow::openUpdatePage() {
    openPage(settings::UpdatePageAddress);
}

void MainWindow::openForum() {
    openPage(settings::ForumAddress);
}

void MainWindow::showNotice() {
    runGuarded(m_dialogs, [&] {
        auto* notice = new NoticeWindow;
        notice->placeAtBottomRight(screen()->geometry());
        notice->show();
    });
}

void MainWindow::openFriendEditor() {
    runGuarded(m_dialogs, [this] {
        FriendEditor editor(m_database, m_dialogs, this);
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
        m_dialogs.information(StealList::noticeTitle(), result.notice);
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
        m_dialogs.information(StealList::noticeTitle(), result.notice);
    });
}

void MainWindow::showTrayIcon() {
    // Qt's X11 tray icon watches for a tray that starts later. Elsewhere, with no tray, that
    // watch is all showing would set up, and it only prints a warning.
    if (QSystemTrayIcon::isSystemTrayAvailable() ||
        QGuiApplication::platformName() == QLatin1String("xcb"))
        m_tray->show();
}

void MainWindow::announceAlarm(const QString& text) {
    const QString title = QStringLiteral("闹钟提示");
    if (QSystemTrayIcon::isSystemTrayAvailable() && m_tray->isVisible())
        m_tray->showMessage(title, text, windowIcon());
    else
        m_desktopNotifier.notify(title, text);
}

void MainWindow::showFromTray(QSystemTrayIcon::ActivationReason reason) {
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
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
        QTimer::singleShot(0, this, &QWidget::hide);
}

} // namespace tendrilo
