/*
 * Checks the login entry by writing it, reading it back and removing it on disk, with
 * XDG_CONFIG_HOME pointing at a temporary folder so that the entries of the user running the tests
 * stay untouched. That variable has to be set before a test asks for the entry's path, which
 * initTestCase does. The tests share this one file, and cleanup deletes it after each row, so a
 * row starts without an entry.
 */
#include "ProgramRun.h"
#include "alarm/Autostart.h"
#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tendrilo;

// The login entry, written into a configuration folder of the test's own.
class TestAutostart : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config;

    // An entry that is missing or cannot be opened reads as empty text.
    static QString entryText() {
        QFile entry(Autostart::entryPath());
        return entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
    }
    static void writeEntry(const QString& text) {
        QVERIFY(QDir().mkpath(QFileInfo(Autostart::entryPath()).absolutePath()));
        QFile entry(Autostart::entryPath());
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(text.toUtf8());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        // The comparison below proves that entryPath follows the variable before anything is
        // written there.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCOMPARE(Autostart::entryPath(),
                 m_config.filePath(QStringLiteral("autostart/tendrilo.desktop")));
    }

    // Removing a missing file merely returns false, so tests that delete the entry themselves need
    // no care.
    void cleanup() { QFile::remove(Autostart::entryPath()); }

    // Every path, however odd, makes an entry that the desktop's own validator accepts, with
    // the command quoted as the desktop's parser reads it back.
    void entryIsValid_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << "/home/amy/dbtou.db"
                               << "/home/amy/dbtou.db";
        QTest::newRow("blank") << "/home/amy/my farm.db"
                               << "\"/home/amy/my farm.db\"";
        // Escaped twice: a quote first gets one backslash for the command line, then the entry's
        // string rule doubles it, giving two backslashes before the quote; one backslash grows to
        // two and then to four.
        QTest::newRow("quote, dollar, backtick, backslash")
            << "/tmp/a\"b$c`d\\e.db"
            << "\"/tmp/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e.db\"";
        // A single percent sign would start a field code in Exec, so it is doubled.
        QTest::newRow("percent") << "/tmp/100%.db"
                                 << "/tmp/100%%.db";
        QTest::newRow("Chinese") << "/home/amy/农场.db"
                                 << "/home/amy/农场.db";
    }
    void entryIsValid() {
        QFETCH(QString, database);
        QFETCH(QString, word);
        QCOMPARE(execWord(database), word);
        const Autostart autostart(QStringLiteral("/opt/Tendrilo apps/tendrilo"), database);
        autostart.enable();
        QVERIFY(entryText().contains(
            QStringLiteral("\nExec=\"/opt/Tendrilo apps/tendrilo\" --database %1 --hidden\n")
                .arg(word)));
        // Read back as the desktop reads it: the entry starts this very file.
        QCOMPARE(Autostart::startedDatabase(), database);
        QVERIFY(autostart.isEnabled());
        const test::ProgramRun validate =
            test::runProgram(QStringLiteral("desktop-file-validate"), {Autostart::entryPath()});
        QVERIFY2(validate.ended, "desktop-file-validate (desktop-file-utils)");
        const QString said = validate.out + validate.error;
        // A warning printed with exit code 0 fails the row too.
        QVERIFY2(validate.exitCode == 0 && said.isEmpty(), qPrintable(said));
    }

    void enableThenDisable() {
        const Autostart autostart(QStringLiteral("/usr/bin/tendrilo"),
                                  QStringLiteral("/home/amy/dbtou.db"));
        QVERIFY(!autostart.isEnabled());
        autostart.enable();
        QVERIFY(autostart.isEnabled());
        // A second enable, like the second disable below, must neither throw nor change the state.
        autostart.enable();
        QVERIFY(autostart.isEnabled());
        autostart.disable();
        QVERIFY(!QFile::exists(Autostart::entryPath()));
        QVERIFY(!autostart.isEnabled());
        autostart.disable();
    }

    // The desktop's start-up settings switch an entry off without removing it; ticking the
    // box turns it on again.
    void switchedOffByTheDesktop_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("Hidden") << "Hidden=true";
        QTest::newRow("GNOME") << "X-GNOME-Autostart-enabled=false";
    }
    void switchedOffByTheDesktop() {
        QFETCH(QString, line);
        const Autostart autostart(QStringLiteral("/usr/bin/tendrilo"),
                                  QStringLiteral("/home/amy/dbtou.db"));
        writeEntry(QStringLiteral("[Desktop Entry]\nType=Application\nName=Tendrilo\n"
                                  "Exec=tendrilo --hidden\n%1\n")
                       .arg(line));
        QVERIFY(!autostart.isEnabled());
        autostart.enable();
        QVERIFY(autostart.isEnabled());
        // The line has to be gone from the file, not merely outweighed by another.
        QVERIFY(!entryText().contains(line));
    }

    // A plain file standing where the folder belongs makes the write fail whatever the user's
    // permissions, even for root.
    void unwritableFolderIsReported() {
        const QString folder = m_config.filePath(QStringLiteral("autostart"));
        // Earlier tests leave the folder behind, as cleanup deletes only the file in it.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Autostart autostart(QStringLiteral("/usr/bin/tendrilo"),
                                  QStringLiteral("/home/amy/dbtou.db"));
        try {
            autostart.enable();
            QFAIL("no error");
        } catch (const Error& error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("无法写入自动启动项 ")),
                     qPrintable(error.message()));
        }
        QVERIFY(!autostart.isEnabled());
        // Frees the name again, so that the folder can be made after this test.
        QVERIFY(QFile::remove(folder));
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
