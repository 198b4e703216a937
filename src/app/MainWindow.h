#pragma once

#include "friends/FriendEditor.h"
#include "growth/HarvestSchedule.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

class QLabel;
class QTabWidget;

namespace tendrilo {

class AlarmClock;
class Clock;
class DesktopNotifier;
class Database;
class Dialogs;
class ForecastTab;
class HelpWindow;
class StealTimeTab;

// What the window and its tabs take from outside; tests pass fakes.
struct MainWindowServices {
    const Clock& clock;
    Dialogs& dialogs;
    Database& database;
    // The program's alarm, which runs with the window hidden and its tab never built.
    AlarmClock& alarm;
};

// The main window: five tabs, the menu, the status bar greeting, the link label and the tray
// icon. Each tab does its own work; the window only composes them and switches them between
// the farm and the pasture data.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);

    // Builds the four tabs the first frame does not show. The window does so itself right
    // after its first frame, or when a tab or a mode switch needs them first; tests that never
    // show the window call it. Does nothing the second time.
    void buildRemainingTabs();
    // Starts in the tray, where there is one, building no tab; minimised where there is none.
    void startHidden();

public slots:
    // Shows the window from the tray or the task bar, raised and active.
    void restoreWindow();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void switchToFarm();
    void switchToPasture();
    void openPersonalPage();
    void openUpdatePage();
    void openForum();
    void showNotice();
    void restoreFromTray(QSystemTrayIcon::ActivationReason reason);
    void showHelp();
    void showAbout();
    void openFriendEditor();
    void addForecastToList();
    void addStealResultToList();
    void showAlarmState();
    void listMissed(const QStringList& lines);

private:
    void addPage(QWidget* page, const QString& caption);
    void applyDataMode(DataMode mode);
    void setUpStatusBar(const Clock& clock);
    void setUpLinkLabel();
    void setUpTabKeys();
    void openPage(const QString& address);
    void setUpTray();
    void fitOnScreen();
    void showTrayIcon();
    void setUpAlarm();
    void hideToTray();
    DesktopNotifier& notices();

    const Clock& m_clock;
    Dialogs& m_dialogs;
    Database& m_database;
    AlarmClock& m_alarm;
    // The database's file when it is not the usual one, for the title and the tray.
    QString m_databaseNote;
    ForecastTab* m_forecast = nullptr;
    StealTimeTab* m_stealTime = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QAction* m_quit = nullptr;
    QAction* m_openFriendEditor = nullptr;
    QAction* m_trayAlarm = nullptr;
    QAction* m_traySnooze = nullptr;
    QLabel* m_nextRing = nullptr;
    // Made with the first notice: most runs never send one.
    DesktopNotifier* m_notices = nullptr;
    // What ripened while the program was closed, told once the window is shown.
    QString m_missedUnread;
    HelpWindow* m_help = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_link = nullptr;
    // The friend editor's undo history outlives each of its openings.
    FriendEdits m_friendEdits;
};

} // namespace tendrilo
