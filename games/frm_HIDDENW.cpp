/*
 * Builds the hidden-words window on LetterPage and forwards its input to HiddenWordsGame. The
 * constructor adds the separator, the chosen-letters labels, the score, and a level bar whose
 * cover starts at the game's top. Form clicks, letter choices and the close image go to the game
 * or the shell. drawState copies the game's captions, scale colour and key state back onto the
 * controls. A stop flag held by the shell is raised on close and is read and written through
 * SetStop and Stopped.
 */
#include "games/frm_HIDDENW.h"

#include "platform/forms/Units.h"
#include "shell/GameOpening.h"
#include "shell/Windows.h"
#include "shell/fcn_AUDIO.h"

#include <QMouseEvent>

using forms::place;
using games::HiddenWordsGame;

namespace {
// Constructed before main runs, with game number 5 and the page's name.
const shell::GameRegistration registration(
    shell::gamePage<frm_HIDDENW>(5, QStringLiteral("frm_HIDDENW")));

// The scale: its box and the inner height its cover moves down a tenth of per miss.
constexpr int kScaleLeft = 14490, kScaleTop = 5970, kScaleWidth = 465, kScaleHeight = 1455;
}

frm_HIDDENW::frm_HIDDENW()
    : games::LetterPage(5, QStringLiteral("game_background_5"),
        { QRect(3930, 5145, 7500, 1905), QRect(3990, 5175, 7380, 840), 36,
            QStringLiteral("hidden words"), QRect(11535, 6210, 2790, 540),
            QStringLiteral("button_hint"), QStringLiteral("Hear the first hidden letter") })
    , game(*this, flbPICTURES, kScaleHeight)
{
    lblAnimalsfrm_HIDDENW = subjectLabel;
    // The board holds the word and the letters chosen.
    lblWORDHIDDEN = wordLabel;
    lblWORDHIDDEN->setForeColor(0xA55300);
    lblHiddenWords = gameTitle;

    lneSEP = new forms::Shape(this);
    place(lneSEP, 4140, 6045, 7080, 30);
    lneSEP->setFill(0x00603D0D);
    lneSEP->setBorder(0x00603D0D, 0);

    lblCHOSEN = new forms::Label(this);
    place(lblCHOSEN, 4140, 6105, 3000, 330);
    lblCHOSEN->setFont(forms::makeFont(QStringLiteral("Tahoma"), 12));
    lblCHOSEN->setWordWrap(false);
    lblCHOSEN->setCaption(QStringLiteral("Letters chosen:"));

    lblSOFAR = new forms::Label(this);
    place(lblSOFAR, 4140, 6435, 7080, 570);
    lblSOFAR->setTextFormat(Qt::PlainText);
    lblSOFAR->setWordWrap(false);
    lblSOFAR->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSOFAR->setFont(forms::makeFont(QStringLiteral("Tahoma"), 21.75));

    lblSCORE = createScoreLabel(12000, 6930, 1500, 450);
    // Shows 10/10 until drawState replaces it with the game's caption.
    lblSCORE->setCaption(QStringLiteral("10/10"));

    bar = createLevelBar(kScaleLeft, kScaleTop, kScaleWidth, kScaleHeight,
        HiddenWordsGame::kScaleColors[0], 645, 1545, 0xFFFFFF, 0x404040);
    picSCALE = bar.picSCALE;
    shpLEVEL = bar.shpLEVEL;
    picSCALE->setBorder(true);
    // The cover starts at the game's own top rather than at the bar's default.
    bar.setLevelTop(HiddenWordsGame::kCoverTop);

    // Raised last so that the letter keys stack above every control made after them.
    pneCHARS.Raise();
}

void frm_HIDDENW::Form_Load() { pneCHARS.SetCaptions(); }

void frm_HIDDENW::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release inside the form counts, so a press dragged off the window never
    // reaches the game. The base handler runs in both cases.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        game.Form_Click();
    GamePage::mouseReleaseEvent(event);
}

void frm_HIDDENW::StartNewGame() { start(game, &HiddenWordsGame::StartNewGame); }

void frm_HIDDENW::CheckSelectedLetter(const QString& letter)
{
    step([this, &letter] { game.CheckSelectedLetter(letter); });
}

void frm_HIDDENW::imgCLOSE_Click()
{
    // The stop flag goes up before the base close runs, so anything that checks Stopped while the
    // page closes sees it set.
    shell::setStopFlag(true);
    GamePage::imgCLOSE_Click();
}

void frm_HIDDENW::drawState()
{
    drawLetterState();
    ShowOnOneLine(lblWORDHIDDEN, game.wordHiddenCaption());
    ShowOnOneLine(lblSOFAR, game.soFarCaption());
    lblSCORE->setCaption(game.scoreCaption());
    picSCALE->setBackColor(game.scaleColor());
    // All kCount keys take the same enabled state from the game.
    for (int i = 0; i < games::LetterKeys::kCount; ++i)
        pneCHARS.SetEnabled(i, game.keysEnabled());
}

void frm_HIDDENW::PlayLetter(const QString& letter)
{
    // Each letter's recording is found by LetterSoundPath and played through the shared audio
    // functions.
    fcn_AUDIO::PlayAudioFile(fcn_AUDIO::LetterSoundPath(letter));
}

void frm_HIDDENW::SetStop(bool stop) { shell::setStopFlag(stop); }

bool frm_HIDDENW::Stopped() const { return shell::stopFlag(); }
