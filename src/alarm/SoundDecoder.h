#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tendrilo {

// Sound as the audio output takes it: signed 16-bit samples, channels interleaved.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;
};

// A sound file larger than this is refused rather than read for seconds: an alarm sound is a
// few seconds long.
inline constexpr qint64 MaxSoundFileBytes = 32 * 1024 * 1024;
// A longer sound is cut here, so no file decodes to more than a few dozen megabytes.
inline constexpr int MaxSoundSeconds = 120;

// The bytes of the sound file at `path`, or nothing with the reason in `why`. Anything but a
// regular file (a named pipe, a device, a folder) and a file above MaxSoundFileBytes are
// refused without being read, so nothing here waits for a writer or a device.
std::optional<QByteArray> readSoundFile(const QString& path, QString* why);

// Decodes .wav, .ogg (Vorbis, Opus), .mp3 or .flac data, whatever the file was named, through
// libsndfile. Nothing, with the reason in `why`, for data it cannot read or that hold no sound.
std::optional<DecodedSound> decodeSound(const QByteArray& data, QString* why);

} // namespace tendrilo
