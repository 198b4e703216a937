/*
 * Passes each sound to a player created by a module on first use, or beeps when there is none.
 */
#include "alarm/LazySoundPlayer.h"

#include "common/Log.h"
#include "common/Module.h"

#include <QApplication>

namespace tendrilo {

namespace {

using CreatePlayer = SoundPlayer* (*)(const QString& fallback);

// The symbol is found by name and cast unchecked, so CreatePlayer must match the module's function
// exactly. The caller owns the player returned.
std::unique_ptr<SoundPlayer> loadPlayer(const QString& fallback) {
    QString failures;
    if (const auto create = reinterpret_cast<CreatePlayer>(resolveModuleSymbol(
            QStringLiteral("tendrilo_sound"), "tendrilo_createSoundPlayer", failures)))
        return std::unique_ptr<SoundPlayer>(create(fallback));
    qCWarning(lcTendrilo).noquote() << "no sound module, beeping instead:" << failures;
    return nullptr;
}

} // namespace

LazySoundPlayer::LazySoundPlayer(QString fallback)
    : m_fallback(std::move(fallback)) {}

LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(const QString& path) {
    if (!m_loadTried) {
        // Set before loading, so a failed load is tried once and later sounds go straight to the
        // beep.
        m_loadTried = true;
        m_player = loadPlayer(m_fallback);
    }
    if (m_player)
        m_player->play(path);
    else
        QApplication::beep();
}

} // namespace tendrilo
