#include "games/WordPictures.h"

#include "shell/WordPicture.h"
#include "shell/WordPictureWorkers.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace games::wordpictures {

namespace {

    namespace workers = shell::pictureworkers;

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
        // Under lock; image and readySheets until the window's thread takes them.
        State state = Waiting;
        bool cancelled = false;
        QImage image;
        std::vector<QSize> drawnSizes;
        std::vector<std::pair<QSize, QImage>> readySheets;
    };

    // On a worker: decodes the picture, and the sheets thumbnails wait for, and hands them to
    // the window's thread, unless nothing holds its job any more or it was cancelled.
    void decodeAhead(Work& work, const std::weak_ptr<Job>& job);

    // One picture, decoded by a worker, with the stretched sheets that thumbnails wait for. The
    // window's thread's own: workers hold only its Work.
    class Job : public std::enable_shared_from_this<Job> {
    public:
        Job(const QString& path, QSize shown)
            : work(std::make_shared<Work>(path, shown))
        {
        }

        // Starts a worker on it; the first worker to take it decodes it, so starting it again
        // with a higher priority puts it before those started before.
        void start(int priority)
        {
            workers::pool().start(
                [work = work, job = weak_from_this()] { decodeAhead(*work, job); }, priority);
        }

        // A page waits for it: before the pictures only asked for.
        void hurry()
        {
            if (waiting())
                start(1);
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
            arrivals.clear();
        }

        // Whether no worker has started it yet (nor will, once cancelled).
        bool waiting()
        {
            const std::lock_guard guard(work->lock);
            return work->state == Work::Waiting && !work->cancelled;
        }

        bool decoded() const { return taken; }
        const QPixmap& picture() const { return pixmap; }

        // arrive receives the picture once a worker has decoded it.
        void whenDecoded(std::function<void(const QPixmap&)> arrive)
        {
            if (taken)
                arrive(pixmap);
            else
                arrivals.push_back(std::move(arrive));
        }

        // Shows the sheet of size drawn now when the picture is at hand; otherwise once a worker
        // has decoded it.
        void whenStretched(QSize drawn, QObject* context, std::function<void(const QPixmap&)> show)
        {
            if (taken) {
                show(sheet(drawn));
                return;
            }
            {
                const std::lock_guard guard(work->lock);
                work->drawnSizes.push_back(drawn);
            }
            listeners.push_back({ drawn, context, std::move(show) });
        }

        // On the window's thread once a worker has decoded it: takes the picture and hands it to
        // those waiting for it.
        void deliver()
        {
            if (taken)
                return;
            {
                const std::lock_guard guard(work->lock);
                if (work->state != Work::Done || work->cancelled)
                    return;
                pixmap = QPixmap::fromImage(std::move(work->image));
                for (auto& [size, drawnSheet] : work->readySheets)
                    sheets.emplace_back(size, QPixmap::fromImage(std::move(drawnSheet)));
                work->readySheets.clear();
                work->state = Work::Taken;
            }
            taken = true;
            for (const auto& arrive : std::exchange(arrivals, {}))
                arrive(pixmap);
            for (const Listener& l : std::exchange(listeners, {}))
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
        // worker drew it (a thumbnail that asked after the worker was done).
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
        std::vector<std::function<void(const QPixmap&)>> arrivals;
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
        // Drawing and posting only while the program is not ending.
        workers::whileRunning([&] {
            std::vector<QSize> sizes;
            {
                const std::lock_guard guard(work.lock);
                sizes = work.drawnSizes;
            }
            std::vector<std::pair<QSize, QImage>> drawn;
            for (QSize size : sizes)
                drawn.emplace_back(size, stretched(decoded, size));
            const std::lock_guard guard(work.lock);
            if (work.cancelled)
                return;
            work.image = std::move(decoded);
            work.readySheets = std::move(drawn);
            work.state = Work::Done;
            // The job is looked for on the window's thread: the worker never holds it.
            workers::post([job] {
                if (const std::shared_ptr<Job> held = job.lock())
                    held->deliver();
            });
        });
    }

    QString keyOf(const QString& path, QSize shown)
    {
        return QStringLiteral("%1x%2|").arg(shown.width()).arg(shown.height()) + path;
    }

    // What the page on show has shown (kept), everything it asked for as long as something holds
    // it (asked), what waits for the workers to start, and the thumbnails' pictures until shown.
    QHash<QString, std::shared_ptr<Job>> kept;
    QHash<QString, std::weak_ptr<Job>> asked;
    std::vector<std::weak_ptr<Job>> queued;
    std::vector<std::shared_ptr<Job>> awaited;

    // Pixmaps go before the application does.
    void forgetAtExit()
    {
        static const bool registered = [] {
            qAddPostRoutine(&Forget);
            return true;
        }();
        Q_UNUSED(registered);
    }

    void startQueued()
    {
        for (const std::weak_ptr<Job>& weak : std::exchange(queued, {}))
            if (const std::shared_ptr<Job> job = weak.lock(); job && job->waiting())
                job->start(0);
    }

    std::shared_ptr<Job> find(const QString& key)
    {
        if (const auto k = kept.constFind(key); k != kept.cend())
            return *k;
        if (const auto a = asked.constFind(key); a != asked.cend())
            return a->lock();
        return nullptr;
    }

    // The job of a picture, made when there is none and then waiting for the workers.
    std::shared_ptr<Job> jobOf(const QString& path, QSize shown)
    {
        const QString key = keyOf(path, shown);
        if (std::shared_ptr<Job> job = find(key))
            return job;
        forgetAtExit();
        auto job = std::make_shared<Job>(path, shown);
        asked.insert(key, job);
        // After what the event loop has posted meanwhile, the page's first frame among them:
        // posted events go before timers, and a timer of no interval is a posted event.
        if (queued.empty())
            QTimer::singleShot(1, Qt::PreciseTimer, qApp, &startQueued);
        queued.push_back(job);
        return job;
    }

    // Keeps a picture shown while the page lives, as long as there is room.
    void keep(const QString& key, const std::shared_ptr<Job>& job)
    {
        if (kept.size() < kKept && find(key) == job)
            kept.insert(key, job);
    }

} // namespace

LazyPicture Later(const QString& path, QSize shown)
{
    const std::shared_ptr<Job> job = jobOf(path, shown);
    if (job->decoded())
        return LazyPicture(job->picture());
    const QString key = keyOf(path, shown);
    LazyPicture::Pending pending = LazyPicture::pending(job, [key, weak = std::weak_ptr<Job>(job)] {
        if (const std::shared_ptr<Job> held = weak.lock()) {
            keep(key, held);
            held->hurry();
        }
    });
    job->whenDecoded(std::move(pending.arrive));
    return pending.picture;
}

void Stretched(const QString& path, QSize shown, QSize drawn, QObject* context,
    std::function<void(const QPixmap&)> show)
{
    const std::shared_ptr<Job> job = jobOf(path, shown);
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
}

} // namespace games::wordpictures
