// Creating the library's tab strip, spin box and colour button as a container does (by ProgID
// from the real library, newly placed, so each runs its init-properties) against creating Qt's
// own QTabBar, QSpinBox and QPushButton at the same place. For each kind, in one run: the time
// to create N of them, the time to paint each of them once afterwards, and the heap that N live
// ones hold. Ours and the reference alternate within every round (which goes first alternates
// too); the figures are the medians over the rounds, per control. See bench/README.md.
#include "bench/Quantile.h"
#include "platform/com/Host.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

struct Kind {
    const char* name;
    const char* reference;
    QString progId;
    QRect twips;
    std::function<QWidget*(QWidget* parent, const QRect& px)> makeReference;
};

struct Sample {
    double createUs = 0; // per control
    double paintUs = 0;
    double heapKb = 0;
};

std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void dropDeleted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Creates n widgets with make, each in a window of its own (made beforehand, so that neither
// its time nor its heap counts), paints each once, then deletes them all. One window per
// control keeps the cost of painting one from growing with the number of its siblings.
Sample measure(int n, const std::function<QWidget*(QWidget* window)>& make)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<QWidget*> made;
    windows.reserve(std::size_t(n));
    made.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        windows.push_back(std::make_unique<QWidget>());
        windows.back()->resize(800, 600);
    }
    dropDeleted();
    malloc_trim(0);
    const std::size_t before = heapInUse();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i)
        made.push_back(make(windows[std::size_t(i)].get()));
    const qint64 createNs = t.nsecsElapsed();
    const std::size_t after = heapInUse();

    QImage canvas(made.front()->size(), QImage::Format_ARGB32_Premultiplied);
    t.restart();
    for (QWidget* w : made)
        w->render(&canvas);
    const qint64 paintNs = t.nsecsElapsed();

    windows.clear();
    dropDeleted();
    Sample s;
    s.createUs = double(createNs) / 1e3 / n;
    s.paintUs = double(paintNs) / 1e3 / n;
    s.heapKb = (double(after) - double(before)) / 1024.0 / n;
    return s;
}

QString fixed(double v, int width, int decimals)
{
    return QStringLiteral("%1").arg(v, width, 'f', decimals);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The component layer looks classes up in the settings hive: a fresh one, not the user's.
    QTemporaryDir profile;
    qputenv("XDG_CONFIG_HOME", profile.path().toUtf8());
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 1000;
    const int rounds = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 15;
    // One kind alone, for a profiler.
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    const std::vector<Kind> kinds {
        { "Pages", "QTabBar", QStringLiteral("cv_ocxcontrols.Pages"), QRect(300, 300, 6000, 3000),
            [](QWidget* parent, const QRect& px) {
                auto* bar = new QTabBar(parent);
                for (const char* caption : { "1", "2", "3" }) // a new tab strip's three tabs
                    bar->addTab(QString::fromLatin1(caption));
                bar->setGeometry(px);
                return bar;
            } },
        { "Spin", "QSpinBox", QStringLiteral("cv_ocxcontrols.Spin"), QRect(300, 300, 2805, 555),
            [](QWidget* parent, const QRect& px) {
                auto* box = new QSpinBox(parent);
                box->setRange(0, 10);
                box->setValue(1);
                box->setGeometry(px);
                return box;
            } },
        { "Colors", "QPushButton", QStringLiteral("cv_ocxcontrols.Colors"),
            QRect(300, 300, 1125, 345),
            [](QWidget* parent, const QRect& px) {
                auto* button = new QPushButton(QStringLiteral("   Button"), parent);
                button->setGeometry(px);
                return button;
            } },
    };

    struct Figures {
        std::vector<double> ours[3], theirs[3]; // create, paint, heap
    };
    std::vector<Figures> figures(kinds.size());
    for (int round = -1; round < rounds; ++round) { // round -1 warms up and is not counted
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const Kind& kind = kinds[k];
            if (!only.isEmpty() && only != QLatin1String(kind.name))
                continue;
            const QRect px = forms::twipsRect(
                kind.twips.x(), kind.twips.y(), kind.twips.width(), kind.twips.height());
            auto ours = [&] {
                return measure(count, [&](QWidget* window) -> QWidget* {
                    QWidget* w = com::HostedControl::create(kind.progId, window, kind.twips);
                    if (!w) {
                        QTextStream(stderr) << "cannot create " << kind.progId << "\n";
                        std::exit(1);
                    }
                    return w;
                });
            };
            auto theirs = [&] {
                return measure(
                    count, [&](QWidget* window) { return kind.makeReference(window, px); });
            };
            Sample a, b;
            if (round % 2 == 0) {
                a = ours();
                b = theirs();
            } else {
                b = theirs();
                a = ours();
            }
            if (round < 0)
                continue;
            Figures& f = figures[k];
            f.ours[0].push_back(a.createUs);
            f.ours[1].push_back(a.paintUs);
            f.ours[2].push_back(a.heapKb);
            f.theirs[0].push_back(b.createUs);
            f.theirs[1].push_back(b.paintUs);
            f.theirs[2].push_back(b.heapKb);
        }
    }

    QTextStream out(stdout);
    out << count << " controls of each kind, median of " << rounds << " rounds, per control\n";
    out << "                       create, us             first paint, us        heap, kB\n"
        << "                      ours      qt   ratio   ours      qt   ratio   ours      qt   "
           "ratio\n";
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (figures[k].ours[0].empty())
            continue;
        const QString label = QStringLiteral("%1 / %2").arg(
            QLatin1String(kinds[k].name), QLatin1String(kinds[k].reference));
        out << label.leftJustified(20);
        for (int r = 0; r < 3; ++r) {
            const double a = bench::median(figures[k].ours[r]);
            const double b = bench::median(figures[k].theirs[r]);
            out << fixed(a, 6, 1) << fixed(b, 8, 1) << fixed(b > 0 ? a / b : 0, 8, 2)
                << (r < 2 ? " " : "");
        }
        out << "\n";
    }
    return 0;
}
