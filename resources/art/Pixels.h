#pragma once
// Pictures stored as the pixels the screen takes (files "<name>.pixels"): a 16-byte header (the
// bytes "LPX1", then the width, the height and the QImage::Format as 32-bit numbers) followed by
// the rows, each width * 4 bytes, in the format named: Format_RGB32 for an opaque picture,
// Format_ARGB32_Premultiplied for one with transparency. Numbers and pixels are in the byte order
// of the machine that builds the program, which is the one it runs on.
//
// Embedded without compression, such a picture is shown straight from the program's own memory:
// nothing is decoded, converted or copied. The generator writes them (resources/art/Canvas.h);
// the program reads them (shell/Artwork.h).
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstring>

namespace content {

// The bytes of image as a .pixels file: as RGB32 when opaque, else premultiplied ARGB32.
inline QByteArray toPixels(const QImage& image, bool opaque)
{
    const QImage out = image.convertToFormat(
        opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    const quint32 header[4] = { 0x3158504C /* "LPX1" */, quint32(out.width()),
        quint32(out.height()), quint32(out.format()) };
    QByteArray bytes(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < out.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(out.constScanLine(y)), out.width() * 4);
    return bytes;
}

// The picture that the size bytes at data hold, using them in place: they must outlive the image
// and every copy of it. A null image when they hold no such picture, or lie where an image's rows
// cannot start (off a 4-byte boundary).
inline QImage fromPixels(const uchar* data, qsizetype size)
{
    quint32 header[4] = {};
    if (!data || size < qsizetype(sizeof header))
        return {};
    std::memcpy(header, data, sizeof header);
    const auto format = QImage::Format(header[3]);
    const qsizetype width = header[1], height = header[2];
    const uchar* rows = data + sizeof header;
    if (header[0] != 0x3158504C
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        || width <= 0 || height <= 0 || size != qsizetype(sizeof header) + width * height * 4
        || reinterpret_cast<quintptr>(rows) % 4 != 0)
        return {};
    return QImage(rows, int(width), int(height), width * 4, format);
}

// The picture in the file or resource at path, a .pixels picture or any image file Qt reads; a
// null image when there is none.
inline QImage readPicture(const QString& path)
{
    if (!path.endsWith(QLatin1String(".pixels")))
        return QImage(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return fromPixels(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()).copy();
}

} // namespace content
