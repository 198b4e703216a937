#include "alarm/AlarmClock.h"
#include "alarm/QtSoundPlayer.h"
#include "alarm/SoundDecoder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

#include <sys/stat.h>

using namespace tendrilo;

namespace {

constexpr int rate = 44100;
constexpr double tone = 440.0;

// Writes one second of a 440 Hz tone in `format` through libsndfile's encoders.
bool writeTone(const QString& path, int format) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> samples(rate);
    for (int i = 0; i < rate; ++i)
        samples[size_t(i)] = short(12000 * std::sin(2 * std::numbers::pi * tone * i / rate));
    const bool written = sf_writef_short(file, samples.data(), rate) == rate;
    sf_close(file);
    return written;
}

// The tone's frequency, from the rising zero crossings of the first channel.
double frequency(const DecodedSound& sound) {
    const auto* samples = reinterpret_cast<const short*>(sound.samples.constData());
    const qsizetype frames = sound.samples.size() / qsizetype(sizeof(short)) / sound.channels;
    int crossings = 0;
    for (qsizetype i = 1; i < frames; ++i) {
        if (samples[(i - 1) * sound.channels] < 0 && samples[i * sound.channels] >= 0)
            ++crossings;
    }
    return crossings * double(sound.sampleRate) / double(frames);
}

qsizetype threadCount() {
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = char(state);
    }
    return bytes;
}

} // namespace

// The real player over the real decoder: every format the picker offers plays, and whatever
// cannot be played gives the shipped sound, without a crash, a thread left behind or a file
// left on disk.
class TestAlarmSound : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // A temporary folder of the test's own: nothing else writes there meanwhile.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath(QStringLiteral("tmp"))));
        // The audio client keeps its sockets in a pulse-* folder under TMPDIR when it has no
        // runtime folder (as under CI): give it one, so what stays in TMPDIR is the player's.
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir(m_dir.path()).mkdir(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }

    void formatsDecode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("ogg") << "tone.ogg" << (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        QTest::newRow("mp3") << "tone.mp3" << (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
        QTest::newRow("flac") << "tone.flac" << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        QTest::newRow("wav") << "tone.wav" << (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    }
    void formatsDecode() {
        QFETCH(QString, name);
        QFETCH(int, format);
        const QString path = m_dir.filePath(name);
        QVERIFY(writeTone(path, format));
        QString why;
        const std::optional<QByteArray> data = readSoundFile(path, &why);
        QVERIFY2(data, qPrintable(why));
        const std::optional<DecodedSound> sound = decodeSound(*data, &why);
        QVERIFY2(sound, qPrintable(why));
        QCOMPARE(sound->sampleRate, rate);
        QCOMPARE(sound->channels, 1);
        // Encoders pad the start and the end by some milliseconds.
        const qsizetype frames = sound->samples.size() / 2;
        QVERIFY2(std::abs(frames - rate) < rate / 10, QByteArray::number(frames).constData());
        QVERIFY2(std::abs(frequency(*sound) - tone) < 5, QByteArray::number(frequency(*sound)));

        QtSoundPlayer player(AlarmClock::shippedSound());
        QSignalSpy playing(&player, &QtSoundPlayer::playing);
        player.play(path);
        QTRY_COMPARE(playing.size(), 1);
        QCOMPARE(playing.at(0).at(0).toString(), path);
    }

    // What cannot be played, whatever its name says, gives the shipped sound.
    void unplayableGivesTheShippedSound_data() {
        QTest::addColumn<QString>("path");
        const QByteArray ogg = [] {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("x.ogg"));
            writeTone(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.wav"));
        QTest::newRow("empty .wav") << write(QStringLiteral("empty.wav"), {});
        for (const char* name : {"random.wav", "random.ogg", "random.mp3", "random.flac"})
            QTest::newRow(name) << write(QString::fromLatin1(name), randomBytes(70000));
        QTest::newRow("a RIFF header and noise")
            << write(QStringLiteral("riff.wav"),
                     QByteArray("RIFF\x24\xff\xff\x7fWAVEfmt ", 16) + randomBytes(4000));
        QTest::newRow("truncated .ogg") << write(QStringLiteral("cut.ogg"), ogg.left(200));
        QTest::newRow("Ogg named .mp3, garbled")
            << write(QStringLiteral("garbled.mp3"), ogg.left(400) + randomBytes(3000));
        QTest::newRow("folder") << m_dir.path();
        QTest::newRow("device") << QStringLiteral("/dev/zero");
        const QString huge = m_dir.filePath(QStringLiteral("huge.wav"));
        QFile hugeFile(huge);
        if (hugeFile.open(QIODevice::WriteOnly))
            hugeFile.resize(200 * 1024 * 1024); // sparse: no disk used
        QTest::newRow("200 MB") << huge;
        const QString pipe = m_dir.filePath(QStringLiteral("pipe.wav"));
        mkfifo(QFile::encodeName(pipe).constData(), 0600);
        QTest::newRow("named pipe") << pipe;
    }
    void unplayableGivesTheShippedSound() {
        QFETCH(QString, path);
        QVERIFY(!path.isEmpty());
        QtSoundPlayer player(AlarmClock::shippedSound());
        QSignalSpy playing(&player, &QtSoundPlayer::playing);
        player.play(path);
        QTRY_COMPARE_WITH_TIMEOUT(playing.size(), 1, QtSoundPlayer::ReadTimeoutMs + 1000);
        QCOMPARE(playing.at(0).at(0).toString(), AlarmClock::shippedSound());
    }

    // Ten plays of a pipe in a row leave neither a thread nor a file behind.
    void nothingLeftBehind() {
        const qsizetype threadsBefore = threadCount();
        const QString pipe = m_dir.filePath(QStringLiteral("again.wav"));
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        {
            QtSoundPlayer player(AlarmClock::shippedSound());
            QSignalSpy playing(&player, &QtSoundPlayer::playing);
            for (int i = 0; i < 10; ++i)
                player.play(pipe);
            QTRY_COMPARE(playing.size(), 1); // the last one; the earlier ones were replaced
        }
        // Threads of Qt's own (the audio server's client) may end meanwhile, never start.
        QTRY_VERIFY(threadCount() <= threadsBefore);
        QCOMPARE(QDir::temp().entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_MAIN(TestAlarmSound)
#include "test_alarmsound.moc"
