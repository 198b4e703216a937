#pragma once

#include "alarm/SoundPlayer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QMediaPlayer;
class QSoundEffect;

namespace tendrilo {

// A worker thread copies the file to a private temporary file, so only that thread can hang on
// a file that never answers; the sound then plays from the copy: a .wav through QSoundEffect,
// which needs no decoder, anything else through QMediaPlayer. Without an audio device
// QSoundEffect may claim to play for ever, so nothing here waits for the end of a sound.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    // How long a file may take to be read before it counts as unplayable.
    static constexpr int ReadTimeoutMs = 2000;

    explicit QtSoundPlayer(QString fallback, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const QString& path) override;

private:
    void copied(quint64 request, const QString& copy, bool isWave);
    void playCopy(const QString& copy, bool isWave);
    void unplayable();
    void stopSound();

    QString m_fallback;
    // The request being read; an answer to an older one (one that timed out) is thrown away.
    quint64 m_request = 0;
    QString m_path;
    QTimer m_timeout;
    QString m_copy;
    QPointer<QSoundEffect> m_effect;
    QPointer<QMediaPlayer> m_player;
};

} // namespace tendrilo
