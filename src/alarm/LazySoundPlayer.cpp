#include "alarm/LazySoundPlayer.h"

#include "common/Log.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

namespace tendrilo {

namespace {

using CreatePlayer = SoundPlayer* (*)();

// Beside the program in a build tree or a portable copy; in its own library folder when
// installed (the relative path comes from the build).
std::unique_ptr<SoundPlayer> loadPlayer() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList folders{programFolder.path(),
                              programFolder.filePath(QStringLiteral(TENDRILO_MODULE_DIR))};
    QString failures;
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("tendrilo_sound")));
        // The module is never unloaded: the player's code lives in it.
        if (const auto create =
                reinterpret_cast<CreatePlayer>(module.resolve("tendrilo_createSoundPlayer")))
            return std::unique_ptr<SoundPlayer>(create());
        failures += QLatin1Char('\n') + module.errorString();
    }
    qCWarning(lcTendrilo).noquote() << "no sound module, beeping instead:" << failures;
    return nullptr;
}

} // namespace

LazySoundPlayer::LazySoundPlayer() = default;

LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(const QString& path) {
    if (!m_loadTried) {
        m_loadTried = true;
        m_player = loadPlayer();
    }
    if (m_player)
        m_player->play(path);
    else
        QApplication::beep();
}

} // namespace tendrilo
