#pragma once

#include <QString>

namespace tendrilo {

// Plays a .wav file once without waiting for it. A file that cannot be played gives the
// system's short beep instead, and nothing is reported: the alarm goes on either way.
// A new sound replaces one that is still playing; nothing else stops a sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

} // namespace tendrilo
