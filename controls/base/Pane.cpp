/*
 * Implements the Pane control: a picture face with a centred caption over it, which changes look
 * with the mouse and raises a click event. The constructor builds four Image children; imgMAIN is
 * the one that shows, while the hidden imgNML, imgHL and imgPRESS hold the normal, hover and
 * pressed pictures that each state change copies into imgMAIN. Mouse events on imgMAIN and lblTEST
 * reach eventFilter, which turns them through a ClickTracker into MouseDown, MouseUp, Click,
 * DblClick or MouseMove. A hover enables tmrCOLORCHK, whose tick puts the normal face back once
 * the cursor is outside the control.
 */
#include "controls/base/Pane.h"

#include "controls/base/Members.h"
#include "platform/forms/Units.h"

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QImage>

namespace cvocx {

using namespace com;

namespace {
    constexpr forms::OLE_COLOR kCaptionNormal = 0x000000;
    constexpr forms::OLE_COLOR kCaptionHover = 0xFFFFFF;
    constexpr forms::OLE_COLOR kCaptionDisabled = 0x67DCFA;
    constexpr forms::OLE_COLOR kLoadedBackColor = 0x67DCFA;
    constexpr forms::OLE_COLOR kWindowBackground = 0x80000005;
    // The caption label's height in twips; forms::px turns it into pixels for the label's
    // geometry.
    constexpr int kCaptionHeightTwips = 375;
}

// Each face comes from the Qt resource system; a face value outside the three cases gives a null
// pixmap.
QPixmap Pane::picture(Face face)
{
    switch (face) {
    case Face::Normal:
        return QPixmap(QStringLiteral(":/cvocx/pane_normal.png"));
    case Face::Hover:
        return QPixmap(QStringLiteral(":/cvocx/pane_hover.png"));
    case Face::Pressed:
        return QPixmap(QStringLiteral(":/cvocx/pane_pressed.png"));
    }
    return {};
}

Pane::Pane(const ControlClass& cls)
    : UserControl(cls)
{
    setBackColor(kWindowBackground);

    // Only imgMAIN is shown; the three hidden images serve as picture stores for later swaps.
    imgMAIN = new forms::Image(this);
    imgMAIN->setPicture(picture(Face::Normal));
    imgMAIN->move(0, 0);
    imgNML = new forms::Image(this);
    imgNML->setPicture(picture(Face::Normal));
    imgNML->hide();
    imgHL = new forms::Image(this);
    imgHL->setPicture(picture(Face::Hover));
    imgHL->hide();
    imgPRESS = new forms::Image(this);
    imgPRESS->setPicture(picture(Face::Pressed));
    imgPRESS->hide();

    // Starts with zero width; UserControl_Resize gives it the control's width and centres it
    // vertically.
    lblTEST = new QLabel(QStringLiteral("TEST"), this);
    lblTEST->setTextFormat(Qt::PlainText);
    lblTEST->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTEST->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    lblTEST->setAttribute(Qt::WA_TranslucentBackground);
    lblTEST->setGeometry(0, 0, 0, forms::px(kCaptionHeightTwips));
    // Mouse tracking lets the label report moves with no button held, so hovering over the caption
    // also lights the face.
    lblTEST->setMouseTracking(true);
    setCaptionColor(kCaptionNormal);

    tmrCOLORCHK = new forms::Timer(this, 100, false);
    connect(tmrCOLORCHK, &forms::Timer::Tick, this, &Pane::tmrCOLORCHK_Timer);

    // Routes the mouse events of these two children to eventFilter below.
    imgMAIN->installEventFilter(this);
    lblTEST->installEventFilter(this);
}

void Pane::setCaptionColor(forms::OLE_COLOR c)
{
    QPalette p = lblTEST->palette();
    p.setColor(QPalette::WindowText, forms::toQColor(c)); // all groups: a disabled look too
    lblTEST->setPalette(p);
}

void Pane::setBackColor(forms::OLE_COLOR c)
{
    // Without autoFillBackground Qt does not paint the palette's Window role, so the colour would
    // not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, forms::toQColor(c));
    setPalette(p);
}

// Keeps bENABLED and the widget's enabled state in step; disabling shows the pressed picture with
// the disabled caption colour.
void Pane::letEnabled(bool benabled)
{
    bENABLED = benabled;
    setEnabled(benabled);
    if (benabled) {
        imgMAIN->setPicture(imgNML->Picture());
        setCaptionColor(kCaptionNormal);
    } else {
        imgMAIN->setPicture(imgPRESS->Picture());
        setCaptionColor(kCaptionDisabled);
    }
}

void Pane::letTextCaption(const QString& stext)
{
    sTEXTCAPTION = stext;
    lblTEST->setText(stext);
}

void Pane::UserControl_Initialize()
{
    letEnabled(true);
    bENABLED = true;
}

void Pane::UserControl_ReadProperties(IPropertyBag* bag)
{
    // Each field is assigned only when ReadProperty yields a value.
    if (const auto v = ReadProperty(bag, QStringLiteral("TextCaption"), "Textval", VarType::BStr)) {
        sTEXTCAPTION = *v->toText();
        lblTEST->setText(sTEXTCAPTION);
    }
    if (const auto v = ReadProperty(bag, QStringLiteral("BackColor"), std::int32_t(0), VarType::I4))
        lBACKCOLOR = *v->toInt32();
    setBackColor(kLoadedBackColor);
    if (const auto v = ReadProperty(bag, QStringLiteral("Enabled"), "true", VarType::Bool))
        bENABLED = *v->toBool();
    // The stored Enabled shows or hides the picture; it doesn't disable the control.
    imgMAIN->setVisible(bENABLED);
}

void Pane::UserControl_WriteProperties(IPropertyBag* bag)
{
    WriteProperty(bag, QStringLiteral("Backcolor"), Variant(lBACKCOLOR));
    WriteProperty(bag, QStringLiteral("TextCaption"), Variant(sTEXTCAPTION));
    WriteProperty(bag, QStringLiteral("Enabled"), Variant(bENABLED));
}

void Pane::UserControl_Resize()
{
    // Stretches the face over the whole control, width first and then height.
    imgMAIN->resize(width(), imgMAIN->height());
    imgMAIN->resize(imgMAIN->width(), height());
    lblTEST->move(0, lblTEST->y());
    lblTEST->resize(width(), lblTEST->height());
    // Centres the caption in twips: a control 600 twips tall with the 375-twip label gives (600 -
    // 375) / 2 = 112.5, which qRound makes 113 before it goes back to pixels.
    const double top = (forms::twips(height()) - forms::twips(lblTEST->height())) / 2.0;
    lblTEST->move(lblTEST->x(), forms::px(qRound(top)));
}

namespace {
    // The members of _Pane: Enabled is written only, TextCaption read and written.
    const Member<Pane> members[] = {
        { Pane::DISPID_ENABLED, nullptr,
            [](Pane& p, const Variant& v) { p.letEnabled(*v.toBool()); } },
        { Pane::DISPID_TEXTCAPTION, [](Pane& p) { return Variant(p.textCaption()); },
            [](Pane& p, const Variant& v) { p.letTextCaption(*v.toText()); } },
    };
} // namespace

// Enabled has only a put, so a read of it finds neither get nor call and returns
// DISP_E_MEMBERNOTFOUND.
HRESULT Pane::invokeMember(DISPID id, std::uint16_t kind, Arguments& args, Variant* result)
{
    return dispatchMember(*this, members, id, kind, args, result);
}

bool Pane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgMAIN && watched != lblTEST)
        return UserControl::eventFilter(watched, event);
    // Only the four mouse event types are handled; every other event returns false and reaches the
    // child as usual.
    const QEvent::Type t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease
        && t != QEvent::MouseButtonDblClick && t != QEvent::MouseMove)
        return false;
    // A disabled control takes no mouse input (event filters see it before Qt drops it), and
    // the face reacts only while its picture shows.
    if (!isEnabled() || imgMAIN->isHidden())
        return true;
    // A Click step runs MouseUp before Click, so the face is back to hover when the event is
    // raised; any step not listed goes to MouseMove.
    switch (clicks.track(static_cast<QWidget*>(watched), event)) {
    case forms::ClickTracker::Step::Down:
        MouseDown();
        break;
    case forms::ClickTracker::Step::DoubleClick:
        DblClick();
        break;
    case forms::ClickTracker::Step::Up:
        MouseUp();
        break;
    case forms::ClickTracker::Step::Click:
        MouseUp();
        Click();
        break;
    default:
        MouseMove();
        break;
    }
    // Returning true consumes the event, so neither child handles the mouse itself.
    return true;
}

void Pane::MouseDown()
{
    setCaptionColor(kCaptionNormal);
    imgMAIN->setCursor(Qt::PointingHandCursor);
    lblTEST->setCursor(Qt::PointingHandCursor);
    imgMAIN->setPicture(imgPRESS->Picture());
}

void Pane::MouseMove()
{
    // Each move enables the timer again, so its tick can restore the normal face after the pointer
    // leaves.
    tmrCOLORCHK->setEnabled(true);
    imgMAIN->setPicture(imgHL->Picture());
    setCaptionColor(kCaptionHover);
    imgMAIN->setCursor(Qt::PointingHandCursor);
    lblTEST->setCursor(Qt::PointingHandCursor);
}

void Pane::MouseUp()
{
    imgMAIN->setPicture(imgHL->Picture());
    setCaptionColor(kCaptionNormal);
}

void Pane::Click() { RaiseEvent(DISPID_CLICK); }

void Pane::DblClick()
{
    RaiseEvent(DISPID_CLICK);
    imgMAIN->setPicture(imgPRESS->Picture());
}

void Pane::tmrCOLORCHK_Timer()
{
    // Both the right and the bottom edge count as inside, one pixel past the face.
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // A control at global (100, 50), 80 x 40 pixels, gives right 180 and bottom 90; a cursor at
    // (180, 90) still counts as inside.
    const int left = topLeft.x(), top = topLeft.y();
    const int right = left + width(), bottom = top + height();
    const QPoint cursor = QCursor::pos();
    if (left <= cursor.x() && cursor.x() <= right && top <= cursor.y() && cursor.y() <= bottom)
        return;
    // isEnabledTo is false while the Pane itself is disabled, so the disabled look that letEnabled
    // set stays.
    if (isEnabledTo(parentWidget())) {
        imgMAIN->setPicture(imgNML->Picture());
        setCaptionColor(kCaptionNormal);
    }
}

} // namespace cvocx
