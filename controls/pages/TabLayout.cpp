/*
 * Computes the tab strip's geometry in twips through free functions that share no state.
 * PositionTabs walks the tabs left to right, carrying a running x and a pad from one tab to the
 * next. TabHeight and CaptionOrigin place a caption according to the tab's state. ResizeFrame fits
 * the frame rectangles to a client size, and TabKeyOf maps a key to a move of the selection.
 */
#include "controls/pages/TabLayout.h"

#include "platform/forms/Units.h"

namespace cvocx::pages {

namespace {
    constexpr int T = forms::kTwipsPerPixel;
    constexpr int kSpecialPad = 90;
}

std::vector<TabPlace> PositionTabs(const std::vector<TabInput>& tabs, int clientWidth, int tabGap)
{
    std::vector<TabPlace> row;
    row.reserve(tabs.size());
    int x = 8 * T;
    // pad starts at 0 and, once any special caption sets it, stays at kSpecialPad for every later
    // tab as well.
    int pad = 0;
    for (const TabInput& tab : tabs) {
        const QString& C = tab.caption;
        // The three checks run in order and each can apply: "Help Video" ends at clientWidth -
        // 2600, while "Help Chalkboard" ends at clientWidth - 1100 + 800.
        if (C.contains(QLatin1String("Help")))
            pad = kSpecialPad, x = clientWidth - 1100;
        if (C.contains(QLatin1String("Video")))
            pad = kSpecialPad, x = clientWidth - 2600;
        if (C.contains(QLatin1String("Chalkboard")))
            pad = kSpecialPad, x = x + 800;
        TabPlace p;
        p.left = x;
        x = x + 2 * T;
        // captionLeft subtracts the 6T and pad added here, so it always equals left + 2T, the
        // point just past the left piece.
        p.labelLeft = x + 6 * T + pad;
        // Centres the label in a 375-twip band; for example, labelHeight 195 gives labelTop 90.
        p.labelTop = (375 - tab.labelHeight) * 0.5;
        p.captionLeft = p.labelLeft - 6 * T - pad;
        p.captionWidth = tab.labelWidth + 270 + pad;
        // Example: labelWidth 600, pad 0 and tabGap 30 give rightLeft = left + 2T + 870, and the
        // next tab's left is 30 beyond that.
        x = x + tab.labelWidth + 270 + pad;
        p.rightLeft = x;
        x = x + tabGap;
        row.push_back(p);
    }
    return row;
}

int TabHeight(TabState state)
{
    return state == TabState::Selected ? kTabHeight : kTabHeightUnselected;
}

QPointF CaptionOrigin(TabState state, int labelHeight)
{
    const int h = TabHeight(state);
    switch (state) {
    case TabState::Selected:
        // Selected adds 20 and Normal adds 10 to the vertical centre; Hover keeps the plain
        // centre, so h 330 with labelHeight 200 gives y 65.
        return { 170, 20 + (h - labelHeight) / 2.0 };
    case TabState::Normal:
        return { 170, 10 + (h - labelHeight) / 2.0 };
    case TabState::Hover:
        break;
    }
    return { 170, (h - labelHeight) / 2.0 };
}

void ResizeFrame(Frame& f, int W, int H)
{
    const int insTop = f.shpLEFTINS.top();
    // Only the height changes, and shpLEFTINS keeps its own top; a client no taller than insTop +
    // 2T leaves it as it was.
    if (H - insTop - 2 * T > 0)
        f.shpLEFTINS.setHeight(H - insTop);
    if (H - insTop - 160 > 0)
        f.shpLEFTINSHL.setHeight(H - insTop - 160);
    f.shpBORDER.moveTo(0, kPageTop);
    if (W - f.shpBORDER.left() != f.shpBORDER.width())
        f.shpBORDER.setWidth(W - f.shpBORDER.left());
    if (H - kPageTop >= 0 && f.shpBORDER.height() != H - kPageTop)
        f.shpBORDER.setHeight(H - kPageTop);
    // Read after the border's width has been updated, so shpTOP follows the new width less 2T.
    const int topWidth = f.shpBORDER.width() - 2 * T;
    if (topWidth >= 0 && topWidth != f.shpTOP.width())
        f.shpTOP.setWidth(topWidth);
}

TabKey TabKeyOf(int KeyCode, int Shift)
{
    // Shift is compared exactly, so Tab with any other modifier combination gives None.
    if (KeyCode == 39 || (KeyCode == 9 && Shift == 2))
        return TabKey::Next;
    if (KeyCode == 37 || (KeyCode == 9 && Shift == 3))
        return TabKey::Previous;
    return TabKey::None;
}

} // namespace cvocx::pages
