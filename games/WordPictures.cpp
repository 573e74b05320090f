#include "games/WordPictures.h"

#include "shell/WordPicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace games::wordpictures {

namespace {

    // How long the window's thread waits for a worker that is decoding the picture it reads: on a
    // busy machine a worker may not get a core for a while, and the window's thread then decodes
    // the picture itself. It never waits for a picture no worker has started.
    constexpr std::chrono::milliseconds kWorkerMoment { 2 };

    // picture drawn over the whole of a sheet of size drawn, as forms::Image draws its picture over
    // its rectangle, so that the sheet shown at its own size looks as the picture shown stretched.
    QImage stretched(const QImage& picture, QSize drawn)
    {
        if (picture.isNull() || drawn.isEmpty())
            return QImage();
        QImage sheet(drawn, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), drawn), picture);
        painter.end();
        return sheet;
    }

    // One picture, decoded by a worker or by the window's thread, with the stretched sheets that
    // thumbnails wait for.
    class Job : public std::enable_shared_from_this<Job> {
    public:
        Job(const QString& path, QSize shown)
            : path(path)
            , shown(shown)
        {
        }

        // On a worker.
        void decodeAhead()
        {
            {
                const std::lock_guard guard(lock);
                if (state != Waiting || cancelled)
                    return;
                state = Decoding;
            }
            QImage decoded = shell::ReadWordPicture(path, shown);
            std::vector<QSize> sizes;
            {
                const std::lock_guard guard(lock);
                sizes = drawnSizes;
            }
            std::vector<std::pair<QSize, QImage>> drawn;
            for (QSize size : sizes)
                drawn.emplace_back(size, stretched(decoded, size));
            {
                const std::lock_guard guard(lock);
                if (state != Decoding || cancelled)
                    return;
                image = std::move(decoded);
                readySheets = std::move(drawn);
                state = Done;
                // Once cancelled (the page gone, or the program ending) nothing is posted, so
                // this never reaches an application that is going away.
                if (!drawnSizes.empty())
                    QMetaObject::invokeMethod(
                        qApp, [job = shared_from_this()] { job->deliver(); }, Qt::QueuedConnection);
            }
            done.notify_all();
        }

        void cancel()
        {
            const std::lock_guard guard(lock);
            cancelled = true;
        }

        // Whether no worker has started it yet (nor will, once cancelled).
        bool waiting()
        {
            const std::lock_guard guard(lock);
            return state == Waiting && !cancelled;
        }

        // On the window's thread, as below.
        QPixmap picture()
        {
            if (!taken) {
                QImage decoded;
                bool ready = false;
                {
                    std::unique_lock guard(lock);
                    // A worker on it is most likely about to finish: a moment's wait costs less
                    // than decoding the picture a second time.
                    done.wait_for(guard, kWorkerMoment, [this] { return state != Decoding; });
                    ready = state == Done;
                    if (ready) {
                        decoded = std::move(image);
                        for (auto& [size, sheet] : readySheets)
                            sheets.emplace_back(size, QPixmap::fromImage(std::move(sheet)));
                        readySheets.clear();
                    }
                    state = Taken;
                }
                pixmap = QPixmap::fromImage(
                    ready ? std::move(decoded) : shell::ReadWordPicture(path, shown));
                taken = true;
                // Thumbnails that waited for a worker which now has nothing left to do.
                if (!listeners.empty())
                    QMetaObject::invokeMethod(
                        qApp, [job = shared_from_this()] { job->deliver(); }, Qt::QueuedConnection);
            }
            return pixmap;
        }

        // Shows the sheet of size drawn now when the picture is at hand; otherwise once a worker
        // has decoded it, or the window's thread has read it meanwhile.
        void whenStretched(QSize drawn, QObject* context, std::function<void(const QPixmap&)> show)
        {
            bool atHand = taken;
            if (!atHand) {
                const std::lock_guard guard(lock);
                atHand = state == Done;
                if (!atHand)
                    drawnSizes.push_back(drawn);
            }
            if (atHand) {
                picture();
                show(sheet(drawn));
                return;
            }
            listeners.push_back({ drawn, context, std::move(show) });
        }

        // On the window's thread: the sheets to those still waiting for them.
        void deliver()
        {
            if (listeners.empty())
                return;
            picture();
            const std::vector<Listener> waiting = std::exchange(listeners, {});
            for (const Listener& l : waiting)
                if (l.context)
                    l.show(sheet(l.drawn));
        }

    private:
        enum State { Waiting, Decoding, Done, Taken };
        struct Listener {
            QSize drawn;
            QPointer<QObject> context;
            std::function<void(const QPixmap&)> show;
        };

        // The sheet of size drawn of the picture taken; drawn on the window's thread when no
        // worker drew it.
        QPixmap sheet(QSize drawn)
        {
            for (const auto& [size, drawnSheet] : sheets)
                if (size == drawn)
                    return drawnSheet;
            sheets.emplace_back(drawn, QPixmap::fromImage(stretched(pixmap.toImage(), drawn)));
            return sheets.back().second;
        }

        const QString path;
        const QSize shown;
        std::mutex lock;
        std::condition_variable done;
        // Under lock; image and readySheets until the window's thread takes them.
        State state = Waiting;
        bool cancelled = false;
        QImage image;
        std::vector<QSize> drawnSizes;
        std::vector<std::pair<QSize, QImage>> readySheets;
        // The window's thread's own.
        bool taken = false;
        QPixmap pixmap;
        std::vector<std::pair<QSize, QPixmap>> sheets;
        std::vector<Listener> listeners;
    };

    QString keyOf(const QString& path, QSize shown)
    {
        return QStringLiteral("%1x%2|").arg(shown.width()).arg(shown.height()) + path;
    }

    // What the page on show has read (kept), everything it asked for as long as something holds
    // it (asked), what waits for the workers to start, and the thumbnails' pictures until shown.
    QHash<QString, std::shared_ptr<Job>> kept;
    QHash<QString, std::weak_ptr<Job>> asked;
    std::vector<std::weak_ptr<Job>> queued;
    std::vector<std::shared_ptr<Job>> awaited;

    QThreadPool& workers()
    {
        static QThreadPool pool;
        static const bool sized = [] {
            // The window's thread decodes too.
            pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
            return true;
        }();
        Q_UNUSED(sized);
        return pool;
    }

    // Pixmaps go before the application does, and no worker outlives it.
    void forgetAtExit()
    {
        static const bool registered = [] {
            qAddPostRoutine([] {
                Forget();
                workers().waitForDone();
            });
            return true;
        }();
        Q_UNUSED(registered);
    }

    void start(const std::shared_ptr<Job>& job)
    {
        workers().start([weak = std::weak_ptr<Job>(job)] {
            if (const std::shared_ptr<Job> held = weak.lock())
                held->decodeAhead();
        });
    }

    void startQueued()
    {
        for (const std::weak_ptr<Job>& weak : std::exchange(queued, {}))
            if (const std::shared_ptr<Job> job = weak.lock(); job && job->waiting())
                start(job);
    }

    std::shared_ptr<Job> find(const QString& key)
    {
        if (const auto k = kept.constFind(key); k != kept.cend())
            return *k;
        if (const auto a = asked.constFind(key); a != asked.cend())
            return a->lock();
        return nullptr;
    }

    // The job of a picture, made when there is none; a new one waits for the workers when queue.
    std::shared_ptr<Job> jobOf(const QString& path, QSize shown, bool queue)
    {
        const QString key = keyOf(path, shown);
        if (std::shared_ptr<Job> job = find(key))
            return job;
        forgetAtExit();
        auto job = std::make_shared<Job>(path, shown);
        asked.insert(key, job);
        if (queue) {
            // After what the event loop has posted meanwhile, the page's first frame among
            // them: posted events go before timers, and a timer of no interval is a posted event.
            if (queued.empty())
                QTimer::singleShot(1, Qt::PreciseTimer, qApp, &startQueued);
            queued.push_back(job);
        }
        return job;
    }

    // Keeps a picture read (or about to be) while the page lives, as long as there is room.
    void keep(const QString& path, QSize shown, const std::shared_ptr<Job>& job)
    {
        if (kept.size() < kKept)
            kept.insert(keyOf(path, shown), job);
    }

} // namespace

QPixmap Read(const QString& path, QSize shown)
{
    const std::shared_ptr<Job> job = jobOf(path, shown, false);
    keep(path, shown, job);
    return job->picture();
}

void Ahead(const QString& path, QSize shown)
{
    const std::shared_ptr<Job> job = jobOf(path, shown, false);
    keep(path, shown, job);
    if (job->waiting())
        workers().start([job] { job->decodeAhead(); });
}

LazyPicture Later(const QString& path, QSize shown)
{
    return LazyPicture([job = jobOf(path, shown, true)] { return job->picture(); });
}

void Stretched(const QString& path, QSize shown, QSize drawn, QObject* context,
    std::function<void(const QPixmap&)> show)
{
    const std::shared_ptr<Job> job = jobOf(path, shown, true);
    // Held while the page lives, so that it is shown whatever else drops it.
    if (std::find(awaited.cbegin(), awaited.cend(), job) == awaited.cend())
        awaited.push_back(job);
    job->whenStretched(drawn, context, std::move(show));
}

void Forget()
{
    for (const std::weak_ptr<Job>& weak : std::as_const(asked))
        if (const std::shared_ptr<Job> job = weak.lock())
            job->cancel();
    kept.clear();
    asked.clear();
    queued.clear();
    awaited.clear();
    workers().clear();
}

} // namespace games::wordpictures
