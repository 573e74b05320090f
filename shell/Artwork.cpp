#include "shell/Artwork.h"

#include <QImageReader>

#include <future>
#include <map>
#include <mutex>

namespace shell {

namespace {

    // In the format the screen takes as it is, so that making it a pixmap copies nothing.
    QImage decode(const QString& name)
    {
        QImageReader reader(QStringLiteral(":/art/") + name + QStringLiteral(".png"), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        return image.hasAlphaChannel()
            ? std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied)
            : std::move(image).convertToFormat(QImage::Format_RGB32);
    }

    std::mutex lock;
    std::map<QString, std::future<QImage>> ahead; // decoding or decoded, not yet asked for

} // namespace

void PrefetchFirstFrameArtwork()
{
    // The main window's strip and the home menu, the first page it shows.
    const std::lock_guard guard(lock);
    for (const char* name : { "home_background", "subjects", "strip", "web" })
        ahead.emplace(QString::fromLatin1(name),
            std::async(std::launch::async, decode, QString::fromLatin1(name)));
}

QPixmap Artwork(const QString& name)
{
    std::future<QImage> decoding;
    {
        const std::lock_guard guard(lock);
        if (const auto found = ahead.find(name); found != ahead.end()) {
            decoding = std::move(found->second);
            ahead.erase(found);
        }
    }
    return QPixmap::fromImage(decoding.valid() ? decoding.get() : decode(name));
}

} // namespace shell
