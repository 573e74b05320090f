// The shade grids of the colour button's shaded layouts: their size, the colour, name and place of
// their cells, and the lookups that reach them.
#include "controls/colors/Palette.h"

#include <QTest>

using namespace colors;

Q_DECLARE_METATYPE(colors::COLORCELL)

namespace {

// The grid of a layout with the shades of its palette cell named base.
PaletteGrid Shaded(std::int32_t palette, const QString& base)
{
    PaletteGrid grid;
    grid.lPALETTE = palette;
    grid.InitPalette();
    for (const COLORCELL& cell : grid.udtCELLS)
        if (cell.sNAME == base)
            grid.udtBASE = cell;
    grid.InitShades();
    return grid;
}

const COLORCELL& Shade(const PaletteGrid& grid, int k)
{
    return grid.udtSHADES[static_cast<std::size_t>(k)];
}

} // namespace

class tst_Shades : public QObject {
    Q_OBJECT

private slots:
    void grid_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rgb");
        QTest::addColumn<QRect>("rect");
        // The shade grid starts 2 + 2 gaps right of the palette grid's last column, at y 6.
        QTest::newRow("OP8X4X4 red, last column") << 6 << "RED" << 4 << 4 << 13 << "LIGHT RED"
                                                  << RGB(208, 176, 176) << QRect(86, 21, 12, 12);
        QTest::newRow("OP8X8X6 blue, first cell") << 7 << "BLUE" << 6 << 8 << 0 << "PASTEL BLUE"
                                                  << RGB(224, 224, 255) << QRect(23, 6, 11, 11);
        QTest::newRow("OP12X6X6 green") << 8 << "GREEN" << 6 << 6 << 9 << "DEEP GREEN"
                                        << RGB(16, 176, 16) << QRect(49, 45, 11, 11);
        QTest::newRow("OP16X8X6 white, darker column")
            << 9 << "WHITE" << 6 << 8 << 20 << "GRAY" << RGB(117, 117, 117)
            << QRect(62, 58, 11, 11);
        QTest::newRow("OP16X8X6 white, last cell")
            << 9 << "WHITE" << 6 << 8 << 47 << "BLACK" << RGB(0, 0, 0) << QRect(101, 97, 11, 11);
        QTest::newRow("OP24X8X6 pink") << 10 << "PINK" << 6 << 8 << 40 << "PASTEL PINK"
                                       << RGB(243, 237, 240) << QRect(106, 6, 10, 10);
        QTest::newRow("OP32X8X6 yellow") << 11 << "YELLOW" << 6 << 8 << 31 << "EARTH YELLOW"
                                         << RGB(64, 64, 21) << QRect(94, 90, 10, 10);
    }

    void grid()
    {
        QFETCH(int, palette);
        QFETCH(QString, base);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, k);
        QFETCH(QString, name);
        QFETCH(int, rgb);
        QFETCH(QRect, rect);

        const PaletteGrid grid = Shaded(palette, base);
        QVERIFY(grid.udtBASE.bVALID);
        QCOMPARE(grid.lSHADECOLS, cols);
        QCOMPARE(grid.lSHADEROWS, rows);
        QCOMPARE(grid.lLASTSHADE, cols * rows - 1);
        QCOMPARE(static_cast<int>(grid.udtSHADES.size()), cols * rows);
        for (const COLORCELL& cell : grid.udtSHADES) {
            QVERIFY(cell.bVALID);
            QVERIFY(!cell.bUSED); // never the base of a shade grid
            QCOMPARE(cell.udtHLS.lHUE, grid.udtBASE.udtHLS.lHUE);
            QCOMPARE(cell.bCHROMATIC, grid.udtBASE.bCHROMATIC);
        }

        const COLORCELL& cell = Shade(grid, k);
        QCOMPARE(cell.sNAME, name);
        QCOMPARE(cell.lRGB, rgb);
        QCOMPARE(cell.rctCELL, rect);

        // The lookups reach the shade cell: by its colour, which no palette cell has, and by a
        // point on it; the right and bottom edge coordinates miss it.
        const QRect panel(0, 0, 400, 300);
        QCOMPARE(grid.MatchColor(rgb), cell);
        QCOMPARE(grid.MatchCursor(rect.left(), rect.top(), panel), cell);
        QCOMPARE(grid.MatchCursor(rect.right(), rect.bottom(), panel), cell);
        QVERIFY(grid.MatchCursor(rect.right() + 1, rect.top(), panel) != cell);
        QVERIFY(grid.MatchCursor(rect.left(), rect.bottom() + 1, panel) != cell);
    }

    void redShadesOfTheSmallGrid()
    {
        const PaletteGrid grid = Shaded(OP8X4X4, QStringLiteral("RED"));
        const QList<std::int32_t> expected { RGB(255, 192, 192), RGB(255, 128, 128), RGB(255, 0, 0),
            RGB(128, 0, 0), // saturation 240
            RGB(233, 215, 215), RGB(208, 176, 176), RGB(160, 96, 96), RGB(80, 48, 48) }; // 60
        QList<std::int32_t> colours;
        QStringList names;
        for (int k : { 0, 1, 2, 3, 12, 13, 14, 15 }) {
            colours << Shade(grid, k).lRGB;
            names << Shade(grid, k).sNAME;
        }
        QCOMPARE(colours, expected);
        QCOMPARE(names,
            QStringList({ "BARLEY RED", "LIGHT RED", "RED", "DARK RED", "BARLEY RED", "LIGHT RED",
                "RED", "DARK RED" }));
    }

    void greyShadesDarkenByColumn()
    {
        const PaletteGrid grid = Shaded(OP8X4X4, QStringLiteral("WHITE"));
        QList<std::int32_t> lums;
        for (const COLORCELL& cell : grid.udtSHADES) {
            lums << cell.udtHLS.lLUM;
            QCOMPARE(cell.udtHLS.lSAT, 0);
            QVERIFY(!cell.bCHROMATIC);
        }
        QCOMPARE(lums,
            QList<std::int32_t>(
                { 240, 180, 120, 60, 225, 165, 105, 45, 210, 150, 90, 30, 195, 135, 75, 0 }));
        QCOMPARE(Shade(grid, 4).sNAME, QStringLiteral("WHITE"));
        QCOMPARE(Shade(grid, 7).sNAME, QStringLiteral("CHARCOAL"));
        QCOMPARE(Shade(grid, 15).sNAME, QStringLiteral("BLACK"));
        QCOMPARE(Shade(grid, 15).lRGB, RGB(0, 0, 0));
    }

    void paletteCellWinsOverItsShadeTwin()
    {
        // Pure red is both a palette cell and a shade cell; the palette cell is found first.
        const PaletteGrid grid = Shaded(OP8X4X4, QStringLiteral("RED"));
        QCOMPARE(Shade(grid, 2).lRGB, RGB(255, 0, 0));
        const COLORCELL found = grid.MatchColor(RGB(255, 0, 0));
        QVERIFY(found.bUSED);
        QCOMPARE(found.sNAME, QStringLiteral("RED"));
    }

    void invalidBaseKeepsTheGrid()
    {
        PaletteGrid grid = Shaded(OP12X6X6, QStringLiteral("GREEN"));
        const std::vector<COLORCELL> before = grid.udtSHADES;
        grid.udtBASE = COLORCELL {};
        grid.InitShades();
        QCOMPARE(grid.udtSHADES, before);
        QCOMPARE(grid.lLASTSHADE, 35);
    }

    void plainLayoutsBuildNoShades_data()
    {
        QTest::addColumn<int>("palette");
        for (int p = OP8X2; p <= OP24X10; ++p)
            QTest::addRow("layout %d", p) << p;
    }

    void plainLayoutsBuildNoShades()
    {
        QFETCH(int, palette);
        // A valid base on a layout without shade tables builds nothing, and every lookup walks
        // the empty shade grid safely.
        PaletteGrid grid = Shaded(palette, QStringLiteral("WHITE"));
        QVERIFY(grid.udtBASE.bVALID);
        QCOMPARE(grid.lLASTSHADE, 0);
        QCOMPARE(grid.lSHADECOLS, 0);
        QCOMPARE(grid.lSHADEROWS, 0);
        QCOMPARE(grid.udtSHADES, std::vector<COLORCELL>(1));
        QVERIFY(grid.MatchColor(RGB(10, 200, 30)).bUSED);
        QVERIFY(!grid.MatchCursor(0, 0, QRect(0, 0, 500, 300)).bVALID);
    }

    void changeOfLayoutThenShades()
    {
        // A shaded layout after a larger one: the grid is rebuilt at the new layout's place.
        PaletteGrid grid = Shaded(OP32X8X6, QStringLiteral("RED"));
        QCOMPARE(Shade(grid, 0).rctCELL.left(), 58);
        grid.lPALETTE = OP8X4X4;
        grid.InitPalette();
        QCOMPARE(grid.lLASTSHADE, 0);
        grid.udtBASE = grid.MatchHue(RGB(255, 0, 0));
        grid.InitShades();
        QCOMPARE(grid.lLASTSHADE, 15);
        QCOMPARE(Shade(grid, 0).rctCELL, QRect(41, 6, 12, 12));
    }
};

QTEST_APPLESS_MAIN(tst_Shades)
#include "tst_shades.moc"
