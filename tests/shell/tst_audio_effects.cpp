// The six embedded effects: complete PCM WAVE files in their formats and lengths, audible and
// not clipped.
#include <QFile>
#include <QtEndian>
#include <QtTest>

#include <cmath>

class tst_audio_effects : public QObject {
    Q_OBJECT

private slots:
    // The expected channel count, rate and length of each embedded effect.
    void formatLengthAndLoudness_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("seconds");
        QTest::newRow("CLICK") << "CLICK" << 2 << 44100 << 0.25;
        QTest::newRow("CLICKBUTTON") << "CLICKBUTTON" << 1 << 22050 << 0.07;
        QTest::newRow("CORRECT") << "CORRECT" << 2 << 44100 << 0.34;
        QTest::newRow("INCORRECT") << "INCORRECT" << 2 << 44100 << 0.28;
        QTest::newRow("LOOSE") << "LOOSE" << 2 << 44100 << 0.49;
        QTest::newRow("WIN") << "WIN" << 2 << 44100 << 0.54;
    }
    void formatLengthAndLoudness()
    {
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(double, seconds);
        QFile f(":/sounds/" + name + ".wav");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // The checks below read the fixed 44-byte header, with a single fmt chunk and the data
        // chunk starting at byte 36.
        QVERIFY(b.size() > 44);
        const char* p = b.constData();
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        // The RIFF size excludes its own 8-byte id and size field.
        QCOMPARE(qFromLittleEndian<quint32>(p + 4), quint32(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(p + 20), quint16(1)); // PCM
        QCOMPARE(int(qFromLittleEndian<quint16>(p + 22)), channels);
        QCOMPARE(int(qFromLittleEndian<quint32>(p + 24)), rate);
        QCOMPARE(qFromLittleEndian<quint16>(p + 34), quint16(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        const quint32 dataBytes = qFromLittleEndian<quint32>(p + 40);
        QCOMPARE(qsizetype(dataBytes), b.size() - 44);
        // Two bytes per sample per channel; CLICK's 0.25 s at 44100 Hz is 11025 frames, 44100
        // bytes in stereo, and 0.001 s allows about 44 frames.
        const qsizetype frames = dataBytes / (2 * channels);
        QVERIFY2(
            std::abs(double(frames) / rate - seconds) < 0.001, qPrintable(QString::number(frames)));

        double peak = 0, sum = 0;
        const qsizetype count = dataBytes / 2;
        for (qsizetype i = 0; i < count; ++i) {
            // Scaled by 32768 so that samples fall in [-1, 1).
            const double s = qFromLittleEndian<qint16>(p + 44 + 2 * i) / 32768.0;
            peak = std::max(peak, std::abs(s));
            sum += s * s;
        }
        const double rms = std::sqrt(sum / count);
        QVERIFY2(
            peak > 0.15 && peak < 0.8, qPrintable(QString::number(peak))); // heard, never clipped
        QVERIFY2(rms > 0.03 && rms < 0.3, qPrintable(QString::number(rms)));
        // Ends at silence, so that no click follows it.
        QVERIFY(std::abs(qFromLittleEndian<qint16>(p + b.size() - 2)) < 64);
    }
};

QTEST_MAIN(tst_audio_effects)
#include "tst_audio_effects.moc"
