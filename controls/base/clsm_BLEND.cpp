/*
 * Paints a linear two-colour gradient at the stored angle onto a QImage. MakeSweep lays a segment
 * through the centre, perpendicular to the angle, and moves it just past one edge. It then repeats
 * the segment one pixel at a time across the image, and BlendColors gives each repeat its colour
 * from a ramp between the two stored colours. DrawLines rasterises these lines with DrawLine,
 * clipped to the surface, and uses a transposed copy when the lines are steep. Draw converts
 * images of other layouts to 32 bits around this, and Lines returns the same segments without
 * painting.
 */
#include "controls/base/clsm_BLEND.h"

#include "platform/basic/Basic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// value - Int(value / 360) * 360. Single precision can round a tiny negative value up to 360
// itself, which the range excludes: that is 0.
float wrapDegrees(double value)
{
    // Example: -30 gives -30 + 360 = 330, and 725 gives 5.
    const auto r = float(value - std::floor(value / 360.0) * 360.0);
    return r >= 360.0f || r < 0.0f ? 0.0f : r;
}

// The layouts whose pixels are one QRgb each.
bool isRgb32(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32
        || f == QImage::Format_ARGB32_Premultiplied;
}

// The top bit marks a system colour index; the low bits then hold the index, not RGB.
bool isSystemColor(forms::OLE_COLOR c) { return (c & 0x80000000u) != 0; }

QRgb toRgb(forms::OLE_COLOR c)
{
    // A value that names no colour paints the three channels the ramp reads from it.
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// dst = src with rows and columns swapped; both 32-bit, dst sized height x width. In tiles, so
// that neither side walks a whole column at a time.
void transpose(const QImage& src, QImage& dst)
{
    constexpr int tile = 8;
    const int w = src.width(), h = src.height();
    const auto* from = reinterpret_cast<const QRgb*>(src.constBits());
    auto* to = reinterpret_cast<QRgb*>(dst.bits());
    const qsizetype fromStride = src.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype toStride = dst.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int x0 = 0; x0 < w; x0 += tile) {
        const int x1 = std::min(x0 + tile, w);
        for (int y0 = 0; y0 < h; y0 += tile) {
            const int y1 = std::min(y0 + tile, h);
            for (int x = x0; x < x1; ++x) {
                QRgb* row = to + x * toStride;
                const QRgb* column = from + x;
                for (int y = y0; y < y1; ++y)
                    row[y] = column[y * fromStride];
            }
        }
    }
}

// The smallest k >= 0 whose minor offset floor((2km + len - 1) / 2len) reaches t; the offset
// rounds k * m / len to the nearest step, a half staying on the start's side.
std::int64_t firstStepReaching(std::int64_t t, std::int64_t m, std::int64_t len)
{
    // Step 0 has offset floor((len - 1) / 2len) = 0, so it already reaches any t of 0 or less.
    if (t <= 0)
        return 0;
    if (m == 0)
        return std::numeric_limits<std::int64_t>::max();
    // Least integer k with 2km + len - 1 >= 2len * t, rounded up. With t = 1, m = 2 and len = 4,
    // num is 5 and k is 2; the offset at k = 1 is (4 + 3) / 8 = 0, and at k = 2 it is (8 + 3) / 8
    // = 1.
    const std::int64_t num = 2 * len * t - len + 1;
    return (num + 2 * m - 1) / (2 * m);
}

} // namespace

void clsm_BLEND::setAngle(float fData)
{
    // A NaN or infinite angle is ignored, and the previous angle stays.
    if (!std::isfinite(fData))
        return;
    sngANGLE = wrapDegrees(fData);
}

forms::OLE_COLOR clsm_BLEND::StoredColor(forms::OLE_COLOR lData)
{
    // A system index from 0 to 24 is resolved here to its current RGB value and stored as that
    // value. Other values, including larger indices, are kept as given.
    if (isSystemColor(lData) && (lData & 0x7FFFFFFFu) < 25)
        return forms::GetSysColor(int(lData & 0x7FFFFFFFu));
    return lData;
}

void clsm_BLEND::setColor1(forms::OLE_COLOR lData) { lCOLOR1 = StoredColor(lData); }

void clsm_BLEND::setColor2(forms::OLE_COLOR lData) { lCOLOR2 = StoredColor(lData); }

double clsm_BLEND::Divide(double a, double b) { return b == 0 ? 0 : a / b; }

std::int32_t clsm_BLEND::BlendColors(forms::OLE_COLOR lColor1, forms::OLE_COLOR lColor2,
    std::int32_t lSteps, std::vector<forms::OLE_COLOR>& laRetColors) const
{
    // Fewer than two steps are raised to two, which leaves only the two end colours.
    const std::int32_t steps = std::max(lSteps, 2);
    const auto r1 = std::int32_t(lColor1 & 0xFF), g1 = std::int32_t((lColor1 & 0xFF00) >> 8),
               b1 = std::int32_t((lColor1 & 0xFF0000) >> 16);
    const auto r2 = std::int32_t(lColor2 & 0xFF), g2 = std::int32_t((lColor2 & 0xFF00) >> 8),
               b2 = std::int32_t((lColor2 & 0xFF0000) >> 16);
    // The increments divide by steps, and the end slots take the exact inputs. For example, red
    // from 0 to 100 over 4 steps gives 0, 25, 50, 100.
    const auto dR = float(Divide(r2 - r1, steps));
    const auto dG = float(Divide(g2 - g1, steps));
    const auto dB = float(Divide(b2 - b1, steps));

    std::vector<forms::OLE_COLOR> ramp;
    try {
        ramp.resize(std::size_t(steps));
    } catch (const std::bad_alloc&) {
        // On allocation failure, laRetColors is left unchanged and 0 is returned.
        return 0;
    }
    ramp.front() = lColor1;
    ramp.back() = lColor2;
    for (std::int32_t i = 1; i <= steps - 2; ++i) {
        const std::int32_t red = basic::RoundHalfEven(r1 + i * double(dR));
        const std::int32_t green = basic::RoundHalfEven(g1 + i * double(dG));
        const std::int32_t blue = basic::RoundHalfEven(b1 + i * double(dB));
        ramp[std::size_t(i)] = forms::OLE_COLOR(red + green * 256 + blue * 65536);
    }
    laRetColors.swap(ramp);
    return steps;
}

void clsm_BLEND::RotatePoint(const PointF& c, PointF& p, float angle)
{
    // 4 * atan(1) is pi. Because y points down, dx = 1, dy = 0 turned by 90 degrees lands one
    // pixel above the centre.
    const auto rad = float(angle * 4 * std::atan(1.0) / 180);
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    p.x = float(c.x + dx * std::cos(double(rad)) + dy * std::sin(double(rad)));
    p.y = float(c.y - dx * std::sin(double(rad)) + dy * std::cos(double(rad)));
}

clsm_BLEND::Sweep clsm_BLEND::MakeSweep(std::int32_t width, std::int32_t height) const
{
    const PointF c { float(std::floor(width * 0.5)), float(std::floor(height * 0.5)) };
    // In double: the 32-bit square of a side above 32767 would overflow.
    const double m = std::max(width, height);
    // R is half the diagonal of a square on the longer side, plus one pixel. The segment of length
    // 2R through the centre therefore reaches past the image at any angle.
    const auto R = float((std::sqrt(m * m + m * m) + 2) * 0.5);
    PointF p0 { c.x - R, c.y };
    PointF p1 { c.x + R, c.y };
    // Turning by the angle plus 90 makes each line perpendicular to the direction in which the
    // colour changes.
    const float a2 = wrapDegrees(double(sngANGLE) + 90);
    RotatePoint(c, p0, a2);
    RotatePoint(c, p1, a2);

    const bool steep = std::fabs(float(p0.y - p1.y)) >= std::fabs(float(p0.x - p1.x));
    const float a = sngANGLE;
    // Quadrant rows: 0 for 0 to 90, 1 for 91 to 180, 2 for 181 to 270, and 3 for any other value.
    int row = 3;
    if (a >= 0 && a <= 90)
        row = 0;
    else if (a >= 91 && a <= 180)
        row = 1;
    else if (a >= 181 && a <= 270)
        row = 2;

    double offX = 0, offY = 0;
    int stepX = 0, stepY = 0;
    // The shift puts the segment's nearest end on the start edge (x = width or 0 when steep, y =
    // height or 0 otherwise). From there, each line moves one pixel toward the opposite edge.
    if (steep) {
        if (row == 1 || row == 2)
            offX = width - double(std::min(p0.x, p1.x)), stepX = -1;
        else
            offX = -double(std::max(p0.x, p1.x)), stepX = +1;
    } else {
        if (row == 0 || row == 1)
            offY = height - double(std::min(p0.y, p1.y)), stepY = -1;
        else
            offY = -double(std::max(p0.y, p1.y)), stepY = +1;
    }

    Sweep s;
    auto& pts = s.points;
    pts.reserve(1000);
    pts.emplace_back(
        basic::RoundHalfEven(offX + double(p0.x)), basic::RoundHalfEven(offY + double(p0.y)));
    pts.emplace_back(
        basic::RoundHalfEven(offX + double(p1.x)), basic::RoundHalfEven(offY + double(p1.y)));
    // Example: 100 by 50 at angle 0 gives a segment from (0, 97) to (0, -47) with stepX = +1. The
    // loop stops once (101, 97) and (101, -47) are both beyond 100, leaving 204 points, 102 lines
    // and 102 colours.
    const QPoint step(stepX, stepY);
    for (;;) {
        const std::size_t n = pts.size();
        if (n % 1000 == 0)
            pts.reserve(n + 1000);
        // Each new point is the point two back moved one pixel, so points pair up as the start and
        // end of successive lines.
        pts.push_back(pts[n - 2] + step);
        const QPoint& newest = pts[n];
        const QPoint& before = pts[n - 1];
        // The check runs after every push, so the loop can stop between a line's start and its
        // end. The pair loops in Lines and DrawLines drop an unpaired last point.
        if (stepX > 0       ? newest.x() > width && before.x() > width
                : stepX < 0 ? newest.x() < 0 && before.x() < 0
                : stepY > 0 ? newest.y() > height && before.y() > height
                            : newest.y() < 0 && before.y() < 0)
            break;
    }
    // Half the point count, rounded half to even, gives one colour per line; 7 points give 4
    // colours for 3 lines.
    BlendColors(lCOLOR1, lCOLOR2, basic::RoundHalfEven(pts.size() * 0.5), s.colors);
    return s;
}

std::vector<clsm_BLEND::Line> clsm_BLEND::Lines(std::int32_t width, std::int32_t height) const
{
    std::vector<Line> lines;
    try {
        const Sweep s = MakeSweep(width, height);
        const std::size_t count = s.points.size() / 2;
        // There are fewer colours than lines when the ramp could not be allocated, and then
        // nothing is returned.
        if (s.colors.size() < count)
            return {};
        lines.reserve(count);
        for (std::size_t i = 0; i + 1 < s.points.size(); i += 2)
            lines.push_back({ s.points[i], s.points[i + 1], s.colors[i / 2] });
    } catch (const std::bad_alloc&) {
        return {};
    }
    return lines;
}

void clsm_BLEND::DrawLine(QImage& surface, QPoint from, QPoint to, QRgb color)
{
    const std::int64_t dx = std::int64_t(to.x()) - from.x();
    const std::int64_t dy = std::int64_t(to.y()) - from.y();
    // The line walks len steps along its longer axis, so the end point itself is never painted.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t len = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (len == 0 || !isRgb32(surface.format()))
        return;
    const std::int64_t major0 = xMajor ? from.x() : from.y();
    const std::int64_t minor0 = xMajor ? from.y() : from.x();
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const int minorStep = minorDelta > 0 ? 1 : minorDelta < 0 ? -1 : 0;
    const std::int64_t m = std::llabs(minorDelta);
    const std::int64_t majorExtent = xMajor ? surface.width() : surface.height();
    const std::int64_t minorExtent = xMajor ? surface.height() : surface.width();

    // Steps k in [0, len) whose major coordinate lies on the surface...
    std::int64_t kLo = 0, kHi = len;
    if (majorStep > 0)
        kLo = std::max(kLo, -major0), kHi = std::min(kHi, majorExtent - major0);
    else
        kLo = std::max(kLo, major0 - majorExtent + 1), kHi = std::min(kHi, major0 + 1);
    // ...and whose minor offset keeps the minor coordinate on it.
    const std::int64_t offLo = minorStep >= 0 ? -minor0 : minor0 - minorExtent + 1;
    const std::int64_t offHi = minorStep >= 0 ? minorExtent - 1 - minor0 : minor0;
    // A flat line whose minor coordinate is below zero never reaches the surface.
    if (offLo > 0 && minorStep == 0)
        return;
    // In this case the start already lies past the far minor edge, and the offset only grows from
    // there.
    if (offHi < 0)
        return;
    kLo = std::max(kLo, firstStepReaching(offLo, m, len));
    kHi = std::min(kHi, firstStepReaching(offHi + 1, m, len));
    if (kLo >= kHi)
        return;

    // rem and minor begin at step kLo of the rounding formula. Adding 2m per step and carrying at
    // 2len keeps them equal to that formula without dividing.
    const std::int64_t twoLen = 2 * len;
    const std::int64_t num = 2 * kLo * m + len - 1;
    std::int64_t rem = num % twoLen;
    const std::int64_t major = major0 + majorStep * kLo;
    const std::int64_t minor = minor0 + minorStep * (num / twoLen);
    const qsizetype stride = surface.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* px = reinterpret_cast<QRgb*>(surface.bits()) + (xMajor ? minor : major) * stride
        + (xMajor ? major : minor);
    const std::int64_t count = kHi - kLo;
    // A horizontal run is one contiguous span of a row. When the walk goes left, that same span
    // ends at px.
    if (m == 0 && xMajor && majorStep > 0) {
        std::fill_n(px, count, color);
        return;
    }
    if (m == 0 && xMajor) {
        std::fill_n(px - (count - 1), count, color);
        return;
    }
    const qsizetype majorAdvance = xMajor ? majorStep : majorStep * stride;
    const qsizetype minorAdvance = xMajor ? minorStep * stride : minorStep;
    for (std::int64_t k = 0; k < count; ++k) {
        *px = color;
        px += majorAdvance;
        rem += 2 * m;
        if (rem >= twoLen)
            rem -= twoLen, px += minorAdvance;
    }
}

std::int32_t clsm_BLEND::DrawLines(QImage& hDC, std::int32_t width, std::int32_t height) const
{
    try {
        const Sweep s = MakeSweep(width, height);
        // Steep lines would walk down columns, a cache line per pixel: they are drawn as rows
        // of the transposed surface instead, which gives the same pixels.
        const bool steep = std::abs(s.points[1].y() - s.points[0].y())
            > std::abs(s.points[1].x() - s.points[0].x());
        QImage turned;
        if (steep) {
            // The copy swaps width and height. If it cannot be allocated, nothing is drawn.
            turned = QImage(height, width, hDC.format());
            if (turned.isNull())
                return 0;
            transpose(hDC, turned);
        }
        QImage& target = steep ? turned : hDC;
        auto place = [steep](QPoint p) { return steep ? p.transposed() : p; };
        std::int32_t i = 0;
        for (; i + 1 < std::int32_t(s.points.size()); i += 2) {
            if (std::size_t(i / 2) >= s.colors.size())
                break;
            DrawLine(target, place(s.points[std::size_t(i)]), place(s.points[std::size_t(i) + 1]),
                toRgb(s.colors[std::size_t(i / 2)]));
        }
        if (steep)
            transpose(turned, hDC);
        // i counts the endpoints consumed, two per line drawn.
        return i;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

bool clsm_BLEND::Draw(QImage& picObj) const
{
    const std::int32_t width = picObj.width();
    const std::int32_t height = picObj.height();
    if (width < 2 || height < 2)
        return false;
    if (isRgb32(picObj.format()))
        return DrawLines(picObj, width, height) >= 1;
    // Other layouts are painted through a 32-bit copy and turned back into their own.
    const QImage::Format own = picObj.format();
    QImage work = picObj.convertToFormat(
        picObj.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (work.isNull())
        return false;
    const bool drawn = DrawLines(work, width, height) >= 1;
    if (drawn)
        picObj = work.convertToFormat(own);
    return drawn;
}
