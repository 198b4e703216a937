#include "alarm/PulseSoundPlayer.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QThread>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <functional>
#include <utility>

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

// Lives on the reading worker.
class Decoder final : public QObject {
    Q_OBJECT

public:
    void decode(quint64 request, const QString& path) { emit done(request, readAndDecode(path)); }

signals:
    void done(quint64 request, const std::optional<DecodedSound>& sound);
};

} // namespace

// The stream to the sound server, one sound at a time. Every call of the server's client runs
// on its main loop's own thread or under that loop's lock, and nothing here waits for the
// server: a server that is slow or gone delays no caller, and a new sound replaces the one
// playing at once. The loop's thread starts with the first sound.
class SoundOutput {
public:
    // `failed` runs, on the loop's thread or the caller's, when a sound finds no server to play on.
    SoundOutput(QByteArray name, std::function<void(const QString& why)> failed)
        : m_name(std::move(name))
        , m_failed(std::move(failed)) {}

    ~SoundOutput() {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        m_pending.reset();
        endStream();
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void play(const DecodedSound& sound) {
        if (!m_loop && !startLoop())
            return;
        pa_threaded_mainloop_lock(m_loop);
        endStream();
        m_pending = sound;
        // A server that went away since is asked again.
        if (!m_context || !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            connectContext();
        else if (pa_context_get_state(m_context) == PA_CONTEXT_READY)
            startStream();
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    static constexpr pa_usec_t Buffered = 250 * PA_USEC_PER_MSEC;

    bool startLoop() {
        m_loop = pa_threaded_mainloop_new();
        if (m_loop && pa_threaded_mainloop_start(m_loop) == 0) {
            pa_threaded_mainloop_set_name(m_loop, "tendrilo-audio");
            return true;
        }
        if (m_loop)
            pa_threaded_mainloop_free(m_loop);
        m_loop = nullptr;
        m_failed(QStringLiteral("the sound client does not start"));
        return false;
    }

    // The rest runs under the loop's lock.
    void connectContext() {
        if (m_context) {
            pa_context_set_state_callback(m_context, nullptr, nullptr);
            pa_context_unref(m_context);
        }
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), m_name.constData());
        if (!m_context) {
            fail(PA_ERR_INTERNAL);
            return;
        }
        pa_context_set_state_callback(m_context, &SoundOutput::contextChanged, this);
        // A refusal may have been told already, through the state.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 && m_pending)
            fail(pa_context_errno(m_context));
    }

    static void contextChanged(pa_context* context, void* self) {
        auto* output = static_cast<SoundOutput*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY && output->m_pending)
            output->startStream();
        else if (!PA_CONTEXT_IS_GOOD(state) && output->m_pending)
            output->fail(pa_context_errno(context));
    }

    void startStream() {
        m_sound = *std::exchange(m_pending, std::nullopt);
        m_written = 0;
        const pa_sample_spec spec{PA_SAMPLE_S16NE, uint32_t(m_sound.sampleRate),
                                  uint8_t(std::clamp(m_sound.channels, 0, 255))};
        if (!pa_sample_spec_valid(&spec) || spec.channels != m_sound.channels) {
            fail(PA_ERR_NOTSUPPORTED);
            return;
        }
        m_stream = pa_stream_new(m_context, "alarm", &spec, nullptr);
        if (!m_stream) {
            fail(pa_context_errno(m_context));
            return;
        }
        // A quarter of a second ahead of the speaker: a replaced sound stops about that soon.
        pa_buffer_attr buffer{};
        buffer.maxlength = buffer.prebuf = buffer.minreq = buffer.fragsize = uint32_t(-1);
        buffer.tlength = uint32_t(pa_usec_to_bytes(Buffered, &spec));
        pa_stream_set_write_callback(m_stream, &SoundOutput::writable, this);
        pa_stream_set_state_callback(m_stream, &SoundOutput::streamChanged, this);
        if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY,
                                       nullptr, nullptr) < 0) {
            const int error = pa_context_errno(m_context);
            endStream();
            fail(error);
        }
    }

    static void writable(pa_stream* stream, size_t bytes, void* self) {
        auto* output = static_cast<SoundOutput*>(self);
        const QByteArray& samples = output->m_sound.samples;
        const size_t size = std::min(bytes, size_t(samples.size() - output->m_written));
        if (size > 0 && pa_stream_write(stream, samples.constData() + output->m_written, size,
                                        nullptr, 0, PA_SEEK_RELATIVE) == 0)
            output->m_written += qsizetype(size);
        if (output->m_written < samples.size())
            return;
        // All of it is with the server: the stream ends once the speaker has played it.
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_operation* drain = pa_stream_drain(stream, &SoundOutput::drained, self))
            pa_operation_unref(drain);
    }

    static void drained(pa_stream* stream, int, void* self) {
        auto* output = static_cast<SoundOutput*>(self);
        if (stream == output->m_stream)
            output->endStream();
    }

    static void streamChanged(pa_stream* stream, void* self) {
        if (pa_stream_get_state(stream) != PA_STREAM_FAILED)
            return;
        auto* output = static_cast<SoundOutput*>(self);
        qCWarning(lcSound).noquote()
            << "sound output failed:" << pa_strerror(pa_context_errno(output->m_context));
        output->endStream();
    }

    // What the server still holds of the sound is dropped with the stream.
    void endStream() {
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

    void fail(int error) {
        m_pending.reset();
        m_failed(QString::fromUtf8(pa_strerror(error)));
    }

    QByteArray m_name;
    std::function<void(const QString& why)> m_failed;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    // The sound waiting for the server's answer.
    std::optional<DecodedSound> m_pending;
    // The sound playing, and how much of it has gone to the server.
    DecodedSound m_sound;
    qsizetype m_written = 0;
};

PulseSoundPlayer::PulseSoundPlayer(QString fallback, QObject* parent)
    : QObject(parent)
    , m_fallback(std::move(fallback))
    , m_thread(new QThread)
    , m_timeout(this) {
    qRegisterMetaType<std::optional<DecodedSound>>();
    auto* decoder = new Decoder;
    decoder->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, decoder, &QObject::deleteLater);
    connect(this, &PulseSoundPlayer::decodeRequested, decoder, &Decoder::decode);
    connect(decoder, &Decoder::done, this, &PulseSoundPlayer::decoded);
    m_thread->setObjectName(QStringLiteral("tendrilo-sound"));
    m_thread->start(QThread::LowPriority);
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(ReadTimeoutMs);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        qCWarning(lcSound).noquote() << "sound file did not answer in time:" << m_path;
        ++m_request;
        unplayable();
    });
    // The beep is the player's thread's to give; a failure after the player has gone is dropped.
    m_output = std::make_unique<SoundOutput>(
        QCoreApplication::applicationName().toUtf8(), [this](const QString& why) {
            QMetaObject::invokeMethod(
                this,
                [why] {
                    qCWarning(lcSound).noquote() << "no sound output, beeping instead:" << why;
                    QApplication::beep();
                },
                Qt::QueuedConnection);
        });
}

PulseSoundPlayer::~PulseSoundPlayer() {
    m_output.reset();
    m_thread->quit();
    // A worker stuck in the kernel on a dead mount cannot be joined; it ends with the process.
    if (m_thread->wait(1000))
        delete m_thread;
    else
        qCWarning(lcSound) << "sound worker still waiting for a file; left behind";
}

void PulseSoundPlayer::play(const QString& path) {
    m_path = path;
    m_timeout.start();
    emit decodeRequested(++m_request, path);
}

void PulseSoundPlayer::decoded(quint64 request, const std::optional<DecodedSound>& sound) {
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
void PulseSoundPlayer::unplayable() {
    if (m_path != m_fallback && !m_fallbackSound && !m_fallback.isEmpty())
        m_fallbackSound = readAndDecode(m_fallback);
    if (m_path != m_fallback && m_fallbackSound)
        start(*m_fallbackSound, m_fallback);
    else
        QApplication::beep();
}

void PulseSoundPlayer::start(const DecodedSound& sound, const QString& path) {
    emit playing(path);
    m_output->play(sound);
}

} // namespace tendrilo

// The one entry point, looked up by name when the first sound plays.
extern "C" Q_DECL_EXPORT tendrilo::SoundPlayer*
tendrilo_createSoundPlayer(const QString& fallback) {
    return new tendrilo::PulseSoundPlayer(fallback);
}

#include "PulseSoundPlayer.moc"
