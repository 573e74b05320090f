// Colors: the button face. The command button that fills the control, the colour swatch on it,
// the pictures, the colours and layout of the control, and the input that reaches the button.
#include "controls/colors/Colors.h"

#include "controls/base/mod_LIBRARY.h"
#include "platform/forms/Input.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace cvocx {

using namespace com;
using mod_LIBRARY::TranslateColor;

namespace {
    // The key colour of a picture: MaskPicture and MaskPictureDisabled replace each pixel of
    // exactly this colour, so magenta areas take on the button's face.
    constexpr forms::OLE_COLOR kMagenta = 0xFF00FF;
    // In a disabled picture, pixels of exactly this grey turn to the button shadow colour.
    constexpr forms::OLE_COLOR kMidGrey = 0x808080;

    // Packed RGB of a colour, for exact comparison with the pixels of a Format_RGB32 image, whose
    // alpha is always opaque.
    QRgb Rgb(forms::OLE_COLOR c) { return forms::toQColor(c).rgb(); }

    // Tab and Shift+Tab, which the event filter passes on untouched so that the button's own focus
    // handling moves the focus.
    bool FocusKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

    // The picture as its box shows it, the transparent parts in the box's back colour: the mask
    // works on what shows.
    QImage Composed(const forms::PictureBox* box, const QPixmap& picture)
    {
        // With no picture the result is a null image: the mask loops run zero times and the box
        // gets an empty pixmap.
        if (picture.isNull())
            return {};
        // Fill first with the box's back colour, so the picture's transparent pixels compare as
        // that colour rather than as magenta.
        QImage image(picture.size(), QImage::Format_RGB32);
        image.fill(forms::toQColor(box->BackColor()));
        QPainter p(&image);
        p.drawPixmap(0, 0, picture);
        return image;
    }
}

// The button covers the whole control and is its focus proxy, so the control's focus and keys land
// on it; the filter sends its input to the UserControl_ handlers and its clicked signal leads to
// UserControl_Click.
void Colors::buildFace()
{
    cmdMAINBTN = new QPushButton(QStringLiteral("  "), this);
    cmdMAINBTN->setObjectName(QStringLiteral("cmdMAINBTN"));
    // Tracking delivers moves with no button held, which UserControl_MouseMove needs to see the
    // pointer enter and leave.
    cmdMAINBTN->setMouseTracking(true);
    cmdMAINBTN->installEventFilter(this);
    connect(cmdMAINBTN, &QPushButton::clicked, this, &Colors::cmdMAINBTN_Click);
    setFocusProxy(cmdMAINBTN);

    // The swatch and the pictures lie over the button and let the mouse through to it.
    auto mouseThrough = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    };
    picfraCOLOR = new forms::PictureBox(this);
    mouseThrough(picfraCOLOR, "picfraCOLOR");
    picfraCOLOR->setBackColor(kButtonFace);
    shpCOLOR = new forms::Shape(picfraCOLOR);
    shpCOLOR->setObjectName(QStringLiteral("shpCOLOR"));
    shpCOLOR->setBorder(0x000000, 1);
    shpCOLOR->setFill(swatchFill);
    // The outline that ColorSwatchShow shows in place of the filled swatch while the control is
    // disabled.
    shpBORDERDIS = new forms::Shape(picfraCOLOR);
    shpBORDERDIS->setObjectName(QStringLiteral("shpBORDERDIS"));
    shpBORDERDIS->setBorder(kButtonShadow, 1);
    shpBORDERDIS->setTransparentFill();
    shpBORDERDIS->hide();

    // The separator at the right of the swatch; UserControl_Resize places it and sets its height.
    picsepBAR = new forms::PictureBox(this);
    mouseThrough(picsepBAR, "picsepBAR");
    picsepBAR->setBackColor(kButtonFace);
    picsepBAR->setGeometry(0, 5, 2, 12);
    lneSHADOW = new forms::Shape(picsepBAR);
    lneSHADOW->setBorder(kButtonShadow, 0);
    lneSHADOW->setFill(kButtonShadow);

    picIMAGEBOX = new forms::PictureBox(this);
    mouseThrough(picIMAGEBOX, "picIMAGEBOX");
    forms::place(picIMAGEBOX, 120, 510, 270, 270);
    fraIMAGEBOXDIS = new forms::PictureBox(this);
    mouseThrough(fraIMAGEBOXDIS, "fraIMAGEBOXDIS");
    forms::place(fraIMAGEBOXDIS, -720, 480, 255, 285);
    picIMAGEBOXDIS = new forms::PictureBox(fraIMAGEBOXDIS);
    mouseThrough(picIMAGEBOXDIS, "picIMAGEBOXDIS");
    forms::place(picIMAGEBOXDIS, 135, 75, 480, 405);
}

void Colors::SetTheme()
{
    // The back colour chosen here is the translated button face when bBACKCOLORCUSTOM is set and
    // lBACKCOLOR otherwise. It runs on every key release and on every move inside the control.
    setControlForeColor(forms::GetSysColor(18));
    lTHEMECOLOR = bBACKCOLORCUSTOM ? forms::OLE_COLOR(TranslateColor(kButtonFace)) : lBACKCOLOR;
    setControlBackColor(lTHEMECOLOR);
    ColorSwatchShow();
}

void Colors::ColorSwatchShow()
{
    // At most one of the two shows, and neither when bSHOWBUTTONCOLOR is false.
    shpCOLOR->setVisible(bSHOWBUTTONCOLOR && bENABLED);
    shpBORDERDIS->setVisible(bSHOWBUTTONCOLOR && !bENABLED);
}

void Colors::UserControl_Resize()
{
    // Example: for a 40×22 control the swatch frame is 30×12 at (5,5), the separator goes to x =
    // 30+4+5 = 39 and is 11 high.
    const int W = width(), H = height();
    cmdMAINBTN->setGeometry(0, 0, W, H);
    picfraCOLOR->setGeometry(5, 5, W - 10, H - 10);
    picsepBAR->move(picfraCOLOR->width() + 4 + 5, 5);
    shpCOLOR->resize(picfraCOLOR->size());
    shpBORDERDIS->resize(picfraCOLOR->size());
    picsepBAR->resize(picsepBAR->width(), shpCOLOR->height() - 1);
    lneSHADOW->setGeometry(0, 0, 1, picsepBAR->height());
    // Every re-layout, including those from PicBoxesUpdate and the picture setters, also ends a
    // held press, so the next move runs the inside/outside check.
    bBUTTONDOWN = false;
}

void Colors::PicBoxesUpdate()
{
    picIMAGEBOX->setVisible(bPICTUREVISIBLE && bENABLED);
    fraIMAGEBOXDIS->setVisible(bPICTUREVISIBLE && !bENABLED);
    cmdMAINBTN->setEnabled(bENABLED);
    setEnabled(bENABLED);
    // A disabled control must not keep the mouse grab it took in UserControlMouseOut.
    if (!bENABLED)
        ReleaseCapture();
    UserControl_Resize();
}

void Colors::letPicture(ComPtr<IPictureObject> pic)
{
    // Restored here because MaskPictureDisabled overwrites the whole mask array.
    lMASKCOLORS[0] = kMagenta;
    lMASKCOLORS[2] = kButtonFace;
    picPICTURE = std::move(pic);
    fraIMAGEBOXDIS->resize(fraIMAGEBOXDIS->width(), picIMAGEBOX->height() + 1);
    // The disabled box's size follows the enabled box's width in pixels: 11 and 18 each have their
    // own size, and any other width takes the default.
    switch (picIMAGEBOX->width()) {
    case 11:
        picIMAGEBOXDIS->resize(forms::px(410), forms::px(320));
        break;
    case 18:
        picIMAGEBOXDIS->resize(forms::px(520), forms::px(300));
        break;
    default:
        picIMAGEBOXDIS->resize(forms::px(480), forms::px(405));
        break;
    }
    MaskPicture(picIMAGEBOX, picPICTURE ? picPICTURE->picture() : QPixmap());
    PropertyChanged(QStringLiteral("PICTURE"));
    UserControl_Resize();
}

void Colors::letPictureDisabled(ComPtr<IPictureObject> pic)
{
    lMASKCOLORS[0] = kMagenta;
    lMASKCOLORS[2] = kButtonFace;
    picPICTUREDISABLED = std::move(pic);
    // Unlike letPicture, a width of 18 takes the default size here.
    if (picIMAGEBOX->width() == 11)
        picIMAGEBOXDIS->resize(forms::px(410), forms::px(320));
    else
        picIMAGEBOXDIS->resize(forms::px(480), forms::px(405));
    MaskPictureDisabled(
        picIMAGEBOXDIS, picPICTUREDISABLED ? picPICTUREDISABLED->picture() : QPixmap());
    PropertyChanged(QStringLiteral("PICTUREDISABLED"));
    UserControl_Resize();
}

void Colors::letPictureVisible(bool value)
{
    bPICTUREVISIBLE = value;
    PropertyChanged(QStringLiteral("PICTUREVisible"));
    PicBoxesUpdate();
    UserControl_Resize();
}

void Colors::MaskPicture(forms::PictureBox* pic, const QPixmap& picture)
{
    lMASKCOLORS[0] = kMagenta;
    lMASKCOLORS[2] = kButtonFace;
    // Any pixel equal to magenta becomes the translated button face. Elements 1 and 3 keep
    // whatever MaskPictureDisabled last stored.
    QImage image = Composed(pic, picture);
    const QRgb from = Rgb(lMASKCOLORS[0]);
    const QRgb to = Rgb(forms::OLE_COLOR(TranslateColor(lMASKCOLORS[2])));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == from)
                image.setPixel(x, y, to);
    pic->setPicture(QPixmap::fromImage(image));
}

void Colors::MaskPictureDisabled(forms::PictureBox* pic, const QPixmap& picture)
{
    // Sets all four entries: key, grey, face and shadow.
    lMASKCOLORS = { kMagenta, kMidGrey, forms::GetSysColor(15), kButtonShadow };
    QImage image = Composed(pic, picture);
    const QRgb magenta = Rgb(lMASKCOLORS[0]);
    const QRgb grey = Rgb(lMASKCOLORS[1]);
    const QRgb face = Rgb(lMASKCOLORS[2]);
    const QRgb shadow = Rgb(forms::OLE_COLOR(TranslateColor(lMASKCOLORS[3])));
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == magenta)
                image.setPixel(x, y, face);
            // Read again: a button face of mid-grey turns to shadow too.
            if (image.pixel(x, y) == grey)
                image.setPixel(x, y, shadow);
        }
    }
    pic->setPicture(QPixmap::fromImage(image));
}

bool Colors::eventFilter(QObject* watched, QEvent* event)
{
    // Only the button's events are handled here; everything else goes to the base filter.
    if (watched != cmdMAINBTN)
        return UserControl::eventFilter(watched, event);
    // The button's input goes to the control's handlers; the button still shows itself pressed
    // and clicks on a release over it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    // Moves report the held buttons (buttons()) and presses and releases report the one button
    // that changed (button()). A double-click counts as a second press.
    case QEvent::MouseMove: {
        const auto* me = static_cast<QMouseEvent*>(event);
        const auto shift = std::int16_t(forms::ShiftState(me->modifiers()));
        // The button sits at (0,0) and fills the control, so these coordinates are also the
        // control's, which UserControlMouseOut compares with its width and height.
        const float x = float(me->position().x()), y = float(me->position().y());
        if (event->type() == QEvent::MouseMove)
            UserControl_MouseMove(std::int16_t(forms::ButtonState(me->buttons())), shift, x, y);
        else if (event->type() == QEvent::MouseButtonRelease)
            UserControl_MouseUp(std::int16_t(forms::ButtonState(me->button())), shift, x, y);
        else
            UserControl_MouseDown(std::int16_t(forms::ButtonState(me->button())), shift, x, y);
        // Not consumed: the button still draws itself pressed and emits clicked on release.
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* ke = static_cast<QKeyEvent*>(event);
        if (FocusKey(ke->key()))
            return false;
        // Passed by reference: UserControl_KeyDown may replace the code through its KeyDown event.
        int code = forms::KeyCode(*ke);
        const int shift = forms::ShiftState(ke->modifiers());
        if (event->type() == QEvent::KeyRelease) {
            UserControl_KeyUp(std::int16_t(code), std::int16_t(shift));
        } else {
            UserControl_KeyDown(code, shift);
            // KeyPress follows only for keys that produce a character.
            if (const int ascii = forms::KeyAscii(*ke))
                UserControl_KeyPress(std::int16_t(ascii));
        }
        // The control's handlers decide what every key does: the button neither clicks on Space
        // nor moves the focus on an arrow, and no key goes on to the container.
        return true;
    }
    default:
        return false;
    }
}

void Colors::mouseDoubleClickEvent(QMouseEvent*) { UserControl_DblClick(); }

void Colors::focusOutEvent(QFocusEvent*) { UserControl_LostFocus(); }

// The base handler runs first, then the panel closes and the grab is let go, so a hidden button
// holds no mouse.
void Colors::hideEvent(QHideEvent* event)
{
    UserControl::hideEvent(event);
    // A panel left open over a hidden control would have nothing to come back to.
    if (panelShown())
        HidePopUp();
    ReleaseCapture();
}

void Colors::cmdMAINBTN_Click() { UserControl_Click(); }

void Colors::UserControl_Click()
{
    // Acts only when the last press was the left button (lBUTTON is 1). Keyboard paths set this:
    // Space through UserControl_MouseDown, the key release through lBUTTON. With PopupEnabled off,
    // an open panel is closed and the Popup event is raised in its place.
    if (lBUTTON == 1 && bENABLED) {
        if (bPOPUPENABLED) {
            if (!panelShown())
                ShowPopUp();
            else
                HidePopUp();
        } else {
            if (panelShown())
                HidePopUp();
            raise(EVENT_POPUP);
        }
        raise(EVENT_CLICK);
    }
    // Whether or not it acted, the grab ends and the pointer is counted as over the button.
    ReleaseCapture();
    bMOUSEPOS = true;
    update();
}

void Colors::UserControl_DblClick()
{
    if (lBUTTON == 1)
        UserControl_MouseDown(1, 1, 1, 1);
    raise(EVENT_DBLCLICK);
}

void Colors::UserControl_KeyDown(int& KeyCode, int Shift)
{
    // Checked before the KeyDown event, so a handler cannot cancel these. Down and Page Down only
    // open the panel if lBUTTON is already 1.
    if ((KeyCode == forms::vbKeyPageDown || KeyCode == forms::vbKeyDown) && Shift == 0)
        UserControl_Click();
    else if (KeyCode == forms::vbKeyEscape)
        HidePopUp();
    // By reference: what a handler leaves in KeyCode is what counts from here on.
    Variant code { std::int16_t(KeyCode) }, shift { std::int16_t(Shift) };
    RaiseEvent(EVENT_KEYDOWN, { Variant::byRef(&code), Variant::byRef(&shift) });
    // A value the handler leaves that is not a 16-bit integer keeps the original code.
    KeyCode = code.toInt16().value_or(std::int16_t(KeyCode));
    lKEYCODE = KeyCode;
    // Example: a handler that sets Space to 0 prevents the press, and lKEYCODE 0 then stops the
    // click in UserControl_KeyUp.
    if (KeyCode == forms::vbKeySpace)
        UserControl_MouseDown(1, 1, 1, 1);
    else if (KeyCode == forms::vbKeyLeft || KeyCode == forms::vbKeyUp)
        forms::SendKeystroke(Qt::Key_Backtab, Qt::ShiftModifier);
}

void Colors::UserControl_KeyPress(std::int16_t KeyAscii)
{
    Q_UNUSED(KeyAscii);
    // Any key that produces a character closes the panel.
    HidePopUp();
}

void Colors::UserControl_KeyUp(std::int16_t KeyCode, std::int16_t Shift)
{
    SetTheme();
    // A Space release clicks only if the last key down, as the handlers left it, was Space. It
    // first reports a release, then sets lBUTTON so that UserControl_Click acts.
    if (KeyCode == forms::vbKeySpace && lKEYCODE == forms::vbKeySpace) {
        UserControl_MouseUp(1, 1, 1, 1);
        lBUTTON = 1;
        UserControl_Click();
    }
    Variant code(KeyCode), shift(Shift);
    RaiseEvent(EVENT_KEYUP, { Variant::byRef(&code), Variant::byRef(&shift) });
}

void Colors::UserControl_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    lBUTTON = Button;
    // A right press leaves bBUTTONDOWN false, so moves with the right button held still run the
    // inside/outside check.
    bBUTTONDOWN = Button != forms::vbRightButton;
    raiseMouse(EVENT_MOUSEDOWN, Button, Shift, X, Y);
}

void Colors::UserControl_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    if (!bBUTTONDOWN)
        UserControlMouseOut(Button, Shift, X, Y);
    raiseMouse(EVENT_MOUSEMOVE, Button, Shift, X, Y);
}

void Colors::UserControl_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    bBUTTONDOWN = false;
    raiseMouse(EVENT_MOUSEUP, Button, Shift, X, Y);
}

void Colors::UserControlMouseOut(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    const float W = float(width()), H = float(height());
    // The edges count as inside: for a 40-wide control X = 40 is inside and X = 40.5 is outside.
    if (X < 0 || X > W || Y < 0 || Y > H) {
        bMOUSEPOS = false;
        ReleaseCapture();
    } else {
        SetTheme();
        // Moves keep coming to the button after the pointer leaves it, so the first one outside
        // is seen. Not while a popup holds the mouse, nor for a control no one can see.
        if (isVisible() && isEnabled() && !QApplication::activePopupWidget()
            && QWidget::mouseGrabber() != cmdMAINBTN)
            cmdMAINBTN->grabMouse();
        bMOUSEPOS = true;
    }
    // Raised on every checked move, inside or out; the handler's changes to the arguments are
    // copied back to the caller.
    Variant b(Button), s(Shift), vx(X), vy(Y);
    RaiseEvent(EVENT_MOUSEOUT,
        { Variant::byRef(&b), Variant::byRef(&s), Variant::byRef(&vx), Variant::byRef(&vy) });
    Button = b.toInt16().value_or(Button);
    Shift = s.toInt16().value_or(Shift);
    X = vx.toFloat().value_or(X);
    Y = vy.toFloat().value_or(Y);
}

void Colors::UserControl_LostFocus()
{
    bBUTTONDOWN = false;
    raise(EVENT_FOCUSLOST);
    // Reports a left release at (0,0) so listeners do not see a press left held.
    raiseMouse(EVENT_MOUSEUP, 1, 0, 0, 0);
}

void Colors::UserControl_ExitFocus()
{
    if (panelShown())
        HidePopUp();
    raise(EVENT_FOCUSLOST);
}

// Clicks as the mouse would, so it acts only when lBUTTON is 1.
void Colors::UserControl_AccessKeyPress() { UserControl_Click(); }

void Colors::ReleaseCapture()
{
    // Does nothing before the button exists or while another widget holds the mouse.
    if (cmdMAINBTN && QWidget::mouseGrabber() == cmdMAINBTN)
        cmdMAINBTN->releaseMouse();
}

bool Colors::owns(const QWidget* w) const
{
    // The panel is a window of its own, so walk past window boundaries.
    for (; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void Colors::focusChanged(QWidget* old, QWidget* now)
{
    // Focus that leaves the control for another control of its window. A dialog taking the
    // focus over the window is no exit, nor the closing panel handing the focus back to where
    // it was before the panel opened.
    const bool fromPanel = old && old->window() == panelWindow();
    // The focus must leave from inside the control, not from the panel, and go to a widget outside
    // it in the same window.
    if (old && now && !fromPanel && owns(old) && !owns(now) && now->window() == window())
        UserControl_ExitFocus();
}

} // namespace cvocx
