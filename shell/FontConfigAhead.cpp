#include "shell/FontConfigAhead.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace shell {

namespace {
    std::jthread reading; // joined at exit at the latest
}

void StartReadingFontConfig()
{
    if (!reading.joinable())
        reading = std::jthread([] { FcInit(); });
}

void WaitForFontConfig()
{
    if (reading.joinable())
        reading.join();
}

} // namespace shell
