#include "games/frm_MIXEDUP.h"

#include "games/PaneDriver.h"
#include "platform/forms/Units.h"
#include "shell/GameOpening.h"
#include "shell/fcn_AUDIO.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <functional>

using forms::place;
using games::MixedUpGame;

namespace {
const shell::GameRegistration registration(
    shell::gamePage<frm_MIXEDUP>(6, QStringLiteral("frm_MIXEDUP")));

// The level bar: its box and the inner height its cover moves up a tenth of per right word.
constexpr int kScaleLeft = 10500, kScaleTop = 1800, kScaleWidth = 555, kScaleHeight = 1545;

// The text box judges the word once per press of Enter: not on a held key's repeats, and not on
// the release of an Enter that closed a message over it.
class WordBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> enter;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            if (!event->isAutoRepeat() && enter)
                enter();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};
}

frm_MIXEDUP::frm_MIXEDUP()
    : games::LetterPage(6, QStringLiteral("game_background_6"),
        { QRect(3930, 5085, 7500, 2235), QRect(3990, 5100, 7380, 1000), 27.75,
            QStringLiteral("mixed up words"), QRect(11535, 6210, 3525, 600),
            QStringLiteral("button_spell"), QStringLiteral("Spell the word") })
    , game(*this, flbPICTURES, kScaleHeight)
{
    lblAnimalsfrm_MIXEDUP = subjectLabel;
    // The board holds the mixed-up word and the text box.
    lblSCRAMBLED = wordLabel;
    lblMixedUpWords = gameTitle;

    auto* box = new WordBox(this);
    place(box, 4140, 6240, 5640, 990);
    box->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 36));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, forms::toQColor(0x0040C0));
    box->setPalette(palette);
    box->enter = [this] { txtUNSCRAMBLED_Enter(); };
    txtUNSCRAMBLED = box;
    // The child types at once.
    txtUNSCRAMBLED->setFocus();

    pneSELECT = games::CreatePane(
        this, QStringLiteral("pneSELECT"), QRect(9900, 6285, 1380, 900), 0x8000000F, QString());
    if (pneSELECT)
        pneSELECT->onEvent(
            QStringLiteral("Click"), this, [this](int, com::Arguments&) { pneSELECT_Click(); });

    bar = createLevelBar(kScaleLeft, kScaleTop, kScaleWidth, kScaleHeight, 0xB35115, 645,
        kScaleHeight, 0xF1F1F1, 0xFFFFFF);
    picSCALE = bar.picSCALE;
    shpLEVEL = bar.shpLEVEL;
    lblScorefrm_MIXEDUP = createScoreLabel(10335, 3465, 900, 405);

    pneCHARS.Raise();
}

void frm_MIXEDUP::Form_Load()
{
    games::SetPaneCaption(pneSELECT, QStringLiteral("Check"));
    pneCHARS.SetCaptions();
    game.Form_Load(gameOptions());
    lblSCRAMBLED->resize(lblSCRAMBLED->width(), forms::px(1125));
    drawState();
}

void frm_MIXEDUP::StartNewGame() { start(game, &MixedUpGame::StartNewGame); }

void frm_MIXEDUP::NextWord() { start(game, &MixedUpGame::NextWord); }

void frm_MIXEDUP::pneSELECT_Click()
{
    step([this] { game.Check(txtUNSCRAMBLED->text()); });
}

void frm_MIXEDUP::txtUNSCRAMBLED_Enter() { pneSELECT_Click(); }

void frm_MIXEDUP::drawState()
{
    drawLetterState();
    ShowOnOneLine(lblSCRAMBLED, game.scrambledCaption());
    lblSCRAMBLED->Tag = game.scrambledTag();
    lblScorefrm_MIXEDUP->setCaption(game.scoreCaption());
}

bool frm_MIXEDUP::SpellLetter(const QString& letter)
{
    QPointer<frm_MIXEDUP> self(this);
    fcn_AUDIO::PlayAudioFile(fcn_AUDIO::LetterSoundPath(letter));
    if (!self || self->isUnloading())
        return false;
    // The letter sounds for a moment (the whole of a shorter one) before the next cuts it off;
    // paints and timers go on, the child's clicks and keys wait until the word has been spelt.
    fcn_AUDIO::HoldWhileRecordingPlays(kSpellPauseMs);
    return self && !self->isUnloading();
}

void frm_MIXEDUP::ClearTyped() { txtUNSCRAMBLED->clear(); }

void frm_MIXEDUP::TypeLetter(const QString& letter) { txtUNSCRAMBLED->insert(letter); }
