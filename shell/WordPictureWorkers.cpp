#include "shell/WordPictureWorkers.h"

#include "shell/WordPicture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <shared_mutex>

namespace shell::pictureworkers {

namespace {
    // Taken shared by a worker while it draws or posts, and once, whole, as the program ends.
    std::shared_mutex& gate()
    {
        static std::shared_mutex* const held = new std::shared_mutex;
        return *held;
    }
    bool ending = false; // under gate

    // As the application goes, a worker may still be decoding a picture that takes minutes; the
    // program does not wait for it beyond kExitWait. That is safe because what it touches outlives
    // the process's end: the pool and the gate are never destroyed; the worker's picture, path and
    // image are its own (its task holds them); the decoder's code stays loaded (plugins are not
    // unmapped at exit). Everything else - the application, the pages, their pixmaps, Qt's painting
    // and event machinery - it reaches only through whileRunning, which it no longer enters once
    // the gate is closed here, and which this waits for when a worker is inside it.
    void endWithApplication()
    {
        static const bool registered = [] {
            qAddPostRoutine([] {
                {
                    const std::unique_lock closing(gate());
                    ending = true;
                }
                pool().clear();
                pool().waitForDone(int(kExitWait.count()));
            });
            return true;
        }();
        Q_UNUSED(registered);
    }
}

QThreadPool& pool()
{
    // Never destroyed: its destructor would wait for every worker.
    static QThreadPool* const workers = [] {
        auto* made = new QThreadPool;
        // A core left for the window's thread.
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return made;
    }();
    endWithApplication();
    return *workers;
}

bool whileRunning(const std::function<void()>& work)
{
    const std::shared_lock running(gate());
    if (ending)
        return false;
    work();
    return true;
}

void post(std::function<void()> run)
{
    QMetaObject::invokeMethod(qApp, std::move(run), Qt::QueuedConnection);
}

void read(
    const QString& path, QSize shown, QObject* context, std::function<void(const QImage&)> show)
{
    pool().start([path, shown, context = QPointer<QObject>(context), show = std::move(show)] {
        QImage image = ReadWordPicture(path, shown);
        whileRunning([&] {
            post([context, show, image = std::move(image)] {
                if (context)
                    show(image);
            });
        });
    });
}

} // namespace shell::pictureworkers
