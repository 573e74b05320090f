/*
 * Builds the game menu for the current subject and wires it to the frame's score labels. Six image
 * areas, placed from a table of twip rectangles, pass their index to a click handler and to a
 * pointer handler. A click opens that game with the title as its subject. Pointing at an area
 * moves a green selection frame onto it, and pointing at the form itself hides the frame. On each
 * activation the menu shows the frame's score labels, goes through SECTIONCLICK with the current
 * subject and reads that subject's stored high score.
 */
#include "shell/frm_MENUSUB.h"

#include "platform/forms/Units.h"
#include "shell/GameOpening.h"
#include "shell/Windows.h"
#include "shell/clsm_REG.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"

using forms::place;
using namespace mod_MAIN;

frm_MENUSUB::frm_MENUSUB()
{
    setPicture(QPixmap(QStringLiteral(":/art/menu_background.png")));

    lblTITLE = new forms::Label(this);
    place(lblTITLE, 4500, 1350, 6405, 915);
    lblTITLE->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 24, true));
    lblTITLE->setForeColor(0x000000FF);
    lblTITLE->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTITLE->setWordWrap(false);

    // Rectangles in twips, in index order: the three at top 2300 are indices 0, 2 and 4, and the
    // three at 5160 are 1, 3 and 5.
    struct Area {
        int left, top, width, height;
    };
    constexpr std::array<Area, 6> areas { { { 1800, 2300, 3255, 2535 }, { 1800, 5160, 3165, 2535 },
        { 6030, 2300, 3255, 2535 }, { 6030, 5160, 3255, 2535 }, { 10350, 2300, 3255, 2535 },
        { 10260, 5160, 3435, 2535 } } };

    // The selection frame keeps the first area's size; only its corner follows the pointer.
    shpSELECT = new forms::Shape(this);
    place(shpSELECT, areas[0].left, areas[0].top, 3255, 2535);
    shpSELECT->setBorder(0x0000FF00, 3);
    shpSELECT->setTransparentFill();
    shpSELECT->hide();

    for (int i = 0; i < 6; ++i) {
        const Area& a = areas[std::size_t(i)];
        auto* area = new forms::Image(this, i);
        place(area, a.left, a.top, a.width, a.height);
        area->setCursor(Qt::PointingHandCursor);
        connect(area, &forms::Image::Click, this, &frm_MENUSUB::lblSubject_Click);
        connect(area, &forms::Image::MouseMove, this, &frm_MENUSUB::lblSubject_MouseMove);
        lblSubject[std::size_t(i)] = area;
    }
    // Raised because the areas, created after it, would otherwise stack above it.
    shpSELECT->raise();

    cmdOPTIONS = new QPushButton(this);
    place(cmdOPTIONS, 16110, 1440, 2085, 555);
    cmdOPTIONS->setIcon(QPixmap(QStringLiteral(":/art/settings_button.png")));
    cmdOPTIONS->setIconSize(cmdOPTIONS->size());
    cmdOPTIONS->setFlat(true);
    cmdOPTIONS->setFocusPolicy(Qt::NoFocus);
    connect(cmdOPTIONS, &QPushButton::clicked, this, [] { shell::showSettings(); });

    imgWEB = shell::createWebImage(this);
}

void frm_MENUSUB::Form_Activate()
{
    Tag = lblTITLE->Caption();
    mdi_MAIN* main = forms::load<mdi_MAIN>();
    main->lablSCOREHIGH->setVisible(true);
    main->lablSCORE->setVisible(true);
    main->SECTIONCLICK(strSUBJECT);
    // With no registry object, or no stored value, the high score reads "0".
    main->lablSCOREHIGH->Tag = cls_REG
        ? cls_REG->RegLoad(HKCU, DetailsKey(), HighScoreValueName(strSUBJECT), QStringLiteral("0"))
        : QStringLiteral("0");
    main->lablSCOREHIGH->setCaption(
        QStringLiteral("High Score: ") + main->lablSCOREHIGH->Tag + QStringLiteral(" points"));
}

void frm_MENUSUB::lblSubject_Click(int Index)
{
    if (Index < 0 || Index >= 6)
        return;
    fcn_AUDIO::PlayClickButton();
    shell::openGame(Index, lblTITLE->Caption());
}

void frm_MENUSUB::lblSubject_MouseMove(int Index)
{
    if (Index < 0 || Index >= 6)
        return;
    const QPoint corner = lblSubject[std::size_t(Index)]->pos();
    // Moved and shown only when needed, as this runs for every pointer move over the area.
    if (shpSELECT->pos() != corner)
        shpSELECT->move(corner);
    if (!shpSELECT->isVisible())
        shpSELECT->show();
    ShowPointerHand();
}

void frm_MENUSUB::Form_MouseMove() { shpSELECT->hide(); }
