#include "shell/Artwork.h"

#include "resources/art/Pixels.h"

#include <QFile>
#include <QImageReader>
#include <QResource>

namespace shell {

QPixmap Artwork(const QString& name)
{
    const QString path = QStringLiteral(":/art/") + name;
    if (const QResource pixels(path + QStringLiteral(".pixels")); pixels.isValid())
        return QPixmap::fromImage(content::fromPixels(pixels.data(), pixels.size()));
    // Read in the format its name gives and no other: left to guess, the reader would first load
    // every image format plug-in to try each on the data.
    const QString ppm = path + QStringLiteral(".ppm");
    const bool plain = QFile::exists(ppm);
    QImageReader reader(plain ? ppm : path + QStringLiteral(".png"), plain ? "ppm" : "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // In the format the screen takes, so that making it a pixmap copies nothing.
    return QPixmap::fromImage(image.hasAlphaChannel()
            ? std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied)
            : std::move(image).convertToFormat(QImage::Format_RGB32));
}

} // namespace shell
