#include "shell/msg_LOSE.h"

#include "platform/forms/Units.h"
#include "shell/Windows.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mod_MAIN.h"

#include <QCloseEvent>

using forms::place;

namespace {
constexpr forms::OLE_COLOR kBandFill = 0x00BB8C2D;
constexpr forms::OLE_COLOR kBandBorder = 0x00603D0D;
constexpr forms::OLE_COLOR kButtonFace = 0x8000000F;
}

msg_LOSE::msg_LOSE()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(forms::px(10725), forms::px(7125));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, forms::toQColor(kButtonFace));
    setPalette(pal);

    shpBAND = new forms::Shape(this);
    place(shpBAND, -90, -90, 11355, 915);
    shpBAND->setFill(kBandFill);
    shpBAND->setBorder(kBandBorder, 3);

    lablGames = new forms::Label(this);
    place(lablGames, 240, 120, 1005, 405);
    QFont games = forms::makeFont(QStringLiteral("Trebuchet MS"), 15.75, true);
    games.setItalic(true);
    lablGames->setFont(games);
    lablGames->setForeColor(forms::RGB(255, 255, 255));
    lablGames->setWordWrap(false);
    lablGames->setCaption(QStringLiteral("Games"));
    // The stand-in face runs wider than the one the band was laid out for; never clip the word.
    lablGames->resize(qMax(lablGames->width(), lablGames->sizeHint().width()), lablGames->height());

    lblSorryYouFound = new forms::Label(this);
    place(lblSorryYouFound, 90, 990, 10455, 1095);
    lblSorryYouFound->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 15.75, true));
    lblSorryYouFound->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblSorryYouFound->setTextFormat(Qt::PlainText); // words come from file names
    lblSorryYouFound->setCaption(QStringLiteral("Sorry, you found"));

    // Each frame lies behind its picture, so a blue margin shows around it.
    shpBORDER = new forms::Shape(this);
    place(shpBORDER, 270, 2160, 4875, 3705);
    shpBORDER2 = new forms::Shape(this);
    place(shpBORDER2, 5535, 2160, 4875, 3705);
    for (forms::Shape* frame : { shpBORDER, shpBORDER2 }) {
        frame->setFill(kBandFill);
        frame->setBorder(0, 1);
    }

    picMAIN = new forms::PictureBox(this);
    place(picMAIN, 450, 2295, 4515, 3390);
    picMAIN2 = new forms::PictureBox(this);
    place(picMAIN2, 5715, 2295, 4515, 3390);
    for (forms::PictureBox* pic : { picMAIN, picMAIN2 })
        pic->setBackColor(kBandFill); // any margin around the picture joins its frame

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    place(cmdClose, 4140, 6300, 2445, 465);
    cmdClose->setFont(forms::makeFont(QStringLiteral("Tahoma"), 9));
    cmdClose->setDefault(true);

    // Below the visible area: reachable only from code, as the pictures' and the button's twins.
    imgPLAY = new forms::Image(this);
    place(imgPLAY, 450, 7400, 480, 480);
    imgPLAY2 = new forms::Image(this);
    place(imgPLAY2, 5715, 7400, 480, 480);
    imgCLOSE = new forms::Image(this);
    place(imgCLOSE, 4140, 7400, 480, 480);

    for (forms::Image* clickable : { static_cast<forms::Image*>(picMAIN),
             static_cast<forms::Image*>(picMAIN2), imgPLAY, imgPLAY2, imgCLOSE }) {
        clickable->setCursor(Qt::PointingHandCursor);
        connect(clickable, &forms::Image::MouseMove, this, [] { mod_MAIN::ShowPointerHand(); });
    }
    connect(picMAIN, &forms::Image::Click, this, &msg_LOSE::picMAIN_Click);
    connect(picMAIN2, &forms::Image::Click, this, &msg_LOSE::picMAIN2_Click);
    connect(imgPLAY, &forms::Image::Click, this, &msg_LOSE::imgPLAY_Click);
    connect(imgPLAY2, &forms::Image::Click, this, &msg_LOSE::imgPLAY2_Click);
    connect(imgCLOSE, &forms::Image::Click, this, &msg_LOSE::imgCLOSE_Click);
    connect(cmdClose, &QPushButton::clicked, this, &msg_LOSE::cmdClose_Click);
}

void msg_LOSE::Form_MouseMove() { mod_MAIN::FormDrag(this); }

void msg_LOSE::picMAIN_Click() { fcn_AUDIO::PlayAudioFile(picMAIN->Tag); }

void msg_LOSE::picMAIN2_Click() { fcn_AUDIO::PlayAudioFile(picMAIN2->Tag); }

void msg_LOSE::imgPLAY_Click() { fcn_AUDIO::PlayAudioFile(picMAIN->Tag); }

void msg_LOSE::imgPLAY2_Click() { fcn_AUDIO::PlayAudioFile(picMAIN2->Tag); }

void msg_LOSE::cmdClose_Click()
{
    fcn_AUDIO::PlayClickButton();
    shell::unloadForm(this);
}

void msg_LOSE::imgCLOSE_Click() { cmdClose_Click(); }

void msg_LOSE::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager: unload, so that the next message starts from the layout.
    event->accept();
    shell::unloadForm(this);
}
