#pragma once
// The listening game (game 1): a word is spoken and the child finds its picture among the deck of
// thumbnails beside the big picture. The rules live in ListeningGame; this window maps its
// clicks and the slide-show timer onto them and draws their state.
#include "games/DeckPage.h"
#include "games/ListeningGame.h"

#include "platform/com/Host.h"

class frm_LISTENING : public games::DeckPage, private games::ListeningHost {
    Q_OBJECT
public:
    frm_LISTENING();
    QString Name() const override { return QStringLiteral("frm_LISTENING"); }

    // Points the list at the subject's folder and builds the deck.
    void LoadPictureList() override;

    const games::ListeningGame& rules() const { return game; }

    forms::Label* lblWORD;
    forms::Label* lblAa;
    forms::Label* lablMSG;
    com::HostedControl* pneAGAIN;
    forms::PictureBox* pneSELECT;
    forms::Label* lblTYPE;
    forms::Label* lblListening;
    forms::PictureBox* cmdBACK;
    forms::PictureBox* cmdNEXT;
    forms::PictureBox* cmdSLIDE;
    forms::Image* imgPLAY;
    forms::Timer* tmrSLIDES;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pneSELECT_Click();
    void imgLOAD_Click(int Index);
    // Back and Next: the arrows over the background and the buttons cmdBACK and cmdNEXT.
    void imgPREV_Click();
    void imgNEXT_Click();
    void cmdSLIDE_Click();
    void tmrSLIDES_Timer();
    void PlayShownWord();
    // Shows the rules' state: deck, big picture, word, first sound, prompt, run and level bar.
    void drawState() override;

    // ListeningHost
    bool ShowWin(const QString& head, const QString& text, const QString& word) override;
    void SetSlideShow(bool on) override;

    games::ListeningGame game;
};
