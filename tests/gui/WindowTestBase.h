#pragma once

#include "FakeClock.h"
#include "FakeDialogs.h"
#include "FakeNotifier.h"
#include "FakeSound.h"
#include "GuiTestHelpers.h"
#include "alarm/AlarmClock.h"
#include "app/MainWindow.h"
#include "store/Database.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tendrilo::test {

// For tests of the whole window: a main window over a database file of its own, a fake clock,
// fake dialogs and an alarm that plays and shows nothing, made afresh for each test function.
class WindowTestBase : public QObject {
    Q_OBJECT

protected slots:
    // After each test function (a test's own cleanup() ends with this one): the window goes,
    // and the test fails when an answer was queued that no box asked for, or an error box was
    // shown that the test did not take as expected (by clearing the dialogs).
    void cleanup() {
        m_window.reset();
        QVERIFY2(m_dialogs.allUsed(), "a queued answer was never asked for");
        const QStringList errors = m_dialogs.texts(QStringLiteral("error"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

protected:
    FakeClock m_clock;
    FakeDialogs m_dialogs;
    QTemporaryDir m_folder;
    std::unique_ptr<Database> m_database;
    QStringList m_played;
    Shown m_shown;
    std::unique_ptr<AlarmClock> m_alarm;
    std::unique_ptr<MainWindow> m_window;

    // 1 March 2024 09:15:30, no boxes shown, an empty database that `seed` may fill before the
    // window is built.
    void openWindow(const std::function<void(Database&)>& seed = {}) {
        m_clock.set(QDateTime(QDate(2024, 3, 1), QTime(9, 15, 30)));
        m_dialogs.clear();
        m_window.reset();
        m_alarm.reset();
        m_database.reset();
        QFile::remove(m_folder.filePath(QStringLiteral("list.db")));
        m_database = std::make_unique<Database>(m_folder.filePath(QStringLiteral("list.db")));
        if (seed)
            seed(*m_database);
        m_shown = Shown();
        m_alarm = std::make_unique<AlarmClock>(*m_database, m_clock,
                                               std::make_unique<FakeSound>(m_played),
                                               std::make_unique<FakeNotifier>(m_shown));
        m_window = std::make_unique<MainWindow>(
            MainWindowServices{m_clock, m_dialogs, *m_database, *m_alarm});
        // The window is never shown, so its first frame does not build the later tabs.
        m_window->buildRemainingTabs();
    }

    template <typename T> T* child(const QString& name) {
        return namedChild<T>(m_window.get(), name);
    }
};

} // namespace tendrilo::test
