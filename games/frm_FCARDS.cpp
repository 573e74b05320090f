/*
 * Builds the flash-card window on DeckPage and routes its controls to FlashCardsGame. The
 * constructor lays out the framed card, the word side (picfraCARD with its labels, an overlay
 * image, and the Yes and No panes), the select pane, the play image and hidden back, next and turn
 * buttons. Each click runs the matching game member through step. Form_Activate sets the pane
 * captions before the game's own activation, and drawState reads the game's view so that only one
 * card side shows at a time.
 */
#include "games/frm_FCARDS.h"

#include "games/PaneDriver.h"
#include "platform/forms/Units.h"
#include "shell/GameOpening.h"

using forms::place;
using games::FlashCardsGame;

namespace {
// A namespace-scope object, so it is constructed before main runs, with game number 2 and the
// page's name.
const shell::GameRegistration registration(
    shell::gamePage<frm_FCARDS>(2, QStringLiteral("frm_FCARDS")));

constexpr forms::OLE_COLOR kGreen = 0x0043BD6E;
constexpr forms::OLE_COLOR kPaneBack = 0x8000000F;

// Makes a centred green label in Comic Sans MS on parent, placed from the rectangle's four values,
// so a rectangle is relative to whichever parent is passed.
forms::Label* greenLabel(QWidget* parent, const QRect& twips, double points)
{
    auto* label = new forms::Label(parent);
    place(label, twips.x(), twips.y(), twips.width(), twips.height());
    label->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), points, true));
    label->setForeColor(kGreen);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
}

frm_FCARDS::frm_FCARDS()
    : games::DeckPage(2, QStringLiteral("game_background_2"), QStringLiteral("Animals"),
        QStringLiteral("word quiz"), 20.25)
    , game(*this, flbPICTURES)
{
    // The deck has no handlers: its thumbnails only show what Back and Next step through.
    lblFlashCards = gameTitle;
    // Both names point at the base page's labels rather than at new ones, so drawing through
    // either changes the same control.
    lblAnimals = subjectLabel;

    Label1 = greenLabel(this, QRect(3885, 1470, 7590, 720), 21.75);
    Label1->setCaption(FlashCardsGame::kQuestion);

    // A coloured frame on the board around the card.
    shpCOLORBOARD = new forms::Shape(this);
    place(shpCOLORBOARD, 5355, 2175, 4665, 3585);
    shpCOLORBOARD->setBorder(kGreen, 3);

    // The word side: the word, the question and "Yes" and "No", over the same place as picMAIN.
    picfraCARD = new forms::PictureBox(this);
    place(picfraCARD, 5430, 2250, 4515, 3435);
    picfraCARD->setBackColor(0x00004000);
    ShowsHand(picfraCARD);
    picfraCARD->hide();
    // Children of picfraCARD are placed relative to it: x 0 and width 4515 span the whole card.
    lblYellowBalloons = greenLabel(picfraCARD, QRect(0, 300, 4515, 750), 27.75);
    lblYellowBalloons->setCaption(QStringLiteral("Yellow Balloons"));
    lablCORRECT = greenLabel(picfraCARD, QRect(0, 1350, 4515, 450), 15.75);
    lablCORRECT->setCaption(QStringLiteral("Were you correct?"));
    // Over the word and the question: on the word side only "Yes" and "No" take clicks.
    imgCARD = new forms::Image(picfraCARD);
    // Set from the frame's own rect at build time; drawState later resizes it to picMAIN's size
    // whenever the word side shows.
    imgCARD->setGeometry(picfraCARD->rect());
    Pane1 = games::CreatePane(
        picfraCARD, QStringLiteral("Pane1"), QRect(600, 2250, 1500, 720), kPaneBack, QString());
    Pane2 = games::CreatePane(
        picfraCARD, QStringLiteral("Pane2"), QRect(2415, 2250, 1500, 720), kPaneBack, QString());
    // Wires a pane's Click to a game member; a null pane from CreatePane is left unwired instead
    // of dereferenced.
    const auto onClick = [this](com::HostedControl* pane, void (FlashCardsGame::*run)()) {
        if (pane)
            pane->onEvent(QStringLiteral("Click"), this,
                [this, run](int, com::Arguments&) { step([this, run] { (game.*run)(); }); });
    };
    onClick(Pane1, &FlashCardsGame::Pane1_Click);
    onClick(Pane2, &FlashCardsGame::Pane2_Click);
    connect(picfraCARD, &forms::Image::Click, this,
        [this] { step([this] { game.picfraCARD_Click(); }); });
    connect(lblYellowBalloons, &forms::Label::Click, this,
        [this] { step([this] { game.lblYellowBalloons_Click(); }); });

    pneSELECT = games::CreatePane(
        this, QStringLiteral("pneSELECT"), QRect(6555, 5850, 2250, 720), kPaneBack, QString());
    onClick(pneSELECT, &FlashCardsGame::pneSELECT_Click);

    imgPLAY = new forms::Image(this);
    place(imgPLAY, 9000, 5850, 750, 750);
    ShowsHand(imgPLAY);
    connect(
        imgPLAY, &forms::Image::Click, this, [this] { step([this] { game.imgPLAY_Click(); }); });

    // A second set of back, forward and turn buttons, never shown.
    const auto hiddenButton = [this](int left) {
        auto* box = new forms::PictureBox(this);
        // A top of -1200 sets them above the form, and hidden widgets get no clicks, yet they stay
        // wired to the same handlers.
        place(box, left, -1200, 900, 900);
        box->hide();
        return box;
    };
    cmdBACK = hiddenButton(5430);
    cmdNEXT = hiddenButton(6630);
    cmdPICBTN = hiddenButton(7830);
    // The visible arrow and its hidden twin share one handler; the cast gives the initializer list
    // a single element type.
    for (forms::Image* back : { imgPREV, static_cast<forms::Image*>(cmdBACK) })
        connect(
            back, &forms::Image::Click, this, [this] { step([this] { game.imgPREV_Click(); }); });
    for (forms::Image* next : { imgNEXT, static_cast<forms::Image*>(cmdNEXT) })
        connect(
            next, &forms::Image::Click, this, [this] { step([this] { game.imgNEXT_Click(); }); });
    // The hidden turn button does the same as clicking the word side.
    connect(cmdPICBTN, &forms::Image::Click, this,
        [this] { step([this] { game.picfraCARD_Click(); }); });

    // A frame around the level bar.
    shpBORDER = new forms::Shape(this);
    place(shpBORDER, 11745, 4755, 645, 1635);
    shpBORDER->setBorder(0x00603D0D, 2);
}

void frm_FCARDS::LoadPictureList() { start(game, &FlashCardsGame::LoadPictureList); }

void frm_FCARDS::Form_Activate()
{
    // The base activation runs first; the captions are set again on each activation before the
    // game receives the options.
    GamePage::Form_Activate();
    games::SetPaneCaption(Pane1, QStringLiteral("Yes"));
    games::SetPaneCaption(Pane2, QStringLiteral("No"));
    games::SetPaneCaption(pneSELECT, QStringLiteral("Show the word"));
    step([this] { game.Form_Activate(gameOptions()); });
}

void frm_FCARDS::drawState()
{
    const FlashCardsGame::View& view = game.view();
    drawDeckState(game.deck(), view.picture, view.run);
    ShowOnOneLine(lblYellowBalloons, view.word);
    // The overlay is resized only when the word side shows, so it matches the picture area it
    // stands in for.
    if (!view.pictureSide)
        imgCARD->resize(picMAIN->size());
    // The picture and the word side always take opposite visibility from the same flag.
    picMAIN->setVisible(view.pictureSide);
    picfraCARD->setVisible(!view.pictureSide);
    // Yes, No and their question share one flag, so they appear and vanish together.
    games::SetPaneVisible(Pane1, view.answersShown);
    games::SetPaneVisible(Pane2, view.answersShown);
    lablCORRECT->setVisible(view.answersShown);
    games::SetPaneVisible(pneSELECT, view.selectShown);
    ShowOnOneLine(Label1, view.question);
}
