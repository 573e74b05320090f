#pragma once
// The flash-card game (game 2): one card at a time, its picture side and its word side, with
// "Show the word", "Yes" and "No", and a deck of thumbnails stepped through with Back and Next.
// The rules live in FlashCardsGame; this window maps its clicks onto them and draws their state.
#include "games/DeckPage.h"
#include "games/FlashCardsGame.h"

#include "platform/com/Host.h"

class frm_FCARDS : public games::DeckPage {
    Q_OBJECT
public:
    frm_FCARDS();
    QString Name() const override { return QStringLiteral("frm_FCARDS"); }

    // Points the list at the subject's folder and builds the deck.
    void LoadPictureList() override;

    const games::FlashCardsGame& rules() const { return game; }

    forms::PictureBox* picfraCARD;
    forms::Label* lblYellowBalloons;
    forms::Label* lablCORRECT;
    com::HostedControl* Pane1;
    com::HostedControl* Pane2;
    forms::Image* imgCARD;
    forms::Label* Label1;
    com::HostedControl* pneSELECT;
    forms::Image* imgPLAY;
    forms::PictureBox* cmdBACK;
    forms::PictureBox* cmdNEXT;
    forms::PictureBox* cmdPICBTN;
    forms::Shape* shpBORDER;
    forms::Shape* shpCOLORBOARD;
    forms::Label* lblAnimals;
    forms::Label* lblFlashCards;

protected:
    void Form_Activate() override;

private:
    // Shows the rules' state: the deck, the card's sides, the buttons, the question, run and level
    // bar.
    void drawState() override;

    games::FlashCardsGame game;
};
