// The sound layer on SDL's dummy driver: decoding, effects that block until their end, the
// recording device's commands, and a machine without sound; on its disk driver, what a hostile
// sound does to the mix.
#include "platform/audio/Audio.h"
#include "platform/audio/MultimediaControl.h"
#include "support/AudioEventLog.h"
#include "support/TestWave.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// Each test reaches the sound layer through the audio namespace or an audio::MultimediaControl,
// and an EventLog made inside a test gathers what the layer reports while that log lives; the
// driver chosen in initTestCase is switched only inside hostileSoundLeavesTheMixAlone and
// noDeviceReturnsAtOnce, which both put it back and shut the layer down so that the next call
// opens the device afresh.
class tst_audio_device : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Writes a square wave of the given length under name in dir and returns its path, for the
    // tests that open a recording by file name.
    QString file(const QString& name, double seconds)
    {
        const QString path = dir.filePath(name);
        testwave::write(path, testwave::square(seconds));
        return path;
    }

private slots:
    void initTestCase()
    {
        // Run by hand, the test still plays into nothing rather than into the speakers.
        if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
            qputenv("SDL_AUDIODRIVER", "dummy");
        // Every later test assumes a device opens, so a failure here means the driver itself is
        // missing.
        QVERIFY(audio::deviceAvailable());
    }

    void decodeByContent_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("8-bit mono 11025") << 11025 << 1 << 8;
        QTest::newRow("16-bit mono 22050") << 22050 << 1 << 16;
        QTest::newRow("16-bit stereo 44100") << 44100 << 2 << 16;
        QTest::newRow("24-bit stereo 48000") << 48000 << 2 << 24;
        QTest::newRow("float mono 44100") << 44100 << 1 << 32;
    }
    // Each row's sound is half a second long at its own rate and size. Yet every row expects about
    // 22050 frames, so the decoded sound is at 44100 frames a second whatever the file's rate: 0.5
    // s × 44100 = 22050, with 50 frames of slack.
    void decodeByContent()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        auto sound = audio::decodeWave(testwave::square(0.5, rate, channels, bits, 0.5));
        QVERIFY(sound);
        QVERIFY2(qAbs(sound->frames() - 22050) <= 50, qPrintable(QString::number(sound->frames())));
        float peak = 0;
        for (float s : sound->samples)
            peak = std::max(peak, std::abs(s));
        // The wave was asked for at amplitude 0.5, so the loudest decoded sample must land near
        // 0.5 whatever the sample size, float included.
        QVERIFY2(peak > 0.4f && peak < 0.7f, qPrintable(QString::number(peak)));
    }

    // Each row is refused by its bytes alone: nothing here has a wave's layout, down to a wave cut
    // after its first 20 bytes.
    void rejectsWhatIsNoWave_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray wave = testwave::square(0.1);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("hello, this is not a sound at all");
        QTest::newRow("other RIFF") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16);
        QTest::newRow("header only") << wave.left(20);
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }
    void rejectsWhatIsNoWave()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!audio::decodeWave(bytes));
    }

    // Damaged headers must neither crash nor make a sound longer than the data.
    void damagedHeaders_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no channels") << 22 << QByteArray("\0\0", 2);
        QTest::newRow("rate zero") << 24 << QByteArray("\0\0\0\0", 4);
        QTest::newRow("huge rate") << 24 << QByteArray("\xff\xff\xff\x7f", 4);
        QTest::newRow("block align zero") << 32 << QByteArray("\0\0", 2);
        QTest::newRow("bits zero") << 34 << QByteArray("\0\0", 2);
        QTest::newRow("data size huge") << 40 << QByteArray("\xff\xff\xff\xff", 4);
        QTest::newRow("RIFF size huge") << 4 << QByteArray("\xff\xff\xff\xff", 4);
        QTest::newRow("unknown format tag") << 20 << QByteArray("\x34\x12", 2);
    }
    // A tenth of a second at 44100 frames a second is 4410 frames, so no damaged header may yield
    // a longer sound. Refusing the wave outright also passes.
    void damagedHeaders()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QByteArray wave = testwave::square(0.1);
        // The bytes are written over in place, so the wave keeps its length and only the one field
        // named by the row changes.
        wave.replace(offset, bytes.size(), bytes);
        if (auto sound = audio::decodeWave(wave))
            QVERIFY(sound->frames() <= 4410);
    }

    // Samples that are no number become silence at decoding, and a sound too short for one frame
    // at the device's rate plays nothing: mixed with a normal sound on the real device, they leave
    // its samples exactly as they are.
    void hostileSoundLeavesTheMixAlone_data()
    {
        QTest::addColumn<QByteArray>("wave");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // 441 mono frames at 44100 are a hundredth of a second. The 960 stereo samples below are
        // 480 frames at 48000, also a hundredth of a second.
        QTest::newRow("NaN, mono 44100") << testwave::floats(QList<float>(441, nan), 44100, 1);
        QList<float> infinities;
        for (int i = 0; i < 960; ++i)
            infinities << (i % 3 == 0 ? inf : -inf);
        QTest::newRow("infinities, stereo 48000") << testwave::floats(infinities, 48000, 2);
        QList<float> mixed;
        for (int i = 0; i < 220; ++i)
            mixed << (i % 3 == 0 ? nan : i % 3 == 1 ? inf : -inf);
        QTest::newRow("NaN among infinities, mono 22050") << testwave::floats(mixed, 22050, 1);
        QTest::newRow("one NaN in silence, 48000")
            << testwave::floats(QList<float> { 0, 0, nan, 0, 0, 0 }, 48000, 1);
        // At 48000 a single frame is shorter than one frame at the device's rate, so these two
        // rows must decode to no frames at all.
        QTest::newRow("one frame at 48000") << testwave::floats({ 0.5f }, 48000, 1);
        QTest::newRow("one stereo frame at 48000") << testwave::floats({ nan, 0.5f }, 48000, 2);
    }
    void hostileSoundLeavesTheMixAlone()
    {
        QFETCH(QByteArray, wave);
        auto hostile = audio::decodeWave(wave);
        QVERIFY(hostile);
        // Every sample, whatever it held, must be exactly zero after decoding.
        for (float sample : hostile->samples)
            QCOMPARE(sample, 0.0f);
        auto normal = audio::decodeWave(testwave::square(0.2, 44100, 1, 16, 0.25));

        const QString out = dir.filePath(QStringLiteral("mix.raw"));
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        // SDL's disk driver writes the mixed output to the file named in SDL_DISKAUDIOFILE. The
        // shutdown that follows makes the next call open the device again with that driver.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
        audio::shutdown();
        QVERIFY(audio::deviceAvailable());
        EventLog log;
        // The normal sound first, so that the short one surely plays while it does.
        const audio::VoiceId id = audio::startVoice(normal, QStringLiteral("normal"));
        const audio::VoiceId other = audio::startVoice(hostile, QStringLiteral("hostile"));
        // A voice id of 0 stands for no voice started, which must happen exactly when the hostile
        // sound has no frames.
        QCOMPARE(other == 0, hostile->frames() == 0);
        audio::waitVoice(id);
        audio::waitVoice(other);
        audio::shutdown(); // closes the file
        qputenv("SDL_AUDIODRIVER", driver);
        const QStringList heard = log.summary();
        QVERIFY2(heard.contains(QStringLiteral("=normal")), qPrintable(heard.join(' ')));
        // The hostile sound is logged as started only when it had frames to play.
        QCOMPARE(heard.contains(QStringLiteral("+hostile")), hostile->frames() > 0);

        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file is read as raw floats, one per sample of the mix.
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        const qsizetype count = bytes.size() / qsizetype(sizeof(float));
        // Leading zeros are the silence before the normal sound starts. The first nonzero sample
        // marks where its samples begin in the file.
        qsizetype first = 0;
        while (first < count && samples[first] == 0.0f)
            ++first;
        const qsizetype length = qsizetype(normal->samples.size());
        QVERIFY2(first + length <= count, "the normal sound did not play whole");
        // Each sample of the file must equal the normal sound's own sample at the same place, and
        // zero outside it. A hostile sound that added anything to the mix, even silence turned to
        // NaN, would show up as a mismatch here.
        for (qsizetype i = 0; i < count; ++i) {
            const float expected
                = i >= first && i < first + length ? normal->samples[size_t(i - first)] : 0.0f;
            if (samples[i] != expected)
                QFAIL(qPrintable(QStringLiteral("sample %1 is %2, not %3")
                                     .arg(i)
                                     .arg(samples[i])
                                     .arg(expected)));
        }
    }

    void effectBlocksUntilItsEnd()
    {
        EventLog log;
        auto sound = audio::decodeWave(testwave::square(0.3));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(audio::playEffect(sound, QStringLiteral("E")));
        // The effect lasts 300 ms; 240 leaves 60 ms of slack for the device's timing.
        QVERIFY(clock.elapsed() >= 240);
        const auto events = log.take();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[1].type, audio::Event::Finished);
        // A finished effect reports all of its frames as played.
        QCOMPARE(events[1].framesPlayed, sound->frames());
    }

    void openMissingFileFails()
    {
        audio::MultimediaControl mmc;
        mmc.setDeviceType(QStringLiteral("WaveAudio"));
        mmc.setFileName(dir.filePath(QStringLiteral("missing.eda")));
        // With nothing open, Play must fail as well.
        QVERIFY(!mmc.setCommand(QStringLiteral("Open")));
        QVERIFY(!mmc.isOpen());
        QVERIFY(!mmc.setCommand(QStringLiteral("Play")));

        const QString notWave = dir.filePath(QStringLiteral("text.eda"));
        testwave::write(notWave, "plain text");
        mmc.setFileName(notWave);
        // The text file is refused for its content, though it bears the same extension as a wave.
        QVERIFY(!mmc.setCommand(QStringLiteral("Open")));
    }

    void playWithWaitBlocks()
    {
        audio::MultimediaControl mmc;
        mmc.setDeviceType(QStringLiteral("WaveAudio"));
        mmc.setFileName(file(QStringLiteral("w.eda"), 0.3));
        QVERIFY(mmc.setCommand(QStringLiteral("Open")));
        mmc.setWait(true);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(mmc.setCommand(QStringLiteral("Play")));
        // Wait makes Play return only at the end of the 0.3 s sound, by which time it no longer
        // plays.
        QVERIFY(clock.elapsed() >= 240);
        QVERIFY(!mmc.isPlaying());
    }

    void playWithoutWaitReturnsAndCloseCutsOff()
    {
        EventLog log;
        audio::MultimediaControl mmc;
        mmc.setDeviceType(QStringLiteral("WaveAudio"));
        mmc.setFileName(file(QStringLiteral("long.eda"), 3.0));
        mmc.setWait(true); // applies to Open only
        QVERIFY(mmc.setCommand(QStringLiteral("Open")));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(mmc.setCommand(QStringLiteral("Play")));
        // Play without wait returns well within a second of a three-second sound.
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(mmc.isPlaying());
        QVERIFY(mmc.setCommand(QStringLiteral("Close")));
        QVERIFY(!mmc.isPlaying());
        const auto events = log.take();
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[1].type, audio::Event::Stopped);
        // Close stops the voice early, so fewer frames are played than it has.
        QVERIFY(events[1].framesPlayed < events[1].frames);
    }

    // Open closes whatever was open first, even when the new file cannot be opened: the playing
    // recording stops and nothing is left open.
    void openOfAMissingFileClosesThePlayingOne()
    {
        EventLog log;
        audio::MultimediaControl mmc;
        mmc.setDeviceType(QStringLiteral("WaveAudio"));
        mmc.setFileName(file(QStringLiteral("playing.eda"), 3.0));
        QVERIFY(mmc.setCommand(QStringLiteral("Open")));
        QVERIFY(mmc.setCommand(QStringLiteral("Play")));
        QVERIFY(mmc.isPlaying());
        mmc.setFileName(dir.filePath(QStringLiteral("missing.eda")));
        QVERIFY(!mmc.setCommand(QStringLiteral("Open")));
        QVERIFY(!mmc.isPlaying());
        QVERIFY(!mmc.isOpen());
        QVERIFY(!mmc.setCommand(QStringLiteral("Play")));
        QCOMPARE(log.summary(), QStringList({ "+playing.eda", "-playing.eda" }));
    }

    void onlyWaveAudioOpens()
    {
        audio::MultimediaControl mmc;
        mmc.setDeviceType(QStringLiteral("CDAudio"));
        mmc.setFileName(file(QStringLiteral("x.eda"), 0.1));
        QVERIFY(!mmc.setCommand(QStringLiteral("Open")));
        // The device type is matched without regard to case; any type other than wave audio is
        // refused.
        mmc.setDeviceType(QStringLiteral("waveaudio"));
        QVERIFY(mmc.setCommand(QStringLiteral("Open")));
        // A command the control does not know fails.
        QVERIFY(!mmc.setCommand(QStringLiteral("Eject")));
    }

    void noDeviceReturnsAtOnce()
    {
        const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
        // No driver by this name exists, so after the shutdown the device cannot open.
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        audio::shutdown();

        auto sound = audio::decodeWave(testwave::square(2.0));
        audio::MultimediaControl mmc;
        mmc.setDeviceType(QStringLiteral("WaveAudio"));
        mmc.setFileName(file(QStringLiteral("n.eda"), 2.0));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!audio::playEffect(sound));
        QVERIFY(!mmc.setCommand(QStringLiteral("Open")));
        mmc.setWait(true);
        QVERIFY(!mmc.setCommand(QStringLiteral("Play")));
        QVERIFY(!audio::deviceAvailable());
        // The sounds last two seconds, so returning within one shows that no call waited on a
        // sound without a device.
        QVERIFY(clock.elapsed() < 1000);

        // The saved driver is never empty here, since initTestCase sets it when unset; the
        // shutdown and check reopen the device for the tests after this one.
        qputenv("SDL_AUDIODRIVER", driver);
        audio::shutdown();
        QVERIFY(audio::deviceAvailable());
    }
};

QTEST_MAIN(tst_audio_device)
#include "tst_audio_device.moc"
