#include "games/WordPictures.h"

#include "platform/forms/Controls.h"
#include "shell/WordPicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace games::wordpictures {

namespace {

    // How long the window's thread waits for a worker that is decoding the picture it reads: on a
    // busy machine a worker may not get a core for a while, and the window's thread then decodes
    // the picture itself. It never waits for a picture no worker has started.
    constexpr std::chrono::milliseconds kWorkerMoment { 2 };

    // One picture, decoded by a worker or by the window's thread.
    class Job {
    public:
        Job(const QString& path, QSize shown)
            : path(path)
            , shown(shown)
        {
        }
        void decodeAhead()
        {
            {
                const std::lock_guard guard(lock);
                if (state != Waiting)
                    return;
                state = Decoding;
            }
            QImage decoded = shell::ReadWordPicture(path, shown);
            {
                const std::lock_guard guard(lock);
                if (state != Decoding)
                    return;
                image = std::move(decoded);
                state = Done;
            }
            done.notify_all();
        }
        void cancel()
        {
            const std::lock_guard guard(lock);
            state = Taken;
        }
        // On the window's thread.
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
                    if (ready)
                        decoded = std::move(image);
                    state = Taken;
                }
                pixmap = QPixmap::fromImage(
                    ready ? std::move(decoded) : shell::ReadWordPicture(path, shown));
                taken = true;
            }
            return pixmap;
        }

    private:
        enum State { Waiting, Decoding, Done, Taken };
        const QString path;
        const QSize shown;
        std::mutex lock;
        std::condition_variable done;
        State state = Waiting;
        QImage image;
        // The window's thread's own.
        bool taken = false;
        QPixmap pixmap;
    };

    QString keyOf(const QString& path, QSize shown)
    {
        return QStringLiteral("%1x%2|").arg(shown.width()).arg(shown.height()) + path;
    }

    // What the page on show has read or has decoding: pictures by size and path; and the folders
    // decoding ahead, by size and path.
    QHash<QString, std::shared_ptr<Job>> jobs;
    QSet<QString> foldersAhead;

    // Pixmaps go before the application does.
    void forgetAtExit()
    {
        static const bool registered = [] {
            qAddPostRoutine(&Forget);
            return true;
        }();
        Q_UNUSED(registered);
    }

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

    // Whether the page is reading a batch of pictures: kBatch of them read in this turn of the
    // event loop, this one included. (A letter game reads two as it opens: its window's word,
    // then the menu's.)
    constexpr int kBatch = 3;
    bool readingBatch()
    {
        static int reads = 0;
        if (reads++ == 0)
            QTimer::singleShot(0, [] { reads = 0; });
        return reads >= kBatch;
    }

    std::shared_ptr<Job> keep(const QString& path, QSize shown)
    {
        if (jobs.size() >= kAhead)
            return nullptr;
        forgetAtExit();
        auto job = std::make_shared<Job>(path, shown);
        jobs.insert(keyOf(path, shown), job);
        return job;
    }

    void decodeFolderAhead(const QString& folder, QSize shown)
    {
        if (foldersAhead.contains(keyOf(folder, shown)))
            return;
        foldersAhead.insert(keyOf(folder, shown));
        forms::FileListBox list;
        list.setPattern(QStringLiteral("*.edi"));
        list.setPath(folder);
        // The workers start from the last: the window's thread reads a deck from the first, and
        // the two meet with few pictures decoded twice.
        const QStringList ahead = list.Files().mid(0, kAhead);
        for (auto name = ahead.crbegin(); name != ahead.crend(); ++name) {
            const QString path = list.Path() + u'/' + *name;
            if (jobs.contains(keyOf(path, shown)))
                continue;
            if (const std::shared_ptr<Job> job = keep(path, shown))
                workers().start([job] { job->decodeAhead(); });
        }
    }

} // namespace

QPixmap Read(const QString& path, QSize shown)
{
    if (readingBatch())
        decodeFolderAhead(QFileInfo(path).path(), shown);
    std::shared_ptr<Job> job = jobs.value(keyOf(path, shown));
    if (!job)
        job = keep(path, shown);
    return job ? job->picture() : QPixmap::fromImage(shell::ReadWordPicture(path, shown));
}

void Forget()
{
    for (const std::shared_ptr<Job>& job : std::as_const(jobs))
        job->cancel();
    jobs.clear();
    foldersAhead.clear();
}

} // namespace games::wordpictures
