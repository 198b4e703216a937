#pragma once

#include "alarm/SoundPlayer.h"

#include <QObject>
#include <QPointer>

class QSoundEffect;

namespace tendrilo {

// Plays through QSoundEffect. Without an audio device QSoundEffect may claim to play for
// ever, so nothing here waits for the end of a sound.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject* parent = nullptr);

    void play(const QString& path) override;

private:
    QPointer<QSoundEffect> m_effect;
};

} // namespace tendrilo
