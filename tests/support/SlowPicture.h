#pragma once
// A word picture that is small on disk but slow to decode: a progressive JPEG whose last scan is
// repeated many times before its end. A decoder takes every scan (with a warning), each over the
// whole picture, so 1500 scans of 1024 by 1024 pixels (25 KB) take a second or more of a
// processor to decode, scaled or not, and still give the picture. One reference decode tells how
// slow they are on this machine (decodeMs), which the tests scale their bounds by.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <ctime>

namespace slowpicture {

inline constexpr int kSide = 1024;
inline constexpr int kScans = 1500;

inline QByteArray bytes(QColor colour, int side = kSide, int scans = kScans)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray progressive;
    QBuffer buffer(&progressive);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        return {};
    // The last scan: from its start-of-scan marker to the end-of-image marker.
    const qsizetype lastScan = progressive.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype end = progressive.size() - 2;
    if (lastScan < 0 || !progressive.endsWith(QByteArray("\xFF\xD9", 2)))
        return {};
    return progressive.left(end) + progressive.mid(lastScan, end - lastScan).repeated(scans)
        + progressive.mid(end);
}

// Whether a decoded colour is the one written, within what the picture's compression changes.
inline bool sameColour(QColor decoded, QColor written)
{
    return qAbs(decoded.red() - written.red()) <= 24
        && qAbs(decoded.green() - written.green()) <= 24
        && qAbs(decoded.blue() - written.blue()) <= 24;
}

// Processor time of the calling thread, in milliseconds: unlike the wall clock, a loaded machine
// hardly changes it.
inline double threadMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The processor time the picture at path takes to decode, scaled to shown (as a page reads it);
// -1 when it does not decode to a picture.
inline double decodeMs(const QString& path, QSize shown)
{
    const double start = threadMs();
    QImageReader reader(path);
    reader.setScaledSize(reader.size().scaled(shown, Qt::KeepAspectRatioByExpanding));
    const bool decoded = !reader.read().isNull();
    return decoded ? threadMs() - start : -1;
}

} // namespace slowpicture
