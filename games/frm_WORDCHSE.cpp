/*
 * Builds the find-the-word window as game page 4 and drives it. It makes a title label, five
 * choice panes in two alternating columns, the main picture, a hidden label for the turn's word, a
 * run board with level bar and run label, and two timers. Pane clicks and tmrINTERVAL ticks reach
 * FindWordGame through step, while picture clicks and tmrVISUAL ticks call it directly. Form_Load
 * only draws; each activation hands the game the current options and redraws. drawState copies
 * each choice's caption and visibility onto its pane, shows the turn's picture and moves the level
 * cover.
 */
#include "games/frm_WORDCHSE.h"

#include "games/PaneDriver.h"
#include "platform/com/Host.h"
#include "platform/forms/Units.h"
#include "shell/GameOpening.h"

#include <array>

using forms::place;
using games::FindWordGame;

namespace {
const shell::GameRegistration registration(
    shell::gamePage<frm_WORDCHSE>(4, QStringLiteral("frm_WORDCHSE")));

constexpr int kChoiceWidth = 2775;
constexpr int kChoiceHeight = 1095;
constexpr int kLeftColumn = 1170;
constexpr int kRightColumn = 4245;
// From top to bottom the choices 0, 3, 4, 1, 2, in alternating columns.
struct Spot {
    int left, top;
};
// These are indexed by choice number. For example, choice 3 sits in the right column at top 2850,
// second from the top; sorting the tops gives the order 0, 3, 4, 1, 2.
constexpr std::array<Spot, FindWordGame::kChoices> kChoiceSpots { {
    { kLeftColumn, 1650 }, // 0
    { kRightColumn, 5250 }, // 1
    { kLeftColumn, 6450 }, // 2
    { kRightColumn, 2850 }, // 3
    { kLeftColumn, 4050 }, // 4
} };
constexpr forms::OLE_COLOR kChoiceBack = 0x00FFFFFF;

constexpr int kPictureLeft = 7605, kPictureTop = 2880, kPictureWidth = 4515, kPictureHeight = 3435;
}

const QString frm_WORDCHSE::kTitle = QStringLiteral("Find the word");
const QString frm_WORDCHSE::kTooFewWords = QStringLiteral("Not enough words to play");

frm_WORDCHSE::frm_WORDCHSE()
    : games::GamePage(4, QStringLiteral("game_background_4"))
    , game(*this, flbPICTURES)
    , picture(this, [this](const QPixmap& arrived) { picMAIN->setPicture(arrived); })
{
    lblAnimalsfrm_WORDCHSE = subjectLabel;
    // The size pictures are fetched at matches the picMAIN box, converted from twips to pixels.
    pictureSize = QSize(forms::px(kPictureWidth), forms::px(kPictureHeight));

    lblChooseAWord = new forms::Label(this);
    place(lblChooseAWord, kPictureLeft, 1950, kPictureWidth, 615);
    lblChooseAWord->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 20.25, true));
    lblChooseAWord->setAlignment(Qt::AlignCenter);
    lblChooseAWord->setWordWrap(false);
    lblChooseAWord->setCaption(kTitle);

    // All five panes form one control array; the Click handler below receives the pane's index.
    pneCHOOSE = new com::ControlArray(games::kPaneProgID, QStringLiteral("pneCHOOSE"), this);
    for (int i = 0; i < FindWordGame::kChoices; ++i) {
        const Spot s = kChoiceSpots[std::size_t(i)];
        games::LoadPane(*pneCHOOSE, i, QRect(s.left, s.top, kChoiceWidth, kChoiceHeight),
            kChoiceBack, QString());
    }
    pneCHOOSE->onEvent(QStringLiteral("Click"), this,
        [this](int index, com::Arguments&) { pneCHOOSE_Click(index); });

    picMAIN = new forms::PictureBox(this);
    place(picMAIN, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight);
    picMAIN->setBackColor(0x00FFFFFF);
    picMAIN->setBorder(true);
    ShowsHand(picMAIN);
    connect(picMAIN, &forms::Image::Click, this, &frm_WORDCHSE::picMAIN_Click);

    // The label is never shown; drawState stores the turn's word in its caption.
    lblSPEAK = new forms::Label(this);
    lblSPEAK->hide();

    // The run board: the level bar in its frame above the run label.
    shpCOLORBOARD = new forms::Shape(this);
    place(shpCOLORBOARD, 12705, kPictureTop, 1500, kPictureHeight);
    shpCOLORBOARD->setFill(0x00502810);
    shpCOLORBOARD->setBorder(0x00FFFFFF, 2);
    shpBORDER = new forms::Shape(this);
    place(shpBORDER, 13140, 3360, 630, 1620);
    shpBORDER->setBorder(0x00FFFFFF, 2);
    // The bar's cover moves from coverTop in drawState, and the rules read the bar's height back
    // through ScaleHeight.
    bar = createLevelBar(13170, 3390, 555, 1545, 0x00B35115, 645, 1545, 0x00F1F1F1, 0x00FFFFFF);
    picSCALE = bar.picSCALE;
    shpLEVEL = bar.shpLEVEL;
    lblScorefrm_MIXEDUP = createScoreLabel(12780, 5400, 1350, 405);

    // In the order of RevealTimer.
    tmrVISUAL = addTimer(400, [this] { game.tmrVISUAL_Timer(); });
    // tmrINTERVAL ticks go through step like the clicks do; tmrVISUAL ticks above reach the rules
    // directly.
    tmrINTERVAL = addTimer(100, [this] { step([this] { game.tmrINTERVAL_Timer(); }); });
}

// Only a redraw happens here; the rules get their options at activation.
void frm_WORDCHSE::Form_Load() { drawState(); }

void frm_WORDCHSE::Form_Activate()
{
    GamePage::Form_Activate();
    // Each activation passes the current options before redrawing, so a change made elsewhere
    // applies on return to this page.
    game.Form_Activate(gameOptions());
    drawState();
}

void frm_WORDCHSE::pneCHOOSE_Click(int Index)
{
    step([this, Index] { game.pneCHOOSE_Click(Index); });
}

// Clicking the picture bypasses step.
void frm_WORDCHSE::picMAIN_Click() { game.picMAIN_Click(); }

void frm_WORDCHSE::drawState()
{
    for (int i = 0; i < FindWordGame::kChoices; ++i) {
        const FindWordGame::Choice& c = game.choice(i);
        com::HostedControl* pane = (*pneCHOOSE)[i];
        // Panes the array could not load are skipped.
        if (!pane)
            continue;
        // A caption or visibility is written only when it differs; isHidden() equal to c.visible
        // means the pane disagrees, as when it is hidden and should be visible.
        if (games::PaneCaption(pane) != c.caption)
            games::SetPaneCaption(pane, c.caption);
        if (pane->isHidden() == c.visible)
            games::SetPaneVisible(pane, c.visible);
    }
    picture.show(game.picture());
    lblSPEAK->setCaption(game.lblSPEAK);
    // When the folder has too few words, the title shows the warning instead.
    lblChooseAWord->setCaption(game.noWords() ? kTooFewWords : kTitle);
    lblScorefrm_MIXEDUP->setCaption(game.runCaption());
    bar.setLevelTop(game.coverTop());
    shpLEVEL->setVisible(game.coverShown());
}

void frm_WORDCHSE::SetTimer(Timer timer, bool on) { switchTimer(int(timer), on); }

bool frm_WORDCHSE::ShowWin(const QString& head, const QString& text, const QString& word)
{
    drawState();
    return showWinMessage(picMAIN, head, text, word);
}

// The rules size the cover's travel from the bar built in the constructor.
int frm_WORDCHSE::ScaleHeight() const { return bar.ScaleHeight(); }
