/*
 * Writes, reads and removes the desktop entry that starts the program at login over one database.
 * No state is cached: each question reads the entry on disk again, so the answer follows changes
 * made by the desktop or another window. Writing passes the words of command() through execWord
 * into the Exec line; reading splits that line with execWords and picks the database out of it.
 * The two functions have to stay inverses, or an entry just written would not be recognised as
 * belonging to its database.
 */
#include "alarm/Autostart.h"

#include "common/Error.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace tendrilo {

namespace {

// Keys by which a desktop switches an autostart entry off without removing it.
bool switchedOff(const QString& entryText) {
    // Multiline matching makes ^ and $ hold for each line, so the key counts wherever it stands in
    // the text, but a longer key or value that merely contains it does not.
    static const QRegularExpression off(
        QStringLiteral("^\\s*(Hidden\\s*=\\s*true|X-GNOME-Autostart-enabled\\s*=\\s*false)\\s*$"),
        QRegularExpression::MultilineOption);
    return off.match(entryText).hasMatch();
}

} // namespace

Autostart::Autostart(QString programPath, QString databasePath)
    : m_programPath(std::move(programPath))
    , m_databasePath(std::move(databasePath)) {}

Autostart Autostart::forRunningProgram(const Database& database) {
    // The database path is made absolute because the login session starts the program from a
    // working directory of its own, where a relative path would name another file.
    return Autostart(QCoreApplication::applicationFilePath(),
                     QFileInfo(database.path()).absoluteFilePath());
}

QString Autostart::entryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tendrilo.desktop");
}

QString Autostart::startedDatabase() {
    QFile entry(entryPath());
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(entry.readAll());
    static const QRegularExpression execLine(QStringLiteral("^Exec=(.*)$"),
                                             QRegularExpression::MultilineOption);
    // The first Exec line in the text is the one that counts.
    const QRegularExpressionMatch exec = execLine.match(text);
    if (switchedOff(text) || !exec.hasMatch())
        return {};
    const QStringList words = execWords(exec.captured(1));
    // For the words that command() gives, the option is at index 1 and its path at 2. An option
    // that ends the line has no value and is treated like a missing one.
    const qsizetype option = words.indexOf(QStringLiteral("--database"));
    // Without the option the program starts over its usual database.
    return option >= 0 && option + 1 < words.size() ? words.at(option + 1)
                                                    : Database::defaultPath();
}

bool Autostart::isEnabled() const {
    // Empty stands for an entry that is missing, unreadable or switched off, so it is ruled out
    // before any paths are compared.
    const QString started = startedDatabase();
    return !started.isEmpty() && sameFile(started, m_databasePath);
}

void Autostart::enable() const {
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    QSaveFile entry(path);
    // The order matters: the save file opens a temporary file beside its target, so the folder has
    // to exist first. The old entry is replaced only by commit(), and a failure before that leaves
    // it as it was.
    if (!QDir().mkpath(folder) || !entry.open(QIODevice::WriteOnly) ||
        entry.write(entryText().toUtf8()) < 0 || !entry.commit())
        throw Error(QCoreApplication::translate("Autostart", "无法写入自动启动项 %1：%2")
                        .arg(QDir::toNativeSeparators(path), entry.errorString()));
}

void Autostart::disable() const {
    QFile entry(entryPath());
    // This is also false for an entry that the desktop has switched off, so such an entry stays on
    // disk along with those of other databases.
    if (!isEnabled())
        return;
    if (!entry.remove())
        throw Error(QCoreApplication::translate("Autostart", "无法删除自动启动项 %1：%2")
                        .arg(QDir::toNativeSeparators(entry.fileName()), entry.errorString()));
}

QStringList Autostart::command() const {
    // startedDatabase() finds the path by its place right after the option, so these two words
    // must stay together.
    return {m_programPath, QStringLiteral("--database"), m_databasePath,
            QStringLiteral("--hidden")};
}

QString Autostart::entryText() const {
    QStringList exec;
    for (const QString& word : command())
        exec << execWord(word);
    // The command goes in with a single arg() call. A second one would search the inserted command
    // too, and could take a percent sign and digit in a path for a place marker.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.0\n"
                          "Name=Tendrilo\n"
                          "Comment=Starts Tendrilo in the tray to arm its alarm\n"
                          "Comment[zh_CN]=登录时在托盘中启动 Tendrilo，重新开启闹钟\n"
                          "Exec=%1\n"
                          "Icon=tendrilo\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(exec.join(QLatin1Char(' ')));
}

QString execWord(const QString& word) {
    static const QRegularExpression reserved(QStringLiteral("[\\s\"'\\\\><~|&;$*?#()`]"));
    QString quoted = word;
    // An empty word needs the quotes as well, since without them it would vanish between two
    // spaces.
    if (word.isEmpty() || reserved.match(word).hasMatch()) {
        quoted.clear();
        for (const QChar character : word) {
            if (character == QLatin1Char('"') || character == QLatin1Char('`') ||
                character == QLatin1Char('$') || character == QLatin1Char('\\'))
                quoted += QLatin1Char('\\');
            quoted += character;
        }
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // A literal percent sign is doubled; then the value's own escapes (a backslash, a line
    // break) apply to the whole word.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Backslashes go first, or those added below for line breaks and tabs would be doubled too. A
    // dollar sign thus ends up behind two backslashes: the word a $b is first quoted as "a \$b"
    // and then stored as "a \\$b".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return quoted;
}

QStringList execWords(const QString& value) {
    // The string value's escapes first, then the doubled percent signs, then the quoting.
    QString line;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
            line += value.at(i);
            continue;
        }
        const QChar escaped = value.at(++i);
        switch (escaped.unicode()) {
        case 's':
            line += QLatin1Char(' ');
            break;
        case 'n':
            line += QLatin1Char('\n');
            break;
        case 't':
            line += QLatin1Char('\t');
            break;
        case 'r':
            line += QLatin1Char('\r');
            break;
        default:
            // A doubled backslash becomes a single one here, which the quoting pass below may use
            // in turn: "a \\$b" becomes "a \$b" and then the word a $b. Before any other character
            // the backslash is dropped.
            line += escaped;
            break;
        }
    }
    line.replace(QStringLiteral("%%"), QStringLiteral("%"));
    QStringList words;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar character = line.at(i);
        if (quoted) {
            if (character == QLatin1Char('\\') && i + 1 < line.size())
                word += line.at(++i);
            else if (character == QLatin1Char('"'))
                quoted = false;
            else
                word += character;
        } else if (character == QLatin1Char('"')) {
            // Marking the word as begun at the quote itself lets "" yield an empty word. Text next
            // to the quotes joins the same word, so a"b c"d is read as ab cd.
            quoted = inWord = true;
        } else if (character == QLatin1Char(' ') || character == QLatin1Char('\t')) {
            if (inWord)
                words << std::exchange(word, {});
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    // The last word has no space after it to end it. An unclosed quote also ends here, with the
    // rest of the line as its word.
    if (inWord)
        words << word;
    return words;
}

bool sameFile(const QString& a, const QString& b) {
    const auto identity = [](const QString& path) {
        const QFileInfo file(path);
        // The canonical path resolves symbolic links and is empty for a file that does not exist,
        // so a database not yet created is compared by its absolute path.
        const QString canonical = file.canonicalFilePath();
        return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
    };
    return identity(a) == identity(b);
}

} // namespace tendrilo
