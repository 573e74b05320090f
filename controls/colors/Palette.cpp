/*
 * Builds the colour grids of the drop-down from twelve fixed layouts and looks cells up in them.
 * Each layout lists hues, luminance words and greys, and gives the grid's columns, rows, cell size
 * and gap. InitPalette copies a layout's cells into udtCELLS and leaves a single placeholder in
 * udtSHADES. InitShades then fills udtSHADES from udtBASE and places it to the right of the main
 * grid, using the column count, size and gap that InitPalette stored, so InitPalette must run
 * first. MatchColor, MatchHue and MatchCursor find a cell by HLS distance, by hue or luminance
 * alone, or by position, and skip placeholder records.
 */
#include "controls/colors/Palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <span>

namespace colors {

namespace {

    // A label with the number it puts into a cell's HLS value: a hue for hue names, a luminance
    // for luminance words and grey names.
    struct Named {
        const char* name;
        std::int32_t value;
    };

    // Hue names and their hues, the same in every layout.
    namespace hue {
        constexpr Named RED { "RED", 0 };
        constexpr Named COPPER { "COPPER", 12 };
        constexpr Named ORANGE { "ORANGE", 20 };
        constexpr Named BRONZE { "BRONZE", 25 };
        constexpr Named GOLD { "GOLD", 30 };
        constexpr Named TOPAZ { "TOPAZ", 35 };
        constexpr Named TOURMALINE { "TOURMALINE", 37 };
        constexpr Named YELLOW { "YELLOW", 40 };
        constexpr Named CITRINE { "CITRINE", 45 };
        constexpr Named LEMON { "LEMON", 50 };
        constexpr Named LIME { "LIME", 60 };
        constexpr Named EMERALD { "EMERALD", 70 };
        constexpr Named GREEN { "GREEN", 80 };
        constexpr Named BERYL { "BERYL", 90 };
        constexpr Named JADE { "JADE", 100 };
        constexpr Named TURQUOISE { "TURQUOISE", 110 };
        constexpr Named CYAN { "CYAN", 120 };
        constexpr Named AQUA { "AQUA", 125 };
        constexpr Named TEAL { "TEAL", 130 };
        constexpr Named AZURE { "AZURE", 140 };
        constexpr Named SAPPHIRE { "SAPPHIRE", 150 };
        constexpr Named BLUE { "BLUE", 160 };
        constexpr Named INDIGO { "INDIGO", 170 };
        constexpr Named LAVENDER { "LAVENDER", 180 };
        constexpr Named AMETHYST { "AMETHYST", 185 };
        constexpr Named VIOLET { "VIOLET", 190 };
        constexpr Named COBALT { "COBALT", 195 };
        constexpr Named MAGENTA { "MAGENTA", 200 };
        constexpr Named FUCHSIA { "FUCHSIA", 210 };
        constexpr Named PINK { "PINK", 220 };
        constexpr Named CRIMSON { "CRIMSON", 230 };
    } // namespace hue

    // Luminance words; each is put in front of a hue name, the full colour has none.
    namespace lum {
        // The trailing space separates the word from the hue name it precedes, so PASTEL and RED
        // make "PASTEL RED".
        constexpr Named PASTEL { "PASTEL ", 225 };
        constexpr Named BARLEY { "BARLEY ", 210 };
        constexpr Named LIGHT { "LIGHT ", 180 };
        constexpr Named SOFT { "SOFT ", 150 };
        constexpr Named FULL { "", 120 };
        constexpr Named DUSKY { "DUSKY ", 105 };
        constexpr Named DEEP { "DEEP ", 90 };
        constexpr Named CLOUDY { "CLOUDY ", 75 };
        constexpr Named DARK { "DARK ", 60 };
        constexpr Named EARTH { "EARTH ", 40 };
    } // namespace lum

    namespace grey {
        constexpr Named WHITE { "WHITE", 240 };
        constexpr Named SILVER { "SILVER", 210 };
        constexpr Named CHROME { "CHROME", 180 };
        constexpr Named TITANIUM { "TITANIUM", 150 };
        constexpr Named GRAY { "GRAY", 120 };
        constexpr Named DARK_GRAY { "DARK GRAY", 90 };
        constexpr Named EBONY { "EBONY", 80 };
        constexpr Named CHARCOAL { "CHARCOAL", 60 };
        constexpr Named EARTH { "EARTH", 30 };
        constexpr Named BLACK { "BLACK", 0 };
    } // namespace grey

    using namespace hue;

    // A hue table's order is the order of the grid's columns, because BuildCells walks hues in its
    // outer loop and fills cells column by column.
    constexpr std::array kHues0 { RED, YELLOW, GREEN, CYAN, BLUE, MAGENTA };
    constexpr std::array kListA { RED, ORANGE, YELLOW, GREEN, CYAN, BLUE, MAGENTA };
    constexpr std::array kHues3 { RED, COPPER, ORANGE, GOLD, YELLOW, LIME, GREEN, TURQUOISE, CYAN,
        TEAL, BLUE, LAVENDER, MAGENTA, FUCHSIA, PINK };
    constexpr std::array kListB { RED, COPPER, ORANGE, GOLD, TOPAZ, YELLOW, LEMON, LIME, GREEN,
        JADE, TURQUOISE, CYAN, AQUA, TEAL, AZURE, SAPPHIRE, BLUE, LAVENDER, VIOLET, MAGENTA,
        FUCHSIA, PINK, CRIMSON };
    // The shaded layouts 8 to 11 run their columns alternately up and down the hue circle.
    constexpr std::array kHues8 { RED, ORANGE, YELLOW, LEMON, GREEN, TURQUOISE, PINK, MAGENTA, BLUE,
        TEAL, CYAN };
    constexpr std::array kHues9 { RED, COPPER, ORANGE, GOLD, YELLOW, LIME, GREEN, TURQUOISE, PINK,
        FUCHSIA, MAGENTA, LAVENDER, BLUE, TEAL, CYAN };
    constexpr std::array kHues10 { RED, COPPER, ORANGE, GOLD, TOPAZ, YELLOW, LEMON, LIME, SAPPHIRE,
        AZURE, TEAL, AQUA, CYAN, TURQUOISE, JADE, GREEN, BLUE, LAVENDER, VIOLET, MAGENTA, FUCHSIA,
        PINK, CRIMSON };
    constexpr std::array kHues11 { RED, COPPER, ORANGE, BRONZE, GOLD, TOPAZ, TOURMALINE, YELLOW,
        TURQUOISE, JADE, BERYL, GREEN, EMERALD, LIME, LEMON, CITRINE, CYAN, AQUA, TEAL, AZURE,
        SAPPHIRE, BLUE, INDIGO, LAVENDER, CRIMSON, PINK, FUCHSIA, MAGENTA, COBALT, VIOLET,
        AMETHYST };

    // In every plain layout a luminance table is as long as the row count, so each hue fills
    // exactly one column, lightest at the top.
    constexpr std::array kLums0 { lum::FULL, lum::DARK };
    constexpr std::array kLums1 { lum::LIGHT, lum::FULL, lum::DARK };
    constexpr std::array kListL8 { lum::PASTEL, lum::BARLEY, lum::LIGHT, lum::FULL, lum::DUSKY,
        lum::DEEP, lum::DARK, lum::EARTH };
    constexpr std::array kLums5 { lum::PASTEL, lum::BARLEY, lum::LIGHT, lum::SOFT, lum::FULL,
        lum::DUSKY, lum::DEEP, lum::CLOUDY, lum::DARK, lum::EARTH };
    constexpr std::array kLumsFull { lum::FULL };

    // Greys fill the columns after the hues, top to bottom. In OP8X2 this table makes column 6
    // WHITE, GRAY and column 7 CHROME, BLACK.
    constexpr std::array kGreys0 { grey::WHITE, grey::GRAY, grey::CHROME, grey::BLACK };
    // With three rows in OP9X3, column 7 gets WHITE, CHROME, CHARCOAL and column 8 gets SILVER,
    // GRAY, BLACK.
    constexpr std::array kGreys1 { grey::WHITE, grey::CHROME, grey::CHARCOAL, grey::SILVER,
        grey::GRAY, grey::BLACK };
    constexpr std::array kListG8 { grey::WHITE, grey::SILVER, grey::CHROME, grey::TITANIUM,
        grey::GRAY, grey::DARK_GRAY, grey::CHARCOAL, grey::BLACK };
    constexpr std::array kGreys5 { grey::WHITE, grey::SILVER, grey::CHROME, grey::TITANIUM,
        grey::GRAY, grey::DARK_GRAY, grey::EBONY, grey::CHARCOAL, grey::EARTH, grey::BLACK };
    constexpr std::array kGreysWhite { grey::WHITE };

    // One palette layout. Its hues times its luminances, plus its greys, must equal cols times
    // rows. Cell size and gap are in the panel's coordinates, and their sum is the pitch between
    // cells.
    struct Layout {
        std::span<const Named> hues;
        std::span<const Named> lums;
        std::span<const Named> greys;
        std::int32_t cols;
        std::int32_t rows;
        std::int32_t cellSize;
        std::int32_t cellGap;
        bool shades;
    };

    // Indexed directly by lPALETTE, so an entry's place here is its palette number. The shaded
    // entries have one luminance and WHITE as their only grey; their other colours come from the
    // shade grid.
    constexpr std::array<Layout, 12> kLayouts { {
        { kHues0, kLums0, kGreys0, 8, 2, 14, 7, false }, // OP8X2
        { kListA, kLums1, kGreys1, 9, 3, 14, 7, false }, // OP9X3
        { kListA, kListL8, kListG8, 8, 8, 13, 7, false }, // OP8X8
        { kHues3, kListL8, kListG8, 16, 8, 12, 5, false }, // OP16X8
        { kListB, kListL8, kListG8, 24, 8, 12, 5, false }, // OP24X8
        { kListB, kLums5, kGreys5, 24, 10, 9, 7, false }, // OP24X10
        { kListA, kLumsFull, kGreysWhite, 2, 4, 12, 3, true }, // OP8X4X4
        { kListA, kLumsFull, kGreysWhite, 1, 8, 11, 2, true }, // OP8X8X6
        { kHues8, kLumsFull, kGreysWhite, 2, 6, 11, 2, true }, // OP12X6X6
        { kHues9, kLumsFull, kGreysWhite, 2, 8, 11, 2, true }, // OP16X8X6
        { kHues10, kLumsFull, kGreysWhite, 3, 8, 10, 2, true }, // OP24X8X6
        { kHues11, kLumsFull, kGreysWhite, 4, 8, 10, 2, true }, // OP32X8X6
    } };

    // Grey names that only a shade grid uses.
    namespace grey {
        constexpr Named PLATINUM { "PLATINUM", 200 };
        constexpr Named NICKEL { "NICKEL", 160 };
        constexpr Named MIDNIGHT { "MIDNIGHT", 40 };
    } // namespace grey

    // The shade tables: the saturation of each column, the luminance and word of each row for a
    // coloured base, the luminance and name of each row for a grey base, and how much darker each
    // column of greys is than the one before.
    struct ShadeTables {
        std::span<const std::int32_t> saturations;
        std::span<const Named> lums;
        // Indexed by row like lums, so it must be as long as lums. Each table pair here has 4, 6
        // or 8 entries on both sides.
        std::span<const Named> greys;
        // For a grey base, column i is i times this step darker than its row's value. In the 6x8
        // tables, WHITE 240 in column 5 becomes 240 - 5*5 = 215.
        std::int32_t greyStep;
    };

    constexpr std::array<std::int32_t, 4> kSats4 { 240, 180, 120, 60 };
    constexpr std::array<std::int32_t, 6> kSats6 { 240, 200, 160, 120, 80, 40 };
    constexpr std::array kShadeLums4 { lum::BARLEY, lum::LIGHT, lum::FULL, lum::DARK };
    constexpr std::array kShadeGreys4 { grey::WHITE, grey::CHROME, grey::GRAY, grey::CHARCOAL };
    constexpr std::array kShadeLums6 { lum::BARLEY, lum::LIGHT, lum::FULL, lum::DEEP, lum::DARK,
        lum::EARTH };
    constexpr std::array kShadeGreys6 { grey::WHITE, grey::PLATINUM, grey::NICKEL, grey::GRAY,
        grey::EBONY, grey::MIDNIGHT };
    constexpr std::array kShadeLums8 { lum::PASTEL, lum::BARLEY, lum::LIGHT, lum::FULL, lum::DUSKY,
        lum::DEEP, lum::DARK, lum::EARTH };
    constexpr std::array kShadeGreys8 { grey::WHITE, grey::SILVER, grey::CHROME, grey::TITANIUM,
        grey::GRAY, grey::DARK_GRAY, grey::CHARCOAL, grey::EARTH };

    // Four saturations by four rows gives 16 shades. The step of 15 takes WHITE down to 195 in the
    // last column.
    constexpr ShadeTables kShades4x4 { kSats4, kShadeLums4, kShadeGreys4, 15 };
    constexpr ShadeTables kShades6x6 { kSats6, kShadeLums6, kShadeGreys6, 6 };
    constexpr ShadeTables kShades6x8 { kSats6, kShadeLums8, kShadeGreys8, 5 };

    // The shade tables of a layout, or none for a layout without a shade grid.
    const ShadeTables* ShadesOf(std::int32_t palette)
    {
        // OP8X4X4 gets a 4 by 4 shade grid and OP12X6X6 gets 6 by 6. The four other shaded layouts
        // get 6 columns by 8 rows.
        switch (palette) {
        case OP8X4X4:
            return &kShades4x4;
        case OP12X6X6:
            return &kShades6x6;
        case OP8X8X6:
        case OP16X8X6:
        case OP24X8X6:
        case OP32X8X6:
            return &kShades6x8;
        default:
            return nullptr;
        }
    }

    // Checked at compile time for every layout. OP8X2 passes: 6 hues times 2 luminances plus 4
    // greys is 16, which is 8 times 2.
    constexpr bool FillsGrid(const Layout& layout)
    {
        return std::ssize(layout.hues) * std::ssize(layout.lums) + std::ssize(layout.greys)
            == layout.cols * layout.rows;
    }

    static_assert(
        std::all_of(kLayouts.begin(), kLayouts.end(), FillsGrid), "every layout fills its grid");

    // Palette cells are marked used. Shade cells are not, and the panel rebases the shade grid
    // only on a used cell.
    COLORCELL MakeCell(const QString& name, bool chromatic, const HLSVALUE& hls)
    {
        COLORCELL cell;
        cell.sNAME = name;
        cell.bCHROMATIC = chromatic;
        cell.udtHLS = hls;
        cell.lRGB = HLStoRGB(hls);
        cell.bUSED = true;
        cell.bVALID = true;
        return cell;
    }

    // A plain sum of absolute differences. Hue does not wrap around the circle, so hues 0 and 230
    // count as 230 apart.
    std::int32_t Distance(const HLSVALUE& a, const HLSVALUE& b)
    {
        return std::abs(a.lHUE - b.lHUE) + std::abs(a.lLUM - b.lLUM) + std::abs(a.lSAT - b.lSAT);
    }

    // Placeholder records of an emptied grid stand for no cell; a lookup never returns them.
    void WalkNearest(const std::vector<COLORCELL>& cells, const HLSVALUE& target,
        std::int32_t& best, COLORCELL& result)
    {
        // best is passed in and out, so a second walk over the shades replaces the result only
        // with a strictly closer cell. On a tie the earlier cell stays.
        for (const COLORCELL& cell : cells) {
            if (!cell.bVALID)
                continue;
            const std::int32_t d = Distance(cell.udtHLS, target);
            if (d < best) {
                result = cell;
                best = d;
            }
        }
    }

    const COLORCELL* FirstContaining(
        const std::vector<COLORCELL>& cells, std::int32_t x, std::int32_t y)
    {
        for (const COLORCELL& cell : cells) {
            if (cell.bVALID && cell.rctCELL.contains(x, y))
                return &cell;
        }
        return nullptr;
    }

    // Places cells column by column (or row by row) from x0, y0 at the pitch of size and gap.
    void ArrangeGrid(std::vector<COLORCELL>& cells, std::int32_t cellSize, std::int32_t cellGap,
        bool bByColumn, std::int32_t lines, std::int32_t x0, std::int32_t y0)
    {
        // Zero lines would divide by zero below.
        if (lines <= 0)
            return; // no line to put a cell in: the cells keep their places
        const std::int32_t pitch = cellSize + cellGap;
        const std::int32_t count = static_cast<std::int32_t>(cells.size());
        for (std::int32_t i = 0; i < count; ++i) {
            // With two lines by column, cell 5 lands in column 2, row 1. At OP8X2's pitch of 21
            // from (6, 6), that puts it at (48, 27).
            const std::int32_t major = i / lines;
            const std::int32_t minor = i % lines;
            const std::int32_t column = bByColumn ? major : minor;
            const std::int32_t row = bByColumn ? minor : major;
            cells[static_cast<std::size_t>(i)].rctCELL
                = QRect(x0 + column * pitch, y0 + row * pitch, cellSize, cellSize);
        }
    }

    // A layout's cells: one named cell per hue and luminance, column by column, then the greys,
    // placed from (6, 6).
    std::vector<COLORCELL> BuildCells(const Layout& layout)
    {
        std::vector<COLORCELL> cells;
        cells.reserve(layout.hues.size() * layout.lums.size() + layout.greys.size());
        for (const Named& h : layout.hues) {
            for (const Named& l : layout.lums) {
                // A luminance word and a hue name join into the cell's name, such as "DARK " and
                // "RED" making "DARK RED". FULL adds nothing.
                cells.push_back(MakeCell(QLatin1StringView(l.name) + QLatin1StringView(h.name),
                    true, HLSVALUE { h.value, 240, l.value }));
            }
        }
        // Greys keep the last hue of the table: it does not change their colour, but it counts
        // when a colour is matched against them.
        const std::int32_t lastHue = layout.hues.back().value;
        for (const Named& g : layout.greys)
            cells.push_back(
                MakeCell(QString::fromLatin1(g.name), false, HLSVALUE { lastHue, 0, g.value }));
        ArrangeGrid(cells, layout.cellSize, layout.cellGap, true, layout.rows, 6, 6);
        return cells;
    }

} // namespace

bool IsPaletteLayout(std::int32_t palette)
{
    // The valid layouts are 0 to 11, the places in kLayouts.
    return palette >= 0 && palette < static_cast<std::int32_t>(kLayouts.size());
}

// Returns false and changes no field when lPALETTE is unknown. Otherwise it sets the grid's shape
// from the layout and resets the shades.
bool PaletteGrid::InitPalette()
{
    // An unknown layout would leave an empty grid that every later lookup and drawing walks;
    // keeping the current grid keeps the control usable.
    if (!IsPaletteLayout(lPALETTE))
        return false;
    const Layout& layout = kLayouts[static_cast<std::size_t>(lPALETTE)];

    lCOLS = layout.cols;
    lROWS = layout.rows;
    lCELLSIZE = layout.cellSize;
    lCELLGAP = layout.cellGap;
    bSHADES = layout.shades;

    // Every new button builds its layout: each layout's cells are built once per thread and
    // copied, which also shares their names.
    thread_local std::array<std::vector<COLORCELL>, kLayouts.size()> built;
    std::vector<COLORCELL>& cells = built[static_cast<std::size_t>(lPALETTE)];
    if (cells.empty())
        cells = BuildCells(layout);
    udtCELLS = cells;
    // Index of the last cell, for example 15 for OP8X2's 16 cells.
    lLASTCELL = static_cast<std::int32_t>(udtCELLS.size()) - 1;

    // The shade grid never becomes empty. Until InitShades fills it, it holds one default record,
    // the same kind MatchCursor returns for no cell, and every walk skips it.
    udtSHADES.assign(1, COLORCELL {});
    lLASTSHADE = 0;
    return true;
}

void PaletteGrid::ArrangeCells(bool bByColumn, std::int32_t lines, std::int32_t x0, std::int32_t y0)
{
    ArrangeGrid(udtCELLS, lCELLSIZE, lCELLGAP, bByColumn, lines, x0, y0);
}

void PaletteGrid::InitShades()
{
    // The plain layouts have no shade tables: building nothing keeps their empty shade grid.
    const ShadeTables* tables = ShadesOf(lPALETTE);
    // An invalid base or a layout without shade tables leaves udtSHADES and its counts as they
    // were.
    if (!udtBASE.bVALID || !tables)
        return;

    lSHADECOLS = static_cast<std::int32_t>(tables->saturations.size());
    lSHADEROWS = static_cast<std::int32_t>(tables->lums.size());
    lLASTSHADE = lSHADECOLS * lSHADEROWS - 1;
    udtSHADES.assign(static_cast<std::size_t>(lLASTSHADE + 1), COLORCELL {});

    const std::int32_t h = udtBASE.udtHLS.lHUE;
    // The shades start right of the main grid. For OP8X4X4, (12 + 3) * 2 + 6 + 2 + 3 = 41, while
    // the main grid ends at 6 + 30 - 3 = 33.
    const std::int32_t x0 = (lCELLSIZE + lCELLGAP) * lCOLS + 6 + 2 + lCELLGAP;
    std::int32_t k = 0;
    // i is the column and j the row, and k counts column by column. This matches ArrangeShades
    // with lSHADEROWS lines, so shade k sits in column k / rows, row k % rows.
    for (std::int32_t i = 0; i < lSHADECOLS; ++i) {
        for (std::int32_t j = 0; j < lSHADEROWS; ++j) {
            COLORCELL& cell = udtSHADES[static_cast<std::size_t>(k)];
            HLSVALUE hls { h, 0, 0 };
            // A coloured base keeps its hue. Each column takes its saturation and each row its
            // luminance, and the name prefixes the row's word, as in "LIGHT " before "ORANGE".
            if (udtBASE.bCHROMATIC) {
                const Named& row = tables->lums[static_cast<std::size_t>(j)];
                hls.lSAT = tables->saturations[static_cast<std::size_t>(i)];
                hls.lLUM = row.value;
                cell.sNAME = QLatin1StringView(row.name) + udtBASE.sNAME;
            } else if (k != lLASTSHADE) {
                const Named& row = tables->greys[static_cast<std::size_t>(j)];
                hls.lLUM = row.value - i * tables->greyStep;
                cell.sNAME = QString::fromLatin1(row.name);
            } else {
                cell.sNAME = QStringLiteral("BLACK");
            }
            // Shade cells are never marked used, so choosing one never rebuilds the shade grid
            // around itself.
            cell.bUSED = false;
            cell.bVALID = true;
            cell.udtHLS = hls;
            cell.lRGB = HLStoRGB(hls);
            cell.bCHROMATIC = udtBASE.bCHROMATIC;
            ++k;
        }
    }
    ArrangeShades(true, lSHADEROWS, x0, 6);
}

void PaletteGrid::ArrangeShades(
    bool bByColumn, std::int32_t lines, std::int32_t x0, std::int32_t y0)
{
    ArrangeGrid(udtSHADES, lCELLSIZE, lCELLGAP, bByColumn, lines, x0, y0);
}

COLORCELL PaletteGrid::MatchColor(std::int32_t color) const
{
    // The search starts at 720 and walks the main cells. It checks the shades only in a shaded
    // layout and only when no exact match turned up. If no cell beats the start, the default
    // record is returned.
    const HLSVALUE target = RGBtoHLS(color);
    std::int32_t best = 720;
    COLORCELL result;
    WalkNearest(udtCELLS, target, best, result);
    if (best > 0 && bSHADES)
        WalkNearest(udtSHADES, target, best, result);
    return result;
}

COLORCELL PaletteGrid::MatchHue(std::int32_t color) const
{
    const HLSVALUE target = RGBtoHLS(color);
    // One past the widest difference on the scale, so black still finds white when white is the
    // only grey of the layout.
    std::int32_t best = 241;
    COLORCELL result;
    // A colour with saturation is compared only with coloured cells, by hue. A grey one is
    // compared only with grey cells, by luminance. Every layout has at least one grey, WHITE, so a
    // grey always finds one.
    const bool chromatic = target.lSAT != 0;
    for (const COLORCELL& cell : udtCELLS) {
        if (!cell.bVALID || cell.bCHROMATIC != chromatic)
            continue;
        const std::int32_t d = chromatic ? std::abs(cell.udtHLS.lHUE - target.lHUE)
                                         : std::abs(cell.udtHLS.lLUM - target.lLUM);
        if (d < best) {
            result = cell;
            best = d;
        }
    }
    return result;
}

COLORCELL PaletteGrid::MatchCursor(std::int32_t x, std::int32_t y, const QRect& panel) const
{
    // A point outside the panel matches nothing. Main cells are searched before shades, so a main
    // cell wins where the two overlap, and shades count only in a shaded layout.
    if (!panel.contains(x, y))
        return {};
    if (const COLORCELL* cell = FirstContaining(udtCELLS, x, y))
        return *cell;
    if (bSHADES) {
        if (const COLORCELL* cell = FirstContaining(udtSHADES, x, y))
            return *cell;
    }
    return {};
}

} // namespace colors
