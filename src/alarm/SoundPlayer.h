#pragma once

#include <QString>

namespace tendrilo {

// Plays a sound file once without waiting for it: .wav, .ogg, .mp3 or .flac. Nothing here ever
// blocks the caller, not even a file that never answers (a named pipe, a stalled network
// mount). A file that cannot be read within two seconds, or cannot be played, gives the shipped
// alarm sound instead, and nothing is reported: the alarm goes on either way. A new sound
// replaces one that is still playing; nothing else stops a sound.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

} // namespace tendrilo
