#pragma once

#include <QString>
#include <QStringList>

namespace tendrilo {

class Database;

// The XDG autostart entry (<config>/autostart/tendrilo.desktop) that starts the program hidden
// when the user logs in, so that an alarm left on is armed again with no window in the way.
// Its command starts the same program file over the same database file as the window that
// wrote it. There is one entry per user: it starts one database, and belongs to the windows
// over that database.
class Autostart {
public:
    Autostart(QString programPath, QString databasePath);
    // The running program over `database`.
    static Autostart forRunningProgram(const Database& database);

    const QString& databasePath() const { return m_databasePath; }

    // Where the entry lives under the user's configuration folder (XDG_CONFIG_HOME).
    static QString entryPath();

    // The database file the entry starts, when it is there and the desktop would run it: not
    // switched off by the desktop's own start-up settings (Hidden=true,
    // X-GNOME-Autostart-enabled=false). Empty otherwise.
    static QString startedDatabase();
    // True when the entry is on and starts this database.
    bool isEnabled() const;
    // Writes the entry, in place of one for another database (Error when the folder or the file
    // cannot be written), or removes it when it starts this database (Error when it cannot be
    // removed); an entry for another database is left alone.
    void enable() const;
    void disable() const;

    // The words of the command line the entry runs.
    QStringList command() const;
    // The entry's whole text.
    QString entryText() const;

private:
    QString m_programPath;
    QString m_databasePath;
};

// One command-line word as a desktop entry's Exec key holds it: quoted where the desktop's
// parser needs it, with the escapes of a quoted argument and then of a string value.
QString execWord(const QString& word);
// The words of an Exec key's value, as the desktop reads them.
QStringList execWords(const QString& value);

// The same file, however it was named.
bool sameFile(const QString& a, const QString& b);

} // namespace tendrilo
