#pragma once
// The mixed-up letters game (game 6): the picture of a word and its letters mixed up; the child
// types the word in its order (by keyboard or with the letter keys of its letters) and checks it.
// Ten right words in a row win 10 points. The rules live in MixedUpGame; this window maps its
// clicks and keys onto them, hands them what a new word plays and draws their state.
#include "games/GamePage.h"
#include "games/LetterPage.h"
#include "games/MixedUpGame.h"

class QLineEdit;

class frm_MIXEDUP : public games::GamePage, private games::MixedUpHost {
    Q_OBJECT
public:
    frm_MIXEDUP();
    QString Name() const override { return QStringLiteral("frm_MIXEDUP"); }

    // The next word after a right one.
    void NextWord();
    // A new word and a new run (the game menu calls it after LoadPictureList).
    void StartNewGame();
    void StartFromMenu() override { StartNewGame(); }

    const games::MixedUpGame& rules() const { return game; }

    // How long each spelt letter sounds (at most) before the next one cuts it off.
    static constexpr int kSpellPauseMs = 350;

    forms::PictureBox* picMAIN;
    forms::Label* lblSCRAMBLED;
    QLineEdit* txtUNSCRAMBLED;
    games::LetterKeys pneCHARS;
    com::HostedControl* pneSELECT;
    forms::Image* cmdPICBTN;
    forms::Image* cmdPASS;
    forms::Label* lblScorefrm_MIXEDUP;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Label* lblAnimalsfrm_MIXEDUP;
    forms::Label* lblMixedUpWords;
    forms::Shape* shpCOLORBOARD;
    forms::Shape* shpBORDER;

protected:
    void Form_Load() override;

private:
    void pneCHARS_Click(int Index);
    void pneSELECT_Click();
    void txtUNSCRAMBLED_Enter();
    void cmdPICBTN_Click();
    void cmdPASS_Click();
    void picMAIN_Click();
    // Shows the rules' state: picture, mixed-up word, keys, run label and bar.
    void drawState();

    // MixedUpHost
    QPixmap LoadPicture(const QString& path) override;
    void Play(Effect effect) override;
    void PlayRecording(const QString& path) override;
    void PlayLetters(const QString& word) override;
    bool SpellLetter(const QString& letter) override;
    bool ShowWord(const QString& head, const QString& text, const QString& word) override;
    bool ShowCongratulations(const QString& head, const QString& text) override;
    void AddPoints(long points) override;
    void ClearTyped() override;
    void TypeLetter(const QString& letter) override;
    void SetCurrentWord(const QString& word) override;

    LevelBar bar;
    games::MixedUpGame game;
};
