#include "shell/WordPicture.h"

#include <QImageReader>

namespace shell {

namespace {
    bool tooLarge(QSize size)
    {
        return size.width() > kLargestWordPicture || size.height() > kLargestWordPicture;
    }
}

QImage ReadWordPicture(const QString& path, QSize shown)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (tooLarge(size))
        return QImage();
    if (size.isValid() && shown.isValid()
        && (size.width() > 2 * shown.width() || size.height() > 2 * shown.height()))
        reader.setScaledSize(size.scaled(shown, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    // A format whose header gives no size is known only once decoded.
    if (image.isNull() || (!size.isValid() && tooLarge(image.size())))
        return QImage();
    return image.hasAlphaChannel()
        ? std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied)
        : std::move(image).convertToFormat(QImage::Format_RGB32);
}

} // namespace shell
