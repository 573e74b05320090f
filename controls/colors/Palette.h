#pragma once
// The swatches of the colour button's drop-down panel: the twelve palette layouts, the palette
// grid built from one of them, the shade grid of a base colour beside it in the shaded layouts,
// and the lookups that find a cell by colour, by hue or by a point.
#include "controls/colors/ColorModel.h"

#include <QRect>
#include <cstdint>
#include <vector>

namespace colors {

// The palette layouts, the values of the button's Palette property. From OP8X4X4 on, a layout
// shows only full colours and white, with a shade grid beside them.
enum enORBENPalette : std::int32_t {
    OP8X2 = 0,
    OP9X3 = 1,
    OP8X8 = 2,
    OP16X8 = 3,
    OP24X8 = 4,
    OP24X10 = 5,
    OP8X4X4 = 6,
    OP8X8X6 = 7,
    OP12X6X6 = 8,
    OP16X8X6 = 9,
    OP24X8X6 = 10,
    OP32X8X6 = 11,
};

// True for the values 0 to 11.
bool IsPaletteLayout(std::int32_t palette);

// The cell fields of the colour button: the palette grid of the current layout and the shade
// grid beside it. Before the first successful InitPalette the palette grid holds no cells.
struct PaletteGrid {
    std::int32_t lPALETTE = OP24X8; // the layout that InitPalette builds

    std::vector<COLORCELL> udtCELLS; // indices 0 to lLASTCELL
    std::int32_t lLASTCELL = -1;
    std::int32_t lCOLS = 0;
    std::int32_t lROWS = 0;
    std::int32_t lCELLSIZE = 0; // side of a swatch in pixels
    std::int32_t lCELLGAP = 0; // gap between swatches; the pitch is size + gap
    bool bSHADES = false; // the layout has a shade grid

    std::vector<COLORCELL> udtSHADES { COLORCELL {} }; // indices 0 to lLASTSHADE
    std::int32_t lLASTSHADE = 0;
    std::int32_t lSHADECOLS = 0; // one column per saturation step
    std::int32_t lSHADEROWS = 0; // one row per luminance step
    COLORCELL udtBASE; // the cell whose shades the shade grid shows

    // Builds the palette grid of layout lPALETTE: one named cell per hue and luminance, column
    // by column, then the greys; empties the shade grid; places the cells from (6, 6). A value
    // that names no layout changes nothing and gives false.
    bool InitPalette();

    // Gives every palette cell its rectangle: with bByColumn, cell i sits in column i / lines and
    // row i % lines (else the other way round), at x0 and y0 plus the pitch per column and row.
    void ArrangeCells(bool bByColumn, std::int32_t lines, std::int32_t x0, std::int32_t y0);

    // Builds the shade grid of udtBASE for a shaded layout (6 to 11): columns of falling
    // saturation, rows of luminance, named by the row's word and the base's name; for a grey base,
    // named greys that darken by the layout's step from column to column, ending in BLACK. Placed
    // column by column from 2 + 2 gaps right of the palette grid, at y 6. Does nothing when the
    // base is no cell or the layout has no shade grid.
    void InitShades();

    // As ArrangeCells, over the shade cells.
    void ArrangeShades(bool bByColumn, std::int32_t lines, std::int32_t x0, std::int32_t y0);

    // The cell nearest to a colour: the sum of the differences of hue (not wrapped round),
    // luminance and saturation; the first cell wins a tie. Palette cells first; shade cells, when
    // the layout has them, only when the colour is not a palette cell's and only when strictly
    // nearer. The empty cell when there are no cells.
    COLORCELL MatchColor(std::int32_t color) const;

    // The palette cell whose hue is nearest (not wrapped round) among the coloured cells, or, for
    // a grey, whose luminance is nearest among the grey cells; the first wins a tie. Shade cells
    // are never considered.
    COLORCELL MatchHue(std::int32_t color) const;

    // The cell under a point of the panel whose client rectangle is panel: the first palette cell
    // that contains it, else the first shade cell. The empty cell outside the panel or the cells.
    COLORCELL MatchCursor(std::int32_t x, std::int32_t y, const QRect& panel) const;
};

} // namespace colors
