#pragma once
// The picture memory game (game 3): twelve cards dealt face down, six words each on two cards;
// the child turns two at a time to find the pairs. The rules live in MemoryGame; this window
// maps its clicks and timer ticks onto them, hands them what a new game plays and draws the cards.
#include "games/GamePage.h"
#include "games/MemoryGame.h"

#include <array>
#include <vector>

class frm_MEMORY : public games::GamePage, private games::MemoryHost {
    Q_OBJECT
public:
    frm_MEMORY();
    QString Name() const override { return QStringLiteral("frm_MEMORY"); }

    // Draws six new words onto the cards (the game menu calls it after LoadPictureList).
    void NewGameMtch();
    void StartFromMenu() override { NewGameMtch(); }

    const games::MemoryGame& rules() const { return game; }

    std::array<forms::PictureBox*, games::MemoryGame::kCards> picCARD {};
    std::array<forms::Image*, games::MemoryGame::kCards> imgMATCH {};
    forms::Label* lblAnimalsfrm_MEMORY;
    forms::Label* lblScorefrm_MIXEDUP;
    forms::Label* lblMemoryGame;
    forms::Timer* tmrCARDSELECT;
    forms::Timer* tmrANIMCARD;
    forms::PictureBox* cmdPASS;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Shape* shpBORDER;

protected:
    void Form_Load() override;

private:
    void cmdPASS_Click();
    void picCARD_Click(int Index);
    // Shows the rules' state on the cards and the attempts label.
    void drawState() override;

    // MemoryHost
    void SetTimer(Timer timer, bool on) override;
    bool ShowWin(int card, const QString& head, const QString& text, const QString& word) override;
    bool ShowLose(int card1, int card2, const QString& head, const QString& text,
        const QString& word1, const QString& word2) override;
    void StartNextGame() override { cmdPASS_Click(); }

    games::MemoryGame game;
    // The faces of the cards turned, drawn as they arrive.
    std::vector<games::PictureView> faces;
};
