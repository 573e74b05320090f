#pragma once
// The mixed-up letters game (game 6): the picture of a word and its letters mixed up; the child
// types the word in its order (by keyboard or with the letter keys of its letters) and checks it.
// Ten right words in a row win 10 points. The rules live in MixedUpGame; this window maps its
// clicks and keys onto them, hands them what a new word plays and draws their state.
#include "games/LetterPage.h"
#include "games/MixedUpGame.h"

class QLineEdit;

class frm_MIXEDUP : public games::LetterPage, private games::MixedUpHost {
    Q_OBJECT
public:
    frm_MIXEDUP();
    QString Name() const override { return QStringLiteral("frm_MIXEDUP"); }

    // The next word after a right one.
    void NextWord() override;
    // A new word and a new run (the game menu calls it after LoadPictureList).
    void StartNewGame() override;
    void StartFromMenu() override { StartNewGame(); }

    const games::MixedUpGame& rules() const { return game; }

    // How long each spelt letter sounds (at most) before the next one cuts it off.
    static constexpr int kSpellPauseMs = 350;

    forms::Label* lblSCRAMBLED;
    QLineEdit* txtUNSCRAMBLED;
    com::HostedControl* pneSELECT;
    forms::Label* lblScorefrm_MIXEDUP;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Label* lblAnimalsfrm_MIXEDUP;
    forms::Label* lblMixedUpWords;

protected:
    void Form_Load() override;

private:
    void pneSELECT_Click();
    void txtUNSCRAMBLED_Enter();
    games::LetterGame& letterRules() override { return game; }
    // Shows the rules' state: picture, mixed-up word, keys, run label and bar.
    void drawState() override;

    // MixedUpHost
    bool SpellLetter(const QString& letter) override;
    void ClearTyped() override;
    void TypeLetter(const QString& letter) override;

    games::MixedUpGame game;
};
