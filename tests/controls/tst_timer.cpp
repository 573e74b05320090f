// The window-less polling timer: when its loop runs, when OnTimer comes, and how a handler ends it.
#include "controls/base/clsm_TIMER.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <functional>

namespace {

// A clock that moves one millisecond on every reading.
struct SteppingClock {
    std::int64_t now = 0;
    clsm_TIMER::Clock clock()
    {
        return [this] { return now++; };
    }
};

} // namespace

class tst_Timer : public QObject {
    Q_OBJECT

private:
    // Records the clock at each event and runs step(n) after event n (from 1).
    void record(clsm_TIMER& timer, SteppingClock& ticks, QList<std::int64_t>& at,
        std::function<void(int)> step)
    {
        connect(&timer, &clsm_TIMER::OnTimer, this, [&ticks, &at, step] {
            at << ticks.now;
            step(int(at.size()));
        });
    }

private slots:
    void disabledTimerReturnsAtOnce_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("1") << 1;
        QTest::newRow("450") << 450;
        QTest::newRow("a day") << 86400000;
    }

    void disabledTimerReturnsAtOnce()
    {
        QFETCH(int, interval);
        SteppingClock ticks;
        clsm_TIMER timer(nullptr, ticks.clock());
        int events = 0;
        connect(&timer, &clsm_TIMER::OnTimer, this, [&] { ++events; });
        timer.setInterval(interval);
        timer.setEnabled(false);
        QCOMPARE(events, 0);
        QCOMPARE(ticks.now, 0); // the loop didn't even look at the clock
    }

    void handlerEndsTheLoopAfterItsThirdEvent()
    {
        SteppingClock ticks;
        clsm_TIMER timer(nullptr, ticks.clock());
        QList<std::int64_t> at;
        record(timer, ticks, at, [&](int n) {
            if (n == 3)
                timer.setEnabled(false);
        });
        timer.setEnabled(true); // returns only once the handler has disabled it
        QCOMPARE(at.size(), 3);
        // One interval (450) from the start, then one from each raise; a reading or two apart.
        QVERIFY2(at[0] >= 450 && at[0] <= 453, qPrintable(QString::number(at[0])));
        QVERIFY(at[1] - at[0] >= 450 && at[1] - at[0] <= 453);
        QVERIFY(at[2] - at[1] >= 450 && at[2] - at[1] <= 453);
    }

    void realClockTakesThreeIntervals()
    {
        clsm_TIMER timer;
        timer.setInterval(20); // disabled: returns at once
        int events = 0;
        connect(&timer, &clsm_TIMER::OnTimer, this, [&] {
            if (++events == 3)
                timer.setEnabled(false);
        });
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QCOMPARE(events, 3);
        // Whole milliseconds: each interval may be up to one short of 20 on a finer clock.
        QVERIFY(clock.elapsed() >= 3 * 19);
    }

    void newIntervalFromInsideAHandler()
    {
        SteppingClock ticks;
        clsm_TIMER timer(nullptr, ticks.clock());
        QList<std::int64_t> at;
        record(timer, ticks, at, [&](int n) {
            if (n == 1)
                timer.setInterval(100); // a nested loop at the new pace
            else if (n == 3)
                timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QCOMPARE(at.size(), 3);
        QVERIFY(at[1] - at[0] >= 100 && at[1] - at[0] <= 103);
        QVERIFY(at[2] - at[1] >= 100 && at[2] - at[1] <= 103);
    }

    void intervalBelowOneStops_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        QTest::newRow("lowest") << int(std::numeric_limits<std::int32_t>::min());
    }

    void intervalBelowOneStops()
    {
        QFETCH(int, interval);
        SteppingClock ticks;
        clsm_TIMER timer(nullptr, ticks.clock());
        QList<std::int64_t> at;
        bool restarted = false;
        record(timer, ticks, at, [&](int n) {
            if (!restarted && n == 2)
                timer.setInterval(interval);
            else if (restarted)
                timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QCOMPARE(at.size(), 2);

        // The interval is now 0: enabled again, the first poll already raises OnTimer.
        restarted = true;
        const std::int64_t start = ticks.now;
        timer.setEnabled(true);
        QCOMPARE(at.size(), 3);
        QVERIFY(at[2] - start <= 3);
    }

    void intervalsEndOnTime_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("handlerTakes"); // milliseconds the clock moves in each handler
        QTest::newRow("signed limit")
            << qint64(std::numeric_limits<std::int32_t>::max()) - 200 << 0;
        QTest::newRow("unsigned limit")
            << qint64(std::numeric_limits<std::uint32_t>::max()) - 200 << 0;
        // The next interval counts from the raise, not from the handler's return.
        QTest::newRow("slow handler") << qint64(0) << 300;
    }

    void intervalsEndOnTime()
    {
        // A tick count that passes a 32-bit limit mid-interval, or a handler that takes part of
        // the interval, still ends the interval on time.
        QFETCH(qint64, start);
        QFETCH(int, handlerTakes);
        SteppingClock ticks { start };
        clsm_TIMER timer(nullptr, ticks.clock());
        QList<std::int64_t> at;
        record(timer, ticks, at, [&](int n) {
            ticks.now += handlerTakes;
            if (n == 2)
                timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QCOMPARE(at.size(), 2);
        QVERIFY(at[0] - start >= 450 && at[0] - start <= 453);
        QVERIFY(at[1] - at[0] >= 450 && at[1] - at[0] <= 453);
    }

    void handlerMayReleaseTheTimer()
    {
        SteppingClock ticks;
        QPointer<clsm_TIMER> timer = new clsm_TIMER(nullptr, ticks.clock());
        int events = 0;
        connect(timer, &clsm_TIMER::OnTimer, this, [&] {
            ++events;
            delete timer.data();
        });
        timer->setEnabled(true);
        QCOMPARE(events, 1);
        QVERIFY(!timer);
    }
};

QTEST_APPLESS_MAIN(tst_Timer)
#include "tst_timer.moc"
