#include "games/frm_MEMORY.h"

#include "platform/forms/Units.h"
#include "shell/GameOpening.h"

using forms::place;
using games::MemoryGame;

namespace {
const shell::GameRegistration registration(
    shell::gamePage<frm_MEMORY>(3, QStringLiteral("frm_MEMORY")));

constexpr int kCardWidth = 2715;
constexpr int kCardHeight = 1815;

// Left and top of each card, by index: the grid places the indices out of order, so the deal
// fills it in a scattered sequence.
struct Spot {
    int left, top;
};
constexpr std::array<Spot, MemoryGame::kCards> kCardSpots { {
    { 7470, 3690 }, // 0
    { 4410, 1710 }, // 1
    { 1350, 5670 }, // 2
    { 4410, 3690 }, // 3
    { 7470, 5670 }, // 4
    { 4410, 5670 }, // 5
    { 10530, 3690 }, // 6
    { 1350, 1710 }, // 7
    { 10530, 5670 }, // 8
    { 7470, 1710 }, // 9
    { 10530, 1710 }, // 10
    { 1350, 3690 }, // 11
} };
}

frm_MEMORY::frm_MEMORY()
    : games::GamePage(3, QStringLiteral("game_background_3"))
    , game(*this, flbPICTURES)
{
    lblAnimalsfrm_MEMORY = subjectLabel;
    pictureSize = QSize(forms::px(kCardWidth), forms::px(kCardHeight));

    lblMemoryGame = new forms::Label(this);
    place(lblMemoryGame, 13290, 1710, 1980, 1215);
    lblMemoryGame->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 20.25, true));
    lblMemoryGame->setAlignment(Qt::AlignCenter);
    lblMemoryGame->setCaption(QStringLiteral("picture memory"));

    // The level bar beside the attempts label, as designed; this game never moves it.
    shpBORDER = new forms::Shape(this);
    place(shpBORDER, 14040, 3060, 405, 2475);
    shpBORDER->setBorder(0x00603D0D, 2);
    const LevelBar bar = createLevelBar(14085, 3105, 315, 2385, 0x0000C000, 315, 0, 0x00FFFFFF, 0);
    picSCALE = bar.picSCALE;
    shpLEVEL = bar.shpLEVEL;
    shpBORDER->raise();

    // The label takes the width of the plate that the page's picture draws under it (690 twips
    // and 14 pixels on each side), less a small margin. Every miss lowers the count, below zero
    // too: "-11/20" must still fit on the plate.
    lblScorefrm_MIXEDUP = createScoreLabel(13800, 5670, 990, 405);
    lblScorefrm_MIXEDUP->setShrinkToFit(true);

    // Each view holds its own place: made once, never moved.
    faces.reserve(MemoryGame::kCards);
    for (int i = 0; i < MemoryGame::kCards; ++i) {
        const Spot s = kCardSpots[std::size_t(i)];
        auto* card = new forms::PictureBox(this, i);
        place(card, s.left, s.top, kCardWidth, kCardHeight);
        card->setBackColor(MemoryGame::kNotDealt);
        ShowsHand(card);
        card->hide();
        connect(card, &forms::Image::Click, this, &frm_MEMORY::picCARD_Click);
        auto* match = new forms::Image(card, i);
        match->setGeometry(card->rect());
        ShowsHand(match);
        match->hide();
        picCARD[std::size_t(i)] = card;
        imgMATCH[std::size_t(i)] = match;
        faces.emplace_back(match, [match](const QPixmap& face) { match->setPicture(face); });
    }

    // The new-game button lies above the visible page: only a won game presses it.
    cmdPASS = new forms::PictureBox(this);
    place(cmdPASS, 13950, -1200, 1215, 495);
    connect(cmdPASS, &forms::Image::Click, this, &frm_MEMORY::cmdPASS_Click);

    // In the order of MemoryTimer.
    tmrCARDSELECT = addTimer(100, [this] { game.tmrCARDSELECT_Timer(); });
    tmrANIMCARD = addTimer(100, [this] { step([this] { game.tmrANIMCARD_Timer(); }); });
}

void frm_MEMORY::Form_Load() { start(game, &MemoryGame::NewGame); }

void frm_MEMORY::NewGameMtch() { start(game, &MemoryGame::NewGameMtch); }

void frm_MEMORY::cmdPASS_Click() { start(game, &MemoryGame::cmdPASS_Click); }

void frm_MEMORY::picCARD_Click(int Index)
{
    step([this, Index] { game.picCARD_Click(Index); });
}

void frm_MEMORY::drawState()
{
    for (int i = 0; i < MemoryGame::kCards; ++i) {
        const MemoryGame::Card& c = game.card(i);
        forms::PictureBox* card = picCARD[std::size_t(i)];
        forms::Image* match = imgMATCH[std::size_t(i)];
        card->setBackColor(c.backColor);
        card->setEnabled(c.enabled);
        card->setVisible(c.shown);
        match->Tag = c.word;
        // A face is drawn as it is turned, or as it arrives when it is turned before.
        if (c.pictureShown)
            faces[std::size_t(i)].show(c.picture);
        match->setVisible(c.pictureShown);
    }
    lblScorefrm_MIXEDUP->setCaption(game.scoreCaption());
}

void frm_MEMORY::SetTimer(Timer timer, bool on) { switchTimer(int(timer), on); }

bool frm_MEMORY::ShowWin(int card, const QString& head, const QString& text, const QString& word)
{
    drawState();
    return showWinMessage(imgMATCH[std::size_t(card)], head, text, word);
}

bool frm_MEMORY::ShowLose(int card1, int card2, const QString& head, const QString& text,
    const QString& word1, const QString& word2)
{
    drawState();
    return showLoseMessage(
        imgMATCH[std::size_t(card1)], imgMATCH[std::size_t(card2)], head, text, word1, word2);
}
