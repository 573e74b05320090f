/*
 * Reports a count of finished items on stdout. The constructor prints 0 of total, step advances an
 * atomic count and prints under the lock, and the destructor prints the last line with the elapsed
 * seconds. With a total of 0, neither the constructor nor the destructor prints.
 */
#include "resources/Progress.h"

#include <cstdio>
#include <unistd.h>

namespace content {

Progress::Progress(const QString& what, int total)
    : what(what.toUtf8())
    , total(total)
    , terminal(isatty(fileno(stdout)))
    , start(std::chrono::steady_clock::now())
    , lastShown(start)
{
    if (total > 0)
        print(0, false);
}

Progress::~Progress()
{
    if (total > 0)
        print(done, true);
}

void Progress::step()
{
    // The count is taken before the lock, so threads never wait to advance it, only to print.
    const int now = ++done;
    const std::lock_guard guard(lock);
    if (terminal) {
        // A few updates a second are enough for the eye.
        const auto clock = std::chrono::steady_clock::now();
        if (now < total && clock - lastShown < std::chrono::milliseconds(200))
            return;
        lastShown = clock;
        print(now, false);
    } else if (const int tenth = now * 10 / total; tenth > shownTenth && now < total) {
        shownTenth = tenth;
        print(now, false);
    }
}

void Progress::print(int count, bool last)
{
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (terminal)
        std::printf("\r%s: %d of %d", what.constData(), count, total);
    else if (!last)
        std::printf("%s: %d of %d\n", what.constData(), count, total);
    if (last)
        std::printf("%s%s: %d of %d in %.0f s\n", terminal ? "\r" : "", what.constData(), count,
            total, seconds);
    std::fflush(stdout);
}

} // namespace content
