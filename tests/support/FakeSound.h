#pragma once

#include "alarm/SoundPlayer.h"

#include <QStringList>

namespace tendrilo::test {

// Plays nothing and keeps the paths it was asked to play.
class FakeSound final : public SoundPlayer {
public:
    explicit FakeSound(QStringList& played)
        : m_played(played) {}
    void play(const QString& path) override { m_played.append(path); }

private:
    QStringList& m_played;
};

} // namespace tendrilo::test
