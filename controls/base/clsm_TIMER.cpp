/*
 * Each setter stores its value, clears the start tick and runs TimerLoop on the caller's thread.
 * The loop spins on the clock until bENABLED drops, which an OnTimer handler does through a setter
 * or by destroying the timer.
 */
#include "controls/base/clsm_TIMER.h"

#include <QPointer>
#include <chrono>
#include <thread>

clsm_TIMER::clsm_TIMER(QObject* parent, Clock c)
    : QObject(parent)
    , clock(std::move(c))
{
    if (!clock)
        clock = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        };
}

clsm_TIMER::~clsm_TIMER() { bENABLED = false; }

void clsm_TIMER::setEnabled(bool NewEnabled)
{
    bENABLED = NewEnabled;
    lLASTTICK.reset();
    TimerLoop();
}

void clsm_TIMER::setInterval(std::int32_t NewInterval)
{
    if (NewInterval < 1) {
        lINTERVAL = 0;
        lLASTTICK.reset();
        bENABLED = false;
        return;
    }
    lLASTTICK.reset();
    lINTERVAL = NewInterval;
    TimerLoop();
}

void clsm_TIMER::TimerLoop()
{
    // A handler may release the timer from inside the loop.
    const QPointer<clsm_TIMER> self(this);
    while (bENABLED) {
        if (!lLASTTICK)
            lLASTTICK = clock();
        const std::int64_t elapsed = clock() - *lLASTTICK;
        if (elapsed >= lINTERVAL) {
            // The clock is read again here rather than reusing the last reading, so the next
            // interval counts from the moment the event is raised.
            lLASTTICK = clock();
            emit OnTimer();
            if (!self)
                return;
        } else {
            std::this_thread::yield();
        }
    }
}
