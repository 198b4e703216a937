#pragma once

#include "alarm/SoundPlayer.h"

#include <memory>

namespace tendrilo {

// Qt Multimedia and what it brings along (the sound server's client, codecs, Qt Network) take
// milliseconds and megabytes to load, and most runs never sound an alarm. The player that uses
// them lives in a module of its own, loaded with the first sound; a module that cannot be
// loaded gives the beep, as an unplayable file does.
class LazySoundPlayer final : public SoundPlayer {
public:
    LazySoundPlayer();
    ~LazySoundPlayer() override;

    void play(const QString& path) override;

private:
    std::unique_ptr<SoundPlayer> m_player;
    bool m_loadTried = false;
};

} // namespace tendrilo
