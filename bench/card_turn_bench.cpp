// How soon a child sees and hears a card turn in the memory game: the real main window, game menu
// and memory page, played by clicks, with sound on SDL's disk driver writing into a pipe that a
// thread of this program reads. For each click two delays are measured:
//   - click to card painted: from the click to the paint of the turned card's picture;
//   - click to sound: from the click to the first sound sample the mixer hands to the device.
// Baselines from the same run: a plain Qt button that changes its text when clicked (the picture)
// and the click effect played from an idle program (the device's own latency, about one period of
// its buffer). See bench/README.md.
#include "bench/EventLoop.h"
#include "bench/Quantile.h"
#include "games/frm_MEMORY.h"
#include "platform/audio/Audio.h"
#include "shell/fcn_AUDIO.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"

#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using bench::now;
using bench::runFor;
using bench::runUntil;

// Reads what the disk driver hands the device and notes when sound arrives. The driver writes one
// period of the mixer (512 stereo float frames, 4 KiB) at a time through a stdio buffer of 8 KiB:
// the first period goes through at once, every later pair of periods when the second of them is
// written. So a period is handed to the device when the bytes that end its pair arrive, less one
// period when it is the first of the pair.
class DeviceTap {
public:
    explicit DeviceTap(const QString& fifo)
        : path(fifo.toLocal8Bit())
    {
        reader = std::thread([this] { run(); });
    }
    ~DeviceTap()
    {
        stop = true;
        // A reader still waiting for the device to open the pipe is let go.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        reader.join();
    }
    void arm()
    {
        firstSound = 0;
        armedAt = now();
    }
    qint64 firstSoundAfterArm() const { return firstSound; }
    qint64 lastSound() const { return last; }

private:
    static constexpr qint64 kPeriodBytes = 512 * 2 * sizeof(float);
    // Where the stdio buffer passes on the pair (or the first period) holding stream offset at.
    static qint64 pairEnd(qint64 at)
    {
        const qint64 period = at / kPeriodBytes;
        return kPeriodBytes + 2 * kPeriodBytes * ((period + 1) / 2);
    }

    void run()
    {
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0)
            return;
        std::vector<float> data(16384);
        qint64 total = 0; // bytes read so far
        qint64 lastPairAt = 0, pairInterval = 0;
        qint64 soundAt = -1; // stream offset of the first sound since the arm, until its pair ends
        qint64 seenArm = 0;
        while (!stop) {
            const ssize_t n = ::read(fd, data.data(), data.size() * sizeof(float));
            if (n <= 0)
                break;
            const qint64 t = now();
            const qint64 start = total;
            total += n;
            if (pairEnd(start) <= total) {
                if (lastPairAt > 0 && pairEnd(start) + 2 * kPeriodBytes > total)
                    pairInterval = t - lastPairAt; // exactly one pair ended in this read
                lastPairAt = t;
            }
            if (armedAt != seenArm) {
                seenArm = armedAt;
                soundAt = -1;
            }
            const auto end = data.begin() + n / qint64(sizeof(float));
            const auto sound = std::find_if(data.begin(), end, [](float s) { return s != 0.0f; });
            if (sound != end) {
                last = t;
                if (seenArm > 0 && firstSound == 0 && soundAt < 0)
                    soundAt = start + (sound - data.begin()) * qint64(sizeof(float));
            }
            if (soundAt >= 0 && pairEnd(soundAt) <= total) {
                const bool firstOfPair = (soundAt / kPeriodBytes) % 2 == 1;
                firstSound = t - (firstOfPair ? pairInterval / 2 : 0);
                soundAt = -1;
            }
        }
        ::close(fd);
    }

    QByteArray path;
    std::thread reader;
    std::atomic<bool> stop { false };
    std::atomic<qint64> armedAt { 0 };
    std::atomic<qint64> firstSound { 0 };
    std::atomic<qint64> last { 0 };
};

// Notes the first paint of a widget after it is armed.
class PaintTap : public QObject {
public:
    void watch(QWidget* w) { w->installEventFilter(this); }
    void arm(QWidget* w)
    {
        target = w;
        paintedAt = 0;
    }
    qint64 painted() const { return paintedAt; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o == target && paintedAt == 0)
            paintedAt = now();
        return false;
    }

private:
    QObject* target = nullptr;
    qint64 paintedAt = 0;
};

// Waits until the device has played nothing for a while, so the next sound is the click's.
void waitForSilence(const DeviceTap& tap)
{
    runUntil([&] { return now() - tap.lastSound() > 80'000'000; });
}

struct Series {
    QString name;
    QList<double> ms {};
    double median() const { return bench::median(ms); }
    double high() const { return bench::quantile(ms, 0.9); }
};

void print(const Series& s, const Series* base)
{
    std::printf("  %-34s %4lld  %8.2f  %8.2f", qPrintable(s.name), qlonglong(s.ms.size()),
        s.median(), s.high());
    if (base && base->median() > 0)
        std::printf("  %8.2f", s.median() / base->median());
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", work.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString fifo = work.filePath(QStringLiteral("device.raw"));
    if (::mkfifo(fifo.toLocal8Bit().constData(), 0600) != 0)
        return 1;
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", fifo.toLocal8Bit());
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;

    DeviceTap device(fifo);
    if (!audio::deviceAvailable()) {
        std::fprintf(stderr, "no sound device\n");
        return 1;
    }
    // Every message closes as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    closer.start(20);

    // Baselines.
    Series button { QStringLiteral("plain button, click to painted") };
    Series idleSound { QStringLiteral("click effect from idle, to sound") };
    {
        QPushButton plain(QStringLiteral("face down"));
        plain.resize(200, 100);
        plain.show();
        runFor(200);
        QObject::connect(&plain, &QPushButton::clicked, [&] { plain.setText("turned"); });
        PaintTap paints;
        paints.watch(&plain);
        for (int i = 0; i < 40; ++i) {
            plain.setText(QStringLiteral("face down"));
            runFor(20);
            paints.arm(&plain);
            const qint64 t0 = now();
            QTest::mouseClick(&plain, Qt::LeftButton);
            runUntil([&] { return paints.painted() != 0; });
            button.ms << (paints.painted() - t0) / 1e6;
        }
        for (int i = 0; i < 30; ++i) {
            waitForSilence(device);
            runFor(qint64(i) * 7 % 12); // spread over the device's period
            device.arm();
            const qint64 t0 = now();
            fcn_AUDIO::PlayClick();
            runUntil([&] { return device.firstSoundAfterArm() != 0; });
            idleSound.ms << (device.firstSoundAfterArm() - t0) / 1e6;
        }
    }

    // The memory game from the game menu.
    mod_MAIN::Main();
    runFor(300);
    mod_MAIN::strSUBJECT = QStringLiteral("farm animals");
    emit forms::loaded<mdi_MAIN>()->btnMENU->Click(-1);
    runFor(300);
    frm_MENUSUB* menu = forms::loaded<frm_MENUSUB>();
    if (!menu)
        return 1;
    QTest::mouseClick(menu->lblSubject[2], Qt::LeftButton);
    runFor(300);
    QPointer<frm_MEMORY> page = forms::loaded<frm_MEMORY>();
    if (!page || page->flbPICTURES.ListCount() < 7) {
        std::fprintf(stderr, "no memory game: is the sample data beside the program?\n");
        return 1;
    }
    PaintTap paints;
    for (forms::Image* match : page->imgMATCH)
        paints.watch(match);

    Series firstPicture { QStringLiteral("first card, click to painted") };
    Series secondPicture { QStringLiteral("second card, click to painted") };
    Series firstSound { QStringLiteral("first card, click to sound") };
    Series secondSound { QStringLiteral("second card, click to sound") };
    auto turn = [&](int card, Series& picture, Series& sound) {
        waitForSilence(device);
        runFor(card * 7 % 12); // spread over the device's period
        forms::Image* match = page->imgMATCH[std::size_t(card)];
        paints.arm(match);
        device.arm();
        const qint64 t0 = now();
        QTest::mouseClick(page->picCARD[std::size_t(card)], Qt::LeftButton);
        runUntil([&] { return paints.painted() != 0 && device.firstSoundAfterArm() != 0; });
        picture.ms << (paints.painted() - t0) / 1e6;
        sound.ms << (device.firstSoundAfterArm() - t0) / 1e6;
    };
    for (int g = 0; g < games && page; ++g) {
        // Dealt: every card on the table, face down.
        runUntil([&] {
            return page
                && std::all_of(page->picCARD.begin(), page->picCARD.end(),
                    [](forms::PictureBox* c) { return c->isVisible() && c->isEnabled(); });
        });
        QMap<QString, QList<int>> cardsOf;
        for (int i = 0; i < 12; ++i)
            cardsOf[page->imgMATCH[std::size_t(i)]->Tag] << i;
        const QStringList words = cardsOf.keys();
        // One pair that does not match, then every pair.
        turn(cardsOf[words[0]][0], firstPicture, firstSound);
        turn(cardsOf[words[1]][0], secondPicture, secondSound);
        for (const QString& w : words) {
            turn(cardsOf[w][0], firstPicture, firstSound);
            turn(cardsOf[w][1], secondPicture, secondSound);
        }
    }

    std::printf("  %-34s %4s  %8s  %8s  %8s\n", "milliseconds", "n", "median", "90%", "ratio");
    print(button, nullptr);
    print(firstPicture, &button);
    print(secondPicture, &button);
    print(idleSound, nullptr);
    print(firstSound, &idleSound);
    print(secondSound, &idleSound);
    if (mdi_MAIN* m = forms::loaded<mdi_MAIN>())
        m->close();
    runFor(100);
    audio::shutdown(); // closes the pipe, so the reader ends
    return 0;
}
