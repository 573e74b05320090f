#pragma once
// The flash-card game (game 2): one card at a time, its picture side and its word side, with
// "Show the word", "Yes" and "No", and a deck of thumbnails stepped through with Back and Next.
// The rules live in FlashCardsGame; this window maps its clicks onto them and draws their state.
#include "games/FlashCardsGame.h"
#include "games/GamePage.h"
#include "games/ThumbnailDeck.h"

#include "platform/com/Host.h"

class frm_FCARDS : public games::GamePage, private games::FlashCardsHost {
    Q_OBJECT
public:
    frm_FCARDS();
    QString Name() const override { return QStringLiteral("frm_FCARDS"); }

    // Points the list at the subject's folder and builds the deck.
    void LoadPictureList() override;

    const games::FlashCardsGame& rules() const { return game; }

    forms::PictureBox* picMAIN;
    forms::PictureBox* picfraCARD;
    forms::Label* lblYellowBalloons;
    forms::Label* lablCORRECT;
    com::HostedControl* Pane1;
    com::HostedControl* Pane2;
    forms::Image* imgCARD;
    forms::Label* Label1;
    com::HostedControl* pneSELECT;
    games::Thumbnails imgLOAD {};
    forms::Image* imgPREV;
    forms::Image* imgNEXT;
    forms::Image* imgPLAY;
    forms::PictureBox* cmdBACK;
    forms::PictureBox* cmdNEXT;
    forms::PictureBox* cmdPICBTN;
    forms::Label* lblScorefrm_MIXEDUP;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Shape* shpBORDER;
    forms::Shape* shpCOLORBOARD;
    forms::Label* lblAnimals;
    forms::Label* lblFlashCards;

protected:
    void Form_Activate() override;

private:
    // Runs a step of the rules and draws their state after it, unless the window went away.
    template <class Step> void step(Step&& run);
    // Shows the rules' state: the deck, the card's sides, the buttons, the question, run and level
    // bar.
    void drawState();
    bool stillLoaded() const;

    // FlashCardsHost
    QPixmap LoadPicture(const QString& path) override;
    void Play(Effect effect) override;
    void PlayRecording(const QString& path) override;
    bool ShowCongratulations(const QString& head, const QString& text) override;
    void AddPoints(long points) override;
    QString VariantNow() const override;

    games::FlashCardsGame game;
    LevelBar levelBar;
};
