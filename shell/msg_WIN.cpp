#include "shell/msg_WIN.h"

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

QPixmap msg_WIN::defaultPicture() { return QPixmap(QStringLiteral(":/art/congrats.png")); }

msg_WIN::msg_WIN()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(forms::px(7500), forms::px(6900));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, forms::toQColor(kButtonFace));
    setPalette(pal);

    shpBAND = new forms::Shape(this);
    place(shpBAND, -90, -90, 7935, 825);
    shpBAND->setFill(kBandFill);
    shpBAND->setBorder(kBandBorder, 3);

    lablGamesmsg_WIN = new forms::Label(this);
    place(lablGamesmsg_WIN, 180, 120, 1005, 465);
    QFont games = forms::makeFont(QStringLiteral("Trebuchet MS"), 15.75, true);
    games.setItalic(true);
    lablGamesmsg_WIN->setFont(games);
    lablGamesmsg_WIN->setForeColor(forms::RGB(255, 255, 255));
    lablGamesmsg_WIN->setWordWrap(false);
    lablGamesmsg_WIN->setCaption(QStringLiteral("Games"));
    // The stand-in face runs wider than the one the band was laid out for; never clip the word.
    lablGamesmsg_WIN->resize(qMax(lablGamesmsg_WIN->width(), lablGamesmsg_WIN->sizeHint().width()),
        lablGamesmsg_WIN->height());

    lblWellDoneYouFound = new forms::Label(this);
    place(lblWellDoneYouFound, 90, 990, 7395, 915);
    lblWellDoneYouFound->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 12, true));
    lblWellDoneYouFound->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblWellDoneYouFound->setTextFormat(Qt::PlainText); // words come from file names
    lblWellDoneYouFound->setCaption(QStringLiteral("Well done. You found"));

    shpBORDER = new forms::Shape(this);
    place(shpBORDER, 1260, 1980, 4875, 3795);
    shpBORDER->setFill(kBandFill);
    shpBORDER->setBorder(0, 1);

    picMAIN = new forms::PictureBox(this);
    place(picMAIN, 1440, 2160, 4530, 3450);
    picMAIN->setBackColor(kBandFill); // any margin around the picture joins its frame
    picMAIN->setPicture(defaultPicture());

    cmdClosemsg_WIN = new QPushButton(QStringLiteral("&Close"), this);
    place(cmdClosemsg_WIN, 2610, 6030, 2175, 465);
    cmdClosemsg_WIN->setFont(forms::makeFont(QStringLiteral("Tahoma"), 9));
    cmdClosemsg_WIN->setDefault(true);

    // Below the visible area: reachable only from code, as the picture's and the button's twins.
    imgPLAY = new forms::Image(this);
    place(imgPLAY, 1440, 7200, 480, 480);
    imgCLOSE = new forms::Image(this);
    place(imgCLOSE, 2160, 7200, 480, 480);

    for (forms::Image* clickable : { static_cast<forms::Image*>(picMAIN), imgPLAY, imgCLOSE }) {
        clickable->setCursor(Qt::PointingHandCursor);
        connect(clickable, &forms::Image::MouseMove, this, [] { mod_MAIN::ShowPointerHand(); });
    }
    connect(picMAIN, &forms::Image::Click, this, &msg_WIN::picMAIN_Click);
    connect(imgPLAY, &forms::Image::Click, this, &msg_WIN::imgPLAY_Click);
    connect(imgCLOSE, &forms::Image::Click, this, &msg_WIN::imgCLOSE_Click);
    connect(cmdClosemsg_WIN, &QPushButton::clicked, this, &msg_WIN::cmdClosemsg_WIN_Click);
}

void msg_WIN::Form_MouseMove() { mod_MAIN::FormDrag(this); }

void msg_WIN::picMAIN_Click() { fcn_AUDIO::PlayAudioFile(picMAIN->Tag); }

void msg_WIN::imgPLAY_Click() { fcn_AUDIO::PlayAudioFile(picMAIN->Tag); }

void msg_WIN::cmdClosemsg_WIN_Click()
{
    fcn_AUDIO::PlayClickButton();
    shell::unloadForm(this);
}

void msg_WIN::imgCLOSE_Click() { cmdClosemsg_WIN_Click(); }

void msg_WIN::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager (there is no title bar, but a key can still ask): unload, so
    // that the next message starts from the layout again.
    event->accept();
    shell::unloadForm(this);
}
