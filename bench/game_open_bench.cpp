// How soon a game's page shows after its picture on the game menu is clicked: the real main
// window and game menu, each of the six games opened by a click on its picture, without a sound
// device (so the click effect, which the menu plays before it opens a game, takes no time). The
// figure is from the click to the end of the game page's first paint (every widget painted and
// the frame handed to the display). The baseline, from the same run and in turns with the games:
// a plain Qt page (a widget with a title, six labels and six buttons in a grid) built and shown by
// a button's click, measured the same way. Beside each wall-clock median stands the processor time
// the window's thread spent from the click to the paint's end: on a busy machine the wall clock
// also counts the time the thread waited for a core. See bench/README.md.
//
//   bench_game_open [rounds [subject]]   defaults: 21 rounds, "phonics a to z" (26 pictures)
#include "bench/EventLoop.h"
#include "bench/Quantile.h"
#include "games/GamePage.h"
#include "platform/audio/Audio.h"
#include "platform/forms/Form.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_MAIN.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

using bench::now;
using bench::runFor;
using bench::runUntil;

// Processor time of the calling thread.
qint64 threadTime()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Notes when the first paint of a page that the predicate names has ended after the tap is
// armed: a call queued from its paint event runs when the whole paint (the page, its children,
// then the flush to the display) is done, as the start-up probe of shell/FirstFrame.h has it.
class PaintTap : public QObject {
public:
    PaintTap() { qApp->installEventFilter(this); }
    void arm(std::function<bool(QWidget*)> isPage)
    {
        wanted = std::move(isPage);
        seen = false;
        paintedAt = 0;
    }
    qint64 painted() const { return paintedAt; }
    qint64 paintedThreadTime() const { return paintedCpu; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && wanted && !seen && o->isWidgetType()
            && wanted(static_cast<QWidget*>(o))) {
            seen = true;
            QTimer::singleShot(0, this, [this] {
                paintedAt = now();
                paintedCpu = threadTime();
            });
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> wanted;
    bool seen = false;
    qint64 paintedAt = 0;
    qint64 paintedCpu = 0;
};

// The reference: a window with a button whose click builds a plain page in place of the last.
class PlainPages : public QWidget {
public:
    explicit PlainPages(QSize size)
    {
        setWindowTitle(QStringLiteral("plain Qt page"));
        resize(size);
        button = new QPushButton(QStringLiteral("open"), this);
        button->setGeometry(0, 0, 120, 40);
        QObject::connect(button, &QPushButton::clicked, this, [this] { build(); });
    }
    QPushButton* button;

private:
    void build()
    {
        delete page;
        page = new QWidget(this);
        page->setObjectName(QStringLiteral("plain page"));
        page->setGeometry(0, 48, width(), height() - 48);
        page->setAutoFillBackground(true);
        auto* grid = new QGridLayout(page);
        auto* title = new QLabel(QStringLiteral("A plain page"), page);
        QFont big = title->font();
        big.setPointSize(24);
        big.setBold(true);
        title->setFont(big);
        grid->addWidget(title, 0, 0, 1, 3, Qt::AlignCenter);
        for (int i = 0; i < 6; ++i) {
            grid->addWidget(
                new QLabel(QStringLiteral("Label %1").arg(i + 1), page), 1 + i / 3, i % 3);
            grid->addWidget(
                new QPushButton(QStringLiteral("Button %1").arg(i + 1), page), 3 + i / 3, i % 3);
        }
        page->show();
    }
    QPointer<QWidget> page;
};

struct Series {
    QString name;
    QList<double> ms {};
    QList<double> cpuMs {};
};

void print(const Series& s, const Series* base)
{
    std::printf("  %-18s %8.2f %8.2f", qPrintable(s.name), bench::quantile(s.ms, 0.5),
        bench::quantile(s.ms, 0.9));
    if (base)
        std::printf(" %8.2f", bench::quantile(s.ms, 0.5) / bench::quantile(base->ms, 0.5));
    else
        std::printf(" %8s", "");
    std::printf(" %10.2f\n", bench::quantile(s.cpuMs, 0.5));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No sound device: SDL knows no driver of this name, so every sound returns at once.
    qputenv("SDL_AUDIODRIVER", "none");
    QTemporaryDir work;
    qputenv("XDG_CONFIG_HOME", work.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
    const QString subject
        = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("phonics a to z");
    if (audio::deviceAvailable()) {
        std::fprintf(stderr, "bench_game_open: a sound device opened\n");
        return 1;
    }

    mod_MAIN::Main();
    runFor(300);
    QPointer<mdi_MAIN> main = forms::loaded<mdi_MAIN>();
    if (!main)
        return 1;
    mod_MAIN::strSUBJECT = subject;
    QTest::mouseClick(main->btnMENU, Qt::LeftButton, {}, main->btnMENU->rect().center());
    runFor(200);
    QPointer<frm_MENUSUB> menu = forms::loaded<frm_MENUSUB>();
    if (!menu || main->activePage() != menu) {
        std::fprintf(stderr, "bench_game_open: no game menu\n");
        return 1;
    }

    PlainPages plain(main->size());
    plain.show();
    runFor(200);

    PaintTap paints;
    // Wall and thread milliseconds from a click on target to the end of the first paint of a
    // page that isPage names; nothing when none is painted.
    const auto clickToPaint
        = [&](QWidget* target, std::function<bool(QWidget*)> isPage, Series* into) {
              runFor(30);
              paints.arm(std::move(isPage));
              const qint64 cpu0 = threadTime();
              const qint64 t0 = now();
              QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
              if (!runUntil([&] { return paints.painted() != 0; }))
                  return false;
              if (into) {
                  into->ms << (paints.painted() - t0) / 1e6;
                  into->cpuMs << (paints.paintedThreadTime() - cpu0) / 1e6;
              }
              return true;
          };
    const auto isGamePage = [](QWidget* w) { return qobject_cast<games::GamePage*>(w) != nullptr; };
    const auto isPlainPage
        = [](QWidget* w) { return w->objectName() == QStringLiteral("plain page"); };

    // The game menu's pictures are numbered as the game numbers less one.
    const std::array<const char*, 6> names { "listening", "flash cards", "picture memory",
        "find the word", "hidden words", "mixed-up letters" };
    Series reference { QStringLiteral("plain Qt page") };
    std::array<Series, 6> games;
    for (std::size_t g = 0; g < games.size(); ++g)
        games[g].name = QString::fromLatin1(names[g]);

    // The first round warms up (fonts, the control library, the subject's files) and is not kept.
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t g = 0; g < games.size(); ++g) {
            const bool kept = round >= 0;
            const bool shown = menu
                && clickToPaint(plain.button, isPlainPage, kept ? &reference : nullptr)
                && clickToPaint(menu->lblSubject[g], isGamePage, kept ? &games[g] : nullptr);
            auto* page = qobject_cast<games::GamePage*>(main ? main->activePage() : nullptr);
            if (!shown || !page) {
                std::fprintf(stderr, "bench_game_open: %s did not show\n", names[g]);
                return 1;
            }
            // Back to the game menu by the page's close image.
            QTest::mouseClick(page->imgCLOSE, Qt::LeftButton, {}, QPoint(5, 5));
            runUntil([&] { return main && main->activePage() == menu; });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::printf("subject \"%s\", platform %s, no sound device, %d rounds\n", qPrintable(subject),
        qPrintable(QGuiApplication::platformName()), rounds);
    std::printf(
        "  %-18s %8s %8s %8s %10s\n", "click to painted", "median", "90%", "ratio", "thread ms");
    print(reference, nullptr);
    for (const Series& s : games)
        print(s, &reference);
    if (main)
        main->close();
    runFor(100);
    return 0;
}
