#pragma once
// The tab strip's nine piece pictures: a left edge, a caption piece and a right edge for each of
// the normal, hover and selected states, painted with two-colour gradients and one-pixel lines
// that soften the tab's top corners; and the colours of the page frame. Everything here is a
// pure function of the control's colours.
//
// A state's pictures are named by a key that holds their colours as resolved when the key is
// taken, so that they can be drawn later (at first paint) with the same pixels, and shared by
// every control that shows the same key: they are never changed once drawn.
#include "platform/forms/OleColor.h"

#include <QImage>
#include <memory>

namespace cvocx::pages {

enum class TabState { Normal, Hover, Selected };

// The colours the pictures are drawn in (OLE colours; blends translate them).
struct PieceColors {
    forms::OLE_COLOR CF = 0; // ColorForm: around the tabs
    forms::OLE_COLOR PC = 0; // PageColor
    forms::OLE_COLOR HL = 0x80000014; // the 3D highlight colour
    forms::OLE_COLOR BC = 0; // the page border colour
    friend bool operator==(const PieceColors&, const PieceColors&) = default;
};

struct PieceSet {
    QImage left;
    QImage caption;
    QImage right;
};

// The edge colour of a state's pieces.
forms::OLE_COLOR EdgeColor(TabState state, const PieceColors& c);

// A state's colours with the system colours among them resolved as they stand now: equal keys
// draw equal pictures, whenever they are drawn.
struct PieceKey {
    TabState state = TabState::Normal;
    // As blends and pixels take them: RGB, or 0xFFFFFFFF for a value that names no colour.
    forms::OLE_COLOR CF = 0, PC = 0, HL = 0, BC = 0;
    // PageColor and the highlight as the gradient painter takes them (clsm_BLEND::StoredColor).
    forms::OLE_COLOR PCgradient = 0, HLgradient = 0;
    friend auto operator<=>(const PieceKey&, const PieceKey&) = default;
};
PieceKey KeyOf(TabState state, const PieceColors& c);

// The three pictures of a state. Sizes in pixels: left 2 wide, caption 330 wide, right 2 wide
// (normal) or 4 wide (hover, selected, of which a tab shows the left 2), all 23 high.
PieceSet RenderPieces(const PieceKey& key);

// The pictures of a key, drawn once and shared among the controls of this thread while any of
// them holds them.
std::shared_ptr<const PieceSet> SharedPieces(const PieceKey& key);

// The colours that refreshing the control gives the page frame, from ColorForm as it stood when
// the refresh began (the border) and as it stands after it (the rules).
struct FrameColors {
    forms::OLE_COLOR border = 0; // shpBORDER, also the pieces' BC
    forms::OLE_COLOR fill = 0; // shpBORDER's fill: PageColor
    forms::OLE_COLOR top = 0; // shpTOP
    forms::OLE_COLOR top2 = 0; // shpTOP2
    forms::OLE_COLOR leftInsHL = 0; // shpLEFTINSHL
    forms::OLE_COLOR leftIns = 0; // shpLEFTINS
    forms::OLE_COLOR topInsHL = 0x80000014; // shpTOPINSHL, fixed
};
forms::OLE_COLOR BorderColor(forms::OLE_COLOR colorForm, forms::OLE_COLOR pageColor);
FrameColors RuleColors(forms::OLE_COLOR colorForm, forms::OLE_COLOR pageColor,
    forms::OLE_COLOR border, forms::OLE_COLOR highlight = 0x80000014);

// An OLE colour as a pixel; a value that names no colour paints black.
QRgb PixelOf(forms::OLE_COLOR c);

} // namespace cvocx::pages
