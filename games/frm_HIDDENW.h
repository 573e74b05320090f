#pragma once
// The hidden-words game (game 5): the picture of a word and the word as stars; the child picks
// letters from 26 keys until the word is found or ten letters missed. The rules live in
// HiddenWordsGame; this window maps its clicks onto them, hands them what a new word plays and
// draws their state.
#include "games/HiddenWordsGame.h"
#include "games/LetterPage.h"

class frm_HIDDENW : public games::LetterPage, private games::HiddenWordsHost {
    Q_OBJECT
public:
    frm_HIDDENW();
    QString Name() const override { return QStringLiteral("frm_HIDDENW"); }

    // Judges one letter (the letter keys call it).
    void CheckSelectedLetter(const QString& letter);
    void imgCLOSE_Click() override;
    // Draws and shows a new word (the game menu calls it after LoadPictureList).
    void StartNewGame();
    void StartFromMenu() override { StartNewGame(); }

    const games::HiddenWordsGame& rules() const { return game; }

    forms::Label* lblWORDHIDDEN;
    forms::Label* lblCHOSEN;
    forms::Label* lblSOFAR;
    forms::Label* lblSCORE;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Label* lblAnimalsfrm_HIDDENW;
    forms::Label* lblHiddenWords;
    forms::Shape* lneSEP;

protected:
    void Form_Load() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    games::LetterGame& letterRules() override { return game; }
    // Shows the rules' state: picture, word, letters chosen, misses, scale and keys.
    void drawState() override;

    // HiddenWordsHost
    void PlayLetter(const QString& letter) override;
    void StartNextGame() override { StartNewGame(); }
    void SetStop(bool stop) override;
    bool Stopped() const override;

    games::HiddenWordsGame game;
};
