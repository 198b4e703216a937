#pragma once

#include "alarm/SoundDecoder.h"
#include "alarm/SoundPlayer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class QAudioSink;
class QThread;

namespace tendrilo {

// Reads and decodes on a worker thread of its own, through libsndfile, and plays the samples
// through Qt's audio output: no media framework and no plug-in between the file and the
// speaker, so no file can take the program down with it. The worker is the one thread that may
// wait on a file (a stalled network mount); a file it has not decoded within ReadTimeoutMs
// counts as unplayable. Nothing is copied to disk.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    static constexpr int ReadTimeoutMs = 2000;

    explicit QtSoundPlayer(QString fallback, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const QString& path) override;

signals:
    // The sound of `path` goes to the audio output now: the file asked for, or the fallback in
    // its place.
    void playing(const QString& path);
    // The work for the worker thread: read and decode `path` for `request`.
    void decodeRequested(quint64 request, const QString& path);

private:
    void decoded(quint64 request, const std::optional<DecodedSound>& sound);
    void unplayable();
    void start(const DecodedSound& sound, const QString& path);
    void stopSound();

    QString m_fallback;
    std::optional<DecodedSound> m_fallbackSound;
    QThread* m_thread = nullptr;
    // The request being decoded; an answer to an older one (one that timed out) is dropped.
    quint64 m_request = 0;
    QString m_path;
    QTimer m_timeout;
    QPointer<QAudioSink> m_sink;
};

} // namespace tendrilo
