#include "alarm/QtSoundPlayer.h"

#include <QApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

namespace tendrilo {

namespace {

// Loading is asynchronous: the sound starts, or the beep stands in for it, once the file has
// been read or found unplayable.
void playWhenLoaded(QSoundEffect* effect) {
    switch (effect->status()) {
    case QSoundEffect::Loading:
        return;
    case QSoundEffect::Ready:
        effect->play();
        break;
    case QSoundEffect::Null:
    case QSoundEffect::Error:
        QApplication::beep();
        break;
    }
    QObject::disconnect(effect, &QSoundEffect::statusChanged, nullptr, nullptr);
}

// QSoundEffect plays only RIFF/WAVE files and stays "loading" for ever on anything else, so
// other files are turned away before it sees them.
bool isWaveFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.endsWith("WAVE");
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : QObject(parent) {}

void QtSoundPlayer::play(const QString& path) {
    if (m_effect)
        m_effect->deleteLater();
    if (!isWaveFile(path)) {
        QApplication::beep();
        return;
    }
    auto* effect = new QSoundEffect(this);
    m_effect = effect;
    connect(effect, &QSoundEffect::statusChanged, this, [effect] { playWhenLoaded(effect); });
    effect->setSource(QUrl::fromLocalFile(path));
    playWhenLoaded(effect);
}

} // namespace tendrilo

// The module's one entry point, looked up by name when the first sound plays.
extern "C" Q_DECL_EXPORT tendrilo::SoundPlayer* tendrilo_createSoundPlayer() {
    return new tendrilo::QtSoundPlayer;
}
