#include "shell/StartupAhead.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <thread>
#include <utility>

namespace shell {

namespace {
    // Joined at exit at the latest.
    std::jthread fontConfig;
    std::jthread sessionBus;
}

void StartAhead()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;
    fontConfig = std::jthread([] { FcInit(); });
    // Qt takes the first thread that uses it for the main thread: this one, not the bus thread.
    QThread::currentThread();
    sessionBus = std::jthread([] { QDBusConnection::sessionBus(); });
}

void WaitForFontConfig()
{
    if (fontConfig.joinable())
        fontConfig.join();
}

} // namespace shell
