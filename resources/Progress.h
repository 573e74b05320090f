#pragma once

// Progress of a long build step, for the person waiting on it: "Speaking recordings: 120 of 501".
// On a terminal one line is rewritten in place; otherwise (a log, a build tool that collects the
// output) a line is printed at every tenth of the way. Safe to advance from several threads.

#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>

namespace content {

class Progress {
public:
    Progress(const QString& what, int total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more done.
    void step();

private:
    void print(int done, bool last);

    QByteArray what;
    int total;
    bool terminal;
    std::atomic<int> done { 0 };
    std::mutex lock;
    int shownTenth = 0;
    std::chrono::steady_clock::time_point start, lastShown;
};

} // namespace content
