#pragma once
// The hidden-words game (game 5): the picture of a word and the word as stars; the child picks
// letters from 26 keys until the word is found or ten letters missed. The rules live in
// HiddenWordsGame; this window maps its clicks onto them, hands them what a new word plays and
// draws their state.
#include "games/GamePage.h"
#include "games/HiddenWordsGame.h"
#include "games/LetterPage.h"

class frm_HIDDENW : public games::GamePage, private games::HiddenWordsHost {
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

    forms::PictureBox* picMAIN;
    forms::Label* lblWORDHIDDEN;
    games::LetterKeys pneCHARS;
    forms::Label* lblCHOSEN;
    forms::Label* lblSOFAR;
    forms::Label* lblSCORE;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;
    forms::Image* cmdPICBTN;
    forms::Image* cmdPASS;
    forms::Label* lblAnimalsfrm_HIDDENW;
    forms::Label* lblHiddenWords;
    forms::Shape* shpCOLORBOARD;
    forms::Shape* shpBORDER;
    forms::Shape* lneSEP;

protected:
    void Form_Load() override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void pneCHARS_Click(int Index);
    void cmdPICBTN_Click();
    void cmdPASS_Click();
    void picMAIN_Click();
    // Shows the rules' state: picture, word, letters chosen, misses, scale and keys.
    void drawState();

    // HiddenWordsHost
    QPixmap LoadPicture(const QString& path) override;
    void Play(Effect effect) override;
    void PlayRecording(const QString& path) override;
    void PlayLetter(const QString& letter) override;
    void PlayLetters(const QString& word) override;
    bool ShowWord(const QString& head, const QString& text, const QString& word) override;
    bool ShowCongratulations(const QString& head, const QString& text) override;
    void AddPoints(long points) override;
    void StartNextGame() override { StartNewGame(); }
    void SetStop(bool stop) override;
    bool Stopped() const override;
    void SetCurrentWord(const QString& word) override;

    LevelBar bar;
    games::HiddenWordsGame game;
};
