#pragma once
// Spin: the numeric spin box. A single-line text box with up and down arrows beside it holds a
// whole or one-decimal number. Typing lets digits, Backspace and one point through; the arrows,
// Up/Down and PageUp/PageDown step the number by Interval and keep it at or below Max (up) or
// at or above Min (down); leaving the text box pulls the number back between Min and Max. The
// number is written "0" or "0.0" (halves to even) and always read and written with "." as its
// point, whatever the user's locale; a text that reads as no number, or as one too large for a
// double, is taken to Max by stepping up and by leaving the text box. Every change of the text
// raises Change; stepping up raises DownClick and stepping down UpClick before the text
// changes. Pasting through the text box's context menu is not filtered. With AllowArrowKeys the
// mouse wheel steps the number too.
//
// Font reads give the text box's font as a live object: a change made through it is set as the
// Font property. A saved control whose font is its container's stores no font, so that it
// follows the container's font when loaded again.
//
// Disabled, it paints its text, frame and border in 140 parts of 255 of the button face over
// the window background; enabling it paints them in the window background again.
//
// Focus: the text box takes the focus by keyboard and by clicks on it or the arrows; a click on
// the frame around them gives the focus to the control itself. Leaving the text box checks the
// number in the control's format; leaving the control while it holds the focus itself checks it
// with one decimal.
#include "controls/base/Members.h"
#include "controls/base/UserControl.h"
#include "platform/forms/Controls.h"
#include "platform/forms/OleColor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace cvocx {

class UpDown;

namespace spinparts {
    // The text box of the number: its colours as the control sets them, its alignment and the
    // length limit on what is typed or pasted (the control's own writes are never cut).
    class TextBox : public QLineEdit {
    public:
        explicit TextBox(QWidget* parent);
        forms::OLE_COLOR BackColor() const { return back; }
        void setBackColor(forms::OLE_COLOR c);
        forms::OLE_COLOR ForeColor() const { return fore; }
        void setForeColor(forms::OLE_COLOR c);
        // 0 left, 1 right, 2 centred; false (and unchanged) for any other value.
        int Alignment() const { return alignmentCode; }
        bool setAlignment(int code);
        // 0 for no limit; false (and unchanged) for a negative value.
        int MaxLength() const { return maxLengthValue; }
        bool setMaxLength(int n);
        // The text as last shown, until an edit in progress is accepted.
        const QString& shownText() const { return shown; }

    private:
        QString shown;
        forms::OLE_COLOR back = 0x80000005;
        forms::OLE_COLOR fore = 0x80000008;
        int alignmentCode = 0;
        int maxLengthValue = 0;
    };

    // An area filled with a back colour; with a border style of 1 it draws a sunken border.
    class Panel : public QWidget {
    public:
        explicit Panel(QWidget* parent);
        forms::OLE_COLOR BackColor() const { return back; }
        void setBackColor(forms::OLE_COLOR c);
        // 0 none, 1 sunken; false (and unchanged) for any other value.
        int BorderStyle() const { return border; }
        bool setBorderStyle(int style);

    protected:
        void paintEvent(QPaintEvent*) override;

    private:
        forms::OLE_COLOR back = 0x80000005;
        int border = 0;
    };
}

class Spin : public UserControl {
    Q_OBJECT
public:
    static constexpr com::DISPID DISPID_ALIGNMENT = 0x6803000E;
    static constexpr com::DISPID DISPID_ALLOWARROWKEYS = 0x6803000D;
    static constexpr com::DISPID DISPID_ALLOWDECPOINT = 0x6803000C;
    static constexpr com::DISPID DISPID_BACKCOLOR = 0x6803000B;
    static constexpr com::DISPID DISPID_BORDERSTYLE = 0x6803000A;
    static constexpr com::DISPID DISPID_BUDDYALIGNMENT = 0x68030009;
    static constexpr com::DISPID DISPID_DECIMALPOINTCHECK = 0x6003000F;
    static constexpr com::DISPID DISPID_ENABLED = 0x68030008;
    static constexpr com::DISPID DISPID_FONT = -512;
    static constexpr com::DISPID DISPID_FORECOLOR = 0x68030007;
    static constexpr com::DISPID DISPID_INTERVAL = 0x68030006;
    static constexpr com::DISPID DISPID_KEYLOCK = 0x60030010;
    static constexpr com::DISPID DISPID_MAX = 0x68030005;
    static constexpr com::DISPID DISPID_MAXLENGTH = 0x68030004;
    static constexpr com::DISPID DISPID_MIN = 0x68030003;
    static constexpr com::DISPID DISPID_REFRESH = 0x60030011;
    static constexpr com::DISPID DISPID_SYNCBUDDY = 0x68030002;
    static constexpr com::DISPID DISPID_TEXT = 0x68030001;
    static constexpr com::DISPID DISPID_THOUSANDSSEPARATOR = 0x68030000;

    // Events of __Spin.
    enum Event : com::DISPID {
        EVENT_CHANGE = 1,
        EVENT_CLICK,
        EVENT_DBLCLICK,
        EVENT_DOWNCLICK,
        EVENT_KEYDOWN,
        EVENT_KEYPRESS,
        EVENT_KEYUP,
        EVENT_MOUSEDOWN,
        EVENT_MOUSEMOVE,
        EVENT_MOUSEUP,
        EVENT_UPCLICK,
    };

    explicit Spin(const ControlClass& cls);

    // 1 when Number holds a ".", else 0.
    static std::int32_t DecimalpointCheck(const QString& Number);
    // The character code to let through, 0 to refuse it: digits and Backspace always, "." only
    // with Extra_Check and while Extra_sText holds none.
    static std::uint8_t KeyLock(
        std::int32_t KeyAscii, bool Extra_Check, const QString& Extra_sText);

    void UserControl_Initialize() override;
    void UserControl_ReadProperties(com::IPropertyBag* bag) override;
    void UserControl_WriteProperties(com::IPropertyBag* bag) override;
    void UserControl_Resize() override;
    void UserControl_Show() override;
    com::HRESULT invokeMember(
        com::DISPID id, std::uint16_t kind, com::Arguments& args, com::Variant* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // Properties of _Spin.
    static Members<Spin> members();
    // A property's write through its row, with its notice.
    void letProperty(com::DISPID id, const com::Variant& v);
    void paintBack(forms::OLE_COLOR c);
    bool Enabled() const;
    void letEnabled(bool v);
    com::ComPtr<com::IFontObject> FontObject();
    void setFontObject(const com::ComPtr<com::IFontObject>& f);
    void Refresh();

    // Input.
    bool txtUPDOWN_KeyDown(int KeyCode, int Shift);
    int txtUPDOWN_KeyPress(int KeyAscii);
    void txtUPDOWN_KeyUp(int KeyCode, int Shift);
    void txtUPDOWN_LostFocus();
    void UserControl_LostFocus();
    void udnCTRL_Click();
    void Increment();
    void Decrement();
    void CheckLimits(bool decimals);
    void typeCharacter(int code);
    // Raises the mouse events of the text box; false for an event that is none.
    bool txtUPDOWN_Mouse(const QEvent* event);
    void raiseMouse(Event ev, int button, Qt::KeyboardModifiers mods, QPointF at);
    std::optional<double> textValue() const;
    // Writes value in the "0.0" or the "0" format; a value too large to write is skipped.
    void writeNumber(double value, bool decimals);

    spinparts::Panel* txtBORDER;
    spinparts::Panel* picfraBOX;
    UpDown* udnCTRL;
    QLabel* lblBACK;
    spinparts::TextBox* txtUPDOWN;
    QComboBox* cboHEIGHT;

    bool bALLOWDECPOINT = false;
    double dblINTERVAL = 0;

    forms::ClickTracker txtUPDOWN_clicks;
};

} // namespace cvocx
