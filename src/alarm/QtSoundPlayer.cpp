#include "alarm/QtSoundPlayer.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryFile>
#include <QUrl>

#include <thread>

namespace tendrilo {

namespace {

// The module links no part of the program, so it has a category of its own under the program's
// name.
Q_LOGGING_CATEGORY(lcSound, "tendrilo.sound", QtWarningMsg)

// An alarm sound is seconds long; a larger file is cut rather than read for minutes.
constexpr qint64 MaxSoundBytes = 64 * 1024 * 1024;

struct Copy {
    QString path; // empty: the file could not be read
    bool isWave = false;
};

// Runs on the worker thread, the one place that may wait on the file.
Copy copyToTemporary(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = source.read(MaxSoundBytes);
    if (bytes.isEmpty())
        return {};
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/tendrilo-sound-XXXXXX"));
    copy.setAutoRemove(false);
    if (!copy.open() || copy.write(bytes) != bytes.size()) {
        copy.remove();
        return {};
    }
    // QSoundEffect plays only RIFF/WAVE data and stays "loading" for ever on anything else.
    const bool isWave = bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
    return {copy.fileName(), isWave};
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QString fallback, QObject* parent)
    : QObject(parent)
    , m_fallback(std::move(fallback))
    , m_timeout(this) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(ReadTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        qCWarning(lcSound).noquote() << "sound file did not answer in time:" << m_path;
        ++m_request;
        unplayable();
    });
}

QtSoundPlayer::~QtSoundPlayer() {
    stopSound();
}

void QtSoundPlayer::play(const QString& path) {
    const quint64 request = ++m_request;
    m_path = path;
    m_timeout.start();
    const QPointer<QtSoundPlayer> self(this);
    // A thread blocked for ever on a pipe is left behind; it ends with the program.
    std::thread([self, request, path] {
        const Copy copy = copyToTemporary(path);
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, request, copy] {
                if (self)
                    self->copied(request, copy.path, copy.isWave);
                else if (!copy.path.isEmpty())
                    QFile::remove(copy.path);
            },
            Qt::QueuedConnection);
    }).detach();
}

void QtSoundPlayer::copied(quint64 request, const QString& copy, bool isWave) {
    if (request != m_request) {
        QFile::remove(copy);
        return;
    }
    m_timeout.stop();
    if (copy.isEmpty()) {
        qCWarning(lcSound).noquote() << "sound file cannot be read:" << m_path;
        unplayable();
        return;
    }
    stopSound();
    m_copy = copy;
    playCopy(copy, isWave);
}

void QtSoundPlayer::playCopy(const QString& copy, bool isWave) {
    const QUrl source = QUrl::fromLocalFile(copy);
    if (isWave) {
        auto* effect = new QSoundEffect(this);
        m_effect = effect;
        // Loading is asynchronous: the sound starts once the data are read, or is found
        // unplayable.
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
            if (effect->status() == QSoundEffect::Ready)
                effect->play();
            else if (effect->status() == QSoundEffect::Error)
                unplayable();
        });
        effect->setSource(source);
        return;
    }
    auto* player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    m_player = player;
    connect(player, &QMediaPlayer::errorOccurred, this, [this] { unplayable(); });
    player->setSource(source);
    player->play();
}

// The shipped sound stands in for the user's file; when even that fails, the beep is all
// that is left.
void QtSoundPlayer::unplayable() {
    const bool wasFallback = m_path == m_fallback;
    stopSound();
    if (wasFallback || m_fallback.isEmpty())
        QApplication::beep();
    else
        play(m_fallback);
}

void QtSoundPlayer::stopSound() {
    // A sound's own signals may be on their way; they must not reach a later sound.
    if (m_effect) {
        m_effect->disconnect(this);
        m_effect->deleteLater();
    }
    if (m_player) {
        m_player->disconnect(this);
        m_player->stop();
        m_player->deleteLater();
    }
    if (!m_copy.isEmpty())
        QFile::remove(m_copy);
    m_copy.clear();
}

} // namespace tendrilo

// The module's one entry point, looked up by name when the first sound plays.
extern "C" Q_DECL_EXPORT tendrilo::SoundPlayer*
tendrilo_createSoundPlayer(const QString& fallback) {
    return new tendrilo::QtSoundPlayer(fallback);
}
