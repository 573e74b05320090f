// The library's colour helpers: translation of OLE colours and the blend of two colours.
#include "controls/base/mod_LIBRARY.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>
#include <thread>

using forms::OLE_COLOR;
using forms::RGB;

namespace {
// A fixed system colour table, so results do not depend on the desktop palette. Entry i is RGB(i,
// 2i, 3i+1), and three entries are overwritten with the colours the blend rows below expect.
forms::SystemColorTable testColors()
{
    forms::SystemColorTable t {};
    for (int i = 0; i < forms::kSystemColorCount; ++i)
        t[std::size_t(i)] = RGB(i, 2 * i, 3 * i + 1);
    t[15] = RGB(212, 208, 200); // button face
    t[5] = RGB(255, 255, 255); // window background
    t[16] = RGB(128, 128, 128); // button shadow
    return t;
}
} // namespace

class TestLibrary : public QObject {
    Q_OBJECT
private slots:
    // Each test runs against that table, and the override is removed afterwards so later tests
    // read the live palette.
    void init() { forms::setSystemColorTableForTests(testColors()); }
    void cleanup() { forms::setSystemColorTableForTests(std::nullopt); }

    void translateColor_data()
    {
        QTest::addColumn<OLE_COLOR>("color");
        QTest::addColumn<std::int32_t>("expected");
        // Plain RGB values pass through unchanged. A value with the top bit set and a small index
        // reads the table; for example, 0x80000000 gives entry 0, which is RGB(0, 0, 1).
        QTest::newRow("rgb gives itself") << RGB(1, 2, 3) << std::int32_t(RGB(1, 2, 3));
        QTest::newRow("black") << OLE_COLOR(0) << std::int32_t(0);
        QTest::newRow("white") << OLE_COLOR(0xFFFFFF) << std::int32_t(0xFFFFFF);
        QTest::newRow("button face") << OLE_COLOR(0x8000000F) << std::int32_t(RGB(212, 208, 200));
        QTest::newRow("window") << OLE_COLOR(0x80000005) << std::int32_t(0xFFFFFF);
        QTest::newRow("system index 0") << OLE_COLOR(0x80000000) << std::int32_t(RGB(0, 0, 1));
        // Every other form gives -1: an index beyond the table, bits set between the top bit and
        // the index, or other high-byte values.
        QTest::newRow("index past the table") << OLE_COLOR(0x80000040) << std::int32_t(-1);
        QTest::newRow("system bits in the middle") << OLE_COLOR(0x80010005) << std::int32_t(-1);
        QTest::newRow("high byte set") << OLE_COLOR(0xFF000000) << std::int32_t(-1);
        QTest::newRow("all bits") << OLE_COLOR(0xFFFFFFFF) << std::int32_t(-1);
    }
    void translateColor()
    {
        QFETCH(OLE_COLOR, color);
        QFETCH(std::int32_t, expected);
        QCOMPARE(mod_LIBRARY::TranslateColor(color, 0), expected);
        // For every row, the second argument makes no difference to the result.
        QCOMPARE(mod_LIBRARY::TranslateColor(color, 1234), expected);
    }

    void translateColorFollowsThePalette()
    {
        // With the override removed, the button face index follows the application palette's
        // active Button colour.
        forms::setSystemColorTableForTests(std::nullopt);
        const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
        QCOMPARE(mod_LIBRARY::TranslateColor(0x8000000F),
            std::int32_t(RGB(face.red(), face.green(), face.blue())));
    }

    void translateColorFollowsAPaletteChange()
    {
        forms::setSystemColorTableForTests(std::nullopt);
        const QPalette before = QGuiApplication::palette();
        QCOMPARE(mod_LIBRARY::TranslateColor(0x8000000F),
            std::int32_t(forms::fromQColor(before.color(QPalette::Active, QPalette::Button))));
        QPalette changed = before;
        changed.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
        // The palette is read at each call, so a change shows at once, and restoring the palette
        // brings the old colour back.
        QGuiApplication::setPalette(changed);
        QCOMPARE(mod_LIBRARY::TranslateColor(0x8000000F), std::int32_t(RGB(1, 2, 3)));
        QGuiApplication::setPalette(before);
        QCOMPARE(mod_LIBRARY::TranslateColor(0x8000000F),
            std::int32_t(forms::fromQColor(before.color(QPalette::Active, QPalette::Button))));
    }

    void blendColor_data()
    {
        // BlendColor weights color1 by alpha/255 and color2 by the rest, per channel, rounded.
        // White over black at 140 gives 140. Red over blue at 128 gives 128 red and 255*127/255 =
        // 127 blue.
        QTest::addColumn<OLE_COLOR>("color1");
        QTest::addColumn<OLE_COLOR>("color2");
        QTest::addColumn<std::int32_t>("alpha");
        QTest::addColumn<OLE_COLOR>("expected");
        QTest::newRow("white over black 140")
            << OLE_COLOR(0xFFFFFF) << OLE_COLOR(0) << 140 << RGB(140, 140, 140);
        QTest::newRow("white over black 150")
            << OLE_COLOR(0xFFFFFF) << OLE_COLOR(0) << 150 << RGB(150, 150, 150);
        QTest::newRow("red over blue 128")
            << RGB(255, 0, 0) << RGB(0, 0, 255) << 128 << RGB(128, 0, 127);
        QTest::newRow("alpha 255 gives color1")
            << RGB(10, 20, 30) << RGB(200, 100, 50) << 255 << RGB(10, 20, 30);
        QTest::newRow("alpha 0 gives color2")
            << RGB(10, 20, 30) << RGB(200, 100, 50) << 0 << RGB(200, 100, 50);
        // Weight 1 gives red 255*1/255 = 1 and green 255*254/255 = 254, with nothing spilling
        // between channels.
        QTest::newRow("channels kept apart")
            << RGB(255, 0, 0) << RGB(0, 255, 0) << 1 << RGB(1, 254, 0);
        // A colour that TranslateColor rejects is blended as white.
        QTest::newRow("invalid second colour is white")
            << RGB(12, 34, 56) << OLE_COLOR(0x80000040) << 0 << OLE_COLOR(0xFFFFFF);
        QTest::newRow("invalid first colour is white")
            << OLE_COLOR(0xFF000000) << OLE_COLOR(0) << 255 << OLE_COLOR(0xFFFFFF);
        QTest::newRow("invalid colour half weight")
            << OLE_COLOR(0xFFFFFFFF) << OLE_COLOR(0) << 128 << RGB(128, 128, 128);
        // Disabled look of the spin box and border of a palette swatch: system colours first.
        QTest::newRow("face over window 140")
            << OLE_COLOR(0x8000000F) << OLE_COLOR(0x80000005) << 140 << RGB(231, 229, 225);
        // System colours go through the table first. Face (212, 208, 200) over white at 140 gives
        // 212*140/255 + 115 = 231.4, which rounds to 231, and likewise 229 and 225. Face over
        // shadow at 150 works the same way.
        QTest::newRow("face over shadow 150")
            << OLE_COLOR(0x8000000F) << OLE_COLOR(0x80000010) << 150 << RGB(177, 175, 170);
        // Weights outside 0..255 are clamped: no channel may carry into the next one.
        QTest::newRow("alpha 256")
            << OLE_COLOR(0xFFFFFF) << OLE_COLOR(0) << 256 << OLE_COLOR(0xFFFFFF);
        // 256 acts as 255 and gives color1, white. -1 acts as 0 and gives color2, also white.
        QTest::newRow("alpha -1") << OLE_COLOR(0) << OLE_COLOR(0xFFFFFF) << -1
                                  << OLE_COLOR(0xFFFFFF);
        QTest::newRow("alpha 1000")
            << RGB(10, 20, 30) << RGB(200, 100, 50) << 1000 << RGB(10, 20, 30);
        QTest::newRow("alpha most negative")
            << RGB(10, 20, 30) << RGB(200, 100, 50) << std::numeric_limits<std::int32_t>::min()
            << RGB(200, 100, 50);
    }
    void blendColor()
    {
        QFETCH(OLE_COLOR, color1);
        QFETCH(OLE_COLOR, color2);
        QFETCH(std::int32_t, alpha);
        QFETCH(OLE_COLOR, expected);
        QCOMPARE(mod_LIBRARY::BlendColor(color1, color2, alpha), expected);
    }

    void sharedPainterIsPerThread()
    {
        mod_LIBRARY::cls_BLEND = std::make_unique<clsm_BLEND>();
        mod_LIBRARY::cls_BLEND->setAngle(90);
        bool otherThreadSawOne = true;
        // cls_BLEND is held per thread: a new thread sees null although this thread has just set
        // it, and this thread's instance keeps its angle of 90.
        std::thread([&] { otherThreadSawOne = mod_LIBRARY::cls_BLEND != nullptr; }).join();
        QVERIFY(!otherThreadSawOne);
        QCOMPARE(mod_LIBRARY::cls_BLEND->Angle(), 90.0f);
        mod_LIBRARY::cls_BLEND.reset();
    }
};

QTEST_MAIN(TestLibrary)
#include "tst_library.moc"
