// The gradient painter against Qt's own linear gradient fill of the same 1024 x 603 box, at the
// tab strip's angle and at a slanted one. Prints the median time of each and their ratio.
#include "controls/base/clsm_BLEND.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 603;

// Each round averages perRound calls into milliseconds per call. The median of the rounds is the
// upper middle value when the count is even.
double medianMs(const std::function<void()>& work, int rounds, int perRound)
{
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < perRound; ++i)
            work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6 / perRound);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Red is taken from the low byte, green from the next and blue from the third: 0x400000 gives (0,
// 0, 64).
QColor qcolor(forms::OLE_COLOR c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen is the default so the benchmark runs without a display; a platform that is already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const int perRound = 10;

    QTextStream out(stdout);
    out << "box " << kWidth << " x " << kHeight << ", median of " << rounds << " rounds of "
        << perRound << "\n";
    out << "angle  painter ms  qt gradient ms  ratio (painter / qt)\n";
    for (const float angle : { 90.0f, 270.0f, 0.0f, 315.0f }) {
        clsm_BLEND painter;
        painter.setAngle(angle);
        painter.setColor1(forms::RGB(255, 255, 208));
        painter.setColor2(forms::RGB(0, 0, 64));
        QImage ours(kWidth, kHeight, QImage::Format_RGB32);
        const double oursMs = medianMs([&] { painter.Draw(ours); }, rounds, perRound);

        // The same direction: Color1 on the side the sweep starts from.
        const double rad = angle * M_PI / 180.0;
        const QPointF centre(kWidth / 2.0, kHeight / 2.0);
        // Half the length of the box's extent along the direction. At angle 0 this is 512, so the
        // gradient runs from x 0 to x 1024. At 90 it is 301.5, and with y negated the gradient
        // runs from the bottom edge (Color1) to the top edge.
        const double reach
            = std::abs(std::cos(rad)) * kWidth / 2 + std::abs(std::sin(rad)) * kHeight / 2;
        const QPointF towardsEnd(std::cos(rad) * reach, -std::sin(rad) * reach);
        QLinearGradient g(centre - towardsEnd, centre + towardsEnd);
        g.setColorAt(0, qcolor(painter.Color1()));
        g.setColorAt(1, qcolor(painter.Color2()));
        QImage theirs(kWidth, kHeight, QImage::Format_RGB32);
        const double qtMs = medianMs(
            [&] {
                // The QPainter is built inside the timed work, as the painter's own Draw call sets
                // itself up on each call.
                QPainter p(&theirs);
                p.fillRect(theirs.rect(), g);
            },
            rounds, perRound);
        // Each width is reset to 0 after its field, so the separators are not padded.
        out << qSetFieldWidth(5) << angle << qSetFieldWidth(0) << "  " << qSetFieldWidth(10)
            << QString::number(oursMs, 'f', 3) << qSetFieldWidth(0) << "  " << qSetFieldWidth(14)
            << QString::number(qtMs, 'f', 3) << qSetFieldWidth(0) << "  "
            << QString::number(oursMs / qtMs, 'f', 2) << "\n";
    }
    return 0;
}
