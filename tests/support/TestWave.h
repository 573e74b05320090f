#pragma once
// Writes small PCM WAVE files of a constant level, so that a test can tell sounds apart by their
// samples, and float WAVE files of given samples.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cmath>

namespace testwave {

// The RIFF WAVE file around PCM data (bits 8, 16 or 24) or float data (bits 32).
inline QByteArray wrap(const QByteArray& data, int rate, int channels, int bits)
{
    const int bytesPerSample = bits / 8;
    auto le32 = [](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        return QByteArray(b, 2);
    };
    return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(bits == 32 ? 3 : 1)
        + le16(channels) + le32(rate) + le32(rate * channels * bytesPerSample)
        + le16(channels * bytesPerSample) + le16(bits) + "data" + le32(data.size()) + data;
}

// A float WAVE of the given samples, interleaved.
inline QByteArray floats(const QList<float>& samples, int rate, int channels)
{
    QByteArray data;
    for (float s : samples) {
        char b[4];
        qToLittleEndian<float>(s, b);
        data.append(b, 4);
    }
    return wrap(data, rate, channels, 32);
}

// A square wave of the given level (0..1) at 441 Hz; bits 8, 16, 24 or 32 (32 is float).
inline QByteArray square(
    double seconds, int rate = 44100, int channels = 1, int bits = 16, double level = 0.5)
{
    const int frames = int(std::lround(seconds * rate));
    const int bytesPerSample = bits / 8;
    QByteArray data;
    data.reserve(frames * channels * bytesPerSample);
    for (int i = 0; i < frames; ++i) {
        const double s = ((i * 441 * 2 / rate) % 2 == 0) ? level : -level;
        for (int c = 0; c < channels; ++c) {
            char b[4];
            switch (bits) {
            case 8:
                b[0] = char(std::lround(128 + s * 127));
                break;
            case 16:
                qToLittleEndian<qint16>(qint16(std::lround(s * 32767)), b);
                break;
            case 24: {
                const qint32 v = qint32(std::lround(s * 8388607));
                b[0] = char(v & 0xFF);
                b[1] = char((v >> 8) & 0xFF);
                b[2] = char((v >> 16) & 0xFF);
                break;
            }
            default:
                qToLittleEndian<float>(float(s), b);
            }
            data.append(b, bytesPerSample);
        }
    }
    return wrap(data, rate, channels, bits);
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace testwave
