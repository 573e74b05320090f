// The twelve palette layouts of the colour button: their cells, names, colours and places.
#include "controls/colors/Palette.h"

#include <QHash>
#include <QSet>
#include <QTest>

using namespace colors;

namespace {

// Builds a layout into grid; false when it cannot be built.
bool Build(PaletteGrid& grid, std::int32_t palette)
{
    // The layout number is set before InitPalette runs, and InitPalette's success flag is returned
    // unchanged, so a failed build shows up as false in each caller's QVERIFY.
    grid.lPALETTE = palette;
    return grid.InitPalette();
}

// Both bounds are inclusive and must lie inside udtCELLS, since operator[] on the vector is not
// checked; Names(grid, 0, 15) reads all sixteen cells of layout 0.
QStringList Names(const PaletteGrid& grid, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << grid.udtCELLS[static_cast<std::size_t>(i)].sNAME;
    return names;
}

} // namespace

class tst_Palette : public QObject {
    Q_OBJECT

private slots:
    // There is one row for each of the twelve layouts, 0 to 11. In every row, count equals cols
    // times rows; for example, OP9X3 gives 9*3=27 and OP16X8X6 gives 2*8=16. The value greys is
    // how many cells at the end are achromatic, and greyHue is the hue those cells must carry.
    void layout_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("shades");
        QTest::addColumn<int>("greys");
        QTest::addColumn<int>("greyHue");
        // Layouts 0 to 5 end in a run of greys; in the shade layouts 6 to 11 only the final cell
        // (white) is achromatic.
        QTest::newRow("OP8X2") << 0 << 16 << 8 << 2 << 14 << 7 << false << 4 << 200;
        QTest::newRow("OP9X3") << 1 << 27 << 9 << 3 << 14 << 7 << false << 6 << 200;
        QTest::newRow("OP8X8") << 2 << 64 << 8 << 8 << 13 << 7 << false << 8 << 200;
        QTest::newRow("OP16X8") << 3 << 128 << 16 << 8 << 12 << 5 << false << 8 << 220;
        QTest::newRow("OP24X8") << 4 << 192 << 24 << 8 << 12 << 5 << false << 8 << 230;
        QTest::newRow("OP24X10") << 5 << 240 << 24 << 10 << 9 << 7 << false << 10 << 230;
        QTest::newRow("OP8X4X4") << 6 << 8 << 2 << 4 << 12 << 3 << true << 1 << 200;
        QTest::newRow("OP8X8X6") << 7 << 8 << 1 << 8 << 11 << 2 << true << 1 << 200;
        QTest::newRow("OP12X6X6") << 8 << 12 << 2 << 6 << 11 << 2 << true << 1 << 120;
        QTest::newRow("OP16X8X6") << 9 << 16 << 2 << 8 << 11 << 2 << true << 1 << 120;
        QTest::newRow("OP24X8X6") << 10 << 24 << 3 << 8 << 10 << 2 << true << 1 << 230;
        QTest::newRow("OP32X8X6") << 11 << 32 << 4 << 8 << 10 << 2 << true << 1 << 185;
    }

    void layout()
    {
        QFETCH(int, palette);
        QFETCH(int, count);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, size);
        QFETCH(int, gap);
        QFETCH(bool, shades);
        QFETCH(int, greys);
        QFETCH(int, greyHue);

        PaletteGrid grid;
        QVERIFY(Build(grid, palette));
        QCOMPARE(static_cast<int>(grid.udtCELLS.size()), count);
        QCOMPARE(grid.lLASTCELL, count - 1);
        QCOMPARE(grid.lCOLS, cols);
        QCOMPARE(grid.lROWS, rows);
        QCOMPARE(grid.lCELLSIZE, size);
        QCOMPARE(grid.lCELLGAP, gap);
        QCOMPARE(grid.bSHADES, shades);

        // Pitch is the distance from one cell to the next; for OP8X2 it is 14+7=21, and for OP24X8
        // it is 12+5=17.
        const int pitch = size + gap;
        QSet<QString> names;
        // Every cell from 0 to count-1 has to be both valid and used. Its stored RGB must match
        // the conversion of its own HLS, and its name must not repeat within the layout.
        for (int i = 0; i < count; ++i) {
            const COLORCELL& cell = grid.udtCELLS[static_cast<std::size_t>(i)];
            QVERIFY(cell.bVALID);
            QVERIFY(cell.bUSED);
            QCOMPARE(cell.lRGB, HLStoRGB(cell.udtHLS));
            // Cells fill the grid column by column from a margin of 6. Index i goes to column
            // i/rows and row i%rows; for example, OP8X2 cell 9 lands in column 1, row 1, at (27,
            // 27).
            QCOMPARE(cell.rctCELL, QRect(6 + i / rows * pitch, 6 + i % rows * pitch, size, size));
            QVERIFY2(!names.contains(cell.sNAME), qPrintable(cell.sNAME));
            names.insert(cell.sNAME);
            // The greys are the last greys cells; for OP9X3 these are cells 21 to 26, and for
            // OP24X10 cells 230 to 239.
            const bool grey = i >= count - greys;
            QCOMPARE(cell.bCHROMATIC, !grey);
            // Saturation is either 0 or the full 240; no cell of any layout sits in between.
            QCOMPARE(cell.udtHLS.lSAT, grey ? 0 : 240);
            if (grey)
                QCOMPARE(cell.udtHLS.lHUE, greyHue);
        }
        // the grid is full: the last cell closes the last column
        QCOMPARE(grid.udtCELLS.back().rctCELL.topLeft(),
            QPoint(6 + (cols - 1) * pitch, 6 + (rows - 1) * pitch));
    }

    void layout0Cells()
    {
        PaletteGrid grid;
        QVERIFY(Build(grid, OP8X2));
        QCOMPARE(Names(grid, 0, 15),
            QStringList({ "RED", "DARK RED", "YELLOW", "DARK YELLOW", "GREEN", "DARK GREEN", "CYAN",
                "DARK CYAN", "BLUE", "DARK BLUE", "MAGENTA", "DARK MAGENTA", "WHITE", "GRAY",
                "CHROME", "BLACK" }));
        const COLORCELL& darkRed = grid.udtCELLS[1];
        QCOMPARE(darkRed.lRGB, RGB(128, 0, 0));
        // Here the rectangle is given by inclusive corners: from x 6 to 19 is 14 pixels, the cell
        // size of OP8X2. Row 1 starts at 6+21=27.
        QCOMPARE(darkRed.rctCELL, QRect(QPoint(6, 27), QPoint(19, 40)));
        QCOMPARE(grid.udtCELLS[12].lRGB, RGB(255, 255, 255));
        QCOMPARE(grid.udtCELLS[13].lRGB, RGB(128, 128, 128));
        QCOMPARE(grid.udtCELLS[14].lRGB, RGB(192, 192, 192));
        QCOMPARE(grid.udtCELLS[15].lRGB, RGB(0, 0, 0));
    }

    void layout4Cells()
    {
        PaletteGrid grid;
        QVERIFY(Build(grid, OP24X8));
        QCOMPARE(grid.udtCELLS[0].sNAME, QStringLiteral("PASTEL RED"));
        // OP24X8 cells are 12 pixels, so the inclusive corner 17 is 6+12-1.
        QCOMPARE(grid.udtCELLS[0].rctCELL, QRect(QPoint(6, 6), QPoint(17, 17)));
        QCOMPARE(grid.udtCELLS[3].sNAME, QStringLiteral("RED"));
        QCOMPARE(grid.udtCELLS[3].lRGB, RGB(255, 0, 0));
        // Cell 3 is in column 0, row 3: 6+3*17=57, and 57+11=68.
        QCOMPARE(grid.udtCELLS[3].rctCELL, QRect(QPoint(6, 57), QPoint(17, 68)));
        QCOMPARE(Names(grid, 8, 15),
            QStringList({ "PASTEL COPPER", "BARLEY COPPER", "LIGHT COPPER", "COPPER",
                "DUSKY COPPER", "DEEP COPPER", "DARK COPPER", "EARTH COPPER" }));
        QCOMPARE(Names(grid, 184, 191),
            QStringList({ "WHITE", "SILVER", "CHROME", "TITANIUM", "GRAY", "DARK GRAY", "CHARCOAL",
                "BLACK" }));
        // Cells 184 to 191 are 184/8=23 and onward, the last column, so all eight share the left
        // edge 6+23*17=397.
        for (int i = 184; i <= 191; ++i)
            QCOMPARE(grid.udtCELLS[static_cast<std::size_t>(i)].rctCELL.left(), 6 + 23 * 17);
        QCOMPARE(grid.udtCELLS[191].lRGB, RGB(0, 0, 0));
    }

    void layout7OneColumn()
    {
        PaletteGrid grid;
        QVERIFY(Build(grid, OP8X8X6));
        QCOMPARE(Names(grid, 0, 7),
            QStringList(
                { "RED", "ORANGE", "YELLOW", "GREEN", "CYAN", "BLUE", "MAGENTA", "WHITE" }));
        // OP8X8X6 has one column with pitch 11+2=13, so cell 7 sits seven pitches down from the
        // margin.
        QCOMPARE(grid.udtCELLS[7].rctCELL, QRect(6, 6 + 7 * 13, 11, 11));
        QCOMPARE(grid.udtCELLS[7].lRGB, RGB(255, 255, 255));
    }

    // The names by place: the hue orders of layouts 3 and 8 to 11, the luminance and grey lists
    // of layout 5 and the grey order of layout 1. Two names swapped anywhere fail a row.
    void namesByIndex_data()
    {
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // Each name k is placed at index first+k*step. With first 3 and step 8 on OP16X8, the
        // names land on cells 3, 11, 19 and so on, which are the fourth cell of each eight-cell
        // hue column.
        auto add = [](int palette, int first, int step, const QStringList& names) {
            for (int k = 0; k < names.size(); ++k) {
                const int index = first + k * step;
                QTest::addRow("layout %d cell %d", palette, index) << palette << index << names[k];
            }
        };
        // Layout 3: each hue in eight luminances, its full colour the fourth.
        add(OP16X8, 3, 8,
            { "RED", "COPPER", "ORANGE", "GOLD", "YELLOW", "LIME", "GREEN", "TURQUOISE", "CYAN",
                "TEAL", "BLUE", "LAVENDER", "MAGENTA", "FUCHSIA", "PINK" });
        // Layouts 8 to 11: the full colours alone, then white.
        add(OP12X6X6, 0, 1,
            { "RED", "ORANGE", "YELLOW", "LEMON", "GREEN", "TURQUOISE", "PINK", "MAGENTA", "BLUE",
                "TEAL", "CYAN", "WHITE" });
        add(OP16X8X6, 0, 1,
            { "RED", "COPPER", "ORANGE", "GOLD", "YELLOW", "LIME", "GREEN", "TURQUOISE", "PINK",
                "FUCHSIA", "MAGENTA", "LAVENDER", "BLUE", "TEAL", "CYAN", "WHITE" });
        add(OP24X8X6, 0, 1,
            { "RED", "COPPER", "ORANGE", "GOLD", "TOPAZ", "YELLOW", "LEMON", "LIME", "SAPPHIRE",
                "AZURE", "TEAL", "AQUA", "CYAN", "TURQUOISE", "JADE", "GREEN", "BLUE", "LAVENDER",
                "VIOLET", "MAGENTA", "FUCHSIA", "PINK", "CRIMSON", "WHITE" });
        add(OP32X8X6, 0, 1,
            { "RED", "COPPER", "ORANGE", "BRONZE", "GOLD", "TOPAZ", "TOURMALINE", "YELLOW",
                "TURQUOISE", "JADE", "BERYL", "GREEN", "EMERALD", "LIME", "LEMON", "CITRINE",
                "CYAN", "AQUA", "TEAL", "AZURE", "SAPPHIRE", "BLUE", "INDIGO", "LAVENDER",
                "CRIMSON", "PINK", "FUCHSIA", "MAGENTA", "COBALT", "VIOLET", "AMETHYST", "WHITE" });
        // Layout 5: the ten luminances of its first hue, and its ten greys in the last columns.
        add(OP24X10, 0, 1,
            { "PASTEL RED", "BARLEY RED", "LIGHT RED", "SOFT RED", "RED", "DUSKY RED", "DEEP RED",
                "CLOUDY RED", "DARK RED", "EARTH RED" });
        // 230 is 240 minus the ten greys, so these are the final ten cells of OP24X10.
        add(OP24X10, 230, 1,
            { "WHITE", "SILVER", "CHROME", "TITANIUM", "GRAY", "DARK GRAY", "EBONY", "CHARCOAL",
                "EARTH", "BLACK" });
        // Layout 1: its six greys, not in order of luminance.
        add(OP9X3, 21, 1, { "WHITE", "CHROME", "CHARCOAL", "SILVER", "GRAY", "BLACK" });
    }

    void namesByIndex()
    {
        QFETCH(int, palette);
        QFETCH(int, index);
        QFETCH(QString, name);
        PaletteGrid grid;
        QVERIFY(Build(grid, palette));
        // The index is checked against the built grid first, so a table row that is too large
        // fails here instead of reading past the vector.
        QVERIFY(index <= grid.lLASTCELL);
        QCOMPARE(grid.udtCELLS[static_cast<std::size_t>(index)].sNAME, name);
    }

    // Cells fall into three kinds: achromatic ones map a name to a luminance, full colours at
    // luminance 120 map a one-word name to a hue, and the rest are held back. Those held-back
    // cells are checked only after all twelve layouts have been read, because their hue word may
    // appear as a full colour in a later layout.
    void namesAgreeAcrossLayouts()
    {
        // A hue name means the same hue, and a luminance word the same luminance, everywhere.
        QHash<QString, int> hueOf, lumOfWord, lumOfGrey;
        QList<COLORCELL> shaded;
        for (int palette = OP8X2; palette <= OP32X8X6; ++palette) {
            PaletteGrid grid;
            QVERIFY(Build(grid, palette));
            for (const COLORCELL& cell : grid.udtCELLS) {
                if (!cell.bCHROMATIC) {
                    // Passing the cell's own luminance as the default makes the first sighting of
                    // a name pass trivially; every later sighting in any layout must then match
                    // it.
                    QCOMPARE(lumOfGrey.value(cell.sNAME, cell.udtHLS.lLUM), cell.udtHLS.lLUM);
                    lumOfGrey.insert(cell.sNAME, cell.udtHLS.lLUM);
                } else if (cell.udtHLS.lLUM == 120) {
                    QVERIFY2(!cell.sNAME.contains(' '), qPrintable(cell.sNAME));
                    QCOMPARE(hueOf.value(cell.sNAME, cell.udtHLS.lHUE), cell.udtHLS.lHUE);
                    hueOf.insert(cell.sNAME, cell.udtHLS.lHUE);
                } else {
                    shaded << cell;
                }
            }
        }
        for (const COLORCELL& cell : shaded) {
            const qsizetype blank = cell.sNAME.indexOf(' ');
            // The name must have at least one character before its first blank. The first word is
            // the luminance word, and the rest must be a hue name already seen at full colour.
            QVERIFY2(blank > 0, qPrintable(cell.sNAME));
            const QString word = cell.sNAME.left(blank);
            const QString hue = cell.sNAME.mid(blank + 1);
            QVERIFY2(hueOf.contains(hue), qPrintable(cell.sNAME));
            QCOMPARE(cell.udtHLS.lHUE, hueOf.value(hue));
            QCOMPARE(lumOfWord.value(word, cell.udtHLS.lLUM), cell.udtHLS.lLUM);
            lumOfWord.insert(word, cell.udtHLS.lLUM);
        }
        // These totals pin the vocabulary exactly: 31 hue names, 9 luminance words and 10 grey
        // names across all layouts.
        QCOMPARE(hueOf.size(), 31);
        QCOMPARE(lumOfWord.size(), 9);
        QCOMPARE(lumOfGrey.size(), 10);
        QCOMPARE(hueOf.value("TOURMALINE"), 37);
        QCOMPARE(hueOf.value("AMETHYST"), 185);
        QCOMPARE(hueOf.value("BRONZE"), 25);
        QCOMPARE(lumOfWord.value("SOFT"), 150);
        QCOMPARE(lumOfWord.value("CLOUDY"), 75);
        QCOMPARE(lumOfGrey.value("EBONY"), 80);
        QCOMPARE(lumOfGrey.value("EARTH"), 30);
    }

    // This starts from a shade layout holding sixteen unused shades. Switching to another layout
    // must shrink the shades to a single default cell with lLASTSHADE at 0.
    void changeOfLayoutEmptiesShades()
    {
        PaletteGrid grid;
        QVERIFY(Build(grid, OP8X4X4));
        COLORCELL shade = grid.udtCELLS[0];
        shade.bUSED = false;
        grid.udtSHADES.assign(16, shade);
        grid.lLASTSHADE = 15;

        grid.lPALETTE = OP12X6X6;
        QVERIFY(grid.InitPalette());
        QCOMPARE(grid.lLASTSHADE, 0);
        QCOMPARE(grid.udtSHADES.size(), std::size_t(1));
        QCOMPARE(grid.udtSHADES[0], COLORCELL {});
    }

    // The edits cover names, colours and the positions set by ArrangeCells. Each one must be wiped
    // by the next InitPalette, and a separate grid built afterwards must match the original copy,
    // so no state leaks between grids.
    void buildingAgainUndoesChangesToTheCells()
    {
        // What one grid does to its cells reaches neither the next grid of the layout nor its
        // own next build.
        PaletteGrid first;
        QVERIFY(Build(first, OP24X8));
        const std::vector<COLORCELL> built = first.udtCELLS;
        first.udtCELLS[0].sNAME = QStringLiteral("CHANGED");
        first.udtCELLS[1].lRGB = RGB(1, 2, 3);
        first.ArrangeCells(false, 3, 40, 50);
        QVERIFY(first.InitPalette());
        QCOMPARE(first.udtCELLS, built);
        first.udtCELLS[2].sNAME = QStringLiteral("CHANGED");
        QVERIFY(first.InitPalette());
        PaletteGrid second;
        QVERIFY(Build(second, OP24X8));
        QCOMPARE(second.udtCELLS, built);
    }

    // The cases cover one past the last layout, a negative number and a far larger one.
    void unknownLayoutChangesNothing_data()
    {
        QTest::addColumn<int>("palette");
        QTest::newRow("12") << 12;
        QTest::newRow("-1") << -1;
        QTest::newRow("large") << 1000;
    }

    void unknownLayoutChangesNothing()
    {
        QFETCH(int, palette);
        PaletteGrid grid;
        QVERIFY(Build(grid, OP8X4X4));
        COLORCELL shade = grid.udtCELLS[2];
        shade.bUSED = false;
        grid.udtSHADES.assign(3, shade);
        grid.lLASTSHADE = 2;
        // The whole grid is copied beforehand so that each field can be compared after the failed
        // build.
        const PaletteGrid before = grid;

        grid.lPALETTE = palette;
        // A rejected layout returns false and leaves the cells, the geometry and the shades
        // exactly as they were.
        QVERIFY(!grid.InitPalette());
        QCOMPARE(grid.udtCELLS, before.udtCELLS);
        QCOMPARE(grid.lLASTCELL, before.lLASTCELL);
        QCOMPARE(grid.lCOLS, before.lCOLS);
        QCOMPARE(grid.lROWS, before.lROWS);
        QCOMPARE(grid.lCELLSIZE, before.lCELLSIZE);
        QCOMPARE(grid.lCELLGAP, before.lCELLGAP);
        QCOMPARE(grid.bSHADES, before.bSHADES);
        QCOMPARE(grid.udtSHADES, before.udtSHADES);
        QCOMPARE(grid.lLASTSHADE, before.lLASTSHADE);
        // the kept cells still serve the lookups
        QCOMPARE(grid.MatchColor(RGB(255, 0, 0)).sNAME, QStringLiteral("RED"));
    }

    // With no successful build, udtCELLS stays empty and lLASTCELL stays -1. Both lookups then
    // return a default-constructed COLORCELL instead of any cell.
    void unknownLayoutOnFreshGrid()
    {
        PaletteGrid grid;
        grid.lPALETTE = 12;
        QVERIFY(!grid.InitPalette());
        QVERIFY(grid.udtCELLS.empty());
        QCOMPARE(grid.lLASTCELL, -1);
        QCOMPARE(grid.MatchColor(RGB(1, 2, 3)), COLORCELL {});
        QCOMPARE(grid.MatchCursor(6, 6, QRect(0, 0, 100, 100)), COLORCELL {});
    }

    void arrangeByRows()
    {
        PaletteGrid grid;
        QVERIFY(Build(grid, OP8X2));
        // Passing false with lCOLS (8) as the line length lays the cells out row by row from
        // origin (10, 20), keeping size 14 and pitch 21. Cell 7 is therefore the end of the first
        // row.
        grid.ArrangeCells(false, grid.lCOLS, 10, 20);
        // pitch 21: cell 9 sits in the second row, second column
        QCOMPARE(grid.udtCELLS[9].rctCELL, QRect(10 + 21, 20 + 21, 14, 14));
        QCOMPARE(grid.udtCELLS[7].rctCELL, QRect(10 + 7 * 21, 20, 14, 14));
    }

    void arrangeWithoutLinesKeepsPlaces()
    {
        PaletteGrid grid;
        QVERIFY(Build(grid, OP8X2));
        const std::vector<COLORCELL> before = grid.udtCELLS;
        // With true and a line length of 0, every cell keeps its rectangle from the build.
        grid.ArrangeCells(true, 0, 0, 0);
        QCOMPARE(grid.udtCELLS, before);
    }
};

// The macro creates no QApplication, since the palette tests need no widgets or event loop.
QTEST_APPLESS_MAIN(tst_Palette)
#include "tst_palette.moc"
