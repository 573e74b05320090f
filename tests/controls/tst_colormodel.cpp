// The colour button's colour model: conversions between RGB and the 0 to 240 scale, and the
// lookups of a cell by colour, by hue and by a point of the panel.
#include "controls/colors/ColorModel.h"
#include "controls/colors/Palette.h"

#include <QTest>

using namespace colors;

namespace {

// Each cell's RGB is derived from its HLS through HLStoRGB, so matching by colour and by hue sees
// the same colour; cells start used and valid.
COLORCELL Cell(const char* name, HLSVALUE hls, bool chromatic = true, QRect rect = {})
{
    COLORCELL cell;
    cell.sNAME = QString::fromLatin1(name);
    cell.udtHLS = hls;
    cell.lRGB = HLStoRGB(hls);
    cell.bCHROMATIC = chromatic;
    cell.rctCELL = rect;
    cell.bUSED = true;
    cell.bVALID = true;
    return cell;
}

// lLASTCELL is the index of the last cell. Shades, when given, switch bSHADES on and are marked
// unused, so a test can tell a returned shade from a palette cell by bUSED.
PaletteGrid Grid(std::vector<COLORCELL> cells, std::vector<COLORCELL> shades = {})
{
    PaletteGrid grid;
    grid.udtCELLS = std::move(cells);
    grid.lLASTCELL = static_cast<std::int32_t>(grid.udtCELLS.size()) - 1;
    if (!shades.empty()) {
        for (COLORCELL& shade : shades)
            shade.bUSED = false;
        grid.bSHADES = true;
        grid.udtSHADES = std::move(shades);
        grid.lLASTSHADE = static_cast<std::int32_t>(grid.udtSHADES.size()) - 1;
    }
    return grid;
}

// One of the built-in layouts, filled by InitPalette from its palette number alone.
PaletteGrid Layout(std::int32_t palette)
{
    PaletteGrid grid;
    grid.lPALETTE = palette;
    grid.InitPalette();
    return grid;
}

// The panel passed to MatchCursor; at 400 by 200 it encloses every cell these tests point at.
const QRect kPanel(0, 0, 400, 200);

} // namespace

class tst_ColorModel : public QObject {
    Q_OBJECT

private slots:
    // Red lies in the low byte, so (10, 20, 30) packs to 0x1E140A.
    void channels()
    {
        const std::int32_t c = RGB(10, 20, 30);
        QCOMPARE(c, 0x1E140A);
        QCOMPARE(RGBRed(c), 10);
        QCOMPARE(RGBGreen(c), 20);
        QCOMPARE(RGBBlue(c), 30);
        // a system colour's high bit does not leak into the channels
        QCOMPARE(RGBBlue(static_cast<std::int32_t>(0x80FF0000u)), 255);
    }

    // Max and Min take any number of arguments, one included, and negative values.
    void maxMin()
    {
        QCOMPARE(Max(3), 3);
        QCOMPARE(Max(1, 7, 3), 7);
        QCOMPARE(Max(-5, -9), -5);
        QCOMPARE(Min(4, 2, 9, 2), 2);
        QCOMPARE(Min(0, 5), 0);
    }

    // Hue runs from 0 to 240 and wraps. Rising: low + (high - low) * hue / 40, so 240 * 20 / 40 =
    // 120, and from 120 it is 120 + 120 * 20 / 40 = 180. From 40 to 120 the channel is high; it
    // falls back over 120 to 160, giving 120 at hue 140, and stays low after 160. -80 wraps to 160
    // and gives low; 300 wraps to 60 and gives high.
    void hueToRGB_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("channel");
        QTest::newRow("rising") << 0 << 240 << 20 << 120;
        QTest::newRow("top") << 0 << 240 << 40 << 240;
        QTest::newRow("falling") << 0 << 240 << 140 << 120;
        QTest::newRow("bottom") << 60 << 240 << 160 << 60;
        QTest::newRow("negative wraps") << 0 << 240 << -80 << 0;
        QTest::newRow("above 240 wraps") << 0 << 240 << 300 << 240;
        QTest::newRow("240 stays") << 30 << 240 << 240 << 30;
        QTest::newRow("rising from low") << 120 << 240 << 20 << 180;
    }

    void hueToRGB()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, hue);
        QFETCH(int, channel);
        QCOMPARE(HueToRGB(low, high, hue), channel);
    }

    // With saturation 0 the hue is ignored and every channel is luminance scaled from 240 to 255:
    // 120 gives 127.5, read as 128; 180 gives 191.25, read as 192; 60 gives 64.
    void hlsToRGB_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("sat");
        QTest::addColumn<int>("lum");
        QTest::addColumn<int>("rgb");
        QTest::newRow("red") << 0 << 240 << 120 << RGB(255, 0, 0);
        QTest::newRow("yellow") << 40 << 240 << 120 << RGB(255, 255, 0);
        QTest::newRow("green") << 80 << 240 << 120 << RGB(0, 255, 0);
        QTest::newRow("blue") << 160 << 240 << 120 << RGB(0, 0, 255);
        QTest::newRow("magenta") << 200 << 240 << 120 << RGB(255, 0, 255);
        QTest::newRow("dark red") << 0 << 240 << 60 << RGB(128, 0, 0);
        QTest::newRow("light orange-red") << 20 << 240 << 180 << RGB(255, 192, 128);
        QTest::newRow("white") << 0 << 0 << 240 << RGB(255, 255, 255);
        QTest::newRow("white, other hue") << 200 << 0 << 240 << RGB(255, 255, 255);
        QTest::newRow("chrome") << 77 << 0 << 180 << RGB(192, 192, 192);
        QTest::newRow("gray") << 0 << 0 << 120 << RGB(128, 128, 128);
        QTest::newRow("charcoal") << 0 << 0 << 60 << RGB(64, 64, 64);
        QTest::newRow("black") << 230 << 0 << 0 << RGB(0, 0, 0);
        // m2 = round(120.5) = 120, not 121
        QTest::newRow("half to even") << 0 << 1 << 120 << RGB(128, 128, 128);
        QTest::newRow("muted red") << 0 << 60 << 60 << RGB(80, 48, 48);
        QTest::newRow("round trip blue-grey") << 140 << 113 << 141 << RGB(100, 150, 201);
    }

    void hlsToRGB()
    {
        QFETCH(int, hue);
        QFETCH(int, sat);
        QFETCH(int, lum);
        QFETCH(int, rgb);
        QCOMPARE(HLStoRGB(HLSVALUE { hue, sat, lum }), rgb);
    }

    // White reads back as luminance 239, so a round trip through RGBtoHLS and HLStoRGB does not
    // give every colour back exactly.
    void rgbToHLS_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("sat");
        QTest::addColumn<int>("lum");
        QTest::newRow("white") << RGB(255, 255, 255) << 0 << 0 << 239;
        QTest::newRow("black") << RGB(0, 0, 0) << 0 << 0 << 0;
        QTest::newRow("gray") << RGB(128, 128, 128) << 0 << 0 << 120;
        QTest::newRow("red") << RGB(255, 0, 0) << 0 << 240 << 120;
        QTest::newRow("orange") << RGB(255, 128, 0) << 20 << 240 << 120;
        QTest::newRow("green") << RGB(0, 255, 0) << 80 << 240 << 120;
        QTest::newRow("blue") << RGB(0, 0, 255) << 160 << 240 << 120;
        QTest::newRow("magenta wraps") << RGB(255, 0, 255) << 200 << 240 << 120;
        QTest::newRow("crimson-ish") << RGB(255, 0, 32) << 235 << 240 << 120;
        QTest::newRow("light") << RGB(100, 150, 200) << 140 << 113 << 141;
        QTest::newRow("dark") << RGB(128, 0, 0) << 0 << 240 << 60;
    }

    void rgbToHLS()
    {
        QFETCH(int, rgb);
        QFETCH(int, hue);
        QFETCH(int, sat);
        QFETCH(int, lum);
        QCOMPARE(RGBtoHLS(rgb), (HLSVALUE { hue, sat, lum }));
    }

    // In this layout cell 3 is pure red, and an exact hit returns that very cell.
    void matchColorExactHitInLayout()
    {
        const PaletteGrid grid = Layout(OP24X8);
        const COLORCELL cell = grid.MatchColor(RGB(255, 0, 0));
        QVERIFY(cell.bVALID);
        QCOMPARE(cell.sNAME, QStringLiteral("RED"));
        QCOMPARE(cell, grid.udtCELLS[3]);
    }

    void matchColorTies_data()
    {
        QTest::addColumn<bool>("swap");
        QTest::addColumn<QString>("name");
        QTest::newRow("lower hue first") << false << "COPPER";
        QTest::newRow("higher hue first") << true << "GOLD";
    }

    // At equal distance the cell met first in the grid wins: with GOLD moved to the front, GOLD is
    // returned instead of COPPER.
    void matchColorTies()
    {
        QFETCH(bool, swap);
        QFETCH(QString, name);
        // orange, hue 20, lies 10 from both cells
        std::vector<COLORCELL> cells { Cell("COPPER", { 10, 240, 120 }),
            Cell("GOLD", { 30, 240, 120 }) };
        if (swap)
            std::swap(cells[0], cells[1]);
        QCOMPARE(Grid(cells).MatchColor(RGB(255, 128, 0)).sNAME, name);
    }

    void matchColorHueDoesNotWrap()
    {
        // hue 235 is 5 from 0 round the circle but 15 from 220 on the scale
        const PaletteGrid grid
            = Grid({ Cell("RED", { 0, 240, 120 }), Cell("PINK", { 220, 240, 120 }) });
        QCOMPARE(grid.MatchColor(RGB(255, 0, 32)).sNAME, QStringLiteral("PINK"));
    }

    void matchColorShades_data()
    {
        QTest::addColumn<bool>("shadesOn");
        QTest::addColumn<int>("shadeOffset");
        QTest::addColumn<QString>("name");
        // the palette cell lies 10 below the colour's luminance
        QTest::newRow("exact shade") << true << 0 << "SHADE";
        QTest::newRow("nearer shade") << true << 5 << "SHADE";
        // At equal distance the palette cell is kept; a shade must be strictly nearer to win.
        QTest::newRow("equally near shade") << true << 10 << "PALETTE";
        QTest::newRow("farther shade") << true << 12 << "PALETTE";
        QTest::newRow("shades off") << false << 0 << "PALETTE";
    }

    void matchColorShades()
    {
        QFETCH(bool, shadesOn);
        QFETCH(int, shadeOffset);
        QFETCH(QString, name);
        const std::int32_t color = RGB(255, 128, 128);
        const HLSVALUE target = RGBtoHLS(color);
        HLSVALUE below = target;
        below.lLUM -= 10;
        HLSVALUE shade = target;
        shade.lLUM += shadeOffset;
        PaletteGrid grid = Grid({ Cell("PALETTE", below) }, { Cell("SHADE", shade) });
        // Switched off after Grid, so the shade stays in the grid but must be ignored.
        grid.bSHADES = shadesOn;
        QCOMPARE(grid.MatchColor(color).sNAME, name);
    }

    void matchColorExactPaletteCellIgnoresShades()
    {
        // a shade cell of the very same colour never replaces an exact palette hit
        const PaletteGrid grid
            = Grid({ Cell("RED", { 0, 240, 120 }) }, { Cell("SHADE RED", { 0, 240, 120 }) });
        const COLORCELL cell = grid.MatchColor(RGB(255, 0, 0));
        QCOMPARE(cell.sNAME, QStringLiteral("RED"));
        // bUSED is true only for palette cells here, as Grid marks every shade unused.
        QVERIFY(cell.bUSED);
    }

    void matchColorSkipsEmptiedShadeGrid()
    {
        // After a change of layout the shade grid holds only a placeholder of hue, saturation and
        // luminance 0; black must still find a real cell instead of that placeholder.
        const PaletteGrid grid = Layout(OP8X4X4);
        QVERIFY(grid.bSHADES);
        const COLORCELL cell = grid.MatchColor(RGB(0, 0, 0));
        QVERIFY(cell.bVALID);
        // The lookup returns the layout's first cell, not the shade placeholder.
        QCOMPARE(cell, grid.udtCELLS[0]);
    }

    // A grid that was never filled gives a default cell from each of the three lookups.
    void matchOnEmptyGrid()
    {
        const PaletteGrid grid;
        QCOMPARE(grid.MatchColor(RGB(255, 0, 0)), COLORCELL {});
        QCOMPARE(grid.MatchHue(RGB(255, 0, 0)), COLORCELL {});
        QCOMPARE(grid.MatchCursor(6, 6, kPanel), COLORCELL {});
    }

    // Chromatic cells are matched on hue alone, so (128, 0, 0) finds RED despite RED's luminance
    // of 180; greys are matched on luminance, and (100, 100, 100), at about 94, lies nearer GRAY's
    // 120 than BLACK's 0.
    void matchHue_data()
    {
        QTest::addColumn<int>("rgb");
        QTest::addColumn<QString>("name");
        QTest::newRow("235 takes 220, not 0") << RGB(255, 0, 32) << "PINK";
        QTest::newRow("exact hue, other luminance") << RGB(128, 0, 0) << "RED";
        QTest::newRow("tie: first cell") << RGB(255, 0, 192) << "MAGENTA";
        QTest::newRow("grey by luminance") << RGB(100, 100, 100) << "GRAY";
        QTest::newRow("light grey") << RGB(230, 230, 230) << "WHITE";
        QTest::newRow("black") << RGB(0, 0, 0) << "BLACK";
    }

    void matchHue()
    {
        QFETCH(int, rgb);
        QFETCH(QString, name);
        const PaletteGrid grid = Grid(
            {
                Cell("RED", { 0, 240, 180 }),
                Cell("MAGENTA", { 200, 240, 120 }),
                Cell("PINK", { 220, 240, 120 }),
                Cell("WHITE", { 200, 0, 240 }, false),
                Cell("GRAY", { 200, 0, 120 }, false),
                Cell("BLACK", { 200, 0, 0 }, false),
            },
            { Cell("SHADE", { 235, 240, 120 }) });
        QCOMPARE(grid.MatchHue(rgb).sNAME, name);
    }

    void matchHueTieFirstWins()
    {
        // hue 210, equally far from 200 and 220
        QCOMPARE(RGBtoHLS(RGB(255, 0, 192)).lHUE, 210);
        const PaletteGrid grid
            = Grid({ Cell("PINK", { 220, 240, 120 }), Cell("MAGENTA", { 200, 240, 120 }) });
        // PINK is listed first, so it wins the tie that MAGENTA wins when it comes first.
        QCOMPARE(grid.MatchHue(RGB(255, 0, 192)).sNAME, QStringLiteral("PINK"));
    }

    void matchHueNeverTakesShades()
    {
        const PaletteGrid grid
            = Grid({ Cell("RED", { 0, 240, 120 }) }, { Cell("SHADE", { 235, 240, 120 }) });
        // Hue 235 equals the shade's hue exactly, yet the lookup returns RED, and bUSED shows that
        // a palette cell came back.
        const COLORCELL cell = grid.MatchHue(RGB(255, 0, 32));
        QCOMPARE(cell.sNAME, QStringLiteral("RED"));
        QVERIFY(cell.bUSED);
    }

    void matchHueBlackInShadedLayout()
    {
        // white is the only grey of the shaded layouts; black must still find it as the base of
        // its shade grid rather than no cell at all
        for (std::int32_t palette = OP8X4X4; palette <= OP32X8X6; ++palette) {
            const COLORCELL cell = Layout(palette).MatchHue(RGB(0, 0, 0));
            QVERIFY(cell.bVALID);
            QCOMPARE(cell.sNAME, QStringLiteral("WHITE"));
        }
    }

    void matchCursor_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("name");
        // layout 0: cells of 14 at a pitch of 21 from (6, 6); cell 0 RED, cell 1 DARK RED,
        // cell 2 YELLOW
        QTest::newRow("top-left corner") << 6 << 6 << "RED";
        QTest::newRow("last pixel") << 19 << 19 << "RED";
        QTest::newRow("right edge misses") << 20 << 10 << "";
        QTest::newRow("bottom edge misses") << 10 << 20 << "";
        QTest::newRow("gap") << 24 << 10 << "";
        QTest::newRow("second row") << 6 << 27 << "DARK RED";
        QTest::newRow("second column") << 27 << 6 << "YELLOW";
        QTest::newRow("margin") << 5 << 5 << "";
        QTest::newRow("below the grid") << 10 << 60 << "";
    }

    void matchCursor()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, name);
        // bVALID must be true exactly when a cell is named.
        const COLORCELL cell = Layout(OP8X2).MatchCursor(x, y, kPanel);
        QCOMPARE(cell.sNAME, name);
        QCOMPARE(cell.bVALID, !name.isEmpty());
    }

    void matchCursorOutsidePanel()
    {
        const PaletteGrid grid = Layout(OP8X2);
        // the panel's right and bottom edges lie outside it, even over a cell
        QCOMPARE(grid.MatchCursor(10, 10, QRect(0, 0, 10, 100)), COLORCELL {});
        QCOMPARE(grid.MatchCursor(10, 10, QRect(0, 0, 100, 10)), COLORCELL {});
        // A 10 by 10 panel still holds (9, 9), which lies in RED.
        QCOMPARE(grid.MatchCursor(9, 9, QRect(0, 0, 10, 10)).sNAME, QStringLiteral("RED"));
    }

    void matchCursorShades_data()
    {
        QTest::addColumn<bool>("shadesOn");
        QTest::addColumn<QString>("name");
        QTest::newRow("with shades") << true << "SHADE";
        QTest::newRow("without shades") << false << "";
    }

    // With shades on, (32, 8) lies in SHADE and in OVERLAP, and the shade listed first wins; with
    // shades off it hits nothing.
    void matchCursorShades()
    {
        QFETCH(bool, shadesOn);
        QFETCH(QString, name);
        PaletteGrid grid = Grid({ Cell("RED", { 0, 240, 120 }, true, QRect(6, 6, 10, 10)) },
            { Cell("SHADE", { 0, 240, 60 }, true, QRect(30, 6, 10, 10)),
                Cell("OVERLAP", { 0, 240, 90 }, true, QRect(6, 6, 40, 10)) });
        grid.bSHADES = shadesOn;
        QCOMPARE(grid.MatchCursor(32, 8, kPanel).sNAME, name);
        // a palette cell comes before a shade cell over the same point
        QCOMPARE(grid.MatchCursor(8, 8, kPanel).sNAME, QStringLiteral("RED"));
    }
};

// Builds no application object; the colour model is exercised without one.
QTEST_APPLESS_MAIN(tst_ColorModel)
#include "tst_colormodel.moc"
