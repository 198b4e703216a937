#include "alarm/LazySoundPlayer.h"

#include "common/Log.h"
#include "common/Module.h"

#include <QApplication>

namespace tendrilo {

namespace {

using CreatePlayer = SoundPlayer* (*)();

std::unique_ptr<SoundPlayer> loadPlayer() {
    QString failures;
    if (const auto create = reinterpret_cast<CreatePlayer>(resolveModuleSymbol(
            QStringLiteral("tendrilo_sound"), "tendrilo_createSoundPlayer", failures)))
        return std::unique_ptr<SoundPlayer>(create());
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
