#pragma once
// What the benchmarks that drive the program's windows share: the steady clock in nanoseconds, and
// the event loop turned from their own code, for a while or until something is done.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

namespace bench {

inline qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// False when done is still false after ms milliseconds.
template <class F> bool runUntil(F done, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace bench
