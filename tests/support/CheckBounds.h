#pragma once
// Bounds of one call under test, robust on a loaded machine:
// - PeakMemory: how far the process's peak resident size rose during the call. The kernel's
//   peak mark is reset first (/proc/self/clear_refs), so an earlier peak cannot hide the call's.
// - DeadlineWatch: how long the call ran after its deadline was due. A timer of the same length,
//   started just before the call, fires in the call's own event loop; a loaded machine delays it
//   as much as it delays the call's own deadline, so the time from its firing to the call's end
//   measures only what the call does after its deadline (tearing down, waiting on a thread).
// - Messages: whatever the call printed through Qt's message handler.
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <utility>

class PeakMemory {
public:
    PeakMemory()
    {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
        reset.close();
        // Without the reset the earlier peak is the base: a rise above it is still seen.
        base = field(peakReset ? "VmRSS" : "VmHWM");
    }
    // Kilobytes by which the peak rose above the resident size at the start.
    qint64 riseKb() const { return field("VmHWM") - base; }
    // False under the address sanitizer, whose quarantine keeps freed memory resident.
    static constexpr bool reliable()
    {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#else
        return true;
#endif
#else
        return true;
#endif
    }

private:
    static qint64 field(const char* name)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        const QRegularExpression line(QStringLiteral("^%1:\\s+(\\d+) kB$").arg(QLatin1String(name)),
            QRegularExpression::MultilineOption);
        return line.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
    }
    qint64 base = 0;
};

class DeadlineWatch {
public:
    explicit DeadlineWatch(int deadlineMs)
    {
        due.setSingleShot(true);
        QObject::connect(&due, &QTimer::timeout, [this] { firedAt = clock.elapsed(); });
        clock.start();
        due.start(deadlineMs);
    }
    // Call when the call under test has returned.
    void stop()
    {
        endedAt = clock.elapsed();
        due.stop();
    }
    qint64 elapsedMs() const { return endedAt; }
    // How long the call went on after its deadline was due (0 when it ended before it).
    qint64 overrunMs() const { return firedAt < 0 ? 0 : endedAt - firedAt; }
    QString report() const
    {
        return QStringLiteral("ended after %1 ms, %2 ms after its deadline was due")
            .arg(endedAt)
            .arg(overrunMs());
    }

private:
    QElapsedTimer clock;
    QTimer due;
    qint64 firedAt = -1;
    qint64 endedAt = 0;
};

class Messages {
public:
    Messages() { previous = qInstallMessageHandler(&Messages::collect); }
    ~Messages() { qInstallMessageHandler(previous); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;
    QStringList take()
    {
        QMutexLocker lock(&mutex());
        return std::exchange(seen(), {});
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker lock(&mutex());
        seen().append(text);
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& seen()
    {
        static QStringList list;
        return list;
    }
    QtMessageHandler previous = nullptr;
};
