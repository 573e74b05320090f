#include "shell/Artwork.h"

#include <QFile>
#include <QImageReader>

#include <future>
#include <map>
#include <mutex>
#include <vector>

namespace shell {

namespace {

    // In the format the screen takes as it is, so that making it a pixmap copies nothing.
    QImage decode(const QString& name)
    {
        const QString ppm = QStringLiteral(":/art/") + name + QStringLiteral(".ppm");
        const bool plain = QFile::exists(ppm);
        QImageReader reader(plain ? ppm : QStringLiteral(":/art/") + name + QStringLiteral(".png"),
            plain ? "ppm" : "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        return image.hasAlphaChannel()
            ? std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied)
            : std::move(image).convertToFormat(QImage::Format_RGB32);
    }

    std::mutex lock;
    std::map<QString, std::future<QImage>> ahead; // decoding or decoded, not yet asked for
    std::vector<std::future<void>> workers;

} // namespace

void PrefetchStartupArtwork()
{
    // On two threads, each in the order the windows ask: the large home background alone on one,
    // the strip, the web picture and the subject tiles on the other. More threads would only take
    // cores from start-up's own thread.
    const std::vector<std::vector<const char*>> queues { { "home_background" },
        { "strip", "web", "subjects" } };
    const std::lock_guard guard(lock);
    for (const auto& queue : queues) {
        std::vector<std::pair<QString, std::promise<QImage>>> jobs;
        for (const char* name : queue) {
            std::promise<QImage> promise;
            ahead.emplace(QString::fromLatin1(name), promise.get_future());
            jobs.emplace_back(QString::fromLatin1(name), std::move(promise));
        }
        workers.push_back(std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
            for (auto& [name, promise] : jobs)
                promise.set_value(decode(name));
        }));
    }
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
