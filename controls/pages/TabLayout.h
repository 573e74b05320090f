#pragma once
// Where the tab strip puts things, as pure functions in twips: the row of tabs with its special
// captions, the caption's place on a piece in each state, the page frame for a client size and
// the keys that move the selection.
#include "controls/pages/TabPieces.h"

#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

namespace cvocx::pages {

inline constexpr int kTabHeight = 345; // every piece while laid out; a selected tab's height
inline constexpr int kTabHeightUnselected = 330; // ends at the page's top edge
inline constexpr int kEdgeWidth = 30; // the left and right piece elements
inline constexpr int kPageTop = 330;

// One tab as the layout reads it: its caption and the size its hidden label measures.
struct TabInput {
    QString caption;
    int labelWidth = 0;
    int labelHeight = 0;
};

// One tab as laid out; all tops are 0 except the label's.
struct TabPlace {
    int left = 0; // the left piece, 2T wide
    int captionLeft = 0;
    int captionWidth = 0;
    int rightLeft = 0; // the right piece, its own 30 wide
    int labelLeft = 0;
    double labelTop = 0;
    friend bool operator==(const TabPlace&, const TabPlace&) = default;
};

// The row: from 8 pixels in, each tab after the previous one and a gap. A caption containing
// "Help" or "Video" moves its tab to 1100 or 2600 twips before the right edge, one containing
// "Chalkboard" 800 further right; from the first such caption on every tab is 90 wider.
std::vector<TabPlace> PositionTabs(const std::vector<TabInput>& tabs, int clientWidth, int tabGap);

// The height a tab's pieces show in a state.
int TabHeight(TabState state);

// Where a tab's caption is drawn on its caption piece, in the piece's twips. A tab just added
// shows it where the adding drew it until the tab is next given a picture.
QPointF CaptionOrigin(TabState state, int labelHeight);
inline constexpr QPointF kAddedCaptionOrigin { 130, 60 };

// The page frame: the page rectangle and the one-pixel rules around it.
struct Frame {
    QRect shpBORDER { 0, kPageTop, 0, 0 };
    QRect shpTOP2 { 0, 300, 69000, 15 };
    QRect shpTOP { 0, 315, 0, 15 };
    QRect shpLEFTINS { 0, kPageTop, 15, 0 };
    QRect shpLEFTINSHL { 15, kPageTop, 15, 0 };
    QRect shpTOPINSHL { 45, 3315, 69000, 15 };
    friend bool operator==(const Frame&, const Frame&) = default;
};
// Sizes the frame to a client of W by H twips. A size that would come out below 0 (a control
// lower than the tab row) is left as it was.
void ResizeFrame(Frame& f, int W, int H);

enum class TabKey { None, Next, Previous };
// Right arrow (any modifiers) or Ctrl+Tab: next; left arrow or Ctrl+Shift+Tab: previous.
TabKey TabKeyOf(int KeyCode, int Shift);

} // namespace cvocx::pages
