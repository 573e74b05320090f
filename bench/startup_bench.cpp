// Start-up of the program to its first painted frame, against a bare Qt window of the same size
// started the same way (bench/README.md). Both run as new processes with the probe of
// shell/FirstFrame.h, which reports the moment of the first frame; the figure is the time from
// starting the process to that moment.
//
//   bench_startup [rounds [program]]  the program (default: lingopup beside the benchmark) and the
//                                     bare window in turns, rounds times (default 15)
//   bench_startup --bare W H          the bare window (started by the benchmark itself)

#include "shell/FirstFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct Frame {
    double ms = -1; // from the start of the process to its first frame
    int width = 0, height = 0;
};

Frame firstFrame(const QString& program, const QStringList& args, const QString& configFolder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LINGOPUP_FIRST_FRAME"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    process.start(program, args);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    long long at = 0;
    Frame f;
    if (std::sscanf(
            process.readAllStandardOutput().constData(), "%lld %d %d", &at, &f.width, &f.height)
        != 3)
        return {};
    f.ms = (at - std::chrono::duration_cast<std::chrono::nanoseconds>(start).count()) / 1e6;
    return f;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int bare(int argc, char** argv)
{
    QApplication app(argc, argv);
    shell::FirstFrameProbe::installIfAsked();
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--bare")
        return bare(argc, argv);

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 15;
    const QString program = argc > 2
        ? QString::fromLocal8Bit(argv[2])
        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lingopup"));
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir config;

    // One start of each to warm the disk cache and learn the window's size.
    const Frame probe = firstFrame(program, {}, config.path());
    if (probe.ms < 0) {
        std::fprintf(stderr,
            "bench_startup: %s reported no first frame (is there a display, or "
            "QT_QPA_PLATFORM=offscreen?)\n",
            qPrintable(program));
        return 1;
    }
    const QStringList bareArgs { QStringLiteral("--bare"), QString::number(probe.width),
        QString::number(probe.height) };
    firstFrame(self, bareArgs, config.path());

    // In turns, so that a change in the machine's load touches both alike. A start that reports
    // no frame (a busy machine may kill or stall one) is left out and counted.
    std::vector<double> programMs, bareMs;
    int failed = 0;
    for (int i = 0; i < rounds; ++i) {
        const Frame p = firstFrame(program, {}, config.path());
        const Frame b = firstFrame(self, bareArgs, config.path());
        if (p.ms < 0 || b.ms < 0) {
            ++failed;
            continue;
        }
        programMs.push_back(p.ms);
        bareMs.push_back(b.ms);
    }
    if (programMs.empty()) {
        std::fprintf(stderr, "bench_startup: no round reported its first frames\n");
        return 1;
    }
    if (failed)
        std::fprintf(stderr, "bench_startup: %d of %d rounds left out\n", failed, rounds);
    const double pm = median(programMs), bm = median(bareMs);
    std::printf("window %d x %d, platform %s, %d rounds (medians)\n", probe.width, probe.height,
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(),
        int(programMs.size()));
    std::printf("bare Qt window:  %7.1f ms\n", bm);
    std::printf("lingopup:        %7.1f ms\n", pm);
    std::printf("ratio (lingopup / bare): %.2f\n", pm / bm);
    return 0;
}
