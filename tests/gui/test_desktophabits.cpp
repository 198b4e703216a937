#include "WindowTestBase.h"
#include "alarm/Autostart.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/ProgramFont.h"
#include "app/SingleInstance.h"
#include "common/Language.h"
#include "common/UserSettings.h"
#include "store/StealList.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTextBrowser>

using namespace tendrilo;
using namespace tendrilo::test;

// What users of a desktop program take for granted: one window, a start at login, keyboard
// shortcuts and help at hand.
class TestDesktopHabits : public WindowTestBase {
    Q_OBJECT

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;

    QTabWidget* tabs() { return child<QTabWidget>(QStringLiteral("PageControl1")); }
    void showActiveWindow() {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void press(const QString& focus, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* widget = child<QWidget>(focus);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key), modifiers);
    }
    void seedTwoRows() {
        StealList list(*m_database);
        list.addFromStealTime(QStringLiteral("amy"), QStringLiteral("草莓"),
                              m_clock.now().addSecs(7200));
        list.addFromStealTime(QStringLiteral("bob"), QStringLiteral("葡萄"),
                              m_clock.now().addSecs(3600));
    }
    HelpWindow* helpWindow() {
        return m_window->findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
    }

    // The program itself, over this test's database, with a runtime folder of the test's own.
    QProcess* startProgram(const QStringList& words) {
        auto* program = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        program->setProcessEnvironment(environment);
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(qEnvironmentVariable("TENDRILO_BINARY"),
                       QStringList{QStringLiteral("--database"), m_database->path()} + words);
        return program;
    }
    // A window of the program started by the test answers on its socket.
    bool windowListens() const {
        const QDir runtime(m_runtime.path());
        const QStringList sockets =
            runtime.entryList({QStringLiteral("tendrilo-*.socket")}, QDir::System);
        if (sockets.size() != 1)
            return false;
        QLocalSocket socket;
        socket.connectToServer(runtime.filePath(sockets.first()));
        return socket.waitForConnected(1000);
    }
    void stop(QProcess* program) {
        program->kill();
        program->waitForFinished();
        delete program;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QVERIFY(m_runtime.isValid() && m_config.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    void init() { openWindow(); }
    void cleanup() {
        WindowTestBase::cleanup();
        useLanguage(Language::Chinese);
        QFile::remove(Autostart::entryPath());
    }

    // A second start over the same file brings the running window forward, from the tray
    // too, and hands over; a hidden start leaves the window alone; another file is another
    // window; a window that closed leaves the place to the next.
    void secondStartForwards() {
        auto first = std::make_unique<SingleInstance>(m_database->path());
        QCOMPARE(first->claim(false), SingleInstance::Claim::First);
        connect(first.get(), &SingleInstance::showRequested, m_window.get(),
                &MainWindow::restoreWindow);
        QSignalSpy requests(first.get(), &SingleInstance::showRequested);
        QVERIFY(!m_window->isVisible());

        QCOMPARE(SingleInstance(m_database->path()).claim(true), SingleInstance::Claim::Forwarded);
        // The same file by another name.
        const QString relative = QDir::current().relativeFilePath(m_database->path());
        QCOMPARE(SingleInstance(relative).claim(false), SingleInstance::Claim::Forwarded);
        QVERIFY(requests.wait());
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

        QCOMPARE(SingleInstance(m_folder.filePath(QStringLiteral("other.db"))).claim(false),
                 SingleInstance::Claim::First);
        first.reset();
        QCOMPARE(SingleInstance(m_database->path()).claim(false), SingleInstance::Claim::First);
    }

    // The desktop's token for the second start goes with its request, as long as it is one: a
    // token in another shape is not passed on, and a request in another shape shows nothing.
    void secondStartHandsOverItsToken_data() {
        QTest::addColumn<QString>("token");     // passed to claim(); empty: none
        QTest::addColumn<QByteArray>("sent");   // written on the socket instead, if not empty
        QTest::addColumn<QStringList>("asked"); // the tokens of the requests shown
        QTest::newRow("none") << QString() << QByteArray() << QStringList{QString()};
        QTest::newRow("startup id") << "tendrilo-1-host_TIME1234" << QByteArray()
                                    << QStringList{QStringLiteral("tendrilo-1-host_TIME1234")};
        QTest::newRow("not a token") << "two words\nshow" << QByteArray() << QStringList{QString()};
        QTest::newRow("token in two words")
            << QString() << QByteArray("show\ntoken a b\n") << QStringList{};
        QTest::newRow("too long") << QString()
                                  << QByteArray("show\ntoken ") + QByteArray(2000, 'a') + '\n'
                                  << QStringList{};
    }
    void secondStartHandsOverItsToken() {
        QFETCH(QString, token);
        QFETCH(QByteArray, sent);
        QFETCH(QStringList, asked);
        SingleInstance first(m_database->path());
        QCOMPARE(first.claim(false), SingleInstance::Claim::First);
        QSignalSpy requests(&first, &SingleInstance::showRequested);
        if (sent.isEmpty()) {
            QCOMPARE(SingleInstance(m_database->path()).claim(false, token),
                     SingleInstance::Claim::Forwarded);
        } else {
            QLocalSocket socket;
            socket.connectToServer(first.socketPath());
            QVERIFY(socket.waitForConnected(1000));
            socket.write(sent);
            QVERIFY(socket.waitForBytesWritten(1000));
            socket.disconnectFromServer();
        }
        // What is no request is dropped at the latest when the caller's patience runs out.
        if (asked.isEmpty())
            QTest::qWait(SingleInstance::CallerPatienceMs + 200);
        else
            QTRY_COMPARE(requests.size(), asked.size());
        QStringList shown;
        for (const QList<QVariant>& request : requests)
            shown << request.first().toString();
        QCOMPARE(shown, asked);
    }

    // The real program: a second start ends at once with 0, commands run beside the window,
    // and a window that was killed does not keep the next start out.
    void secondProgramStartEnds() {
        QProcess* first = startProgram({});
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(windowListens(), 20000);
        for (const QStringList& words : {QStringList{}, QStringList{QStringLiteral("--hidden")},
                                         QStringList{QStringLiteral("list")}}) {
            QProcess* second = startProgram(words);
            QVERIFY2(second->waitForFinished(20000), qPrintable(words.join(QLatin1Char(' '))));
            QCOMPARE(second->exitStatus(), QProcess::NormalExit);
            QCOMPARE(second->exitCode(), 0);
            delete second;
        }
        QCOMPARE(first->state(), QProcess::Running);

        stop(first);
        QVERIFY(!windowListens());
        QProcess* third = startProgram({});
        QVERIFY(third->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(windowListens(), 20000);
        QProcess* fourth = startProgram({});
        QVERIFY(fourth->waitForFinished(20000));
        QCOMPARE(fourth->exitCode(), 0);
        delete fourth;
        QCOMPARE(third->state(), QProcess::Running);
        stop(third);
    }

    // With no tray to hide in, a hidden start leaves the window minimised; either way it builds
    // no tab it does not show, as the alarm runs without its tab.
    void startsHidden() {
        m_window = std::make_unique<MainWindow>(
            MainWindowServices{m_clock, m_dialogs, *m_database, *m_alarm});
        m_window->startHidden();
        QVERIFY(m_window->isMinimized());
        QVERIFY(!m_window->findChild<QCheckBox*>(QStringLiteral("CheckBox1")));
    }

    // A lock file that names no process (empty, garbage, a link to nowhere) is no running
    // window: the next start takes its place instead of failing for good.
    void leftOverLockIsStale_data() {
        QTest::addColumn<QString>("left");
        QTest::newRow("empty") << "empty";
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("dangling link") << "link";
    }
    void leftOverLockIsStale() {
        QFETCH(QString, left);
        const QDir runtime(m_runtime.path());
        for (const QString& name : runtime.entryList({QStringLiteral("tendrilo-*")}, QDir::System))
            QFile::remove(runtime.filePath(name));
        QString lockPath;
        {
            SingleInstance first(m_database->path());
            QCOMPARE(first.claim(true), SingleInstance::Claim::First);
            lockPath =
                first.socketPath().replace(QStringLiteral(".socket"), QStringLiteral(".lock"));
        }
        QVERIFY(!QFile::exists(lockPath));
        if (left == QStringLiteral("link")) {
            QVERIFY(QFile::link(m_runtime.filePath(QStringLiteral("nowhere")), lockPath));
        } else {
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            if (left == QStringLiteral("garbage"))
                lock.write("\x01\x02 not a lock\n");
        }
        for (const bool quietly : {false, true}) {
            SingleInstance next(m_database->path());
            QCOMPARE(next.claim(quietly), SingleInstance::Claim::First);
        }
    }

    // Callers that connect and say nothing hold up neither the window nor a later start.
    void silentCallersDoNotBlock() {
        SingleInstance first(m_database->path());
        QCOMPARE(first.claim(false), SingleInstance::Claim::First);
        QSignalSpy requests(&first, &SingleInstance::showRequested);
        std::vector<std::unique_ptr<QLocalSocket>> silent;
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(); // the window takes each call as it comes
            silent.push_back(std::make_unique<QLocalSocket>());
            silent.back()->connectToServer(first.socketPath());
            QVERIFY(silent.back()->waitForConnected(1000));
        }
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(50);
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(SingleInstance(m_database->path()).claim(false), SingleInstance::Claim::Forwarded);
        QVERIFY(requests.wait(2000));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(requests.size(), 1);
    }

    void autostartBox() {
        auto* box = child<QCheckBox>(QStringLiteral("CheckBox2"));
        QCOMPARE(box->text(), QStringLiteral("登录时自动启动"));
        QVERIFY(!box->isChecked());
        box->click();
        QFile entry(Autostart::entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY2(text.contains(QStringLiteral(" --database %1 --hidden\n").arg(m_database->path())),
                 qPrintable(text));
        entry.close();
        // A window opened later shows the entry as it is.
        openWindow();
        box = child<QCheckBox>(QStringLiteral("CheckBox2"));
        QVERIFY(box->isChecked());
        box->click();
        QVERIFY(!QFile::exists(Autostart::entryPath()));
        QVERIFY(!box->isChecked());
        QVERIFY(m_dialogs.shown().isEmpty());
    }

    void autostartFailureIsReported() {
        // A folder where the entry should go cannot be replaced by a file.
        QVERIFY(QDir().mkpath(Autostart::entryPath()));
        auto* box = child<QCheckBox>(QStringLiteral("CheckBox2"));
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(m_dialogs.texts(QStringLiteral("error")).size(), 1);
        QVERIFY(m_dialogs.texts(QStringLiteral("error")).first().contains(Autostart::entryPath()));
        m_dialogs.clear();
        QVERIFY(QDir(Autostart::entryPath()).removeRecursively());
    }

    // F5 and Ctrl+E act on the list while it is showing, and nowhere else.
    // One entry per user, which starts one database: a window over another database shows it
    // off, says what ticking it changes, and never removes the other's entry.
    void autostartBelongsToOneDatabase() {
        const QString otherPath = m_folder.filePath(QStringLiteral("other.db"));
        Autostart(QCoreApplication::applicationFilePath(), otherPath).enable();
        openWindow();
        auto* box = child<QCheckBox>(QStringLiteral("CheckBox2"));
        QVERIFY(!box->isChecked());
        QCOMPARE(Autostart::startedDatabase(), otherPath);
        box->click();
        QVERIFY(box->isChecked());
        QCOMPARE(Autostart::startedDatabase(), m_database->path());
        const QStringList told = m_dialogs.texts(QStringLiteral("information"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.at(0).contains(m_database->path()) && told.at(0).contains(otherPath),
                 qPrintable(told.at(0)));

        // Taken back by the other database's window; unticking here leaves its entry alone.
        Autostart(QCoreApplication::applicationFilePath(), otherPath).enable();
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(Autostart::startedDatabase(), otherPath);
        m_dialogs.clear();
    }

    void listShortcuts() {
        seedTwoRows();
        showActiveWindow();
        auto* status = child<QLabel>(QStringLiteral("Label29"));
        press(QStringLiteral("ComboBox1"), Qt::Key_F5);
        press(QStringLiteral("ComboBox1"), Qt::Key_E, Qt::ControlModifier);
        QTest::qWait(300);
        QVERIFY(status->text().isEmpty());
        QVERIFY(m_dialogs.shown().isEmpty());

        tabs()->setCurrentIndex(2);
        press(QStringLiteral("DBGrid1"), Qt::Key_F5);
        // A button's shortcut shows the button pressed for a moment, then clicks it.
        QTRY_COMPARE(status->text(), QStringLiteral("已有0条数据过期，请清理"));
        m_dialogs.queueFileName(QString());
        press(QStringLiteral("DBGrid1"), Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(m_dialogs.shown().size(), 1);
        QCOMPARE(m_dialogs.shown().first().kind, QStringLiteral("save"));
        QVERIFY(
            child<QWidget>(QStringLiteral("Button6"))->toolTip().contains(QStringLiteral("F5")));
        QVERIFY(child<QWidget>(QStringLiteral("Button9"))
                    ->toolTip()
                    .contains(QStringLiteral("Ctrl+E")));
    }

    // Ctrl+Tab and Ctrl+Shift+Tab walk the tabs round from wherever the focus is on them.
    void ctrlTabWalksTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("focus");
        QTest::newRow("forecast") << 0 << "ComboBox1";
        QTest::newRow("steal time") << 1 << "Edit7";
        QTest::newRow("list") << 2 << "DBGrid1";
        QTest::newRow("alarm") << 3 << "Memo1";
        QTest::newRow("about") << 4 << "Memo2";
    }
    void ctrlTabWalksTabs() {
        QFETCH(int, tab);
        QFETCH(QString, focus);
        showActiveWindow();
        tabs()->setCurrentIndex(tab);
        press(focus, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), (tab + 1) % 5);
        tabs()->setCurrentIndex(tab);
        press(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs()->currentIndex(), (tab + 4) % 5);
    }

    // Ctrl+Q quits from the window and from the help; the tray menu shows it.
    void ctrlQQuits() {
        showActiveWindow();
        auto* quit = child<QAction>(QStringLiteral("TrayQuit"));
        QCOMPARE(quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QVERIFY(child<QMenu>(QStringLiteral("TrayMenu"))->actions().contains(quit));
        QSignalSpy quits(quit, &QAction::triggered);
        press(QStringLiteral("ComboBox1"), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quits.size(), 1);
        press(QStringLiteral("ComboBox1"), Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(helpWindow()));
        m_window->hide();
        QTest::keyClick(helpWindow()->findChild<QTextBrowser*>(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quits.size(), 2);
    }

    // F1 opens the help page, naming this run's files; the menu shows the key.
    void helpOpensWithF1() {
        showActiveWindow();
        QCOMPARE(child<QAction>(QStringLiteral("HelpContents"))->shortcut(),
                 QKeySequence(Qt::Key_F1));
        press(QStringLiteral("ComboBox1"), Qt::Key_F1);
        HelpWindow* help = helpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(m_dialogs.shown().isEmpty());
        const QString page =
            help->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->toPlainText();
        for (const QString& part :
             {QStringLiteral("果实成熟预算"), QStringLiteral("偷取时间计算"),
              QStringLiteral("偷取顺序表"), QStringLiteral("闹钟设置"),
              QStringLiteral("登录时自动启动"), QStringLiteral("tendrilo forecast"),
              QDir::toNativeSeparators(m_database->path()), Autostart::entryPath(),
              UserSettings::filePath()})
            QVERIFY2(page.contains(part), qPrintable(part));
        // Once more: the same window comes forward.
        help->hide();
        child<QAction>(QStringLiteral("HelpContents"))->trigger();
        QVERIFY(help->isVisible());
        QCOMPARE(m_window->findChildren<HelpWindow*>().size(), 1);
    }

    // In English the help page is the English one, with this run's files and the captions of
    // the window's tabs and menus as they read, and the about box speaks English too.
    void helpAndAboutInEnglish() {
        useLanguage(Language::English);
        openWindow();
        child<QAction>(QStringLiteral("HelpContents"))->trigger();
        const QString page =
            helpWindow()->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->toPlainText();
        QStringList parts{QDir::toNativeSeparators(m_database->path()), Autostart::entryPath(),
                          UserSettings::filePath(), QStringLiteral("tendrilo forecast")};
        for (int tab = 2; tab < tabs()->count(); ++tab)
            parts << tabs()->tabText(tab);
        for (const char* menu : {"ModeMenu", "N3", "N5"})
            parts << child<QMenu>(QLatin1String(menu))->title();
        for (const char* action : {"N4", "HelpAbout", "TrayRestore", "TrayQuit"})
            parts << child<QAction>(QLatin1String(action))->text();
        for (const QString& part : parts)
            QVERIFY2(page.contains(part), qPrintable(part));
        child<QAction>(QStringLiteral("HelpAbout"))->trigger();
        const QStringList about = m_dialogs.texts(QStringLiteral("information"));
        QCOMPARE(about.size(), 1);
        QVERIFY(about.first().contains(qEnvironmentVariable("TENDRILO_VERSION")));
        const QRegularExpression chinese(QStringLiteral("\\p{Han}"));
        for (const QString& text : {page, helpWindow()->windowTitle(), about.first()})
            QVERIFY2(!text.contains(chinese), qPrintable(text));
    }

    // At the size it opens with, the help reads from top to bottom without scrolling sideways,
    // in either language and with a larger desktop font.
    void helpNeedsNoSidewaysScrolling_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<qreal>("scale");
        for (const qreal scale : {1.0, 1.25, 1.5}) {
            QTest::addRow("Chinese, font %g", scale) << Language::Chinese << scale;
            QTest::addRow("English, font %g", scale) << Language::English << scale;
        }
    }

    void helpNeedsNoSidewaysScrolling() {
        QFETCH(Language, language);
        QFETCH(qreal, scale);
        const QFont before = QApplication::font();
        const QString style = QApplication::style()->name();
        const auto restore = qScopeGuard([&] {
            QApplication::setFont(before);
            QApplication::setStyle(style);
        });
        QApplication::setStyle(QStringLiteral("Fusion"));
        useProgramFont();
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
        useLanguage(language);
        HelpWindow help(m_database->path());
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // The page is laid out as far as it is read: Ctrl+End reads to its end.
        auto* browser = help.findChild<QTextBrowser*>();
        QTest::keyClick(browser, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
    }

    void aboutShowsVersionLicenceAndFolder() {
        child<QAction>(QStringLiteral("HelpAbout"))->trigger();
        const QStringList shown = m_dialogs.texts(QStringLiteral("information"));
        QCOMPARE(shown.size(), 1);
        for (const QString& part :
             {qEnvironmentVariable("TENDRILO_VERSION"), QStringLiteral("GNU 通用公共许可证"),
              QDir::toNativeSeparators(m_folder.path())})
            QVERIFY2(shown.first().contains(part), qPrintable(shown.first()));
        // The two web entries and the notice stay in the menu, beside the new entries.
        QStringList entries;
        for (QAction* action : child<QMenu>(QStringLiteral("N5"))->actions())
            entries << action->text();
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("使用说明"), QStringLiteral("更新查询"),
                              QStringLiteral("问题反馈"), QString(), QStringLiteral("关于")}));
    }
};

QTEST_MAIN(TestDesktopHabits)
#include "test_desktophabits.moc"
