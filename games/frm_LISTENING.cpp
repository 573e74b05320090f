/*
 * Builds the listening window as game page 1 and drives it. It makes the prompt, first-sound and
 * word labels, the play image, the "Play again" pane and four picture-box buttons cut from the
 * background. Thumbnail, arrow, button and picture clicks and the 3-second slide timer go into the
 * ListeningGame rules, most of them wrapped in step. Form_Load captions the pane, refreshes the
 * title and builds the deck, and each activation then asks a new question. drawState redraws
 * everything from the rules' view, and the rules call back through ShowWin and SetSlideShow.
 */
#include "games/frm_LISTENING.h"

#include "games/PaneDriver.h"
#include "platform/forms/Units.h"
#include "shell/GameOpening.h"
#include "shell/Windows.h"

#include <QEvent>
#include <algorithm>

using forms::place;
using games::ListeningGame;

namespace {
// Registers this page as game 1 when statics are made, under the same name that Name() returns.
const shell::GameRegistration registration(
    shell::gamePage<frm_LISTENING>(1, QStringLiteral("frm_LISTENING")));

}

// The rules are built over flbPICTURES, which the base class owns, so it already exists when this
// member initialiser runs.
frm_LISTENING::frm_LISTENING()
    : games::DeckPage(1, QStringLiteral("game_background_1"), QStringLiteral(" Animals"),
        QStringLiteral("listening quiz"), 14.25)
    , game(*this, flbPICTURES)
{
    // The title is refreshed at load, not on activation.
    titleOnActivate = false;
    // Both are labels the base already made, held again under this game's names; no new widgets
    // are created.
    lblTYPE = subjectLabel;
    lblListening = gameTitle;

    // Each thumbnail is wired twice: its click goes to imgLOAD_Click, and its mouse press goes
    // through eventFilter to the rules' imgLOAD_MouseDown.
    for (forms::Image* thumb : imgLOAD) {
        ShowsHand(thumb);
        thumb->installEventFilter(this);
        connect(thumb, &forms::Image::Click, this, &frm_LISTENING::imgLOAD_Click);
    }

    ShowsHand(picMAIN);
    connect(picMAIN, &forms::Image::Click, this, &frm_LISTENING::PlayShownWord);

    lablMSG = new forms::Label(this);
    place(lablMSG, 3885, 1470, 7590, 720);
    lablMSG->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 26.25, true));
    lablMSG->setForeColor(0x00008000);
    lablMSG->setAlignment(Qt::AlignCenter);
    lablMSG->setCaption(ListeningGame::kPrompt);

    lblAa = new forms::Label(this);
    place(lblAa, 2700, 5760, 3900, 1860);
    lblAa->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 72));
    lblAa->setForeColor(0x0000FFFF);
    lblAa->setAlignment(Qt::AlignCenter);
    lblAa->setWordWrap(false);
    // Clear of the rounded ends of its plate.
    lblAa->setContentsMargins(12, 0, 12, 0);
    lblAa->setCaption(QStringLiteral("Aa"));

    lblWORD = new forms::Label(this);
    place(lblWORD, 6750, 5775, 3900, 900);
    lblWORD->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 36));
    lblWORD->setAlignment(Qt::AlignCenter);
    lblWORD->setWordWrap(false);
    // Blank until drawState writes the turn's word.
    lblWORD->setCaption(QStringLiteral("      "));
    ShowsHand(lblWORD);
    connect(lblWORD, &forms::Label::Click, this, &frm_LISTENING::PlayShownWord);

    imgPLAY = new forms::Image(this);
    place(imgPLAY, 10650, 5850, 750, 750);
    ShowsHand(imgPLAY);
    connect(imgPLAY, &forms::Image::Click, this, &frm_LISTENING::PlayShownWord);

    // CreatePane may return null, which the check below allows for: then the pane simply gets no
    // click handler.
    pneAGAIN = games::CreatePane(
        this, QStringLiteral("pneAGAIN"), QRect(7500, 5880, 2400, 690), 0x8000000F, QString());
    if (pneAGAIN)
        pneAGAIN->onEvent(QStringLiteral("Click"), this,
            [this](int, com::Arguments&) { step([this] { game.pneAGAIN_Click(); }); });

    // The picture-box buttons wear the faces the background draws at their places.
    const auto button = [this](int left, int top) {
        // The box is placed before its face is copied, because the copy takes the stretch of the
        // page picture under the box's own geometry.
        auto* box = new forms::PictureBox(this);
        place(box, left, top, 750, 750);
        box->setPicture(Picture().copy(box->geometry()));
        box->setCursor(Qt::PointingHandCursor);
        return box;
    };
    cmdBACK = button(7125, 6855);
    cmdSLIDE = button(8145, 6855);
    cmdNEXT = button(9165, 6855);
    pneSELECT = button(10185, 6855);
    connect(cmdBACK, &forms::Image::Click, this, &frm_LISTENING::imgPREV_Click);
    connect(cmdSLIDE, &forms::Image::Click, this, &frm_LISTENING::cmdSLIDE_Click);
    connect(cmdNEXT, &forms::Image::Click, this, &frm_LISTENING::imgNEXT_Click);
    connect(pneSELECT, &forms::Image::Click, this, &frm_LISTENING::pneSELECT_Click);

    // The base's arrows share their handlers with cmdBACK and cmdNEXT.
    connect(imgPREV, &forms::Image::Click, this, &frm_LISTENING::imgPREV_Click);
    connect(imgNEXT, &forms::Image::Click, this, &frm_LISTENING::imgNEXT_Click);

    // The timer fires every 3000 ms while enabled, and only the rules switch it, through
    // SetSlideShow.
    tmrSLIDES = addTimer(3000, [this] { tmrSLIDES_Timer(); });
}

void frm_LISTENING::Form_Load()
{
    games::SetPaneCaption(pneAGAIN, QStringLiteral("Play again"));
    shell::refreshTitle();
    // LoadPictureList redraws as well, so the page shows the fresh deck straight after loading.
    LoadPictureList();
}

void frm_LISTENING::LoadPictureList()
{
    game.LoadPictureList(gameOptions(), games::UsesCombinedSound(subject()));
    drawState();
}

// Every activation asks a new question.
void frm_LISTENING::Form_Activate()
{
    // The base's activation work runs first, then a new question is asked.
    GamePage::Form_Activate();
    pneSELECT_Click();
}

bool frm_LISTENING::eventFilter(QObject* watched, QEvent* event)
{
    // If the base filter consumed the event, it goes no further.
    if (Form::eventFilter(watched, event))
        return true;
    // This acts only on a press on a thumbnail. Returning false lets the event carry on, so the
    // rules see MouseDown before the thumbnail's Click.
    if (event->type() == QEvent::MouseButtonPress
        && std::find(imgLOAD.begin(), imgLOAD.end(), watched) != imgLOAD.end())
        game.imgLOAD_MouseDown();
    return false;
}

// Starting a question goes through start rather than step, unlike the other handlers.
void frm_LISTENING::pneSELECT_Click() { start(game, &ListeningGame::pneSELECT_Click); }

void frm_LISTENING::imgLOAD_Click(int Index)
{
    step([this, Index] { game.imgLOAD_Click(Index); });
}

void frm_LISTENING::imgPREV_Click()
{
    step([this] { game.imgPREV_Click(); });
}

void frm_LISTENING::imgNEXT_Click()
{
    step([this] { game.imgNEXT_Click(); });
}

void frm_LISTENING::cmdSLIDE_Click()
{
    step([this] { game.cmdSLIDE_Click(); });
}

void frm_LISTENING::tmrSLIDES_Timer()
{
    step([this] { game.tmrSLIDES_Timer(); });
}

void frm_LISTENING::PlayShownWord()
{
    step([this] { game.PlayShownWord(); });
}

void frm_LISTENING::drawState()
{
    const ListeningGame::View& view = game.view();
    drawDeckState(game.deck(), view.picture, game.lngSCORE);
    ShowOnOneLine(lblWORD, view.word);
    ShowOnOneLine(lblAa, view.firstSound);
    ShowOnOneLine(lablMSG, view.prompt);
    // The prompt is hidden rather than emptied whenever the view says so.
    lablMSG->setVisible(view.promptShown);
    games::SetPaneVisible(pneAGAIN, view.againShown);
}

bool frm_LISTENING::ShowWin(const QString& head, const QString& text, const QString& word)
{
    // The page is redrawn before the message, so the message opens over the current picture and
    // word.
    drawState();
    return showWinMessage(picMAIN, head, text, word);
}

// The rules ask for this; the page never starts or stops the slide timer on its own.
void frm_LISTENING::SetSlideShow(bool on) { tmrSLIDES->setEnabled(on); }
