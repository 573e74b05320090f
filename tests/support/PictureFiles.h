#pragma once
// Small picture files whose size is not what it seems: a PNG inside an icon whose directory gives
// another size, a GIF whose frame lies on a far larger screen, and plain PNGs of any size (one
// colour, so that even a large one is small on disk).
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

namespace picturefiles {

// A PNG of size white pixels, written by Qt's own writer.
inline QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable({ qRgb(255, 255, 255) });
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon file of one picture, the PNG given, whose directory entry says it is declared pixels a
// side (1 to 256).
inline QByteArray iconAround(const QByteArray& png, int declared)
{
    QByteArray bytes(6 + 16, '\0');
    char* d = bytes.data();
    qToLittleEndian<quint16>(1, d + 2); // an icon
    qToLittleEndian<quint16>(1, d + 4); // one picture
    d[6] = char(declared % 256); // width and height; 0 stands for 256
    d[7] = char(declared % 256);
    qToLittleEndian<quint16>(1, d + 10); // planes
    qToLittleEndian<quint16>(32, d + 12); // bits a pixel
    qToLittleEndian<quint32>(quint32(png.size()), d + 14);
    qToLittleEndian<quint32>(quint32(bytes.size()), d + 18); // where the picture starts
    return bytes + png;
}

// A GIF whose logical screen is screen pixels, holding one frame of frame pixels at its corner,
// of which only the first pixel is coded (a decoder fills the rest): tens of bytes whatever the
// sizes.
inline QByteArray gif(QSize screen, QSize frame)
{
    QByteArray bytes("GIF89a");
    const auto le16 = [&bytes](int v) {
        bytes.append(char(v & 0xff));
        bytes.append(char((v >> 8) & 0xff));
    };
    le16(screen.width());
    le16(screen.height());
    bytes.append(char(0x80)); // a global colour table of two colours
    bytes.append(2, '\0'); // background colour, aspect ratio
    bytes.append(QByteArray("\x00\x00\x00\xff\xff\xff", 6));
    bytes.append(',');
    le16(0);
    le16(0);
    le16(frame.width());
    le16(frame.height());
    bytes.append('\0'); // no local colour table, not interlaced
    // Codes of 3 bits: clear (4), colour 0, end (5), packed from the low bit; one block of 2 bytes.
    bytes.append(QByteArray("\x02\x02\x44\x01\x00", 5));
    bytes.append(';');
    return bytes;
}

} // namespace picturefiles
