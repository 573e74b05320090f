// The gradient painter: angle and colour properties, the colour ramp, the sweep of lines and
// the pixels it leaves on a surface.
#include "controls/base/clsm_BLEND.h"

#include <QSet>
#include <QTest>
#include <cmath>

using forms::OLE_COLOR;
using forms::RGB;

namespace {
// Fill that marks a pixel as never painted; tests compare pixels against it to show that Draw
// reached them, or left them as they were.
constexpr QRgb kUnpainted = 0xFF123456;

// Gives every system colour index i a known value RGB(10 + i, 20 + i, 30 + i), so index 0 reads
// (10, 20, 30) and index 24 reads (34, 44, 54) in colors_data; index 15 is then set to (212, 208,
// 200), the value the "button face" row expects for 0x8000000F.
forms::SystemColorTable testColors()
{
    forms::SystemColorTable t {};
    for (int i = 0; i < forms::kSystemColorCount; ++i)
        t[std::size_t(i)] = RGB(10 + i, 20 + i, 30 + i);
    t[15] = RGB(212, 208, 200);
    return t;
}

// Each test surface starts filled with kUnpainted in the requested layout, 32-bit RGB unless a
// test asks for another.
QImage blank(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(QColor::fromRgba(kUnpainted));
    return img;
}

// Reads red from the low byte, green from the next and blue from the third, and drops the high
// byte, so a system colour flag never reaches the pixel; for example 0x0000FF gives qRgb(255, 0,
// 0).
QRgb rgbOf(OLE_COLOR c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A painter with the given angle, running from red (Color1) to blue (Color2) unless other ends are
// given.
clsm_BLEND painter(float angle, OLE_COLOR c1 = RGB(255, 0, 0), OLE_COLOR c2 = RGB(0, 0, 255))
{
    clsm_BLEND b;
    b.setAngle(angle);
    b.setColor1(c1);
    b.setColor2(c2);
    return b;
}
} // namespace

class TestBlend : public QObject {
    Q_OBJECT
private slots:
    // Installs the known table before every test, so any system colour a painter resolves comes
    // from testColors.
    void init() { forms::setSystemColorTableForTests(testColors()); }
    // Removes the test table after every test, so a table changed inside one test never reaches
    // the next.
    void cleanup() { forms::setSystemColorTableForTests(std::nullopt); }

    // Values of a painter that has never been written to; colors also relies on the Color2 default
    // here.
    void startValues()
    {
        const clsm_BLEND b;
        QCOMPARE(b.Angle(), 315.0f);
        QCOMPARE(b.Color1(), OLE_COLOR(0xFFFFD0));
        QCOMPARE(b.Color2(), OLE_COLOR(0x400000));
    }

    // setAngle wraps any finite angle into [0, 360): 450 becomes 90, -45 becomes 315, and -450
    // becomes 270 after adding 720.
    void angle_data()
    {
        QTest::addColumn<float>("written");
        QTest::addColumn<float>("read");
        QTest::newRow("0") << 0.0f << 0.0f;
        QTest::newRow("90") << 90.0f << 90.0f;
        QTest::newRow("359.5") << 359.5f << 359.5f;
        QTest::newRow("360") << 360.0f << 0.0f;
        QTest::newRow("720") << 720.0f << 0.0f;
        QTest::newRow("450") << 450.0f << 90.0f;
        QTest::newRow("-45") << -45.0f << 315.0f;
        QTest::newRow("-90") << -90.0f << 270.0f;
        QTest::newRow("-360") << -360.0f << 0.0f;
        QTest::newRow("-450") << -450.0f << 270.0f;
        // Single precision rounds 360 - 1e-6 up to 360, which lies outside the range.
        QTest::newRow("tiny negative") << -1e-6f << 0.0f;
    }
    // Each row writes one angle to a fresh painter and reads it straight back.
    void angle()
    {
        QFETCH(float, written);
        QFETCH(float, read);
        clsm_BLEND b;
        b.setAngle(written);
        QCOMPARE(b.Angle(), read);
    }

    void angleIgnoresNonNumbers_data()
    {
        QTest::addColumn<float>("written");
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN();
        QTest::newRow("+inf") << std::numeric_limits<float>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<float>::infinity();
    }
    // A non-finite angle is dropped and the earlier 90 stays; Draw must still return true on an 8
    // by 8 surface.
    void angleIgnoresNonNumbers()
    {
        QFETCH(float, written);
        clsm_BLEND b;
        b.setAngle(90);
        b.setAngle(written);
        QCOMPARE(b.Angle(), 90.0f);
        QImage img = blank(8, 8);
        QVERIFY(b.Draw(img)); // and still paints, in finite time
    }

    // Only a high byte of 0x80 with an index from 0 to 24 is looked up in the system table; index
    // 25 and up, indexes with other bits set and any other high byte are stored exactly as
    // written.
    void colors_data()
    {
        QTest::addColumn<OLE_COLOR>("written");
        QTest::addColumn<OLE_COLOR>("stored");
        QTest::newRow("rgb") << RGB(1, 2, 3) << RGB(1, 2, 3);
        QTest::newRow("button face") << OLE_COLOR(0x8000000F) << RGB(212, 208, 200);
        QTest::newRow("system index 0") << OLE_COLOR(0x80000000) << RGB(10, 20, 30);
        QTest::newRow("system index 24") << OLE_COLOR(0x80000018) << RGB(34, 44, 54);
        QTest::newRow("system index 25 as given") << OLE_COLOR(0x80000019) << OLE_COLOR(0x80000019);
        QTest::newRow("system index 32 as given") << OLE_COLOR(0x80000020) << OLE_COLOR(0x80000020);
        QTest::newRow("large index as given") << OLE_COLOR(0x80010005) << OLE_COLOR(0x80010005);
        QTest::newRow("other high byte as given") << OLE_COLOR(0x0100000F) << OLE_COLOR(0x0100000F);
    }
    // Writing Color1 must leave Color2 at its 0x400000 default before Color2 is written in turn.
    void colors()
    {
        QFETCH(OLE_COLOR, written);
        QFETCH(OLE_COLOR, stored);
        clsm_BLEND b;
        b.setColor1(written);
        QCOMPARE(b.Color1(), stored);
        QCOMPARE(b.Color2(), OLE_COLOR(0x400000));
        b.setColor2(written);
        QCOMPARE(b.Color2(), stored);
    }

    // The system colour is resolved when it is written: after the table's index 15 changes to (1,
    // 1, 1), Color1 still gives the (212, 208, 200) that was in force at setColor1.
    void colorsTakeTheSystemColourOfTheMoment()
    {
        clsm_BLEND b;
        b.setColor1(0x8000000F);
        auto t = testColors();
        t[15] = RGB(1, 1, 1);
        forms::setSystemColorTableForTests(t);
        QCOMPARE(b.Color1(), RGB(212, 208, 200));
    }

    // BlendColors writes at least two entries and otherwise one per step; entry i of n is color1 +
    // i * (color2 - color1) / n per channel, and the last entry is color2 itself. Red in four: 255
    // / 4 = 63.75 gives 64 and 127.5 gives 128, then 255. Downwards in five: red falls 40 a step,
    // green rises 16, and the last entry is (0, 90, 100) rather than a computed (40, 74, 100).
    void blendColors_data()
    {
        QTest::addColumn<OLE_COLOR>("color1");
        QTest::addColumn<OLE_COLOR>("color2");
        QTest::addColumn<std::int32_t>("steps");
        QTest::addColumn<QList<OLE_COLOR>>("expected");
        QTest::newRow("one step") << RGB(1, 2, 3) << RGB(4, 5, 6) << 1
                                  << QList<OLE_COLOR> { RGB(1, 2, 3), RGB(4, 5, 6) };
        QTest::newRow("no steps") << RGB(1, 2, 3) << RGB(4, 5, 6) << 0
                                  << QList<OLE_COLOR> { RGB(1, 2, 3), RGB(4, 5, 6) };
        QTest::newRow("negative steps") << RGB(1, 2, 3) << RGB(4, 5, 6) << -7
                                        << QList<OLE_COLOR> { RGB(1, 2, 3), RGB(4, 5, 6) };
        QTest::newRow("red in four")
            << OLE_COLOR(0) << OLE_COLOR(0xFF) << 4 << QList<OLE_COLOR> { 0, 64, 128, 255 };
        QTest::newRow("grey in four")
            << OLE_COLOR(0) << OLE_COLOR(0xFFFFFF) << 4
            << QList<OLE_COLOR> { 0, RGB(64, 64, 64), RGB(128, 128, 128), OLE_COLOR(0xFFFFFF) };
        QTest::newRow("downwards per channel")
            << RGB(200, 10, 100) << RGB(0, 90, 100) << 5
            << QList<OLE_COLOR> { RGB(200, 10, 100), RGB(160, 26, 100), RGB(120, 42, 100),
                   RGB(80, 58, 100), RGB(0, 90, 100) };
        // The ends are kept as given; only the middle is read channel by channel.
        QTest::newRow("system colour ends")
            << OLE_COLOR(0x80000020) << OLE_COLOR(0) << 3
            << QList<OLE_COLOR> { OLE_COLOR(0x80000020), RGB(21, 0, 0), OLE_COLOR(0) };
    }
    // The return value is the number of entries written, and the ramp ends up exactly that long.
    void blendColors()
    {
        QFETCH(OLE_COLOR, color1);
        QFETCH(OLE_COLOR, color2);
        QFETCH(std::int32_t, steps);
        QFETCH(QList<OLE_COLOR>, expected);
        const clsm_BLEND b;
        // Filled with 17 entries of another colour, so leftover entries or a ramp that was not
        // resized would fail the comparison.
        std::vector<OLE_COLOR> ramp(17, 0xABCDEF);
        QCOMPARE(b.BlendColors(color1, color2, steps, ramp), std::int32_t(expected.size()));
        QCOMPARE(QList<OLE_COLOR>(ramp.begin(), ramp.end()), expected);
    }

    // RotatePoint turns p about the centre c by angle degrees. Off centre 90: offset (10, 3) from
    // (50, 10) turns to (3, -10), giving (53, 0). At 45, (2, 0) goes to (sqrt 2, -sqrt 2).
    void rotatePoint_data()
    {
        QTest::addColumn<float>("cx");
        QTest::addColumn<float>("cy");
        QTest::addColumn<float>("px");
        QTest::addColumn<float>("py");
        QTest::addColumn<float>("angle");
        QTest::addColumn<float>("ex");
        QTest::addColumn<float>("ey");
        QTest::newRow("0") << 0.f << 0.f << 10.f << 0.f << 0.f << 10.f << 0.f;
        // Screen coordinates grow downwards: a positive angle turns towards the top.
        QTest::newRow("90") << 0.f << 0.f << 10.f << 0.f << 90.f << 0.f << -10.f;
        QTest::newRow("180") << 0.f << 0.f << 10.f << 0.f << 180.f << -10.f << 0.f;
        QTest::newRow("270") << 0.f << 0.f << 10.f << 0.f << 270.f << 0.f << 10.f;
        QTest::newRow("off centre 90") << 50.f << 10.f << 60.f << 13.f << 90.f << 53.f << 0.f;
        QTest::newRow("45") << 0.f << 0.f << 2.f << 0.f << 45.f << std::sqrt(2.f)
                            << -std::sqrt(2.f);
    }
    // RotatePoint changes p in place; a tolerance of 1e-4 absorbs the rounding of the sine and
    // cosine.
    void rotatePoint()
    {
        QFETCH(float, cx);
        QFETCH(float, cy);
        QFETCH(float, px);
        QFETCH(float, py);
        QFETCH(float, angle);
        QFETCH(float, ex);
        QFETCH(float, ey);
        clsm_BLEND::PointF p { px, py };
        clsm_BLEND::RotatePoint({ cx, cy }, p, angle);
        QVERIFY2(std::fabs(p.x - ex) < 1e-4f && std::fabs(p.y - ey) < 1e-4f,
            qPrintable(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y)));
    }

    // At 90 degrees Lines gives height + 2 lines, from y = 20 up to y = -1, each running from x =
    // 122 to x = -22 so it spans the whole width; the first carries Color1 and the last Color2.
    void sweepAt90IsHorizontalLinesFromBelow()
    {
        const clsm_BLEND b = painter(90);
        const auto lines = b.Lines(100, 20);
        QCOMPARE(lines.size(), std::size_t(22));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int y = 20 - int(i);
            QCOMPARE(lines[i].from, QPoint(122, y));
            QCOMPARE(lines[i].to, QPoint(-22, y));
        }
        QCOMPARE(lines.front().color, b.Color1());
        QCOMPARE(lines.back().color, b.Color2());

        QImage img = blank(100, 20);
        QVERIFY(b.Draw(img));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 100; ++x)
                QCOMPARE(img.pixel(x, y), rgbOf(lines[std::size_t(20 - y)].color));
        // The twenty visible rows take the twenty colours between the two ends, all distinct.
        QSet<QRgb> rows;
        for (int y = 0; y < 20; ++y)
            rows.insert(img.pixel(0, y));
        // As both end lines fall outside, neither end colour may show up among the painted rows.
        QCOMPARE(rows.size(), 20);
        QVERIFY(!rows.contains(rgbOf(b.Color1())));
        QVERIFY(!rows.contains(rgbOf(b.Color2())));
    }

    void sweepAt270IsHorizontalLinesFromAbove()
    {
        const clsm_BLEND b = painter(270);
        const auto lines = b.Lines(100, 20);
        QCOMPARE(lines.size(), std::size_t(22));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].from.y(), int(i));
            QCOMPARE(lines[i].to.y(), int(i));
        }
        QImage img = blank(100, 20);
        QVERIFY(b.Draw(img));
        QCOMPARE(img.pixel(50, 0), rgbOf(b.Color1()));
        QCOMPARE(img.pixel(50, 19), rgbOf(lines[19].color));
    }

    // At 0 degrees there are width + 2 lines; line i is the column x = i and reaches past the top
    // and the bottom, so column x takes line x's colour and column 0 takes Color1.
    void sweepAt0IsVerticalLinesFromTheLeft()
    {
        const clsm_BLEND b = painter(0);
        const auto lines = b.Lines(100, 20);
        QCOMPARE(lines.size(), std::size_t(102));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].from.x(), int(i));
            QCOMPARE(lines[i].to.x(), int(i));
            QVERIFY(std::min(lines[i].from.y(), lines[i].to.y()) < 0);
            QVERIFY(std::max(lines[i].from.y(), lines[i].to.y()) > 20);
        }
        QCOMPARE(lines.front().color, b.Color1());
        QCOMPARE(lines.back().color, b.Color2());

        QImage img = blank(100, 20);
        QVERIFY(b.Draw(img));
        for (int x = 0; x < 100; ++x) {
            QCOMPARE(img.pixel(x, 0), rgbOf(lines[std::size_t(x)].color));
            QCOMPARE(img.pixel(x, 19), rgbOf(lines[std::size_t(x)].color));
        }
        QCOMPARE(img.pixel(0, 10), rgbOf(b.Color1()));
    }

    // At 180 the sweep begins at or beyond the right edge and ends left of x = 0, so column 0
    // shows the last line inside the surface, the second from the end.
    void sweepAt180StartsAtTheRightEdge()
    {
        const clsm_BLEND b = painter(180);
        const auto lines = b.Lines(100, 20);
        QVERIFY(lines.size() > 100);
        QVERIFY(lines.front().from.x() >= 100 && lines.front().to.x() >= 100);
        QVERIFY(lines.back().from.x() < 0 && lines.back().to.x() < 0);
        QImage img = blank(100, 20);
        QVERIFY(b.Draw(img));
        QVERIFY(img.pixel(99, 10) != img.pixel(0, 10));
        QCOMPARE(img.pixel(0, 10), rgbOf(lines[lines.size() - 2].color));
    }

    // Whatever the angle and the shape, the sweep leaves no pixel unpainted, and every pixel
    // takes exactly one colour of the ramp: no antialiasing, no mixing.
    void drawCoversEveryPixel_data()
    {
        QTest::addColumn<float>("angle");
        QTest::addColumn<QSize>("size");
        for (const float a : { 0.f, 30.f, 45.f, 60.f, 90.f, 90.5f, 120.f, 135.f, 180.f, 200.f,
                 225.f, 270.f, 300.f, 315.f, 359.f })
            for (const QSize s : { QSize(2, 2), QSize(37, 23), QSize(23, 37), QSize(64, 64) })
                QTest::addRow("%g at %dx%d", double(a), s.width(), s.height()) << a << s;
    }
    // The set holds every colour the painter's lines carry for this angle and size; a pixel left
    // unpainted or blended between two lines would fall outside it.
    void drawCoversEveryPixel()
    {
        QFETCH(float, angle);
        QFETCH(QSize, size);
        const clsm_BLEND b = painter(angle);
        QSet<QRgb> ramp;
        for (const auto& l : b.Lines(size.width(), size.height()))
            ramp.insert(rgbOf(l.color));
        QImage img = blank(size.width(), size.height());
        QVERIFY(b.Draw(img));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(ramp.contains(img.pixel(x, y)),
                    qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
    }

    // The painted surface is exactly its lines drawn one after another, whichever way the
    // painter walks the surface.
    void drawPaintsItsLines_data()
    {
        QTest::addColumn<float>("angle");
        for (const float a : { 0.f, 30.f, 60.f, 90.f, 135.f, 180.f, 200.f, 315.f, 350.f })
            QTest::addRow("%g", double(a)) << a;
    }
    // The reference draws every line from Lines in order with DrawLine, so where lines overlap the
    // later one wins; Draw must produce the very same image.
    void drawPaintsItsLines()
    {
        QFETCH(float, angle);
        const clsm_BLEND b = painter(angle);
        QImage expected = blank(37, 23);
        for (const auto& l : b.Lines(37, 23))
            clsm_BLEND::DrawLine(expected, l.from, l.to, rgbOf(l.color));
        QImage img = blank(37, 23);
        QVERIFY(b.Draw(img));
        QCOMPARE(img, expected);
    }

    void drawRefusesSmallSurfaces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1 wide") << QSize(1, 20);
        QTest::newRow("1 high") << QSize(20, 1);
        QTest::newRow("1 by 1") << QSize(1, 1);
    }
    // A surface less than 2 pixels wide or high is refused: Draw returns false and every pixel
    // keeps kUnpainted.
    void drawRefusesSmallSurfaces()
    {
        QFETCH(QSize, size);
        const clsm_BLEND b = painter(90);
        QImage img = blank(size.width(), size.height());
        QVERIFY(!b.Draw(img));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QCOMPARE(img.pixel(x, y), kUnpainted);
    }

    // A null image is refused, and Draw must not allocate one in its place.
    void drawRefusesNoSurface()
    {
        QImage none;
        QVERIFY(!painter(90).Draw(none));
        QVERIFY(none.isNull());
    }

    // Two by two is the smallest size Draw accepts; both opposite corners must change.
    void drawSmallestSurface()
    {
        QImage img = blank(2, 2);
        QVERIFY(painter(90).Draw(img));
        QVERIFY(img.pixel(0, 0) != kUnpainted && img.pixel(1, 1) != kUnpainted);
    }

    // A surface of another layout is painted as a 32-bit one and keeps its own layout.
    void drawOtherLayouts_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("rgb888") << QImage::Format_RGB888;
        QTest::newRow("argb32") << QImage::Format_ARGB32;
        QTest::newRow("rgba8888") << QImage::Format_RGBA8888;
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied;
    }
    // The reference is painted on the 32-bit default layout; the surface in another layout must
    // keep that layout and, once converted back to 32-bit, match the reference pixel for pixel.
    void drawOtherLayouts()
    {
        QFETCH(QImage::Format, format);
        const clsm_BLEND b = painter(315, RGB(255, 255, 208), RGB(0, 0, 64));
        QImage reference = blank(30, 17);
        QVERIFY(b.Draw(reference));
        QImage img = blank(30, 17, format);
        QVERIFY(b.Draw(img));
        QCOMPARE(img.format(), format);
        QCOMPARE(img.convertToFormat(QImage::Format_RGB32), reference);
    }

    // QImage copies share their pixels until one is written, so Draw must write only its own image
    // and leave the copy at kUnpainted.
    void drawLeavesOtherCopiesAlone()
    {
        QImage img = blank(10, 10);
        const QImage copy = img;
        QVERIFY(painter(90).Draw(img));
        QCOMPARE(copy.pixel(5, 5), kUnpainted);
        QVERIFY(img.pixel(5, 5) != kUnpainted);
    }

    // One line as the platform draws it: the end point left out, clipped to the surface.
    void drawLine_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<QPoint>>("pixels");
        QTest::newRow("rightwards")
            << QPoint(0, 1) << QPoint(3, 1) << QList<QPoint> { { 0, 1 }, { 1, 1 }, { 2, 1 } };
        QTest::newRow("leftwards")
            << QPoint(3, 1) << QPoint(0, 1) << QList<QPoint> { { 3, 1 }, { 2, 1 }, { 1, 1 } };
        QTest::newRow("downwards")
            << QPoint(2, 0) << QPoint(2, 2) << QList<QPoint> { { 2, 0 }, { 2, 1 } };
        QTest::newRow("upwards") << QPoint(2, 5) << QPoint(2, 3)
                                 << QList<QPoint> { { 2, 5 }, { 2, 4 } };
        QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3)
                                  << QList<QPoint> { { 0, 0 }, { 1, 1 }, { 2, 2 } };
        QTest::newRow("anti-diagonal")
            << QPoint(3, 0) << QPoint(0, 3) << QList<QPoint> { { 3, 0 }, { 2, 1 }, { 1, 2 } };
        // The shallow line steps down one row halfway along: (0, 0), (1, 0), then (2, 1), (3, 1).
        QTest::newRow("shallow") << QPoint(0, 0) << QPoint(4, 2)
                                 << QList<QPoint> { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 1 } };
        QTest::newRow("steep") << QPoint(5, 5) << QPoint(4, 2)
                               << QList<QPoint> { { 5, 5 }, { 5, 4 }, { 4, 3 } };
        QTest::newRow("one pixel") << QPoint(4, 4) << QPoint(5, 4) << QList<QPoint> { { 4, 4 } };
        QTest::newRow("no length") << QPoint(4, 4) << QPoint(4, 4) << QList<QPoint> {};
        QTest::newRow("clipped both sides")
            << QPoint(-5, 3) << QPoint(20, 3)
            << QList<QPoint> { { 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 4, 3 }, { 5, 3 } };
        QTest::newRow("clipped diagonal")
            << QPoint(-2, -2) << QPoint(2, 2) << QList<QPoint> { { 0, 0 }, { 1, 1 } };
        // The full line passes (8, -3), (7, -2), (6, -1), (5, 0) and (4, 1), and the end point (3,
        // 2) is left out; only (5, 0) and (4, 1) lie inside the 6 by 6 surface.
        QTest::newRow("clipped across a corner")
            << QPoint(8, -3) << QPoint(3, 2) << QList<QPoint> { { 5, 0 }, { 4, 1 } };
        QTest::newRow("outside above") << QPoint(-10, -1) << QPoint(20, -1) << QList<QPoint> {};
        QTest::newRow("outside below") << QPoint(-10, 6) << QPoint(20, 6) << QList<QPoint> {};
        QTest::newRow("outside left") << QPoint(-1, -10) << QPoint(-1, 20) << QList<QPoint> {};
        // Column and row 6 lie just past the last index, 5, so the whole line is off the surface.
        QTest::newRow("ends outside") << QPoint(6, 6) << QPoint(6, 10) << QList<QPoint> {};
    }
    // Every pixel of the 6 by 6 surface is checked: red exactly at the listed points and nowhere
    // else.
    void drawLine()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<QPoint>, pixels);
        QImage img = blank(6, 6);
        clsm_BLEND::DrawLine(img, from, to, qRgb(255, 0, 0));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                QCOMPARE(img.pixel(x, y) == qRgb(255, 0, 0), pixels.contains(QPoint(x, y)));
    }

    // Unlike Draw, which handles other layouts, DrawLine leaves a 24-bit surface untouched even
    // when the line crosses it.
    void drawLineLeavesOtherLayoutsAlone()
    {
        QImage img = blank(6, 6, QImage::Format_RGB888);
        const QImage before = img.copy();
        clsm_BLEND::DrawLine(img, QPoint(-10, 5), QPoint(20, 5), qRgb(255, 0, 0));
        QCOMPARE(img, before);
    }
};

// Runs every private slot as a test, with init before and cleanup after each.
QTEST_MAIN(TestBlend)
#include "tst_blend.moc"
