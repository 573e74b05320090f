#pragma once
// The find-the-word game (game 4): one picture and five written words on picture buttons that
// appear one after the other, each with the subject's chime; the child clicks the word that names
// the picture, or the picture to hear its word. The rules live in FindWordGame; this window maps
// its clicks and timer ticks onto them, hands them what a game plays on activation, and draws
// their state. The turn's working list of file names (lstLIST) is the rules' own; it is empty
// once the choices are labelled.
#include "games/FindWordGame.h"
#include "games/GamePage.h"

namespace com {
class ControlArray;
}

class frm_WORDCHSE : public games::GamePage, private games::FindWordHost {
    Q_OBJECT
public:
    frm_WORDCHSE();
    QString Name() const override { return QStringLiteral("frm_WORDCHSE"); }

    const games::FindWordGame& rules() const { return game; }

    // The five choices, Panes of the control library: two columns, from top to bottom 0 (left),
    // 3 (right), 4 (left), 1 (right), 2 (left).
    com::ControlArray* pneCHOOSE;
    forms::PictureBox* picMAIN;
    forms::Label* lblSPEAK; // hidden: the turn's word
    forms::Timer* tmrVISUAL;
    forms::Timer* tmrINTERVAL;
    forms::Label* lblScorefrm_MIXEDUP;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Label* lblAnimalsfrm_WORDCHSE;
    // The game's title; when the folder has too few words to play, it says so instead.
    forms::Label* lblChooseAWord;
    forms::Shape* shpBORDER;
    forms::Shape* shpCOLORBOARD;

    static const QString kTitle;
    static const QString kTooFewWords;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void pneCHOOSE_Click(int Index);
    void picMAIN_Click();
    // Shows the rules' state on the choices, the picture, the run label and the cover.
    void drawState() override;

    // FindWordHost
    void SetTimer(Timer timer, bool on) override;
    bool ShowWin(const QString& head, const QString& text, const QString& word) override;
    int ScaleHeight() const override;

    LevelBar bar;
    games::FindWordGame game;
    // The turn's picture in picMAIN, drawn as it arrives.
    games::PictureView picture;
};
