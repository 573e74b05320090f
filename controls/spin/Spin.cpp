#include "controls/spin/Spin.h"

#include "controls/base/mod_LIBRARY.h"
#include "controls/spin/UpDown.h"
#include "platform/basic/Basic.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Input.h"
#include "platform/forms/Units.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

namespace cvocx {

using namespace com;
using forms::OLE_COLOR;

namespace {
    constexpr OLE_COLOR kWindowBackground = 0x80000005;
    constexpr OLE_COLOR kWindowText = 0x80000008;
    constexpr OLE_COLOR kButtonFace = 0x8000000F;
    constexpr int kDisabledBlend = 140;

    constexpr int kDesignWidth = 2805;
    constexpr int kDesignHeight = 555;
    constexpr int kArrowsRoom = 360; // twips left beside the text for the arrows
    constexpr int kBackStripHeight = 285;
    constexpr int kTextLineHeight = 250;

    constexpr std::int32_t kDefaultMax = 10;
    constexpr double kDefaultInterval = 1;
    const QString kDefaultText = QStringLiteral("1");

    void paintRole(QWidget* w, QPalette::ColorRole role, OLE_COLOR c)
    {
        QPalette p = w->palette();
        p.setColor(role, forms::toQColor(c)); // in every group, so a disabled part keeps it
        w->setPalette(p);
    }

    // A twips rectangle on a widget; a negative size leaves the widget where it was.
    void moveTwips(QWidget* w, double left, double top, double width, double height)
    {
        if (width < 0 || height < 0)
            return;
        w->setGeometry(qRound(left / forms::kTwipsPerPixel), qRound(top / forms::kTwipsPerPixel),
            qRound(width / forms::kTwipsPerPixel), qRound(height / forms::kTwipsPerPixel));
    }

    // A number read with "." as its point: blanks around, a sign, digits and one point. No
    // number (an empty text, a lone point, letters) gives nothing, nor one too large for a double.
    std::optional<double> readNumber(const QString& text)
    {
        if (!basic::IsNumeric(text))
            return std::nullopt;
        return basic::CheckedVal(text);
    }

    // The "0" or "0.0" format with "." as the point. Halves go to the even neighbour, judged on
    // the number as it reads in decimals (1.15 is a half), not on its binary approximation.
    std::optional<QString> formatNumber(double value, bool decimals)
    {
        const double scale = decimals ? 10.0 : 1.0;
        const double scaled = value * scale;
        if (!std::isfinite(scaled))
            return std::nullopt;
        const double below = std::floor(scaled);
        const double fraction = scaled - below;
        double whole;
        if (std::abs(fraction - 0.5) <= 1e-12 * std::max(1.0, std::abs(scaled)))
            whole = std::fmod(below, 2.0) == 0 ? below : below + 1;
        else
            whole = std::round(scaled);
        if (whole == 0)
            whole = 0; // no "-0"
        return QString::number(whole / scale, 'f', decimals ? 1 : 0);
    }

    // Refuses typing or pasting that would make the text longer than the limit; shortening a
    // text the program made longer stays possible. (The program's own writes are not checked.)
    class LengthLimit : public QValidator {
    public:
        LengthLimit(spinparts::TextBox* box, int limit)
            : QValidator(box)
            , box(box)
            , limit(limit)
        {
        }
        State validate(QString& input, int&) const override
        {
            if (input.size() <= limit || input.size() <= box->shownText().size())
                return Acceptable;
            return Invalid;
        }

    private:
        spinparts::TextBox* box;
        int limit;
    };

    // The hidden combo box that follows the text's font. A combo box builds its drop-down list
    // the first time its font changes, to hand the font on; this one never drops down, so it
    // keeps the font to itself and never builds one.
    class FontKeeper : public QComboBox {
    public:
        using QComboBox::QComboBox;

    protected:
        void changeEvent(QEvent* e) override
        {
            if (e->type() == QEvent::FontChange)
                QWidget::changeEvent(e);
            else
                QComboBox::changeEvent(e);
        }
    };
}

namespace spinparts {
    TextBox::TextBox(QWidget* parent)
        : QLineEdit(parent)
    {
        setFrame(false);
        // Typed text goes through the key filter: no drops, no input method compositions.
        setAcceptDrops(false);
        setAttribute(Qt::WA_InputMethodEnabled, false);
        setMouseTracking(true);
        // Connected first, so it holds the text before an edit while the edit is validated.
        connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { shown = t; });
        shown = text();
        setBackColor(back);
        setForeColor(fore);
        setAlignment(0);
    }

    void TextBox::setBackColor(OLE_COLOR c)
    {
        back = c;
        paintRole(this, QPalette::Base, c);
        paintRole(this, QPalette::Window, c);
    }

    void TextBox::setForeColor(OLE_COLOR c)
    {
        fore = c;
        // A disabled text box keeps the style's grey text.
        QPalette p = palette();
        for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive })
            p.setColor(g, QPalette::Text, forms::toQColor(c));
        setPalette(p);
    }

    bool TextBox::setAlignment(int code)
    {
        static const Qt::Alignment kinds[] = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
        if (code < 0 || code > 2)
            return false;
        alignmentCode = code;
        QLineEdit::setAlignment(kinds[code] | Qt::AlignVCenter);
        return true;
    }

    bool TextBox::setMaxLength(int n)
    {
        if (n < 0)
            return false;
        maxLengthValue = n;
        delete validator();
        if (n > 0)
            setValidator(new LengthLimit(this, n));
        return true;
    }

    Panel::Panel(QWidget* parent)
        : QWidget(parent)
    {
    }

    void Panel::setBackColor(OLE_COLOR c)
    {
        back = c;
        update();
    }

    bool Panel::setBorderStyle(int style)
    {
        if (style < 0 || style > 1)
            return false;
        border = style;
        update();
        return true;
    }

    void Panel::paintEvent(QPaintEvent*)
    {
        QPainter p(this);
        p.fillRect(rect(), forms::toQColor(back));
        if (border == 1)
            qDrawWinPanel(&p, rect(), palette(), true);
    }
}

Spin::Spin(const ControlClass& cls)
    : UserControl(cls)
{
    // A click on the frame around the text and the arrows gives the focus to the control.
    setFocusPolicy(Qt::ClickFocus);
    setFont(forms::makeFont(QStringLiteral("Tahoma"), 8.25));

    txtBORDER = new spinparts::Panel(this);
    txtBORDER->setObjectName(QStringLiteral("txtBORDER"));
    txtBORDER->setBorderStyle(1);
    txtBORDER->move(0, 0);

    picfraBOX = new spinparts::Panel(this);
    picfraBOX->setObjectName(QStringLiteral("picfraBOX"));
    picfraBOX->setBackColor(kWindowBackground);

    udnCTRL = new UpDown(picfraBOX);
    udnCTRL->setObjectName(QStringLiteral("udnCTRL"));

    lblBACK = new QLabel(QStringLiteral(" "), udnCTRL);
    lblBACK->setObjectName(QStringLiteral("lblBACK"));
    lblBACK->setAutoFillBackground(true);
    lblBACK->setAttribute(Qt::WA_TransparentForMouseEvents);
    paintRole(lblBACK, QPalette::Window, kWindowBackground);

    txtUPDOWN = new spinparts::TextBox(udnCTRL);
    txtUPDOWN->setObjectName(QStringLiteral("txtUPDOWN"));
    txtUPDOWN->setText(kDefaultText);
    txtUPDOWN->setGeometry(0, 0, forms::px(kDesignWidth - kArrowsRoom), forms::px(kTextLineHeight));

    // A click anywhere on the arrows' area gives the focus to the text.
    udnCTRL->setFocusPolicy(Qt::ClickFocus);
    udnCTRL->setFocusProxy(txtUPDOWN);

    cboHEIGHT = new FontKeeper(this);
    cboHEIGHT->setObjectName(QStringLiteral("cboHEIGHT"));
    // Never shown and never edited: it only keeps a font, so it carries its text as its one item
    // rather than in a line edit of its own, which would cost more than the rest of the control.
    cboHEIGHT->addItem(QStringLiteral("Combo1"));
    cboHEIGHT->setFont(forms::makeFont(QStringLiteral("Tahoma"), 9));
    cboHEIGHT->setFocusPolicy(Qt::NoFocus);
    cboHEIGHT->move(0, forms::px(kDesignHeight) + 10);
    cboHEIGHT->hide();

    resize(forms::px(kDesignWidth), forms::px(kDesignHeight));

    connect(txtUPDOWN, &QLineEdit::textChanged, this, [this] { RaiseEvent(EVENT_CHANGE); });
    connect(udnCTRL, &UpDown::Click, this, &Spin::udnCTRL_Click);
    connect(udnCTRL, &UpDown::UpClick, this, &Spin::Increment);
    connect(udnCTRL, &UpDown::DownClick, this, &Spin::Decrement);
    txtUPDOWN->installEventFilter(this);
}

// ---- number rules ----

std::int32_t Spin::DecimalpointCheck(const QString& Number)
{
    return Number.contains(u'.') ? 1 : 0;
}

std::uint8_t Spin::KeyLock(std::int32_t KeyAscii, bool Extra_Check, const QString& Extra_sText)
{
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9'))
        return std::uint8_t(KeyAscii);
    if (Extra_Check && KeyAscii == '.')
        return DecimalpointCheck(Extra_sText) == 1 ? 0 : '.';
    return 0;
}

std::optional<double> Spin::textValue() const { return readNumber(txtUPDOWN->text()); }

void Spin::writeNumber(double value, bool decimals)
{
    if (const auto text = formatNumber(value, decimals))
        txtUPDOWN->setText(*text);
}

// An unreadable text makes a computation fail (nothing is written) and lets a comparison's
// assignment run, so such a text is taken to Max.
void Spin::Increment()
{
    txtUPDOWN->setFocus(Qt::OtherFocusReason);
    RaiseEvent(EVENT_DOWNCLICK);
    if (const auto v = textValue())
        writeNumber(*v + dblINTERVAL, bALLOWDECPOINT);
    if (const auto v = textValue(); !v || *v > udnCTRL->Max())
        writeNumber(udnCTRL->Max(), bALLOWDECPOINT);
}

void Spin::Decrement()
{
    txtUPDOWN->setFocus(Qt::OtherFocusReason);
    RaiseEvent(EVENT_UPCLICK);
    const std::int32_t min = udnCTRL->Min();
    if (bALLOWDECPOINT) {
        if (const auto v = textValue())
            writeNumber(*v - dblINTERVAL, true);
        if (const auto v = textValue(); !v || *v < min)
            writeNumber(min, true);
    } else {
        if (const auto v = textValue())
            writeNumber(*v - dblINTERVAL, false);
        // Whole numbers: the minimum check reads the leading number, 0 for an empty text; one
        // too large to read fails the check, which lets its assignment run.
        if (const auto v = basic::CheckedVal(txtUPDOWN->text()); !v || *v < min)
            txtUPDOWN->setText(QString::number(min));
    }
}

void Spin::CheckLimits(bool decimals)
{
    if (const auto v = textValue(); !v || *v > udnCTRL->Max())
        writeNumber(udnCTRL->Max(), decimals);
    if (const auto v = textValue(); !v || *v < udnCTRL->Min())
        writeNumber(udnCTRL->Min(), decimals);
}

void Spin::txtUPDOWN_LostFocus() { CheckLimits(bALLOWDECPOINT); }

void Spin::UserControl_LostFocus()
{
    CheckLimits(true);
    UserControl_Resize();
}

void Spin::udnCTRL_Click() { txtUPDOWN->setFocus(Qt::MouseFocusReason); }

// ---- typing ----

bool Spin::txtUPDOWN_KeyDown(int KeyCode, int Shift)
{
    bool stepped = false;
    if (KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyPageUp) {
        Increment();
        stepped = true;
    } else if (KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyPageDown) {
        Decrement();
        stepped = true;
    }
    if (stepped)
        txtUPDOWN->setCursorPosition(0);
    Variant code { std::int16_t(KeyCode) }, shift { std::int16_t(Shift) };
    RaiseEvent(EVENT_KEYDOWN, { Variant::byRef(&code), Variant::byRef(&shift) });
    return stepped;
}

int Spin::txtUPDOWN_KeyPress(int KeyAscii)
{
    if (KeyAscii == '.' && !bALLOWDECPOINT)
        KeyAscii = 0;
    KeyAscii = KeyLock(KeyAscii, true, txtUPDOWN->text());
    Variant code { std::int16_t(KeyAscii) };
    RaiseEvent(EVENT_KEYPRESS, { Variant::byRef(&code) });
    // What the host leaves is typed; a value that is no character code leaves the filter's.
    if (const auto left = code.toInt16())
        return *left;
    return KeyAscii;
}

void Spin::txtUPDOWN_KeyUp(int KeyCode, int Shift)
{
    Variant code { std::int16_t(KeyCode) }, shift { std::int16_t(Shift) };
    RaiseEvent(EVENT_KEYUP, { Variant::byRef(&code), Variant::byRef(&shift) });
}

// A character code reaching the text box, as a text box takes it.
void Spin::typeCharacter(int code)
{
    switch (code) {
    case 1:
        txtUPDOWN->selectAll();
        break;
    case 3:
        txtUPDOWN->copy();
        break;
    case 8:
        txtUPDOWN->backspace();
        break;
    case 22:
        txtUPDOWN->paste();
        break;
    case 24:
        txtUPDOWN->cut();
        break;
    case 26:
        txtUPDOWN->undo();
        break;
    default:
        if (code >= 32)
            txtUPDOWN->insert(QString(QChar(char16_t(code))));
        break;
    }
}

void Spin::raiseMouse(Event ev, int button, Qt::KeyboardModifiers mods, QPointF at)
{
    Variant b { std::int16_t(button) }, shift { std::int16_t(forms::ShiftState(mods)) };
    Variant x { float(at.x() * forms::kTwipsPerPixel) },
        y { float(at.y() * forms::kTwipsPerPixel) };
    RaiseEvent(
        ev, { Variant::byRef(&b), Variant::byRef(&shift), Variant::byRef(&x), Variant::byRef(&y) });
}

bool Spin::txtUPDOWN_Mouse(const QEvent* event)
{
    using Step = forms::ClickTracker::Step;
    const Step step = txtUPDOWN_clicks.track(txtUPDOWN, event);
    if (step == Step::None)
        return false;
    const auto* m = static_cast<const QMouseEvent*>(event);
    const int button = forms::ButtonState(step == Step::Move ? m->buttons() : m->button());
    switch (step) {
    case Step::Down:
        UserControl_Resize();
        raiseMouse(EVENT_MOUSEDOWN, button, m->modifiers(), m->position());
        break;
    case Step::DoubleClick:
        RaiseEvent(EVENT_DBLCLICK);
        break;
    case Step::Up:
    case Step::Click:
        raiseMouse(EVENT_MOUSEUP, button, m->modifiers(), m->position());
        if (step == Step::Click)
            RaiseEvent(EVENT_CLICK);
        break;
    default:
        raiseMouse(EVENT_MOUSEMOVE, button, m->modifiers(), m->position());
        break;
    }
    return true;
}

bool Spin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtUPDOWN)
        return UserControl::eventFilter(watched, event);
    // Filters see input before Qt drops it for a disabled widget.
    if (!txtUPDOWN->isEnabled() && event->type() != QEvent::FocusOut)
        return false;
    if (txtUPDOWN_Mouse(event))
        return false; // the text box still places its caret and selects
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        // Tab moves the focus before the text box sees it.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return false;
        if (txtUPDOWN_KeyDown(forms::KeyCode(*k), forms::ShiftState(k->modifiers())))
            return true;
        const int typed = forms::KeyAscii(*k);
        if (typed == 0)
            return false; // a key that types nothing: the text box moves, selects or deletes
        const int code = txtUPDOWN_KeyPress(typed);
        // A refused Enter or Escape still reaches the window (its default or cancel button).
        if (code == 0 && (typed == forms::vbKeyReturn || typed == forms::vbKeyEscape))
            return false;
        typeCharacter(code);
        return true;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab)
            txtUPDOWN_KeyUp(forms::KeyCode(*k), forms::ShiftState(k->modifiers()));
        return false;
    }
    case QEvent::Wheel: {
        // The text box has no use for the wheel; the arrows around it take it.
        if (!udnCTRL->AllowArrowKeys())
            return false;
        auto* w = static_cast<QWheelEvent*>(event);
        QWheelEvent passed(txtUPDOWN->mapTo(udnCTRL, w->position()), w->globalPosition(),
            w->pixelDelta(), w->angleDelta(), w->buttons(), w->modifiers(), w->phase(),
            w->inverted());
        QCoreApplication::sendEvent(udnCTRL, &passed);
        return true;
    }
    case QEvent::FocusIn:
        UserControl_Resize();
        return false;
    case QEvent::FocusOut: {
        // A context menu or another window taking over doesn't leave the text box.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
            txtUPDOWN_LostFocus();
        UserControl_Resize();
        return false;
    }
    default:
        return false;
    }
}

void Spin::focusInEvent(QFocusEvent* e)
{
    UserControl::focusInEvent(e);
    UserControl_Resize();
}

void Spin::focusOutEvent(QFocusEvent* e)
{
    UserControl::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        UserControl_LostFocus();
    else
        UserControl_Resize();
}

// ---- properties ----

// The members of _Spin. A property's write is heard by the container under its key, also when
// the part refuses the value and stays as it was.
Members<Spin> Spin::members()
{
    static const Member<Spin> rows[] = {
        { DISPID_ALIGNMENT, [](Spin& s) { return Variant(std::int32_t(s.txtUPDOWN->Alignment())); },
            // Taken as a 16-bit value: a larger one is refused like any other invalid value.
            [](Spin& s, const Variant& v) { s.txtUPDOWN->setAlignment(v.toInt16().value_or(-1)); },
            nullptr, "Alignment" },
        { DISPID_ALLOWARROWKEYS, [](Spin& s) { return Variant(s.udnCTRL->AllowArrowKeys()); },
            [](Spin& s, const Variant& v) { s.udnCTRL->setAllowArrowKeys(*v.toBool()); }, nullptr,
            "AllowArrowKeys" },
        { DISPID_ALLOWDECPOINT, [](Spin& s) { return Variant(s.bALLOWDECPOINT); },
            [](Spin& s, const Variant& v) { s.bALLOWDECPOINT = *v.toBool(); }, nullptr,
            "AllowDecpoint" },
        { DISPID_BACKCOLOR, [](Spin& s) { return colorValue(s.txtUPDOWN->BackColor()); },
            [](Spin& s, const Variant& v) { s.paintBack(colorOf(v)); }, nullptr, "Backcolor" },
        { DISPID_BORDERSTYLE,
            [](Spin& s) { return Variant(std::int32_t(s.txtBORDER->BorderStyle())); },
            [](Spin& s, const Variant& v) {
                s.txtBORDER->setBorderStyle(v.toInt16().value_or(-1));
            },
            nullptr, "BorderStyle" },
        { DISPID_BUDDYALIGNMENT,
            [](Spin& s) { return Variant(std::int32_t(s.udnCTRL->BuddyAlignment())); },
            [](Spin& s, const Variant& v) { s.udnCTRL->setBuddyAlignment(*v.toInt32()); }, nullptr,
            "BuddyAlignment" },
        { DISPID_ENABLED, [](Spin& s) { return Variant(s.Enabled()); },
            [](Spin& s, const Variant& v) { s.letEnabled(*v.toBool()); }, nullptr, "Enabled" },
        { DISPID_FONT, [](Spin& s) { return Variant(s.FontObject()); },
            [](Spin& s, const Variant& v) { s.setFontObject(v.toFont()); }, nullptr, "Font" },
        { DISPID_FORECOLOR, [](Spin& s) { return colorValue(s.txtUPDOWN->ForeColor()); },
            [](Spin& s, const Variant& v) { s.txtUPDOWN->setForeColor(colorOf(v)); }, nullptr,
            "ForeColor" },
        { DISPID_INTERVAL, [](Spin& s) { return Variant(s.dblINTERVAL); },
            [](Spin& s, const Variant& v) { s.dblINTERVAL = *v.toDouble(); }, nullptr, "Interval" },
        { DISPID_MAX, [](Spin& s) { return Variant(s.udnCTRL->Max()); },
            [](Spin& s, const Variant& v) { s.udnCTRL->setMax(*v.toInt32()); }, nullptr, "Max" },
        { DISPID_MAXLENGTH, [](Spin& s) { return Variant(std::int32_t(s.txtUPDOWN->MaxLength())); },
            [](Spin& s, const Variant& v) { s.txtUPDOWN->setMaxLength(*v.toInt32()); }, nullptr,
            "MaxLength" },
        { DISPID_MIN, [](Spin& s) { return Variant(s.udnCTRL->Min()); },
            [](Spin& s, const Variant& v) { s.udnCTRL->setMin(*v.toInt32()); }, nullptr, "Min" },
        { DISPID_SYNCBUDDY, [](Spin& s) { return Variant(s.udnCTRL->SyncBuddy()); },
            [](Spin& s, const Variant& v) { s.udnCTRL->setSyncBuddy(*v.toBool()); }, nullptr,
            "SyncBuddy" },
        { DISPID_TEXT, [](Spin& s) { return Variant(s.txtUPDOWN->text()); },
            [](Spin& s, const Variant& v) { s.txtUPDOWN->setText(*v.toText()); }, nullptr, "Text" },
        { DISPID_THOUSANDSSEPARATOR,
            [](Spin& s) { return Variant(s.udnCTRL->ThousandsSeparator()); },
            [](Spin& s, const Variant& v) { s.udnCTRL->setThousandsSeparator(*v.toBool()); },
            nullptr, "ThousandsSeparator" },
        { DISPID_DECIMALPOINTCHECK, nullptr, nullptr,
            [](Spin& s, Arguments& args, Variant* result) {
                *result = s.DecimalpointCheck(*args[0].toText());
                return S_OK;
            } },
        { DISPID_KEYLOCK, nullptr, nullptr,
            [](Spin& s, Arguments& args, Variant* result) {
                *result = s.KeyLock(*args[0].toInt32(), *args[1].toBool(), *args[2].toText());
                return S_OK;
            } },
        { DISPID_REFRESH, nullptr, nullptr, runMethod<Spin, &Spin::Refresh> },
    };
    return rows;
}

void Spin::letProperty(DISPID id, const Variant& v)
{
    putMember(*this, *findRow<Spin>(members(), id), v);
}

void Spin::paintBack(OLE_COLOR c)
{
    txtUPDOWN->setBackColor(c);
    paintRole(lblBACK, QPalette::Window, c);
    txtBORDER->setBackColor(c);
    picfraBOX->setBackColor(c);
}

bool Spin::Enabled() const { return udnCTRL->isEnabledTo(picfraBOX); }

void Spin::letEnabled(bool v)
{
    // Through the BackColor property, which paints the strip, the border and the frame too.
    const OLE_COLOR back = v
        ? kWindowBackground
        : mod_LIBRARY::BlendColor(kButtonFace, kWindowBackground, kDisabledBlend);
    letProperty(DISPID_BACKCOLOR, colorValue(back));
    txtBORDER->update();
    udnCTRL->setEnabled(v);
    txtBORDER->setEnabled(v);
    txtUPDOWN->setEnabled(v);
    cboHEIGHT->setEnabled(v);
    setEnabled(v);
    update();
    udnCTRL->Refresh();
    UserControl_Resize();
}

ComPtr<IFontObject> Spin::FontObject()
{
    update();
    // The text box's font, live: a change the host makes through it (Font.Size = 20) is set as
    // the Font property.
    const QPointer<Spin> self(this);
    auto f = makeFontObject(txtUPDOWN->font(), [self](const QFont& changed) {
        if (self)
            self->letProperty(DISPID_FONT, Variant(makeFontObject(changed)));
    });
    cboHEIGHT->setFont(f->font());
    UserControl_Resize();
    return f;
}

void Spin::setFontObject(const ComPtr<IFontObject>& f)
{
    if (f) {
        txtUPDOWN->setFont(f->font());
        cboHEIGHT->setFont(f->font());
    }
    UserControl_Resize();
}

void Spin::Refresh()
{
    UserControl_Resize();
    udnCTRL->Refresh();
}

// ---- lifecycle ----

void Spin::UserControl_Initialize() { letProperty(DISPID_INTERVAL, kDefaultInterval); }

void Spin::UserControl_ReadProperties(IPropertyBag* bag)
{
    auto read = [bag](const char* key, const Variant& def, VarType type) {
        return ReadProperty(bag, QString::fromLatin1(key), def, type);
    };
    if (const auto v = read("Font", Ambient(DISPID_AMBIENT_FONT), VarType::Font))
        txtUPDOWN->setFont(v->toFont()->font());
    if (const auto v = read("ForeColor", colorValue(kWindowText), VarType::I4))
        txtUPDOWN->setForeColor(OLE_COLOR(*v->toInt32()));
    if (const auto v = read("Enabled", true, VarType::Bool))
        udnCTRL->setEnabled(*v->toBool());
    if (const auto v = read("Backcolor", colorValue(kWindowBackground), VarType::I4))
        txtUPDOWN->setBackColor(OLE_COLOR(*v->toInt32()));
    if (const auto v = read("BorderStyle", std::int32_t(1), VarType::I2))
        txtBORDER->setBorderStyle(*v->toInt16());
    if (const auto v = read("Alignment", std::int32_t(0), VarType::I2))
        txtUPDOWN->setAlignment(*v->toInt16());
    if (const auto v = read("AllowArrowKeys", true, VarType::Bool))
        udnCTRL->setAllowArrowKeys(*v->toBool());
    if (const auto v = read("BuddyAlignment", std::int32_t(0), VarType::I4))
        udnCTRL->setBuddyAlignment(*v->toInt32());
    if (const auto v = read("Max", kDefaultMax, VarType::I4))
        udnCTRL->setMax(*v->toInt32());
    if (const auto v = read("Interval", kDefaultInterval, VarType::R8))
        dblINTERVAL = *v->toDouble();
    if (const auto v = read("AllowDecpoint", false, VarType::Bool))
        bALLOWDECPOINT = *v->toBool();
    if (const auto v = read("MaxLength", std::int32_t(0), VarType::I4))
        txtUPDOWN->setMaxLength(*v->toInt32());
    if (const auto v = read("Min", std::int32_t(0), VarType::I4))
        udnCTRL->setMin(*v->toInt32());
    // True both ways, so that a True value, which is not stored, loads as True.
    if (const auto v = read("SyncBuddy", true, VarType::Bool))
        udnCTRL->setSyncBuddy(*v->toBool());
    if (const auto v = read("ThousandsSeparator", true, VarType::Bool))
        udnCTRL->setThousandsSeparator(*v->toBool());
    if (const auto v = read("Text", kDefaultText, VarType::BStr))
        txtUPDOWN->setText(*v->toText());

    // The stored back colour and enabled state, not the disabled look.
    paintBack(txtUPDOWN->BackColor());
    const bool enabled = Enabled();
    txtBORDER->setEnabled(enabled);
    txtUPDOWN->setEnabled(enabled);
    cboHEIGHT->setEnabled(enabled);
    setEnabled(enabled);
    UserControl_Resize();
}

void Spin::UserControl_WriteProperties(IPropertyBag* bag)
{
    auto write = [bag](const char* key, const Variant& value, const Variant& def) {
        WriteProperty(bag, QString::fromLatin1(key), value, def);
    };
    write("Backcolor", colorValue(txtUPDOWN->BackColor()), colorValue(kWindowBackground));
    write("ForeColor", colorValue(txtUPDOWN->ForeColor()), colorValue(kWindowText));
    write("Enabled", Enabled(), true);
    // The container hands out a new font object each time: compare the fonts themselves.
    const Variant ambientFont = Ambient(DISPID_AMBIENT_FONT);
    const ComPtr<IFontObject> container = ambientFont.toFont();
    write("Font",
        container && container->font() == txtUPDOWN->font()
            ? ambientFont
            : Variant(makeFontObject(txtUPDOWN->font())),
        ambientFont);
    write("BorderStyle", std::int32_t(txtBORDER->BorderStyle()), std::int32_t(1));
    write("Alignment", std::int32_t(txtUPDOWN->Alignment()), std::int32_t(0));
    write("AllowArrowKeys", udnCTRL->AllowArrowKeys(), true);
    write("BuddyAlignment", std::int32_t(udnCTRL->BuddyAlignment()), std::int32_t(0));
    write("Max", udnCTRL->Max(), kDefaultMax);
    write("Interval", dblINTERVAL, kDefaultInterval);
    write("AllowDecpoint", bALLOWDECPOINT, false);
    write("MaxLength", std::int32_t(txtUPDOWN->MaxLength()), std::int32_t(0));
    write("Min", udnCTRL->Min(), std::int32_t(0));
    write("SyncBuddy", udnCTRL->SyncBuddy(), true);
    write("ThousandsSeparator", udnCTRL->ThousandsSeparator(), true);
    write("Text", txtUPDOWN->text(), kDefaultText);
    cboHEIGHT->setFont(txtUPDOWN->font());
    UserControl_Resize();
}

// Lays the parts out in twips. It runs at every event that may have moved or resized a part
// (size, show, focus, a press in the text box, font and enabled changes), so painting needs no
// layout of its own.
void Spin::UserControl_Resize()
{
    const double t = forms::kTwipsPerPixel;
    const double W = forms::twips(width());
    const double H = forms::twips(height());
    const double OH = H; // the control fills its site

    QFont heightFont = cboHEIGHT->font();
    heightFont.setFamily(txtUPDOWN->font().family());
    if (const int size = basic::RoundHalfEven(txtUPDOWN->font().pointSizeF()); size > 0)
        heightFont.setPointSize(size);
    cboHEIGHT->setFont(heightFont);

    moveTwips(txtBORDER, 0, 0, W, H);
    moveTwips(picfraBOX, 2 * t, 2 * t, W - 4 * t, H - 4 * t);
    if (W - kArrowsRoom > 0)
        txtUPDOWN->resize(qRound((W - kArrowsRoom) / t), txtUPDOWN->height());
    moveTwips(udnCTRL, 2 * t, 0, W - 6 * t, H - 4 * t);
    txtUPDOWN->move(0, txtUPDOWN->y());
    moveTwips(lblBACK, 0, 0, W, kBackStripHeight);
    txtUPDOWN->move(txtUPDOWN->x(), qRound((OH - kTextLineHeight) * 0.5 / t));
}

void Spin::UserControl_Show() { UserControl_Resize(); }

// ---- dispatch ----

HRESULT Spin::invokeMember(DISPID id, std::uint16_t kind, Arguments& args, Variant* result)
{
    return dispatchMember(*this, members(), id, kind, args, result);
}

} // namespace cvocx
