/*
 * Turns a sound file into 16-bit samples in two independent steps: one reads the whole file into
 * memory, the other has libsndfile decode those bytes. The library reaches the bytes through
 * callbacks over a Source, which keeps the read position between calls. Both steps return nothing
 * on failure and put the reason in `why`, which must not be null; on success `why` stays as it
 * was.
 */
#include "alarm/SoundDecoder.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tendrilo {

namespace {

// libsndfile reads the data through these, from memory.
struct Source {
    // A reference, so the bytes must outlive the decoding.
    const QByteArray& data;
    sf_count_t position = 0;
};

sf_count_t sourceLength(void* source) {
    return static_cast<Source*>(source)->data.size();
}

sf_count_t sourceSeek(sf_count_t offset, int whence, void* user) {
    auto* source = static_cast<Source*>(user);
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = source->position;
    else if (whence == SEEK_END)
        base = source->data.size();
    const sf_count_t target = base + offset;
    // The end itself is a valid position: with 100 bytes, SEEK_END and offset 0 give 100, while
    // offset 1 gives -1 and leaves the position alone.
    if (target < 0 || target > source->data.size())
        return -1;
    source->position = target;
    return target;
}

sf_count_t sourceRead(void* destination, sf_count_t count, void* user) {
    auto* source = static_cast<Source*>(user);
    // A read near the end is cut short: at position 90 of 100, a request for 16 bytes gives 10 and
    // the next one 0. A negative count becomes 0, since clamp needs an upper bound no lower than
    // its lower one.
    const sf_count_t available = std::clamp<sf_count_t>(source->data.size() - source->position, 0,
                                                        std::max<sf_count_t>(count, 0));
    std::memcpy(destination, source->data.constData() + source->position, size_t(available));
    source->position += available;
    return available;
}

sf_count_t sourceWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t sourceTell(void* source) {
    return static_cast<Source*>(source)->position;
}

} // namespace

std::optional<QByteArray> readSoundFile(const QString& path, QString* why) {
    const QByteArray name = QFile::encodeName(path);
    // Not blocking on open: a named pipe without a writer would wait for one.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    struct stat status {};
    QByteArray data;
    // Asked of the open descriptor, not of the path, so the file tested is the one that is read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        *why = QStringLiteral("not a regular file");
    } else if (status.st_size > MaxSoundFileBytes) {
        *why = QStringLiteral("larger than %1 bytes").arg(MaxSoundFileBytes);
    } else {
        data.resize(qsizetype(status.st_size));
        qsizetype done = 0;
        // One read may deliver less than was asked for, so it is repeated until the size from
        // fstat is reached.
        while (done < data.size()) {
            const ssize_t got = ::read(descriptor, data.data() + done, size_t(data.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        // A file that shrank meanwhile gives what was there.
        data.truncate(done);
        if (data.isEmpty())
            *why = QStringLiteral("empty");
    }
    ::close(descriptor);
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

std::optional<DecodedSound> decodeSound(const QByteArray& data, QString* why) {
    Source source{data};
    SF_VIRTUAL_IO io{sourceLength, sourceSeek, sourceRead, sourceWrite, sourceTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &source);
    if (!file) {
        *why = QString::fromLocal8Bit(sf_strerror(nullptr));
        return std::nullopt;
    }
    std::optional<DecodedSound> sound;
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 ||
        info.samplerate > 384000) {
        *why = QStringLiteral("%1 channels at %2 Hz").arg(info.channels).arg(info.samplerate);
    } else {
        const sf_count_t maxFrames = sf_count_t(info.samplerate) * MaxSoundSeconds;
        QByteArray samples;
        const sf_count_t chunkFrames = 16384;
        const qsizetype frameBytes = qsizetype(info.channels) * qsizetype(sizeof(short));
        sf_count_t frames = 0;
        while (frames < maxFrames) {
            // At 44100 Hz the limit is 5292000 frames: 322 full chunks and a last one of 16352.
            const sf_count_t wanted = std::min(chunkFrames, maxFrames - frames);
            samples.resize(qsizetype(frames + wanted) * frameBytes);
            const sf_count_t got = sf_readf_short(
                file, reinterpret_cast<short*>(samples.data()) + frames * info.channels, wanted);
            // An error midway ends the loop as the end of the data does, and the frames decoded so
            // far are kept.
            if (got <= 0)
                break;
            frames += got;
        }
        // The buffer was enlarged for frames that may not have come; uncut, those leftover bytes
        // would be played as sound.
        samples.resize(qsizetype(frames) * frameBytes);
        if (frames == 0)
            *why = QStringLiteral("no sound in it");
        else
            sound = DecodedSound{info.samplerate, info.channels, samples};
    }
    sf_close(file);
    return sound;
}

} // namespace tendrilo
