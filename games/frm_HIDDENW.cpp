#include "games/frm_HIDDENW.h"

#include "platform/forms/Units.h"
#include "shell/GameOpening.h"
#include "shell/Windows.h"
#include "shell/fcn_AUDIO.h"

#include <QMouseEvent>
#include <QPointer>

using forms::place;
using games::HiddenWordsGame;

namespace {
const shell::GameRegistration registration(
    shell::gamePage<frm_HIDDENW>(5, QStringLiteral("frm_HIDDENW")));

// The scale: its box and the inner height its cover moves down a tenth of per miss.
constexpr double kWordPoints = 36, kSoFarPoints = 21.75;
constexpr int kScaleLeft = 14490, kScaleTop = 5970, kScaleWidth = 465, kScaleHeight = 1455;

}

frm_HIDDENW::frm_HIDDENW()
    : games::GamePage(5, QStringLiteral(":/art/game_background_5.png"))
    , pneCHARS(this)
    , game(*this, flbPICTURES, kScaleHeight)
{
    lblAnimalsfrm_HIDDENW = createSubjectLabel(QStringLiteral("Animals"));

    // The board behind the word and the letters chosen, and the frame around the picture.
    shpCOLORBOARD = new forms::Shape(this);
    place(shpCOLORBOARD, 3930, 5145, 7500, 1905);
    shpCOLORBOARD->setFill(0xE6FBFF);
    shpCOLORBOARD->setBorder(0x00603D0D, 2);
    const games::WordPicture picture = games::CreateWordPicture(this);
    picMAIN = picture.picMAIN;
    shpBORDER = picture.shpBORDER;
    connect(picMAIN, &forms::Image::Click, this, &frm_HIDDENW::picMAIN_Click);

    lblWORDHIDDEN = new forms::Label(this);
    place(lblWORDHIDDEN, 3990, 5175, 7380, 840);
    lblWORDHIDDEN->setTextFormat(Qt::PlainText);
    lblWORDHIDDEN->setWordWrap(false);
    lblWORDHIDDEN->setAlignment(Qt::AlignCenter);
    lblWORDHIDDEN->setForeColor(0xA55300);
    lblWORDHIDDEN->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), kWordPoints));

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
    lblSOFAR->setFont(forms::makeFont(QStringLiteral("Tahoma"), kSoFarPoints));

    lblHiddenWords = games::CreateGameTitle(
        this, QStringLiteral("hidden words"), QRect(11535, 6210, 2790, 540));

    lblSCORE = createScoreLabel(12000, 6930, 1500, 450);
    lblSCORE->setCaption(QStringLiteral("10/10"));

    bar = createLevelBar(kScaleLeft, kScaleTop, kScaleWidth, kScaleHeight,
        HiddenWordsGame::kScaleColors[0], 645, 1545, 0xFFFFFF, 0x404040);
    picSCALE = bar.picSCALE;
    shpLEVEL = bar.shpLEVEL;
    picSCALE->setBorder(true);
    bar.setLevelTop(HiddenWordsGame::kCoverTop);

    cmdPICBTN = games::CreatePictureButton(this, QStringLiteral("button_hint"),
        QStringLiteral("Hear the first hidden letter"), QRect(300, 6480, 1650, 840));
    connect(cmdPICBTN, &forms::Image::Click, this, &frm_HIDDENW::cmdPICBTN_Click);
    cmdPASS = games::CreatePictureButton(this, QStringLiteral("button_skip"),
        QStringLiteral("Another word"), QRect(2175, 6480, 1650, 840));
    connect(cmdPASS, &forms::Image::Click, this, &frm_HIDDENW::cmdPASS_Click);

    pneCHARS.OnClick(this, [this](int index) { pneCHARS_Click(index); });
    pneCHARS.Raise();
}

void frm_HIDDENW::Form_Load() { pneCHARS.SetCaptions(); }

void frm_HIDDENW::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        game.Form_Click();
    GamePage::mouseReleaseEvent(event);
}

void frm_HIDDENW::StartNewGame()
{
    game.StartNewGame(gameOptions());
    drawState();
}

void frm_HIDDENW::CheckSelectedLetter(const QString& letter)
{
    QPointer<frm_HIDDENW> self(this);
    game.CheckSelectedLetter(letter);
    if (self)
        drawState();
}

void frm_HIDDENW::imgCLOSE_Click()
{
    shell::setStopFlag(true);
    GamePage::imgCLOSE_Click();
}

void frm_HIDDENW::pneCHARS_Click(int Index)
{
    QPointer<frm_HIDDENW> self(this);
    game.pneCHARS_Click(Index, pneCHARS.Caption(Index));
    if (self)
        drawState();
}

void frm_HIDDENW::cmdPICBTN_Click()
{
    game.cmdPICBTN_Click();
    drawState();
}

void frm_HIDDENW::cmdPASS_Click()
{
    game.cmdPASS_Click(gameOptions());
    drawState();
}

void frm_HIDDENW::picMAIN_Click() { game.picMAIN_Click(); }

void frm_HIDDENW::drawState()
{
    if (picMAIN->Picture().cacheKey() != game.picture().cacheKey())
        picMAIN->setPicture(game.picture());
    ShowOnOneLine(lblWORDHIDDEN, game.wordHiddenCaption(), kWordPoints);
    ShowOnOneLine(lblSOFAR, game.soFarCaption(), kSoFarPoints);
    lblSCORE->setCaption(game.scoreCaption());
    picSCALE->setBackColor(game.scaleColor());
    bar.setLevelTop(game.levelTop());
    for (int i = 0; i < games::LetterKeys::kCount; ++i) {
        pneCHARS.SetVisible(i, game.keyVisible(i));
        pneCHARS.SetEnabled(i, game.keysEnabled());
    }
}

QPixmap frm_HIDDENW::LoadPicture(const QString& path) { return games::LoadWordPicture(path); }

void frm_HIDDENW::Play(Effect effect)
{
    drawState();
    games::PlayEffect(effect);
}

void frm_HIDDENW::PlayRecording(const QString& path) { fcn_AUDIO::PlayAudioFile(path); }

void frm_HIDDENW::PlayLetter(const QString& letter)
{
    fcn_AUDIO::PlayAudioFile(fcn_AUDIO::LetterSoundPath(letter));
}

void frm_HIDDENW::PlayLetters(const QString& word)
{
    drawState();
    fcn_AUDIO::PlayLetters(word);
}

bool frm_HIDDENW::ShowWord(const QString& head, const QString& text, const QString& word)
{
    drawState();
    return showWinMessage(picMAIN, head, text, word);
}

bool frm_HIDDENW::ShowCongratulations(const QString& head, const QString& text)
{
    drawState();
    return showCongratulations(head, text, QString(), QString());
}

void frm_HIDDENW::AddPoints(long points) { shell::increaseScore(points); }

void frm_HIDDENW::SetStop(bool stop) { shell::setStopFlag(stop); }

bool frm_HIDDENW::Stopped() const { return shell::stopFlag(); }

void frm_HIDDENW::SetCurrentWord(const QString& word) { shell::setCurrentWord(word); }
