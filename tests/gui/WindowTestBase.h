#pragma once

#include "FakeClock.h"
#include "FakeDialogs.h"
#include "GuiTestHelpers.h"
#include "app/MainWindow.h"
#include "store/Database.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tendrilo::test {

// For tests of the whole window: a main window over a database file of its own, a fake clock
// and fake dialogs, made afresh for each test function.
class WindowTestBase : public QObject {
protected:
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<MainWindow> m_window;

    // 1 March 2024 09:15:30, no boxes shown, an empty database that `seed` may fill before the
    // window is built.
    void openWindow(const std::function<void(const Database&)>& seed = {}) {
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
        m_dialogs.clear();
        m_window.reset();
        m_database.reset();
        QFile::remove(m_folder.filePath(QStringLiteral("list.db")));
        m_database = std::make_unique<Database>(m_folder.filePath(QStringLiteral("list.db")));
        if (seed)
            seed(*m_database);
        m_window =
            std::make_unique<MainWindow>(MainWindowServices{m_clock, m_dialogs, *m_database});
        // The window is never shown, so its first frame does not build the later tabs.
        m_window->buildRemainingTabs();
    }

    template <typename T> T* child(const QString& name) {
        return namedChild<T>(m_window.get(), name);
    }
};

} // namespace tendrilo::test
