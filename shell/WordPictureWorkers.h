#pragma once
// The threads that decode word pictures (shell/WordPicture.h) for the game pages and the result
// messages, so that the window's thread never decodes one: a picture of a subject folder may take
// seconds to decode however small its file (a progressive picture of many scans).
//
// The program may end while a worker decodes: it waits for the workers only a moment
// (kExitWait), then ends with them still decoding. From then on a worker draws nothing and posts
// nothing to the window's thread (whileRunning), so it touches only its own data and the
// decoder; see WordPictureWorkers.cpp.
#include <QImage>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <chrono>
#include <functional>

class QObject;

namespace shell::pictureworkers {

inline constexpr std::chrono::milliseconds kExitWait { 200 };

// The workers; the pool lives as long as the process does.
QThreadPool& pool();

// For a worker: runs work (drawing on its images, posting to the window's thread) unless the
// program is ending, and says whether it ran. The program does not end while work runs.
bool whileRunning(const std::function<void()>& work);

// For a worker, within whileRunning: run goes to the window's thread.
void post(std::function<void()> run);

// The picture at path, read by a worker as ReadWordPicture(path, shown) reads it: show receives
// it on the window's thread (a null image when it cannot be read), never once context has gone.
void read(
    const QString& path, QSize shown, QObject* context, std::function<void(const QImage&)> show);

} // namespace shell::pictureworkers
