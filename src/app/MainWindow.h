#pragma once

#include "growth/HarvestSchedule.h"

#include <QMainWindow>
#include <QSystemTrayIcon>

class QLabel;
class QTabWidget;

namespace tendrilo {

class Clock;
class Database;
class Dialogs;
class ForecastTab;
class StealTimeTab;

// What the window and its tabs take from outside; tests pass fakes.
struct MainWindowServices {
    const Clock& clock;
    Dialogs& dialogs;
    const Database& database;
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

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void switchToFarm();
    void switchToPasture();
    void openPersonalPage();
    void openUpdatePage();
    void openForum();
    void showNotice();
    void restoreFromTray(QSystemTrayIcon::ActivationReason reason);
    void restoreWindow();
    void openFriendEditor();
    void addForecastToList();
    void addStealResultToList();

private:
    void addPage(QWidget* page, const QString& caption);
    void applyDataMode(DataMode mode);
    void setUpStatusBar(const Clock& clock);
    void setUpLinkLabel();
    void openPage(const QString& address);
    void setUpTray();
    void fitOnScreen();
    void showTrayIcon();

    const Clock& m_clock;
    Dialogs& m_dialogs;
    const Database& m_database;
    ForecastTab* m_forecast = nullptr;
    StealTimeTab* m_stealTime = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_link = nullptr;
};

} // namespace tendrilo
