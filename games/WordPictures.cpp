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

    class Job;

    // What a worker shares with the window's thread of one picture: only what any thread may
    // hold and drop, so that a worker never holds the window's pixmaps.
    struct Work {
        Work(const QString& path, QSize shown)
            : path(path)
            , shown(shown)
        {
        }
        enum State { Waiting, Decoding, Done, Taken };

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
    };

    // On a worker: decodes the picture, and the sheets thumbnails wait for, unless the window's
    // thread has taken it meanwhile or nothing holds its job any more.
    void decodeAhead(Work& work, const std::weak_ptr<Job>& job);

    // One picture, decoded by a worker or by the window's thread, with the stretched sheets that
    // thumbnails wait for. The window's thread's own: workers hold only its Work.
    class Job : public std::enable_shared_from_this<Job> {
    public:
        Job(const QString& path, QSize shown)
            : work(std::make_shared<Work>(path, shown))
        {
        }

        // Starts a worker on it.
        void start(QThreadPool& workers)
        {
            workers.start([work = work, job = weak_from_this()] { decodeAhead(*work, job); });
        }

        // No worker decodes it any more, and nothing waiting for it is shown (what a worker
        // posted before is dropped too).
        void cancel()
        {
            {
                const std::lock_guard guard(work->lock);
                work->cancelled = true;
            }
            listeners.clear();
        }

        // Whether no worker has started it yet (nor will, once cancelled).
        bool waiting()
        {
            const std::lock_guard guard(work->lock);
            return work->state == Work::Waiting && !work->cancelled;
        }

        QPixmap picture()
        {
            if (!taken) {
                QImage decoded;
                bool ready = false;
                {
                    std::unique_lock guard(work->lock);
                    // A worker on it is most likely about to finish: a moment's wait costs less
                    // than decoding the picture a second time.
                    work->done.wait_for(
                        guard, kWorkerMoment, [this] { return work->state != Work::Decoding; });
                    ready = work->state == Work::Done;
                    if (ready) {
                        decoded = std::move(work->image);
                        for (auto& [size, sheet] : work->readySheets)
                            sheets.emplace_back(size, QPixmap::fromImage(std::move(sheet)));
                        work->readySheets.clear();
                    }
                    work->state = Work::Taken;
                }
                pixmap = QPixmap::fromImage(
                    ready ? std::move(decoded) : shell::ReadWordPicture(work->path, work->shown));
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
                const std::lock_guard guard(work->lock);
                atHand = work->state == Work::Done;
                if (!atHand)
                    work->drawnSizes.push_back(drawn);
            }
            if (atHand) {
                picture();
                show(sheet(drawn));
                return;
            }
            listeners.push_back({ drawn, context, std::move(show) });
        }

        // The sheets to those still waiting for them.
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

        const std::shared_ptr<Work> work;
        bool taken = false;
        QPixmap pixmap;
        std::vector<std::pair<QSize, QPixmap>> sheets;
        std::vector<Listener> listeners;
    };

    void decodeAhead(Work& work, const std::weak_ptr<Job>& job)
    {
        {
            const std::lock_guard guard(work.lock);
            if (work.state != Work::Waiting || work.cancelled || job.expired())
                return;
            work.state = Work::Decoding;
        }
        QImage decoded = shell::ReadWordPicture(work.path, work.shown);
        std::vector<QSize> sizes;
        {
            const std::lock_guard guard(work.lock);
            sizes = work.drawnSizes;
        }
        std::vector<std::pair<QSize, QImage>> drawn;
        for (QSize size : sizes)
            drawn.emplace_back(size, stretched(decoded, size));
        {
            const std::lock_guard guard(work.lock);
            if (work.state != Work::Decoding || work.cancelled)
                return;
            work.image = std::move(decoded);
            work.readySheets = std::move(drawn);
            work.state = Work::Done;
            // Once cancelled (the page gone, or the program ending) nothing is posted, so this
            // never reaches an application that is going away. The job is looked for on the
            // window's thread: the worker never holds it.
            if (!work.drawnSizes.empty())
                QMetaObject::invokeMethod(
                    qApp,
                    [job] {
                        if (const std::shared_ptr<Job> held = job.lock())
                            held->deliver();
                    },
                    Qt::QueuedConnection);
        }
        work.done.notify_all();
    }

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

    void startQueued()
    {
        for (const std::weak_ptr<Job>& weak : std::exchange(queued, {}))
            if (const std::shared_ptr<Job> job = weak.lock(); job && job->waiting())
                job->start(workers());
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
        job->start(workers());
}

LazyPicture Later(const QString& path, QSize shown)
{
    return LazyPicture([path, shown, job = jobOf(path, shown, true)] {
        // Kept as a read is, while the page that asked for it lives.
        if (find(keyOf(path, shown)) == job)
            keep(path, shown, job);
        return job->picture();
    });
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
