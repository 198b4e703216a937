#pragma once

#include "alarm/SoundPlayer.h"

#include <memory>

namespace tendrilo {

// Qt Multimedia, libsndfile and what they bring along (the sound server's client, the codecs)
// take milliseconds and megabytes to load, and most runs never sound an alarm. The player that uses
// them lives in a module of its own, loaded with the first sound; a module that cannot be
// loaded leaves only the system's beep.
class LazySoundPlayer final : public SoundPlayer {
public:
    // `fallback`: the shipped sound, played in place of a file that cannot be.
    explicit LazySoundPlayer(QString fallback);
    ~LazySoundPlayer() override;

    void play(const QString& path) override;

private:
    QString m_fallback;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_loadTried = false;
};

} // namespace tendrilo
