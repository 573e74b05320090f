#include "shell/WordPicture.h"

#include <QImageReader>

namespace shell {

namespace {
    bool tooLarge(QSize size)
    {
        return size.width() > kLargestWordPicture || size.height() > kLargestWordPicture;
    }

    // Qt's decoders refuse, before allocating it, a picture that needs more than the allocation
    // limit; the limit holds for every reader of the program. Held at what a picture of
    // kLargestWordPicture pixels a side takes at 32 bits a pixel (the depth the screen takes and
    // the least that Qt counts), it stops a file whose header understates its size (an icon
    // directory, a GIF's frame on a far larger screen) before its pixels are inflated; the
    // program's own artwork is far smaller. Set before main(), while no thread reads a picture.
    void limitDecoding()
    {
        QImageReader::setAllocationLimit(
            int(qint64(kLargestWordPicture) * kLargestWordPicture * 4 >> 20));
    }
    Q_CONSTRUCTOR_FUNCTION(limitDecoding)
}

QImage ReadWordPicture(const QString& path, QSize shown)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (tooLarge(size))
        return QImage();
    if (size.isValid() && !shown.isEmpty()
        && (size.width() > 2 * shown.width() || size.height() > 2 * shown.height())) {
        // Never enlarged: covering the size shown, a strip far wider than high would be blown up
        // to hundreds of megabytes. The page sizes what it shows to its box in any case.
        const QSize covering = size.scaled(shown, Qt::KeepAspectRatioByExpanding);
        if (covering.width() <= size.width() && covering.height() <= size.height())
            reader.setScaledSize(covering);
    }
    QImage image = reader.read();
    // What is decoded may be larger than what the header declares, or the header gives no size.
    if (image.isNull() || tooLarge(image.size()))
        return QImage();
    return image.hasAlphaChannel()
        ? std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied)
        : std::move(image).convertToFormat(QImage::Format_RGB32);
}

} // namespace shell
