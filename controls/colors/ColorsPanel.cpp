// Colors: the drop-down panel. Opening and closing it, its size and place, its painting, its mouse
// and keyboard handlers, the "More colors" dialog and the handler of the hover timer.
#include "controls/colors/Colors.h"

#include "controls/base/clsm_TIMER.h"
#include "controls/base/mod_LIBRARY.h"
#include "platform/basic/Basic.h"
#include "platform/forms/Input.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QColorDialog>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

namespace cvocx {

using colors::COLORCELL;
using mod_LIBRARY::BlendColor;

namespace {
    // The colour the "More colors" dialog starts from.
    constexpr forms::OLE_COLOR kDialogStart = 0xFFFFFF;
    constexpr int TPPX = forms::kTwipsPerPixel;
    constexpr int TPPY = forms::kTwipsPerPixel;

    // A box as the line-box operation draws it: the outline on its first and last rows and
    // columns, the inside filled; x2 and y2 lie one past it.
    void Box(QPainter& p, int x1, int y1, int x2, int y2, const QColor& outline, const QColor& fill)
    {
        if (x2 <= x1 || y2 <= y1)
            return;
        p.fillRect(x1, y1, x2 - x1, y2 - y1, outline);
        if (x2 - x1 > 2 && y2 - y1 > 2)
            p.fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2, fill);
    }

    int RoundPx(double pixels) { return basic::RoundHalfEven(pixels); }
}

namespace colorsdetail {

    // The panel window: a popup that forwards what it receives to the control's handlers. It
    // holds the mouse while open, so a press outside it comes here too, outside its rectangle.
    class DropDownPanel : public QWidget {
    public:
        explicit DropDownPanel(Colors& owner)
            : QWidget(&owner, Qt::Popup | Qt::FramelessWindowHint)
            , owner(owner)
        {
            setObjectName(QStringLiteral("picDROPDOWNPANEL"));
            // A press outside closes the panel and goes nowhere else, not to the button below.
            setAttribute(Qt::WA_NoMouseReplay);
            setMouseTracking(true);
            setFocusPolicy(Qt::StrongFocus);
        }

        // Set while HidePopUp hides the panel; any other hiding is a loss of the focus.
        bool hiding = false;

        // Whatever shows the panel, its parts are there first.
        void setVisible(bool visible) override
        {
            if (visible)
                owner.buildPanelParts();
            QWidget::setVisible(visible);
        }

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            owner.picDROPDOWNPANEL_Paint(p);
        }
        void mousePressEvent(QMouseEvent* e) override
        {
            owner.picDROPDOWNPANEL_MouseDown(std::int16_t(forms::ButtonState(e->button())),
                std::int16_t(forms::ShiftState(e->modifiers())), float(e->position().x()),
                float(e->position().y()));
        }
        void mouseMoveEvent(QMouseEvent* e) override
        {
            owner.picDROPDOWNPANEL_MouseMove(std::int16_t(forms::ButtonState(e->buttons())),
                std::int16_t(forms::ShiftState(e->modifiers())), float(e->position().x()),
                float(e->position().y()));
        }
        void mouseReleaseEvent(QMouseEvent* e) override
        {
            owner.picDROPDOWNPANEL_MouseUp(std::int16_t(forms::ButtonState(e->button())),
                std::int16_t(forms::ShiftState(e->modifiers())), float(e->position().x()),
                float(e->position().y()));
        }
        void mouseDoubleClickEvent(QMouseEvent*) override { }
        // Only typed characters reach the handler; Escape and the arrows don't close the panel.
        void keyPressEvent(QKeyEvent* e) override
        {
            if (const int ascii = forms::KeyAscii(*e))
                owner.picDROPDOWNPANEL_KeyPress(std::int16_t(ascii));
        }
        void keyReleaseEvent(QKeyEvent*) override { }
        // Tab and Shift+Tab are the keyboard's way out: the panel loses the focus, which closes
        // it and gives the focus back to the button, and the focus moves on from there.
        bool focusNextPrevChild(bool next) override
        {
            owner.picDROPDOWNPANEL_LostFocus();
            return owner.focusNextPrevChild(next);
        }
        void focusOutEvent(QFocusEvent* e) override
        {
            if (!hiding && isVisible() && e->reason() != Qt::PopupFocusReason)
                owner.picDROPDOWNPANEL_LostFocus();
        }
        void hideEvent(QHideEvent*) override
        {
            if (!hiding)
                owner.picDROPDOWNPANEL_LostFocus();
        }

    private:
        Colors& owner;
    };

} // namespace colorsdetail

void Colors::buildPanel()
{
    picDROPDOWNPANEL = new colorsdetail::DropDownPanel(*this);
    picDROPDOWNPANEL->resize(200, 40);
}

void Colors::buildPanelParts()
{
    if (lblCUSTOM1)
        return;
    // Everything inside lets the mouse through to the panel's own handlers.
    auto* sep = new QFrame(picDROPDOWNPANEL);
    sep->setFrameShape(QFrame::HLine);
    sep->setFrameShadow(QFrame::Sunken);
    sep->setAttribute(Qt::WA_TransparentForMouseEvents);
    sep->setObjectName(QStringLiteral("picfraSEPBAR"));
    picfraSEPBAR = sep;
    setBack(picfraSEPBAR, kMenu);

    lblCUSTOM1 = new forms::PictureBox(picDROPDOWNPANEL);
    lblCUSTOM1->setObjectName(QStringLiteral("lblCUSTOM1"));
    lblCUSTOM1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblCUSTOM1->setBackColor(kMenu);
    lblCUSTOM1->resize(stripPlace.size());
    lblCUSTOM = new forms::Label(lblCUSTOM1);
    lblCUSTOM->setObjectName(QStringLiteral("lblCUSTOM"));
    lblCUSTOM->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblCUSTOM->setCaption(QStringLiteral("More colors"));
    lblCUSTOM->setAlignment(Qt::AlignCenter);
    lblCUSTOM->setForeColor(kWindowText);
    QFont f = forms::makeFont(QStringLiteral("Tahoma"), 8.25);
    f.setUnderline(true);
    lblCUSTOM->setFont(f);
    lblCUSTOM->setGeometry(lblCUSTOM1->rect());

    shpEDGE = new forms::Shape(picDROPDOWNPANEL);
    shpEDGE->setObjectName(QStringLiteral("shpEDGE"));
    shpEDGE->setBorder(kButtonShadow, 1);
    shpEDGE->setTransparentFill();
    shpBORDER = new forms::Shape(picDROPDOWNPANEL);
    shpBORDER->setBorder(kButtonShadow, 2);
    shpBORDER->hide();
    layoutPanelParts();
}

void Colors::layoutPanelParts()
{
    if (!lblCUSTOM1)
        return;
    picfraSEPBAR->setGeometry(sepPlace);
    lblCUSTOM1->move(stripPlace.topLeft());
    // The strip and its separator belong to the plain layouts: beside a shade grid they would
    // lie over the cells.
    picfraSEPBAR->setVisible(stripShown());
    lblCUSTOM1->setVisible(stripShown());
    if (edgePlace.isValid())
        shpEDGE->setGeometry(edgePlace);
}

void Colors::destroyPanel()
{
    // Going with the control: no handler runs.
    picDROPDOWNPANEL->hiding = true;
    delete picDROPDOWNPANEL;
    picDROPDOWNPANEL = nullptr;
}

QRect Colors::panelClient() const { return picDROPDOWNPANEL->rect(); }

bool Colors::panelShown() const { return picDROPDOWNPANEL && picDROPDOWNPANEL->isVisible(); }

QWidget* Colors::panelWindow() const { return picDROPDOWNPANEL; }

bool Colors::stripShown() const { return !grid.bSHADES; }

void Colors::ShowPopUp()
{
    if (!picDROPDOWNPANEL->isVisible()) {
        // The control's window on the screen, right and bottom one past it, in pixels.
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        const QRect R(topLeft, size());
        const int rLeft = R.left(), rTop = R.top();
        const int rRight = R.left() + R.width(), rBottom = R.top() + R.height();
        const double screenW = forms::screenWidth(), screenH = forms::screenHeight();
        const int controlW = forms::twips(width());
        const double panelW = lPANELWIDTH, panelH = lPANELHEIGHT;

        // Below the button, or above it when it would reach past the bottom of the screen.
        double top;
        if (screenH / TPPY < rBottom + panelH / TPPY)
            top = (rTop - panelH / TPPY) * TPPY;
        else
            top = double(TPPY) * rBottom;
        // Right edges aligned, kept on the screen.
        double left;
        if (panelW / TPPX < rRight - rLeft) {
            if (screenW / TPPX < rRight)
                left = screenW - panelW;
            else
                left = double(TPPX) * rRight - panelW;
            if (left < 0)
                left = 0;
        } else {
            if (rLeft < 0)
                left = 0;
            else
                left = double(TPPX) * rLeft + controlW - panelW;
            if (left + panelW > screenW)
                left = screenW - panelW;
        }
        const int panelTop = RoundPx(top) + 15;
        int panelLeft = bPOSDEFAULT ? RoundPx(left) : RoundPx(left + panelW - controlW);
        // A wide panel under a button near the left edge, or one aligned to the button's left
        // edge near the right, would reach off the screen: keep all of it on the screen.
        if (panelLeft + panelW > screenW)
            panelLeft = RoundPx(screenW - panelW);
        if (panelLeft < 0)
            panelLeft = 0;
        picDROPDOWNPANEL->move(forms::px(panelLeft), forms::px(panelTop));
    }
    // A popup takes the mouse and the keyboard as it shows.
    picDROPDOWNPANEL->setFocus(Qt::PopupFocusReason);
    picDROPDOWNPANEL->show();
}

void Colors::HidePopUp()
{
    if (picDROPDOWNPANEL->isVisible()) {
        picDROPDOWNPANEL->hiding = true;
        picDROPDOWNPANEL->hide();
        picDROPDOWNPANEL->hiding = false;
        if (cls_TIMER)
            cls_TIMER->setEnabled(false);
    }
    bBUTTONDOWN = false;
    raise(EVENT_FOCUSHIDDEN);
}

void Colors::ResizePanel()
{
    const int s = grid.lCELLSIZE, g = grid.lCELLGAP;
    if (!grid.bSHADES) {
        lPANELWIDTH = TPPX * ((s + g) * grid.lCOLS + 12 - g) + 52;
        lPANELHEIGHT = TPPY * ((s + g) * grid.lROWS + 12 - g) + 632;
        const double H = double(lPANELHEIGHT) / TPPY, W = double(lPANELWIDTH) / TPPX;
        sepPlace.moveTop(RoundPx(H - (sepPlace.height() + 25)));
        stripPlace.moveTo(
            RoundPx((W - stripPlace.width()) * 0.5), RoundPx(H - (stripPlace.height() + 10)));
        sepPlace = QRect(4, sepPlace.y(), RoundPx(W - 8), sepPlace.height());
    } else {
        const std::int32_t m = colors::Max(grid.lROWS, grid.lSHADEROWS);
        lPANELWIDTH = TPPX * ((s + g) * grid.lCOLS + 8 + (s + g) * grid.lSHADECOLS + 6);
        lPANELHEIGHT = TPPY * ((s + g) * m + 12 - g) + 100;
    }
    picDROPDOWNPANEL->resize(forms::px(lPANELWIDTH), forms::px(lPANELHEIGHT));
    edgePlace
        = QRect(0, 0, RoundPx(double(lPANELWIDTH) / TPPX), RoundPx(double(lPANELHEIGHT) / TPPY));
    layoutPanelParts();
}

void Colors::PaintCells(QPainter& p) const
{
    const QColor outline = forms::toQColor(BlendColor(kButtonFace, kButtonShadow, 150));
    for (const COLORCELL& cell : grid.udtCELLS) {
        if (!cell.bVALID)
            continue;
        const QRect& r = cell.rctCELL;
        Box(p, r.left() - 1, r.top() - 1, r.left() + r.width() + 1, r.top() + r.height() + 1,
            outline, forms::toQColor(forms::OLE_COLOR(cell.lRGB)));
    }
}

void Colors::PaintShades(QPainter& p) const
{
    const QColor outline = forms::toQColor(kButtonFace);
    for (const COLORCELL& cell : grid.udtSHADES) {
        if (!cell.bVALID)
            continue; // the emptied grid's placeholder
        const QRect& r = cell.rctCELL;
        Box(p, r.left(), r.top(), r.left() + r.width(), r.top() + r.height(), outline,
            forms::toQColor(forms::OLE_COLOR(cell.lRGB)));
    }
}

void Colors::repaintShades() { picDROPDOWNPANEL->update(); }

void Colors::picDROPDOWNPANEL_Paint(QPainter& p)
{
    p.fillRect(panelClient(), forms::toQColor(kMenu));
    PaintCells(p);
    if (grid.bSHADES)
        PaintShades(p);
    if (lblCUSTOM1)
        lblCUSTOM1->setBackColor(kMenu);
}

void Colors::picDROPDOWNPANEL_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    Q_UNUSED(Button); // any button acts as the left one
    buildPanelParts();
    const int px = RoundPx(X), py = RoundPx(Y);
    ReleaseCapture();
    if (panelClient().contains(px, py)) {
        const COLORCELL cell = grid.MatchCursor(px, py, panelClient());
        if (cell.bVALID) {
            picDROPDOWNPANEL_MouseMove(1, Shift, X, Y);
            udtHOVER = cell;
            ChangeActive(cell);
            if (cell.bUSED && cell.udtHLS.lHUE != grid.udtBASE.udtHLS.lHUE && grid.bSHADES) {
                grid.udtBASE = cell;
                grid.InitShades();
                repaintShades();
            }
        }
    } else {
        HidePopUp();
    }
    // The "More colors" zone below the strip's top edge; near the panel's edges it closes the
    // panel. Only where the strip shows: beside a shade grid the zone would cover cells.
    if (stripShown() && lblCUSTOM1->y() < py) {
        if (panelClient().height() < py + 10)
            HidePopUp();
        else if (panelClient().width() < px + 10)
            HidePopUp();
        else if (px < 10)
            HidePopUp();
        else
            lblCUSTOM_Click();
    }
}

void Colors::picDROPDOWNPANEL_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    buildPanelParts();
    const bool held = Button & forms::vbLeftButton;
    const int px = RoundPx(X), py = RoundPx(Y);
    const COLORCELL cell = grid.MatchCursor(px, py, panelClient());
    if (cell.bVALID) {
        udtHOVER = cell;
        if (held)
            ChangeActive(cell);
        shpBORDER->hide();
        if (held && cell.bUSED && cell.udtHLS.lHUE != grid.udtBASE.udtHLS.lHUE && grid.bSHADES) {
            grid.udtBASE = cell;
            grid.InitShades();
            repaintShades();
        }
    }
    bPANELMOVED = true;
    // The label inside the strip shows the hand.
    const QRect label(lblCUSTOM->mapTo(picDROPDOWNPANEL, QPoint(0, 0)), lblCUSTOM->size());
    if (stripShown() && label.contains(px, py))
        lblCUSTOM_MouseMove();
    else
        picDROPDOWNPANEL->unsetCursor();
}

void Colors::picDROPDOWNPANEL_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    HidePopUp();
    const int px = RoundPx(X), py = RoundPx(Y);
    if (panelClient().contains(px, py)) {
        const COLORCELL cell = grid.MatchCursor(px, py, panelClient());
        if (cell.bVALID) {
            HidePopUp();
            ChangeSelected(cell);
        }
    } else {
        ChangeSelected(udtSELECTED);
    }
}

void Colors::picDROPDOWNPANEL_KeyPress(std::int16_t KeyAscii)
{
    Q_UNUSED(KeyAscii);
    bBUTTONDOWN = false;
    raiseMouse(EVENT_MOUSEUP, 1, 0, 0, 0);
    raise(EVENT_FOCUSLOST);
}

void Colors::picDROPDOWNPANEL_LostFocus() { HidePopUp(); }

void Colors::lblCUSTOM_Click()
{
    HidePopUp();
    // The dialog runs its own loop: the container may release the control meanwhile.
    const QPointer<Colors> self(this);
    const QPointer<QColorDialog> dlgCOLOR = new QColorDialog(window());
    dlgCOLOR->setOption(QColorDialog::DontUseNativeDialog);
    dlgCOLOR->setWindowTitle(QStringLiteral("Custom"));
    dlgCOLOR->setCurrentColor(forms::toQColor(kDialogStart));
    const int answer = dlgCOLOR->exec();
    if (!dlgCOLOR || !self) {
        delete dlgCOLOR.data();
        return;
    }
    const QColor chosen = dlgCOLOR->selectedColor();
    dlgCOLOR->deleteLater();
    // A cancelled dialog chose nothing.
    if (answer != QDialog::Accepted || !chosen.isValid())
        return;
    const auto color = forms::fromQColor(chosen);
    setSwatchFill(color);
    lCOLOR = std::int32_t(color);
    PropertyChanged(QStringLiteral("SELECTEDCOLOR"));
    PropertyChanged(QStringLiteral("TEXT"));
    raiseColor(EVENT_CHANGECUSTOM, lCOLOR);
}

void Colors::lblCUSTOM_MouseMove() { picDROPDOWNPANEL->setCursor(Qt::PointingHandCursor); }

void Colors::cls_TIMER_OnTimer()
{
    // Rest-to-preview in the shaded layouts: the shade grid follows the main cell on which the
    // pointer rested for a whole interval. The control never enables its timer.
    if (grid.bSHADES) {
        if (!bPANELMOVED && udtHOVER.bUSED) {
            grid.udtBASE = udtHOVER;
            grid.InitShades();
            if (picDROPDOWNPANEL->isVisible())
                repaintShades();
        }
        bPANELMOVED = false;
    }
}

} // namespace cvocx
