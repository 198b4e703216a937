#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A command of the README's examples, "$ build/tendrilo …", with the lines shown below it.
struct Example {
    QString command;
    QStringList shown;
};

// The examples in the order the README gives them. In the shown lines "…" stands for one line
// or more that the README leaves out.
QList<Example> examples(const QString& readme) {
    QList<Example> found;
    bool inBlock = false;
    Example* current = nullptr;
    for (const QString& line : readme.split(u'\n')) {
        if (line.startsWith(u"```"_s)) {
            inBlock = !inBlock;
            current = nullptr;
        } else if (inBlock && line.startsWith(u"$ build/tendrilo "_s)) {
            found.append({line.mid(2), {}});
            current = &found.last();
        } else if (line.isEmpty()) {
            current = nullptr;
        } else if (current) {
            current->shown.append(line);
        }
    }
    return found;
}

// Whether `printed` reads as `shown`, "…" matching one line or more.
bool matches(const QStringList& shown, const QStringList& printed) {
    if (shown.isEmpty())
        return printed.isEmpty();
    if (shown.first() != u"…"_s)
        return !printed.isEmpty() && printed.first() == shown.first() &&
               matches(shown.mid(1), printed.mid(1));
    for (qsizetype skipped = 1; skipped <= printed.size(); ++skipped) {
        if (matches(shown.mid(1), printed.mid(skipped)))
            return true;
    }
    return false;
}

} // namespace

class TestReadme : public QObject {
    Q_OBJECT

private slots:
    // The README's command examples, run as written by the shell, in order, on a new database,
    // print what the README shows, on stdout or, for a refused command, on stderr. `build/tendrilo`
    // is the built program with a database in the test's own folder, so the build tree's database
    // stays as it is.
    void examplesRunAsShown() {
        QFile readme(qEnvironmentVariable("TENDRILO_SOURCE_DIR") + u"/README.md"_s);
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QList<Example> all = examples(QString::fromUtf8(readme.readAll()));
        QVERIFY2(!all.isEmpty(), "the README shows no examples");

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"build"_s));
        QFile program(dir.filePath(u"build/tendrilo"_s));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(
            "#!/bin/sh\nexec \"$TENDRILO_BINARY\" --database \"$README_DATABASE\" \"$@\"\n");
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"README_DATABASE"_s, dir.filePath(u"dbtou.db"_s));
        for (const Example& example : all) {
            QProcess shell;
            shell.setProcessEnvironment(environment);
            shell.setWorkingDirectory(dir.path());
            shell.setProcessChannelMode(QProcess::MergedChannels);
            shell.start(u"/bin/sh"_s, {u"-c"_s, example.command});
            QVERIFY(shell.waitForFinished(60000));
            QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
            const QString printed = QString::fromUtf8(shell.readAll());
            QStringList lines = printed.split(u'\n');
            if (lines.last().isEmpty())
                lines.removeLast();
            QVERIFY2(matches(example.shown, lines),
                     qPrintable(u"%1\nprinted:\n%2\nthe README shows:\n%3"_s.arg(
                         example.command, printed, example.shown.join(u'\n'))));
        }
        QVERIFY(QFile::exists(dir.filePath(u"list.xls"_s)));
        QVERIFY(QFile::exists(dir.filePath(u"list.xlsx"_s)));
    }
};

QTEST_GUILESS_MAIN(TestReadme)
#include "test_readme.moc"
