#pragma once
// The start-up benchmark's probe (bench/startup_bench.cpp). When the environment names
// LINGOPUP_FIRST_FRAME, the program writes one line to standard output as soon as its first frame
// has been painted: the steady clock in nanoseconds, and the window's width and height; then it
// closes its windows and ends as when a user closes it, so that the next start finds its settings
// as a user's start would. The bare window of the benchmark uses the same probe, so both are
// measured alike.
// Header only: the bare window must not link anything of the program.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace shell {

class FirstFrameProbe : public QObject {
public:
    // Installs the probe when the environment asks for it.
    static void installIfAsked()
    {
        if (qEnvironmentVariableIsSet("LINGOPUP_FIRST_FRAME"))
            qApp->installEventFilter(new FirstFrameProbe(qApp));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen && watched->isWidgetType()) {
            seen = true;
            QWidget* window = static_cast<QWidget*>(watched)->window();
            // A queued call runs when the whole paint (every widget, then the flush) is done.
            QTimer::singleShot(0, [window] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld %d %d\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    window->width(), window->height());
                std::fflush(stdout);
                QApplication::closeAllWindows();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    using QObject::QObject;
    bool seen = false;
};

} // namespace shell
