#pragma once
// A timer without a window: once enabled it polls a monotonic millisecond clock on the caller's
// thread and raises OnTimer every Interval milliseconds, and the enabling call does not return
// until an OnTimer handler disables it again (Enabled false, or an Interval below 1). The loop
// neither sleeps nor runs the event loop, so the thread's windows don't repaint meanwhile.
//
// The first event comes one interval after the start; each further one counts from the moment
// the previous event was raised, not from when its handler returned. The clock is 64 bits wide,
// so no wrap of a tick counter can stall it.
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

class clsm_TIMER : public QObject {
    Q_OBJECT
public:
    // Milliseconds from any fixed start, never going back.
    using Clock = std::function<std::int64_t()>;

    // Disabled, with an interval of 450 milliseconds; a test may pass its own clock.
    explicit clsm_TIMER(QObject* parent = nullptr, Clock clock = {});
    ~clsm_TIMER() override;

    // Write-only, as the class offers no reads. Both restart the count; while enabled they run
    // the polling loop and return only when the timer is disabled.
    void setEnabled(bool NewEnabled);
    // Below 1 stops the timer and sets the interval to 0, without running the loop.
    void setInterval(std::int32_t NewInterval);

signals:
    void OnTimer();

private:
    void TimerLoop();

    Clock clock;
    bool bENABLED = false;
    std::int32_t lINTERVAL = 450;
    std::optional<std::int64_t> lLASTTICK; // none: the next poll takes the start
};
