#include "alarm/QtSoundPlayer.h"

#include <QApplication>
#include <QAudioSink>
#include <QBuffer>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>

namespace tendrilo {

namespace {

// The module links no part of the program, so it has a category of its own under the program's
// name.
Q_LOGGING_CATEGORY(lcSound, "tendrilo.sound", QtWarningMsg)

std::optional<DecodedSound> readAndDecode(const QString& path) {
    QString why;
    std::optional<DecodedSound> sound;
    if (const std::optional<QByteArray> data = readSoundFile(path, &why))
        sound = decodeSound(*data, &why);
    if (!sound)
        qCWarning(lcSound).noquote() << "sound file cannot be played:" << path << "-" << why;
    return sound;
}

// Lives on the worker thread.
class Decoder final : public QObject {
    Q_OBJECT

public:
    void decode(quint64 request, const QString& path) { emit done(request, readAndDecode(path)); }

signals:
    void done(quint64 request, const std::optional<DecodedSound>& sound);
};

} // namespace

QtSoundPlayer::QtSoundPlayer(QString fallback, QObject* parent)
    : QObject(parent)
    , m_fallback(std::move(fallback))
    , m_thread(new QThread)
    , m_timeout(this) {
    qRegisterMetaType<std::optional<DecodedSound>>();
    auto* decoder = new Decoder;
    decoder->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, decoder, &QObject::deleteLater);
    connect(this, &QtSoundPlayer::decodeRequested, decoder, &Decoder::decode);
    connect(decoder, &Decoder::done, this, &QtSoundPlayer::decoded);
    m_thread->setObjectName(QStringLiteral("tendrilo-sound"));
    m_thread->start(QThread::LowPriority);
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
    m_thread->quit();
    // A worker stuck in the kernel on a dead mount cannot be joined; it ends with the process.
    if (m_thread->wait(1000))
        delete m_thread;
    else
        qCWarning(lcSound) << "sound worker still waiting for a file; left behind";
}

void QtSoundPlayer::play(const QString& path) {
    m_path = path;
    m_timeout.start();
    emit decodeRequested(++m_request, path);
}

void QtSoundPlayer::decoded(quint64 request, const std::optional<DecodedSound>& sound) {
    if (request != m_request)
        return;
    m_timeout.stop();
    if (sound)
        start(*sound, m_path);
    else
        unplayable();
}

// The shipped sound stands in for the user's file; when even that fails, the beep is all
// that is left. It is decoded here, once: the worker may be the one stuck.
void QtSoundPlayer::unplayable() {
    if (m_path != m_fallback && !m_fallbackSound && !m_fallback.isEmpty())
        m_fallbackSound = readAndDecode(m_fallback);
    if (m_path != m_fallback && m_fallbackSound)
        start(*m_fallbackSound, m_fallback);
    else
        QApplication::beep();
}

void QtSoundPlayer::start(const DecodedSound& sound, const QString& path) {
    stopSound();
    emit playing(path);
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        qCWarning(lcSound) << "no audio output, beeping instead";
        QApplication::beep();
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    auto* sink = new QAudioSink(output, format, this);
    m_sink = sink;
    auto* buffer = new QBuffer(sink);
    buffer->setData(sound.samples);
    buffer->open(QIODevice::ReadOnly);
    // Played to the end, the sink goes with its buffer.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            if (sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError)
                qCWarning(lcSound) << "audio output failed:" << sink->error();
            sink->disconnect(this);
            sink->stop();
            sink->deleteLater();
        }
    });
    sink->start(buffer);
}

void QtSoundPlayer::stopSound() {
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->stop();
    m_sink->deleteLater();
}

} // namespace tendrilo

// The one entry point, looked up by name when the first sound plays.
extern "C" Q_DECL_EXPORT tendrilo::SoundPlayer*
tendrilo_createSoundPlayer(const QString& fallback) {
    return new tendrilo::QtSoundPlayer(fallback);
}

#include "QtSoundPlayer.moc"
