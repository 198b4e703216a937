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
    return Autostart(QCoreApplication::applicationFilePath(),
                     QFileInfo(database.path()).absoluteFilePath());
}

QString Autostart::entryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/tendrilo.desktop");
}

bool Autostart::isEnabled() const {
    QFile entry(entryPath());
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    return !switchedOff(QString::fromUtf8(entry.readAll()));
}

void Autostart::enable() const {
    const QString path = entryPath();
    const QString folder = QFileInfo(path).absolutePath();
    QSaveFile entry(path);
    if (!QDir().mkpath(folder) || !entry.open(QIODevice::WriteOnly) ||
        entry.write(entryText().toUtf8()) < 0 || !entry.commit())
        throw Error(QCoreApplication::translate("Autostart", "无法写入自动启动项 %1：%2")
                        .arg(QDir::toNativeSeparators(path), entry.errorString()));
}

void Autostart::disable() const {
    QFile entry(entryPath());
    if (entry.exists() && !entry.remove())
        throw Error(QCoreApplication::translate("Autostart", "无法删除自动启动项 %1：%2")
                        .arg(QDir::toNativeSeparators(entry.fileName()), entry.errorString()));
}

QStringList Autostart::command() const {
    return {m_programPath, QStringLiteral("--database"), m_databasePath,
            QStringLiteral("--hidden")};
}

QString Autostart::entryText() const {
    QStringList exec;
    for (const QString& word : command())
        exec << execWord(word);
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
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    quoted.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    quoted.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return quoted;
}

} // namespace tendrilo
